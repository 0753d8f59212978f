// Focus cell, selection ranges and the widening of selections over double-width characters.
#include <gtest/gtest.h>

#include "gridtestsupport.h"

using namespace gridtest;

namespace {

class GridSelectionTest : public testing::Test {
protected:
    GridSelectionTest() {
        EnsureApp();
        grid.SetClientSize(QSize(600, 200));
        SetUpEditorGrid(grid, 5, 25);
    }
    // Marks a double-width character at (row, col) and (row, col + 1).
    void Pair(int row, int col) {
        grid.SetCellState(row, col, GCS_WIDE_LEFT);
        grid.SetCellState(row, col + 1, GCS_WIDE_RIGHT);
    }
    std::vector<CCellID> Selected() const {
        std::vector<CCellID> cells;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            for (int col = 0; col < grid.GetColumnCount(); ++col)
                if (grid.IsCellSelected(row, col)) cells.push_back({row, col});
        return cells;
    }
    CGridCore grid;
};

TEST_F(GridSelectionTest, FocusOnAFixedCellLandsOnTheFirstNonFixedCellOfItsLine) {
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 1}));
    EXPECT_TRUE(grid.GetCellState(1, 1) & GCS_FOCUSED);
    const CCellID old = grid.SetFocusCell({0, 5});
    EXPECT_EQ(old, (CCellID{1, 1}));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 5}));
    EXPECT_FALSE(grid.GetCellState(1, 1) & GCS_FOCUSED);
    EXPECT_TRUE(grid.GetCellState(1, 5) & GCS_FOCUSED);
    grid.SetFocusCell({3, 0});
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1}));
    grid.SetFocusCell({-1, -1});
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{-1, -1}));
    EXPECT_FALSE(grid.GetCellState(3, 1) & GCS_FOCUSED);
}

TEST_F(GridSelectionTest, SelectRangeKeepsTheMapAndTheStateBitsInStep) {
    grid.SelectRange(1, 2, 2, 4);
    EXPECT_EQ(Selected().size(), 6u);
    EXPECT_EQ(grid.SelectedCellMap().size(), 6u);
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 2, 2, 4}));
    // A new range replaces the old one; header rows and columns are clamped away.
    grid.SelectRange(0, 0, 1, 1);
    EXPECT_EQ(Selected(), (std::vector<CCellID>{{1, 1}}));
    // SetCellState adds and removes map entries.
    grid.SetCellState(3, 3, grid.GetCellState(3, 3) | GCS_SELECTED);
    EXPECT_EQ(grid.SelectedCellMap().size(), 2u);
    grid.SetCellState(1, 1, 0);
    EXPECT_EQ(grid.SelectedCellMap().size(), 1u);
    // Deselecting a range leaves the rest.
    grid.SelectRange(1, 1, 4, 24);
    grid.SelectRange(1, 1, 1, 24, false, false);
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{2, 1, 4, 24}));
}

TEST_F(GridSelectionTest, SelectRangeOfMinusOneDeselectsEverything) {
    grid.SelectRange(1, 1, 4, 24);
    grid.SelectRange(-1, -1, -1, -1);
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(grid.SelectedCellMap().empty());
    const CCellRange bounds = grid.SelectedBounds();
    EXPECT_FALSE(grid.IsRangeValid(bounds));
    EXPECT_EQ(bounds, (CCellRange{5, 25, -1, -1}));
}

TEST_F(GridSelectionTest, ClearSelectionDropsTheFocusAndTheKeptCells) {
    grid.SelectRange(1, 1, 2, 2);
    grid.PreviousSelectedCellMap()[0] = CCellID{4, 4};
    grid.ClearSelection();
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{-1, -1}));
    grid.SelectRange(1, 1, 1, 1);
    EXPECT_EQ(Selected().size(), 1u);
}

TEST_F(GridSelectionTest, CtrlKeptCellsReturnUnlessOneRowAtATimeIsSelected) {
    grid.SetListMode(true);
    grid.SetSelectionAnchor({1, 1});
    grid.SelectRows({1, 1});
    auto& kept = grid.PreviousSelectedCellMap();
    for (const auto& [key, cell] : grid.SelectedCellMap()) kept[key] = cell;
    grid.SetSelectionAnchor({3, 1});
    grid.SelectRows({3, 1});
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 1, 3, 24}));
    EXPECT_FALSE(grid.IsCellSelected(2, 5));

    grid.SetSingleRowSelection(true);
    grid.SelectRows({4, 1});
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{4, 1, 4, 24}));
}

TEST_F(GridSelectionTest, SelectionShapesFollowTheAnchor) {
    grid.SetSelectionAnchor({2, 3});
    grid.SelectCells({4, 1});
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{2, 1, 4, 3}));
    grid.SelectColumns({1, 5});
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 3, 4, 5}));
    grid.SetSingleColSelection(true);
    grid.SelectColumns({1, 5});
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 5, 4, 5}));
    grid.SelectCells({0, 4});  // a fixed cell: nothing changes
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 5, 4, 5}));
    grid.SetMouseMode(MOUSE_SELECT_ALL);
    grid.TrackSelection({2, 2});
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 1, 4, 24}));
    grid.EnableSelection(false);
    grid.SelectRange(1, 1, 1, 1);
    EXPECT_TRUE(grid.SelectedCellMap().empty());
    EXPECT_FALSE(grid.IsCellSelected(1, 1));
}

TEST_F(GridSelectionTest, WideningNeverCutsAPairOnEitherSide) {
    struct Case {
        const char* name;
        std::vector<CCellID> pairs;  // left halves
        CCellID anchor, cell;
        int anchorCol, cellCol;  // after widening
    };
    const Case cases[] = {
        {"no pairs", {}, {1, 3}, {1, 6}, 3, 6},
        {"moving right edge on a left half", {{1, 6}}, {1, 3}, {1, 6}, 3, 7},
        {"moving left edge on a right half", {{1, 2}}, {1, 6}, {1, 3}, 6, 2},
        {"anchor left half, moving to its left", {{1, 5}}, {1, 5}, {1, 4}, 6, 4},
        {"anchor right edge on a left half", {{1, 8}}, {1, 8}, {1, 2}, 9, 2},
        {"anchor left edge on a right half", {{1, 2}}, {1, 3}, {1, 6}, 2, 6},
        {"pair on another row of the rectangle", {{3, 6}}, {1, 2}, {4, 6}, 2, 7},
        {"pair at both edges", {{2, 2}, {2, 8}}, {1, 3}, {2, 8}, 2, 9},
        {"widening reaches a pair on another row", {{1, 6}, {2, 7}}, {1, 2}, {2, 6}, 2, 8},
    };
    for (const Case& c : cases) {
        CGridCore g;
        g.SetClientSize(QSize(600, 200));
        SetUpEditorGrid(g, 5, 25);
        for (const CCellID& p : c.pairs) {
            g.SetCellState(p.row, p.col, GCS_WIDE_LEFT);
            g.SetCellState(p.row, p.col + 1, GCS_WIDE_RIGHT);
        }
        g.SetSelectionAnchor(c.anchor);
        CCellID cell = c.cell;
        g.WidenSelectionOverPairs(cell);
        EXPECT_EQ(g.SelectionAnchor().col, c.anchorCol) << c.name;
        EXPECT_EQ(cell.col, c.cellCol) << c.name;
        EXPECT_EQ(cell.row, c.cell.row) << c.name;
    }
}

}  // namespace
