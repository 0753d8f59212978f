// The index of a separation pass answers as the scans over every block and
// line do: the spots a connector may not take, whether a block or line
// meets its label, and the lines at a point, while lines come and go; and
// the spot lattice marks exactly the spots a rectangle meets.
#include "autolayout/crossingindex.h"

#include <array>
#include <climits>
#include <random>

#include "autolayout/connectorspot.h"
#include "autolayout/pairresolution.h"
#include "autolayout/segmentrect.h"
#include "autolayout/spotlattice.h"
#include "view/connecttestsupport.h"

namespace {

constexpr int kAnd = 300;

// The spot of the lattice as PlaceConnector moves a connector there.
DiagramRect Spot(const DiagramRect& rc, int nStep, bool bMirrored, int nColumn, int nRow) {
    const int dx = (bMirrored ? -nColumn : nColumn) * nStep;
    return {rc.left + dx, rc.top + nRow * nStep, rc.right + dx, rc.bottom + nRow * nStep};
}

// A number from -n to n.
int RandomCoord(std::mt19937& rng, int n) { return int(rng() % unsigned(2 * n + 1)) - n; }

// A rectangle whose coordinates lie from -n to n: empty and reversed ones among them.
DiagramRect RandomRect(std::mt19937& rng, int n) {
    return {RandomCoord(rng, n), RandomCoord(rng, n), RandomCoord(rng, n), RandomCoord(rng, n)};
}

// A lattice of a random step and side around a random spot (RandomRect of n).
struct RandomLattice {
    explicit RandomLattice(std::mt19937& rng, int n)
        : nStep(1 + int(rng() % 25)), bMirrored(rng() % 2), rcSpot(RandomRect(rng, n)) {}
    DiagramRect SpotAt(int nColumn, int nRow) const { return Spot(rcSpot, nStep, bMirrored, nColumn, nRow); }
    CSpotLattice Lattice() const { return CSpotLattice(rcSpot, nStep, bMirrored); }

    int nStep;
    bool bMirrored;
    DiagramRect rcSpot;
};

TEST(SpotLattice, MarksTheSpotsARectangleMeets) {
    std::mt19937 rng(7);
    for (int nCase = 0; nCase < 3000; ++nCase) {
        // Empty and reversed rectangles too: they meet nothing.
        const RandomLattice spots(rng, 60);
        const DiagramRect rc = RandomRect(rng, 300);
        CSpotLattice lattice = spots.Lattice();
        lattice.MarkMet(rc);
        bool bAll = true;
        for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
            for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn) {
                const bool bMet = spots.SpotAt(nColumn, nRow).Intersects(rc);
                ASSERT_EQ(lattice.IsMarked(nColumn, nRow), bMet)
                    << nCase << ": column " << nColumn << " row " << nRow;
                bAll = bAll && bMet;
            }
        ASSERT_EQ(lattice.IsFull(), bAll) << nCase;
        // With more spots marked, from none to nearly all: every spot left
        // lies in the bounds of those left.
        const unsigned nMarkedIn16 = rng() % 17;
        for (int nRow = 0; nRow < CSpotLattice::kRows; ++nRow)
            for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn)
                if (rng() % 16 < nMarkedIn16) lattice.Mark(1u << nColumn, 1u << nRow);
        const CSpotLattice::Area open = lattice.OpenBounds();
        for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
            for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn) {
                if (lattice.IsMarked(nColumn, nRow)) continue;
                const DiagramRect spot = spots.SpotAt(nColumn, nRow).Normalized();
                ASSERT_TRUE(spot.left >= open.left && spot.right <= open.right && spot.top >= open.top &&
                            spot.bottom <= open.bottom)
                    << nCase << ": column " << nColumn << " row " << nRow;
            }
    }
    // Coordinates at the ends of their range do not overflow.
    CSpotLattice far({INT_MAX - 20, INT_MIN + 5, INT_MAX - 5, INT_MIN + 15}, 20, false);
    far.MarkMet({INT_MAX - 30, INT_MIN, INT_MAX, INT_MIN + 10});
    EXPECT_TRUE(far.IsMarked(0, 0));
    EXPECT_FALSE(far.IsMarked(1, 0));
    EXPECT_FALSE(far.IsMarked(0, -1));
}

// Marks of any columns and rows at once, and the questions about the spots
// left, answer as a table of every spot does.
TEST(SpotLattice, MarksAndTellsTheOpenSpotsAsATableOfEverySpot) {
    std::mt19937 rng(23);
    for (int nCase = 0; nCase < 400; ++nCase) {
        CSpotLattice lattice({0, 0, 15, 10}, 20, nCase % 2);
        CSpotLattice other({0, 0, 15, 10}, 20, nCase % 2);
        std::array<std::array<bool, CSpotLattice::kColumns>, CSpotLattice::kRows> marked{};
        const auto expectAsTable = [&](int nStep) {
            uint32_t nOpenRowsOfAll = 0, nOpenColumnsOfAll = 0;
            for (int r = 0; r < CSpotLattice::kRows; ++r)
                for (int c = 0; c < CSpotLattice::kColumns; ++c) {
                    ASSERT_EQ(lattice.IsMarked(c, r - CSpotLattice::kRowsAround),
                              marked[size_t(r)][size_t(c)])
                        << nCase << "/" << nStep << ": column " << c << " row " << r;
                    if (!marked[size_t(r)][size_t(c)]) {
                        nOpenRowsOfAll |= 1u << r;
                        nOpenColumnsOfAll |= 1u << c;
                    }
                }
            ASSERT_EQ(lattice.IsFull(), !nOpenRowsOfAll) << nCase << "/" << nStep;
            ASSERT_EQ(lattice.RowsOpenIn(CSpotLattice::kAllColumns), nOpenRowsOfAll) << nCase << "/" << nStep;
            ASSERT_EQ(lattice.ColumnsOpenIn(CSpotLattice::kAllRows), nOpenColumnsOfAll)
                << nCase << "/" << nStep;
            for (int i = 0; i < 8; ++i) {
                const uint32_t nColumns = rng() & CSpotLattice::kAllColumns;
                const uint32_t nRows = rng() & CSpotLattice::kAllRows;
                uint32_t nRowsOpen = 0, nColumnsOpen = 0;
                for (int r = 0; r < CSpotLattice::kRows; ++r)
                    for (int c = 0; c < CSpotLattice::kColumns; ++c) {
                        if (marked[size_t(r)][size_t(c)]) continue;
                        if ((nColumns >> c) & 1) nRowsOpen |= 1u << r;
                        if ((nRows >> r) & 1) nColumnsOpen |= 1u << c;
                    }
                ASSERT_EQ(lattice.RowsOpenIn(nColumns), nRowsOpen) << nCase << "/" << nStep;
                ASSERT_EQ(lattice.ColumnsOpenIn(nRows), nColumnsOpen) << nCase << "/" << nStep;
            }
        };
        ASSERT_NO_FATAL_FAILURE(expectAsTable(0));
        // Marks of a few spots to nearly all, then those another lattice marks.
        const int nMarks = int(rng() % 24);
        for (int nStep = 1; nStep <= nMarks; ++nStep) {
            const uint32_t nColumns = rng() & rng() & CSpotLattice::kAllColumns;
            const uint32_t nRows = rng() & rng() & CSpotLattice::kAllRows;
            lattice.Mark(nColumns, nRows);
            for (int r = 0; r < CSpotLattice::kRows; ++r)
                for (int c = 0; c < CSpotLattice::kColumns; ++c)
                    if ((nRows >> r) & (nColumns >> c) & 1) marked[size_t(r)][size_t(c)] = true;
            ASSERT_NO_FATAL_FAILURE(expectAsTable(nStep));
        }
        for (int i = 0; i < 30; ++i) {
            const int c = int(rng() % CSpotLattice::kColumns), r = int(rng() % CSpotLattice::kRows);
            other.Mark(1u << c, 1u << r);
            marked[size_t(r)][size_t(c)] = true;
        }
        lattice.MarkAlso(other);
        ASSERT_NO_FATAL_FAILURE(expectAsTable(nMarks + 1));
    }
}

// The spots on or beyond the edges: those whose left or top is not above 0,
// or whose left, right, top or bottom is not below the width or height.
TEST(SpotLattice, MarksTheSpotsOnOrBeyondTheEdges) {
    std::mt19937 rng(31);
    for (int nCase = 0; nCase < 3000; ++nCase) {
        // Reversed spots too, and edges close to the spots or far from them.
        const RandomLattice spots(rng, 300);
        const int nWidth = RandomCoord(rng, 400), nHeight = RandomCoord(rng, 400);
        CSpotLattice lattice = spots.Lattice();
        lattice.MarkBeyond(nWidth, nHeight);
        for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
            for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn) {
                const DiagramRect rc = spots.SpotAt(nColumn, nRow);
                const bool bBeyond = rc.left <= 0 || rc.top <= 0 || rc.left >= nWidth || rc.right >= nWidth ||
                                     rc.top >= nHeight || rc.bottom >= nHeight;
                ASSERT_EQ(lattice.IsMarked(nColumn, nRow), bBeyond)
                    << nCase << ": column " << nColumn << " row " << nRow;
            }
    }
}

// A diagram of blocks and lines drawn straight into the lists: routes across
// and down, shared verticals, slanted segments, routes that do not start at
// their line's first end, and lines of one point.
struct CrowdedDiagram : ConnectFixture {
    CrowdedDiagram() {
        doc.m_rcExtent = {0, 0, 2000, 2000};
        for (int i = 0; i < 40; ++i) Place(i % 5 ? kAnd : kTypeConnectorMale, {Coord(), Coord()});
        for (int i = 0; i < 120; ++i) AddLine();
        // Connectors that found no free spot pile up on one place, and their lines run alike.
        const QPoint ptPile(Coord(), Coord());
        for (int i = 0; i < 12; ++i) Place(kTypeConnectorMale, ptPile);
        const std::vector<QPoint> route = doc.m_listLines.front()->m_route;
        for (int i = 0; i < 12; ++i) {
            auto p = std::make_unique<CConnectLineObj>();
            p->m_route = route;
            p->m_ptStart = route.front();
            p->m_ptEnd = route.back();
            doc.AddLine(std::move(p));
        }
    }

    int Coord(int nFrom = 150, int nTo = 1850) { return nFrom + int(rng() % unsigned(nTo - nFrom)); }

    CConnectLineObj* AddLine() {
        auto p = std::make_unique<CConnectLineObj>();
        const int nKind = int(rng() % 10);
        // Many lines share a few verticals, as the lines from one output to far inputs do.
        const int x = nKind < 4 ? 400 + 40 * int(rng() % 4) : Coord();
        const QPoint a(Coord(), Coord());
        const QPoint b(Coord(), Coord());
        if (nKind == 8)
            p->m_route = {a, b};  // slanted
        else if (nKind == 9)
            p->m_route = {a};
        else
            p->m_route = {a, QPoint(x, a.y()), QPoint(x, b.y()), b};
        p->m_ptStart = rng() % 8 ? p->m_route.front() : QPoint(Coord(), a.y());
        p->m_ptEnd = p->m_route.back();
        return doc.AddLine(std::move(p));
    }

    // A block (widened as the spot test widens it) other than pExcept or a line meets it: the scan.
    // What a block's spot test takes: its body, a connector's with the stub
    // of its pin, 5 units out of a Male's left side or a Female's right.
    static DiagramRect SpotOf(const CBlockObj& block) {
        DiagramRect rc;
        block.GetBodyRect(rc);
        if (block.m_nType == kTypeConnectorMale) rc.left -= 5;
        if (block.m_nType == kTypeConnectorFemale) rc.right += 5;
        return rc;
    }
    bool IsMetByScan(const DiagramRect& rc, const CBlockObj* pExcept) const {
        for (const auto& p : doc.m_listObjects) {
            if (p.get() == pExcept) continue;
            const DiagramRect rcBody = SpotOf(*p);
            const int nWiden = IsConnectorBlock(*p) ? 2 : 5;
            if (rc.Intersects({rcBody.left - nWiden, rcBody.top - 5, rcBody.right + nWiden, rcBody.bottom}))
                return true;
        }
        for (const auto& p : doc.m_listLines)
            if (RouteMeets(p->m_route, rc)) return true;
        return false;
    }
    // The same, or the rectangle lies on or beyond the edges.
    bool IsTakenByScan(const DiagramRect& rc, const CBlockObj* pExcept) const {
        const int nWidth = doc.m_rcExtent.right, nHeight = doc.m_rcExtent.bottom;
        return rc.left <= 0 || rc.top <= 0 || rc.left >= nWidth || rc.right >= nWidth || rc.top >= nHeight ||
               rc.bottom >= nHeight || IsMetByScan(rc, pExcept);
    }

    // A lattice of the rectangle with some of its spots marked already, from
    // none to nearly all, as a connector's label lattice comes with the spots
    // its body may not take: the index marks every other spot the scan
    // finds taken, whatever the spots left around them.
    void ExpectSameSpotsLeft(const CCrossingIndex& index, const DiagramRect& rc, bool bMirrored,
                             const CBlockObj* pExcept, int nCase) {
        CSpotLattice lattice(rc, 20, bMirrored);
        const unsigned nMarkedIn16 = rng() % 17;
        std::array<uint32_t, CSpotLattice::kRows> before{};
        for (int nRow = 0; nRow < CSpotLattice::kRows; ++nRow)
            for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn)
                if (rng() % 16 < nMarkedIn16) {
                    lattice.Mark(1u << nColumn, 1u << nRow);
                    before[size_t(nRow)] |= 1u << nColumn;
                }
        index.MarkBlockedSpots(lattice, pExcept);
        for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
            for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn) {
                const bool bBefore = (before[size_t(nRow + CSpotLattice::kRowsAround)] >> nColumn) & 1u;
                ASSERT_EQ(lattice.IsMarked(nColumn, nRow),
                          bBefore || IsTakenByScan(Spot(rc, 20, bMirrored, nColumn, nRow), pExcept))
                    << nCase << ": column " << nColumn << " row " << nRow;
            }
    }

    // Every spot of connectors on random places, the index against the scan.
    void ExpectSameSpots(CCrossingIndex& index) {
        index.Sync();
        const ViewContext ctx = editor.MakeContext();
        for (int i = 0; i < 30; ++i) {
            const bool bFemale = i % 2;
            std::unique_ptr<CBlockObj> pConnector;
            if (bFemale)
                pConnector = std::make_unique<CBlockFemale>(kTypeConnectorFemale, &ctx);
            else
                pConnector = std::make_unique<CBlockMale>(kTypeConnectorMale, &ctx);
            pConnector->m_nWidth = 15;
            pConnector->m_nHeight = 10;
            // Anywhere: spots on and beyond the edges too.
            pConnector->m_ptPos = {Coord(-100, 2100), Coord(-200, 2200)};
            const DiagramRect rc = SpotOf(*pConnector);
            CSpotLattice lattice(rc, 20, bFemale);
            index.MarkBlockedSpots(lattice, pConnector.get());
            for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
                for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn)
                    ASSERT_EQ(lattice.IsMarked(nColumn, nRow),
                              ops.IsSpotBlocked(*pConnector, {bFemale ? -nColumn : nColumn, nRow}))
                        << i << ": column " << nColumn << " row " << nRow;
            ExpectSameSpotsLeft(index, rc, bFemale, pConnector.get(), i);
            // Its label there, as the spot test finds blocks and lines, for one
            // spot and for the spots of its lattice.
            const DiagramRect rcLabel{rc.left - Coord(0, 60), rc.top - 12, rc.right + Coord(0, 60), rc.top};
            ASSERT_EQ(index.IsMetByBlockOrLine(rcLabel, pConnector.get()),
                      IsMetByScan(rcLabel, pConnector.get()))
                << i;
            ExpectSameSpotsLeft(index, rcLabel, bFemale, pConnector.get(), i);
        }
    }

    // Around the route points and anywhere, the index against the scan.
    void ExpectSameCounts(CCrossingIndex& index) {
        index.Sync();
        std::vector<QPoint> points;
        for (const auto& p : doc.m_listLines)
            for (QPoint pt : p->m_route)
                for (int d = -2; d <= 2; ++d)
                    points.insert(points.end(), {pt + QPoint(d, 0), pt + QPoint(0, d)});
        for (int i = 0; i < 2000; ++i) points.emplace_back(Coord(0, 2000), Coord(0, 2000));
        for (QPoint pt : points) {
            const int nLines = CConnectLineObj::CountLinesAt(doc, pt);
            ASSERT_EQ(index.CountLinesAt(pt, INT_MAX), nLines) << pt.x() << "," << pt.y();
            ASSERT_EQ(index.CountLinesAt(pt, 2), std::min(nLines, 2)) << pt.x() << "," << pt.y();
        }
    }

    std::mt19937 rng{11};
};

TEST(CrossingIndex, AnswersAsTheScansWhileLinesComeAndGo) {
    CrowdedDiagram f;
    CCrossingIndex index(f.doc);
    f.ExpectSameSpots(index);
    f.ExpectSameCounts(index);

    // Lines leave as a separation removes them, and others come with new blocks.
    for (int i = 0; i < 40; ++i) {
        CConnectLineObj* pLine = f.doc.m_listLines[f.rng() % f.doc.m_listLines.size()].get();
        index.RemoveLine(pLine);
        f.doc.RemoveLine(pLine);
    }
    for (int i = 0; i < 30; ++i) f.AddLine();
    for (int i = 0; i < 5; ++i) f.Place(kAnd, {f.Coord(), f.Coord()});
    f.ExpectSameSpots(index);
    f.ExpectSameCounts(index);

    // Lines that come one at a time between searches, as a separation draws
    // them, are found with those filed before them.
    for (int i = 0; i < 20; ++i) {
        f.AddLine();
        f.ExpectSameSpots(index);
    }
    f.ExpectSameCounts(index);

    // A line taken out and put back is found again.
    CConnectLineObj* pLine = f.doc.m_listLines.front().get();
    index.RemoveLine(pLine);
    index.AddLine(pLine);
    f.ExpectSameSpots(index);
    f.ExpectSameCounts(index);
}

// Blocks that moved since they were filed (as Females move to keep the order
// of their pins) and lines it was told to forget are found where the
// document has them, as an index made anew finds them.
TEST(CrossingIndex, TakesInMovedBlocksAndForgottenLinesAsARebuildDoes) {
    CrowdedDiagram f;
    CCrossingIndex index(f.doc);
    const auto crossesByScan = [&](const CConnectLineObj& line) {
        const std::vector<QPoint>& r = line.m_route;
        for (size_t i = 0; i + 1 < r.size(); ++i)
            for (const auto& p : f.doc.m_listObjects) {
                DiagramRect rc;
                p->GetBodyRect(rc);
                rc = rc.Normalized();
                if (SegmentRect(r[i], r[i + 1])
                        .Intersects({rc.left - 2, rc.top - 5, rc.right + 2, rc.bottom}))
                    return true;
            }
        return false;
    };
    for (int nRound = 0; nRound < 4; ++nRound) {
        SCOPED_TRACE(nRound);
        // Some blocks a few units up or down, some far; some back where they were filed.
        for (int i = 0; i < 12; ++i) {
            CBlockObj& block = *f.doc.m_listObjects[f.rng() % f.doc.m_listObjects.size()];
            const QPoint by =
                i % 3 ? QPoint(0, int(f.rng() % 11) - 5) : QPoint(f.Coord(-300, 300), f.Coord(-300, 300));
            block.m_ptPos += by;
            if (i % 4 == 0) {
                index.TakeMoves();
                block.m_ptPos -= by;
            }
        }
        for (int i = 0; i < 5; ++i)
            index.RemoveLine(f.doc.m_listLines[f.rng() % f.doc.m_listLines.size()].get());
        index.TakeMoves();
        for (const auto& p : f.doc.m_listLines) {
            ASSERT_TRUE(index.IsListed(p.get()));
            ASSERT_EQ(index.LineCrossesBlock(*p), crossesByScan(*p));
        }
        f.ExpectSameSpots(index);
        f.ExpectSameCounts(index);
    }
    // One block moved and taken in by itself, as a connector that looks for its spot again.
    for (int i = 0; i < 6; ++i) {
        CBlockObj& block = *f.doc.m_listObjects[f.rng() % f.doc.m_listObjects.size()];
        block.m_ptPos += QPoint(f.Coord(-200, 200), f.Coord(-200, 200));
        index.TakeMoveOf(&block);
        for (const auto& p : f.doc.m_listLines) ASSERT_EQ(index.LineCrossesBlock(*p), crossesByScan(*p));
        f.ExpectSameSpots(index);
    }
    // A line taken out while its connector moves, with lines drawn after it,
    // is taken in again at the next look for appended lines, and the
    // connector where it stands.
    for (int i = 0; i < 3; ++i) {
        index.RemoveLine(f.doc.m_listLines[f.rng() % f.doc.m_listLines.size()].get());
        f.doc.m_listObjects[f.rng() % f.doc.m_listObjects.size()]->m_ptPos += QPoint(0, 7);
        f.AddLine();
        f.ExpectSameSpots(index);
        f.ExpectSameCounts(index);
        for (const auto& p : f.doc.m_listLines) ASSERT_TRUE(index.IsListed(p.get()));
    }
    // A block gone from the document is gone from the index too.
    f.doc.m_listObjects.erase(f.doc.m_listObjects.begin() + 3);
    index.TakeMoves();
    for (const auto& p : f.doc.m_listLines) ASSERT_EQ(index.LineCrossesBlock(*p), crossesByScan(*p));
    f.ExpectSameSpots(index);
}

TEST(CrossingIndex, AnswersAsTheScansInAWideDiagram) {
    CrowdedDiagram f;
    // Wide: the index files the lines across by bands as well, and some lines run all across it.
    f.doc.m_rcExtent.right = 9000;
    const auto addAcross = [&] {
        auto p = std::make_unique<CConnectLineObj>();
        const int y = f.Coord();
        p->m_route = {QPoint(f.Coord(100, 1000), y), QPoint(f.Coord(1000, 8900), y)};
        p->m_ptStart = p->m_route.front();
        p->m_ptEnd = p->m_route.back();
        f.doc.AddLine(std::move(p));
    };
    for (int i = 0; i < 30; ++i) addAcross();
    CCrossingIndex index(f.doc);
    f.ExpectSameSpots(index);
    for (int i = 0; i < 40; ++i) {
        CConnectLineObj* pLine = f.doc.m_listLines[f.rng() % f.doc.m_listLines.size()].get();
        index.RemoveLine(pLine);
        f.doc.RemoveLine(pLine);
    }
    for (int i = 0; i < 20; ++i) {
        f.AddLine();
        addAcross();
    }
    f.ExpectSameSpots(index);
}

}  // namespace
