// The order in which a connector's spot search tries the spots of its
// lattice, and the lattice's marks and questions by rows.
#include "autolayout/spottries.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(SpotTries, EveryCellHasOneTry) {
    std::vector<int> seen(CSpotLattice::kRows * CSpotLattice::kColumns, 0);
    for (const SpotCell& cell : kSpotCellOfTry)
        ++seen[size_t((cell.y + kSpotRowsAbove) * CSpotLattice::kColumns + cell.x)];
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << "cell " << i;
}

// A mark or a question about one row answers as one about several rows
// does: marking rows one by one leaves the spots that marking them at once
// leaves, and the open columns of several rows are those of each.
TEST(SpotTries, OneRowIsMarkedAndAskedAboutAsSeveralRowsAre) {
    std::mt19937 rng(29);
    for (int nCase = 0; nCase < 500; ++nCase) {
        CSpotLattice atOnce(DiagramRect{400, 300, 415, 310}, 20, nCase % 2 == 1);
        CSpotLattice byRow = atOnce;
        for (int m = 0; m < 4; ++m) {
            const uint32_t nColumns = rng() & CSpotLattice::kAllColumns;
            const uint32_t nRows = rng() & rng() & CSpotLattice::kAllRows;
            atOnce.Mark(nColumns, nRows);
            for (int nRow = 0; nRow < CSpotLattice::kRows; ++nRow)
                if ((nRows >> nRow) & 1) byRow.Mark(nColumns, 1u << nRow);
        }
        for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
            for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn)
                ASSERT_EQ(byRow.IsMarked(nColumn, nRow), atOnce.IsMarked(nColumn, nRow))
                    << "case " << nCase << ": column " << nColumn << " row " << nRow;
        const uint32_t nRows = rng() & CSpotLattice::kAllRows;
        uint32_t nOpen = 0;
        for (int nRow = 0; nRow < CSpotLattice::kRows; ++nRow)
            if ((nRows >> nRow) & 1)
                for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn)
                    if (!atOnce.IsMarked(nColumn, nRow - CSpotLattice::kRowsAround)) nOpen |= 1u << nColumn;
        ASSERT_EQ(atOnce.ColumnsOpenIn(nRows), nOpen) << "case " << nCase;
    }
}

}  // namespace
