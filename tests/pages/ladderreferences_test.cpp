// Ladder operand references without widgets: the reference page's lists,
// preselection, typed search and parse; the record of the ladder sheet's
// Apply; the entries of the Select Block dialog.
#include <gtest/gtest.h>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/undostore.h"
#include "pages/proppageladiodata.h"
#include "pages/propshladiodata.h"
#include "pages/selectblockdata.h"
#include "simulation/simulationpagedata.h"

namespace {

class LadderDocTest : public ::testing::Test {
protected:
    LadderDocTest() {
        RegisterBlockLibrary();
        BuildBlockNameTable(false);
        doc.m_nDiagramKind = DIAGRAM_LAD;
    }
    CBlockObj* Add(int nType, int nOperand = -1) {
        CBlockObj* p = doc.AddObject(CreateBlockByType(nType, nullptr));
        if (nOperand >= 0) p->m_nOperand = nOperand;
        return p;
    }
    CBlockObj* AddFunctionBlock(int nType, bool bWordOutput) {
        CBlockObj* p = Add(nType);
        p->m_byCapability = bWordOutput ? (p->m_byCapability | CapabilityMask::kWordOutput)
                                        : (p->m_byCapability & ~CapabilityMask::kWordOutput);
        return p;
    }
    QStringList Entries(int nType, int nCurrent = 0, int nElement = 0) {
        return LadderRefs::CandidateEntries(doc, nType, nCurrent, nElement);
    }
    // The page of an element as the view fills it, after its list was built.
    CPropPageLadIOData Page(const CBlockObj& element) {
        CPropPageLadIOData page;
        page.m_members = {element.m_nOperand, element.m_nNumber, element.m_nType};
        page.Fill(&doc);
        return page;
    }
    static QString Selected(const CPropPageLadIOData& page) {
        return page.m_nSelection >= 0 ? page.m_entries[page.m_nSelection] : QString();
    }

    CDorvaDoc doc{nullptr};
};

// ---- Lists

TEST_F(LadderDocTest, AMakeContactListsFixedEntriesThenCoilsAndDigitalBlocksInNumberOrder) {
    AddFunctionBlock(300, false);  // B0
    AddFunctionBlock(300, true);   // B1, a word output: not offered
    Add(703, 1316 + 7);            // M7
    Add(704, 600 + 16 + 3);        // Q103
    Add(703, 600);                 // Q000
    struct Case {
        uint16_t wHardware;
        int nKeys;
        int nShiftBits;
    };
    for (const Case& c : {Case{0x5188, 5, 64}, Case{0x2188, 0, 16}}) {
        SCOPED_TRACE(c.wHardware);
        doc.m_hardware.wHardwareType = c.wHardware;
        const QStringList list = Entries(700);
        ASSERT_EQ(list.size(), 128 + c.nKeys + 2 + c.nShiftBits + 4);
        EXPECT_EQ(list[0], QStringLiteral("I000[Input]"));
        EXPECT_EQ(list[17], QStringLiteral("I101[Input]"));
        EXPECT_EQ(list[127], QStringLiteral("I715[Input]"));
        int i = 128;
        if (c.nKeys) {
            EXPECT_EQ(list[i], QStringLiteral("F0[TD Function key]"));
        }
        i += c.nKeys;
        EXPECT_EQ(list[i++], QStringLiteral("High[Status 1 (high)]"));
        EXPECT_EQ(list[i++], QStringLiteral("Low[Status 0 (low)]"));
        EXPECT_EQ(list[i + 4], QStringLiteral("S0.4[Shift register bit]"));
        i += c.nShiftBits;
        EXPECT_EQ(list.mid(i), (QStringList{"Q000[Output]", "Q103[Output]", "M7[Flag]", "B0[AND]"}));
    }
    EXPECT_EQ(Entries(701), Entries(700)) << "the break contact lists the same";
}

TEST_F(LadderDocTest, AnAnalogContactListsAnalogInputsThenDrivenAnalogOperandsAndWordBlocks) {
    AddFunctionBlock(300, false);
    AddFunctionBlock(300, true);  // B1
    Add(705, 4288 + 2);           // AM2
    Add(705, 4230 + 4 + 2);       // AQ102
    const QStringList list = Entries(702);
    ASSERT_EQ(list.size(), 64 + 3);
    EXPECT_EQ(list[9], QStringLiteral("AI101[Analog input]"));
    EXPECT_EQ(list.mid(64), (QStringList{"AQ102[Analog output]", "AM2[Analog flag]", "B1[AND]"}));
}

TEST_F(LadderDocTest, CoilsOfferOnlyFreeOperandsAndTheirOwn) {
    CBlockObj* pFirst = Add(703, 1316 + 3);
    CBlockObj* pSecond = Add(703, 1316 + 3);
    Add(704, 1316 + 5);
    const QStringList second = Entries(703, pSecond->m_nOperand, pSecond->m_nNumber);
    EXPECT_TRUE(second.contains(QStringLiteral("M3[Flag]"))) << "its own flag";
    EXPECT_FALSE(second.contains(QStringLiteral("M5[Flag]")));
    const QStringList fresh = Entries(703, 0, 21999);
    EXPECT_FALSE(fresh.contains(QStringLiteral("M3[Flag]")));
    EXPECT_EQ(fresh.size(), 512 - 2 + 64 + 128);
    EXPECT_EQ(fresh.first(), QStringLiteral("M0[Flag]"));
    EXPECT_TRUE(fresh.contains(QStringLiteral("Q707[Output]")));
    EXPECT_FALSE(fresh.contains(QStringLiteral("Q008[Output]"))) << "eight outputs per module";
    EXPECT_EQ(fresh.last(), QStringLiteral("X127[Open connector]"));
    (void)pFirst;
}

TEST_F(LadderDocTest, NoOpenConnectorWhileAContactNamesTheCoil) {
    CBlockObj* pCoil = Add(703, 600);
    CBlockObj* pContact = Add(701, pCoil->m_nNumber);
    const auto hasX = [this, pCoil] {
        return Entries(703, pCoil->m_nOperand, pCoil->m_nNumber)
            .contains(QStringLiteral("X0[Open connector]"));
    };
    EXPECT_FALSE(hasX());
    pContact->m_nOperand = 100;
    EXPECT_TRUE(hasX());
}

TEST_F(LadderDocTest, AnAnalogOutputElementListsItsAnalogOutputsUnderItsOwnName) {
    const QString strSaved = g_mapTypeDisplayNames[705];
    g_mapTypeDisplayNames[705] = QStringLiteral("[LAD out]");
    const QStringList list = Entries(705, 0, 22000);
    g_mapTypeDisplayNames[705] = strSaved;
    ASSERT_EQ(list.size(), 512 + 32);
    EXPECT_EQ(list[0], QStringLiteral("AM0[Analog flag]"));
    EXPECT_EQ(list[512 + 6], QStringLiteral("AQ102[LAD out]"));
}

// ---- Parse

TEST_F(LadderDocTest, ParseTurnsEntryTextsIntoReferences) {
    CBlockObj* pCoilQ = Add(703, 600 + 16 + 2);
    CBlockObj* pInvM = Add(704, 1316 + 7);
    CBlockObj* pInvQ = Add(704, 600 + 5);
    CBlockObj* pAnalog = Add(705, 4230 + 4 + 2);
    CBlockObj* pAnalogFlag = Add(705, 4288 + 12);
    constexpr int kKeep = 777;
    struct Case {
        int nType;
        const char* pszText;
        int nExpected;
    };
    const Case cases[] = {
        {700, "I102[Input]", 134},
        {700, "F3[TD Function key]", 1303},
        {701, "High[Status 1 (high)]", 2900},
        {701, "Low[Status 0 (low)]", 1870},
        {700, "S0.10[Shift register bit]", 1010},
        {700, "S3.15[Shift register bit]", 1063},
        {702, "AI704[Analog input]", 4060},
        {700, "Q102[Output]", pCoilQ->m_nNumber},
        {700, "Q005[Output]", pInvQ->m_nNumber},
        {700, "Q300[Output]", kKeep},
        {701, "M7[Flag]", pInvM->m_nNumber},
        {702, "AQ102[Analog output]", pAnalog->m_nNumber},
        {702, "AM12[Analog flag]", pAnalogFlag->m_nNumber},
        {700, "B12[AND]", 9012},
        {700, "Z1[Input]", kKeep},
        {700, "q102[Output]", kKeep},
        {703, "Q102[Output]", 618},
        {704, "M511[Flag]", 1827},
        {703, "X5[Open connector]", 4805},
        {705, "AQ301[Analog output]", 4243},
        {705, "AM511[Analog flag]", 4799},
        {703, "I000[Input]", kKeep},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LadderRefs::ParseReference(doc, c.nType, QString::fromLatin1(c.pszText), kKeep),
                  c.nExpected)
            << c.nType << " " << c.pszText;
}

// ---- Preselection and typed search

TEST_F(LadderDocTest, PreselectionFindsTheExactOperandBeforeLongerOnes) {
    doc.m_hardware.wHardwareType = 0x5188;
    Add(703, 1316 + 40);
    CBlockObj* pFour = Add(703, 1316 + 4);
    EXPECT_EQ(Selected(Page(*pFour)), QStringLiteral("M4[Flag]"));
    CBlockObj* pShift = Add(700, 1000 + 1);
    EXPECT_EQ(Selected(Page(*pShift)), QStringLiteral("S0.1[Shift register bit]"));
    CBlockObj* pOnCoil = Add(701, pFour->m_nNumber);
    EXPECT_EQ(Selected(Page(*pOnCoil)), QStringLiteral("M4[Flag]")) << "the coil element's flag";
}

TEST_F(LadderDocTest, WithoutAMatchingEntryTheFirstIsSelected) {
    CBlockObj* pLost = Add(700, 21500);  // names no coil element
    EXPECT_EQ(Page(*pLost).m_nSelection, 0);
    CBlockObj* pOdd = Add(700, 50);  // outside every range
    EXPECT_EQ(Page(*pOdd).m_nSelection, 0);
    CPropPageLadIOData noDoc;
    noDoc.m_members = {100, 12000, 700};
    noDoc.Fill(nullptr);
    EXPECT_TRUE(noDoc.m_entries.isEmpty());
    EXPECT_EQ(noDoc.m_nSelection, -1);
    noDoc.LadRefFromText();
    EXPECT_EQ(noDoc.m_members.nOperand, 100);
}

TEST_F(LadderDocTest, TypedSearchSelectsTheFirstEntryWithThePrefix) {
    for (int c = 0; c < 8; ++c) Add(703, 600 + c);  // module 0 all taken
    CBlockObj* pCoil = Add(703, 1316);
    Add(703, 600 + 16);  // Q100 taken
    CPropPageLadIOData page = Page(*pCoil);
    EXPECT_TRUE(page.OnSearchTextChange(QStringLiteral("q1")));
    EXPECT_EQ(Selected(page), QStringLiteral("Q101[Output]"));
    const int nBefore = page.m_nSelection;
    EXPECT_FALSE(page.OnSearchTextChange(QStringLiteral("Z")));
    EXPECT_EQ(page.m_nSelection, nBefore);
    page.LadRefFromText();
    EXPECT_EQ(page.m_members.nOperand, 600 + 16 + 1);
}

TEST_F(LadderDocTest, ABreakContactOnAFlagStoresTheCoilAndReopensOnTheFlag) {
    CBlockObj* pCoil = Add(703, 1316 + 7);
    CBlockObj* pBreak = Add(701, 100);
    CPropPageLadIOData page = Page(*pBreak);
    ASSERT_TRUE(page.OnSearchTextChange(QStringLiteral("M7")));
    page.LadRefFromText();
    EXPECT_EQ(page.m_members.nOperand, pCoil->m_nNumber);
    pBreak->m_nOperand = page.m_members.nOperand;
    EXPECT_EQ(Selected(Page(*pBreak)), QStringLiteral("M7[Flag]"));
}

// ---- Apply record

class LadderApplyTest : public LadderDocTest {
protected:
    IoBlockParams Apply(CBlockObj& element, SimulationPageData* pSim, const QString& strSelect = {}) {
        CPropPageLadIOData page = Page(element);
        if (!strSelect.isEmpty()) page.OnSearchTextChange(strSelect);
        return LadderSheetApply::BuildRecord(doc, element, QStringLiteral("note"), pSim, page, true);
    }
};

TEST_F(LadderApplyTest, DigitalInputsAreNormalisedAsOnOk) {
    struct Case {
        int bAuto, nKind, nValue, nMin, nMax;
        int nWantValue, nWantMin, nWantMax;
    };
    const Case cases[] = {
        {1, 3, 12000, 5, 50, 9999, 0, 9999},  // frequency with automatic range
        {0, 3, 80, 5, 50, 50, 5, 50},         // no automatic range: the user's limits
        {0, 0, 1, 50, 5, 5, 5, 50},           // reversed limits swapped, value clamped
        {1, 0, -3, 0, 10, 0, 0, 10},          // not a frequency: range kept
    };
    CBlockObj* pMake = Add(700, 102);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nValue);
        SimulationPageData sim;
        sim.nType = 700;
        sim.bAutoRange = c.bAuto;
        sim.nKind = c.nKind;
        sim.nValue = c.nValue;
        sim.nMinimum = c.nMin;
        sim.nMaximum = c.nMax;
        sim.bValueChanged = 1;
        const IoBlockParams r = Apply(*pMake, &sim);
        EXPECT_EQ(r.bAutoRange, c.bAuto);
        EXPECT_EQ(r.nInputKind, c.nKind);
        EXPECT_EQ(std::tuple(r.nSimValue, r.nMinimum, r.nMaximum),
                  std::tuple(c.nWantValue, c.nWantMin, c.nWantMax));
        EXPECT_EQ(std::tuple(sim.nValue, sim.nMinimum, sim.nMaximum),
                  std::tuple(c.nWantValue, c.nWantMin, c.nWantMax))
            << "the page shows what was sent";
        EXPECT_EQ(sim.bValueChanged, 0);
        EXPECT_EQ(r.strComment, QStringLiteral("note"));
        EXPECT_EQ(r.nOperandNumber, 102);
        EXPECT_EQ(r.nBlockNumber, pMake->m_nNumber);
    }
}

TEST_F(LadderApplyTest, AnAnalogInputTakesItsConsumersRangeAndIsStored) {
    CBlockObj* pContact = Add(702, 4000);
    SimulationPageData sim;
    sim.nType = 702;
    sim.bAutoRange = 1;
    sim.nValue = 5000;
    sim.nMinimum = 0;
    sim.nMaximum = 1000;
    IoBlockParams r = Apply(*pContact, &sim);
    EXPECT_EQ(std::tuple(r.nSimValue, r.nMinimum, r.nMaximum), std::tuple(1000, 0, 1000)) << "no consumer";
    EXPECT_EQ(doc.m_mapSimSettings[4000][2], 0);
    EXPECT_EQ(doc.m_mapSimSettings[4000][3], 1000);

    sim.bAutoRange = 0;
    sim.nMinimum = 5000;
    sim.nMaximum = -500;
    sim.nValue = -800;
    r = Apply(*pContact, &sim);
    EXPECT_EQ(std::tuple(r.nSimValue, r.nMinimum, r.nMaximum), std::tuple(-500, -500, 5000))
        << "swapped, clamped";
    EXPECT_EQ(doc.m_mapSimSettings[4000][1], -500);
    EXPECT_EQ(doc.m_mapSimSettings[4000][3], 5000);
}

TEST_F(LadderApplyTest, OtherReferencesCarryNoSimulationValuesAndParseTheSelection) {
    CBlockObj* pCoil = Add(703, 1316 + 1);
    SimulationPageData untouched;
    untouched.nValue = 42;
    IoBlockParams r = Apply(*pCoil, &untouched, QStringLiteral("Q1"));
    EXPECT_EQ(r.nSimValue, 0);
    EXPECT_EQ(untouched.nValue, 42);
    EXPECT_EQ(r.nOperandNumber, 616);
    CBlockObj* pContact = Add(700, 100);
    r = Apply(*pContact, nullptr, QStringLiteral("I1"));
    EXPECT_EQ(r.nOperandNumber, 132) << "without a simulation page only the reference";
    EXPECT_EQ(r.nMaximum, 0);
}

// ---- Select Block

class SelectBlockTest : public LadderDocTest {
protected:
    QStringList Texts() {
        CSelectBlockData data;
        data.Fill(&doc);
        return data.Texts();
    }
};

TEST_F(SelectBlockTest, FunctionBlocksAndInputsSortByTheirKeys) {
    doc.m_nDiagramKind = DIAGRAM_FBD;
    CBlockObj* pIn = Add(600);
    pIn->m_nNumber = 100;
    CBlockObj* pB12 = Add(300);
    pB12->m_nNumber = 9012;
    CBlockObj* pB3 = Add(301);
    pB3->m_nNumber = 9003;
    CBlockObj* pShift = Add(602);
    pShift->m_nNumber = 1000 + 16 + 5;
    CBlockObj* pAq = Add(609);
    pAq->m_nNumber = 4230 + 4 + 2;
    CBlockObj* pKey = Add(601);
    EXPECT_EQ(Texts(), (QStringList{"AQ102[Analog output]", "B3[AND(Edge)]", "B12[AND]", "I000[Input]",
                                    "S1.5[Shift register bit]"}));
    (void)pKey;
}

TEST_F(SelectBlockTest, LadderElementsShowTheirOperandAndSortByElementNumber) {
    CBlockObj* pCoil = Add(703, 600 + 16 + 2);
    CBlockObj* pSecond = Add(700, 100 + 32 + 2);
    CBlockObj* pFirst = Add(700, 100 + 32 + 2);
    std::swap(pFirst->m_nNumber, pSecond->m_nNumber);  // document order differs from element order
    Add(701, 1000 + 16 + 5);
    Add(704, 4805);
    Add(703, 4805);
    Add(701, pCoil->m_nNumber);
    Add(702, 4000 + 9);
    Add(700, 2900);
    Add(700, 9012);
    Add(700, 21900);  // names no coil element
    CSelectBlockData data;
    data.Fill(&doc);
    EXPECT_EQ(data.Texts(), (QStringList{"AI101[Analog contact]", "B12[Make contact]", "High[Make contact]",
                                         "I102[Make contact]", "I102[Make contact]", "I21800[Make contact]",
                                         "Q102[Break contact]", "Q102[Relay coil]", "S1.05[Break contact]",
                                         "X5[Inverted output]", "X5[Relay coil]"}));
    EXPECT_EQ(data.NumberAt(3), pFirst->m_nNumber);
    EXPECT_EQ(data.NumberAt(4), pSecond->m_nNumber);
    EXPECT_LT(data.NumberAt(3), data.NumberAt(4));
}

TEST_F(SelectBlockTest, TypedSearchAndSelectionCentreTheView) {
    doc.m_nDiagramKind = DIAGRAM_FBD;
    for (int n : {9012, 9003, 9020}) Add(300)->m_nNumber = n;
    CSelectBlockData data;
    std::vector<int> centred;
    data.m_pfnCenterOnBlock = [&centred](int n) { centred.push_back(n); };
    data.Fill(&doc);
    EXPECT_EQ(data.Selection(), -1);
    EXPECT_EQ(data.OnSearchTextChange(QStringLiteral("b1")), 1);
    EXPECT_EQ(centred, std::vector<int>{9012});
    EXPECT_EQ(data.OnSearchTextChange(QStringLiteral("Z")), -1);
    EXPECT_EQ(data.Selection(), 1) << "no match changes nothing";
    data.OnSelect(2);
    data.OnSelect(7);
    EXPECT_EQ(centred, (std::vector<int>{9012, 9020}));
}

}  // namespace
