// Connector pairs that separations place beside the area's edges and beside
// each other: the label drawn above each connector lies inside the drawing
// area as its body does, and each connector is wired to the pin meant for it.
#include "arearule.h"
#include "connecttestsupport.h"
#include "laddertestsupport.h"
#include "platform/commandids.h"
#include "view/ladconverter.h"

// Points in the failure messages as numbers.
static void PrintTo(const QPoint& pt, std::ostream* pOut) { *pOut << "(" << pt.x() << "," << pt.y() << ")"; }

namespace {

constexpr int kAnd = 300;

// Every label and body inside, told for a person; empty when all lie inside.
std::string FirstBreach(const CDorvaDoc& doc) {
    std::optional<AreaBreach> breach = FindAreaBreach(doc);
    if (!breach) breach = FindLabelBreach(doc);
    return BreachText(breach);
}

// A line from a driving AND to a driven one cut by a click in cut/join mode,
// in the 1200 x 900 area of the fixture. The AND's output pin lies at
// (x + 27, y + 20), its first input at (x - 4, y + 8); a Male's first spot
// is 20 right of the output and 5 up, a Female's 35 left of the input.
struct EdgeCase {
    const char* pszName;
    QPoint ptDriver;
    QPoint ptDriven;
    int nConnectorType;  // the connector the case is about
    QPoint ptExpected;   // where it goes
};

TEST(ConnectorSpots, ALabelNextToTheEdgeStaysInside) {
    const EdgeCase kCases[] = {
        // The driven block stands at the left end of its room near the top:
        // the Female's spots to the left all lie past the edge, and the
        // search starts again from (5, 24), on the block. The spot above,
        // (5, 4), would cut its label at the top; from the spots below the
        // block, (5, 64) and (5, 84), its line would have to climb over the
        // block to come into the input from the left. From (5, 104) it
        // runs round below the block.
        {"female beside a block at the top left", {600, 400}, {13, 21}, kTypeConnectorFemale, {5, 104}},
        // The output 20 left of the Male's spot at x = 1182: its body ends
        // at 1197, but its label, four characters centred on it, would end
        // at 1202. Every spot further right lies out too: the Male keeps its
        // row, as far right as its label allows.
        {"male beside a block at the right edge", {1135, 300}, {400, 600}, kTypeConnectorMale, {1179, 315}},
    };
    for (const EdgeCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ConnectFixture f;
        CBlockObj* pDriver = f.Place(kAnd, c.ptDriver);
        CBlockObj* pDriven = f.Place(kAnd, c.ptDriven);
        CConnectLineObj* pLine = f.Connect(pDriver, 10, pDriven, 0);
        ASSERT_NE(pLine, nullptr);
        ASSERT_EQ(FirstBreach(f.doc), "");
        f.ops.OnCommand(cmd::CutJoin);

        f.editor.CutJoinClick(pLine->m_route[pLine->m_route.size() / 2]);

        CBlockObj* pMale = OnlyOfType(f.doc, kTypeConnectorMale);
        CBlockObj* pFemale = OnlyOfType(f.doc, kTypeConnectorFemale);
        ASSERT_TRUE(pMale && pFemale);
        EXPECT_EQ((c.nConnectorType == kTypeConnectorMale ? pMale : pFemale)->m_ptPos, c.ptExpected);
        EXPECT_EQ(FirstBreach(f.doc), "");
        EXPECT_NE(f.LineBetween(pDriver, 10, pMale, 0), nullptr);
        EXPECT_NE(f.LineBetween(pDriven, 0, pFemale, 10), nullptr);
    }
}

// The label of a connector that is only being placed is the one given: a
// spot where that label would pass an edge is taken, one where the body
// alone would fit is not enough.
TEST(ConnectorSpots, PlacementCountsTheGivenLabel) {
    ConnectFixture f;
    const ViewContext ctx = f.editor.MakeContext();
    CBlockMale male(kTypeConnectorMale, &ctx);
    male.m_nWidth = 15;
    male.m_nHeight = 10;
    male.m_ptPos = male.m_ptOrigPos = {300, 8};
    f.ops.PlaceConnector(male);
    EXPECT_EQ(male.m_ptPos, QPoint(300, 8));  // no label: the body fits
    // Twelve high, 12 above: at y = 8 it would begin 4 above the area.
    f.ops.PlaceConnector(male, QStringLiteral("B1/0"));
    EXPECT_EQ(male.m_ptPos, QPoint(300, 28));  // the first spot in try order where it fits
    EXPECT_EQ(male.m_ptOrigPos, male.m_ptPos);
}

// A wiring pass separates many lines from one output: the Males stand in
// columns 20 apart, 5 units between neighbours, so the pin area of one (the
// 9 units beside its body where a click finds it) takes in the input pin of
// the next. Each Male still gets the line from its driver.
TEST(ConnectorSpots, EveryPairAConversionMakesIsWired) {
    LadderBuilder ladder;
    BuildGeneratedLadder(ladder, 40);
    ConnectFixture fbd;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, nullptr));
    int nPairs = 0;
    for (const auto& p : fbd.doc.m_listObjects) {
        if (p->m_nType != kTypeConnectorMale) continue;
        ++nPairs;
        const CBlockObj* pFemale = fbd.doc.FindObjectByNumber(p->m_nNumber + kConnectorPartnerOffset);
        ASSERT_NE(pFemale, nullptr) << p->m_nNumber;
        EXPECT_NE(fbd.doc.FindLineIntoConnector(p.get()), nullptr)
            << "male " << p->m_nNumber << " at (" << p->m_ptPos.x() << "," << p->m_ptPos.y() << ")";
        EXPECT_NE(fbd.doc.FindLineIntoConnector(pFemale), nullptr) << "female " << pFemale->m_nNumber;
    }
    EXPECT_GT(nPairs, 0);
}

}  // namespace
