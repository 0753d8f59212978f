// Wires, comments, connector pairs and the power rail as objects.
#include <gtest/gtest.h>

#include "projectfixtures.h"

using namespace fixtures;

namespace {

CConnectLineObj RouteLine(std::vector<QPoint> route) {
    CConnectLineObj line;
    line.m_route = route;
    line.m_ptStart = route.front();
    line.m_ptEnd = route.back();
    return line;
}

TEST(ConnectLineObjTest, NewLineHasSixEmptyJunctionsAndFlagADefault) {
    CConnectLineObj line;
    ASSERT_EQ(line.m_junctions.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(line.HasJunction(i));
    EXPECT_EQ(line.m_bFlagA, 1);
    EXPECT_EQ(line.m_bFlagB, 0);
    EXPECT_EQ(line.m_pSrc, nullptr);
    EXPECT_TRUE(line.m_route.empty());
}

TEST(ConnectLineObjTest, HitTestSegmentCases) {
    const CConnectLineObj line = RouteLine({{0, 0}, {20, 0}, {20, 50}, {60, 50}});
    struct Case {
        QPoint pt;
        int tolerance;
        bool hit;
        int segment, orientation;
    };
    const Case cases[] = {
        {{23, 25}, 4, true, 2, 0},  // within 4 of the vertical middle segment
        {{16, 25}, 4, true, 2, 0},
        {{24, 25}, 4, false, 0, 0},  // the right edge of the test rectangle is outside
        {{10, 2}, 4, true, 1, -1},   // the first segment is an end segment
        {{-3, 0}, 4, true, 1, -1},   // widened past its start
        {{40, 53}, 4, true, 3, -1},  // the last segment
        {{40, 20}, 4, false, 0, 0},
        {{19, 25}, 1, true, 2, 0},  // the narrow test of CountLinesAt: x 19 and 20 only
        {{21, 25}, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        int segment = 0, orientation = 0;
        const bool hit = c.tolerance == 4
                             ? line.HitTestSegment(c.pt.x(), c.pt.y(), segment, orientation)
                             : line.HitTestSegmentEx(c.pt.x(), c.pt.y(), segment, orientation, c.tolerance);
        EXPECT_EQ(hit, c.hit) << c.pt.x() << "," << c.pt.y();
        if (hit && c.hit) {
            EXPECT_EQ(segment, c.segment) << c.pt.x() << "," << c.pt.y();
            EXPECT_EQ(orientation, c.orientation) << c.pt.x() << "," << c.pt.y();
        }
    }
    int segment, orientation;
    EXPECT_FALSE(RouteLine({{0, 0}}).HitTestSegment(0, 0, segment, orientation));
    // A diagonal segment is never hit.
    EXPECT_FALSE(RouteLine({{0, 0}, {10, 10}}).HitTestSegment(5, 5, segment, orientation));
}

TEST(ConnectLineObjTest, HintOnASixPointRouteAcceptsOnlyTheMiddleSegment) {
    const CConnectLineObj line = RouteLine({{0, 0}, {10, 0}, {10, 40}, {50, 40}, {50, 80}, {90, 80}});
    const int hint[2] = {0, 1};
    int segment = 0, orientation = 0;
    EXPECT_FALSE(line.HitTestSegment(10, 20, segment, orientation, hint));  // segment 2 only recorded
    EXPECT_EQ(segment, 2);
    EXPECT_TRUE(line.HitTestSegment(30, 41, segment, orientation, hint));
    EXPECT_EQ(segment, 3);
    EXPECT_TRUE(line.HitTestSegment(10, 20, segment, orientation));  // without the hint
}

TEST(ConnectLineObjTest, CopyFromTakesEndsAndRouteButNotJunctions) {
    CBlockObj a(601, 4), b(601, 4);
    CConnectLineObj from = RouteLine({{1, 2}, {1, 9}, {5, 9}});
    from.m_pSrc = &a;
    from.m_pDst = &b;
    from.m_nSrcNumber = 1;
    from.m_nDstNumber = 2;
    from.m_nSrcPin = 10;
    from.m_nDstPin = 3;
    from.m_bFlagA = 0;
    from.m_nFlagC = 5;
    from.m_junctions[1] = QPoint(1, 9);
    CConnectLineObj to;
    to.CopyFrom(&from);
    EXPECT_EQ(to.m_route, from.m_route);
    EXPECT_EQ(to.m_pSrc, &a);
    EXPECT_EQ(to.m_pDst, &b);
    EXPECT_EQ(to.m_nDstPin, 3);
    EXPECT_EQ(to.m_bFlagA, 0);
    EXPECT_EQ(to.m_nFlagC, 0);
    EXPECT_FALSE(to.HasJunction(1));
    to.CopyFrom(nullptr);
    EXPECT_EQ(to.m_route, from.m_route);
}

TEST(ConnectLineObjTest, FindLineAtAndCountLinesAtWalkTheDocumentsLines) {
    CDorvaDoc doc;
    AddLine(doc, nullptr, 10, nullptr, 0, {{0, 10}, {100, 10}});
    CConnectLineObj* second = AddLine(doc, nullptr, 10, nullptr, 0, {{50, 0}, {50, 100}});
    AddLine(doc, nullptr, 10, nullptr, 0, {{52, 0}, {52, 100}});
    EXPECT_EQ(CConnectLineObj::FindLineAt(doc, {50, 60}), second);
    EXPECT_EQ(CConnectLineObj::FindLineAt(doc, {50, 10}), doc.m_listLines[0].get());  // list order decides
    EXPECT_EQ(CConnectLineObj::FindLineAt(doc, {80, 60}), nullptr);
    EXPECT_EQ(CConnectLineObj::CountLinesAt(doc, {50, 10}), 2);
    EXPECT_EQ(CConnectLineObj::CountLinesAt(doc, {51, 60}), 1);  // only the line at 52
    EXPECT_EQ(CConnectLineObj::CountLinesAt(doc, {54, 60}), 0);  // FindLineAt would hit at 4 units
    EXPECT_EQ(CConnectLineObj::FindLineAt(doc, {54, 60}), doc.m_listLines[2].get());
}

TEST(BlockCommentTest, NewCommentAndItsHandles) {
    CBlockComment c;
    EXPECT_EQ(c.m_strText, QStringLiteral("Comment"));
    EXPECT_EQ(c.m_nLineCount, 1);
    EXPECT_EQ(c.m_crText, 0u);
    EXPECT_EQ(c.m_logFont.lfHeight, 12);
    EXPECT_EQ(c.m_logFont.FaceName(), QStringLiteral("Arial"));
    c.m_ptPos = {10, 20};
    c.m_sizeBox = {100, 40};
    const auto h = c.GetHandleRects();
    EXPECT_EQ(h[0], (DiagramRect{6, 16, 14, 24}));
    EXPECT_EQ(h[1], (DiagramRect{6, 56, 14, 64}));
    EXPECT_EQ(h[2], (DiagramRect{106, 56, 114, 64}));
    EXPECT_EQ(h[3], (DiagramRect{106, 16, 114, 24}));
    c.m_logFont.SetFaceName(QString(40, QLatin1Char('F')));
    EXPECT_EQ(c.m_logFont.FaceName().size(), 31);
}

class ConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = AddBlock(doc, std::make_unique<CBlockObj>(601, 4), 1280, {0, 0});
        male = AddBlock(doc, std::make_unique<CBlockMale>(900), 5007, {100, 0});
        female = AddBlock(doc, std::make_unique<CBlockFemale>(901), 7007, {200, 0});
        target = AddBlock(doc, std::make_unique<CBlockObj>(811, 4), 9000, {300, 0});
        male->m_nSource[0] = 1280;
        AddLine(doc, source, 10, male, 0, {{27, 18}, {98, 18}});
        AddLine(doc, target, 0, female, 10, {{298, 9}, {217, 9}});
        female->m_nSource[10] = 9000;
        view.pDoc = &doc;
    }
    CDorvaDoc doc;
    ViewContext view;
    CBlockObj *source, *male, *female, *target;
};

TEST_F(ConnectorTest, ConstructorsGiveTheirPins) {
    EXPECT_EQ(male->m_nInputCount, 1);
    EXPECT_EQ(male->m_nOutputCount, 0);
    EXPECT_EQ(male->m_nOperand, 0);
    EXPECT_EQ(female->m_nInputCount, 0);
    EXPECT_EQ(female->m_nOutputCount, 1);
    EXPECT_EQ(female->m_nPinKind[10], PIN_BIT);
}

TEST_F(ConnectorTest, ThePairPassesTheFeedingSignal) {
    for (int value : {1, 0}) {
        source->m_nValue[10] = value;
        male->Simulate(view);
        female->Simulate(view);
        EXPECT_EQ(male->m_nValue[0], value);
        EXPECT_EQ(female->m_nValue[10], value);
    }
}

TEST_F(ConnectorTest, AnUnconnectedFemaleOrAHalfDeletedPairGivesZero) {
    source->m_nValue[10] = 1;
    female->m_nSource[10] = 0;
    female->Simulate(view);
    EXPECT_EQ(female->m_nValue[10], 0);

    female->m_nSource[10] = 9000;
    male->m_nNumber = 5008;  // 5008 and 7007 are no pair
    female->Simulate(view);
    EXPECT_EQ(female->m_nValue[10], 0);

    male->m_nSource[0] = SLOT_OPEN;
    male->Simulate(view);
    EXPECT_EQ(male->m_nValue[0], 0);
    male->m_nSource[0] = 4711;  // no such block
    male->Simulate(view);
    EXPECT_EQ(male->m_nValue[0], 0);
}

TEST(PowerBusObjTest, TheRailIsAlwaysHighAndHasNoPins) {
    for (const CPowerBusObj& rail : {CPowerBusObj(kTypePowerRail), CPowerBusObj()}) {
        EXPECT_EQ(rail.m_nNumber, -1);
        EXPECT_EQ(rail.m_ptPos, QPoint(24, 20));
        EXPECT_EQ(rail.m_nInputCount, 0);
        EXPECT_EQ(rail.m_nOutputCount, 0);
        EXPECT_EQ(rail.OutputValue(), 1);
        for (int k : rail.m_nPinKind) EXPECT_EQ(k, PIN_NONE);
    }
    EXPECT_EQ(CPowerBusObj(kTypePowerRail).m_nType, 951);
}

}  // namespace
