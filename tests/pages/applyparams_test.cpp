// Apply in simulation: the record a modeless sheet packs from its pages, and
// the view's handler that writes a record into its block with the follow-up
// work (renumbering, panels, message-text priorities and display).
#include "blocks/analogblocks.h"
#include "blocks/blockcounters.h"
#include "blocks/blocktime.h"
#include "blocks/msgtextblock.h"
#include "model/widget.h"
#include "model/connectlineobj.h"
#include "pages/applyrecord.h"
#include "pages/blockparamapplier.h"
#include "pages/iomapping.h"
#include "pagesfixture.h"

namespace {

// The view as the handler sees it, recording the follow-up calls.
class FakeApplyHost : public IApplyParamsHost {
public:
    FakeApplyHost(CDorvaDoc& doc, CViewEditOps& ops) : m_doc(doc), m_ops(ops) {}
    CDorvaDoc& Doc() override { return m_doc; }
    bool IsSimulating() const override { return bSimulating; }
    CBlockObj* CurrentBlock() const override { return pCurrent; }
    void SetCurrentBlock(CBlockObj* pBlock) override { pCurrent = pBlock; }
    MsgPriorityTable& MsgPriorities() override { return priorities; }
    void UpdateLineEndNumbers(int nOldNumber) override { m_ops.UpdateLineEndNumbers(nOldNumber); }
    void RemoveBlockWidgets(const CBlockObj& block) override { removed.push_back(block.m_nNumber); }
    bool RenumberOpenSheet(int nOld, int nNew) override {
        renumbered.emplace_back(nOld, nNew);
        return true;
    }
    void RebuildInputBar(CBlockObj&) override { ++nInputRebuilds; }
    void RebuildOutputBar(CBlockObj&) override { ++nOutputRebuilds; }
    void ShowMessageTextsDisplay() override { ++nDisplayRuns; }
    void RecreateMessageTextsDisplay() override { ++nDisplayRecreated; }
    void InvalidateView() override { ++nInvalidated; }
    void Reset() {
        renumbered.clear();
        removed.clear();
        nInputRebuilds = nOutputRebuilds = nDisplayRuns = nDisplayRecreated = nInvalidated = 0;
    }

    bool bSimulating = true;
    CBlockObj* pCurrent = nullptr;
    MsgPriorityTable priorities;
    std::vector<int> removed;
    std::vector<std::pair<int, int>> renumbered;
    int nInputRebuilds = 0, nOutputRebuilds = 0, nDisplayRuns = 0, nDisplayRecreated = 0, nInvalidated = 0;

private:
    CDorvaDoc& m_doc;
    CViewEditOps& m_ops;
};

// A type page of a family whose page lives elsewhere: the members every page has.
class GenericPageData : public CParamPageData {
public:
    GenericPageData() : CParamPageData(1) { m_refs.resize(4); }
    const char* ClassName() const override { return "Generic"; }
    int nWord = 0;
};

// A family mapping as the page families write back after OK: name,
// protection, retentivity and the references, plus a family step.
class FakeMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj&, IBlockSheet&, const CDorvaDoc&, bool) const override {}
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const override {
        auto& page = dynamic_cast<GenericPageData&>(*sheet.TypePage());
        block.m_strName = page.m_strName;
        block.m_nPar1 = page.m_nProtection;
        block.m_nPar0 = page.m_nRetentivity;
        WriteReference(block, 1, page.m_refs[0], block.m_nPar11);
        WriteReference(block, 2, page.m_refs[1], block.m_nPar12);
        block.m_nPar9 = page.nWord;
        if (pfnExtra) pfnExtra(block);
    }
    std::function<void(CBlockObj&)> pfnExtra;
};

class ApplyTest : public BridgeTest {
protected:
    ApplyTest() : host(doc, ops), applier(host) { doc.m_hardware.wHardwareType = 0x5188; }

    // A sheet of the block as opened in simulation, with a generic type page
    // for the families whose pages live elsewhere.
    std::unique_ptr<FakeBlockSheet> SheetOf(CBlockObj& block) {
        auto pSheet = std::make_unique<FakeBlockSheet>(block.m_nType, doc, nullptr);
        if (!pSheet->m_pType) pSheet->m_pType = std::make_unique<GenericPageData>();
        pSheet->m_nBlockNumber = block.m_nNumber;
        pSheet->CommentText() = block.m_strComment;
        if (const CBlockFamilyTable::Row* pRow = families.Find(block); pRow && pRow->pMapping)
            pRow->pMapping->Fill(block, *pSheet, doc, true);
        return pSheet;
    }
    ApplyOutcome Build(FakeBlockSheet& sheet, const CBlockObj& block, const IBlockFamilyMapping* pMapping) {
        return ApplyRecord::Build({sheet, block.m_nType, block.m_nNumber, doc, pMapping});
    }
    GenericPageData& Generic(FakeBlockSheet& sheet) { return dynamic_cast<GenericPageData&>(*sheet.m_pType); }
    CBlockObj* Input(int nOperand) {
        CBlockObj* p = Add(600);
        p->m_nOperand = nOperand;
        p->m_nNumber = 100 + nOperand;
        return p;
    }

    FakeApplyHost host;
    CBlockParamApplier applier;
    FakeMapping mapping;
};

// ---- The handler (record into block)

TEST_F(ApplyTest, AnInputGivenI5IsRenumberedRelinkedAndRebuildsTheInputsPanel) {
    CBlockObj* pIn = Input(3);
    CBlockObj* pAnd = Add(300, QPoint(300, 100));
    CConnectLineObj* pLine = AddLine(doc, pIn, pAnd, 0);
    IoBlockParams r{
        .nBlockNumber = 103, .strOperandText = QStringLiteral("I5"), .strModule = QStringLiteral("Main")};
    applier.Apply(600, r);
    EXPECT_EQ(pIn->m_nNumber, 105);
    EXPECT_EQ(pIn->m_nOperand, 5) << "the operand goes with the number, as after OK";
    EXPECT_EQ(pIn->m_strLabel, QStringLiteral("I5"));
    EXPECT_EQ(pLine->m_nSrcNumber, 105);
    EXPECT_EQ(pAnd->m_nSource[0], 105);
    EXPECT_EQ(host.removed, std::vector<int>{105});
    EXPECT_EQ(host.renumbered, (std::vector<std::pair<int, int>>{{103, 105}}));
    EXPECT_EQ(host.nInputRebuilds, 1);
    EXPECT_EQ(host.nInvalidated, 1);
}

TEST_F(ApplyTest, AnInputKindFollowsItsOutputWithoutRenumbering) {
    struct Row {
        int nOldKind, nOutput, nNewKind, nOutputAfter, bChanged, nDisplayRuns;
    };
    const Row rows[] = {
        {0, 0, 2, 1, 1, 0},  // switch to break button: on
        {2, 1, 0, 0, 1, 0},  // break button back to switch: off
        {0, 1, 1, 0, 1, 0},  // make button: off
        {0, 1, 3, 0, 1, 1},  // frequency: off, and the message display runs
        {0, 0, 0, 0, 0, 0},  // nothing changes
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nNewKind);
        doc.m_listObjects.clear();
        host.Reset();
        CBlockObj* pIn = Input(3);
        pIn->m_nPar25 = row.nOldKind;
        pIn->m_nValue[10] = row.nOutput;
        IoBlockParams r{.nBlockNumber = 103,
                        .strOperandText = QStringLiteral("I3"),
                        .nInputKind = row.nNewKind,
                        .strModule = QStringLiteral("Main")};
        applier.Apply(600, r);
        EXPECT_EQ(pIn->m_nValue[10], row.nOutputAfter);
        EXPECT_EQ(pIn->m_bChanged[10], row.bChanged);
        EXPECT_EQ(pIn->m_nPar25, row.nNewKind);
        EXPECT_EQ(host.nDisplayRuns, row.nDisplayRuns);
        EXPECT_TRUE(host.renumbered.empty());
        EXPECT_EQ(host.nInputRebuilds, row.nOldKind != row.nNewKind ? 1 : 0);
    }
}

TEST_F(ApplyTest, AnOperandOfAnotherElementIsRefused) {
    CBlockObj* pI3 = Input(3);
    Input(5);
    const QByteArray before = doc.StoreFileBytes();
    IoBlockParams r{
        .nBlockNumber = 103, .strOperandText = QStringLiteral("I5"), .strModule = QStringLiteral("Main")};
    EXPECT_TRUE(CBlockParamApplier::TakesNumberOfAnother(doc, *pI3, r));
    applier.Apply(600, r);
    EXPECT_EQ(pI3->m_nNumber, 103);
    EXPECT_TRUE(doc.StoreFileBytes() == before);

    // The sheet refuses it first: nothing to send.
    auto pSheet = SheetOf(*pI3);
    auto& page = pSheet->Page<CConstantsIOParData>();
    page.m_strModule = QStringLiteral("Main");
    page.m_strOperand = QStringLiteral("I5");
    const ApplyOutcome outcome = Build(*pSheet, *pI3, nullptr);
    EXPECT_TRUE(outcome.bRefused);
    EXPECT_FALSE(outcome.strRefusal.isEmpty());
}

TEST_F(ApplyTest, ARecordOfNoBlockIsIgnoredAndTheCurrentBlockStays) {
    CBlockObj* pAnd = Add(300);
    host.pCurrent = pAnd;
    applier.Apply(402, GeneralBlockParams{.strName = QStringLiteral("X"), .nBlockNumber = 9999});
    EXPECT_EQ(host.pCurrent, pAnd);
    EXPECT_EQ(host.nInvalidated, 1);
    CBlockObj* pTimer = Add(402);
    applier.Apply(402, GeneralBlockParams{.strName = QStringLiteral("X"), .nBlockNumber = pTimer->m_nNumber});
    EXPECT_EQ(pTimer->m_strName, QStringLiteral("X"));
    EXPECT_EQ(host.pCurrent, pAnd) << "in simulation the current block is the same after";
}

TEST_F(ApplyTest, ANewMessagePriorityMovesTheFlagAndRebuildsTheDisplay) {
    auto* pMsg = dynamic_cast<CBlockMSGTEXT*>(Add(810));
    pMsg->m_nPar16 = 2;
    host.priorities.Mark(2);
    MsgTextBlockParams r{.nBlockNumber = pMsg->m_nNumber, .nP17 = 5, .bNewerSeries = true};
    applier.Apply(810, r);
    EXPECT_FALSE(host.priorities.IsUsed(2));
    EXPECT_TRUE(host.priorities.IsUsed(5));
    EXPECT_EQ(pMsg->m_nPar16, 5);
    EXPECT_EQ(host.nDisplayRecreated, 1);
    applier.Apply(810, r);
    EXPECT_EQ(host.nDisplayRecreated, 1) << "the same priority again changes nothing";
}

TEST_F(ApplyTest, AcknowledgeSwitchedOnWhileTheTextShowsWaitsForAcknowledgement) {
    auto* pMsg = dynamic_cast<CBlockMSGTEXT*>(Add(810));
    pMsg->m_nValue[10] = 1;
    applier.Apply(810,
                  MsgTextBlockParams{.nBlockNumber = pMsg->m_nNumber, .nP17 = pMsg->m_nPar16, .nP18 = 1});
    EXPECT_EQ(pMsg->m_nPar0, 1);
    EXPECT_EQ(pMsg->m_nPar17, 1);
    EXPECT_EQ(pMsg->m_bAckPending, 1);
}

TEST_F(ApplyTest, StairwayPreWarningStandardValuesSwitchTheStandardOn) {
    struct Row {
        int nBase, nP19, nP21, nExpected;
    };
    const Row rows[] = {{1, 15, 1, 1}, {2, 75, 5, 1}, {2, 15, 1, 0}, {0, 16, 1, 0}, {1, 75, 5, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nBase * 100 + row.nP19);
        CBlockObj* pSls = Add(408);
        pSls->m_nPar10 = row.nBase;  // P11
        GeneralBlockParams r{.nBlockNumber = pSls->m_nNumber,
                             .nP18 = 0,
                             .nP19 = row.nP19,
                             .nP20 = 0,
                             .nP21 = row.nP21,
                             .nP22 = 0};
        applier.Apply(408, r);
        EXPECT_EQ(pSls->m_nPar17, row.nExpected);
    }
    CBlockObj* pMfs = Add(409);
    applier.Apply(409, GeneralBlockParams{.nBlockNumber = pMfs->m_nNumber});
    EXPECT_EQ(pMfs->m_nPar17, 1) << "multiple function switch: all pre-warning words 0";
}

TEST_F(ApplyTest, AnHoursCounterAppliedWhileResetRestarts) {
    auto* pHc = dynamic_cast<CBlockHCOUNTER*>(Add(801));
    pHc->m_nValue[2] = 1;
    pHc->m_nOtMinutes = 500;
    applier.Apply(801, GeneralBlockParams{.nP9 = 20, .nP10 = 3, .nBlockNumber = pHc->m_nNumber});
    EXPECT_EQ(pHc->m_nMnRemaining, 3 * 60 + 20);
    EXPECT_EQ(pHc->m_nOtMinutes, 0);
    EXPECT_EQ(pHc->m_nPar9, 3);

    pHc->m_nValue[2] = 0;
    pHc->m_nValue[0] = 0;
    applier.Apply(801, GeneralBlockParams{.nP9 = 10, .nP10 = 7, .nP15 = 4, .nBlockNumber = pHc->m_nNumber});
    EXPECT_EQ(pHc->m_nPar9, 3) << "idle: the hours stay";
    EXPECT_EQ(pHc->m_nMnRemaining, 3 * 60 + 10);
    EXPECT_EQ(pHc->m_nPar14, 4);
}

TEST_F(ApplyTest, AnEncoderSwitchedToSourceZeroReadsInputs100And101) {
    CBlockObj* pI0 = Input(0);
    CBlockObj* pI1 = Input(1);
    pI0->m_nValue[10] = pI1->m_nValue[10] = 1;
    CBlockObj* pEnc = Add(848);
    pEnc->m_nPar19 = 1;
    applier.Apply(848, GeneralBlockParams{.nBlockNumber = pEnc->m_nNumber, .nP20 = 0});
    EXPECT_EQ(pEnc->m_nValue[2], 1);
    EXPECT_EQ(pEnc->m_nPar19, 0);
}

TEST_F(ApplyTest, QuadraticAndMaskKeepTheirRetentivity) {
    for (int nType : {879, 838}) {
        CBlockObj* p = Add(nType);
        p->m_nPar0 = 1;
        applier.Apply(nType, GeneralBlockParams{.nP1 = 0, .nBlockNumber = p->m_nNumber});
        EXPECT_EQ(p->m_nPar0, 1) << nType;
    }
}

TEST_F(ApplyTest, LadderContactsKeepTheirSettingsPerOperand) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj* pContact = Add(700);
    pContact->m_nOperand = 102;
    IoBlockParams r{.strComment = QStringLiteral("start"),
                    .bAutoRange = 0,
                    .nSimValue = 1,
                    .nMaximum = 9999,
                    .nInputKind = 2,
                    .nOperandNumber = 103};
    r.nBlockNumber = pContact->m_nNumber;
    applier.Apply(700, r);
    EXPECT_EQ(doc.m_mapOperandNames[102], QStringLiteral("start"));
    EXPECT_EQ(doc.m_mapSimSettings[102][4], 2);
    EXPECT_EQ(pContact->m_nOperand, 103);
    EXPECT_EQ(pContact->m_nValue[10], 1) << "break button: on";
    EXPECT_EQ(host.nInputRebuilds, 1);

    // Without a number the view's current ladder element takes the record.
    host.pCurrent = pContact;
    r.nBlockNumber = 0;
    r.nOperandNumber = 104;
    applier.Apply(700, r);
    EXPECT_EQ(pContact->m_nOperand, 104);
    // A function block's record never reaches a current ladder element.
    applier.Apply(402, GeneralBlockParams{.nBlockNumber = 0});
    EXPECT_EQ(pContact->m_nOperand, 104);
}

// ---- The record (pages into record)

TEST_F(ApplyTest, InputSimulationValuesAreNormalisedInPageAndRecord) {
    struct Row {
        int bAuto, nKind, nValue, nMin, nMax;
        int nValueOut, nMinOut, nMaxOut;
    };
    const Row rows[] = {
        {1, 3, 5000, 10, 20, 5000, 0, 9999},  // frequency with automatic range
        {0, 0, 70, 50, 10, 50, 10, 50},       // swapped, value clamped
    };
    for (const Row& row : rows) {
        CBlockObj* pIn = Input(3 + int(&row - rows));
        auto pSheet = SheetOf(*pIn);
        SimulationPageData& sim = *pSheet->SimulationPage();
        sim = {.nType = 600,
               .bAutoRange = row.bAuto,
               .nValue = row.nValue,
               .nMinimum = row.nMin,
               .nMaximum = row.nMax,
               .nKind = row.nKind,
               .bValueChanged = 1};
        pSheet->Page<CConstantsIOParData>().m_strOperand = QStringLiteral("I%1").arg(pIn->m_nOperand);
        const ApplyOutcome outcome = Build(*pSheet, *pIn, nullptr);
        const auto& r = std::get<IoBlockParams>(outcome.record);
        EXPECT_EQ(r.nSimValue, row.nValueOut);
        EXPECT_EQ(r.nMinimum, row.nMinOut);
        EXPECT_EQ(r.nMaximum, row.nMaxOut);
        EXPECT_EQ(sim.nMinimum, row.nMinOut) << "the page shows what was sent";
        EXPECT_EQ(sim.bValueChanged, 0);
        EXPECT_TRUE(outcome.bSimulationPageChanged);
    }
}

TEST_F(ApplyTest, AnInputSheetIsRetitledWithModuleAndKind) {
    CBlockObj* pIn = Input(35);
    auto pSheet = SheetOf(*pIn);
    auto& page = pSheet->Page<CConstantsIOParData>();
    page.m_strModule = QStringLiteral("Ext.1");
    page.m_strOperand = QStringLiteral("I3");
    EXPECT_EQ(Build(*pSheet, *pIn, nullptr).caption, QStringLiteral("I103[Input]"));
    page.m_strModule = QStringLiteral("Ext.9");
    page.m_strOperand = QStringLiteral("I7");
    EXPECT_EQ(Build(*pSheet, *pIn, nullptr).caption, QStringLiteral("[Input]"));
    EXPECT_EQ(ApplyRecord::CaptionOperand(608, QStringLiteral("AI12"), QStringLiteral("Main")),
              QStringLiteral("AI012"));
}

TEST_F(ApplyTest, HighSpeedIsClearedAboveI3) {
    CBlockObj* pIn = Input(4);
    auto pSheet = SheetOf(*pIn);
    auto& page = pSheet->Page<CConstantsIOParData>();
    page.m_strOperand = QStringLiteral("I4");
    page.m_bHighSpeed = 1;
    const ApplyOutcome outcome = Build(*pSheet, *pIn, nullptr);
    EXPECT_TRUE(outcome.bClearHighSpeedCheck);
    EXPECT_EQ(page.m_bHighSpeed, 0);
    EXPECT_EQ(std::get<IoBlockParams>(outcome.record).bHighSpeed, 0);
}

TEST_F(ApplyTest, ApplyAndModalOkLeaveEqualOperandElements) {
    // The same page values once through OK, once through Apply, on two equal documents.
    const auto run = [this](bool bApply) {
        doc.m_listObjects.clear();
        doc.m_listLines.clear();
        CBlockObj* pIn = Input(3);
        CBlockObj* pAnd = Add(300, QPoint(300, 100));
        AddLine(doc, pIn, pAnd, 0);
        const auto edit = [](FakeBlockSheet& sheet) {
            auto& page = sheet.Page<CConstantsIOParData>();
            page.m_strModule = QStringLiteral("Ext.1");
            page.m_strOperand = QStringLiteral("I6");
            sheet.CommentText() = QStringLiteral("door");
            *sheet.SimulationPage() = {
                .nType = 600, .bAutoRange = 0, .nValue = 9, .nMinimum = 8, .nMaximum = 2, .nKind = 1};
        };
        if (bApply) {
            auto pSheet = SheetOf(*pIn);
            edit(*pSheet);
            const ApplyOutcome outcome = Build(*pSheet, *pIn, nullptr);
            applier.Apply(600, outcome.record);
        } else {
            // The bridge's modal write-back after OK.
            auto pSheet = SheetOf(*pIn);
            edit(*pSheet);
            pIn->m_strComment = pSheet->CommentText();
            families.Find(*pIn)->pMapping->WriteBack(*pIn, *pSheet, *this);
        }
        return doc.StoreFileBytes();
    };
    EXPECT_TRUE(run(true) == run(false));
}

TEST_F(ApplyTest, ApplyAndModalOkLeaveEqualBlocksForEveryRecordFamily) {
    // One type per record: general, weekly timer, analog, misc, Modbus, message text.
    for (int nType : {402, 800, 834, 864, 410, 803, 818, 808, 813, 810}) {
        SCOPED_TRACE(nType);
        const bool bReferences = nType != 410 && nType != 808 && nType != 813 && nType != 810;
        const auto run = [&](bool bApply) {
            doc.m_listObjects.clear();
            CBlockObj* pSource = Add(402, QPoint(400, 400));
            CBlockObj* pBlock = Add(nType);
            auto pSheet = SheetOf(*pBlock);
            GenericPageData& page = Generic(*pSheet);
            page.m_strName = QStringLiteral("B7");
            page.m_nProtection = pBlock->m_nPar1;
            page.m_nRetentivity = pBlock->m_nPar0;
            page.nWord = pBlock->m_nPar9;
            page.m_refs[0] = {
                .nParam = pBlock->m_nPar11, .bOn = bReferences, .pRefBlock = bReferences ? pSource : nullptr};
            page.m_refs[1] = {.nParam = pBlock->m_nPar12};
            pSheet->CommentText() = QStringLiteral("valve");
            if (bApply) {
                applier.Apply(nType, Build(*pSheet, *pBlock, &mapping).record);
            } else {
                pBlock->m_strComment = pSheet->CommentText();
                mapping.WriteBack(*pBlock, *pSheet, *this);
            }
            return doc.StoreFileBytes();
        };
        EXPECT_TRUE(run(true) == run(false));
    }
}

TEST_F(ApplyTest, AReferenceSwitchedOffIsSentAsNoneAndClearedInThePage) {
    CBlockObj* pCounter = Add(800);
    CBlockObj* pSource = Add(402);
    auto pSheet = SheetOf(*pCounter);
    GenericPageData& page = Generic(*pSheet);
    page.m_refs[0] = {.nParam = 1, .bOn = 0, .pRefBlock = pSource};
    page.m_refs[1] = {.nParam = 2, .bOn = 1, .pRefBlock = pSource};
    const ApplyOutcome outcome = Build(*pSheet, *pCounter, &mapping);
    const auto& r = std::get<GeneralBlockParams>(outcome.record);
    EXPECT_EQ(r.refs[0].pBlock, nullptr);
    EXPECT_EQ(page.m_refs[0].pRefBlock, nullptr);
    EXPECT_EQ(r.refs[1].pBlock, pSource);
}

TEST_F(ApplyTest, AReferencedBlockForcesTheModeTheBlockNeeds) {
    struct Row {
        int nType;
        int GeneralBlockParams::*pField;
        int nForced;
    };
    const Row rows[] = {{837, &GeneralBlockParams::nP10, 1},
                        {862, &GeneralBlockParams::nP10, 10},
                        {838, &GeneralBlockParams::nP10, 0},
                        {864, &GeneralBlockParams::nP11, 2},
                        {849, &GeneralBlockParams::nP20, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nType);
        CBlockObj* pBlock = Add(row.nType);
        CBlockObj* pSource = Add(402);
        pBlock->m_nPar10 = 7;
        pBlock->m_nPar19 = 7;
        auto pSheet = SheetOf(*pBlock);
        Generic(*pSheet).nWord = 7;
        Generic(*pSheet).m_refs[0] = {.bOn = 1, .pRefBlock = pSource};
        const ApplyOutcome outcome = Build(*pSheet, *pBlock, &mapping);
        EXPECT_EQ(std::get<GeneralBlockParams>(outcome.record).*row.pField, row.nForced);
    }
}

TEST_F(ApplyTest, ThePagesReachTheBlockThroughTheFamilyMapping) {
    CBlockObj* pTimer = Add(402);
    auto pSheet = SheetOf(*pTimer);
    GenericPageData& page = Generic(*pSheet);
    page.m_strName = QStringLiteral("PULSE");
    page.m_nProtection = 1;
    page.nWord = 42;
    pSheet->CommentText() = QStringLiteral("note");
    ApplyOutcome outcome = Build(*pSheet, *pTimer, &mapping);
    applier.Apply(402, outcome.record);
    EXPECT_EQ(pTimer->m_strName, QStringLiteral("PULSE"));
    EXPECT_EQ(pTimer->m_nPar1, 1);
    EXPECT_EQ(pTimer->m_nPar9, 42);
    EXPECT_EQ(pTimer->m_strComment, QStringLiteral("note"));
}

TEST_F(ApplyTest, AnAnalogComparatorTakesItsScalingAtOnceAndShowsItsValue) {
    struct Row {
        int nType;
        const char* pszText;
    };
    const Row rows[] = {{803, "    42"}, {807, "    42/30"}, {806, "    42/     7"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nType);
        auto* pAnalog = dynamic_cast<CBlockAnalog*>(Add(row.nType));
        pAnalog->m_nActual = 42;
        pAnalog->m_nEnableValue = 7;
        auto pSheet = SheetOf(*pAnalog);
        mapping.pfnExtra = [](CBlockObj& block) {
            auto& a = dynamic_cast<CBlockAnalog&>(block);
            a.m_nSensor = 4;
            a.m_nRangeMin = -100;
            a.m_nRangeMax = 900;
            a.m_dGain = 2.5;
            a.m_nOffset = 3;
            a.m_nThreshold1 = 10;
            a.m_nThreshold2 = 20;
        };
        const ApplyOutcome outcome = Build(*pSheet, *pAnalog, &mapping);
        EXPECT_EQ(pAnalog->m_nRangeMax, 900) << "written before the record is sent";
        EXPECT_EQ(pAnalog->m_dGain, 2.5);
        EXPECT_EQ(outcome.valueText, QString::fromLatin1(row.pszText));
        applier.Apply(row.nType, outcome.record);
        EXPECT_EQ(pAnalog->m_nThreshold2, 20);
        EXPECT_EQ(pAnalog->m_nActual, 42) << "the run-time words are the running block's";
    }
}

TEST_F(ApplyTest, AMessageTextCarriesEveryFieldAlsoThoseThatShowNoBlock) {
    auto* pMsg = dynamic_cast<CBlockMSGTEXT*>(Add(810));
    auto pSheet = SheetOf(*pMsg);
    mapping.pfnExtra = [](CBlockObj& block) {
        auto& m = dynamic_cast<CBlockMSGTEXT&>(block);
        auto pGraph = std::make_unique<CWidget>();
        pGraph->m_nLine = 1;
        pGraph->m_nColumn = 3;
        m.AddField(0, std::move(pGraph));
        m.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(2, 4))] = QStringLiteral("A");
        m.m_strCells2[size_t(CBlockMSGTEXT::CellIndex(3, 1))] = QStringLiteral("B");
        m.m_bSet2Enabled = 1;
    };
    const ApplyOutcome outcome = Build(*pSheet, *pMsg, &mapping);
    applier.Apply(810, outcome.record);
    ASSERT_EQ(pMsg->m_arrFields1[0].size(), 1u);
    EXPECT_EQ(pMsg->FieldAt(0, 0)->m_pBlock, nullptr);
    EXPECT_EQ(pMsg->FieldAt(0, 0)->m_nColumn, 3);
    EXPECT_NE(pMsg->FieldAt(0, 0), dynamic_cast<CBlockMSGTEXT&>(*outcome.pScratch).FieldAt(0, 0)) << "a copy";
    EXPECT_EQ(pMsg->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(2, 4))], QStringLiteral("A"));
    EXPECT_EQ(pMsg->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(3, 1))], QStringLiteral("B"));
    EXPECT_EQ(pMsg->m_bSet2Enabled, 1);
}

TEST_F(ApplyTest, TheWeeklyTimerCarriesItsPulseOutputAndCams) {
    auto* pWeekly = dynamic_cast<CBlockTime*>(Add(410));
    auto pSheet = SheetOf(*pWeekly);
    mapping.pfnExtra = [](CBlockObj& block) {
        auto& t = dynamic_cast<CBlockTime&>(block);
        t.m_nPar3 = 1;
        t.m_nCamDays[1][3] = 1;
        t.m_nCamOffTime[2] = {17, 30};
        t.m_nCamOffUnset[2] = 0;
    };
    applier.Apply(410, Build(*pSheet, *pWeekly, &mapping).record);
    EXPECT_EQ(pWeekly->m_nPar3, 1) << "\"Pulse Output\"";
    EXPECT_EQ(pWeekly->m_nCamDays[1][3], 1);
    EXPECT_EQ(pWeekly->m_nCamOffTime[2][0], 17);
    EXPECT_EQ(pWeekly->m_nCamOffUnset[2], 0);
}

}  // namespace
