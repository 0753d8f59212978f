// Renders of the grid checked at a few pixels: double-width characters,
// the focus frame, headers, fields by host, grid lines and double buffering.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "grid/gridctrl.h"
#include "gridtestsupport.h"

using namespace gridtest;

namespace {

const QColor kEditorBack(0xFF, 0xFF, 0xE0);  // COLORREF 0xE0FFFF
const QColor kGridLine(0xC0, 0xC0, 0xC0);
const QColor kRed(255, 0, 0);

QImage Render(CGridCore& grid, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    DeviceContext dc(painter);
    grid.OnDraw(dc, image.rect());
    return image;
}

// Pixels of the text colour within the rectangle (right and bottom excluded).
int InkIn(const QImage& image, const QRect& rc, QColor ink) {
    int n = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            if (image.pixelColor(x, y) == ink) ++n;
    return n;
}

class GridPaintTest : public testing::Test {
protected:
    GridPaintTest() : host(GridHostKind::twoSetEditor) { EnsureApp(); }
    FakeHost host;
};

TEST_F(GridPaintTest, APairInTheLastVisibleColumnIsDrawnAcrossBothCellsAndFramed) {
    CGridCore grid;
    grid.SetHost(&host);
    grid.SetClientSize(QSize(600, 160));
    SetUpEditorGrid(grid, 5, 25);
    for (int col = 1; col < 25; ++col) grid.ResizeColumn(col, 25);
    for (int row = 1; row < 5; ++row) grid.ResizeRow(row, 40);
    // Ten columns fit exactly: column 10 is the last visible one, column 11 lies beyond.
    grid.SetClientSize(QSize(250, 160));
    ASSERT_EQ(grid.VisibleScrollRange().maxCol, 10);
    grid.SetCellText(2, 10, QString(QChar(0x4E2D)));
    grid.SetCellState(2, 10, GCS_WIDE_LEFT);
    grid.SetCellState(2, 11, GCS_WIDE_RIGHT);
    grid.SetFocusCell({2, 10});

    DeviceContext::TextLog log;
    const QImage image = Render(grid, QSize(320, 160));
    GridRect rc;
    ASSERT_TRUE(grid.CellRect(2, 10, rc));
    EXPECT_EQ(rc, (GridRect{225, 40, 249, 79}));
    // The character is drawn in the fixed-pitch 20 x 16 font in a text rectangle over both cells.
    const DeviceContext::TextLog::Entry* pEntry = log.Find(QString(QChar(0x4E2D)));
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->font, DcFont::FixedPitch(20, 16, QStringLiteral("Arial")));
    const QColor ink = ColorFromRef(grid.DefaultCell().GetTextColor());
    EXPECT_GT(InkIn(image, QRect(250, 41, 24, 38), ink), 0) << "right half of the glyph";
    // The red frame encloses the pair: left edge, top across both cells, right edge in the next column.
    EXPECT_EQ(Pixel(image, 225, 60), kRed);
    EXPECT_EQ(Pixel(image, 240, 40), kRed);
    EXPECT_EQ(Pixel(image, 260, 40), kRed);
    EXPECT_EQ(Pixel(image, 273, 60), kRed);
    EXPECT_EQ(Pixel(image, 260, 78), kRed);
    // No grid line between the halves; the neighbouring cells keep theirs.
    EXPECT_NE(Pixel(image, 249, 77), kGridLine);
    EXPECT_EQ(Pixel(image, 249, 20), kGridLine) << "line right of the cell above";
    EXPECT_EQ(Pixel(image, 224, 60), kGridLine);
    EXPECT_EQ(Pixel(image, 235, 79), kGridLine);
}

TEST_F(GridPaintTest, AnImmediateRepaintOfALeftHalfDrawsItsLinesAcrossThePair) {
    CGridCore grid;
    grid.SetClientSize(QSize(600, 160));
    SetUpEditorGrid(grid, 5, 25);
    for (int col = 1; col < 25; ++col) grid.ResizeColumn(col, 20);
    for (int row = 1; row < 5; ++row) grid.ResizeRow(row, 30);
    grid.SetCellState(1, 3, GCS_WIDE_LEFT);
    grid.SetCellState(1, 4, GCS_WIDE_RIGHT);
    QImage image(600, 160, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        EXPECT_EQ(grid.RepaintCell(1, 3, &dc), 1);
    }
    // Cell (1, 3) spans 40..59 x 0..29; the pair ends at 79.
    EXPECT_EQ(Pixel(image, 45, 29), kGridLine);
    EXPECT_EQ(Pixel(image, 70, 29), kGridLine);
    EXPECT_EQ(Pixel(image, 79, 10), kGridLine);
    EXPECT_EQ(Pixel(image, 59, 10), kEditorBack);
    EXPECT_EQ(grid.RepaintCell(9, 3, nullptr), 0);
}

TEST_F(GridPaintTest, HeadersInLineWithTheFocusAreSunkenOthersRaised) {
    CGridCore grid(4, 4, 1, 1);
    grid.SetClientSize(QSize(200, 100));
    for (int col = 0; col < 4; ++col) grid.ResizeColumn(col, 30);
    for (int row = 0; row < 4; ++row) grid.ResizeRow(row, 20);
    grid.SetFocusCell({2, 2});
    const QImage image = Render(grid, QSize(200, 100));
    const GridSystemColors& sys = grid.SystemColors();
    ASSERT_NE(sys.shadow, Opaque8(sys.btnHighlight));
    // Header (0, 2) is in the focus column: shadow on its top and left edge, light on its bottom.
    EXPECT_EQ(Pixel(image, 61, 0), Opaque8(sys.shadow));
    EXPECT_EQ(Pixel(image, 60, 10), Opaque8(sys.shadow));
    EXPECT_EQ(Pixel(image, 70, 19), Opaque8(sys.btnHighlight));
    // Header (0, 1) is raised: light top and left, dark right and bottom.
    EXPECT_EQ(Pixel(image, 40, 0), Opaque8(sys.btnHighlight));
    EXPECT_EQ(Pixel(image, 59, 10), Opaque8(sys.darkShadow));
    EXPECT_EQ(Pixel(image, 40, 19), Opaque8(sys.darkShadow));
    // Row header (2, 0) is sunken too, (1, 0) raised.
    EXPECT_EQ(Pixel(image, 10, 40), Opaque8(sys.shadow));
    EXPECT_EQ(Pixel(image, 10, 20), Opaque8(sys.btnHighlight));
    // The corner and header backgrounds are the fixed cells' face colour; the background right of the cells.
    EXPECT_EQ(Pixel(image, 15, 10), Opaque8(sys.face));
    EXPECT_EQ(Pixel(image, 150, 50), ColorFromRef(grid.GetBkColor()));
    grid.SetTrackFocusCell(false);
    const QImage flat = Render(grid, QSize(200, 100));
    EXPECT_EQ(Pixel(flat, 61, 0), Opaque8(sys.btnHighlight));
}

TEST_F(GridPaintTest, SelectedCellsUseTheHighlightColours) {
    CGridCore grid;
    grid.SetClientSize(QSize(600, 160));
    SetUpEditorGrid(grid, 5, 25, {QStringLiteral("AB")});
    for (int col = 1; col < 25; ++col) grid.ResizeColumn(col, 20);
    for (int row = 1; row < 5; ++row) grid.ResizeRow(row, 30);
    grid.SetFocusCell({3, 3});
    grid.SelectRange(1, 2, 1, 4);
    const QImage image = Render(grid, QSize(600, 160));
    EXPECT_EQ(Pixel(image, 50, 2), Opaque8(grid.SystemColors().highlight));
    EXPECT_EQ(Pixel(image, 10, 2), kEditorBack);
    // The focus cell alone is framed in red.
    EXPECT_EQ(Pixel(image, 40, 60), kRed);
    EXPECT_EQ(Pixel(image, 50, 60), kRed);
}

TEST_F(GridPaintTest, FieldsArePaintedForEditorHostsButNeverForTheIoStatusTable) {
    struct Case {
        GridHostKind kind;
        bool painted;
    };
    for (const Case& c : {Case{GridHostKind::twoSetEditor, true}, Case{GridHostKind::display, true},
                          Case{GridHostKind::ioStatusNames, true}, Case{GridHostKind::ioStatus, false}}) {
        FakeHost fake(c.kind);
        CGridCore grid;
        grid.SetHost(&fake);
        grid.SetClientSize(QSize(600, 160));
        SetUpEditorGrid(grid, 5, 25);
        for (int col = 1; col < 25; ++col) grid.ResizeColumn(col, 20);
        for (int row = 1; row < 5; ++row) grid.ResizeRow(row, 30);
        grid.SetFieldPainter(FillFieldPainter);
        grid.LineWidgets()[1].push_back(MakeField(grid, 2, 3, 4));
        // A field reaching past the grid's right edge is clipped, not a fault.
        grid.LineWidgets()[3].push_back(MakeField(grid, 4, 22, 3));
        grid.LineWidgets()[3].back()->m_rect.right += 400;
        grid.LineWidgets()[3].back()->m_bSelected = 1;
        const QImage image = Render(grid, QSize(600, 160));
        const QColor field = ColorFromRef(0x808080);
        EXPECT_EQ(Pixel(image, 50, 45) == field, c.painted) << int(c.kind);
        EXPECT_EQ(Pixel(image, 590, 100) == field, c.painted) << int(c.kind);
        EXPECT_EQ(Pixel(image, 10, 45), kEditorBack) << int(c.kind);
    }
}

TEST_F(GridPaintTest, AnEmptyGridPaintsOnlyItsBackground) {
    CGridCore grid;
    grid.SetClientSize(QSize(50, 40));
    const QImage image = Render(grid, QSize(50, 40));
    EXPECT_EQ(Pixel(image, 0, 0), ColorFromRef(grid.GetBkColor()));
    EXPECT_EQ(Pixel(image, 49, 39), ColorFromRef(grid.GetBkColor()));
}

TEST_F(GridPaintTest, HiddenRowsAndColumnsAreNotDrawn) {
    CGridCore grid;
    grid.SetClientSize(QSize(600, 160));
    SetUpEditorGrid(grid, 5, 25);
    for (int col = 1; col < 25; ++col) grid.ResizeColumn(col, 20);
    for (int row = 1; row < 5; ++row) grid.ResizeRow(row, 30);
    grid.ResizeColumn(2, 0);
    grid.ResizeRow(2, 0);
    const QImage image = Render(grid, QSize(600, 160));
    // Column 3 follows column 1 directly: one grid line at x 19 then x 39; row 3 follows row 1.
    EXPECT_EQ(Pixel(image, 19, 10), kGridLine);
    EXPECT_EQ(Pixel(image, 29, 10), kEditorBack);
    EXPECT_EQ(Pixel(image, 39, 10), kGridLine);
    EXPECT_EQ(Pixel(image, 10, 29), kGridLine);
    EXPECT_EQ(Pixel(image, 10, 45), kEditorBack);
    EXPECT_EQ(Pixel(image, 10, 59), kGridLine);
}

TEST_F(GridPaintTest, VirtualModeAsksTheHostForCellsAndHintsTheVisibleRange) {
    struct VirtualHost : FakeHost {
        VirtualHost() : FakeHost(GridHostKind::ioStatus) {}
        void OnGridCacheHint(const CCellRange& range) override { hints.push_back(range); }
        void OnGridDisplayInfo(GridCellItem& item) override {
            ++requests;
            item.text = QString::number(item.row * 100 + item.col);
        }
        std::vector<CCellRange> hints;
        int requests = 0;
    } virtualHost;
    CGridCore grid;
    grid.SetHost(&virtualHost);
    grid.SetVirtual(true);
    grid.SetRows(100);
    grid.SetColumns(10);
    grid.SetFixedRows(1);
    grid.SetFixedColumns(1);
    for (int row = 0; row < 100; ++row) grid.ResizeRow(row, 20);
    for (int col = 0; col < 10; ++col) grid.ResizeColumn(col, 30);
    grid.SetClientSize(QSize(200, 100));
    DeviceContext::TextLog log;
    Render(grid, QSize(200, 100));
    ASSERT_EQ(virtualHost.hints.size(), 2u);
    EXPECT_EQ(virtualHost.hints[0], grid.VisibleScrollRange());
    EXPECT_EQ(virtualHost.hints[1], (CCellRange{-1, -1, -1, -1}));
    EXPECT_GT(virtualHost.requests, 0);
    EXPECT_NE(log.Find(QStringLiteral("302")), nullptr);
}

class GridCtrlTest : public testing::Test {
protected:
    GridCtrlTest() { EnsureApp(); }
};

TEST_F(GridCtrlTest, TheSamePictureWithAndWithoutDoubleBuffering) {
    FakeHost host(GridHostKind::twoSetEditor);
    CGridCtrl grid;
    grid.SetHost(&host);
    grid.resize(640, 200);
    SetUpEditorGrid(grid, 5, 25,
                    {QStringLiteral("Hello"), QString::fromUtf8("温度 24"), QStringLiteral("a&b")});
    grid.SetFieldPainter(FillFieldPainter);
    grid.LineWidgets()[3].push_back(MakeField(grid, 4, 5, 6));
    grid.SelectRange(3, 1, 3, 3);
    ASSERT_TRUE(grid.GetDoubleBuffering());
    const QImage buffered = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    grid.SetDoubleBuffering(false);
    const QImage direct = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(buffered.size(), direct.size());
    EXPECT_TRUE(buffered == direct);
    // The double-width character is there in both.
    GridRect rc;
    ASSERT_TRUE(grid.CellRect(2, 1, rc));
    const QPoint origin = grid.viewport()->pos();
    const QRect pair(origin.x() + rc.left, origin.y() + rc.top, 2 * (rc.right - rc.left), rc.bottom - rc.top);
    EXPECT_GT(InkIn(direct, pair, ColorFromRef(grid.DefaultCell().GetTextColor())), 10);
}

TEST_F(GridCtrlTest, ScrollBarsStepByTheNextShownRow) {
    CGridCtrl grid;
    grid.resize(300, 200);
    grid.SetRows(1000);
    grid.SetColumns(61);
    grid.SetFixedRows(1);
    grid.SetFixedColumns(1);
    for (int row = 0; row < 1000; ++row) grid.ResizeRow(row, row == 5 ? 0 : 20);
    for (int col = 0; col < 61; ++col) grid.ResizeColumn(col, 40);
    EXPECT_EQ(grid.ScrollBarsShown(), 0x3);
    QScrollBar* pBar = grid.verticalScrollBar();
    EXPECT_EQ(pBar->maximum(), grid.ScrollLimit(SB_VERT));
    EXPECT_EQ(grid.ScrollMax(SB_VERT), 998 * 20 + 20 - 20 - 1 + 0);
    for (int i = 0; i < 4; ++i) pBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 80);
    EXPECT_EQ(pBar->value(), 80);
    EXPECT_EQ(grid.TopLeftScrollCell(), (CCellID{5, 1}));  // row 5 has no height: row 6 shows first
    pBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 60);
    pBar->setValue(500 * 20);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 10000);
    pBar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), grid.ScrollLimit(SB_VERT));
    // A row that fits again removes the bar.
    grid.SetRows(3);
    EXPECT_FALSE(grid.ScrollBarsShown() & 0x2);
    EXPECT_EQ(grid.ScrollMax(SB_VERT), 0);
}

TEST_F(GridCtrlTest, PaletteChangesKeepTheColoursAHostSet) {
    CGridCtrl grid;
    grid.DefaultCell().SetBackColor(0xE0FFFF);
    const uint32_t crFixedBack = grid.GetDefaultCellFor(true, false)->GetBackColor();
    QPalette palette = grid.palette();
    palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
    palette.setColor(QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::Dark, QColor(7, 8, 9));
    grid.setPalette(palette);
    EXPECT_EQ(grid.DefaultCell().GetBackColor(), 0xE0FFFFu);
    EXPECT_EQ(grid.DefaultCell().GetTextColor(), RefFromColor(QColor(1, 2, 3)));
    EXPECT_EQ(grid.GetDefaultCellFor(true, true)->GetTextColor(), RefFromColor(QColor(1, 2, 3)));
    EXPECT_EQ(grid.GetDefaultCellFor(true, false)->GetBackColor(), crFixedBack);
    EXPECT_EQ(grid.GetBkColor(), RefFromColor(QColor(7, 8, 9)));
}

TEST_F(GridCtrlTest, TabStaysInTheGridWhileItHandlesTab) {
    struct TabGrid : CGridCtrl {
        using CGridCtrl::focusNextPrevChild;
    };
    TabGrid grid;
    EXPECT_EQ(grid.GetWheelScrollLines(), QApplication::wheelScrollLines());
    EXPECT_FALSE(grid.focusNextPrevChild(true));
}

TEST_F(GridCtrlTest, AutoScrollFollowsThePointerOutsideTheWindow) {
    CGridCtrl grid;
    grid.resize(200, 120);
    grid.show();
    SetUpEditorGrid(grid, 5, 25);
    for (int col = 1; col < 25; ++col) grid.ResizeColumn(col, 20);
    for (int row = 1; row < 5; ++row) grid.ResizeRow(row, 30);
    grid.SetSelectionAnchor({1, 1});
    grid.SetMouseMode(MOUSE_SELECT_CELLS);
    const QSize client = grid.ClientSize();
    grid.AutoScrollStep(QPoint(client.width() + 30, 10));
    const CCellRange bounds = grid.SelectedBounds();
    EXPECT_EQ(bounds.minCol, 1);
    EXPECT_EQ(bounds.maxCol, grid.CellAtPoint(QPoint(client.width() - 1, 10)).col);
    grid.StartAutoScroll();
    EXPECT_TRUE(grid.IsAutoScrolling());
    grid.SetMouseMode(MOUSE_DRAGGING);
    grid.OnCaptureChanged();
    EXPECT_FALSE(grid.IsAutoScrolling());
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
}

TEST_F(GridCtrlTest, TheDragImageIsTheFocusCell) {
    CGridCtrl grid;
    grid.resize(400, 200);
    SetUpEditorGrid(grid, 5, 25, {QStringLiteral("X")});
    EXPECT_FALSE(grid.CreateDragImage().isNull());
    GridRect rc;
    ASSERT_TRUE(grid.CellRect(1, 1, rc));
    EXPECT_EQ(grid.CreateDragImage().size(), QSize(rc.right - rc.left + 1, rc.bottom - rc.top + 1));
    grid.SetFocusCell({-1, -1});
    EXPECT_TRUE(grid.CreateDragImage().isNull());
}

}  // namespace
