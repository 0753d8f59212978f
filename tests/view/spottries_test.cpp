// The open spots of a connector's lattice, walked in try order by their
// bits, against the walk over every try that asks the lattice spot by spot.
#include "view/spottries.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The open tries from nFrom on, each spot asked of the lattice.
std::vector<int> OpenTriesAskedOneByOne(const CSpotLattice& lattice, int nFrom) {
    std::vector<int> tries;
    for (int nTry = nFrom; nTry <= kLastSpotTry; ++nTry)
        if (!lattice.IsMarked(kSpotCellOfTry[size_t(nTry)].x, kSpotCellOfTry[size_t(nTry)].y))
            tries.push_back(nTry);
    return tries;
}

std::vector<int> OpenTriesByBits(const CSpotLattice& lattice, int nFrom) {
    const COpenSpotTries open(lattice);
    std::vector<int> tries;
    for (int nTry = open.NextFrom(nFrom); nTry <= kLastSpotTry; nTry = open.NextFrom(nTry + 1))
        tries.push_back(nTry);
    return tries;
}

TEST(SpotTries, EveryCellHasOneTry) {
    std::vector<int> seen(CSpotLattice::kRows * CSpotLattice::kColumns, 0);
    for (const SpotCell& cell : kSpotCellOfTry)
        ++seen[size_t((cell.y + kSpotRowsAbove) * CSpotLattice::kColumns + cell.x)];
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << "cell " << i;
}

// Lattices from empty to full, marked by columns and rows of every density
// and by rectangles, walked from every start.
TEST(SpotTries, OpenTriesAreTheSpotsTheLatticeLeavesOpen) {
    for (const unsigned nSeed : {1u, 7u, 118u, 4242u}) {
        std::mt19937 rng(nSeed);
        for (int nCase = 0; nCase < 300; ++nCase) {
            CSpotLattice lattice(DiagramRect{400, 300, 415, 310}, 20, nCase % 2 == 1);
            const int nMarks = int(rng() % 7);
            for (int m = 0; m < nMarks; ++m) {
                // Sparse or dense masks alike: a few bits, or all but a few.
                uint32_t nColumns = rng() & rng() & CSpotLattice::kAllColumns;
                uint32_t nRows = rng() & rng() & CSpotLattice::kAllRows;
                if (rng() % 2) nColumns ^= CSpotLattice::kAllColumns;
                if (rng() % 2) nRows ^= CSpotLattice::kAllRows;
                if (rng() % 3 == 0) {
                    const int x = 200 + int(rng() % 400);
                    const int y = 100 + int(rng() % 400);
                    lattice.MarkMet({x, y, x + int(rng() % 60), y + int(rng() % 60)});
                } else {
                    lattice.Mark(nColumns, nRows);
                }
            }
            for (int nFrom = 0; nFrom <= kLastSpotTry + 1; nFrom += 1 + int(rng() % 9))
                ASSERT_EQ(OpenTriesByBits(lattice, nFrom), OpenTriesAskedOneByOne(lattice, nFrom))
                    << "seed " << nSeed << " case " << nCase << " from " << nFrom;
        }
    }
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
