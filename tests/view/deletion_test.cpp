// Deleting the selection: lines and pins, connector pairs, the ladder
// cascade, renumbering, references and message-text fields, undo.
#include <QByteArray>

#include "blocks/blockladder.h"
#include "blocks/datalogblock.h"
#include "blocks/msgtextblock.h"
#include "connecttestsupport.h"
#include "model/widget.h"
#include "model/blockcomment.h"
#include "model/nametables.h"
#include "platform/commandids.h"

namespace {

constexpr int kAnd = 300;
constexpr int kTimer = 400;
constexpr int kCounter = 800;
constexpr int kStepper = 849;
constexpr int kInput = 600;
constexpr uint16_t kNewerSeries = 0x5188;
constexpr uint16_t kOlderSeries = 0x4088;

class DeletionFixture : public ConnectFixture {
public:
    explicit DeletionFixture(int nKind = DIAGRAM_FBD, uint16_t wHardware = kNewerSeries)
        : ConnectFixture(nKind) {
        doc.m_hardware.wHardwareType = wHardware;
    }
    void Delete(std::initializer_list<CBlockObj*> blocks,
                std::initializer_list<CConnectLineObj*> lines = {}) {
        editor.DeselectAll();
        for (CBlockObj* p : blocks) editor.SelectBlock(*p);
        for (CConnectLineObj* p : lines) editor.SelectLine(*p);
        ops.DeleteSelection();
    }
    bool Has(const CBlockObj* p) const {
        for (const auto& q : doc.m_listObjects)
            if (q.get() == p) return true;
        return false;
    }
    // A block referencing pRef in reference k (0..3).
    static void Refer(CBlockObj& block, int k, CBlockObj& ref) {
        block.m_bUseRef[size_t(k)] = 1;
        block.m_nRefNumber[size_t(k)] = ref.m_nNumber;
        block.m_pRefBlock[size_t(k)] = &ref;
    }
};

TEST(DeletionTest, SecondOfThreeFunctionBlocksRenumbersLinesPinsAndDataLog) {
    DeletionFixture f;
    g_mapBlockTypeNames[kAnd] = QStringLiteral("[AND]");
    CBlockObj* a = f.Place(kAnd, {100, 100});
    CBlockObj* b = f.Place(kAnd, {300, 100});
    CBlockObj* c = f.Place(kAnd, {500, 100});
    auto* pLog = static_cast<CBlockDataLog*>(f.Place(CBlockDataLog::kType, {100, 400}));
    ASSERT_EQ(c->m_nNumber, 9002);
    ASSERT_NE(f.Connect(a, 10, c, 0), nullptr);
    pLog->m_arrItems.push_back({QStringLiteral("B2[AND]"), QString(), 9002, 0, c});
    pLog->m_arrItems.push_back({QStringLiteral("B1[AND]"), QString(), 9001, 0, b});

    f.Delete({b});

    EXPECT_FALSE(f.Has(b));
    EXPECT_EQ(a->m_nNumber, 9000);
    EXPECT_EQ(c->m_nNumber, 9001);
    const CConnectLineObj* pLine = f.LineBetween(a, 10, c, 0);
    ASSERT_NE(pLine, nullptr);
    EXPECT_EQ(pLine->m_nDstNumber, 9001);
    EXPECT_EQ(a->m_nSource[10], 9001);
    EXPECT_EQ(c->m_nSource[0], 9000);
    ASSERT_EQ(pLog->m_arrItems.size(), 1u);  // b's entry went with it
    EXPECT_EQ(pLog->m_arrItems[0].nOperand, 9001);
    EXPECT_EQ(pLog->m_arrItems[0].strName, QStringLiteral("B1[AND]"));
    EXPECT_EQ(pLog->m_nPar9, 1);
    EXPECT_TRUE(f.editor.SelectedBlocks().empty());
    EXPECT_EQ(f.editor.m_pCurBlock, nullptr);
}

TEST(DeletionTest, OutputSlotReopensOnlyWithItsLastLine) {
    DeletionFixture f;
    CBlockObj* a = f.Place(kAnd, {100, 100});
    CBlockObj* b = f.Place(kAnd, {300, 100});
    CBlockObj* c = f.Place(kAnd, {300, 300});
    CConnectLineObj* ab = f.Connect(a, 10, b, 0);
    CConnectLineObj* ac = f.Connect(a, 10, c, 1);
    ASSERT_TRUE(ab && ac);

    f.Delete({}, {ab});
    EXPECT_EQ(f.doc.m_listLines.size(), 1u);
    EXPECT_NE(a->m_nSource[10], 0);
    EXPECT_EQ(b->m_nSource[0], SLOT_OPEN);
    EXPECT_EQ(c->m_nSource[1], a->m_nNumber);

    f.Delete({}, {ac});
    EXPECT_TRUE(f.doc.m_listLines.empty());
    EXPECT_EQ(a->m_nSource[10], 0);
    EXPECT_EQ(c->m_nSource[1], SLOT_OPEN);
    EXPECT_TRUE(f.doc.IsModified());
}

// a -> Male ... Female -> b
struct PairDiagram {
    explicit PairDiagram(DeletionFixture& f) {
        a = f.Place(kAnd, {100, 100});
        b = f.Place(kAnd, {600, 100});
        std::tie(male, female) = f.PlacePair(1, {300, 110}, {450, 110});
        into = f.Connect(a, 10, male, 0);
        out = f.Connect(female, 10, b, 0);
    }
    CBlockObj *a, *b, *male, *female;
    CConnectLineObj *into, *out;
};

TEST(DeletionTest, FemaleAloneTakesItsMaleAndTheLinesAtBoth) {
    DeletionFixture f;
    PairDiagram d(f);
    ASSERT_TRUE(d.into && d.out);
    f.Delete({d.female});
    EXPECT_FALSE(f.Has(d.male));
    EXPECT_FALSE(f.Has(d.female));
    EXPECT_TRUE(f.doc.m_listLines.empty());
    EXPECT_EQ(d.a->m_nSource[10], 0);
    EXPECT_EQ(d.b->m_nSource[0], SLOT_OPEN);
}

TEST(DeletionTest, LineIntoMaleTakesThePairAndTheLineBeyond) {
    DeletionFixture f;
    PairDiagram d(f);
    ASSERT_TRUE(d.into && d.out);
    f.Delete({}, {d.into});
    EXPECT_FALSE(f.Has(d.male));
    EXPECT_FALSE(f.Has(d.female));
    EXPECT_TRUE(f.doc.m_listLines.empty());
    EXPECT_TRUE(f.Has(d.a));
    EXPECT_TRUE(f.Has(d.b));
    EXPECT_EQ(d.b->m_nSource[0], SLOT_OPEN);
}

TEST(DeletionTest, ConnectorWithoutPartnerOrLinesIsDeletedAlone) {
    DeletionFixture f;
    CBlockObj* pMale = f.PlacePair(3, {300, 100}, {500, 100}).first;
    f.doc.m_listObjects.EraseIf([](const auto& p) { return p->m_nType == kTypeConnectorFemale; });
    f.Delete({pMale});
    EXPECT_TRUE(f.doc.m_listObjects.empty());
}

TEST(DeletionTest, LadderCoilTakesItsContactsAndRenumberedBlocksKeepTheirContacts) {
    DeletionFixture f(DIAGRAM_LAD);
    CBlockObj* pCoil = f.Place(703, {300, 100});
    CBlockObj* pNamingCoil = f.Place(700, {100, 200});
    pNamingCoil->m_nOperand = pCoil->m_nNumber;
    CBlockObj* t0 = f.Place(kTimer, {300, 300});
    CBlockObj* t1 = f.Place(kTimer, {300, 400});
    CBlockObj* pMake = f.Place(700, {100, 400});
    CBlockObj* pBreak = f.Place(701, {100, 500});
    pMake->m_nOperand = t1->m_nNumber;
    pBreak->m_nOperand = t1->m_nNumber;
    CBlockObj* pNamingT0 = f.Place(701, {100, 300});
    pNamingT0->m_nOperand = t0->m_nNumber;

    f.Delete({pCoil, t0});

    EXPECT_FALSE(f.Has(pNamingCoil));
    EXPECT_FALSE(f.Has(pNamingT0));
    EXPECT_EQ(t1->m_nNumber, 9000);
    EXPECT_EQ(pMake->m_nOperand, 9000);
    EXPECT_EQ(pBreak->m_nOperand, 9000);
}

TEST(DeletionTest, SymbolNameGoesWithItsLastUserAndComesBackWithUndo) {
    DeletionFixture f(DIAGRAM_LAD);
    CBlockObj* c1 = f.Place(700, {100, 100});
    CBlockObj* c2 = f.Place(700, {100, 200});
    c1->m_nOperand = c2->m_nOperand = 101;
    f.doc.m_mapOperandNames[101] = QStringLiteral("Start");
    f.doc.TakeUndoSnapshot();

    f.Delete({c1});
    EXPECT_EQ(f.doc.m_mapOperandNames.count(101), 1u);

    f.editor.SelectBlock(*c2);
    ASSERT_TRUE(f.ops.OnCommand(cmd::EditClear));
    EXPECT_EQ(f.doc.m_mapOperandNames.count(101), 0u);
    EXPECT_EQ(f.Snapshots(), 2);

    f.editor.ForgetDocumentObjects();
    ASSERT_TRUE(f.doc.UndoStore().Undo());  // back to the snapshot with both contacts
    EXPECT_EQ(f.doc.m_listObjects.size(), 2u);
    EXPECT_EQ(f.doc.m_mapOperandNames.count(101), 1u);
}

TEST(DeletionTest, BothContactsAtOnceDropTheName) {
    DeletionFixture f(DIAGRAM_LAD);
    CBlockObj* c1 = f.Place(700, {100, 100});
    CBlockObj* c2 = f.Place(700, {100, 200});
    c1->m_nOperand = c2->m_nOperand = 101;
    f.doc.m_mapOperandNames[101] = QStringLiteral("Start");
    f.Delete({c1, c2});
    EXPECT_EQ(f.doc.m_mapOperandNames.count(101), 0u);
}

// Values a reference returns to when its block is deleted, by class and series.
struct ReferenceCase {
    const char* pszName;
    uint16_t wHardware;
    int nType;
    int k;
    int CBlockObj::*pValue;  // the parameter the reference fed
    int nExpected;
    int CBlockObj::*pTimeBase;  // null: no time base
};

class ReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceTest, DeletedReferenceIsDroppedAndItsValueReset) {
    const ReferenceCase& c = GetParam();
    DeletionFixture f(DIAGRAM_FBD, c.wHardware);
    CBlockObj* pRef = f.Place(kTimer, {100, 100});
    CBlockObj* pUser = f.Place(c.nType, {300, 300});
    f.Refer(*pUser, c.k, *pRef);
    pUser->*c.pValue = 77;
    if (c.pTimeBase) pUser->*c.pTimeBase = 0;

    f.Delete({pRef});

    EXPECT_EQ(pUser->m_pRefBlock[size_t(c.k)], nullptr);
    EXPECT_EQ(pUser->m_bUseRef[size_t(c.k)], 0);
    EXPECT_EQ(pUser->*c.pValue, c.nExpected);
    if (c.pTimeBase) {
        EXPECT_EQ(pUser->*c.pTimeBase, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByClassAndSeries, ReferenceTest,
    ::testing::Values(
        ReferenceCase{"StepperSpeed", kNewerSeries, kStepper, 1, &CBlockObj::m_nPar14, 250, nullptr},
        ReferenceCase{"StepperSteps", kNewerSeries, kStepper, 0, &CBlockObj::m_nPar19, 0, nullptr},
        ReferenceCase{"CounterOn", kNewerSeries, kCounter, 0, &CBlockObj::m_nPar9, 0, nullptr},
        ReferenceCase{"CounterOff", kNewerSeries, kCounter, 1, &CBlockObj::m_nPar14, 0, nullptr},
        ReferenceCase{"TimerFirst", kNewerSeries, kTimer, 0, &CBlockObj::m_nPar9, 0, &CBlockObj::m_nPar10},
        ReferenceCase{"TimerSecond", kNewerSeries, kTimer, 1, &CBlockObj::m_nPar14, 0, &CBlockObj::m_nPar15},
        ReferenceCase{"OlderCounterOff", kOlderSeries, kCounter, 1, &CBlockObj::m_nPar14, 0, nullptr},
        ReferenceCase{"OlderTimerFirst", kOlderSeries, kTimer, 0, &CBlockObj::m_nPar9, 0,
                      &CBlockObj::m_nPar10},
        // The older series leaves the value of other classes; the pointer goes all the same.
        ReferenceCase{"OlderStepperKeepsValue", kOlderSeries, kStepper, 1, &CBlockObj::m_nPar14, 77,
                      nullptr}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(DeletionTest, MessageTextFieldsOfADeletedInputByOperandAndBlock) {
    DeletionFixture f;
    CBlockObj* pIn = f.Place(kInput, {100, 100});
    CBlockObj* pAnd = f.Place(kAnd, {300, 100});
    auto* pText = static_cast<CBlockMSGTEXT*>(f.Place(810, {100, 400}));
    ASSERT_TRUE(pIn->IsKindOfClass("CBlockIn"));
    auto field = [](CBlockObj* pBlock, int nNumber) {
        auto p = std::make_unique<CWidget>(0, 0, 8, 8, 0u);
        p->m_pBlock = pBlock;
        p->m_nNumber = nNumber;
        return p;
    };
    pText->AddField(0, field(pIn, pIn->m_nOperand));
    pText->AddField(1, field(pAnd, pAnd->m_nNumber));
    pText->AddField(4, field(nullptr, 355));

    f.Delete({pIn});
    EXPECT_TRUE(pText->FieldArray(0).empty());
    ASSERT_EQ(pText->FieldArray(1).size(), 1u);
    EXPECT_EQ(pText->FieldArray(4).size(), 1u);

    f.Delete({pAnd});  // function block: its field goes
    EXPECT_TRUE(pText->FieldArray(1).empty());
}

TEST(DeletionTest, DeletedMessageTextFreesItsNumber) {
    DeletionFixture f;
    CBlockObj* pText = f.doc.AddObject(f.ops.CreateBlockByType(810));
    const int nIndex = pText->m_nPar16;
    EXPECT_TRUE(f.editor.MsgPriorities().IsUsed(nIndex));
    f.Delete({pText});
    EXPECT_FALSE(f.editor.MsgPriorities().IsUsed(nIndex));
}

TEST(DeletionTest, CommandEnabledOnlyWithASelectionOutsideSimulation) {
    DeletionFixture f;
    CBlockObj* a = f.Place(kAnd, {100, 100});
    bool bEnabled = true, bChecked = true;
    ASSERT_TRUE(f.ops.OnUpdateCommand(cmd::EditClear, bEnabled, bChecked));
    EXPECT_FALSE(bEnabled);
    f.editor.SelectBlock(*a);
    f.ops.OnUpdateCommand(cmd::EditClear, bEnabled, bChecked);
    EXPECT_TRUE(bEnabled);
    f.doc.m_bSimulating = 1;
    f.ops.OnUpdateCommand(cmd::EditClear, bEnabled, bChecked);
    EXPECT_FALSE(bEnabled);
}

TEST(DeletionTest, SelectedCommentIsDeleted) {
    DeletionFixture f;
    CBlockComment* pComment = f.doc.AddComment(std::make_unique<CBlockComment>());
    ASSERT_NE(pComment, nullptr);
    f.editor.SelectComment(*pComment);
    f.ops.DeleteSelection();
    EXPECT_TRUE(f.doc.m_listComments.empty());
    EXPECT_TRUE(f.editor.SelectedComments().empty());
}

}  // namespace
