// The line network: the feedback rules of both diagram kinds, junction dots,
// route tidying, re-attaching a dragged line end, and the separation of
// lines that cross blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "connecttestsupport.h"

namespace {

// ---- Feedback rule of function block diagrams

TEST(FeedbackTable, RowsByColumns) {
    // One type code per row and per column (the last column: types not listed).
    const int rowTypes[6] = {800, 605, 610, 805, 803, 818};
    const int columnTypes[6] = {300, 607, 609, 868, 879, 611};
    const int expected[6][6] = {
        {1, 0, 2, 2, 1, 0}, {0, 0, 2, 2, 0, 2}, {2, 2, 0, 0, 0, 2},
        {2, 2, 0, 1, 1, 0}, {1, 0, 2, 2, 1, 2}, {2, 2, 0, 1, 1, 0},
    };
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(CViewEditOps::FeedbackRow(rowTypes[r]), r) << rowTypes[r];
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(CViewEditOps::FeedbackColumn(columnTypes[c]), c) << columnTypes[c];
            EXPECT_EQ(CViewEditOps::FeedbackEntry(CViewEditOps::FeedbackRow(rowTypes[r]),
                                                  CViewEditOps::FeedbackColumn(columnTypes[c])),
                      expected[r][c])
                << rowTypes[r] << " x " << columnTypes[c];
        }
    }
    // Codes the two axes file differently.
    EXPECT_EQ(CViewEditOps::FeedbackRow(413), 5);
    EXPECT_EQ(CViewEditOps::FeedbackColumn(413), 0);
    EXPECT_EQ(CViewEditOps::FeedbackRow(856), 3);
    EXPECT_EQ(CViewEditOps::FeedbackColumn(856), 3);
    EXPECT_EQ(CViewEditOps::FeedbackRow(879), 3);
    EXPECT_EQ(CViewEditOps::FeedbackColumn(869), 5);
}

// A line drawn from the output of pStart towards the input of pEnd.
CConnectLineObj Drawn(ConnectFixture& f, CBlockObj* pStart, int nPin = 10) {
    CConnectLineObj line;
    line.m_pSrc = pStart;
    line.m_nSrcPin = nPin;
    line.m_nSrcNumber = pStart->m_nNumber;
    line.m_ptStart = f.PinPoint(pStart, nPin);
    return line;
}

TEST(FeedbackRule, LoopThroughAGateIsRefusedAndThroughAnOutputAllowed) {
    ConnectFixture f;
    CBlockObj* pCounter = f.Place(800, {100, 100});
    CBlockObj* pAnd = f.Place(300, {300, 100});
    ASSERT_NE(f.Connect(pCounter, 10, pAnd, 0), nullptr);
    // Gate output back into the counter: row 0, column 0.
    EXPECT_EQ(f.ops.CheckFeedbackRule(Drawn(f, pAnd), pCounter, 1), 1);
    // Drawn the other way round: from the counter's input to the gate's output.
    EXPECT_EQ(f.ops.CheckFeedbackRule(Drawn(f, pCounter, 1), pAnd, 10), 1);
    // A block onto itself is a loop without a search.
    EXPECT_EQ(f.ops.CheckFeedbackRule(Drawn(f, pAnd), pAnd, 1), 1);

    ConnectFixture g;
    CBlockObj* pCounter2 = g.Place(800, {100, 100});
    CBlockObj* pOut = g.Place(605, {200, 200});
    CBlockObj* pAnd2 = g.Place(300, {300, 100});
    ASSERT_NE(g.Connect(pCounter2, 10, pOut, 0), nullptr);
    ASSERT_NE(g.Connect(pOut, 10, pAnd2, 0), nullptr);
    EXPECT_EQ(g.ops.CheckFeedbackRule(Drawn(g, pAnd2), pCounter2, 1), 0);
    EXPECT_NE(g.Connect(pAnd2, 10, pCounter2, 1), nullptr);
}

TEST(FeedbackRule, AnalogLoopFollowsTheTable) {
    ConnectFixture f;
    CBlockObj* pAmp = f.Place(805, {100, 100});
    CBlockObj* pFilter = f.Place(820, {300, 100});
    ASSERT_NE(f.Connect(pAmp, 10, pFilter, 0), nullptr);
    // Row 3 (filter) by column 3 (amplifier): refused; row 3 by column 2 would pass.
    EXPECT_EQ(f.ops.CheckFeedbackRule(Drawn(f, pFilter), pAmp, 0), 1);
}

TEST(FeedbackRule, LoopThroughAConnectorPairIsFound) {
    ConnectFixture f;
    CBlockObj* pCounter = f.Place(800, {100, 100});
    CBlockObj* pAnd = f.Place(300, {500, 100});
    auto [pMale, pFemale] = f.PlacePair(1, {200, 100}, {400, 100});
    f.ops.CreateLineBetweenPins(f.PinPoint(pCounter, 10), pCounter, 10, f.PinPoint(pMale, 0), pMale, 0);
    f.ops.CreateLineBetweenPins(f.PinPoint(pAnd, 0), pAnd, 0, f.PinPoint(pFemale, 10), pFemale, 10);
    EXPECT_EQ(f.ops.CheckFeedbackRule(Drawn(f, pAnd), pCounter, 1), 1);
    std::vector<CConnectLineObj*> lines;
    EXPECT_EQ(f.ops.InputLinesOfBlock(lines, pAnd), 1);
}

TEST(FeedbackRule, InputLinesCountEachDriverOnce) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {100, 300});
    CBlockObj* c = f.Place(300, {300, 100});
    f.ops.CreateLineBetweenPins(f.PinPoint(a, 10), a, 10, f.PinPoint(c, 0), c, 0);
    f.ops.CreateLineBetweenPins(f.PinPoint(a, 10), a, 10, f.PinPoint(c, 1), c, 1);
    f.ops.CreateLineBetweenPins(f.PinPoint(c, 2), c, 2, f.PinPoint(b, 10), b, 10);
    std::vector<CConnectLineObj*> lines;
    EXPECT_EQ(f.ops.InputLinesOfBlock(lines, c), 2);
    EXPECT_EQ(f.ops.LinesOfPin(lines, a, 10), 2);
    EXPECT_EQ(f.ops.CountLinesAtPin(c, 2), 1);
}

// A loop that the editor never makes (files, paste, forced steps) ends the search.
TEST(FeedbackRule, PathSearchOnALoopWithoutOutputsEnds) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    CBlockObj* c = f.Place(304, {100, 300});
    CBlockObj* d = f.Place(304, {300, 300});
    f.ops.CreateLineBetweenPins(f.PinPoint(a, 10), a, 10, f.PinPoint(b, 0), b, 0);
    f.ops.CreateLineBetweenPins(f.PinPoint(b, 10), b, 10, f.PinPoint(a, 0), a, 0);
    EXPECT_FALSE(f.ops.FindConnectorPath(d, 0, c, 10, a, 1));
    EXPECT_EQ(f.ops.CheckFeedbackRule(Drawn(f, b), d, 0), 0);
}

// ---- Loop search of ladder diagrams

TEST(LadderLoops, RungsAndOperandLoops) {
    ConnectFixture f(DIAGRAM_LAD);
    CBlockObj* c1 = f.Place(700, {100, 100});
    CBlockObj* c2 = f.Place(700, {200, 100});
    CBlockObj* c3 = f.Place(700, {200, 300});
    CBlockObj* pTimer = f.Place(400, {400, 100});
    ASSERT_NE(f.Connect(c1, 10, c2, 0), nullptr);
    ASSERT_NE(f.Connect(c1, 10, c3, 0), nullptr);
    CConnectLineObj drawn = Drawn(f, c2);
    // Back into the first contact: the walks arrive at its input more often than it has lines.
    drawn.m_pDst = c1;
    drawn.m_nDstPin = 0;
    EXPECT_EQ(f.ops.FindRecursion(drawn), 1);
    // Parallel branches joining one input are no loop.
    drawn.m_pDst = pTimer;
    EXPECT_EQ(f.ops.FindRecursion(drawn), 0);
    ASSERT_NE(f.Connect(c3, 10, pTimer, 0), nullptr);
    EXPECT_EQ(f.ops.FindRecursion(drawn), 0);
    // A contact on the way that reads the timer it feeds closes a loop.
    c1->m_nOperand = pTimer->m_nNumber;
    EXPECT_EQ(f.ops.FindRecursion(drawn), 1);
    EXPECT_EQ(f.Connect(c2, 10, pTimer, 0), nullptr);
    // The search judged the line without putting it into the document.
    EXPECT_EQ(f.doc.m_listLines.size(), 3u);
}

TEST(LadderLoops, SearchesOnLoopsFromFilesEnd) {
    ConnectFixture f(DIAGRAM_LAD);
    CBlockObj* c1 = f.Place(700, {100, 100});
    CBlockObj* c2 = f.Place(700, {300, 100});
    CBlockObj* pCoil = f.Place(703, {500, 100});
    f.ops.CreateLineBetweenPins(f.PinPoint(c1, 10), c1, 10, f.PinPoint(c2, 0), c2, 0);
    f.ops.CreateLineBetweenPins(f.PinPoint(c2, 10), c2, 10, f.PinPoint(c1, 0), c1, 0);
    CConnectLineObj drawn = Drawn(f, c2);
    drawn.m_pDst = pCoil;
    drawn.m_nDstPin = 0;
    EXPECT_EQ(f.ops.FindRecursion(drawn), 0);
}

// ---- Junction dots

class JunctionTest : public ::testing::Test {
protected:
    JunctionTest() { pBlock = f.Place(300, {20, 20}); }

    // A line with the given route whose first end (or second, when bAtSecond) is the block's output.
    CConnectLineObj* Line(std::vector<QPoint> route, bool bAtSecond = false) {
        auto p = std::make_unique<CConnectLineObj>();
        if (bAtSecond) {
            p->m_pDst = pBlock;
            p->m_nDstPin = 10;
            p->m_nSrcPin = 0;
        } else {
            p->m_pSrc = pBlock;
            p->m_nSrcPin = 10;
            p->m_nDstPin = 0;
        }
        p->m_ptStart = route.front();
        p->m_ptEnd = route.back();
        p->m_route = std::move(route);
        p->m_junctions.assign(p->m_route.size(), QPoint(-9999, -9999));
        return f.doc.AddLine(std::move(p));
    }
    static std::vector<QPoint> Dots(const CConnectLineObj* p) {
        std::vector<QPoint> out;
        for (size_t i = 0; i < p->m_junctions.size(); ++i)
            if (p->HasJunction(i)) out.push_back(p->m_junctions[i]);
        return out;
    }

    ConnectFixture f;
    CBlockObj* pBlock = nullptr;
};

TEST_F(JunctionTest, TheShorterOfTwoStubsGetsTheDotWhereItTurns) {
    CConnectLineObj* a = Line({{100, 50}, {150, 50}, {150, 100}, {200, 100}});
    CConnectLineObj* b = Line({{100, 50}, {130, 50}, {130, 80}, {200, 80}});
    f.ops.MarkJunctionPair(*a, *b, 10);
    EXPECT_TRUE(Dots(a).empty());
    EXPECT_EQ(Dots(b), (std::vector<QPoint>{{130, 50}}));
}

TEST_F(JunctionTest, LinesLeavingInOppositeDirectionsGetADotAtTheirCommonPoint) {
    CConnectLineObj* a = Line({{100, 50}, {100, 20}, {200, 20}});
    CConnectLineObj* b = Line({{100, 50}, {100, 90}, {200, 90}});
    f.ops.MarkJunctionPair(*a, *b, 10);
    EXPECT_EQ(Dots(a), (std::vector<QPoint>{{100, 50}}));
    EXPECT_TRUE(Dots(b).empty());
}

TEST_F(JunctionTest, RoutesAreReadFromTheSharedPin) {
    // The second line ends at the pin: it is read from its last point.
    CConnectLineObj* a = Line({{100, 50}, {160, 50}, {160, 100}, {200, 100}});
    CConnectLineObj* b = Line({{200, 80}, {130, 80}, {130, 50}, {100, 50}}, true);
    f.ops.MergeLinesAtPin(b, pBlock, false, 10);
    EXPECT_TRUE(Dots(a).empty());
    EXPECT_EQ(Dots(b), (std::vector<QPoint>{{130, 50}}));
    EXPECT_TRUE(b->HasJunction(2));
}

TEST_F(JunctionTest, PruningDropsDotsThatJoinNoSecondLine) {
    CConnectLineObj* a = Line({{100, 50}, {150, 50}, {150, 100}, {200, 100}});
    CConnectLineObj* b = Line({{100, 50}, {130, 50}, {130, 80}, {200, 80}});
    f.ops.MergeLinesAtPin(b, pBlock, true, 10);
    EXPECT_EQ(Dots(b), (std::vector<QPoint>{{130, 50}}));
    // The second line moved away from the stub: its dot joins nothing now.
    b->m_route = {{100, 50}, {100, 80}, {200, 80}};
    b->m_junctions.resize(3);
    b->m_junctions[1] = QPoint(130, 50);
    f.ops.PruneJunctions({a, b});
    EXPECT_TRUE(Dots(b).empty());
    // A dot where two lines still meet stays, moved onto its route point.
    b->m_junctions[0] = QPoint(1, 1);
    f.ops.PruneJunctions({b});
    EXPECT_EQ(Dots(b), (std::vector<QPoint>{{100, 50}}));
    EXPECT_TRUE(Dots(a).empty());
}

// ---- Route tidying

struct TidyCase {
    const char* name;
    std::vector<QPoint> route;
    std::vector<QPoint> expected;
};

TEST(TidyDraggedRoute, RouteTables) {
    const std::vector<TidyCase> cases = {
        {"three points lose the middle", {{0, 0}, {50, 0}, {50, 40}}, {{0, 0}, {50, 40}}},
        {"Z inside stays",
         {{100, 50}, {150, 50}, {150, 90}, {200, 90}},
         {{100, 50}, {150, 50}, {150, 90}, {200, 90}}},
        {"Z left of both ends",
         {{100, 50}, {60, 50}, {60, 90}, {200, 90}},
         {{100, 50}, {105, 50}, {105, 90}, {200, 90}}},
        {"Z right of both ends",
         {{100, 50}, {260, 50}, {260, 90}, {200, 90}},
         {{100, 50}, {195, 50}, {195, 90}, {200, 90}}},
        {"Z leftward, right of the start",
         {{200, 50}, {260, 50}, {260, 90}, {100, 90}},
         {{200, 50}, {195, 50}, {195, 90}, {100, 90}}},
        {"Z leftward, left of the end",
         {{200, 50}, {60, 50}, {60, 90}, {100, 90}},
         {{200, 50}, {105, 50}, {105, 90}, {100, 90}}},
        {"Z bends follow the end heights",
         {{100, 50}, {150, 44}, {150, 97}, {200, 90}},
         {{100, 50}, {150, 50}, {150, 90}, {200, 90}}},
        // Six points: x1 < x2.
        {"back route clear of both ends",
         {{100, 50}, {80, 50}, {80, 150}, {240, 150}, {240, 90}, {200, 90}},
         {{100, 50}, {80, 50}, {80, 150}, {240, 150}, {240, 90}, {200, 90}}},
        {"first bend too close to the start",
         {{100, 50}, {97, 50}, {97, 150}, {240, 150}, {240, 90}, {200, 90}},
         {{100, 50}, {95, 50}, {95, 150}, {240, 150}, {240, 90}, {200, 90}}},
        {"last bend too close to the end",
         {{100, 50}, {80, 50}, {80, 150}, {203, 150}, {203, 90}, {200, 90}},
         {{100, 50}, {80, 50}, {80, 150}, {205, 150}, {205, 90}, {200, 90}}},
        // Six points: x1 >= x2.
        {"leftward, last bend too close",
         {{300, 50}, {320, 50}, {320, 150}, {98, 150}, {98, 90}, {100, 90}},
         {{300, 50}, {320, 50}, {320, 150}, {95, 150}, {95, 90}, {100, 90}}},
        {"leftward, clear",
         {{300, 50}, {320, 50}, {320, 150}, {80, 150}, {80, 90}, {100, 90}},
         {{300, 50}, {320, 50}, {320, 150}, {80, 150}, {80, 90}, {100, 90}}},
        {"leftward, first bend too close",
         {{300, 50}, {303, 50}, {303, 150}, {80, 150}, {80, 90}, {100, 90}},
         {{300, 50}, {305, 50}, {305, 150}, {80, 150}, {80, 90}, {100, 90}}},
        {"five points stay",
         {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}},
         {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}}},
    };
    for (const TidyCase& c : cases) {
        ConnectFixture f;
        CConnectLineObj line;
        line.m_route = c.route;
        line.m_ptStart = c.route.front();
        line.m_ptEnd = c.route.back();
        f.ops.TidyDraggedRoute(line);
        EXPECT_EQ(line.m_route, c.expected) << c.name;
    }
}

TEST(TidyDraggedRoute, StepToAnInputRightOfItsOutputKeepsEnteringFromTheLeft) {
    // A moved block's input end lands right of the feeding output's level: the
    // six-point step must not be pulled past the input (its right-hand bend
    // would run along the stub of the pin below).
    const std::vector<QPoint> step = {{1005, 370}, {1015, 370}, {1015, 349},
                                      {1022, 349}, {1022, 341}, {1165, 341}};
    for (const bool bDrawnFromOutput : {true, false}) {
        ConnectFixture f;
        CConnectLineObj line;
        line.m_route = step;
        if (!bDrawnFromOutput) std::reverse(line.m_route.begin(), line.m_route.end());
        line.m_ptStart = line.m_route.front();
        line.m_ptEnd = line.m_route.back();
        line.m_nSrcPin = bDrawnFromOutput ? 10 : 0;
        line.m_nDstPin = bDrawnFromOutput ? 0 : 10;
        const std::vector<QPoint> before = line.m_route;
        f.ops.TidyDraggedRoute(line);
        EXPECT_EQ(line.m_route, before)
            << (bDrawnFromOutput ? "drawn from the output" : "drawn from the input");
    }
}

// ---- Re-attaching a dragged line end

class ReattachTest : public ::testing::Test {
protected:
    ReattachTest() {
        a = f.Place(300, {100, 100});
        b = f.Place(300, {300, 100});
        c = f.Place(300, {300, 300});
        line = f.Connect(a, 10, b, 0);
        f.editor.m_pCurLine = line;
        f.editor.SelectLine(*line);
        line->m_nFlagC = 1;
        f.editor.m_nEndSelector = 1;
    }

    ConnectFixture f;
    CBlockObj* a = nullptr;
    CBlockObj* b = nullptr;
    CBlockObj* c = nullptr;
    CConnectLineObj* line = nullptr;
};

TEST_F(ReattachTest, TheSecondEndMovesToAnOpenInputAndReleasesTheOldOne) {
    const int nBefore = f.Snapshots();
    f.ops.ReattachLineEnd(f.PinPoint(c, 1), c, 1);
    EXPECT_EQ(f.editor.m_nVerdict, 0);
    EXPECT_EQ(line->m_pDst, c);
    EXPECT_EQ(line->m_nDstPin, 1);
    EXPECT_EQ(line->m_nDstNumber, c->m_nNumber);
    EXPECT_EQ(line->m_ptEnd, f.PinPoint(c, 1));
    EXPECT_EQ(line->m_route.back(), line->m_ptEnd);
    EXPECT_EQ(b->m_nSource[0], SLOT_OPEN);
    EXPECT_EQ(c->m_nSource[1], a->m_nNumber);
    EXPECT_EQ(a->m_nSource[10], c->m_nNumber);
    EXPECT_EQ(f.Snapshots(), nBefore + 1);
}

TEST_F(ReattachTest, TheFirstEndMovesToAnotherOutput) {
    CBlockObj* d = f.Place(304, {100, 300});
    f.editor.m_nEndSelector = -1;
    f.ops.ReattachLineEnd(f.PinPoint(d, 10), d, 10);
    EXPECT_EQ(f.editor.m_nVerdict, 0);
    EXPECT_EQ(line->m_pSrc, d);
    EXPECT_EQ(a->m_nSource[10], 0);
    EXPECT_EQ(b->m_nSource[0], d->m_nNumber);
}

TEST_F(ReattachTest, RefusalsChangeNothingAndLeaveTheVerdict) {
    CBlockObj* pAnalog = f.Place(608, {100, 500});
    ASSERT_NE(f.Connect(pAnalog, 10, f.Place(805, {300, 500}), 0), nullptr);
    ASSERT_NE(f.Connect(b, 10, c, 0), nullptr);
    struct Case {
        const char* name;
        CBlockObj* pBlock;
        int nPin;
        int nSelector;
        int nVerdict;
    };
    const Case cases[] = {
        {"driven input", c, 0, 1, 1},
        {"output for the input end", c, 10, 1, 1},
        {"input for the output end", c, 1, -1, 1},
        {"incompatible output", pAnalog, 10, -1, 1},
        {"loop back through the gate", c, 10, -1, 2},
    };
    for (const Case& k : cases) {
        f.editor.m_nEndSelector = k.nSelector;
        f.editor.m_nVerdict = 0;
        const CConnectLineObj before = [&] {
            CConnectLineObj copy;
            copy.CopyFrom(line);
            return copy;
        }();
        const int nBefore = f.Snapshots();
        f.ops.ReattachLineEnd(f.PinPoint(k.pBlock, k.nPin), k.pBlock, k.nPin);
        EXPECT_EQ(f.editor.m_nVerdict, k.nVerdict) << k.name;
        EXPECT_EQ(line->m_pSrc, before.m_pSrc) << k.name;
        EXPECT_EQ(line->m_pDst, before.m_pDst) << k.name;
        EXPECT_EQ(line->m_nDstPin, before.m_nDstPin) << k.name;
        EXPECT_EQ(line->m_route, before.m_route) << k.name;
        EXPECT_EQ(b->m_nSource[0], a->m_nNumber) << k.name;
        EXPECT_EQ(f.Snapshots(), nBefore) << k.name;
    }
}

TEST_F(ReattachTest, TheOldPinStaysDrivenWhileOtherLinesUseIt) {
    CBlockObj* d = f.Place(304, {300, 500});
    ASSERT_NE(f.Connect(a, 10, d, 0), nullptr);
    CBlockObj* e = f.Place(304, {100, 500});
    f.editor.m_nEndSelector = -1;
    f.ops.ReattachLineEnd(f.PinPoint(e, 10), e, 10);
    EXPECT_EQ(f.editor.m_nVerdict, 0);
    EXPECT_EQ(a->m_nSource[10], d->m_nNumber);
}

TEST(ReattachLadder, ARungFromTheRailStaysHorizontal) {
    ConnectFixture f(DIAGRAM_LAD);
    CBlockObj* c1 = f.Place(700, {200, 100});
    CBlockObj* c2 = f.Place(700, {200, 300});
    f.ops.ConnectStep(QPoint(f.Rail()->m_ptPos.x(), 120));
    f.ops.ConnectStep(f.PinPoint(c1, 0));
    ASSERT_EQ(f.doc.m_listLines.size(), 1u);
    CConnectLineObj* line = f.doc.m_listLines.front().get();
    f.editor.m_pCurLine = line;
    line->m_nFlagC = 1;
    f.editor.m_nEndSelector = 1;
    f.ops.ReattachLineEnd(f.PinPoint(c2, 0), c2, 0);
    EXPECT_EQ(f.editor.m_nVerdict, 0);
    EXPECT_EQ(line->m_pDst, c2);
    EXPECT_EQ(line->m_ptStart.y(), f.PinPoint(c2, 0).y());
    EXPECT_EQ(line->m_route, (std::vector<QPoint>{line->m_ptStart, line->m_ptEnd}));
    EXPECT_EQ(c1->m_nSource[0], SLOT_OPEN);
}

// ---- Lines across blocks

// Records the separations instead of making connector pairs.
class SeparatingOps : public CViewEditOps {
public:
    using CViewEditOps::CViewEditOps;
    void SeparateConnection(CConnectLineObj& line) override {
        separated.push_back(&line);
        EXPECT_EQ(Editor().m_pCurLine, &line);
        EXPECT_TRUE(Editor().IsLineSelected(&line));
        if (pAlsoRemove) Doc().RemoveLine(std::exchange(pAlsoRemove, nullptr));
        Doc().RemoveLine(&line);
    }
    std::vector<CConnectLineObj*> separated;
    CConnectLineObj* pAlsoRemove = nullptr;
};

// A line from pin n of p to pin m of q turning down halfway between them,
// added to the document as a file would give it.
CConnectLineObj* AddHalfwayLine(ConnectFixture& f, CBlockObj* p, int n, CBlockObj* q, int m) {
    auto pLine = std::make_unique<CConnectLineObj>();
    pLine->m_pSrc = p;
    pLine->m_nSrcPin = n;
    pLine->m_pDst = q;
    pLine->m_nDstPin = m;
    pLine->m_ptStart = f.PinPoint(p, n);
    pLine->m_ptEnd = f.PinPoint(q, m);
    const int x = (pLine->m_ptStart.x() + pLine->m_ptEnd.x()) / 2;
    pLine->m_route = {pLine->m_ptStart, {x, pLine->m_ptStart.y()}, {x, pLine->m_ptEnd.y()}, pLine->m_ptEnd};
    return f.doc.AddLine(std::move(pLine));
}

TEST(SeparateCrossingLines, LinesOverBlocksAreSeparatedOnce) {
    ConnectFixture f;
    SeparatingOps ops(f.editor, f.host, f.ui);
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {500, 100});
    CBlockObj* pMiddle = f.Place(300, {300, 90});
    CBlockObj* c = f.Place(300, {100, 400});
    CBlockObj* d = f.Place(300, {500, 400});
    // Blocks beside the middle one leave no free vertical for a line from c to b.
    f.Place(300, {330, 200});
    f.Place(300, {360, 260});
    auto [pMale, pFemale] = f.PlacePair(1, {300, 240}, {400, 240});
    CConnectLineObj* pOver = AddHalfwayLine(f, a, 10, b, 0);        // runs through the middle block
    CConnectLineObj* pClear = AddHalfwayLine(f, c, 10, d, 0);       // only touches its own pins
    CConnectLineObj* pToMale = AddHalfwayLine(f, a, 10, pMale, 0);  // ends at a connector
    // Crosses the middle block's column, with no way round.
    CConnectLineObj* pOver2 = AddHalfwayLine(f, c, 10, b, 1);
    CConnectLineObj* pOver3 = AddHalfwayLine(f, a, 10, d, 1);  // removed with the first separation
    ops.pAlsoRemove = pOver3;
    (void)pMiddle;
    (void)pFemale;
    EXPECT_EQ(ops.SeparateCrossingLines(), 0);
    // The second comes near the ends of the first (into the pin below it at
    // b), where the first one's connectors try their spots: it goes first.
    EXPECT_EQ(ops.separated, (std::vector<CConnectLineObj*>{pOver2, pOver}));
    EXPECT_EQ(f.doc.m_listLines.size(), 2u);
    EXPECT_EQ(f.doc.m_listLines[0].get(), pClear);
    EXPECT_EQ(f.doc.m_listLines[1].get(), pToMale);
}

// Connectors are not freed while lines are separated: once the device's
// pairs are used up, the user is told once, not once for each line left,
// and the lines left stay as they are drawn.
TEST(SeparateCrossingLines, RunningOutOfConnectorsIsToldOnce) {
    ConnectFixture f;
    f.doc.m_rcExtent = {0, 0, 4000, 3000};
    constexpr int kPairsAllowed = 1900;
    // Room for two more pairs, far from the lines.
    for (int n = 0; n < kPairsAllowed - 2; ++n)
        f.PlacePair(n, {2000 + 20 * (n % 40), 100 + 20 * (n / 40)},
                    {3000 + 20 * (n % 40), 100 + 20 * (n / 40)});
    // Four lines, each through the block between its ends.
    std::vector<CConnectLineObj*> lines;
    for (int nRow = 0; nRow < 4; ++nRow) {
        const int y = 100 + 200 * nRow;
        CBlockObj* pFrom = f.Place(300, {100, y});
        f.Place(300, {300, y - 10});
        lines.push_back(AddHalfwayLine(f, pFrom, 10, f.Place(300, {500, y}), 0));
    }
    f.ops.SeparateCrossingLines();
    EXPECT_EQ(f.ui.nBoxes, 1);
    EXPECT_EQ(f.ui.strLastText, "Insufficient Resources to create/paste the blocks.");
    const auto count = [&](int nType) {
        return std::count_if(f.doc.m_listObjects.begin(), f.doc.m_listObjects.end(),
                             [nType](const auto& p) { return p->m_nType == nType; });
    };
    EXPECT_EQ(count(kTypeConnectorMale), kPairsAllowed);
    EXPECT_EQ(count(kTypeConnectorFemale), kPairsAllowed);
    // Two lines became pairs of two lines each; the other two are as they were.
    ASSERT_EQ(f.doc.m_listLines.size(), 6u);
    EXPECT_EQ(f.doc.m_listLines[0].get(), lines[2]);
    EXPECT_EQ(f.doc.m_listLines[1].get(), lines[3]);
}

// Lines drawn between pins and then separated, as the ladder conversion
// draws them: leaving the dots at outputs to the separation leaves the
// document that marking them at each line leaves, and so does separating
// without an undo snapshot for each pair (the upload's way, where the
// pass keeps the line list in order only when the separations end).
// Outputs feed many inputs, and now and then an input is fed twice (its
// dots are marked at once).
TEST(SeparateCrossingLines, DotsAtOutputsLeftToTheSeparationComeOutTheSame) {
    const auto wire = [](unsigned nSeed, bool bDotsAtOutputLater, int bUndoOnConnect) {
        std::mt19937 rng(nSeed);
        ConnectFixture f;
        f.ops.m_bUndoOnConnect = bUndoOnConnect;
        f.doc.m_rcExtent = {0, 0, 4000, 3000};
        std::vector<CBlockObj*> blocks;
        for (int i = 0; i < 30; ++i)
            blocks.push_back(
                f.Place(rng() % 2 ? 300 : 304, {100 + 150 * int(rng() % 20), 60 + 70 * int(rng() % 30)}));
        {
            const CViewEditOps::WiringPass pass(f.ops);
            for (int i = 0; i < 70; ++i) {
                // A few blocks drive most lines.
                CBlockObj* pSource = blocks[rng() % (i % 3 ? 4 : blocks.size())];
                CBlockObj* pTarget = blocks[rng() % blocks.size()];
                const int nInput = int(rng() % 3);
                if (rng() % 4)
                    f.ops.CreateLineBetweenPins(f.PinPoint(pTarget, nInput), pTarget, nInput,
                                                f.PinPoint(pSource, 10), pSource, 10, bDotsAtOutputLater);
                else
                    f.ops.CreateLineBetweenPins(f.PinPoint(pSource, 10), pSource, 10,
                                                f.PinPoint(pTarget, nInput), pTarget, nInput,
                                                bDotsAtOutputLater);
            }
            f.ops.SeparateCrossingLines();
        }
        return f.doc.StoreFileBytes();
    };
    for (unsigned nSeed = 1; nSeed <= 12; ++nSeed) {
        const QByteArray marked = wire(nSeed, false, 1);
        EXPECT_EQ(wire(nSeed, true, 1), marked) << "seed " << nSeed;
        EXPECT_EQ(wire(nSeed, true, 0), marked) << "seed " << nSeed << " without snapshots";
    }
}

}  // namespace
