// Drag and drop: message-text fields moved over the character grid with the
// refusals in order, the copy refusal, bad field data, text drags and the
// row-order move. The drag loop is replaced so that the test plays the target.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QtEndian>

#include "gridtestsupport.h"
#include "model/dorvadoc.h"

using namespace gridtest;

namespace {

using DragHost = DocumentHost;

class GridDragDropTest : public testing::TestWithParam<int> {
protected:
    GridDragDropTest() {
        EnsureApp();
        nCols = GetParam();
        grid.SetHost(&host);
        grid.SetClientSize(QSize(nCols * 24 + 40, 200));
        SetUpEditorGrid(grid, 5, nCols);
        grid.SetRowDragMode(false);
    }
    QPoint Centre(int row, int col) {
        GridRect rc;
        EXPECT_TRUE(grid.CellRect(row, col, rc));
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    CWidget& AddField(int line, int col, int width, int kind = 0) {
        grid.LineWidgets()[size_t(line - 1)].push_back(MakeField(grid, line, col, width, kind));
        return *grid.LineWidgets()[size_t(line - 1)].back();
    }
    // Drags the selected field from inside it to the cell (row, col): the
    // test's drag loop enters, moves over and drops on the same grid.
    bool DragFieldTo(CWidget& field, int row, int col, bool bCtrl = false) {
        grid.SetSelectedWidget(&field);
        field.m_bSelected = 1;
        bool bDropped = false;
        grid.SetDragLoop([&](const QMimeData& data, int nAllowed) {
            const QPoint pt = Centre(row, col);
            grid.DragEnter(data, bCtrl, pt);
            const int nEffect = grid.DragOver(data, bCtrl, pt);
            bDropped = grid.DropData(data, nEffect, pt);
            return bDropped ? nEffect : int(DROPEFFECT_NONE);
        });
        const QPoint grab(field.m_rect.left + 3, field.m_rect.top + 3);
        grid.StartDrag(grab);
        return bDropped;
    }
    int FieldCount() const {
        int n = 0;
        for (const auto& list : const_cast<CGridCore&>(grid).LineWidgets()) n += int(list.size());
        return n;
    }
    int nCols = 25;
    DragHost host;
    CGridCore grid;
};

// The last column a field of width 5 fits at, and one past it.
TEST_P(GridDragDropTest, AFieldLandsWithItsFirstCellUnderThePointerAndStaysInsideTheGrid) {
    const int nLastFit = nCols - 5;
    CWidget* pField = &AddField(1, 2, 5);
    EXPECT_TRUE(DragFieldTo(*pField, 2, nLastFit));
    ASSERT_EQ(grid.LineWidgets()[0].size(), 0u);
    ASSERT_EQ(grid.LineWidgets()[1].size(), 1u);
    pField = grid.LineWidgets()[1][0].get();
    EXPECT_EQ(grid.SelectedWidget(), pField);
    EXPECT_EQ(pField->m_nLine, 2);
    EXPECT_EQ(pField->m_nColumn, nLastFit);
    EXPECT_EQ(pField->m_bSelected, 1);
    GridRect rc;
    grid.RangeRect({2, nLastFit, 2, nCols - 1}, rc);
    EXPECT_EQ(pField->m_rect, (DiagramRect{rc.left, rc.top, rc.right + 1, rc.bottom + 1}));
    EXPECT_FALSE(grid.DragOutline().has_value());
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);  // the drag is over: typing goes on

    EXPECT_FALSE(DragFieldTo(*pField, 3, nLastFit + 1));
    EXPECT_EQ(pField->m_nLine, 2);
    EXPECT_EQ(FieldCount(), 1);
    ASSERT_EQ(host.ui.messages, QStringList{"Can't insert the selected Object at this position"});
    EXPECT_EQ(host.ui.icons[0], MsgIcon::exclamation);
}

TEST_P(GridDragDropTest, GraphsStayOnLineOneAndScopesOnLinesOneAndTwo) {
    CWidget& graph = AddField(1, 1, 4, WIDGET_GRAPH);
    EXPECT_FALSE(DragFieldTo(graph, 2, 1));
    CWidget& scope = AddField(1, 6, 3, WIDGET_SCOPE);
    EXPECT_FALSE(DragFieldTo(scope, 3, 6));
    EXPECT_EQ(host.ui.messages.size(), 2);
    EXPECT_TRUE(DragFieldTo(scope, 2, 6));
    ASSERT_EQ(grid.LineWidgets()[1].size(), 1u);
    EXPECT_EQ(grid.LineWidgets()[1][0]->m_nKind, WIDGET_SCOPE);
    // The copy covers three lines.
    GridRect rc;
    grid.RangeRect({2, 6, 4, 8}, rc);
    EXPECT_EQ(grid.LineWidgets()[1][0]->m_rect.bottom, rc.bottom + 1);
}

TEST_P(GridDragDropTest, APairIsNeverSplitAndInnerHalvesAreCleared) {
    CWidget& field = AddField(1, 1, 3);
    for (int col : {4, 7}) {
        grid.SetCellText(4, col, QString(kCjk));
        grid.SetCellState(4, col, GCS_WIDE_LEFT);
        grid.SetCellState(4, col + 1, GCS_WIDE_RIGHT);
    }
    EXPECT_FALSE(DragFieldTo(field, 4, 5));  // the first cell a right half
    EXPECT_FALSE(DragFieldTo(field, 4, 2));  // the last cell a left half
    EXPECT_EQ(grid.GetCellText(4, 4), QString(kCjk));
    EXPECT_TRUE(DragFieldTo(field, 4, 6));  // 6..8: the pair inside is cleared
    for (int col : {6, 7, 8}) {
        EXPECT_EQ(grid.GetCellText(4, col), "");
        EXPECT_EQ(grid.GetCellState(4, col) & (GCS_WIDE_LEFT | GCS_WIDE_RIGHT), 0u);
    }
    EXPECT_EQ(grid.GetCellState(4, 4) & GCS_WIDE_LEFT, uint32_t(GCS_WIDE_LEFT));
}

TEST_P(GridDragDropTest, OverlapCountsFromHalfARowAndAFieldMayDropOnItself) {
    AddField(1, 5, 3);
    CWidget& other = AddField(2, 1, 3);
    EXPECT_TRUE(DragFieldTo(other, 2, 5));  // right below the first: no collision
    CWidget& moved = *grid.LineWidgets()[1][0];
    EXPECT_FALSE(DragFieldTo(moved, 1, 6));
    EXPECT_TRUE(DragFieldTo(moved, 2, 5));  // onto its own place
    EXPECT_EQ(FieldCount(), 2);
    EXPECT_EQ(grid.LineWidgets()[1].size(), 1u);
}

TEST_P(GridDragDropTest, ACopyDropIsRefusedBeforeAnyCellChanges) {
    CWidget& field = AddField(1, 2, 3);
    grid.SetCellText(3, 4, "k");
    EXPECT_FALSE(DragFieldTo(field, 3, 3, true));
    EXPECT_EQ(grid.GetCellText(3, 4), "k");
    EXPECT_EQ(grid.LineWidgets()[0].size(), 1u);
    EXPECT_EQ(grid.LineWidgets()[2].size(), 0u);
    EXPECT_EQ(grid.SelectedWidget(), &field);
}

TEST_P(GridDragDropTest, ShortFieldDataOrNoSelectedFieldIsNoField) {
    CWidget& field = AddField(1, 2, 3);
    grid.SetSelectedWidget(&field);
    bool bDropped = true;
    QMimeData shortData;
    shortData.setData(CGridCore::FieldMimeType(), QByteArray(19, '\0'));
    grid.SetDragLoop([&](const QMimeData& data, int) {
        EXPECT_EQ(data.data(CGridCore::FieldMimeType()).size(), 20);
        const int x = qFromLittleEndian<int32_t>(data.data(CGridCore::FieldMimeType()).constData() + 8);
        EXPECT_EQ(x, 3);
        EXPECT_EQ(qFromLittleEndian<uint32_t>(data.data(CGridCore::FieldMimeType()).constData() + 16),
                  0x808080u);
        bDropped = grid.DropData(shortData, DROPEFFECT_MOVE, Centre(3, 3));
        EXPECT_FALSE(bDropped);
        grid.SetSelectedWidget(nullptr);
        bDropped = grid.DropData(data, DROPEFFECT_MOVE, Centre(3, 3));
        grid.SetSelectedWidget(&field);
        return int(DROPEFFECT_MOVE);
    });
    grid.StartDrag(QPoint(field.m_rect.left + 3, field.m_rect.top + 3));
    EXPECT_FALSE(bDropped);
    EXPECT_EQ(grid.LineWidgets()[0].size(), 1u);
    EXPECT_EQ(grid.LineWidgets()[2].size(), 0u);
    EXPECT_TRUE(host.ui.messages.isEmpty());
}

TEST_P(GridDragDropTest, SelectedTextIsDraggedAsText) {
    grid.SetCellText(1, 1, "a");
    grid.SetCellText(1, 2, "b");
    grid.SetSelectionAnchor({1, 1});
    grid.SelectRange(1, 1, 1, 2);
    grid.SetDragLoop([&](const QMimeData& data, int) {
        EXPECT_EQ(data.text(), "a\tb");
        EXPECT_EQ(grid.DragEnter(data, false, Centre(3, 5)), DROPEFFECT_MOVE);
        EXPECT_TRUE(grid.GetCellState(3, 5) & GCS_DROPHILITED);
        EXPECT_EQ(grid.DragOver(data, true, Centre(3, 6)), DROPEFFECT_COPY);
        EXPECT_FALSE(grid.GetCellState(3, 5) & GCS_DROPHILITED);
        EXPECT_TRUE(grid.DropData(data, DROPEFFECT_COPY, Centre(3, 6)));
        return int(DROPEFFECT_COPY);
    });
    grid.StartDrag(Centre(1, 1));
    EXPECT_FALSE(grid.IsFieldDragActive());
    EXPECT_EQ(grid.GetCellText(3, 6), "a");
    EXPECT_EQ(grid.GetCellText(3, 7), "b");
    EXPECT_FALSE(grid.GetCellState(3, 6) & GCS_DROPHILITED);
    EXPECT_EQ(grid.GetCellText(1, 1), "a");
    const auto& notes = host.notifications;
    EXPECT_TRUE(std::ranges::any_of(notes, [](const FakeHost::Notification& n) {
        return n.code == GRIDN_DRAG_BEGIN && n.row == 1 && n.col == 1;
    }));

    // Over a selected field the selection is not dragged: the copy refusal says why.
    CWidget& field = AddField(1, 2, 2);
    grid.SetSelectedWidget(&field);
    grid.SelectRange(1, 1, 1, 2);
    int nLoops = 0;
    grid.SetDragLoop([&](const QMimeData&, int) { return ++nLoops, int(DROPEFFECT_NONE); });
    grid.StartDrag(Centre(1, 1));
    EXPECT_EQ(nLoops, 0);
    EXPECT_EQ(host.ui.messages, QStringList{"Copy/paste of parameters is not supported."});
}

INSTANTIATE_TEST_SUITE_P(Widths, GridDragDropTest, testing::Values(25, 13));

TEST(GridRowOrderTest, AMovedEntryLandsJustAfterTheEntryAtTheTarget) {
    EnsureApp();
    CGridCore grid;
    grid.SetVirtual(true);
    grid.SetRows(5);
    grid.MoveRowOrder(1, 3);
    EXPECT_EQ(grid.RowOrder(), (std::vector<int>{0, 2, 3, 1, 4}));
    grid.MoveRowOrder(3, 1);
    EXPECT_EQ(grid.RowOrder(), (std::vector<int>{0, 2, 1, 3, 4}));
    grid.MoveRowOrder(2, 2);
    EXPECT_EQ(grid.RowOrder(), (std::vector<int>{0, 2, 3, 1, 4}));
    grid.MoveRowOrder(4, 4);  // the last onto itself stays last
    EXPECT_EQ(grid.RowOrder(), (std::vector<int>{0, 2, 3, 1, 4}));
}

}  // namespace
