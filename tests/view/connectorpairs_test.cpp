// Connector pairs: separating a line, the free-spot search, joining a pair
// back, the partner jump, and what a full document or a refused join leaves.
#include "connecttestsupport.h"
#include "platform/commandids.h"

namespace {

constexpr int kAnd = 300;
constexpr int kAnalogIn = 608;
constexpr int kAmplifier = 805;

struct SeparateFixture : ConnectFixture {
    SeparateFixture() {
        a = Place(kAnd, {100, 200});
        b = Place(kAnd, {500, 260});
        line = Connect(a, 10, b, 0);
    }
    CBlockObj *a, *b;
    CConnectLineObj* line;
};

TEST(ConnectorPairTest, SeparateThenJoinGivesTheLineBack) {
    SeparateFixture f;
    ASSERT_NE(f.line, nullptr);
    const QPoint ptDriving = f.line->m_ptStart;
    const QPoint ptDriven = f.line->m_ptEnd;
    ASSERT_TRUE(f.ops.OnCommand(cmd::CutJoin));
    EXPECT_EQ(f.editor.m_nEditMode, MODE_CUT_JOIN);
    const int nSnapshots = f.Snapshots();

    f.editor.CutJoinClick(f.line->m_route[f.line->m_route.size() / 2]);

    CBlockObj* pMale = OnlyOfType(f.doc, kTypeConnectorMale);
    CBlockObj* pFemale = OnlyOfType(f.doc, kTypeConnectorFemale);
    ASSERT_TRUE(pMale && pFemale);
    EXPECT_EQ(pMale->m_nNumber, 5000);
    EXPECT_EQ(pFemale->m_nNumber, 7000);
    // Both spots beside the pins are free: the connectors stay there.
    EXPECT_EQ(pMale->m_ptPos, ptDriving + QPoint(20, -5));
    EXPECT_EQ(pFemale->m_ptPos, ptDriven + QPoint(-35, -5));
    ASSERT_EQ(f.doc.m_listLines.size(), 2u);
    EXPECT_NE(f.LineBetween(f.a, 10, pMale, 0), nullptr);
    EXPECT_NE(f.LineBetween(f.b, 0, pFemale, 10), nullptr);
    EXPECT_EQ(f.Snapshots(), nSnapshots + 1);  // one snapshot for the whole separation

    // A click on the line into the Male joins the pair again.
    CConnectLineObj* pInto = f.LineBetween(f.a, 10, pMale, 0);
    f.editor.CutJoinClick(pInto->m_route[pInto->m_route.size() / 2]);
    EXPECT_EQ(f.doc.m_listObjects.size(), 2u);
    ASSERT_EQ(f.doc.m_listLines.size(), 1u);
    EXPECT_NE(f.LineBetween(f.a, 10, f.b, 0), nullptr);
    EXPECT_EQ(f.Snapshots(), nSnapshots + 2);
}

TEST(ConnectorPairTest, PartnerJumpBothWays) {
    SeparateFixture f;
    f.editor.m_pCurLine = f.line;
    f.ops.SeparateConnection(*f.line);
    CBlockObj* pMale = OnlyOfType(f.doc, kTypeConnectorMale);
    CBlockObj* pFemale = OnlyOfType(f.doc, kTypeConnectorFemale);
    ASSERT_TRUE(pMale && pFemale);
    f.editor.m_pCurBlock = pMale;
    f.ops.OnCommand(cmd::GoToPartner);
    EXPECT_EQ(f.editor.m_pCurBlock, pFemale);
    EXPECT_EQ(f.editor.SelectedBlocks(), std::vector<CBlockObj*>{pFemale});
    f.ops.OnCommand(cmd::GoToPartner);
    EXPECT_EQ(f.editor.m_pCurBlock, pMale);
    EXPECT_TRUE(f.ops.IsPairSpanSelected(*pMale) == false);
    f.editor.SelectBlock(*f.a);
    f.editor.SelectBlock(*f.b);
    EXPECT_TRUE(f.ops.IsPairSpanSelected(*pMale));
    EXPECT_TRUE(f.ops.IsPairSpanSelected(*pFemale));
}

TEST(ConnectorPairTest, TryOrderMirrorsForTheFemale) {
    ConnectFixture f;
    CBlockObj* pMale = f.Place(kTypeConnectorMale, {300, 300});
    CBlockObj* pFemale = f.Place(kTypeConnectorFemale, {300, 300});
    const std::vector<QPoint> male = {{0, 0}, {0, -1}, {0, 1}, {1, 0}, {0, -2}};
    for (int t = 0; t < int(male.size()); ++t) {
        EXPECT_EQ(CViewEditOps::NextSpotOffset(*pMale, t), male[size_t(t)]) << t;
        EXPECT_EQ(CViewEditOps::NextSpotOffset(*pFemale, t),
                  QPoint(-male[size_t(t)].x(), male[size_t(t)].y()))
            << t;
    }
    EXPECT_EQ(CViewEditOps::NextSpotOffset(*pMale, 135), QPoint(7, 8));
}

TEST(ConnectorPairTest, TakenSpotMovesTheConnectorToTheFirstFreeOffset) {
    ConnectFixture f;
    const CBlockObj* pGate = f.Place(kAnd, {300, 300});
    const ViewContext ctx = f.editor.MakeContext();
    CBlockMale male(kTypeConnectorMale, &ctx);
    male.m_nWidth = 15;
    male.m_nHeight = 10;
    male.m_ptPos = {305, 305};  // on the block
    ASSERT_TRUE(f.ops.IsSpotBlocked(male, {0, 0}));
    f.ops.PlaceConnector(male);
    EXPECT_FALSE(f.ops.IsSpotBlocked(male, {0, 0}));
    // The first free offset in try order, in steps of 20, where the
    // connector keeps off the gate's label "B1" (16 above it, 12 wide and high).
    const QPoint delta = male.m_ptPos - QPoint(305, 305);
    EXPECT_EQ(delta.x() % 20, 0);
    EXPECT_EQ(delta.y() % 20, 0);
    const DiagramRect rcGateLabel{pGate->m_ptPos.x() + 6, pGate->m_ptPos.y() - 16, pGate->m_ptPos.x() + 18,
                                  pGate->m_ptPos.y() - 4};
    const auto isOverLabel = [&](QPoint o) {
        return DiagramRect{305 + 20 * o.x(), 305 + 20 * o.y(), 320 + 20 * o.x(), 315 + 20 * o.y()}.Intersects(
            rcGateLabel);
    };
    EXPECT_FALSE(isOverLabel(delta / 20));
    bool bEarlierFree = false;
    male.m_ptPos = {305, 305};
    for (int t = 0; t < 136; ++t) {
        const QPoint o = CViewEditOps::NextSpotOffset(male, t);
        if (o * 20 == delta) break;
        bEarlierFree |= !f.ops.IsSpotBlocked(male, o) && !isOverLabel(o);
    }
    EXPECT_FALSE(bEarlierFree);
}

TEST(ConnectorPairTest, SpotsAtTheEdgesAreBlockedAndAllBlockedKeepsTheFirstSpot) {
    ConnectFixture f;
    const ViewContext ctx = f.editor.MakeContext();
    CBlockMale male(kTypeConnectorMale, &ctx);
    male.m_nWidth = 15;
    male.m_nHeight = 10;
    for (QPoint corner : {QPoint(0, 100), QPoint(100, 0), QPoint(1190, 100), QPoint(100, 890)}) {
        male.m_ptPos = corner;
        EXPECT_TRUE(f.ops.IsSpotBlocked(male, {0, 0})) << corner.x() << "," << corner.y();
    }
    male.m_ptPos = {100, 100};
    EXPECT_FALSE(f.ops.IsSpotBlocked(male, {0, 0}));
    // A block covering every candidate.
    CBlockObj* pBig = f.Place(kAnd, {0, 0});
    pBig->m_nWidth = 1200;
    pBig->m_nHeight = 900;
    f.ops.PlaceConnector(male);
    EXPECT_EQ(male.m_ptPos, QPoint(100, 100));
}

TEST(ConnectorPairTest, FullConnectorLimitLeavesTheDocumentUnchanged) {
    SeparateFixture f;
    for (int i = 0; i < 1900; ++i) f.Place(kTypeConnectorMale, {10, 10});
    const QByteArray before = f.doc.StoreFileBytes();
    const int nSnapshots = f.Snapshots();
    f.ops.SeparateConnection(*f.line);
    EXPECT_EQ(f.doc.StoreFileBytes(), before);
    EXPECT_EQ(f.Snapshots(), nSnapshots);
    EXPECT_EQ(f.ui.nBoxes, 1);
}

TEST(ConnectorPairTest, RefusedJoinLeavesTheDocumentUnchanged) {
    ConnectFixture f;
    CBlockObj* pAnalog = f.Place(kAnalogIn, {100, 100});
    CBlockObj* pAnd = f.Place(kAnd, {500, 100});
    auto [pMale, pFemale] = f.PlacePair(0, {200, 100}, {400, 100});
    // A pair that the rules would not have made as one line.
    f.ops.CreateLineBetweenPins(f.PinPoint(pAnalog, 10), pAnalog, 10, f.PinPoint(pMale, 0), pMale, 0);
    f.ops.CreateLineBetweenPins(f.PinPoint(pAnd, 0), pAnd, 0, f.PinPoint(pFemale, 10), pFemale, 10);
    ASSERT_EQ(f.doc.m_listLines.size(), 2u);
    ASSERT_EQ(f.ops.CheckPinCompatibility(pAnalog, pAnd, 0), 0);
    f.doc.SetModifiedFlag(false);
    const QByteArray before = f.doc.StoreFileBytes();
    const int nSnapshots = f.Snapshots();

    f.ops.JoinConnectorPair(*pMale);

    EXPECT_EQ(f.doc.StoreFileBytes(), before);
    EXPECT_EQ(f.Snapshots(), nSnapshots);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_EQ(f.doc.m_listObjects.size(), 4u);
    EXPECT_EQ(f.ui.nBeeps, 1);
}

// A Female feeding two inputs, one of which the driver may feed and one it
// may not: the join makes every connection or none, and beeps.
TEST(ConnectorPairTest, AJoinThatCannotKeepEveryInputChangesNothing) {
    ConnectFixture f;
    CBlockObj* pAnalog = f.Place(kAnalogIn, {100, 100});
    CBlockObj* pAmplifier = f.Place(kAmplifier, {500, 100});
    CBlockObj* pAnd = f.Place(kAnd, {500, 300});
    auto [pMale, pFemale] = f.PlacePair(0, {200, 100}, {400, 100});
    f.ops.CreateLineBetweenPins(f.PinPoint(pAnalog, 10), pAnalog, 10, f.PinPoint(pMale, 0), pMale, 0);
    f.ops.CreateLineBetweenPins(f.PinPoint(pAmplifier, 0), pAmplifier, 0, f.PinPoint(pFemale, 10), pFemale,
                                10);
    f.ops.CreateLineBetweenPins(f.PinPoint(pFemale, 10), pFemale, 10, f.PinPoint(pAnd, 0), pAnd, 0);
    ASSERT_EQ(f.ops.CheckPinCompatibility(pAnalog, pAmplifier, 0), 1);
    ASSERT_EQ(f.ops.CheckPinCompatibility(pAnalog, pAnd, 0), 0);
    f.doc.SetModifiedFlag(false);
    const QByteArray before = f.doc.StoreFileBytes();
    const int nSnapshots = f.Snapshots();
    f.editor.m_pCurBlock = pFemale;

    f.ops.OnCommand(cmd::Join);

    EXPECT_EQ(f.doc.StoreFileBytes(), before);
    EXPECT_EQ(f.Snapshots(), nSnapshots);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_EQ(f.ui.nBeeps, 1);
}

// Inputs whose kind depends on which input they are: the analog input 1 of
// a PWM, a segment display, a quadratic equation and a WiFi analog write.
// Cut by hand, the line becomes a whole pair: the Male reads the driver, the
// Female feeds input 1.
TEST(ConnectorPairTest, SeparatingALineIntoAnInputOfItsOwnKindMakesAWholePair) {
    struct Case {
        int nSource;
        int nTarget;
    };
    for (const Case& c : {Case{869, 819}, Case{846, 853}, Case{kAnalogIn, 879}, Case{869, 827}}) {
        SCOPED_TRACE(c.nTarget);
        ConnectFixture f;
        f.doc.m_hardware.wHardwareType = 0x5288;
        CBlockObj* pSource = f.Place(c.nSource, {100, 200});
        CBlockObj* pTarget = f.Place(c.nTarget, {500, 260});
        CConnectLineObj* pLine = f.Connect(pSource, 10, pTarget, 1);
        ASSERT_NE(pLine, nullptr);
        const int nSnapshots = f.Snapshots();
        f.editor.m_pCurLine = pLine;
        f.ops.SeparateConnection(*pLine);

        CBlockObj* pMale = OnlyOfType(f.doc, kTypeConnectorMale);
        CBlockObj* pFemale = OnlyOfType(f.doc, kTypeConnectorFemale);
        ASSERT_TRUE(pMale && pFemale);
        EXPECT_NE(f.LineBetween(pSource, 10, pMale, 0), nullptr);
        EXPECT_NE(f.LineBetween(pTarget, 1, pFemale, 10), nullptr);
        EXPECT_EQ(pMale->m_nSource[0], pSource->m_nNumber);
        EXPECT_EQ(pTarget->m_nSource[1], pFemale->m_nNumber);
        EXPECT_EQ(f.Snapshots(), nSnapshots + 1);
        EXPECT_EQ(f.ui.nBeeps, 0);
    }
}

// A line the rules would not draw (an analog value into a gate, read from a
// file or forced): no pair can stand for it, and Separate leaves it be.
TEST(ConnectorPairTest, SeparateRefusesALineNoPairCanCarry) {
    ConnectFixture f;
    CBlockObj* pAnalog = f.Place(kAnalogIn, {100, 200});
    CBlockObj* pAnd = f.Place(kAnd, {500, 260});
    f.ops.ConnectStep(f.PinPoint(pAnalog, 10), pAnalog, 10, true);
    f.ops.ConnectStep(f.PinPoint(pAnd, 0), pAnd, 0, true);
    ASSERT_EQ(f.doc.m_listLines.size(), 1u);
    CConnectLineObj* pLine = f.doc.m_listLines.front().get();
    f.doc.SetModifiedFlag(false);
    const QByteArray before = f.doc.StoreFileBytes();
    const int nSnapshots = f.Snapshots();
    ASSERT_TRUE(f.ops.OnCommand(cmd::CutJoin));

    f.editor.CutJoinClick(pLine->m_route[pLine->m_route.size() / 2]);

    EXPECT_EQ(f.ui.nBeeps, 1);
    EXPECT_EQ(f.doc.StoreFileBytes(), before);
    EXPECT_EQ(f.Snapshots(), nSnapshots);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_EQ(f.doc.m_listObjects.size(), 2u);
    EXPECT_EQ(f.ui.nBoxes, 0);
}

TEST(ConnectorPairTest, JoinOfAConnectorWithoutPartnerDoesNothing) {
    ConnectFixture f;
    CBlockObj* pMale = f.PlacePair(0, {200, 100}, {400, 100}).first;
    f.doc.m_listObjects.EraseIf([](const auto& p) { return p->m_nType == kTypeConnectorFemale; });
    f.editor.m_pCurBlock = pMale;
    f.ops.OnCommand(cmd::Join);
    f.ops.OnCommand(cmd::GoToPartner);
    EXPECT_EQ(f.doc.m_listObjects.size(), 1u);
    EXPECT_EQ(f.editor.m_pCurBlock, pMale);
}

TEST(ConnectorPairTest, CutJoinCommandNeedsALineAndToggles) {
    ConnectFixture f;
    bool bEnabled = true, bChecked = true;
    ASSERT_TRUE(f.ops.OnUpdateCommand(cmd::CutJoin, bEnabled, bChecked));
    EXPECT_FALSE(bEnabled);
    f.ops.OnCommand(cmd::CutJoin);
    f.ops.OnUpdateCommand(cmd::CutJoin, bEnabled, bChecked);
    EXPECT_TRUE(bChecked);
    f.ops.OnCommand(cmd::CutJoin);
    EXPECT_EQ(f.editor.m_nEditMode, MODE_SELECT);
}

}  // namespace
