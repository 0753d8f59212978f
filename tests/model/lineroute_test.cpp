// Re-routing of connection lines when an end moves, simplification and the
// automatic route.
#include <gtest/gtest.h>

#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

namespace {

using Route = std::vector<QPoint>;

// A line from an output slot (first end) to an input slot (second end).
CConnectLineObj MakeLine(Route route, int srcPin = 10, int dstPin = 0) {
    CConnectLineObj line;
    line.m_route = route;
    line.m_ptStart = route.front();
    line.m_ptEnd = route.back();
    line.m_nSrcPin = srcPin;
    line.m_nDstPin = dstPin;
    return line;
}

class LineRouteTest : public ::testing::Test {
protected:
    // The routing rules themselves: a drawing area around the origin that
    // holds every route of these cases.
    LineRouteTest() { doc.m_rcExtent = {-1000, -1000, 1000, 1000}; }
    CDorvaDoc doc;
};

TEST_F(LineRouteTest, MovingTheSourceOfAStraightRouteAddsTwoBendsHalfway) {
    // End kind 0: no stub; the four points survive simplification.
    CConnectLineObj line = MakeLine({{0, 0}, {100, 0}});
    doc.MoveLineEnd(&line, 0, 40, 1, 0);
    EXPECT_EQ(line.m_route, (Route{{0, 40}, {50, 40}, {50, 0}, {100, 0}}));
    EXPECT_EQ(line.m_ptStart, QPoint(0, 40));
}

TEST_F(LineRouteTest, MovingTheDestinationOfAVerticalStraightRouteBendsAtMidHeight) {
    CConnectLineObj line = MakeLine({{0, 0}, {0, 100}});
    doc.MoveLineEnd(&line, 60, 100, 0, 0);
    EXPECT_EQ(line.m_route, (Route{{0, 0}, {0, 50}, {60, 50}, {60, 100}}));
}

TEST_F(LineRouteTest, MovingAnEndOfABentRouteDragsItsNeighbour) {
    // Horizontal end segment: the neighbour follows in y.
    CConnectLineObj line = MakeLine({{0, 0}, {50, 0}, {50, 80}, {100, 80}});
    doc.MoveLineEnd(&line, 0, 20, 1, 0);
    EXPECT_EQ(line.m_route, (Route{{0, 20}, {50, 20}, {50, 80}, {100, 80}}));
    // Vertical end segment: the neighbour follows in x.
    CConnectLineObj vertical = MakeLine({{0, 0}, {0, 50}, {100, 50}, {100, 100}});
    doc.MoveLineEnd(&vertical, 110, 100, 0, 0);
    EXPECT_EQ(vertical.m_route, (Route{{0, 0}, {0, 50}, {110, 50}, {110, 100}}));
}

TEST_F(LineRouteTest, AnOutputEndRightOfItsNeighbourGetsAStubAndADetour) {
    // Far end 20 below: the detour runs 50 below the lower end.
    CConnectLineObj line = MakeLine({{200, 0}, {50, 0}, {50, 20}, {100, 20}});
    doc.RouteLineEnd(&line, 1, 1);
    EXPECT_EQ(line.m_route, (Route{{200, 0}, {210, 0}, {210, 70}, {50, 70}, {50, 20}, {100, 20}}));

    // Ends 100 apart vertically: the detour runs at the middle.
    CConnectLineObj far = MakeLine({{200, 0}, {50, 0}, {50, 100}, {100, 100}});
    doc.RouteLineEnd(&far, 1, 1);
    EXPECT_EQ(far.m_route, (Route{{200, 0}, {210, 0}, {210, 50}, {50, 50}, {50, 100}, {100, 100}}));
}

TEST_F(LineRouteTest, AnEndThatLeavesOnTheRightSideIsKept) {
    const Route route{{0, 0}, {50, 0}, {50, 20}, {100, 20}};
    CConnectLineObj out = MakeLine(route);
    doc.RouteLineEnd(&out, 1, 1);  // output end at x 0, neighbour at 50: leaves to the right
    EXPECT_EQ(out.m_route, route);
    CConnectLineObj in = MakeLine(route);
    doc.RouteLineEnd(&in, 0, 2);  // input end at 100, neighbour at 50: arrives from the left
    EXPECT_EQ(in.m_route, route);
    doc.RouteLineEnd(&in, 0, 0);  // end kind 0: nothing
    doc.RouteLineEnd(nullptr, 0, 1);
    EXPECT_EQ(in.m_route, route);
}

TEST_F(LineRouteTest, AnInputEndLeftOfItsNeighbourGetsAStubOnTheLeft) {
    CConnectLineObj line = MakeLine({{0, 0}, {50, 0}, {50, 20}, {30, 20}});
    doc.RouteLineEnd(&line, 0, 2);
    EXPECT_EQ(line.m_route, (Route{{0, 0}, {50, 0}, {50, 70}, {20, 70}, {20, 20}, {30, 20}}));
}

TEST_F(LineRouteTest, SimplifyDropsCollinearAndDoublingBackPoints) {
    CConnectLineObj line = MakeLine({{0, 0}, {0, 10}, {0, 30}, {40, 30}, {20, 30}, {20, 60}});
    doc.SimplifyLineRoute(&line);
    EXPECT_EQ(line.m_route, (Route{{0, 0}, {0, 30}, {20, 30}, {20, 60}}));
    doc.SimplifyLineRoute(nullptr);
}

TEST_F(LineRouteTest, SimplifyCutsANinePointRouteToSix) {
    // A staircase: no three points on one line, no loop in any window.
    CConnectLineObj line =
        MakeLine({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {30, 20}, {30, 30}, {40, 30}, {40, 40}});
    doc.SimplifyLineRoute(&line);
    EXPECT_EQ(line.m_route, (Route{{0, 0}, {10, 0}, {10, 10}, {30, 10}, {40, 30}, {40, 40}}));
}

TEST_F(LineRouteTest, IsRouteLoopCases) {
    const QPoint far(1000, 1000);
    // Closed rectangle.
    EXPECT_TRUE(CDorvaDoc::IsRouteLoop({0, 0}, {50, 0}, {50, 40}, {0, 40}, far, far));
    // Staircase: no loop.
    EXPECT_FALSE(CDorvaDoc::IsRouteLoop({0, 0}, {10, 0}, {10, 10}, {20, 10}, far, far));
    // A U-turn whose shorter leg does not touch an end: loop.
    EXPECT_TRUE(CDorvaDoc::IsRouteLoop({60, 0}, {0, 0}, {0, 40}, {80, 40}, far, far));
    // The same U-turn whose shorter leg ends at the route's first point: the stub of a pin.
    EXPECT_FALSE(CDorvaDoc::IsRouteLoop({60, 0}, {0, 0}, {0, 40}, {80, 40}, far, QPoint(60, 0)));
    EXPECT_FALSE(CDorvaDoc::IsRouteLoop({60, 0}, {0, 0}, {0, 40}, {80, 40}, QPoint(0, 0), far));
    // Both sides vertical, only the upper pair level.
    EXPECT_TRUE(CDorvaDoc::IsRouteLoop({0, 0}, {0, 40}, {50, 0}, {50, 30}, far, far));
}

TEST_F(LineRouteTest, AUTurnInTheMiddleIsRebuiltButOneAtAStubStays) {
    // Output at (0, 0), input at (200, 40); the U-turn points 2..5 do not touch the ends.
    CConnectLineObj mid = MakeLine({{0, 0}, {100, 0}, {100, 20}, {40, 20}, {40, 40}, {200, 40}});
    doc.SimplifyLineRoute(&mid);
    EXPECT_EQ(mid.m_route, (Route{{0, 0}, {100, 0}, {100, 40}, {200, 40}}));

    // The shorter leg of the U-turn is the output's stub: kept.
    const Route stub{{100, 0}, {110, 0}, {110, 60}, {0, 60}, {0, 80}, {40, 80}};
    CConnectLineObj kept = MakeLine(stub);
    doc.SimplifyLineRoute(&kept);
    EXPECT_EQ(kept.m_route, stub);
}

struct AutoRouteCase {
    const char* name;
    QPoint out, in;
    int inPin;
    Route between;  // bends from the output to the input
};

TEST_F(LineRouteTest, AutoRouteFromTheOutputEnd) {
    const AutoRouteCase cases[] = {
        {"input 100 right, level", {0, 0}, {100, 0}, 0, {{50, 0}, {50, 0}}},
        {"input 100 right, 40 below", {0, 0}, {100, 40}, 2, {{50, 0}, {50, 40}}},
        {"input 25 right, pin 1", {0, 0}, {25, 40}, 1, {{10, 0}, {10, 20}, {8, 20}, {8, 40}}},
        // A step into pin 3 would stand left of the output's column, one
        // between pins 6 apart right of the input's: a vertical halfway.
        {"input 20 right, pin 3", {0, 0}, {20, 40}, 3, {{10, 0}, {10, 40}}},
        {"input 6 right, 2 below", {0, 0}, {6, 2}, 1, {{3, 0}, {3, 2}}},
        {"input 20 right, above", {0, 40}, {20, 0}, 1, {{10, 40}, {10, 15}, {3, 15}, {3, 0}}},
        {"input left, 100 below", {100, 0}, {0, 100}, 0, {{110, 0}, {110, 50}, {-10, 50}, {-10, 100}}},
        {"input left, 40 below", {100, 0}, {0, 40}, 2, {{110, 0}, {110, -30}, {-20, -30}, {-20, 40}}},
        {"input left, 40 above", {100, 40}, {0, 0}, 2, {{110, 40}, {110, -40}, {-20, -40}, {-20, 0}}},
    };
    for (const AutoRouteCase& c : cases) {
        CConnectLineObj line = MakeLine({c.out, c.in}, 10, c.inPin);
        doc.AutoRouteLine(&line);
        Route expected{c.out};
        expected.insert(expected.end(), c.between.begin(), c.between.end());
        expected.push_back(c.in);
        EXPECT_EQ(line.m_route, expected) << c.name;
    }
}

TEST_F(LineRouteTest, AutoRouteFromTheInputEndTravelsBackwards) {
    // Odd distance: the middle vertical is measured from the input.
    CConnectLineObj line = MakeLine({{101, 0}, {0, 40}}, 0, 10);
    doc.AutoRouteLine(&line);
    EXPECT_EQ(line.m_route, (Route{{101, 0}, {51, 0}, {51, 40}, {0, 40}}));

    // Close ends: 12-unit stub at the output, level from the input.
    CConnectLineObj close = MakeLine({{20, 40}, {0, 0}}, 0, 10);
    doc.AutoRouteLine(&close);
    EXPECT_EQ(close.m_route, (Route{{20, 40}, {8, 40}, {8, 20}, {12, 20}, {12, 0}, {0, 0}}));
    // Into pin 3 the step would stand left of the output: halfway, from the input.
    CConnectLineObj tight = MakeLine({{20, 40}, {0, 0}}, 3, 10);
    doc.AutoRouteLine(&tight);
    EXPECT_EQ(tight.m_route, (Route{{20, 40}, {10, 40}, {10, 0}, {0, 0}}));

    // Backwards with a large height: the level is measured from the input.
    CConnectLineObj back = MakeLine({{0, 101}, {100, 0}}, 0, 10);
    doc.AutoRouteLine(&back);
    EXPECT_EQ(back.m_route, (Route{{0, 101}, {-10, 101}, {-10, 51}, {110, 51}, {110, 0}, {100, 0}}));
}

TEST_F(LineRouteTest, AutoRouteNeedsAnOutputAndAnInput) {
    const Route route{{0, 0}, {100, 0}};
    CConnectLineObj line = MakeLine(route, 10, 11);
    doc.AutoRouteLine(&line);
    EXPECT_EQ(line.m_route, route);
}

// Routes laid near the drawing area's edges keep their bends 3 units inside
// it, on the same verticals and horizontals; the ends stay on their pins, and
// a route whose end lies outside (a block of an older file) keeps its bends
// in line with that end.
TEST_F(LineRouteTest, RoutesKeepTheirBendsInsideTheDrawingArea) {
    doc.m_rcExtent = {0, 0, 1000, 800};
    const struct {
        const char* name;
        Route route;
        int srcPin, dstPin;
        Route expected;
    } cases[] = {
        {"input left of the output, near the left edge", {{100, 20}, {5, 60}}, 10, 2,
         {{100, 20}, {110, 20}, {110, 3}, {3, 3}, {3, 60}, {5, 60}}},
        {"output near the right edge, input below", {{990, 300}, {980, 420}}, 10, 0,
         {{990, 300}, {997, 300}, {997, 360}, {970, 360}, {970, 420}, {980, 420}}},
        {"an end outside on the left", {{100, 20}, {-4, 60}}, 10, 2,
         {{100, 20}, {110, 20}, {110, 3}, {-4, 3}, {-4, 60}}},
    };
    for (const auto& c : cases) {
        CConnectLineObj line = MakeLine(c.route, c.srcPin, c.dstPin);
        doc.AutoRouteLine(&line);
        EXPECT_EQ(line.m_route, c.expected) << c.name;
    }
    // An input end near the bottom edge entered from the right: the loop
    // below it that brings the line in from the left stays inside.
    CConnectLineObj moved = MakeLine({{900, 760}, {910, 760}, {910, 790}, {800, 790}});
    doc.MoveLineEnd(&moved, 800, 790, 0, 2);
    EXPECT_GT(moved.m_route.size(), 4u);
    for (const QPoint& pt : moved.m_route) EXPECT_TRUE(pt.y() <= 797 && pt.y() >= 3) << pt.y();
    for (size_t i = 0; i + 1 < moved.m_route.size(); ++i)
        EXPECT_TRUE(moved.m_route[i].x() == moved.m_route[i + 1].x() ||
                    moved.m_route[i].y() == moved.m_route[i + 1].y())
            << "segment " << i << " is slanted";
}

}  // namespace
