// The spots a connector may not take for the route segments near it, and
// whether a segment meets its label: the segment index answers as a walk
// over every segment's rectangle does, whether it files the segments across
// once more by bands across or not, while segments come and go.
#include "view/segmentindex.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "view/segmentrect.h"
#include "view/spotlattice.h"

namespace {

struct Segment {
    QPoint a, b;
    int nOwner;
    bool bLive;
};

TEST(SegmentIndex, MarksTheSpotsAsAWalkOverEverySegment) {
    std::mt19937 rng(17);
    const auto coord = [&](int n) { return int(rng() % unsigned(2 * n + 1)) - n; };
    std::vector<int> owners(600);
    std::vector<Segment> walk;
    CSegmentIndex banded(true);
    CSegmentIndex plain;
    const auto add = [&](QPoint a, QPoint b, int nOwner) {
        walk.push_back({a, b, nOwner, true});
        banded.Add(a, b, &owners[size_t(nOwner)]);
        plain.Add(a, b, &owners[size_t(nOwner)]);
    };
    const auto addRandom = [&](int nOwner) {
        const int nKind = int(rng() % 16);
        const QPoint a(coord(3000), coord(3000));
        if (nKind < 4) {
            // Across, short or long over many bands.
            add(a, QPoint(a.x() + (nKind < 3 ? coord(600) : coord(40000)), a.y()), nOwner);
        } else if (nKind == 4) {
            // From one end of the range to the other.
            add(QPoint(INT_MAX, a.y()), QPoint(INT_MIN, a.y()), nOwner);
        } else if (nKind < 10) {
            // Down, many on a few shared verticals as the lines from one output run.
            const int x = nKind < 8 ? 100 * coord(3) : a.x();
            add(QPoint(x, a.y()), QPoint(x, a.y() + coord(1500)), nOwner);
        } else if (nKind < 14) {
            // A route: across, down and across.
            const QPoint b(coord(3000), coord(3000));
            const int x = coord(3000);
            add(a, QPoint(x, a.y()), nOwner);
            add(QPoint(x, a.y()), QPoint(x, b.y()), nOwner);
            add(QPoint(x, b.y()), b, nOwner);
        } else if (nKind == 14) {
            add(a, a, nOwner);  // a point: meets nothing
        } else {
            add(a, QPoint(coord(3000), coord(3000)), nOwner);  // slanted
        }
    };
    const auto expectSameSpots = [&](int nCase) {
        for (int i = 0; i < 40; ++i) {
            const bool bMirrored = rng() % 2;
            const QPoint pt(coord(3500), coord(3500));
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
    for (; nNextOwner < 300; ++nNextOwner) addRandom(nNextOwner);
    expectSameSpots(0);
    for (int nCase = 1; nCase <= 30; ++nCase) {
        // Owners leave as a separation removes their lines, others come one at a time.
        for (int i = 0; i < 8; ++i) {
            const int nOwner = int(rng() % unsigned(nNextOwner));
            banded.Remove(&owners[size_t(nOwner)]);
            plain.Remove(&owners[size_t(nOwner)]);
            for (Segment& s : walk)
                if (s.nOwner == nOwner) s.bLive = false;
        }
        for (int i = 0; i < 8 && nNextOwner < int(owners.size()); ++i) addRandom(nNextOwner++);
        expectSameSpots(nCase);
    }
}

}  // namespace
