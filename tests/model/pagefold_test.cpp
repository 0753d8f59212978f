// A layout too large for the page limit is folded at the band height that
// takes fewest pages (then the squarest grid), of the heights of 1 to 100
// pages: the fold found must be the one each height folded in full gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "model/pagelimit.h"

namespace {

// Rows of sink groups with gaps between them, cells over a few columns of
// each row, and reaches from a bare body to a long legend.
std::vector<LayoutCell> RandomLayout(std::mt19937& rng) {
    std::vector<LayoutCell> cells;
    const int nGroups = std::uniform_int_distribution(1, 100)(rng);
    const int nColumns = std::uniform_int_distribution(1, 16)(rng);
    int nRow = 1;
    for (int g = 0; g < nGroups; ++g) {
        const int nGroupRows = std::uniform_int_distribution(1, 12)(rng);
        for (int r = 0; r < nGroupRows; ++r, ++nRow) {
            const int nCells = std::uniform_int_distribution(1, 4)(rng);
            for (int c = 0; c < nCells; ++c) {
                // A group begins with its sink in column 1.
                const int nColumn =
                    r == 0 && c == 0 ? 1 : std::uniform_int_distribution(2, nColumns + 1)(rng);
                const QSize reach(std::uniform_int_distribution(30, 400)(rng),
                                  std::uniform_int_distribution(36, 300)(rng));
                cells.push_back({nColumn, nRow, reach});
            }
        }
        nRow += std::uniform_int_distribution(0, 3)(rng);
    }
    return cells;
}

// The fold of every height folded in full, the best taken as the rule says.
std::optional<FoldedLayout> BestOfEveryHeight(const std::vector<LayoutCell>& cells, QSize page) {
    int nReachDown = 0;
    for (const LayoutCell& cell : cells) nReachDown = std::max(nReachDown, cell.reach.height());
    std::optional<FoldedLayout> best;
    for (int nDown = 1; nDown <= kMaxPageCount; ++nDown) {
        const int64_t nBandRows = BandRowsWithin(nDown, page, nReachDown);
        if (nBandRows < 1) continue;
        FoldedLayout fold = FoldIntoBands(cells, page, int(nBandRows));
        if (!IsAcceptedPageGrid(fold.pages)) continue;
        const int64_t nPages = int64_t(fold.pages.width()) * fold.pages.height();
        const int64_t nBestPages = best ? int64_t(best->pages.width()) * best->pages.height() : 0;
        const bool bBetter =
            !best || nPages < nBestPages ||
            (nPages == nBestPages && std::abs(fold.pages.width() - fold.pages.height()) <
                                         std::abs(best->pages.width() - best->pages.height()));
        if (bBetter) best = std::move(fold);
    }
    return best;
}

TEST(PageFold, TheFoldChosenIsTheBestOfTheHeightsFoldedInFull) {
    std::mt19937 rng(7);
    int nFolded = 0;
    for (int nCase = 0; nCase < 50; ++nCase) {
        const std::vector<LayoutCell> cells = RandomLayout(rng);
        const QSize page(std::uniform_int_distribution(300, 1400)(rng),
                         std::uniform_int_distribution(300, 1000)(rng));
        const std::optional<FoldedLayout> expected = BestOfEveryHeight(cells, page);
        const std::optional<FoldedLayout> folded = FoldIntoPageLimit(cells, page);
        ASSERT_EQ(expected.has_value(), folded.has_value()) << "case " << nCase;
        if (!folded) continue;
        ++nFolded;
        ASSERT_EQ(expected->pages, folded->pages) << "case " << nCase;
        ASSERT_EQ(expected->positions, folded->positions) << "case " << nCase;
        // The pages hold every cell as it reaches from its place.
        for (size_t i = 0; i < cells.size(); ++i) {
            const QPoint reach =
                folded->positions[i] + QPoint(cells[i].reach.width(), cells[i].reach.height());
            ASSERT_LT(reach.x(), folded->pages.width() * page.width()) << "case " << nCase << " cell " << i;
            ASSERT_LT(reach.y(), folded->pages.height() * page.height()) << "case " << nCase << " cell " << i;
        }
    }
    // Most layouts fold; some fit no height.
    EXPECT_GT(nFolded, 30);
}

}  // namespace
