// The rectangle grid answers as a walk over every rectangle does, whatever
// the shape of its cells, with rectangles of many sizes (some over many cells, some filed in the coarser
// grid), piles of one rectangle, and entries removed.
#include "autolayout/rectgrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "autolayout/spotlattice.h"

namespace {

struct Filed {
    DiagramRect rc;
    int nOwner;
    bool bLive = true;
};

class RectGridShapes : public testing::TestWithParam<std::pair<int, int>> {};

bool ByCorners(const DiagramRect& a, const DiagramRect& b) {
    return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
}

// The spots around a connector that the grid marks are those a walk over
// every live rectangle but pExcept's marks; mirrored on odd cases.
void ExpectSpotsAsTheWalk(const CRectGrid& grid, const std::vector<Filed>& walk,
                          const std::vector<int>& owners, const DiagramRect& rcConnector, const void* pExcept,
                          int nCase) {
    CSpotLattice lattice(rcConnector, 20, nCase % 2);
    grid.MarkSpots(lattice, pExcept);
    CSpotLattice expected(rcConnector, 20, nCase % 2);
    for (const Filed& f : walk)
        if (f.bLive && &owners[size_t(f.nOwner)] != pExcept) expected.MarkMet(f.rc);
    for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
        for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn)
            ASSERT_EQ(lattice.IsMarked(nColumn, nRow), expected.IsMarked(nColumn, nRow))
                << nCase << ": column " << nColumn << " row " << nRow;
}

TEST_P(RectGridShapes, AnswerAsAWalkOverEveryRectangle) {
    std::mt19937 rng(5);
    const auto coord = [&](int n) { return int(rng() % unsigned(n)); };
    const auto randomRect = [&] {
        const int x = coord(6000), y = coord(6000);
        switch (rng() % 4) {
            case 0:  // a long vertical, as a line down many rungs
                return DiagramRect{x, y, x + 4, y + coord(40000)};
            case 1:  // a wide one, over many cells of both grids
                return DiagramRect{x, y, x + coord(300000), y + coord(300000)};
            default:
                return DiagramRect{x, y, x + coord(80), y + coord(60)};
        }
    };
    std::vector<int> owners(1000);
    std::vector<Filed> walk;
    CRectGrid grid(GetParam().first, GetParam().second);
    const auto add = [&](DiagramRect rc) {
        const int nOwner = int(walk.size());
        walk.push_back({rc, nOwner});
        grid.Add(rc, &owners[size_t(nOwner)]);
    };
    for (int i = 0; i < 300; ++i) {
        add(randomRect());
        // Piles of one rectangle.
        if (i % 10 == 0)
            for (int k = 0; k < 8; ++k) add(walk.back().rc);
    }
    // Removed ones, among them the first of piles.
    for (int i = 0; i < 80; ++i) {
        Filed& f = walk[rng() % walk.size()];
        f.bLive = false;
        grid.Remove(&owners[size_t(f.nOwner)]);
    }
    // Far from the others too (only a damaged file places anything there),
    // once the grid has been asked about those alone.
    int64_t nFarOff = 0;
    for (int nCase = 0; nCase < 800; ++nCase) {
        if (nCase == 600) {
            nFarOff = 1'000'000'000;
            for (int i = 0; i < 20; ++i) {
                const DiagramRect rc = randomRect();
                add({rc.left + int(nFarOff), rc.top - int(nFarOff), rc.right + int(nFarOff),
                     rc.bottom - int(nFarOff)});
            }
        }
        DiagramRect rc = nCase % 3 ? randomRect() : DiagramRect{coord(6000), coord(6000), 0, 0};
        if (nCase % 2 && nFarOff)
            rc = {rc.left + int(nFarOff), rc.top - int(nFarOff), rc.right + int(nFarOff),
                  rc.bottom - int(nFarOff)};
        const DiagramRect rcQuery = nCase % 3 ? rc : DiagramRect{rc.left, rc.top, rc.left, rc.top};
        const Filed& except = walk[rng() % walk.size()];
        const void* pExcept = &owners[size_t(except.nOwner)];
        bool bAny = false;
        std::vector<const void*> meeting;
        std::vector<const void*> firstMeeting;
        std::vector<DiagramRect> firstRects;
        for (const Filed& f : walk) {
            if (!f.bLive || !f.rc.Intersects(rcQuery)) continue;
            bAny = bAny || &owners[size_t(f.nOwner)] != pExcept;
            meeting.push_back(&owners[size_t(f.nOwner)]);
            if (std::find(firstRects.begin(), firstRects.end(), f.rc) == firstRects.end()) {
                firstRects.push_back(f.rc);
                firstMeeting.push_back(&owners[size_t(f.nOwner)]);
            }
        }
        ASSERT_EQ(grid.AnyMeets(rcQuery, pExcept), bAny) << nCase;
        // The rectangles met, each once, those of a pile too when one of its live entries is not pExcept's.
        const void* pAlsoExcept = &owners[size_t(walk[rng() % walk.size()].nOwner)];
        std::vector<DiagramRect> rectsMet;
        for (const Filed& f : walk) {
            const void* pOwner = &owners[size_t(f.nOwner)];
            if (f.bLive && f.rc.Intersects(rcQuery) && pOwner != pExcept && pOwner != pAlsoExcept &&
                std::find(rectsMet.begin(), rectsMet.end(), f.rc) == rectsMet.end())
                rectsMet.push_back(f.rc);
        }
        std::vector<DiagramRect> rects{{1, 2, 3, 4}};
        grid.RectsMeeting(rcQuery, rects, pExcept, pAlsoExcept);
        ASSERT_EQ(rects.front(), (DiagramRect{1, 2, 3, 4})) << nCase;
        rects.erase(rects.begin());
        std::sort(rects.begin(), rects.end(), ByCorners);
        std::sort(rectsMet.begin(), rectsMet.end(), ByCorners);
        ASSERT_EQ(rects, rectsMet) << nCase;
        // The owners near may hold more than those that meet, never fewer.
        std::vector<const void*> near = grid.OwnersNear(rcQuery);
        // What the list held before goes.
        std::vector<const void*> firstNear{&owners.back()};
        grid.FirstOwnersNear(rcQuery, firstNear);
        for (const void* p : meeting) ASSERT_TRUE(std::binary_search(near.begin(), near.end(), p)) << nCase;
        for (const void* p : firstMeeting)
            ASSERT_TRUE(std::binary_search(firstNear.begin(), firstNear.end(), p)) << nCase;
        // Of a pile only the first live entry comes.
        for (const void* p : firstNear) {
            const Filed& f = walk[size_t(static_cast<const int*>(p) - owners.data())];
            const auto first = std::find_if(walk.begin(), walk.end(),
                                            [&](const Filed& g) { return g.bLive && g.rc == f.rc; });
            ASSERT_EQ(first->nOwner, f.nOwner) << nCase;
        }
        // Spots of a connector anywhere.
        ExpectSpotsAsTheWalk(grid, walk, owners, {rc.left, rc.top, rc.left + 15, rc.top + 10}, pExcept,
                             nCase);
    }
}

// Owners of several rectangles (a line's slanted segments, a block and its
// texts), some on rectangles of other owners, removed whole (by owner, or
// rectangle by rectangle as a caller that knows them does) and some filed
// again afterwards: the grid answers as a walk over the live ones.
TEST_P(RectGridShapes, OwnersOfSeveralRectanglesComeAndGo) {
    std::mt19937 rng(11);
    const auto coord = [&](int n) { return int(rng() % unsigned(n)); };
    std::vector<int> owners(200);
    std::vector<Filed> walk;
    CRectGrid grid(GetParam().first, GetParam().second);
    // Room made ahead for fewer rectangles than come, over part of where they lie.
    grid.Reserve(300, 100, {0, 0, 1000, 1500});
    const auto file = [&](int nOwner) {
        for (int k = 1 + coord(4); k > 0; --k) {
            const int x = coord(2000), y = coord(2000);
            // One in four on a rectangle filed before, perhaps its own.
            const DiagramRect rc = !walk.empty() && rng() % 4 == 0
                                       ? walk[rng() % walk.size()].rc
                                       : DiagramRect{x, y, x + 1 + coord(90), y + 1 + coord(70)};
            walk.push_back({rc, nOwner});
            grid.Add(rc, &owners[size_t(nOwner)]);
        }
    };
    const auto remove = [&](int nOwner) {
        const bool bByRectangle = nOwner % 2 == 0;
        for (Filed& f : walk) {
            if (f.nOwner != nOwner || !f.bLive) continue;
            f.bLive = false;
            if (bByRectangle) grid.RemoveFiled(f.rc, &owners[size_t(nOwner)]);
        }
        if (!bByRectangle) grid.Remove(&owners[size_t(nOwner)]);
    };
    for (int i = 0; i < int(owners.size()); ++i) file(i);
    for (int nRound = 0; nRound < 3; ++nRound) {
        for (int i = 0; i < 40; ++i) remove(coord(int(owners.size())));
        for (int i = 0; i < 25; ++i) file(coord(int(owners.size())));
    }
    for (int nCase = 0; nCase < 400; ++nCase) {
        const int x = coord(2200) - 100, y = coord(2200) - 100;
        const DiagramRect rc{x, y, x + coord(120), y + coord(120)};
        const void* pExcept = &owners[size_t(coord(int(owners.size())))];
        const bool bAny = std::any_of(walk.begin(), walk.end(), [&](const Filed& f) {
            return f.bLive && &owners[size_t(f.nOwner)] != pExcept && f.rc.Intersects(rc);
        });
        ASSERT_EQ(grid.AnyMeets(rc, pExcept), bAny) << nCase;
        ExpectSpotsAsTheWalk(grid, walk, owners, {x, y, x + 15, y + 10}, pExcept, nCase);
    }
}

// Crowded enough that the spots are marked from the cells, where most
// rectangles lie over several of them, not from a walk over every rectangle.
TEST_P(RectGridShapes, MarksTheSpotsInACrowdedArea) {
    std::mt19937 rng(9);
    const auto coord = [&](int n) { return int(rng() % unsigned(n)); };
    std::vector<int> owners(2000);
    std::vector<Filed> walk;
    CRectGrid grid(GetParam().first, GetParam().second);
    for (int i = 0; i < int(owners.size()); ++i) {
        const int x = coord(4000) - 2000, y = coord(4000) - 2000;
        // Mostly blocks, a few over many cells of the coarser grid.
        const int nSize = i % 50 ? 60 : 30000;
        const DiagramRect rc{x, y, x + coord(nSize), y + coord(nSize)};
        walk.push_back({i % 7 ? rc : DiagramRect{rc.right, rc.bottom, rc.left, rc.top}, i});
        grid.Add(walk.back().rc, &owners[size_t(i)]);
    }
    for (int i = 0; i < 300; ++i) {
        Filed& f = walk[rng() % walk.size()];
        f.bLive = false;
        grid.Remove(&owners[size_t(f.nOwner)]);
    }
    for (int nCase = 0; nCase < 300; ++nCase) {
        const int x = coord(4400) - 2200, y = coord(4400) - 2200;
        const void* pExcept = &owners[rng() % owners.size()];
        ExpectSpotsAsTheWalk(grid, walk, owners, {x, y, x + 15, y + 10}, pExcept, nCase);
    }
}

// Crowded enough that a row searched for the rectangles it meets, as a
// line's row between two columns of blocks is, walks the cells: each
// rectangle met comes once, though it lies over several of them.
TEST_P(RectGridShapes, FindsTheRectanglesARowMeetsInACrowdedArea) {
    std::mt19937 rng(13);
    const auto coord = [&](int n) { return int(rng() % unsigned(n)); };
    std::vector<int> owners(3000);
    std::vector<Filed> walk;
    CRectGrid grid(GetParam().first, GetParam().second);
    for (int i = 0; i < int(owners.size()); ++i) {
        const int x = coord(8000) - 2000, y = coord(8000) - 2000;
        const DiagramRect rc{x, y, x + 1 + coord(i % 40 ? 120 : 3000), y + 1 + coord(i % 40 ? 200 : 3000)};
        walk.push_back({rc, i});
        grid.Add(rc, &owners[size_t(i)]);
    }
    for (int i = 0; i < 400; ++i) {
        Filed& f = walk[rng() % walk.size()];
        f.bLive = false;
        grid.Remove(&owners[size_t(f.nOwner)]);
    }
    for (int nCase = 0; nCase < 600; ++nCase) {
        const int x = coord(8400) - 2200, y = coord(8400) - 2200;
        // Rows, of a few units to some cells high, and small boxes.
        const DiagramRect rcQuery =
            nCase % 4 ? DiagramRect{x, y, x + coord(2500), y + 1 + coord(nCase % 2 ? 6 : 200)}
                      : DiagramRect{x, y, x + coord(40), y + coord(40)};
        const void* pExcept = &owners[rng() % owners.size()];
        std::vector<DiagramRect> expected;
        for (const Filed& f : walk)
            if (f.bLive && f.rc.Intersects(rcQuery) && &owners[size_t(f.nOwner)] != pExcept)
                expected.push_back(f.rc);
        std::vector<DiagramRect> rects;
        grid.RectsMeeting(rcQuery, rects, pExcept);
        std::sort(rects.begin(), rects.end(), ByCorners);
        std::sort(expected.begin(), expected.end(), ByCorners);
        ASSERT_EQ(rects, expected) << nCase;
    }
}

// Adds, removals and searches in turn, in cells that fill up with many
// rectangles each or lie far apart (some beyond the table of cells, some
// that it grows to take in later): the grid answers as a walk over the live
// rectangles after every change.
TEST_P(RectGridShapes, AnswersAsAWalkWhileRectanglesComeAndGo) {
    struct Scene {
        const char* pName;
        int nSpread;  // rectangles lie within this many units
        int nFar;     // and are moved by up to this many units, one in five
    };
    for (const Scene& scene : {Scene{"crowded", 300, 0}, Scene{"far apart", 3000, 1'500'000'000}}) {
        std::mt19937 rng(17);
        const auto coord = [&](int n) { return int(rng() % unsigned(n)); };
        std::vector<int> owners(1500);
        std::vector<Filed> walk;
        CRectGrid grid(GetParam().first, GetParam().second);
        const auto randomRect = [&] {
            int x = coord(scene.nSpread), y = coord(scene.nSpread);
            if (scene.nFar && rng() % 5 == 0) {
                x += coord(scene.nFar) - scene.nFar / 2;
                y += coord(scene.nFar) - scene.nFar / 2;
            }
            const int nSize = rng() % 8 ? 60 : 900;
            return DiagramRect{x, y, x + 1 + coord(nSize), y + 1 + coord(nSize)};
        };
        for (int nStep = 0; nStep < 4000; ++nStep) {
            const unsigned nWhat = rng() % 10;
            if (nWhat < 6 && walk.size() < owners.size()) {
                // Now and then the same rectangle again, for another owner.
                const DiagramRect rc =
                    !walk.empty() && nWhat == 0 ? walk[rng() % walk.size()].rc : randomRect();
                walk.push_back({rc, int(walk.size())});
                grid.Add(rc, &owners[size_t(walk.back().nOwner)]);
            } else if (nWhat < 7 && !walk.empty()) {
                Filed& f = walk[rng() % walk.size()];
                f.bLive = false;
                grid.Remove(&owners[size_t(f.nOwner)]);
            } else if (!walk.empty()) {
                const DiagramRect rcNear = walk[rng() % walk.size()].rc;
                const int x = rcNear.left + coord(100) - 50, y = rcNear.top + coord(100) - 50;
                const DiagramRect rc{x, y, x + coord(200), y + coord(200)};
                const void* pExcept = &owners[size_t(walk[rng() % walk.size()].nOwner)];
                bool bAny = false;
                std::vector<DiagramRect> expected;
                for (const Filed& f : walk) {
                    if (!f.bLive || &owners[size_t(f.nOwner)] == pExcept || !f.rc.Intersects(rc)) continue;
                    bAny = true;
                    if (std::find(expected.begin(), expected.end(), f.rc) == expected.end())
                        expected.push_back(f.rc);
                }
                ASSERT_EQ(grid.AnyMeets(rc, pExcept), bAny) << scene.pName << " " << nStep;
                std::vector<DiagramRect> rects;
                grid.RectsMeeting(rc, rects, pExcept);
                std::sort(rects.begin(), rects.end(), ByCorners);
                std::sort(expected.begin(), expected.end(), ByCorners);
                ASSERT_EQ(rects, expected) << scene.pName << " " << nStep;
                ExpectSpotsAsTheWalk(grid, walk, owners, {x, y, x + 15, y + 10}, pExcept, nStep);
            }
        }
    }
}

// Within one cell the rectangles come in the order they were filed, however
// many the cell takes and however the cells around it grow meanwhile; one
// filed again, for another owner, comes once, where it came first.
TEST_P(RectGridShapes, RectanglesOfACellComeInTheOrderFiled) {
    std::mt19937 rng(23);
    std::vector<int> owners(600);
    std::vector<Filed> walk;
    CRectGrid grid(GetParam().first, GetParam().second);
    const int nCellWidth = 1 << GetParam().first, nCellHeight = 1 << GetParam().second;
    for (int i = 0; i < int(owners.size()); ++i) {
        // Mostly in the cell at 0, 0; the others fill the cells beside it.
        const int nCell = rng() % 3 ? 0 : int(rng() % 4);
        const int x = (nCell % 2) * nCellWidth + int(rng() % unsigned(nCellWidth - 1));
        const int y = (nCell / 2) * nCellHeight + int(rng() % unsigned(nCellHeight - 1));
        // Inside its cell, short of the cell's right and bottom edges.
        const DiagramRect rc{x, y, x + 1 + int(rng() % unsigned(nCellWidth - 1 - x % nCellWidth)),
                             y + 1 + int(rng() % unsigned(nCellHeight - 1 - y % nCellHeight))};
        walk.push_back({rc, i});
        grid.Add(rc, &owners[size_t(i)]);
        if (i % 5 == 2) {
            const DiagramRect& rcAgain = walk[rng() % walk.size()].rc;
            grid.Add(rcAgain, &owners[owners.size() - 1 - size_t(i)]);
        }
        if (i % 37 != 0) continue;
        std::vector<DiagramRect> expected;
        for (const Filed& f : walk)
            if (f.rc.left < nCellWidth && f.rc.top < nCellHeight &&
                std::find(expected.begin(), expected.end(), f.rc) == expected.end())
                expected.push_back(f.rc);
        std::vector<DiagramRect> rects;
        grid.RectsMeeting({0, 0, nCellWidth - 1, nCellHeight - 1}, rects, nullptr);
        ASSERT_EQ(rects, expected) << i;
    }
}

// Square cells, and cells narrow and tall or wide and low.
INSTANTIATE_TEST_SUITE_P(Cells, RectGridShapes,
                         testing::Values(std::pair(6, 6), std::pair(4, 10), std::pair(10, 3)));

}  // namespace
