// The grid's mouse: pressing and dragging over double-width characters,
// field selection, Ctrl-deselection, header sizing with the pointer held in
// its band, the wheel, and double-clicks on fields in the editors (the field
// dialogs with their write-back and refit) and in the simulation display
// (the parameter editor by block type, parameter and references).
#include <gtest/gtest.h>

#include <QMimeData>
#include <QTest>

#include "grid/gridctrl.h"
#include "gridtestsupport.h"
#include "grid/fielddialogs.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"

using namespace gridtest;

namespace {

// Field dialogs that answer OK with the values the test sets.
class FakeDialogs : public IFieldDialogs {
public:
    bool EditBarGraph(CWidget& field, BarGraphSettings& settings) override {
        seenBar = settings;
        settings = bar;
        return bOk;
    }
    bool EditGraph(int& nPicture) override {
        nSeenPicture = nPicture;
        nPicture = nNewPicture;
        return bOk;
    }
    bool EditScaleTime(CWidget& field, ScaleTimeSettings& settings) override {
        settings = scale;
        return bOk;
    }
    bool EditIoStatusName(CWidget& field, std::array<QString, CWidget::kTextCells>& texts) override {
        texts[10] = "N";
        return bOk;
    }
    bool bOk = true;
    BarGraphSettings bar, seenBar;
    ScaleTimeSettings scale;
    int nSeenPicture = -1, nNewPicture = 7;
};

class FakeParamEditor : public IGridParamEditor {
public:
    explicit FakeParamEditor(std::vector<bool>& applied) : m_applied(applied) {}
    void ApplyValue(bool bApply) override { m_applied.push_back(bApply); }

private:
    std::vector<bool>& m_applied;
};

class MouseHost : public DocumentHost {
public:
    IFieldDialogs* FieldDialogs() const override { return &dialogs; }
    int MessageTextBlockNumber() const override { return 9005; }
    std::unique_ptr<IGridParamEditor> OpenParamEditor(CGridCore&) override {
        ++nEditorsOpened;
        return std::make_unique<FakeParamEditor>(applied);
    }
    void OnGridCommand() override { ++nCommands; }
    mutable FakeDialogs dialogs;
    int nEditorsOpened = 0;
    std::vector<bool> applied;
    int nCommands = 0;
};

// A grid that records the wheel's scroll requests instead of scrolling.
class RecordingGrid : public CGridCore {
public:
    std::vector<std::pair<int, int>> scrolls;

protected:
    void PostScroll(int nBar, int nCode) override { scrolls.push_back({nBar, nCode}); }
};

class GridMouseTest : public testing::Test {
protected:
    GridMouseTest() {
        EnsureApp();
        BuildParameterNameTable();
        grid.SetHost(&host);
        grid.SetClientSize(QSize(25 * 24 + 40, 200));
        SetUpEditorGrid(grid, 5, 25, {QString("ab") + kCjk + "cd"});  // the pair at columns 3 and 4
    }
    QPoint Centre(int row, int col) {
        GridRect rc;
        EXPECT_TRUE(grid.CellRect(row, col, rc));
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    void Click(int row, int col, bool bShift = false, bool bCtrl = false) {
        grid.OnLButtonDown(Centre(row, col), bShift, bCtrl);
        grid.OnLButtonUp(Centre(row, col));
    }
    CWidget& AddField(int line, int col, int width, int kind) {
        grid.LineWidgets()[size_t(line - 1)].push_back(MakeField(grid, line, col, width, kind));
        return *grid.LineWidgets()[size_t(line - 1)].back();
    }
    MouseHost host;
    RecordingGrid grid;
};

TEST_F(GridMouseTest, APressOnEitherHalfSelectsThePairAndFocusesTheLeftHalf) {
    for (int col : {4, 3}) {
        SCOPED_TRACE(col);
        grid.ClearSelection();
        Click(1, col);
        EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 3}));
        EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 3, 1, 4}));
    }
    // Shift-pressing to the right from the pair starts the rectangle at its left half.
    grid.OnLButtonDown(Centre(1, 4), false, false);
    grid.OnLButtonUp(Centre(1, 4));
    Click(1, 8, true);
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 3, 1, 8}));
    EXPECT_EQ(host.nCommands, 4);  // every release with a valid press cell tells the owner
}

TEST_F(GridMouseTest, DraggingAcrossCharactersNeverLeavesHalfAPair) {
    grid.OnLButtonDown(Centre(1, 1), false, false);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_SELECT_CELLS);
    grid.OnMouseMove(Centre(1, 3), true);
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 1, 1, 4}));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 3}));  // the focus follows the pointer's own cell
    grid.OnLButtonUp(Centre(1, 3));
    // From the right of the pair leftwards onto its right half.
    grid.OnLButtonDown(Centre(1, 6), false, false);
    grid.OnMouseMove(Centre(1, 4), true);
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 3, 1, 6}));
    EXPECT_EQ(grid.SelectionAnchor(), (CCellID{1, 6}));
    grid.OnLButtonUp(Centre(1, 4));
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
}

TEST_F(GridMouseTest, CtrlPressOnASelectedCellDeselectsIt) {
    grid.SelectRange(2, 1, 2, 5);
    grid.OnLButtonDown(Centre(2, 3), false, true);
    EXPECT_FALSE(grid.IsCellSelected(2, 3));
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 3}));
    grid.OnLButtonUp(Centre(2, 3));
}

TEST_F(GridMouseTest, FieldsAreSelectedByAPressAndASecondPressAndMoveStartsTheirDrag) {
    CWidget& field = AddField(2, 6, 4, 0);
    int nDrags = 0;
    QString strFormat;
    grid.SetDragLoop([&](const QMimeData& data, int nAllowed) {
        ++nDrags;
        strFormat = data.formats().value(0);
        EXPECT_EQ(nAllowed, DROPEFFECT_COPY | DROPEFFECT_MOVE);
        return int(DROPEFFECT_NONE);
    });
    grid.OnLButtonDown(Centre(2, 7), false, false);
    EXPECT_EQ(grid.SelectedWidget(), &field);
    EXPECT_EQ(field.m_bSelected, 1);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_SELECT_CELLS);  // a cell selection starts
    grid.OnLButtonUp(Centre(2, 7));
    grid.OnLButtonDown(Centre(2, 7), false, false);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_PREPARE_DRAG);
    grid.OnMouseMove(Centre(2, 8), true);
    EXPECT_EQ(nDrags, 1);
    EXPECT_EQ(strFormat, CGridCore::FieldMimeType());
    EXPECT_TRUE(grid.IsFieldDragActive());
    grid.OnLButtonUp(Centre(2, 8));
    // A press beside every field leaves none selected.
    grid.OnLButtonDown(Centre(3, 2), false, false);
    EXPECT_EQ(grid.SelectedWidget(), nullptr);
    EXPECT_EQ(field.m_bSelected, 0);
    grid.OnLButtonUp(Centre(3, 2));
}

TEST_F(GridMouseTest, ReleasingAPendingDragWithoutMovingClearsTheSelection) {
    Click(2, 2);
    ASSERT_TRUE(grid.IsCellSelected(2, 2));
    grid.OnLButtonDown(Centre(2, 2), false, false);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_PREPARE_DRAG);
    grid.OnLButtonUp(Centre(2, 2));
    EXPECT_TRUE(grid.SelectedCellMap().empty());
}

TEST_F(GridMouseTest, TheWheelAsksForLinesOrPages) {
    grid.SetWheelScrollLines(3);
    grid.OnMouseWheel(120);
    EXPECT_EQ(grid.scrolls, (std::vector<std::pair<int, int>>(3, {SB_VERT, SB_LINEUP})));
    grid.scrolls.clear();
    grid.SetWheelScrollLines(-1);
    grid.OnMouseWheel(-250);
    EXPECT_EQ(grid.scrolls, (std::vector<std::pair<int, int>>(2, {SB_VERT, SB_PAGEDOWN})));
}

// The I/O status table's shape: visible headers that size the columns and rows.
class GridSizingTest : public testing::Test {
protected:
    GridSizingTest() : grid(9, 8, 1, 1) {
        EnsureApp();
        grid.SetClientSize(QSize(600, 300));
        for (int col = 0; col < 8; ++col) grid.ResizeColumn(col, 50);
        for (int row = 0; row < 9; ++row) grid.ResizeRow(row, 20);
    }
    CGridCore grid;
};

TEST_F(GridSizingTest, AColumnIsSizedFromItsHeaderDividerWithThePointerHeldRightOfItsStart) {
    // Column 2 spans x 100..149; its right divider is at 150.
    const QPoint divider(149, 10);
    EXPECT_TRUE(grid.IsOverColumnDivider(divider));
    EXPECT_FALSE(grid.IsOverColumnDivider(QPoint(149, 30)));  // only in the header rows
    grid.OnMouseMove(divider, false);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_OVER_COL_DIVIDE);
    EXPECT_EQ(grid.OnSetCursor(divider), GridCursor::sizeWE);
    grid.OnLButtonDown(divider, false, false);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_SIZING_COL);
    EXPECT_EQ(grid.SizingLinePos(), 149);
    grid.OnMouseMove(QPoint(180, 10), true);
    EXPECT_EQ(grid.SizingLinePos(), 180);
    // Left of the column's start the pointer stays one pixel inside it.
    grid.OnMouseMove(QPoint(20, 10), true);
    EXPECT_EQ(grid.SizingLinePos(), 101);
    grid.OnLButtonUp(QPoint(20, 10));
    EXPECT_EQ(grid.ColumnWidthAt(2), 1);
    EXPECT_EQ(grid.SizingLinePos(), -1);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);

    // Near a column's left edge the column to its left is sized.
    grid.OnMouseMove(QPoint(51, 10), false);
    grid.OnLButtonDown(QPoint(51, 10), false, false);
    grid.OnLButtonUp(QPoint(80, 10));
    EXPECT_EQ(grid.ColumnWidthAt(0), 80);
    // A row from the header column.
    grid.OnMouseMove(QPoint(10, 59), false);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_OVER_ROW_DIVIDE);
    grid.OnLButtonDown(QPoint(10, 59), false, false);
    grid.OnLButtonUp(QPoint(10, 70));
    EXPECT_EQ(grid.RowHeightAt(2), 30);
}

TEST_F(GridSizingTest, HeaderClicksSelectColumnsAndRows) {
    grid.OnLButtonDown(QPoint(175, 10), false, false);  // column 3's header
    grid.OnLButtonUp(QPoint(175, 10));
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 3, 8, 3}));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{-1, -1}));
    grid.OnLButtonDown(QPoint(25, 70), false, false);  // row 3's header
    grid.OnLButtonUp(QPoint(25, 70));
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{3, 1, 3, 7}));
}

TEST_F(GridMouseTest, DoubleClickOnABarGraphWritesBackAndRefits) {
    CWidget& field = AddField(1, 10, 4, WIDGET_BAR_GRAPH);
    field.m_nParamIndex = 3;
    grid.SetCellText(1, 14, "x");
    grid.SetSelectedWidget(&field);
    host.dialogs.bar = {2, -5, 50, 6};
    grid.OnLButtonDblClk(Centre(1, 11));
    EXPECT_EQ(host.dialogs.seenBar.nWidthOrTime, 4);  // the dialog is given the width
    EXPECT_EQ(field.m_nWidth, 6);
    EXPECT_EQ(field.m_nMinimum, -5);
    EXPECT_EQ(field.m_nMaximum, 50);
    EXPECT_EQ(field.m_strName, g_arrParameterNames[3]);
    GridRect rcLast;
    grid.CellRect(1, 15, rcLast);
    EXPECT_EQ(field.m_rect.right, rcLast.right + 1);
    EXPECT_EQ(grid.GetCellText(1, 14), "");
    EXPECT_TRUE(host.ui.messages.isEmpty());

    // Widened past the last column: refused, the width stays, the settings are taken.
    host.dialogs.bar = {1, 0, 99, 11};  // 10 + 11 - 1 = 20: fits
    grid.OnLButtonDblClk(Centre(1, 11));
    EXPECT_EQ(field.m_nWidth, 11);
    host.dialogs.bar = {1, 0, 77, 16};  // would end on column 25, past the 24th
    grid.OnLButtonDblClk(Centre(1, 11));
    EXPECT_EQ(field.m_nWidth, 11);
    EXPECT_EQ(field.m_nMaximum, 77);
    ASSERT_EQ(host.ui.messages,
              QStringList{"Can't insert the selected Object at this position B5 [Message Texts]"});
    EXPECT_EQ(host.ui.icons[0], MsgIcon::exclamation);

    // Into another field or onto the left half of a character: refused too.
    AddField(1, 23, 2, 0);
    host.dialogs.bar = {1, 0, 77, 14};
    grid.OnLButtonDblClk(Centre(1, 11));
    EXPECT_EQ(field.m_nWidth, 11);
    grid.SetCellState(1, 22, GCS_WIDE_LEFT);
    host.dialogs.bar = {1, 0, 77, 13};
    grid.OnLButtonDblClk(Centre(1, 11));
    EXPECT_EQ(field.m_nWidth, 11);
    EXPECT_EQ(host.ui.messages.size(), 3);

    // Cancel changes nothing.
    host.dialogs.bOk = false;
    host.dialogs.bar = {9, 9, 9, 5};
    grid.OnLButtonDblClk(Centre(1, 11));
    EXPECT_EQ(field.m_nWidth, 11);
    EXPECT_NE(field.m_nValueSelector, 9);
}

TEST_F(GridMouseTest, DoubleClickOnOtherKindsOpensTheirDialogs) {
    CWidget& graph = AddField(1, 1, 12, WIDGET_GRAPH);
    graph.m_nOption = 2;
    grid.SetSelectedWidget(&graph);
    grid.OnLButtonDblClk(Centre(1, 2));
    EXPECT_EQ(host.dialogs.nSeenPicture, 2);
    EXPECT_EQ(graph.m_nOption, 7);

    CWidget& scope = AddField(2, 13, 10, WIDGET_SCOPE);
    grid.SetSelectedWidget(&scope);
    host.dialogs.bar = {1, 2, 3, 40};
    grid.OnLButtonDblClk(Centre(2, 14));
    EXPECT_EQ(scope.m_nOption, 40);  // the scope's time, not its width
    EXPECT_EQ(scope.m_nWidth, 10);

    CWidget& scale = AddField(3, 8, 1, WIDGET_SCALE_TIME);
    grid.SetSelectedWidget(&scale);
    host.dialogs.scale = {4, 2};
    grid.OnLButtonDblClk(Centre(3, 8));
    EXPECT_EQ(scale.m_nValueSelector, 4);
    EXPECT_EQ(scale.m_nOption, 2);

    CWidget& name = AddField(4, 5, 3, WIDGET_IO_STATUS_NAME);
    grid.SetSelectedWidget(&name);
    grid.SetCellText(4, 6, "q");
    grid.OnLButtonDblClk(Centre(4, 5));
    EXPECT_EQ(name.m_strText[10], "N");
    EXPECT_EQ(grid.GetCellText(4, 6), "");

    // Without a selected field, or a kind without a dialog, nothing opens.
    CWidget& plain = AddField(3, 1, 3, 0);
    grid.SetSelectedWidget(&plain);
    host.dialogs.nSeenPicture = -1;
    grid.OnLButtonDblClk(Centre(3, 1));
    grid.SetSelectedWidget(nullptr);
    grid.OnLButtonDblClk(Centre(1, 2));
    EXPECT_EQ(host.dialogs.nSeenPicture, -1);
    EXPECT_TRUE(host.ui.messages.isEmpty());
}

TEST_F(GridMouseTest, InMonitorModeTheParameterEditorOpensOnlyForChangeableParameters) {
    grid.SetMonitorMode(true);
    CBlockObj block;
    CWidget& field = AddField(1, 1, 5, 0);
    field.m_pBlock = &block;
    grid.SetSelectedWidget(&field);
    struct Case {
        int type, index;
        std::array<int, 4> refs;
        bool opens;
    } cases[] = {
        {400, 4, {0, 0, 0, 0}, true},    {400, 4, {1, 0, 0, 0}, false},  {400, 5, {0, 0, 0, 0}, false},
        {402, 7, {1, 0, 0, 0}, true},    {402, 7, {0, 1, 0, 0}, false},  {408, 5, {1, 0, 0, 0}, true},
        {410, 99, {1, 1, 1, 1}, true},   {800, 17, {1, 0, 0, 0}, false}, {800, 17, {0, 1, 0, 0}, true},
        {800, 3, {1, 1, 0, 0}, true},    {803, 25, {0, 0, 0, 0}, true},  {807, 25, {0, 0, 0, 0}, false},
        {807, 31, {0, 0, 0, 0}, true},   {815, 73, {0, 0, 1, 0}, false}, {815, 74, {0, 0, 1, 0}, true},
        {840, 120, {0, 0, 0, 0}, false}, {841, 120, {0, 0, 0, 0}, true}, {879, 124, {1, 0, 0, 0}, false},
        {848, 142, {0, 1, 0, 0}, false}, {864, 123, {1, 1, 0, 0}, true}, {864, 122, {1, 0, 0, 0}, false},
        {500, 1, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.index);
        block.m_nType = c.type;
        field.m_nParamIndex = c.index;
        block.m_bUseRef = c.refs;
        const int nBefore = host.nEditorsOpened;
        grid.OnLButtonDblClk(Centre(1, 2));
        EXPECT_EQ(host.nEditorsOpened - nBefore, c.opens ? 1 : 0);
        EXPECT_EQ(grid.IsParamEditorOpen(), c.opens);
        grid.CloseParamEditor(false);
    }
    // One editor at a time; a press on another field closes it with the value applied.
    block.m_nType = 410;
    grid.OnLButtonDblClk(Centre(1, 2));
    grid.OnLButtonDblClk(Centre(1, 2));
    EXPECT_EQ(host.nEditorsOpened, 12);
    host.applied.clear();
    grid.OnLButtonDown(Centre(1, 2), false, false);  // the same field: stays open
    grid.OnLButtonUp(Centre(1, 2));
    EXPECT_TRUE(grid.IsParamEditorOpen());
    grid.OnLButtonDown(Centre(3, 2), false, false);
    grid.OnLButtonUp(Centre(3, 2));
    EXPECT_FALSE(grid.IsParamEditorOpen());
    EXPECT_EQ(host.applied, std::vector<bool>{true});
    // A field without a block opens nothing; no field dialog opens in monitor mode.
    field.m_pBlock = nullptr;
    grid.SetSelectedWidget(&field);
    grid.OnLButtonDblClk(Centre(1, 2));
    EXPECT_FALSE(grid.IsParamEditorOpen());
}

TEST(GridMouseWidgetTest, MouseEventsSelectAndDragAFieldAndTheSizingLineIsDrawn) {
    EnsureApp();
    MouseHost host;
    CGridCtrl grid;
    grid.SetHost(&host);
    grid.resize(25 * 24 + 40, 200);
    SetUpEditorGrid(grid, 5, 25, {QString("ab") + kCjk});
    grid.LineWidgets()[1].push_back(MakeField(grid, 2, 6, 4));
    CWidget* pField = grid.LineWidgets()[1].back().get();
    GridRect rc;
    grid.CellRect(1, 4, rc);
    QWidget* pView = grid.viewport();
    QTest::mouseClick(pView, Qt::LeftButton, Qt::NoModifier, QPoint(rc.left + 3, rc.top + 3));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 3}));
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 3, 1, 4}));

    // Press on the field twice and move: the drag loop runs with the field's data.
    int nDrags = 0;
    grid.SetDragLoop([&](const QMimeData& data, int) {
        ++nDrags;
        EXPECT_TRUE(data.hasFormat(CGridCore::FieldMimeType()));
        return int(DROPEFFECT_NONE);
    });
    const QPoint inField(pField->m_rect.left + 5, pField->m_rect.top + 5);
    QTest::mouseClick(pView, Qt::LeftButton, Qt::NoModifier, inField);
    EXPECT_EQ(grid.SelectedWidget(), pField);
    QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, inField);
    QMouseEvent move(QEvent::MouseMove, QPointF(inField + QPoint(30, 0)),
                     pView->mapToGlobal(QPointF(inField)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pView, &move);
    EXPECT_EQ(nDrags, 1);
    QTest::mouseRelease(pView, Qt::LeftButton, Qt::NoModifier, inField + QPoint(30, 0));
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);

    // A column being sized shows its moving edge as a drawn line.
    CGridCtrl table(nullptr, 4, 4, 1, 1);
    table.resize(400, 200);
    for (int col = 0; col < 4; ++col) table.ResizeColumn(col, 60);
    table.OnMouseMove(QPoint(119, 5), false);
    table.OnLButtonDown(QPoint(119, 5), false, false);
    table.OnMouseMove(QPoint(150, 5), true);
    QImage image(table.viewport()->size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        table.OnDraw(dc, image.rect());
    }
    EXPECT_EQ(Pixel(image, 150, 100), Opaque8(table.SystemColors().windowText));
    table.OnLButtonUp(QPoint(150, 5));
    EXPECT_EQ(table.ColumnWidthAt(1), 90);
}

}  // namespace
