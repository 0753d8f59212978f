// The grid index of line segments counts the lines at a point exactly as the
// scan over every line does, including slanted segments, routes whose first
// point is not the line's first end, far-apart coordinates and lines without
// a route.
#include "autolayout/linepointindex.h"

#include <gtest/gtest.h>

#include <random>

#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

namespace {

CConnectLineObj* AddRoute(CDorvaDoc& doc, QPoint ptStart, std::vector<QPoint> route) {
    auto p = std::make_unique<CConnectLineObj>();
    p->m_ptStart = ptStart;
    p->m_ptEnd = route.empty() ? ptStart : route.back();
    p->m_route = std::move(route);
    return doc.AddLine(std::move(p));
}

// Every point of the rectangle, the index against the scan.
void ExpectSameCounts(const CDorvaDoc& doc, QRect rc, int nStep = 1) {
    const CLinePointIndex index(doc);
    for (int y = rc.top(); y <= rc.bottom(); y += nStep)
        for (int x = rc.left(); x <= rc.right(); x += nStep)
            ASSERT_EQ(index.CountLinesAt({x, y}), CConnectLineObj::CountLinesAt(doc, {x, y}))
                << x << "," << y;
}

TEST(LinePointIndexTest, CountsAsTheScanAroundSharedStubsAndCrossings) {
    CDorvaDoc doc(nullptr);
    // Two lines from one output along the same stub, parting at different x.
    AddRoute(doc, {100, 100}, {{100, 100}, {150, 100}, {150, 200}, {300, 200}});
    AddRoute(doc, {100, 100}, {{100, 100}, {180, 100}, {180, 40}, {300, 40}});
    // A crossing line, one whose route starts away from its first end, and a slanted one.
    AddRoute(doc, {160, 20}, {{160, 20}, {160, 260}});
    AddRoute(doc, {60, 150}, {{90, 170}, {120, 150}, {120, 250}});
    AddRoute(doc, {200, 60}, {{200, 60}, {260, 120}});
    AddRoute(doc, {10, 10}, {});
    ExpectSameCounts(doc, QRect(QPoint(40, 0), QPoint(320, 280)));
}

TEST(LinePointIndexTest, FarApartCoordinatesAndAnEmptyDiagram) {
    CDorvaDoc empty(nullptr);
    EXPECT_EQ(CLinePointIndex(empty).CountLinesAt({0, 0}), 0);

    CDorvaDoc doc(nullptr);
    constexpr int kFar = 1 << 27;
    AddRoute(doc, {-kFar, 5}, {{-kFar, 5}, {kFar, 5}});
    AddRoute(doc, {7, -kFar}, {{7, -kFar}, {7, kFar}});
    AddRoute(doc, {kFar - 10, kFar - 10}, {{kFar - 10, kFar - 10}, {kFar, kFar - 10}});
    ExpectSameCounts(doc, QRect(QPoint(-20, -20), QPoint(30, 30)));
    ExpectSameCounts(doc, QRect(QPoint(kFar - 15, kFar - 15), QPoint(kFar + 2, kFar - 5)));
    ExpectSameCounts(doc, QRect(QPoint(-kFar - 3, 0), QPoint(-kFar + 3, 10)));
}

TEST(LinePointIndexTest, RandomOrthogonalRoutes) {
    CDorvaDoc doc(nullptr);
    std::mt19937 random(21);
    std::uniform_int_distribution<int> coordinate(0, 400);
    for (int n = 0; n < 60; ++n) {
        QPoint pt(coordinate(random), coordinate(random));
        std::vector<QPoint> route{pt};
        for (int k = 0; k < 4; ++k) {
            pt = k % 2 ? QPoint(pt.x(), coordinate(random)) : QPoint(coordinate(random), pt.y());
            route.push_back(pt);
        }
        AddRoute(doc, route.front(), route);
    }
    ExpectSameCounts(doc, QRect(QPoint(-5, -5), QPoint(405, 405)), 3);
}

}  // namespace
