// Cell geometry, visibility and scroll bars of the headless grid.
#include <gtest/gtest.h>

#include "gridtestsupport.h"

using namespace gridtest;

namespace {

class GridGeometryTest : public testing::Test {
protected:
    GridGeometryTest() { EnsureApp(); }

    // rows x cols, one fixed row and column of the given sizes, other cells 10 x 20.
    void Shape(int nRows, int nCols, int nFixedHeight, int nFixedWidth, QSize client) {
        grid.SetRows(nRows);
        grid.SetColumns(nCols);
        grid.SetFixedRows(1);
        grid.SetFixedColumns(1);
        for (int row = 0; row < nRows; ++row) grid.ResizeRow(row, row == 0 ? nFixedHeight : 20);
        for (int col = 0; col < nCols; ++col) grid.ResizeColumn(col, col == 0 ? nFixedWidth : 10);
        grid.SetClientSize(client);
    }
    CGridCore grid;
};

TEST_F(GridGeometryTest, CellRectanglesIncludeTheirLastPixel) {
    Shape(5, 5, 0, 0, QSize(200, 200));
    GridRect rc;
    ASSERT_TRUE(grid.CellRect(1, 1, rc));
    EXPECT_EQ(rc, (GridRect{0, 0, 9, 19}));
    ASSERT_TRUE(grid.CellRect(2, 3, rc));
    EXPECT_EQ(rc, (GridRect{20, 20, 29, 39}));
    ASSERT_TRUE(grid.RangeRect({1, 1, 2, 3}, rc));
    EXPECT_EQ(rc, (GridRect{0, 0, 29, 39}));
    EXPECT_FALSE(grid.CellRect(5, 1, rc));
    EXPECT_FALSE(grid.CellRect(1, -1, rc));
}

TEST_F(GridGeometryTest, ZeroSizedHeadersAreNeverHit) {
    // The message-text hosts: row 0 and column 0 have no extent.
    Shape(5, 25, 0, 0, QSize(250, 100));
    struct Case {
        QPoint pt;
        CCellID expected;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}},    {{9, 19}, {1, 1}},  {{10, 20}, {2, 2}}, {{239, 79}, {4, 24}},
        {{240, 0}, {1, -1}}, {{0, 80}, {-1, 1}}, {{-1, 5}, {1, -1}}, {{5, -1}, {-1, 1}},
    };
    for (const Case& c : cases) {
        for (bool bAllowFixed : {true, false}) {
            const CCellID cell = grid.CellAtPoint(c.pt, bAllowFixed);
            EXPECT_EQ(cell, c.expected) << c.pt.x() << "," << c.pt.y() << " fixed " << bAllowFixed;
        }
    }
}

TEST_F(GridGeometryTest, FixedCellsAreHitOnlyWhenAllowed) {
    Shape(5, 5, 12, 15, QSize(200, 200));
    EXPECT_EQ(grid.CellAtPoint({3, 3}, true), (CCellID{0, 0}));
    EXPECT_EQ(grid.CellAtPoint({3, 3}, false), (CCellID{-1, -1}));
    EXPECT_EQ(grid.CellAtPoint({20, 3}, true), (CCellID{0, 1}));
    EXPECT_EQ(grid.CellAtPoint({15, 12}, true), (CCellID{1, 1}));
}

TEST_F(GridGeometryTest, PartlyVisibleCellsAreVisibleAndCellsAtTheEdgeAreNot) {
    Shape(5, 25, 0, 0, QSize(60, 60));
    EXPECT_TRUE(grid.IsCellVisible(1, 6));   // 50..59
    EXPECT_FALSE(grid.IsCellVisible(1, 7));  // starts exactly at the client's right edge
    EXPECT_TRUE(grid.IsCellVisible(3, 1));   // 40..59
    EXPECT_FALSE(grid.IsCellVisible(4, 1));  // starts exactly at the client's bottom edge
    EXPECT_EQ(grid.VisibleScrollRange(), (CCellRange{1, 1, 3, 6}));
    grid.SetClientSize(QSize(55, 55));
    EXPECT_TRUE(grid.IsCellVisible(1, 6));  // partly shown
    EXPECT_TRUE(grid.IsCellVisible(3, 1));
    EXPECT_EQ(grid.VisibleScrollRange(), (CCellRange{1, 1, 3, 6}));
}

TEST_F(GridGeometryTest, ScrollRangesFollowTheSizes) {
    struct Case {
        QSize client;
        int nBars;
        int nHorzMax;
        int nVertMax;
    };
    // 4 rows of 20 below a 0-pixel header, 24 columns of 10: 240 x 80 to scroll.
    const Case cases[] = {
        {{240, 80}, 0, 0, 0},     // everything fits: no bars, maxima 0
        {{300, 60}, 0x2, 0, 79},  // taller than the window: vertical bar only
        {{100, 200}, 0x1, 239, 0}, {{100, 60}, 0x3, 239, 79},
        {{235, 80}, 0x3, 239, 79},  // the horizontal bar takes height from the rows
    };
    for (const Case& c : cases) {
        CGridCore g;
        g.SetRows(5);
        g.SetColumns(25);
        g.SetFixedRows(1);
        g.SetFixedColumns(1);
        for (int row = 0; row < 5; ++row) g.ResizeRow(row, row == 0 ? 0 : 20);
        for (int col = 0; col < 25; ++col) g.ResizeColumn(col, col == 0 ? 0 : 10);
        g.SetClientSize(c.client);
        EXPECT_EQ(g.ScrollBarsShown(), c.nBars) << c.client.width() << "x" << c.client.height();
        EXPECT_EQ(g.ScrollMax(SB_HORZ), c.nHorzMax) << c.client.width() << "x" << c.client.height();
        EXPECT_EQ(g.ScrollMax(SB_VERT), c.nVertMax) << c.client.width() << "x" << c.client.height();
    }
}

TEST_F(GridGeometryTest, LineStepsSkipHiddenColumnsAndMoveTheTopLeftCell) {
    Shape(5, 25, 0, 0, QSize(100, 80));
    grid.ResizeColumn(2, 0);
    ASSERT_TRUE(grid.ScrollBarsShown() & 0x1);
    EXPECT_EQ(grid.TopLeftScrollCell(), (CCellID{1, 1}));
    grid.OnScroll(SB_HORZ, SB_LINERIGHT);
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), 10);
    EXPECT_EQ(grid.TopLeftScrollCell(), (CCellID{1, 2}));  // column 2 has no width: column 3 shows first
    GridRect rc;
    EXPECT_FALSE(grid.CellRect(1, 1, rc));  // scrolled out of view
    ASSERT_TRUE(grid.CellRect(1, 3, rc));
    EXPECT_EQ(rc.left, 0);
    grid.OnScroll(SB_HORZ, SB_LINELEFT);
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), 0);
    EXPECT_EQ(grid.TopLeftScrollCell(), (CCellID{1, 1}));
    grid.OnScroll(SB_HORZ, SB_RIGHT);
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), grid.ScrollLimit(SB_HORZ));
    grid.OnScroll(SB_HORZ, SB_THUMBTRACK, 35);
    EXPECT_EQ(grid.TopLeftScrollCell(), (CCellID{1, 6}));
}

TEST_F(GridGeometryTest, EnsureCellVisibleScrollsTheCellIntoFullView) {
    Shape(50, 25, 0, 0, QSize(95, 95));
    grid.EnsureCellVisible(30, 20);
    EXPECT_TRUE(grid.IsCellVisible(30, 20));
    GridRect rc;
    ASSERT_TRUE(grid.CellRect(30, 20, rc));
    EXPECT_LE(rc.right, 95);
    EXPECT_LE(rc.bottom, 95);
    grid.EnsureCellVisible(1, 1);
    EXPECT_EQ(grid.TopLeftScrollCell(), (CCellID{1, 1}));
}

}  // namespace
