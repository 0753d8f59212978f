// The spots a connector may not take for the route segments near it, and
// whether a segment meets its label: the segment index answers as a walk
// over every segment's rectangle does, whether it files the segments across
// once more by bands across or not, while segments come and go.
#include "autolayout/segmentindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "autolayout/segmentrect.h"
#include "autolayout/spotlattice.h"

namespace {

struct Segment {
    QPoint a, b;
    int nOwner;
    bool bLive;
};

// Random segments of owners 0 .. 599, filed in a banded and a plain index
// and listed for a walk over every segment, around x = nOriginX: left of 0
// the banded index files the segments across with the long ones, right of
// it in bands of every width.
struct RandomSegments {
    std::mt19937 rng;
    int nOriginX = 0;
    std::vector<int> owners = std::vector<int>(600);
    std::vector<Segment> walk;
    CSegmentIndex banded{true};
    CSegmentIndex plain;

    explicit RandomSegments(unsigned nSeed, int nOriginAtX = 0) : rng(nSeed), nOriginX(nOriginAtX) {}
    int Coord(int n) { return int(rng() % unsigned(2 * n + 1)) - n; }
    // Moved to the origin, the ends of the range staying where they are.
    QPoint AtOrigin(QPoint pt) const {
        return {int(std::clamp<int64_t>(int64_t(pt.x()) + nOriginX, INT_MIN, INT_MAX)), pt.y()};
    }
    void Add(QPoint a, QPoint b, int nOwner) {
        a = AtOrigin(a);
        b = AtOrigin(b);
        walk.push_back({a, b, nOwner, true});
        banded.Add(a, b, &owners[size_t(nOwner)]);
        plain.Add(a, b, &owners[size_t(nOwner)]);
    }
    void AddRandom(int nOwner) {
        const int nKind = int(rng() % 18);
        const QPoint a(Coord(3000), Coord(3000));
        if (nKind < 4) {
            // Across, short or long over many bands.
            Add(a, QPoint(a.x() + (nKind < 3 ? Coord(600) : Coord(40000)), a.y()), nOwner);
        } else if (nKind == 4) {
            // From one end of the range to the other.
            Add(QPoint(INT_MAX, a.y()), QPoint(INT_MIN, a.y()), nOwner);
        } else if (nKind < 10) {
            // Down, many on a few shared verticals as the lines from one output run.
            const int x = nKind < 8 ? 100 * Coord(3) : a.x();
            if (nKind == 7) {
                // Short ones close together: many meet the spots around there, with gaps between.
                for (int i = 0; i < 8; ++i) {
                    const int y = Coord(400);
                    Add(QPoint(x + 50, y), QPoint(x + 50, y + Coord(60)), nOwner);
                }
            } else {
                Add(QPoint(x, a.y()), QPoint(x, a.y() + Coord(1500)), nOwner);
            }
        } else if (nKind < 14) {
            // A route: across, down and across.
            const QPoint b(Coord(3000), Coord(3000));
            const int x = Coord(3000);
            Add(a, QPoint(x, a.y()), nOwner);
            Add(QPoint(x, a.y()), QPoint(x, b.y()), nOwner);
            Add(QPoint(x, b.y()), b, nOwner);
        } else if (nKind == 14) {
            Add(a, a, nOwner);  // a point: meets nothing
        } else if (nKind == 15) {
            // Slanted, mostly short: the box of a long one takes every spot around.
            Add(a,
                a + (rng() % 4 ? QPoint(1 + Coord(100), 1 + Coord(100)) : QPoint(Coord(3000), Coord(3000))),
                nOwner);
        } else {
            // Across, many on a few shared rows as the lines along one rung run.
            const int y = 100 * Coord(3) + (nKind == 17 ? 50 : 0);
            for (int i = 0; i < (nKind == 17 ? 8 : 1); ++i) {
                const int x = nKind == 17 ? Coord(400) : a.x();
                Add(QPoint(x, y), QPoint(x + (nKind == 17 ? Coord(60) : Coord(1500)), y), nOwner);
            }
        }
    }
    void Remove(int nOwner) {
        banded.Remove(&owners[size_t(nOwner)]);
        plain.Remove(&owners[size_t(nOwner)]);
        for (Segment& s : walk)
            if (s.nOwner == nOwner) s.bLive = false;
    }
};

class SegmentIndexAround : public testing::TestWithParam<int> {};

TEST_P(SegmentIndexAround, MarksTheSpotsAsAWalkOverEverySegment) {
    RandomSegments r(17, GetParam());
    std::mt19937& rng = r.rng;
    const auto coord = [&](int n) { return r.Coord(n); };
    const std::vector<Segment>& walk = r.walk;
    CSegmentIndex& banded = r.banded;
    CSegmentIndex& plain = r.plain;
    const auto expectSameSpots = [&](int nCase) {
        for (int i = 0; i < 40; ++i) {
            const bool bMirrored = rng() % 2;
            // Every other one where lines share their coordinates.
            const QPoint pt =
                r.AtOrigin(i % 2 ? QPoint(coord(400), coord(400)) : QPoint(coord(3500), coord(3500)));
            const DiagramRect rcSpot{pt.x(), pt.y(), pt.x() + 15, pt.y() + 10};
            // A label's rectangle there, or an empty or reversed one.
            const DiagramRect rcLabel{pt.x(), pt.y(), pt.x() + coord(150), pt.y() + coord(20)};
            bool bLabelMet = false;
            for (const Segment& s : walk)
                bLabelMet = bLabelMet || (s.bLive && SegmentRect(s.a, s.b).Intersects(rcLabel));
            ASSERT_EQ(banded.AnyMeets(rcLabel), bLabelMet) << nCase << "/" << i;
            ASSERT_EQ(plain.AnyMeets(rcLabel), bLabelMet) << nCase << "/" << i;
            CSpotLattice expected(rcSpot, 20, bMirrored);
            for (const Segment& s : walk)
                if (s.bLive) expected.MarkMet(SegmentRect(s.a, s.b));
            CSpotLattice byBand(rcSpot, 20, bMirrored);
            banded.MarkSpots(byBand);
            CSpotLattice byWalk(rcSpot, 20, bMirrored);
            plain.MarkSpots(byWalk);
            for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
                for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn) {
                    ASSERT_EQ(byBand.IsMarked(nColumn, nRow), expected.IsMarked(nColumn, nRow))
                        << nCase << "/" << i << ": column " << nColumn << " row " << nRow;
                    ASSERT_EQ(byWalk.IsMarked(nColumn, nRow), expected.IsMarked(nColumn, nRow))
                        << nCase << "/" << i << ": column " << nColumn << " row " << nRow;
                }
        }
    };
    int nNextOwner = 0;
    for (; nNextOwner < 300; ++nNextOwner) r.AddRandom(nNextOwner);
    expectSameSpots(0);
    for (int nCase = 1; nCase <= 30; ++nCase) {
        // Owners leave as a separation removes their lines, others come one at a time.
        for (int i = 0; i < 8; ++i) r.Remove(int(rng() % unsigned(nNextOwner)));
        for (int i = 0; i < 8 && nNextOwner < int(r.owners.size()); ++i) r.AddRandom(nNextOwner++);
        expectSameSpots(nCase);
    }
}

// Around 0, and where every segment but those over the whole range lies right of 0.
INSTANTIATE_TEST_SUITE_P(Origins, SegmentIndexAround, testing::Values(0, 45000));

// What both indexes tell of the rectangle, as a walk over every live
// segment tells it: whether a segment meets it, and each owner of one that
// does (and only owners still filed; a true answer ends the calls).
void ExpectAsWalk(const RandomSegments& r, const DiagramRect& rc, const std::string& strWhere) {
    std::set<const void*> expectedOwners, filed;
    for (const Segment& s : r.walk)
        if (s.bLive) {
            filed.insert(&r.owners[size_t(s.nOwner)]);
            if (s.a != s.b && SegmentRect(s.a, s.b).Intersects(rc))
                expectedOwners.insert(&r.owners[size_t(s.nOwner)]);
        }
    for (const CSegmentIndex* pIndex : {&r.banded, &r.plain}) {
        ASSERT_EQ(pIndex->AnyMeets(rc), !expectedOwners.empty()) << strWhere;
        std::set<const void*> owners;
        int nAllCalls = 0;
        pIndex->ForEachOwnerMeeting(rc, [&](const void* pOwner) {
            EXPECT_TRUE(filed.count(pOwner)) << strWhere;
            owners.insert(pOwner);
            ++nAllCalls;
            return false;
        });
        ASSERT_TRUE(std::includes(owners.begin(), owners.end(), expectedOwners.begin(), expectedOwners.end()))
            << strWhere;
        int nCalls = 0;
        pIndex->ForEachOwnerMeeting(rc, [&](const void*) { return ++nCalls == 2; });
        ASSERT_EQ(nCalls, std::min(2, nAllCalls)) << strWhere;
    }
}

TEST(SegmentIndex, FindsTheSegmentsMeetingARectangleAsAWalkOverEverySegment) {
    RandomSegments r(29);
    const auto expectSameSegments = [&](int nCase) {
        for (int i = 0; i < 60; ++i) {
            // A small rectangle, one along a long stretch across or down, or
            // an empty, reversed or huge one.
            const QPoint pt(r.Coord(3500), r.Coord(3500));
            const int nShape = int(r.rng() % 5);
            const QPoint size = nShape == 0   ? QPoint(r.Coord(40), r.Coord(40))
                                : nShape == 1 ? QPoint(r.Coord(6000), 1 + int(r.rng() % 8))
                                : nShape == 2 ? QPoint(1 + int(r.rng() % 8), r.Coord(6000))
                                : nShape == 3 ? QPoint(int(r.rng() % 20), 0)
                                              : QPoint(20000, 20000);
            const DiagramRect rc{pt.x(), pt.y(), pt.x() + size.x(), pt.y() + size.y()};
            ASSERT_NO_FATAL_FAILURE(ExpectAsWalk(r, rc, std::to_string(nCase) + "/" + std::to_string(i)));
        }
    };
    int nNextOwner = 0;
    for (; nNextOwner < 300; ++nNextOwner) r.AddRandom(nNextOwner);
    expectSameSegments(0);
    for (int nCase = 1; nCase <= 30; ++nCase) {
        // Owners leave, some come back with the same segments, others come.
        for (int i = 0; i < 8; ++i) {
            const int nOwner = int(r.rng() % unsigned(nNextOwner));
            std::vector<Segment> segments;
            for (const Segment& s : r.walk)
                if (s.nOwner == nOwner && s.bLive) segments.push_back(s);
            r.Remove(nOwner);
            if (r.rng() % 2)
                for (const Segment& s : segments) r.Add(s.a, s.b, nOwner);
        }
        for (int i = 0; i < 8 && nNextOwner < int(r.owners.size()); ++i) r.AddRandom(nNextOwner++);
        expectSameSegments(nCase);
    }
}

// Most lines leave at once, as a separation pass takes many apart, and
// others come under the coordinates the gone ones had: the index still
// finds what a walk finds.
TEST(SegmentIndex, FindsTheSegmentsWhenMostLinesLeaveAndOthersComeInTheirPlaces) {
    RandomSegments r(41);
    const auto expectSameSegments = [&](int nCase) {
        for (int i = 0; i < 60; ++i) {
            const QPoint pt(r.Coord(3500), r.Coord(3500));
            const QPoint size = i % 2 ? QPoint(r.Coord(6000), 1 + int(r.rng() % 8))
                                      : QPoint(1 + int(r.rng() % 8), r.Coord(6000));
            const DiagramRect rc{pt.x(), pt.y(), pt.x() + size.x(), pt.y() + size.y()};
            ASSERT_NO_FATAL_FAILURE(ExpectAsWalk(r, rc, std::to_string(nCase) + "/" + std::to_string(i)));
        }
    };
    std::vector<int> live;
    int nNextOwner = 0;
    for (; nNextOwner < 150; ++nNextOwner) {
        r.AddRandom(nNextOwner);
        live.push_back(nNextOwner);
    }
    for (int nCase = 0; nCase < 6; ++nCase) {
        // Three of four leave, those left come first.
        std::shuffle(live.begin(), live.end(), r.rng);
        std::vector<Segment> gone;
        while (live.size() > 40) {
            for (const Segment& s : r.walk)
                if (s.nOwner == live.back() && s.bLive) gone.push_back(s);
            r.Remove(live.back());
            live.pop_back();
        }
        expectSameSegments(2 * nCase);
        // New owners, mostly with segments where gone ones were.
        for (int i = 0; i < 70 && nNextOwner < int(r.owners.size()); ++i, ++nNextOwner) {
            if (i % 4 == 0 || gone.empty()) {
                r.AddRandom(nNextOwner);
            } else {
                const Segment& s = gone[r.rng() % gone.size()];
                // Moved along a little, those over the whole range not.
                const int nShift =
                    std::abs(s.a.x()) < 100000 && std::abs(s.b.x()) < 100000 ? r.Coord(300) : 0;
                if (s.a.x() == s.b.x())
                    r.Add(s.a + QPoint(0, nShift), s.b + QPoint(0, nShift), nNextOwner);
                else
                    r.Add(s.a + QPoint(nShift, 0), s.b + QPoint(nShift, 0), nNextOwner);
            }
            live.push_back(nNextOwner);
        }
        expectSameSegments(2 * nCase + 1);
    }
}

// Spots whose rows (or columns) reach past the end of the coordinates,
// beside a point and a removed segment there under coordinates with more
// segments: neither meets a spot.
TEST(SegmentIndex, MarksNoSpotForAPointOrARemovedSegmentAtTheEndOfTheRange) {
    int nPoint = 0, nRemoved = 0, nLive = 0;
    for (const bool bBanded : {false, true}) {
        CSegmentIndex index(bBanded);
        std::vector<DiagramRect> live;
        const auto addLive = [&](QPoint a, QPoint b) {
            index.Add(a, b, &nLive);
            live.push_back(SegmentRect(a, b));
        };
        // Down at x 10 and 20 from the top end, across at y 10 and 20 from the left end.
        index.Add({10, INT_MIN}, {10, INT_MIN}, &nPoint);
        index.Add({20, INT_MIN}, {20, INT_MIN + 3}, &nRemoved);
        index.Add({INT_MIN, 20}, {INT_MIN + 3, 20}, &nRemoved);
        for (const int n : {100, 130, 150, 170}) {
            for (const int nKey : {10, 20}) {
                addLive({nKey, INT_MIN + n}, {nKey, INT_MIN + n + 4});
                addLive({INT_MIN + n, nKey}, {INT_MIN + n + 4, nKey});
            }
        }
        index.Remove(&nRemoved);
        // Row -1 (column 1 mirrored) reaches from past the end of the range to inside it.
        for (const int nKey : {8, 18})
            for (const bool bDown : {true, false}) {
                const DiagramRect rcSpot = bDown ? DiagramRect{nKey, INT_MIN + 15, nKey + 4, INT_MIN + 25}
                                                 : DiagramRect{INT_MIN + 15, nKey, INT_MIN + 25, nKey + 4};
                CSpotLattice lattice(rcSpot, 20, !bDown);
                index.MarkSpots(lattice);
                CSpotLattice expected(rcSpot, 20, !bDown);
                for (const DiagramRect& rc : live) expected.MarkMet(rc);
                for (int nRow = -CSpotLattice::kRowsAround; nRow <= CSpotLattice::kRowsAround; ++nRow)
                    for (int nColumn = 0; nColumn < CSpotLattice::kColumns; ++nColumn)
                        EXPECT_EQ(lattice.IsMarked(nColumn, nRow), expected.IsMarked(nColumn, nRow))
                            << bBanded << " " << nKey << " " << bDown << ": column " << nColumn << " row "
                            << nRow;
            }
    }
}

}  // namespace
