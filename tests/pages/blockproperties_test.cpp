// The block properties bridge: OK and Cancel for each family built so far,
// renumbering of operand elements with their lines, the simulation values,
// the message-text fields, and the ladder element mapping.
#include "blocks/blockio.h"
#include "model/connectlineobj.h"
#include "pages/iomapping.h"
#include "pagesfixture.h"

namespace {

TEST_F(BridgeTest, OkUnchangedKeepsTheBytesAndTakesOneSnapshotCancelNone) {
    doc.m_hardware.wHardwareType = 0x5188;
    const int types[] = {300, 307, 600, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611};
    for (int nType : types) {
        SCOPED_TRACE(nType);
        CBlockObj* pBlock = Add(nType);
        pBlock->m_strComment = QStringLiteral("note");
        if (nType == 300) pBlock->m_strName = QStringLiteral("AND1");
        // A new element has no operand text yet: the first OK stores the page's.
        bridge.OpenBlockProperties(*pBlock);
        const QByteArray before = doc.StoreFileBytes();
        const int nSnapshots = Snapshots();

        user = [](FakeBlockSheet&) { return false; };
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_EQ(Snapshots(), nSnapshots) << "Cancel takes no snapshot";

        user = [](FakeBlockSheet&) { return true; };
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_EQ(Snapshots(), nSnapshots + 1);
        EXPECT_TRUE(doc.StoreFileBytes() == before);
        EXPECT_EQ(pLastSheet->CommentText(), QStringLiteral("note"));
    }
}

TEST_F(BridgeTest, CommentAndNameGoBackAfterOk) {
    CBlockObj* pAnd = Add(300);
    user = [](FakeBlockSheet& sheet) {
        sheet.CommentText() = QStringLiteral("gate");
        sheet.controls.SetText(1266, QStringLiteral("START"));
        return true;
    };
    bridge.OpenBlockProperties(*pAnd);
    EXPECT_EQ(pAnd->m_strComment, QStringLiteral("gate"));
    EXPECT_EQ(pAnd->m_strName, QStringLiteral("START"));
}

TEST_F(BridgeTest, AStoredNameOverEightCharactersIsRefusedAtOk) {
    CBlockObj* pAnd = Add(300);
    pAnd->m_strName = QStringLiteral("TOOLONGNAME");
    const int nSnapshots = Snapshots();
    bridge.OpenBlockProperties(*pAnd);
    ASSERT_EQ(pLastSheet->ui.messages.size(), 1u);
    EXPECT_EQ(pLastSheet->ui.messages[0].strText, QStringLiteral("Please enter no more than 8 characters."));
    EXPECT_EQ(pLastSheet->controls.GetText(1266), QStringLiteral("TOOLONGNAME")) << "shown as stored";
    EXPECT_EQ(Snapshots(), nSnapshots);
}

TEST_F(BridgeTest, AnInputMovedToAnotherModuleIsRenumberedAndKeepsItsWires) {
    doc.m_hardware.wHardwareType = 0x5188;
    CBlockObj* pIn = Add(600);
    pIn->m_nOperand = 3;
    pIn->m_nNumber = 103;
    CBlockObj* pAnd = Add(300, QPoint(300, 100));
    CBlockObj* pOut = Add(605, QPoint(500, 100));
    CConnectLineObj* pLine = AddLine(doc, pIn, pAnd, 1);
    CConnectLineObj* pLine2 = AddLine(doc, pAnd, pOut, 0);
    user = [](FakeBlockSheet& sheet) {
        CControlTable& c = sheet.controls;
        c.SetCurSel(IoParControl::kModule,
                    c.GetEntries(IoParControl::kModule).indexOf(QStringLiteral("Ext.1")));
        sheet.Page<CConstantsIOParData>().OnModuleChange(c, {});
        c.SetCurSel(IoParControl::kOperand,
                    c.GetEntries(IoParControl::kOperand).indexOf(QStringLiteral("I3")));
        return true;
    };
    bridge.OpenBlockProperties(*pIn);

    EXPECT_EQ(pIn->m_nNumber, 135);
    EXPECT_EQ(pIn->m_nOperand, 35);
    EXPECT_EQ(pIn->m_strLabel, QStringLiteral("I3"));
    EXPECT_EQ(pLine->m_nSrcNumber, 135) << "the line follows the new number";
    EXPECT_EQ(pLine->m_pSrc, pIn);
    EXPECT_EQ(pAnd->m_nSource[1], 135) << "the driven input names the input's new number";
    EXPECT_EQ(pLine2->m_nSrcNumber, pAnd->m_nNumber) << "other lines are untouched";
    EXPECT_EQ(removedBlocks, std::vector<int>{135}) << "newer series: the fields that showed the input go";
}

TEST_F(BridgeTest, RelinkingCopiesAFunctionBlocksOutputSlotAndAnElementsNumber) {
    CBlockObj* pIn = Add(600);
    CBlockObj* pAnd = Add(300, QPoint(300, 100));
    CBlockObj* pOr = Add(301, QPoint(500, 100));
    CConnectLineObj* pInLine = AddLine(doc, pIn, pAnd, 0);
    CConnectLineObj* pGateLine = AddLine(doc, pAnd, pOr, 2);
    pAnd->m_nSource[10] = 4711;  // what a function block's output slot holds
    const int nOld = pAnd->m_nNumber;
    pAnd->m_nNumber = 9005;
    ops.UpdateLineEndNumbers(nOld);
    EXPECT_EQ(pGateLine->m_nSrcNumber, 9005);
    EXPECT_EQ(pOr->m_nSource[2], 4711) << "a function block source: its output slot";
    EXPECT_EQ(pInLine->m_nDstNumber, 9005);
    EXPECT_EQ(pIn->m_nSource[10], pAnd->m_nSource[0])
        << "the element's output slot takes the gate's input slot";

    pIn->m_nNumber = 107;
    ops.UpdateLineEndNumbers(100);
    EXPECT_EQ(pInLine->m_nSrcNumber, 107);
    EXPECT_EQ(pAnd->m_nSource[0], 107) << "an element source: its number";
}

TEST_F(BridgeTest, RenumberingRemovesMessageTextFieldsByKindAndSeries) {
    struct Row {
        int nType;
        uint16_t wHardware;
        QString strOperand;
        bool bRemoved;
    };
    const Row rows[] = {
        {609, 0x5188, QStringLiteral("AQ2"), false},  // analog output: fields kept
        {610, 0x5188, QStringLiteral("AM7"), true},   // analog flag: removed
        {606, 0x5188, QStringLiteral("X5"), false},   // open connector: kept
        {607, 0x2188, QStringLiteral("M5"), false},   // older series: kept
        {602, 0x5188, QStringLiteral("S1.3"), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nType);
        doc.m_hardware.wHardwareType = r.wHardware;
        CBlockObj* pBlock = Add(r.nType);
        removedBlocks.clear();
        const QString strOperand = r.strOperand;
        user = [strOperand](FakeBlockSheet& sheet) {
            const int nOperandList = 1001;
            sheet.controls.SetCurSel(nOperandList,
                                     sheet.controls.GetEntries(nOperandList).indexOf(strOperand));
            return true;
        };
        bridge.OpenBlockProperties(*pBlock);
        const OperandElementKind* pKind = OperandElementKindOf(r.nType);
        EXPECT_EQ(pBlock->m_nNumber,
                  pKind->nBase + ParseOperandText(*pKind, strOperand, QStringLiteral("Main")));
        EXPECT_EQ(!removedBlocks.empty(), r.bRemoved);
    }
}

TEST_F(BridgeTest, ShiftRegisterBitsParseRegisterAndBit) {
    const OperandElementKind* pShift = OperandElementKindOf(602);
    EXPECT_EQ(ParseOperandText(*pShift, QStringLiteral("S1.3"), {}), 19);
    EXPECT_EQ(ParseOperandText(*pShift, QStringLiteral("S3.15"), {}), 63);
    const OperandElementKind* pAi = OperandElementKindOf(608);
    EXPECT_EQ(ParseOperandText(*pAi, QStringLiteral("AI5"), QStringLiteral("Ext.2")), 21);
    EXPECT_EQ(ParseOperandText(*pAi, QStringLiteral("AI5"), QStringLiteral("Other")), 5)
        << "no module adds nothing";
    EXPECT_EQ(ParseOperandText(*pAi, QStringLiteral("AI"), QStringLiteral("Main")), 0) << "no digits: 0";
}

TEST_F(BridgeTest, InputSimulationValuesAreNormalisedAfterOk) {
    struct Row {
        int bAuto, nKind, nValue, nMin, nMax;
        int nExpValue, nExpMin, nExpMax;
    };
    const Row rows[] = {
        {1, 3, 20000, 5, 50, 9999, 0, 9999},  // frequency with automatic range: 0 .. 9999
        {0, 3, 7, 50, 5, 7, 5, 50},           // reversed limits are swapped
        {0, 0, 80, 5, 50, 50, 5, 50},         // the value is clamped
        {1, 0, -4, 0, 10, 0, 0, 10},
    };
    CBlockObj* pIn = Add(600);
    for (const Row& r : rows) {
        user = [r](FakeBlockSheet& sheet) {
            SimulationPageData& sim = *sheet.SimulationPage();
            sim.bAutoRange = r.bAuto;
            sim.nKind = r.nKind;
            sim.nValue = r.nValue;
            sim.nMinimum = r.nMin;
            sim.nMaximum = r.nMax;
            sheet.controls.SetCurSel(IoParControl::kOperand, 0);
            return true;
        };
        bridge.OpenBlockProperties(*pIn);
        EXPECT_EQ(pIn->m_nPar25, r.nKind);
        EXPECT_EQ(pIn->m_nSimValue, r.nExpValue);
        EXPECT_EQ(pIn->m_nMinValue, r.nExpMin);
        EXPECT_EQ(pIn->m_nMaxValue, r.nExpMax);
    }
}

TEST_F(BridgeTest, TheSimulationPageShowsTheBlockValuesModalAsStored) {
    CBlockObj* pIn = Add(600);
    pIn->m_nSimMode = 0;
    pIn->m_nSimValue = 4;
    pIn->m_nMinValue = 9;
    pIn->m_nMaxValue = 2;
    pIn->m_nPar25 = 2;
    SimulationPageData shown;
    user = [&shown](FakeBlockSheet& sheet) {
        shown = *sheet.SimulationPage();
        return false;
    };
    bridge.OpenBlockProperties(*pIn);
    EXPECT_EQ(shown.nType, 600);
    EXPECT_EQ(shown.bAutoRange, 0);
    EXPECT_EQ(shown.nMinimum, 9) << "the modal branch shows a reversed range as stored";
    EXPECT_EQ(shown.nMaximum, 2);
    EXPECT_EQ(shown.nKind, 2);
}

TEST_F(BridgeTest, HighSpeedFollowsThePageAndIsClearedAboveI3) {
    auto* pIn = static_cast<CBlockIn*>(Add(600));
    const auto pick = [this](const QString& strOperand, int bCheck) {
        user = [strOperand, bCheck](FakeBlockSheet& sheet) {
            CControlTable& c = sheet.controls;
            c.SetCurSel(IoParControl::kOperand, c.GetEntries(IoParControl::kOperand).indexOf(strOperand));
            c.SetCheck(IoParControl::kHighSpeed, bCheck);
            return true;
        };
    };
    pick(QStringLiteral("I2"), 1);
    bridge.OpenBlockProperties(*pIn);
    EXPECT_EQ(pIn->m_nInputSetting, 1);
    pick(QStringLiteral("I5"), 1);
    bridge.OpenBlockProperties(*pIn);
    EXPECT_EQ(pIn->m_nNumber, 105);
    EXPECT_EQ(pIn->m_nInputSetting, 0) << "OK on an input above I3 clears the flag";
}

TEST_F(BridgeTest, AnOperandOutsideItsKindSelectsNothingAndKeepsTheElement) {
    CBlockObj* pIn = Add(600);
    pIn->m_nOperand = 300;  // a damaged project: past the eight modules
    pIn->m_nNumber = 400;
    bridge.OpenBlockProperties(*pIn);
    EXPECT_EQ(pLastSheet->controls.GetCurSel(IoParControl::kModule), -1);
    EXPECT_TRUE(pLastSheet->controls.GetEntries(IoParControl::kOperand).isEmpty());
    EXPECT_EQ(pIn->m_nNumber, 400);
    EXPECT_EQ(pIn->m_nOperand, 300);
}

TEST_F(BridgeTest, TheCaptionIsTheOperandTextAndTheTypeName) {
    CBlockObj* pAi = Add(608);
    bridge.OpenBlockProperties(*pAi);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], BlockSheetCaption(doc, *pAi));
    EXPECT_TRUE(captions[0].startsWith(doc.FormatOperandName(pAi) + QLatin1Char(' ')));
}

TEST_F(BridgeTest, BlocksOfNoListedClassOpenNothing) {
    for (int nType : {601, 900, 901}) {
        CBlockObj* pBlock = Add(nType);
        const int nSnapshots = Snapshots();
        captions.clear();
        EXPECT_TRUE(bridge.OpenBlockProperties(*pBlock));
        EXPECT_TRUE(captions.empty()) << nType;
        EXPECT_EQ(Snapshots(), nSnapshots);
    }
}

TEST_F(BridgeTest, TheCommandOpensTheCommentFirstThenTheBlock) {
    CBlockObj* pAnd = Add(300);
    CBlockComment* pComment = AddComment(doc, QPoint(400, 400), QSize(60, 20));
    std::vector<std::string> order;
    ops.SetCommentSheetRunner([&order](CInsCommentsData&) {
        order.push_back("comment");
        return false;
    });
    ops.SetBlockSheetOpener([&order](CBlockObj&) {
        order.push_back("block");
        return true;
    });
    editor.m_pCurBlock = pAnd;
    editor.m_pCurComment = pComment;
    bool bEnabled = false, bChecked = false;
    ASSERT_TRUE(ops.OnUpdateCommand(cmd::BlockProperties, bEnabled, bChecked));
    EXPECT_TRUE(bEnabled);
    ops.OnCommand(cmd::BlockProperties);
    EXPECT_EQ(order, (std::vector<std::string>{"comment", "block"}));

    editor.m_pCurBlock = nullptr;
    editor.m_pCurComment = nullptr;
    ops.OnUpdateCommand(cmd::BlockProperties, bEnabled, bChecked);
    EXPECT_FALSE(bEnabled);
}

TEST_F(BridgeTest, ReferenceGroupsFollowTheReferenceRules) {
    CBlockObj* pTimer = Add(400);
    CBlockObj* pCounter = Add(800, QPoint(300, 300));
    pTimer->m_pRefBlock[1] = pCounter;
    pTimer->m_bUseRef[1] = 0;
    pTimer->m_nPar13 = 7;
    ReferenceGroup byPresence;
    FillReference(*pTimer, 2, doc, false, pTimer->m_nPar13, byPresence);
    EXPECT_EQ(byPresence.pRefBlock, pCounter);
    EXPECT_EQ(byPresence.bOn, 1) << "on from the referenced block's presence";
    EXPECT_EQ(byPresence.bAvailable, 1) << "the counter can be referred to";
    EXPECT_EQ(byPresence.nParam, 7);
    ReferenceGroup byFlag;
    FillReference(*pTimer, 2, doc, true, pTimer->m_nPar13, byFlag);
    EXPECT_EQ(byFlag.bOn, 0) << "on from the use flag";

    byPresence.bAvailable = 0;
    byPresence.nParam = 9;
    byPresence.pRefBlock = nullptr;
    WriteReference(*pTimer, 2, byPresence, pTimer->m_nPar13);
    EXPECT_EQ(pTimer->m_bUseRef[1], 1);
    EXPECT_EQ(pTimer->m_pRefBlock[1], nullptr);
    EXPECT_EQ(pTimer->m_nPar13, 9);
}

// ---- Ladder elements

class FakeLadderSheet : public ILadderSheet {
public:
    QString& CommentText() override { return strComment; }
    SimulationPageData* SimulationPage() override { return bHasSimulation ? &sim : nullptr; }
    LadderPageData& LadderPage() override { return page; }
    bool DoModal() override { return !pfnUser || pfnUser(*this); }

    QString strComment;
    SimulationPageData sim;
    bool bHasSimulation = true;
    LadderPageData page;
    std::function<bool(FakeLadderSheet&)> pfnUser;
};

class LadderBridgeTest : public BridgeTest {
protected:
    LadderBridgeTest() {
        doc.m_nDiagramKind = DIAGRAM_LAD;
        pfnLadderSheet = [this](CBlockObj&) -> std::unique_ptr<ILadderSheet> {
            ladderSheets.push_back(std::make_unique<FakeLadderSheet>());
            pLadder = ladderSheets.back().get();
            pLadder->pfnUser = ladderUser;
            return std::make_unique<LadderRef>(*pLadder);
        };
    }
    CBlockObj* Element(int nType, int nOperand) {
        CBlockObj* p = Add(nType);
        p->m_nOperand = nOperand;
        return p;
    }
    // The bridge's handle on a sheet the test keeps.
    class LadderRef : public ILadderSheet {
    public:
        explicit LadderRef(FakeLadderSheet& sheet) : m_sheet(sheet) {}
        QString& CommentText() override { return m_sheet.CommentText(); }
        SimulationPageData* SimulationPage() override { return m_sheet.SimulationPage(); }
        LadderPageData& LadderPage() override { return m_sheet.LadderPage(); }
        bool DoModal() override { return m_sheet.DoModal(); }

    private:
        FakeLadderSheet& m_sheet;
    };
    std::function<bool(FakeLadderSheet&)> ladderUser;
    std::vector<std::unique_ptr<FakeLadderSheet>> ladderSheets;
    FakeLadderSheet* pLadder = nullptr;
};

TEST_F(LadderBridgeTest, TwoContactsOnOneInputShareCommentAndSimulationSettings) {
    CBlockObj* pFirst = Element(700, 101);
    CBlockObj* pSecond = Element(701, 101);
    ladderUser = [](FakeLadderSheet& sheet) {
        sheet.strComment = QStringLiteral("start");
        sheet.sim.bAutoRange = 0;
        sheet.sim.nKind = 0;
        sheet.sim.nValue = 50;
        sheet.sim.nMinimum = 10;
        sheet.sim.nMaximum = 5;
        return true;
    };
    const int nSnapshots = Snapshots();
    bridge.OpenBlockProperties(*pFirst);
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    EXPECT_EQ(doc.m_mapOperandNames[101], QStringLiteral("start"));
    EXPECT_EQ(doc.m_mapSimSettings[101], (SimSettingRecord{0, 10, 5, 10, 0})) << "swapped, then clamped";

    ladderUser = [](FakeLadderSheet&) { return false; };
    bridge.OpenBlockProperties(*pSecond);
    EXPECT_EQ(pLadder->strComment, QStringLiteral("start")) << "the second contact shows the same comment";
    EXPECT_EQ(pLadder->sim.nValue, 10);
    EXPECT_EQ(pLadder->sim.nMaximum, 10);
}

TEST_F(LadderBridgeTest, ANewContactOperandHasDefaultSimulationSettings) {
    CBlockObj* pMake = Element(700, 100);
    CBlockObj* pAnalog = Element(702, 4001);
    SimulationPageData shown;
    ladderUser = [&shown](FakeLadderSheet& sheet) {
        shown = sheet.sim;
        return false;
    };
    bridge.OpenBlockProperties(*pMake);
    EXPECT_EQ(shown.bAutoRange, 1);
    EXPECT_EQ(shown.nMaximum, 9999);
    EXPECT_EQ(shown.nKind, 0);
    bridge.OpenBlockProperties(*pAnalog);
    EXPECT_EQ(shown.nMaximum, 1000);
    EXPECT_EQ(pLadder->page.nOperand, 4001);
    EXPECT_EQ(pLadder->page.nType, 702);
}

TEST_F(LadderBridgeTest, AMovedContactRemovesTheOldOperandFieldsOnlyWhenUnused) {
    CBlockObj* pFirst = Element(700, 101);
    Element(700, 101);
    ladderUser = [](FakeLadderSheet& sheet) {
        sheet.page.nOperand = 102;
        return true;
    };
    bridge.OpenBlockProperties(*pFirst);
    EXPECT_EQ(pFirst->m_nOperand, 102);
    EXPECT_TRUE(removedOperands.empty()) << "another contact still uses I1";

    CBlockObj* pLast = Element(700, 110);
    bridge.OpenBlockProperties(*pLast);
    EXPECT_EQ(removedOperands, std::vector<int>{110});
}

TEST_F(LadderBridgeTest, ACoilKeepsItsCommentUnderTheOldOperand) {
    CBlockObj* pCoil = Element(703, 1320);
    doc.m_mapOperandNames[1320] = QStringLiteral("lamp");
    ladderUser = [](FakeLadderSheet& sheet) {
        EXPECT_EQ(sheet.strComment, QStringLiteral("lamp"));
        sheet.strComment = QStringLiteral("light");
        sheet.page.nOperand = 1321;
        return true;
    };
    bridge.OpenBlockProperties(*pCoil);
    EXPECT_EQ(pLadder->page.nElementNumber, pCoil->m_nNumber);
    EXPECT_EQ(doc.m_mapOperandNames[1320], QStringLiteral("light"));
    EXPECT_EQ(pCoil->m_nOperand, 1321);
    EXPECT_EQ(removedOperands, std::vector<int>{1320}) << "no other element has M4";
}

TEST_F(LadderBridgeTest, AContactOnACoilElementTakesTheCoilOperandComment) {
    CBlockObj* pCoil = Element(703, 600);
    doc.m_mapOperandNames[600] = QStringLiteral("motor");
    CBlockObj* pContact = Element(700, pCoil->m_nNumber);
    ladderUser = [](FakeLadderSheet& sheet) {
        EXPECT_EQ(sheet.strComment, QStringLiteral("motor"));
        sheet.strComment = QStringLiteral("pump");
        return true;
    };
    bridge.OpenBlockProperties(*pContact);
    EXPECT_EQ(doc.m_mapOperandNames[600], QStringLiteral("pump"));
}

TEST_F(LadderBridgeTest, WithoutALadderSheetNothingOpens) {
    pfnLadderSheet = nullptr;
    CBlockObj* pMake = Element(700, 100);
    const int nSnapshots = Snapshots();
    EXPECT_TRUE(bridge.OpenBlockProperties(*pMake));
    EXPECT_EQ(Snapshots(), nSnapshots);
}

}  // namespace
