// Shape, cell attributes, the edit protocol with field protection, fitting, stretching and sorting.
#include <gtest/gtest.h>

#include "grid/gridcell.h"
#include "gridtestsupport.h"

using namespace gridtest;

namespace {

// A cell that records the edits started on it instead of opening an editor.
class RecordingCell : public CGridCell {
public:
    explicit RecordingCell(std::vector<std::pair<CCellID, uint32_t>>* pLog) : m_pLog(pLog) {}
    bool Edit(int nRow, int nCol, GridRect, QPoint, int, uint32_t nChar) override {
        m_pLog->push_back({{nRow, nCol}, nChar});
        return true;
    }
    bool ValidateEdit(const QString& strText) override { return strText != QLatin1String("!"); }

private:
    std::vector<std::pair<CCellID, uint32_t>>* m_pLog;
};

class GridStructureTest : public testing::Test {
protected:
    GridStructureTest() { EnsureApp(); }
};

TEST_F(GridStructureTest, FixedRowsOnAnEmptyGridGrowItFirst) {
    CGridCore grid;
    EXPECT_TRUE(grid.SetFixedRows(1));
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_TRUE(grid.SetColumns(3));
    // New cells of a fixed row come fixed, with the fixed-row default cell's format.
    EXPECT_EQ(grid.GetCellState(0, 2) & (GCS_FIXED | GCS_FIXEDROW), uint32_t(GCS_FIXED | GCS_FIXEDROW));
    EXPECT_TRUE(grid.SetFixedColumns(1));
    EXPECT_TRUE(grid.GetCellState(0, 0) & GCS_FIXEDCOL);
    grid.SetRows(3);
    EXPECT_EQ(grid.GetCellState(2, 0) & (GCS_FIXED | GCS_FIXEDCOL), uint32_t(GCS_FIXED | GCS_FIXEDCOL));
    EXPECT_FALSE(grid.GetCellState(2, 1) & GCS_FIXED);
    // Releasing the fixed row clears its bits.
    grid.SetFixedRows(0);
    EXPECT_FALSE(grid.GetCellState(0, 2) & GCS_FIXED);
    EXPECT_EQ(grid.GetCellState(0, 0) & (GCS_FIXED | GCS_FIXEDROW | GCS_FIXEDCOL),
              uint32_t(GCS_FIXED | GCS_FIXEDCOL));
    // Fewer rows than fixed rows lower the fixed count.
    grid.SetFixedRows(2);
    grid.SetRows(1);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_TRUE(grid.DeleteAllCells());
    EXPECT_EQ(
        grid.GetRowCount() + grid.GetColumnCount() + grid.GetFixedRowCount() + grid.GetFixedColumnCount(), 0);
}

TEST_F(GridStructureTest, OutOfRangeIndexesChangeNothing) {
    CGridCore grid(3, 3, 1, 1);
    EXPECT_FALSE(grid.SetCellText(3, 0, QStringLiteral("x")));
    EXPECT_EQ(grid.GetCellText(-1, 0), QString());
    EXPECT_EQ(grid.GetCellState(0, 3), 0u);
    EXPECT_EQ(grid.RowHeightAt(3), -1);
    EXPECT_EQ(grid.ColumnWidthAt(-1), -1);
    EXPECT_FALSE(grid.ResizeRow(1, -1));
    EXPECT_FALSE(grid.ResizeColumn(5, 10));
    EXPECT_FALSE(grid.SetCellClass(0, 9, [] { return std::make_unique<CGridCell>(); }));
    EXPECT_EQ(grid.GetCellObject(3, 3), nullptr);
}

TEST_F(GridStructureTest, CellItemSetsTextBeforeStateAndTheSelectionFollows) {
    CGridCore grid(5, 5, 1, 1);
    GridCellItem item;
    item.row = 2;
    item.col = 3;
    item.mask = GVIF_TEXT | GVIF_STATE;
    item.text = QStringLiteral("A");
    item.state = GCS_SELECTED | GCS_WIDE_LEFT;
    ASSERT_TRUE(grid.SetCellItem(item));
    EXPECT_EQ(grid.GetCellText(2, 3), QStringLiteral("A"));
    // The state replaces the modified bit the text set, and the map holds the cell.
    EXPECT_EQ(grid.GetCellState(2, 3), uint32_t(GCS_SELECTED | GCS_WIDE_LEFT));
    EXPECT_EQ(grid.SelectedCellMap().size(), 1u);
    EXPECT_TRUE(grid.GetModified());

    item.mask = GVIF_BKCLR | GVIF_FGCLR | GVIF_MARGIN | GVIF_FORMAT | GVIF_FONT;
    item.backColor = 0x0000FF;
    item.textColor = 0x00FF00;
    item.margin = 5;
    item.format = DT_CENTER | DT_SINGLELINE;
    item.font = DcFont::Swiss(12, 5);
    ASSERT_TRUE(grid.SetCellItem(item));
    const CGridCellBase* pCell = grid.GetCellObject(2, 3);
    EXPECT_EQ(pCell->GetBackColor(), 0x0000FFu);
    EXPECT_EQ(pCell->GetTextColor(), 0x00FF00u);
    EXPECT_EQ(pCell->GetMargin(), 5u);
    EXPECT_EQ(pCell->GetFormat(), uint32_t(DT_CENTER | DT_SINGLELINE));
    EXPECT_FALSE(pCell->UsesDefaultFont());
    EXPECT_EQ(pCell->GetFontObject(), DcFont::Swiss(12, 5));
    EXPECT_EQ(grid.GetCellText(2, 3), QStringLiteral("A"));
}

TEST_F(GridStructureTest, CellsFallBackOnTheirDefaultCell) {
    CGridCore grid(3, 3, 1, 1);
    grid.OnSetFont(DcFont::Swiss(10, 3, QStringLiteral("Courier")));
    const CGridCellBase* pCell = grid.GetCellObject(1, 1);
    const CGridCellBase* pHeader = grid.GetCellObject(0, 1);
    EXPECT_EQ(pCell->GetDefaultCell(), grid.GetDefaultCellFor(false, false));
    EXPECT_EQ(pHeader->GetDefaultCell(), grid.GetDefaultCellFor(true, false));
    EXPECT_EQ(grid.GetCellObject(0, 0)->GetDefaultCell(), grid.GetDefaultCellFor(true, true));
    // Every font set on a grid becomes Arial 24 x 8.
    EXPECT_EQ(pCell->GetFontObject(), DcFont::Swiss(24, 8));
    EXPECT_EQ(pCell->GetMargin(), 2u);
    EXPECT_EQ(pCell->GetFormat(),
              uint32_t(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS));
    // A default cell is read-only and keeps neither state nor data.
    CGridDefaultCell& def = grid.DefaultCell();
    def.SetState(GCS_SELECTED);
    def.SetData(7);
    EXPECT_EQ(def.GetState(), uint32_t(GCS_READONLY));
    EXPECT_EQ(def.GetData(), 0u);
    // Without text the extent is the default cell's size.
    EXPECT_EQ(pCell->GetTextExtent(QString()), QSize(def.GetWidth(), def.GetHeight()));
    EXPECT_GT(def.GetWidth(), 14 * 4);
    // CopyFrom resolves what the other cell leaves to its default.
    CGridCell copy;
    copy.CopyFrom(*pCell);
    EXPECT_EQ(copy.GetFormat(), pCell->GetFormat());
    EXPECT_TRUE(copy.UsesDefaultFont());
}

TEST_F(GridStructureTest, SetCellClassKeepsTheAttributes) {
    CGridCore grid(3, 3, 1, 1);
    grid.SetCellText(1, 1, QStringLiteral("keep"));
    grid.SetCellBackColor(1, 1, 0x123456);
    std::vector<std::pair<CCellID, uint32_t>> log;
    ASSERT_TRUE(grid.SetCellClass(1, 1, [&log] { return std::make_unique<RecordingCell>(&log); }));
    EXPECT_NE(dynamic_cast<RecordingCell*>(grid.GetCellObject(1, 1)), nullptr);
    EXPECT_EQ(grid.GetCellText(1, 1), QStringLiteral("keep"));
    EXPECT_EQ(grid.GetCellObject(1, 1)->GetBackColor(), 0x123456u);
}

class GridEditTest : public GridStructureTest {
protected:
    GridEditTest() : host(GridHostKind::twoSetEditor) {
        grid.SetHost(&host);
        grid.SetDefaultCellType([this] { return std::make_unique<RecordingCell>(&edits); });
        grid.SetClientSize(QSize(600, 200));
        SetUpEditorGrid(grid, 5, 25);
        grid.SetModified(false);
    }
    FakeHost host;
    std::vector<std::pair<CCellID, uint32_t>> edits;
    CGridCore grid;
};

TEST_F(GridEditTest, ARefusedEditRestoresTheTextButLeavesTheCellModified) {
    grid.SetCellText(1, 2, QStringLiteral("a"));
    grid.SetModified(false);
    ASSERT_FALSE(grid.GetCellState(1, 2) & GCS_MODIFIED);

    host.nEditAnswer = -1;
    grid.CellEditDone(1, 2, QStringLiteral("b"));
    EXPECT_EQ(grid.GetCellText(1, 2), QStringLiteral("a"));
    EXPECT_TRUE(grid.GetCellState(1, 2) & GCS_MODIFIED);

    host.nEditAnswer = 0;
    grid.SetModified(false);
    grid.CellEditDone(1, 2, QStringLiteral("!"));  // the cell's validation refuses it
    EXPECT_EQ(grid.GetCellText(1, 2), QStringLiteral("a"));
    EXPECT_TRUE(grid.GetCellState(1, 2) & GCS_MODIFIED);

    grid.CellEditDone(1, 2, QStringLiteral("c"));
    EXPECT_EQ(grid.GetCellText(1, 2), QStringLiteral("c"));
    EXPECT_TRUE(grid.GetModified());
}

TEST_F(GridEditTest, BeginEditAsksTheHostAndSkipsReadOnlyCells) {
    grid.BeginCellEdit(1, 3, QPoint(-1, -1), 'x');
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].first, (CCellID{1, 3}));
    EXPECT_EQ(edits[0].second, uint32_t('x'));
    ASSERT_FALSE(host.notifications.empty());
    EXPECT_EQ(host.notifications.back().code, GRIDN_EDIT_BEGIN);

    host.nEditAnswer = -1;
    grid.BeginCellEdit(1, 4, QPoint(-1, -1), 'x');
    EXPECT_EQ(edits.size(), 1u);
    host.nEditAnswer = 0;
    grid.SetCellState(1, 5, GCS_READONLY);
    grid.BeginCellEdit(1, 5, QPoint(-1, -1), 'x');
    grid.SetEditable(false);
    grid.BeginCellEdit(1, 6, QPoint(-1, -1), 'x');
    grid.BeginCellEdit(9, 6, QPoint(-1, -1), 'x');
    EXPECT_EQ(edits.size(), 1u);
}

TEST_F(GridEditTest, FieldsProtectTheirCellsAndAWideCharacterNeedsBothCells) {
    // A field on line 2 covering columns 5 to 7, a scope from line 1 covering columns 12 to 14 on lines 1
    // to 3.
    grid.LineWidgets()[1].push_back(MakeField(grid, 2, 5, 3));
    grid.LineWidgets()[0].push_back(MakeField(grid, 1, 12, 3, WIDGET_SCOPE));
    // A damaged field past the grid's end protects nothing.
    grid.LineWidgets()[2].push_back(MakeField(grid, 3, 20, 3));
    grid.LineWidgets()[2].back()->m_nWidth = 30;
    struct Case {
        int row, col;
        uint32_t ch;
        bool edited;
    };
    const Case cases[] = {
        {2, 4, 'a', true},
        {2, 5, 'a', false},
        {2, 7, 'a', false},
        {2, 8, 'a', true},
        {2, 4, 0x4E2D, false},  // the wide character's right half would land on the
                                // field
        {2, 7, 0x4E2D, false},  // the typed cell itself lies in the field's last cell
        {2, 8, 0x4E2D, true},
        {1, 5, 'a', true},
        {3, 13, 'a', false},
        {4, 13, 'a', true},
        {3, 11, 0x00E9, false},
        {3, 21, 'a', true},
    };
    for (const Case& c : cases) {
        edits.clear();
        grid.BeginCellEdit(c.row, c.col, QPoint(-1, -1), c.ch);
        EXPECT_EQ(!edits.empty(), c.edited) << c.row << "," << c.col << " char " << c.ch;
    }
}

TEST_F(GridStructureTest, StretchSpreadsTheRemainderOverTheFirstColumns) {
    struct Case {
        int nClientWidth;
        std::vector<int> widths;  // columns 1.. (column 0 is fixed and 0 wide)
        std::vector<int> expected;
    };
    const Case cases[] = {
        {23, {10, 10, 10}, {7, 8, 8}},     // 7 short: each -2, the first -1 more
        {37, {10, 10, 10}, {13, 12, 12}},  // 7 over: each +2, the first +1 more
        {30, {10, 10, 10}, {10, 10, 10}},
        {25, {10, 0, 10, 10}, {8, 0, 9, 9}},  // a hidden column keeps 0 and uses up its turn
    };
    for (const Case& c : cases) {
        CGridCore grid(3, int(c.widths.size()) + 1, 1, 1);
        grid.ResizeColumn(0, 0);
        for (size_t i = 0; i < c.widths.size(); ++i) grid.ResizeColumn(int(i) + 1, c.widths[i]);
        grid.SetClientSize(QSize(c.nClientWidth, 500));
        grid.StretchColumns();
        std::vector<int> widths;
        for (size_t i = 0; i < c.widths.size(); ++i) widths.push_back(grid.ColumnWidthAt(int(i) + 1));
        EXPECT_EQ(widths, c.expected) << c.nClientWidth;
        EXPECT_EQ(grid.ColumnWidthAt(0), 0);
    }
}

TEST_F(GridStructureTest, FitToContentsMeasuresCellsAndKeepsHiddenSizes) {
    CGridCore grid(3, 4, 1, 1);
    grid.SetCellText(1, 1, QStringLiteral("WWWWWWWW"));
    grid.SetCellText(1, 2, QStringLiteral("i"));
    grid.ResizeColumn(3, 0);
    grid.ResizeRow(2, 0);
    grid.FitToContents(0);
    EXPECT_GT(grid.ColumnWidthAt(1), grid.ColumnWidthAt(2));
    EXPECT_EQ(grid.ColumnWidthAt(3), 0);
    EXPECT_EQ(grid.RowHeightAt(2), 0);
    // The text height and two margins, one pixel more, and one more for the fixed column 0.
    EXPECT_EQ(grid.RowHeightAt(1), grid.DefaultCell().GetFontObject().nHeight + 2 * 2 + 2);
    const int nWide = grid.ColumnWidthAt(1);
    grid.ResizeColumn(1, 5);
    EXPECT_TRUE(grid.FitColumn(1));
    EXPECT_EQ(grid.ColumnWidthAt(1), nWide);
    EXPECT_FALSE(grid.FitColumn(3));
}

TEST_F(GridStructureTest, NumbersCompareByValue) {
    CGridCell a, b;
    struct Case {
        const char* t1;
        const char* t2;
        int expected;
    };
    const Case cases[] = {
        {"10", "9", 1},  {"9", "10", -1},    {"7", "7", 0},   {"abc", "0", 0},
        {"x1", "-1", 1}, {" 12", "12kg", 0}, {"-5", "3", -1},
    };
    for (const Case& c : cases) {
        a.SetText(QString::fromLatin1(c.t1));
        b.SetText(QString::fromLatin1(c.t2));
        EXPECT_EQ(CompareCellNumbers(&a, &b, 0), c.expected) << c.t1 << " " << c.t2;
    }
    EXPECT_EQ(CompareCellNumbers(&a, nullptr, 0), 0);
    a.SetText(QStringLiteral("10"));
    b.SetText(QStringLiteral("9"));
    EXPECT_LT(CompareCellText(&a, &b, 0), 0);  // a text compare puts "10" first
}

TEST_F(GridStructureTest, SortingOrdersRowsAndNeverExchangesEqualOnes) {
    CGridCore grid(7, 2, 1, 1);
    const char* keys[] = {"", "30", "9", "30", "100", "9", "1"};
    for (int row = 1; row < 7; ++row) {
        grid.SetCellText(row, 1, QString::fromLatin1(keys[row]));
        grid.SetCellText(row, 0, QString::number(row));  // where the row came from
        grid.ResizeRow(row, 10 + row);
    }
    grid.SetSortCompare(CompareCellNumbers);
    ASSERT_TRUE(grid.SortByColumn(1, true));
    QStringList order, origins;
    for (int row = 1; row < 7; ++row) {
        order << grid.GetCellText(row, 1);
        origins << grid.GetCellText(row, 0);
        EXPECT_EQ(grid.RowHeightAt(row), 10 + grid.GetCellText(row, 0).toInt()) << "heights move with rows";
    }
    EXPECT_EQ(order, (QStringList{"1", "9", "9", "30", "30", "100"}));
    EXPECT_EQ(grid.GetSortColumn(), 1);

    ASSERT_TRUE(grid.SortByColumn(1, false));
    order.clear();
    for (int row = 1; row < 7; ++row) order << grid.GetCellText(row, 1);
    EXPECT_EQ(order, (QStringList{"100", "30", "30", "9", "9", "1"}));
    EXPECT_FALSE(grid.SortRowRange(CompareCellText, 2, true, 0, 1, -1));
    EXPECT_FALSE(grid.SortRowRange(CompareCellText, 1, true, 0, 3, 3));
}

TEST_F(GridStructureTest, RowsOfEqualKeysAreNeverExchanged) {
    CGridCore grid(6, 2, 1, 0);
    std::vector<const CGridCellBase*> before;
    for (int row = 1; row < 6; ++row) {
        grid.SetCellText(row, 0, QStringLiteral("5"));
        before.push_back(grid.GetCellObject(row, 0));
    }
    ASSERT_TRUE(grid.SortByColumnWith(CompareCellNumbers, 0, true));
    for (int row = 1; row < 6; ++row) EXPECT_EQ(grid.GetCellObject(row, 0), before[size_t(row - 1)]);
}

TEST_F(GridStructureTest, ModifiedFlagsFollowTheGridFlag) {
    CGridCore grid(3, 3, 1, 1);
    grid.SetCellText(1, 1, QStringLiteral("x"));
    EXPECT_TRUE(grid.GetCellState(1, 1) & GCS_MODIFIED);
    grid.SetModified(true, 2, 2);
    grid.SetModified(false, 2, 2);
    EXPECT_FALSE(grid.GetCellState(2, 2) & GCS_MODIFIED);
    EXPECT_TRUE(grid.GetModified());
    grid.SetModified(false);
    EXPECT_FALSE(grid.GetCellState(1, 1) & GCS_MODIFIED);
}

TEST_F(GridStructureTest, VirtualModeFetchesCellsFromTheCallback) {
    CGridCore grid;
    grid.SetVirtual(true);
    EXPECT_FALSE(grid.IsEditable());
    grid.SetRows(4);
    grid.SetColumns(3);
    grid.SetFixedRows(1);
    grid.SetCallbackFunc(
        [](GridCellItem& item, uintptr_t param) {
            item.text = QStringLiteral("%1:%2:%3").arg(item.row).arg(item.col).arg(param);
            return true;
        },
        7);
    EXPECT_EQ(grid.GetCellText(2, 1), QStringLiteral("2:1:7"));
    EXPECT_TRUE(grid.GetCellState(0, 1) & GCS_FIXEDROW);
    EXPECT_FALSE(grid.SetCellText(1, 1, QStringLiteral("no")));
    grid.SetCellState(2, 2, GCS_SELECTED);
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
    EXPECT_TRUE(grid.GetCellState(2, 2) & GCS_SELECTED);
    // Sorting reorders the row order by the virtual compare.
    grid.SetVirtualCompare([](int a, int b) { return a > b; });
    ASSERT_TRUE(grid.SortByColumn(1, true));
    EXPECT_EQ(grid.GetCellText(1, 0), QStringLiteral("3:0:7"));
    EXPECT_EQ(grid.GetCellText(3, 0), QStringLiteral("1:0:7"));
}

}  // namespace
