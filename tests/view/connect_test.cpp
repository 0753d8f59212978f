// Connect mode: the pin-kind compatibility rule and the press and release
// steps that make lines in both diagram kinds.
#include <gtest/gtest.h>

#include "connecttestsupport.h"

namespace {

// ---- Compatibility

struct CompatibilityCase {
    int nSrcType;
    int nDstType;
    int nDstPin;
    int nExpected;
};

class CompatibilityTest : public ::testing::TestWithParam<CompatibilityCase> {};

TEST_P(CompatibilityTest, SourceKindByDestinationColumn) {
    ConnectFixture f;
    const CompatibilityCase& c = GetParam();
    CBlockObj* pSrc = f.Place(c.nSrcType, {100, 100});
    CBlockObj* pDst = f.Place(c.nDstType, {300, 100});
    EXPECT_EQ(f.ops.CheckPinCompatibility(pSrc, pDst, c.nDstPin), c.nExpected)
        << c.nSrcType << " -> " << c.nDstType << " pin " << c.nDstPin;
}

INSTANTIATE_TEST_SUITE_P(Matrix, CompatibilityTest,
                         ::testing::Values(
                             // Analog value element (kind 0): analog targets only.
                             CompatibilityCase{608, 300, 0, 0}, CompatibilityCase{608, 805, 0, 1},
                             CompatibilityCase{608, 609, 0, 1}, CompatibilityCase{608, 413, 0, 0},
                             CompatibilityCase{702, 705, 0, 1},
                             // Analog-output function (kind 1).
                             CompatibilityCase{805, 609, 0, 1}, CompatibilityCase{805, 820, 0, 1},
                             CompatibilityCase{805, 300, 0, 0}, CompatibilityCase{805, 815, 0, 0},
                             // Analog-input function with a bit output (kind 2): bit targets.
                             CompatibilityCase{803, 300, 0, 1}, CompatibilityCase{803, 805, 0, 0},
                             CompatibilityCase{803, 413, 0, 1}, CompatibilityCase{803, 609, 0, 0},
                             // Other (kind 4).
                             CompatibilityCase{300, 300, 1, 1}, CompatibilityCase{300, 805, 0, 0},
                             CompatibilityCase{300, 844, 0, 1},
                             // Pins of the watchdog: 0 bit, 1 analog, others analog values.
                             CompatibilityCase{300, 806, 0, 1}, CompatibilityCase{300, 806, 1, 0},
                             CompatibilityCase{608, 806, 1, 1}, CompatibilityCase{608, 806, 2, 1},
                             CompatibilityCase{300, 806, 2, 0},
                             // PI controller: 0 and 1 bit, 2 analog.
                             CompatibilityCase{300, 818, 1, 1}, CompatibilityCase{300, 818, 2, 0},
                             CompatibilityCase{805, 818, 2, 1},
                             // Connectors without partner count as connectors (kind 3 and column 3).
                             CompatibilityCase{900, 805, 0, 1}, CompatibilityCase{901, 300, 0, 1},
                             CompatibilityCase{608, 900, 0, 1}, CompatibilityCase{300, 901, 0, 1}));

TEST(CompatibilityTable, ClassifiesTypeCodes) {
    EXPECT_EQ(CViewEditOps::SourceKind(610), 0);
    EXPECT_EQ(CViewEditOps::SourceKind(879), 1);
    EXPECT_EQ(CViewEditOps::SourceKind(861), 2);
    EXPECT_EQ(CViewEditOps::SourceKind(901), 3);
    EXPECT_EQ(CViewEditOps::SourceKind(951), 4);
    EXPECT_EQ(CViewEditOps::DestinationColumn(705, 3), 0);
    EXPECT_EQ(CViewEditOps::DestinationColumn(822, 2), 2);
    EXPECT_EQ(CViewEditOps::DestinationColumn(879, 1), 2);
    EXPECT_EQ(CViewEditOps::DestinationColumn(879, 3), 0);
    EXPECT_EQ(CViewEditOps::DestinationColumn(847, 0), 1);
    EXPECT_EQ(CViewEditOps::DestinationColumn(878, 0), 2);
    EXPECT_EQ(CViewEditOps::DestinationColumn(844, 0), 4);
    EXPECT_FALSE(CViewEditOps::IsCompatible(5, 0));
}

// A wire cut into a pair is judged by the blocks beyond the pair.
TEST(CompatibilityThroughPairs, ConnectorsStandForTheBlocksBeyond) {
    ConnectFixture f;
    CBlockObj* pAnalog = f.Place(608, {100, 100});
    CBlockObj* pAnd = f.Place(300, {400, 100});
    CBlockObj* pAmp = f.Place(805, {400, 300});
    auto [pMale, pFemale] = f.PlacePair(1, {200, 100}, {300, 100});
    // 608 -> Male, Female -> amplifier input 0.
    f.ops.CreateLineBetweenPins(f.PinPoint(pAnalog, 10), pAnalog, 10, f.PinPoint(pMale, 0), pMale, 0);
    f.ops.CreateLineBetweenPins(f.PinPoint(pAmp, 0), pAmp, 0, f.PinPoint(pFemale, 10), pFemale, 10);
    // The Female's output carries the analog value.
    EXPECT_EQ(f.ops.CheckPinCompatibility(pFemale, pAnd, 0), 0);
    EXPECT_EQ(f.ops.CheckPinCompatibility(pFemale, pAmp, 0), 1);
    // The Male's input feeds the amplifier's analog input.
    EXPECT_EQ(f.ops.CheckPinCompatibility(pAnd, pMale, 0), 0);
    EXPECT_EQ(f.ops.CheckPinCompatibility(pAnalog, pMale, 0), 1);
}

TEST(CompatibilityThroughPairs, WatchdogBeyondAPairTakesThePinOfThePairLine) {
    ConnectFixture f;
    CBlockObj* pAnd = f.Place(300, {100, 100});
    CBlockObj* pDog = f.Place(806, {400, 100});
    auto [pMale, pFemale] = f.PlacePair(2, {200, 100}, {300, 100});
    // Female -> watchdog input 1 (analog).
    f.ops.CreateLineBetweenPins(f.PinPoint(pDog, 1), pDog, 1, f.PinPoint(pFemale, 10), pFemale, 10);
    EXPECT_EQ(f.ops.CheckPinCompatibility(pAnd, pMale, 0), 0);
    f.doc.m_listLines.clear();
    // Female -> watchdog input 0 (bit).
    f.ops.CreateLineBetweenPins(f.PinPoint(pDog, 0), pDog, 0, f.PinPoint(pFemale, 10), pFemale, 10);
    EXPECT_EQ(f.ops.CheckPinCompatibility(pAnd, pMale, 0), 1);
}

// ---- Function block diagrams

TEST(ConnectFbd, OutputToOpenInputMakesALinkedRoutedLine) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 160});
    const int nBefore = f.Snapshots();
    f.editor.m_nEditMode = MODE_CONNECT;
    CConnectLineObj* pLine = f.Connect(a, 10, b, 0);
    ASSERT_NE(pLine, nullptr);
    EXPECT_EQ(pLine->m_pSrc, a);
    EXPECT_EQ(pLine->m_nSrcPin, 10);
    EXPECT_EQ(pLine->m_pDst, b);
    EXPECT_EQ(pLine->m_nDstPin, 0);
    EXPECT_EQ(pLine->m_nSrcNumber, a->m_nNumber);
    EXPECT_EQ(pLine->m_ptStart, f.PinPoint(a, 10));
    EXPECT_EQ(pLine->m_ptEnd, f.PinPoint(b, 0));
    EXPECT_EQ(pLine->m_route.front(), pLine->m_ptStart);
    EXPECT_EQ(pLine->m_route.back(), pLine->m_ptEnd);
    EXPECT_EQ(pLine->m_junctions.size(), pLine->m_route.size());
    for (size_t i = 0; i < pLine->m_junctions.size(); ++i) EXPECT_FALSE(pLine->HasJunction(i));
    EXPECT_EQ(a->m_nSource[10], b->m_nNumber);
    EXPECT_EQ(b->m_nSource[0], a->m_nNumber);
    EXPECT_EQ(f.editor.m_nConnectStep, 0);
    EXPECT_EQ(f.Snapshots(), nBefore + 1);
    EXPECT_TRUE(f.doc.IsModified());
}

TEST(ConnectFbd, PressOnAnOpenInputAndReleaseOnAnOutputStartsAtTheInput) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    CConnectLineObj* pLine = f.Connect(b, 2, a, 10);
    ASSERT_NE(pLine, nullptr);
    EXPECT_EQ(pLine->m_pSrc, b);
    EXPECT_EQ(pLine->m_nSrcPin, 2);
    EXPECT_EQ(pLine->m_pDst, a);
    EXPECT_EQ(b->m_nSource[2], a->m_nNumber);
    EXPECT_EQ(a->m_nSource[10], b->m_nNumber);
}

TEST(ConnectFbd, RefusedPairsMakeNoLine) {
    struct Case {
        const char* name;
        int nFromPin;
        int nToPin;
    };
    for (const Case& c : {Case{"input to input", 0, 1}, Case{"output to output", 10, 10}}) {
        ConnectFixture f;
        CBlockObj* a = f.Place(300, {100, 100});
        CBlockObj* b = f.Place(300, {300, 100});
        EXPECT_EQ(f.Connect(a, c.nFromPin, b, c.nToPin), nullptr) << c.name;
        EXPECT_EQ(f.editor.m_nConnectStep, 0) << c.name;
        EXPECT_EQ(f.editor.m_nVerdict, 0) << c.name;
        EXPECT_EQ(b->m_nSource[1], SLOT_OPEN) << c.name;
    }
}

TEST(ConnectFbd, DrivenInputNeitherStartsNorTakesAConnection) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    CBlockObj* c = f.Place(300, {100, 300});
    ASSERT_NE(f.Connect(a, 10, b, 0), nullptr);
    f.ops.ConnectStep(f.PinPoint(b, 0));
    EXPECT_EQ(f.editor.m_nConnectStep, 0);
    EXPECT_EQ(f.Connect(c, 10, b, 0), nullptr);
    EXPECT_EQ(f.doc.m_listLines.size(), 1u);
    EXPECT_EQ(b->m_nSource[0], a->m_nNumber);
}

TEST(ConnectFbd, FemaleToMaleAndIncompatiblePinsAreRefused) {
    ConnectFixture f;
    auto [pMale, pFemale] = f.PlacePair(1, {100, 100}, {300, 300});
    EXPECT_EQ(f.Connect(pFemale, 10, pMale, 0), nullptr);
    CBlockObj* pAnalog = f.Place(608, {100, 400});
    CBlockObj* pAnd = f.Place(300, {300, 400});
    CBlockObj* pAmp = f.Place(805, {300, 500});
    EXPECT_EQ(f.Connect(pAnalog, 10, pAnd, 0), nullptr);
    EXPECT_NE(f.Connect(pAnalog, 10, pAmp, 0), nullptr);
}

TEST(ConnectFbd, FirstBlockDeletedMeanwhileCancels) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    f.editor.m_nEditMode = MODE_CONNECT;
    f.ops.ConnectStep(f.PinPoint(a, 10));
    ASSERT_EQ(f.editor.m_nConnectStep, 1);
    const QPoint ptB = f.PinPoint(b, 0);
    f.doc.m_listObjects.erase(f.doc.m_listObjects.begin());
    f.ops.ConnectStep(ptB);
    EXPECT_TRUE(f.doc.m_listLines.empty());
    EXPECT_EQ(f.editor.m_nConnectStep, 0);
    EXPECT_EQ(f.editor.m_nEditMode, MODE_CONNECT);

    // With no block left at all the view also goes back to selecting.
    f.ops.ConnectStep(ptB);
    ASSERT_EQ(f.editor.m_nConnectStep, 1);
    f.doc.m_listObjects.clear();
    f.ops.ConnectStep(ptB);
    EXPECT_EQ(f.editor.m_nConnectStep, 0);
    EXPECT_EQ(f.editor.m_nEditMode, MODE_SELECT);
    EXPECT_EQ(f.host.nCursor, ViewCursor::kArrow);
}

TEST(ConnectFbd, AVerdictOfTheHoverPassCancelsTheRelease) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    f.ops.ConnectStep(f.PinPoint(a, 10));
    f.editor.m_nVerdict = 1;
    f.ops.ConnectStep(f.PinPoint(b, 0));
    EXPECT_TRUE(f.doc.m_listLines.empty());
    EXPECT_EQ(f.editor.m_nVerdict, 0);
}

TEST(ConnectFbd, ForcedStepsJoinWhateverTheVerdicts) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    CBlockObj* c = f.Place(608, {100, 300});
    ASSERT_NE(f.Connect(a, 10, b, 0), nullptr);
    // An analog output onto a driven bit input.
    f.ops.ConnectStep({0, 0}, c, 10, true);
    f.ops.ConnectStep({0, 0}, b, 0, true);
    EXPECT_EQ(f.doc.m_listLines.size(), 2u);
    EXPECT_EQ(b->m_nSource[0], c->m_nNumber);
    EXPECT_EQ(f.editor.m_nVerdict, 0);
    // Unforced steps with given pins still judge.
    f.ops.ConnectStep({0, 0}, c, 10, false);
    f.ops.ConnectStep({0, 0}, b, 1, false);
    EXPECT_EQ(f.doc.m_listLines.size(), 2u);
}

TEST(ConnectFbd, FeedbackLoopIsRefusedAndTheSnapshotFlagIsKept) {
    ConnectFixture f;
    CBlockObj* pCounter = f.Place(800, {100, 100});
    CBlockObj* pAnd = f.Place(300, {300, 100});
    ASSERT_NE(f.Connect(pCounter, 10, pAnd, 0), nullptr);
    EXPECT_EQ(f.Connect(pAnd, 10, pCounter, 1), nullptr);

    f.ops.m_bUndoOnConnect = 0;
    const int nBefore = f.Snapshots();
    CBlockObj* pOr = f.Place(304, {300, 300});
    EXPECT_NE(f.Connect(pAnd, 10, pOr, 0), nullptr);
    EXPECT_EQ(f.Snapshots(), nBefore);
}

TEST(ConnectFbd, LinesThatLeaveOneOutputGetAJunctionDot) {
    ConnectFixture f;
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 60});
    CBlockObj* c = f.Place(300, {400, 240});
    CConnectLineObj* l1 = f.Connect(a, 10, b, 0);
    CConnectLineObj* l2 = f.Connect(a, 10, c, 0);
    ASSERT_TRUE(l1 && l2);
    int nDots = 0;
    for (const CConnectLineObj* p : {l1, l2}) {
        for (size_t i = 0; i < p->m_junctions.size(); ++i) {
            if (!p->HasJunction(i)) continue;
            ++nDots;
            // A dot marks a route point where both lines run.
            EXPECT_EQ(p->m_junctions[i], p->m_route[i]);
            EXPECT_EQ(CConnectLineObj::CountLinesAt(f.doc, p->m_route[i]), 2);
        }
    }
    EXPECT_EQ(nDots, 1);
}

TEST(ConnectFbd, LineBetweenGivenPinsTakesNoSnapshotAndNoVerdict) {
    ConnectFixture f;
    CBlockObj* a = f.Place(608, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    const int nBefore = f.Snapshots();
    CConnectLineObj* pLine = f.ops.CreateLineBetweenPins(f.PinPoint(b, 0), b, 0, f.PinPoint(a, 10), a, 10);
    ASSERT_NE(pLine, nullptr);
    EXPECT_EQ(pLine->m_pSrc, b);
    EXPECT_EQ(b->m_nSource[0], a->m_nNumber);
    EXPECT_EQ(a->m_nSource[10], b->m_nNumber);
    EXPECT_EQ(f.Snapshots(), nBefore);
}

// ---- Ladder diagrams

class ConnectLadder : public ::testing::Test {
protected:
    ConnectFixture f{DIAGRAM_LAD};
    QPoint OnRail(int y) const { return QPoint(f.Rail()->m_ptPos.x() + 1, y); }
};

TEST_F(ConnectLadder, RailToAnInputGivesAHorizontalRungAtTheInput) {
    CBlockObj* pContact = f.Place(700, {200, 150});
    f.ops.ConnectStep(OnRail(300));
    ASSERT_EQ(f.editor.m_nConnectStep, 1);
    f.ops.ConnectStep(f.PinPoint(pContact, 0));
    ASSERT_EQ(f.doc.m_listLines.size(), 1u);
    const CConnectLineObj& line = *f.doc.m_listLines.front();
    EXPECT_EQ(line.m_pSrc, f.Rail());
    EXPECT_EQ(line.m_nSrcPin, 10);
    EXPECT_EQ(line.m_ptStart, QPoint(f.Rail()->m_ptPos.x(), f.PinPoint(pContact, 0).y()));
    ASSERT_EQ(line.m_route.size(), 2u);
    EXPECT_EQ(line.m_route.front().y(), line.m_route.back().y());
    EXPECT_EQ(pContact->m_nSource[0], f.Rail()->m_nNumber);
}

TEST_F(ConnectLadder, InputReleasedOnTheRailRunsHorizontallyToIt) {
    CBlockObj* pContact = f.Place(700, {200, 150});
    f.ops.ConnectStep(f.PinPoint(pContact, 0));
    f.ops.ConnectStep(OnRail(500));
    ASSERT_EQ(f.doc.m_listLines.size(), 1u);
    const CConnectLineObj& line = *f.doc.m_listLines.front();
    EXPECT_EQ(line.m_pDst, f.Rail());
    EXPECT_EQ(line.m_ptEnd, QPoint(f.Rail()->m_ptPos.x(), f.PinPoint(pContact, 0).y()));
    EXPECT_EQ(line.m_route, (std::vector<QPoint>{line.m_ptStart, line.m_ptEnd}));
}

TEST_F(ConnectLadder, RailReleasesThatCannotBeRungsAreRefused) {
    CBlockObj* pContact = f.Place(700, {200, 150});
    // From an output onto the rail, and from the rail back onto the rail.
    f.ops.ConnectStep(f.PinPoint(pContact, 10));
    f.ops.ConnectStep(OnRail(500));
    f.ops.ConnectStep(OnRail(300));
    f.ops.ConnectStep(OnRail(400));
    EXPECT_TRUE(f.doc.m_listLines.empty());
    EXPECT_EQ(f.editor.m_nConnectStep, 0);
}

TEST_F(ConnectLadder, AnInputTakesSeveralSourcesButNotTheSameLineTwice) {
    CBlockObj* c1 = f.Place(700, {100, 100});
    CBlockObj* c2 = f.Place(700, {100, 200});
    CBlockObj* pCoil = f.Place(703, {300, 150});
    ASSERT_NE(f.Connect(c1, 10, pCoil, 0), nullptr);
    ASSERT_NE(f.Connect(c2, 10, pCoil, 0), nullptr);
    EXPECT_EQ(f.Connect(c1, 10, pCoil, 0), nullptr);
    EXPECT_EQ(f.Connect(pCoil, 0, c2, 10), nullptr);
    EXPECT_EQ(f.doc.m_listLines.size(), 2u);
    EXPECT_EQ(f.ops.CountLinesAtPin(pCoil, 0), 2);
}

TEST_F(ConnectLadder, ABlockCannotBeWiredToItself) {
    CBlockObj* c1 = f.Place(700, {100, 100});
    EXPECT_EQ(f.Connect(c1, 10, c1, 0), nullptr);
}

TEST_F(ConnectLadder, DrivenAnalogInputStartsNothing) {
    CBlockObj* pContact = f.Place(702, {100, 100});
    CBlockObj* pComparator = f.Place(803, {300, 100});
    CBlockObj* pDog = f.Place(806, {300, 300});
    ASSERT_NE(f.Connect(pContact, 10, pComparator, 0), nullptr);
    ASSERT_NE(f.Connect(pContact, 10, pDog, 1), nullptr);
    for (auto [pBlock, nPin] : {std::pair{pComparator, 0}, std::pair{pDog, 1}}) {
        f.ops.ConnectStep({0, 0}, pBlock, nPin, true);
        EXPECT_EQ(f.editor.m_nConnectStep, 0);
    }
    // A driven contact input still starts a connection.
    CBlockObj* pMake = f.Place(700, {100, 400});
    CBlockObj* pOther = f.Place(700, {500, 100});
    ASSERT_NE(f.Connect(pMake, 10, pOther, 0), nullptr);
    f.ops.ConnectStep(f.PinPoint(pOther, 0));
    EXPECT_EQ(f.editor.m_nConnectStep, 1);
}

TEST_F(ConnectLadder, ALoopOfLinesIsRefused) {
    CBlockObj* c1 = f.Place(700, {100, 100});
    CBlockObj* c2 = f.Place(700, {300, 100});
    ASSERT_NE(f.Connect(c1, 10, c2, 0), nullptr);
    EXPECT_EQ(f.Connect(c2, 10, c1, 0), nullptr);
    EXPECT_EQ(f.doc.m_listLines.size(), 1u);
    // Forced steps make it anyway.
    f.ops.ConnectStep({0, 0}, c2, 10, true);
    f.ops.ConnectStep({0, 0}, c1, 0, true);
    EXPECT_EQ(f.doc.m_listLines.size(), 2u);
}

}  // namespace
