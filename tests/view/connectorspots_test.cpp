// Connector pairs that separations place beside the area's edges and beside
// each other: the label drawn above each connector lies inside the drawing
// area as its body does, and each connector is wired to the pin meant for it.
#include <random>

#include "arearule.h"
#include "autolayout/connectorspot.h"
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
// the next. Each Male still gets the line from its driver. Here the flag
// the first rung sets is read back by every rung: it stands among the
// outputs, right of the gates it feeds, and each of its lines is cut.
TEST(ConnectorSpots, EveryPairAConversionMakesIsWired) {
    LadderBuilder ladder;
    constexpr int kRungs = 40;
    ladder.doc.m_listPowerRail.front()->m_nHeight = 40 + 50 * kRungs;
    for (int r = 0; r < kRungs; ++r) {
        const int c = 12000 + 2 * r;
        const int y = 30 + 50 * r;
        ladder.Element(700, c, 1316, QPoint(80, y));
        ladder.Element(700, c + 1, 100 + r % 16, QPoint(160, y));
        ladder.Element(703, 21000 + r, 1316 + r, QPoint(240, y));
        ladder.Line(kRail, c), ladder.Line(c, c + 1), ladder.Line(c + 1, 21000 + r);
    }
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

// What a route meets of a block, told from the block's parts one by one:
// through the body, over the stub of a pin other than the route's own, or
// over the label.
bool MeetsAsThePartsTell(const CBlockObj& block, const DiagramRect& rcLabel, const std::vector<QPoint>& route,
                         int nOwnPin) {
    DiagramRect rcBody;
    block.GetBodyRect(rcBody);
    rcBody = rcBody.Normalized();
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const DiagramRect rc =
            DiagramRect{route[i].x(), route[i].y(), route[i + 1].x(), route[i + 1].y()}.Normalized();
        if (rc.left < rcBody.right && rc.right > rcBody.left && rc.top < rcBody.bottom &&
            rc.bottom > rcBody.top)
            return true;
        for (int nPin = 0; nPin < kPinSlots; ++nPin) {
            DiagramRect rcPin;
            if (nPin == nOwnPin || block.m_nPinKind[size_t(nPin)] == PIN_NONE ||
                !block.GetPinRect(rcPin, nPin, 5))
                continue;
            const QPoint pt((rcPin.left + rcPin.right) / 2, (rcPin.top + rcPin.bottom) / 2);
            const int xEdge = nPin < kFirstOutputSlot ? rcBody.left : rcBody.right;
            if (rc.top <= pt.y() && pt.y() <= rc.bottom && rc.left <= std::max(pt.x(), xEdge) &&
                std::min(pt.x(), xEdge) <= rc.right)
                return true;
        }
    }
    return !rcLabel.IsEmpty() && RouteMeets(route, rcLabel);
}

// Routes across and down around blocks of many pins and connectors, and
// the same moved: the keep-out, which passes over segments far from the
// body and its stubs, finds what the parts find.
TEST(ConnectorSpots, AKeepOutIsMetAsItsPartsTell) {
    std::mt19937 rng(23);
    const auto coord = [&](int nFrom, int nTo) { return nFrom + int(rng() % unsigned(nTo - nFrom + 1)); };
    ConnectFixture f;
    for (int nCase = 0; nCase < 400; ++nCase) {
        const int nType = nCase % 3 == 0 ? kTypeConnectorMale : nCase % 3 == 1 ? kTypeConnectorFemale : kAnd;
        CBlockObj* pBlock = f.Place(nType, {coord(200, 400), coord(200, 400)});
        const DiagramRect rcLabel =
            nCase % 4 ? DiagramRect{pBlock->m_ptPos.x() - coord(0, 20), pBlock->m_ptPos.y() - 12,
                                    pBlock->m_ptPos.x() + coord(0, 40), pBlock->m_ptPos.y()}
                      : DiagramRect();
        const BlockKeepOut keepOut = BlockKeepOut::Of(*pBlock, rcLabel);
        const QPoint by(coord(-60, 60), coord(-60, 60));
        const BlockKeepOut moved = keepOut.Moved(by);
        for (int nRoute = 0; nRoute < 40; ++nRoute) {
            std::vector<QPoint> route{{coord(150, 450), coord(150, 450)}};
            for (int i = coord(1, 5); i > 0; --i) {
                const QPoint pt = route.back();
                route.push_back(i % 2 ? QPoint(coord(150, 450), pt.y()) : QPoint(pt.x(), coord(150, 450)));
            }
            const int nOwnPin = coord(-1, kPinSlots - 1);
            ASSERT_EQ(keepOut.IsMetBy(route, nOwnPin), MeetsAsThePartsTell(*pBlock, rcLabel, route, nOwnPin))
                << nCase << "/" << nRoute;
            pBlock->m_ptPos += by;
            const DiagramRect rcLabelMoved =
                rcLabel.IsEmpty() ? rcLabel
                                  : DiagramRect{rcLabel.left + by.x(), rcLabel.top + by.y(),
                                                rcLabel.right + by.x(), rcLabel.bottom + by.y()};
            const bool bMovedMet = MeetsAsThePartsTell(*pBlock, rcLabelMoved, route, nOwnPin);
            pBlock->m_ptPos -= by;
            ASSERT_EQ(moved.IsMetBy(route, nOwnPin), bMovedMet) << nCase << "/" << nRoute << " moved";
            ASSERT_EQ(keepOut.IsMetBy(route, nOwnPin, by), bMovedMet) << nCase << "/" << nRoute << " shifted";
        }
    }
}

}  // namespace
