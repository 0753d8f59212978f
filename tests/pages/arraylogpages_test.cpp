// The pages of the mathematical instruction and multiplexer, the data array,
// motion and CRC blocks and the data log without their widgets, and their
// rows of the block properties bridge: captions and priorities, value and
// count limits, notes and layouts by type, references, the data log's
// choices, items and stored numbers, and OK and Cancel through the bridge.
#include "blocks/analogblocks.h"
#include "blocks/datalogblock.h"
#include "model/nametables.h"
#include "pages/amathmuxdata.h"
#include "pages/applyrecord.h"
#include "pages/arrmxivdata.h"
#include "pages/datalogdata.h"
#include "pagesfixture.h"

namespace {

using namespace AMathMuxControl;
using namespace ARRMXIVControl;

// A document with blocks to refer to and the pages opened as their sheet does.
class ArrayLogPageTest : public ::testing::Test {
protected:
    ArrayLogPageTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
    }
    CBlockObj* Add(int nType) { return doc.AddObject(CreateBlockByType(nType, nullptr)); }

    // The template's lists, the framework's exchange into the controls, the
    // page's initialisation.
    template <class Page>
    void Open(Page& page, int nType, int nOwn = -1) {
        page.m_context.pDoc = &doc;
        page.m_nType = nType;
        page.m_nBlockNumber = nOwn;
        page.m_pfnApplyTabOrder = [this](const std::vector<int>& chain) { tabChain = chain; };
        page.FillTemplateLists(c);
        CDataExchange load(c, false);
        page.DoDataExchange(load);
        page.OnInitDialog(c, texts);
    }
    // The exchange back with its checks; the message shown, empty when it passed.
    QString Save(CParamPageData& page) {
        ui.messages.clear();
        CDataExchange save(c, true, &ui);
        page.DoDataExchange(save);
        failedControl = save.FailedControl();
        if (!save.Failed()) return QString();
        return ui.messages.empty() ? QStringLiteral("(failed)") : ui.messages.back().strText;
    }

    CDorvaDoc doc{nullptr};
    CControlTable c;
    PageTexts texts;
    ScriptedUiServices ui;
    std::vector<int> tabChain;
    int failedControl = -1;
};

// ---- Mathematical instruction and multiplexer

TEST_F(ArrayLogPageTest, TheMultiplexerShowsSelectInputCaptionsAndNoOperators) {
    for (const int nType : {815, 816}) {
        SCOPED_TRACE(nType);
        c = CControlTable();
        CAMathMuxData page;
        Open(page, nType);
        const bool bMath = nType == 815;
        const QStringList captions =
            bMath ? QStringList{"V1", "V2", "V3", "V4"}
                  : QStringList{"V1(S1=0;S2=0)", "V2(S1=0;S2=1)", "V3(S1=1;S2=0)", "V4(S1=1;S2=1)"};
        for (int k = 0; k < kValueCount; ++k) EXPECT_EQ(c.GetText(kGroups[k]), captions[k]);
        for (int nId : {kOperatorLists[0], kOperatorLabels[2], kPriorityLists[1], kPriorityLabels[0],
                        kEnOffLabel, kEnOffZero, kEnOffLast})
            EXPECT_EQ(c.IsControlVisible(nId), bMath) << nId;
        EXPECT_EQ(c.Find(kSpins[1]).nSpinMin, -32768);
        EXPECT_EQ(c.Find(kSpins[1]).nSpinMax, 32767);
        EXPECT_EQ(c.GetText(kDecimalsSample), QStringLiteral("+12345"));
        // The operators' and priorities' places in the Tab chain belong to 815 only.
        const bool bHasOperators =
            std::find(tabChain.begin(), tabChain.end(), kOperatorLists[0]) != tabChain.end();
        EXPECT_EQ(bHasOperators, bMath);
        EXPECT_EQ(tabChain.back(), PageControl::kProtection);
    }
}

TEST_F(ArrayLogPageTest, PrioritiesStayAPermutation) {
    CAMathMuxData page;
    Open(page, 815);
    EXPECT_EQ(c.GetCurSel(kPriorityLists[0]), 2);  // H, M, L
    EXPECT_EQ(c.GetCurSel(kPriorityLists[2]), 0);
    c.SetCurSel(kPriorityLists[2], 2);  // "H" picked in Priority 3
    page.OnPriorityChanged(c, 2);
    EXPECT_EQ(c.GetCurSel(kPriorityLists[0]), 0);
    EXPECT_EQ(page.m_nPriority, (std::array<int, 3>{0, 1, 2}));
    EXPECT_TRUE(page.IsModified());
    EXPECT_TRUE(Save(page).isEmpty());
    EXPECT_EQ(page.m_nPriority, (std::array<int, 3>{0, 1, 2}));

    // A damaged priority shows no entry and is kept until the user picks it.
    c = CControlTable();
    CAMathMuxData damaged;
    damaged.m_nPriority = {7, 1, 0};
    damaged.m_nOperator = {9, 0, 1};
    Open(damaged, 815);
    EXPECT_EQ(c.GetCurSel(kPriorityLists[0]), -1);
    EXPECT_EQ(c.GetCurSel(kOperatorLists[0]), -1);
    c.SetCurSel(kPriorityLists[1], 0);  // "L" in Priority 2
    damaged.OnPriorityChanged(c, 1);
    EXPECT_EQ(c.GetCurSel(kPriorityLists[2]), 1);
    EXPECT_TRUE(Save(damaged).isEmpty());
    EXPECT_EQ(damaged.m_nPriority, (std::array<int, 3>{7, 0, 1}));
    EXPECT_EQ(damaged.m_nOperator[0], 9);
}

TEST_F(ArrayLogPageTest, ValuesAreCheckedAsIntegersInTheirRange) {
    CAMathMuxData page;
    Open(page, 815);
    c.SetText(kEdits[1], QStringLiteral("40000"));
    EXPECT_EQ(Save(page), QStringLiteral("Please enter an integer between -32768 and 32767."));
    EXPECT_EQ(failedControl, kEdits[1]);
    c.SetText(kEdits[1], QStringLiteral("12a"));
    EXPECT_EQ(Save(page), QStringLiteral("Please enter an integer."));
    c.SetText(kEdits[1], QStringLiteral("-32768"));
    EXPECT_TRUE(Save(page).isEmpty());
    EXPECT_EQ(page.m_nValue[1], -32768);

    // Decimals above 3 become 3, and the sample follows.
    c.SetText(kDecimals, QStringLiteral("7"));
    page.OnDecimalsChange(c);
    EXPECT_EQ(c.GetText(kDecimals), QStringLiteral("3"));
    EXPECT_EQ(c.GetText(kDecimalsSample), QStringLiteral("+12.345"));
    EXPECT_EQ(DecimalsSample(4), QString());
}

TEST_F(ArrayLogPageTest, ValueReferencesShowTheirBlockAndAreDroppedWhenTurnedOff) {
    const int nOwn = Add(815)->m_nNumber;
    for (int i = 0; i < 11; ++i) Add(800);
    CBlockObj* pB1 = doc.FindObjectByNumber(9001);
    CBlockObj* pAnd = Add(300);  // a logic block lends no value: it is no entry
    CAMathMuxData page;
    for (ReferenceGroup& ref : page.m_refs) ref.bAvailable = 1;
    page.m_refs[0] = {0, 1, 1, pB1, -1};
    page.m_refs[2] = {0, 1, 1, pAnd, -1};
    page.m_nValue[3] = 55;
    Open(page, 815, nOwn);
    EXPECT_TRUE(c.IsControlVisible(kLists[0]));
    EXPECT_FALSE(c.IsControlVisible(kEdits[0]));
    EXPECT_EQ(c.GetText(kLists[0]), ReferenceList::Entries(doc, nOwn)[0]);
    EXPECT_TRUE(c.GetText(kLists[0]).startsWith(QStringLiteral("B1")));
    EXPECT_EQ(c.GetCurSel(kLists[2]), 0);  // the unlisted block shows the first entry
    EXPECT_TRUE(c.IsControlEnabled(kButtons[3]));

    // B10 is picked for V1, then V1 is turned off again.
    c.SetCurSel(kLists[0], 9);
    page.OnReferenceSelChange(c, 0);
    EXPECT_EQ(page.m_refs[0].pRefBlock, doc.FindObjectByNumber(9010));
    page.OnReference(c, 0);
    EXPECT_FALSE(c.IsControlVisible(kLists[0]));
    EXPECT_TRUE(c.IsControlVisible(kEdits[0]));
    EXPECT_EQ(page.m_refs[0].pRefBlock, nullptr);
    EXPECT_EQ(page.m_refs[0].nIndex, -1);
    EXPECT_EQ(tabChain[1], kEdits[0]);
    c.SetText(kEdits[0], QStringLiteral("-12"));
    ASSERT_TRUE(Save(page).isEmpty());
    page.OnOK(c);
    EXPECT_EQ(page.m_nValue[0], -12);
    EXPECT_EQ(page.m_refs[0].pRefBlock, nullptr);
    EXPECT_EQ(c.GetCurSel(kLists[0]), 0);
    EXPECT_EQ(page.m_refs[2].pRefBlock, pAnd);  // still on: kept
    EXPECT_EQ(page.m_nValue[3], 55);
}

// ---- Data array, motion and CRC

TEST_F(ArrayLogPageTest, TheLayoutFollowsTheType) {
    struct Case {
        int nType;
        std::vector<int> shown;
        std::vector<int> hidden;
        QString strAddressLabel;
        QString strCountLabel;
    };
    const Case cases[] = {
        {844, {kMode, kReference1, kArea, kAddress, kCount, kReference2}, {kSteps, kCountNote}, "", ""},
        {845,
         {kMode, kReference1, PageControl::kProtection},
         {kAddressLabel, kArea, kAddress, kCountLabel, kCount, kReference2, kSteps},
         "",
         ""},
        {849,
         {kMode, kArea, kCount, kReference2, kCountNote, kModeNote},
         {kReference1, kAddress, kSteps},
         "Pin",
         "Speed"},
        {850, {kMode, kArea, kCount, kReference1, kReference2, kSteps}, {kAddress}, "Pin", "Speed"},
        {851,
         {kArea, kCount, kReference2, kCountNote},
         {kMode, kModeLabel, kSteps, kReference1, kAddress},
         "Pin",
         "Pulse Width"},
        {852, {kArea, kCount, kSteps, kReference1}, {kMode, kAddress, kModeNote}, "Pin", "Pulse Width"},
        {856, {kMode, kArea, kAddress, kCount}, {kReference1, kReference2, kSteps, kStepsLabel}, "", ""},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.nType);
        c = CControlTable();
        c.SetText(kAddressLabel, QStringLiteral("Data Address"));
        c.SetText(kCountLabel, QStringLiteral("Count"));
        c.MoveControl(kMode, QRect(104, 42, 150, 24));
        c.MoveControl(kArea, QRect(104, 74, 60, 24));
        CARRMXIVData page;
        Open(page, t.nType);
        for (int nId : t.shown) EXPECT_TRUE(c.IsControlVisible(nId)) << nId;
        for (int nId : t.hidden) EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
        if (!t.strAddressLabel.isEmpty()) {
            EXPECT_EQ(c.GetText(kAddressLabel), t.strAddressLabel);
        }
        if (!t.strCountLabel.isEmpty()) {
            EXPECT_EQ(c.GetText(kCountLabel), t.strCountLabel);
        }
        EXPECT_EQ(page.HasCurrentValueGroup(), t.nType < 849 || t.nType > 852);
    }
    // The pins of a stepping motor reach to the right edge of the mode list, which grows by a third.
    EXPECT_EQ(CARRMXIVData::StepNote(1), QStringLiteral("(0.01ms/step)"));
    c = CControlTable();
    c.MoveControl(kMode, QRect(104, 42, 150, 24));
    c.MoveControl(kArea, QRect(104, 74, 60, 24));
    CARRMXIVData motor;
    motor.m_nArea = 1;
    Open(motor, 850);
    EXPECT_EQ(c.ControlRect(kArea), QRect(104, 74, 150, 24));
    EXPECT_EQ(c.ControlRect(kMode).width(), 200);
    EXPECT_EQ(c.GetEntries(kArea), (QStringList{"Q0~Q3", "Q4~Q7"}));
    EXPECT_EQ(c.GetCurSel(kArea), 1);
    EXPECT_EQ(c.GetText(kStepsLabel), QString());
    EXPECT_EQ(c.GetEntries(kMode).size(), 2);
    EXPECT_EQ(c.GetText(kModeNote), QStringLiteral("(0.005ms/step)"));
    c.SetCurSel(kMode, 1);
    motor.OnModeChange(c);
    EXPECT_EQ(c.GetText(kModeNote), QStringLiteral("(0.01ms/step)"));

    c = CControlTable();
    CARRMXIVData crc;
    crc.m_nMode = 2;
    crc.m_nArea = 2;
    Open(crc, 856);
    EXPECT_EQ(c.GetText(kModeLabel), QStringLiteral("Type"));
    EXPECT_EQ(c.GetEntries(kMode), QStringList{"CRC16"});
    EXPECT_EQ(c.GetEntries(kArea), QStringList{"AM"});
    EXPECT_EQ(c.GetCurSel(kMode), 0);
    EXPECT_EQ(c.GetCurSel(kArea), 0);
}

TEST_F(ArrayLogPageTest, ModesAndAreasOutsideTheirListsAreKept) {
    for (const int nType : {844, 849, 851}) {
        SCOPED_TRACE(nType);
        c = CControlTable();
        CARRMXIVData page;
        page.m_nMode = 6;
        page.m_nArea = 9;
        Open(page, nType);
        EXPECT_EQ(c.GetCurSel(kMode), -1);
        EXPECT_EQ(c.GetCurSel(kArea), -1);
        ASSERT_TRUE(Save(page).isEmpty());
        page.OnOK(c);
        EXPECT_EQ(page.m_nMode, 6);
        EXPECT_EQ(page.m_nArea, 9);
        c.SetCurSel(kArea, 0);  // picked: taken
        ASSERT_TRUE(Save(page).isEmpty());
        EXPECT_EQ(page.m_nArea, 0);
    }
}

TEST_F(ArrayLogPageTest, NotesShowTheSpeedAndThePulseFrequency) {
    CARRMXIVData motor;
    motor.m_nCount = 300;
    Open(motor, 849);
    EXPECT_EQ(c.GetText(kCountNote), QStringLiteral("(100.000000 rpm)"));
    c.Type(kCount, QStringLiteral("0"));
    motor.OnCountChange(c);
    EXPECT_EQ(c.GetText(kCountNote), QStringLiteral("(0 rpm)"));
    c.Type(kCount, QStringLiteral("7"));
    motor.OnCountChange(c);
    EXPECT_EQ(c.GetText(kCountNote), QStringLiteral("(4285.714286 rpm)"));

    c = CControlTable();
    CARRMXIVData pulse;
    pulse.m_nCount = 0;
    Open(pulse, 851);
    EXPECT_EQ(c.GetText(kCountNote), QStringLiteral("(0 Hz) [0.02ms/pulse]"));
    c.Type(kCount, QStringLiteral("40"));
    pulse.OnCountChange(c);
    EXPECT_EQ(c.GetText(kCountNote), QStringLiteral("(2500.000000 Hz) [0.02ms/pulse]"));
    c.Type(kCount, QStringLiteral("0"));
    pulse.OnCountChange(c);
    EXPECT_EQ(c.GetText(kCountNote), QStringLiteral("(0 Hz) [0.02ms/pulse]"));
}

TEST_F(ArrayLogPageTest, AddressesAndCountsKeepTheirLimitsWhileTyping) {
    CARRMXIVData array;
    Open(array, 844);
    c.SetCurSel(kArea, 1);  // AQ
    array.OnAreaChange(c);
    c.Type(kAddress, QStringLiteral("40"));
    array.OnAddressChange(c);
    EXPECT_EQ(c.GetText(kAddress), QStringLiteral("31"));
    c.SetCurSel(kArea, 0);  // AM
    c.Type(kAddress, QStringLiteral("600"));
    array.OnAddressChange(c);
    EXPECT_EQ(c.GetText(kAddress), QStringLiteral("511"));
    c.SetCurSel(kArea, 2);  // AI: the new area's limit applies at once
    array.OnAreaChange(c);
    EXPECT_EQ(c.GetText(kAddress), QStringLiteral("63"));

    const struct {
        int nType;
        const char* pszTyped;
        const char* pszShown;
    } counts[] = {{844, "0", "1"},     {844, "40", "32"},    {844, "17", "17"},
                  {856, "200", "128"}, {856, "0", "1"},      {849, "123456789", "99999999"},
                  {851, "0", "0"},     {845, "5000", "5000"}};
    for (const auto& t : counts) {
        SCOPED_TRACE(t.pszTyped);
        c = CControlTable();
        CARRMXIVData page;
        Open(page, t.nType);
        c.Type(kCount, QString::fromLatin1(t.pszTyped));
        page.OnCountChange(c);
        EXPECT_EQ(c.GetText(kCount), QString::fromLatin1(t.pszShown)) << t.nType;
    }

    // Addresses and steps outside their ranges are refused at the exchange.
    c = CControlTable();
    CARRMXIVData edge;
    Open(edge, 852);
    c.SetText(kSteps, QStringLiteral("100000000"));
    EXPECT_EQ(Save(edge), QStringLiteral("Please enter an integer between 0 and 99999999."));
    c.SetText(kSteps, QStringLiteral("5"));
    c.SetText(kAddress, QStringLiteral("512"));
    EXPECT_EQ(Save(edge), QStringLiteral("Please enter an integer between 0 and 511."));
}

TEST_F(ArrayLogPageTest, TheCountTipFollowsTheType) {
    const std::pair<int, QString> tips[] = {{844, "Number between 1 and 32"},
                                            {850, "Number between 0 and 99999999"},
                                            {856, "Number between 1 and 128"},
                                            {845, ""}};
    for (const auto& [nType, strTip] : tips) {
        CARRMXIVData page;
        page.m_nType = nType;
        EXPECT_EQ(page.RequestedTipText(kCount, c, texts), strTip) << nType;
    }
    CARRMXIVData edge;
    edge.m_nType = 852;
    const std::vector<PageTip> fixed = edge.Tips();
    ASSERT_EQ(fixed.size(), 2u);
    EXPECT_EQ(fixed[1].nControl, kSteps);
    EXPECT_EQ(fixed[1].nMax, 99999999);
}

TEST_F(ArrayLogPageTest, ReferencedModesAndCountsAreSentAsFixedValues) {
    const int nOwn = Add(850)->m_nNumber;
    Add(800);
    Add(800);
    struct Case {
        int nType;
        int nMode;
        int nCount;
    };
    for (const Case t : {Case{850, 1, 100}, Case{849, 1, 100}, Case{851, 1, 0}, Case{844, 0, 1}}) {
        SCOPED_TRACE(t.nType);
        c = CControlTable();
        CARRMXIVData page;
        page.m_nMode = 1;
        page.m_nCount = 30;
        for (ReferenceGroup& ref : page.m_refs) ref.bAvailable = 1;
        Open(page, t.nType, nOwn);
        EXPECT_FALSE(c.IsControlVisible(kList2));
        page.OnReference(c, 1);  // the count reference on
        EXPECT_TRUE(c.IsControlVisible(kList2));
        EXPECT_FALSE(c.IsControlVisible(kCount));
        if (page.HasReference1()) page.OnReference(c, 0);
        ASSERT_TRUE(Save(page).isEmpty());
        page.OnOK(c);
        EXPECT_EQ(page.m_nCount, t.nCount);
        EXPECT_EQ(page.m_nMode, t.nMode);
        EXPECT_NE(page.m_refs[1].pRefBlock, nullptr);
        if (t.nType == 849 || t.nType == 851) {
            EXPECT_EQ(page.m_refs[0].pRefBlock, nullptr);
        }
    }
}

// ---- Data log

TEST_F(ArrayLogPageTest, TheChoicesListOperandsThenValueBlocks) {
    g_mapTypeDisplayNames[608] = QStringLiteral("[Analog Input]");
    g_mapTypeDisplayNames[610] = QStringLiteral("[Analog flag]");
    g_mapTypeDisplayNames[609] = QStringLiteral("[Analog output]");
    const int nCounter = Add(800)->m_nNumber;
    const int nLog = Add(911)->m_nNumber;
    const QStringList choices = CDataLogData::BuildChoices(&doc, nLog);
    const std::pair<int, const char*> expected[] = {{0, "AI000[Analog Input]"},
                                                    {10, "AI102[Analog Input]"},
                                                    {64, "AM0[Analog flag]"},
                                                    {575, "AM511[Analog flag]"},
                                                    {576, "AQ000[Analog output]"},
                                                    {607, "AQ703[Analog output]"},
                                                    {608, "I000-I007"},
                                                    {611, "I024-I031"},
                                                    {612, "I100-I107"},
                                                    {640, "M0-M7"},
                                                    {703, "M504-M511"},
                                                    {704, "Q000-Q007"},
                                                    {705, "Q008-Q015"},
                                                    {719, "Q708-Q715"}};
    for (const auto& [nAt, pszText] : expected) EXPECT_EQ(choices.value(nAt), QString::fromLatin1(pszText));
    ASSERT_EQ(choices.size(), 721);
    EXPECT_EQ(ReferenceList::EntryBlockNumber(choices.back()), nCounter);  // the data log is left out
}

TEST_F(ArrayLogPageTest, EachEntryGivesItsStoredNumber) {
    const std::pair<const char*, std::optional<int>> numbers[] = {{"AI000[Analog Input]", 4000},
                                                                  {"AI102[Analog Input]", 4010},
                                                                  {"AM5[Analog flag]", 4293},
                                                                  {"AQ103[Analog output]", 4237},
                                                                  {"I000-I007", 100},
                                                                  {"I100-I107", 132},
                                                                  {"I724-I731", 100 + 224 + 24},
                                                                  {"M8-M15", 1324},
                                                                  {"Q000-Q007", 600},
                                                                  {"Q008-Q015", 608},
                                                                  {"Q708-Q715", 600 + 112 + 8},
                                                                  {"B12[Up/Down counter]", 9012},
                                                                  {"AI[Analog Input]", std::nullopt},
                                                                  {"X3", std::nullopt},
                                                                  {"", std::nullopt}};
    for (const auto& [pszText, number] : numbers)
        EXPECT_EQ(DataLogItemNumber(QString::fromLatin1(pszText)), number) << pszText;
}

TEST_F(ArrayLogPageTest, GroupsAndParametersAreAddedOnceUpToTheLimit) {
    CBlockObj* pCounter = Add(800);
    auto* pLog = dynamic_cast<CBlockDataLog*>(Add(911));
    ASSERT_TRUE(pLog);
    CDataLogData page;
    page.m_context.pDoc = &doc;
    page.m_nBlockNumber = pLog->m_nNumber;
    page.OnInitDialog();
    EXPECT_FALSE(page.m_bCanAdd);
    const int nGroup = int(page.m_choices.indexOf(QStringLiteral("I000-I007")));
    page.OnChoiceSelected(nGroup);
    EXPECT_TRUE(page.m_bCanAdd);
    page.OnAdd(&ui, texts);
    EXPECT_FALSE(page.m_bCanAdd);
    page.OnChoiceSelected(nGroup);
    EXPECT_FALSE(page.m_bCanAdd) << "a group in the list is not offered again";
    page.OnAdd(&ui, texts);
    ASSERT_EQ(page.m_rows.size(), 1u);
    EXPECT_TRUE(page.IsModified());

    // A block entry offers its loggable parameters; one added is no longer offered.
    const int nBlock = int(page.m_choices.size()) - 1;
    page.OnChoiceSelected(nBlock);
    EXPECT_FALSE(page.m_bCanAdd);
    const QStringList params = CDataLogData::LoggableParameters(pCounter->m_nType);
    ASSERT_FALSE(params.isEmpty());
    EXPECT_EQ(page.m_params, params);
    page.OnParamSelected(0);
    EXPECT_TRUE(page.m_bCanAdd);
    page.OnAdd(&ui, texts);
    EXPECT_EQ(page.m_rows.back().strParam, params[0]);
    EXPECT_EQ(page.m_params, params.mid(1));
    page.OnChoiceSelected(nBlock);
    EXPECT_EQ(page.m_params, params.mid(1));

    // The 33rd item is refused.
    for (int nAnalogFlag = 64; page.m_rows.size() < 32; ++nAnalogFlag) {
        page.OnChoiceSelected(nAnalogFlag);
        page.OnAdd(&ui, texts);
    }
    page.OnChoiceSelected(nGroup + 1);
    ASSERT_TRUE(page.m_bCanAdd);
    page.OnAdd(&ui, texts);
    EXPECT_EQ(page.m_rows.size(), 32u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(
        ui.messages[0].strText.startsWith(QStringLiteral("The maximun number of items to be logged")));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::information);

    page.SaveItems();
    ASSERT_EQ(pLog->ItemCount(), 32);
    EXPECT_EQ(pLog->m_arrItems[0].nOperand, 100);
    EXPECT_EQ(pLog->m_arrItems[1].nOperand, pCounter->m_nNumber);
    EXPECT_EQ(pLog->m_arrItems[1].nParamIndex, 0);
    EXPECT_EQ(pLog->m_arrItems[1].pBlock, pCounter);
    EXPECT_EQ(pLog->m_arrItems[2].nOperand, 4288);
}

TEST_F(ArrayLogPageTest, RemovingSelectsTheRowAtTheFirstPlace) {
    auto* pLog = dynamic_cast<CBlockDataLog*>(Add(911));
    for (const char* pszName : {"M0-M7", "M8-M15", "M16-M23", "M24-M31"})
        pLog->m_arrItems.push_back({QString::fromLatin1(pszName), QString(), 0, 0, nullptr});
    CDataLogData page;
    page.m_context.pDoc = &doc;
    page.m_nBlockNumber = pLog->m_nNumber;
    page.OnInitDialog();
    page.OnChoiceSelected(int(page.m_choices.indexOf(QStringLiteral("M8-M15"))));
    EXPECT_FALSE(page.m_bCanAdd);
    EXPECT_EQ(page.OnRemove({}), -1);
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(page.OnRemove({3, 1}), 1);
    ASSERT_EQ(page.m_rows.size(), 2u);
    EXPECT_EQ(page.m_rows[1].strBlock, QStringLiteral("M16-M23"));
    EXPECT_TRUE(page.m_bCanAdd) << "the chosen group is offered again";
    EXPECT_EQ(page.OnRemove({0, 1}), -1);
    EXPECT_TRUE(page.m_rows.empty());
    page.SaveItems();
    EXPECT_EQ(pLog->ItemCount(), 0);
}

TEST_F(ArrayLogPageTest, DamagedItemsKeepTheirStoredNumbers) {
    auto* pLog = dynamic_cast<CBlockDataLog*>(Add(911));
    CBlockObj* pCounter = Add(800);
    const QString strCounter = QStringLiteral("B%1[x]").arg(pCounter->m_nNumber - 9000);
    pLog->m_arrItems = {{QStringLiteral("garbage"), QString(), 4321, 0, nullptr},
                        {QStringLiteral("B77[gone]"), QStringLiteral("Cv"), 9077, 2, nullptr},
                        {strCounter, QStringLiteral("no such parameter"), pCounter->m_nNumber, 3, pCounter},
                        {QStringLiteral("Q100-Q107"), QString(), 1, 0, nullptr}};
    CDataLogData page;
    page.m_context.pDoc = &doc;
    page.m_nBlockNumber = pLog->m_nNumber;
    page.OnInitDialog();
    page.SaveItems();
    ASSERT_EQ(pLog->ItemCount(), 4);
    EXPECT_EQ(pLog->m_arrItems[0].nOperand, 4321);
    EXPECT_EQ(pLog->m_arrItems[1].nOperand, 9077);
    EXPECT_EQ(pLog->m_arrItems[1].nParamIndex, 2);
    EXPECT_EQ(pLog->m_arrItems[1].pBlock, nullptr);
    EXPECT_EQ(pLog->m_arrItems[2].nParamIndex, 3);
    EXPECT_EQ(pLog->m_arrItems[2].pBlock, pCounter);
    EXPECT_EQ(pLog->m_arrItems[3].nOperand, 616);  // a readable text gives its number
    EXPECT_EQ(pLog->m_arrItems[3].strName, QStringLiteral("Q100-Q107"));

    // A parameter entry of a block that is gone lists no parameters.
    page.m_choices << QStringLiteral("B77[gone]");
    page.OnChoiceSelected(int(page.m_choices.size()) - 1);
    EXPECT_TRUE(page.m_params.isEmpty());
}

// ---- The bridge

// The block sheet of these pages without widgets: the page by class, its
// controls in a table and a scripted user between load and OK.
class ArrayLogSheet : public IBlockSheet {
public:
    ArrayLogSheet(int nType, const CDorvaDoc& doc, std::function<bool(ArrayLogSheet&)> user)
        : m_user(std::move(user)) {
        const QString strClass = QString::fromLatin1(SheetTable::TypePageClass(nType, doc.IsNewerSeries()));
        if (strClass == QLatin1String("CAMathMux")) m_pPage = std::make_unique<CAMathMuxData>();
        if (strClass == QLatin1String("CARRMXIV")) m_pPage = std::make_unique<CARRMXIVData>();
        if (strClass == QLatin1String("CDataLog")) m_pPage = std::make_unique<CDataLogData>();
        if (!m_pPage) return;
        m_pPage->m_context = {&doc, false};
        m_pPage->m_nType = nType;
    }
    QString& CommentText() override { return m_strComment; }
    CParamPageData* TypePage() override { return m_pPage.get(); }
    SimulationPageData* SimulationPage() override { return nullptr; }
    void SetBlockNumber(int nNumber) override {
        if (m_pPage) m_pPage->m_nBlockNumber = nNumber;
    }
    bool DoModal() override {
        auto* pMath = dynamic_cast<CAMathMuxData*>(m_pPage.get());
        auto* pArray = dynamic_cast<CARRMXIVData*>(m_pPage.get());
        auto* pLog = dynamic_cast<CDataLogData*>(m_pPage.get());
        if (pMath) pMath->FillTemplateLists(controls);
        if (pArray) pArray->FillTemplateLists(controls);
        CDataExchange load(controls, false);
        m_pPage->DoDataExchange(load);
        if (auto* pFrame = dynamic_cast<CParamFrameData*>(m_pPage.get())) pFrame->OnInitDialog(controls, {});
        if (pLog) pLog->OnInitDialog();
        if (!m_user(*this)) return false;
        CDataExchange save(controls, true, &ui);
        m_pPage->DoDataExchange(save);
        if (save.Failed()) return false;
        m_pPage->OnOK();
        return true;
    }
    template <class T>
    T& Page() {
        return dynamic_cast<T&>(*m_pPage);
    }

    CControlTable controls;
    ScriptedUiServices ui;

private:
    QString m_strComment;
    std::unique_ptr<CParamPageData> m_pPage;
    std::function<bool(ArrayLogSheet&)> m_user;
};

class ArrayLogBridgeTest : public BridgeTest {
protected:
    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString&) override {
        return std::make_unique<ArrayLogSheet>(nType, doc,
                                               [this](ArrayLogSheet& sheet) { return script(sheet); });
    }
    std::function<bool(ArrayLogSheet&)> script = [](ArrayLogSheet&) { return true; };
};

TEST_F(ArrayLogBridgeTest, OkUnchangedKeepsTheBytesAndTakesOneSnapshotCancelNone) {
    doc.m_hardware.wHardwareType = 0x5188;
    Add(800);
    for (const int nType : {815, 816, 844, 845, 849, 850, 851, 852, 856, 911}) {
        SCOPED_TRACE(nType);
        CBlockObj* pBlock = Add(nType);
        pBlock->m_strComment = QStringLiteral("note");
        pBlock->m_strName = QStringLiteral("BLK");
        if (nType == 815 || nType == 850) {
            pBlock->m_pRefBlock[1] = doc.FindObjectByNumber(9001);
            pBlock->m_bUseRef[1] = 1;
        }
        if (nType == 850) pBlock->m_nPar14 = 100;
        if (auto* pLog = dynamic_cast<CBlockDataLog*>(pBlock)) {
            pLog->m_arrItems.push_back({QStringLiteral("M8-M15"), QString(), 1324, 0, nullptr});
            pLog->m_arrItems.push_back({QStringLiteral("B1[x]"), QStringLiteral("?"), 9001, 1, nullptr});
            pLog->m_nPar9 = 2;
        }
        const QByteArray before = doc.StoreFileBytes();
        const int nSnapshots = Snapshots();

        bool bPage = false;
        script = [&bPage](ArrayLogSheet& sheet) {
            bPage = sheet.TypePage() != nullptr;
            return false;
        };
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_EQ(Snapshots(), nSnapshots) << "Cancel takes no snapshot";
        EXPECT_TRUE(bPage);

        script = [](ArrayLogSheet&) { return true; };
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_EQ(Snapshots(), nSnapshots + 1);
        EXPECT_TRUE(doc.StoreFileBytes() == before);
    }
}

TEST_F(ArrayLogBridgeTest, TheMathInstructionsFieldsTravelBothWays) {
    doc.m_hardware.wHardwareType = 0x5188;
    CBlockObj* pCounter = Add(800);
    auto* pMath = dynamic_cast<CBlockAnalog*>(Add(815));
    auto* pMux = dynamic_cast<CBlockAnalog*>(Add(816));
    ASSERT_TRUE(pMath && pMux);
    pMath->m_nPar8 = 3;  // Operator 1 "/"
    pMath->m_nPar10 = 0;
    pMath->m_nPar15 = 1;
    pMath->m_nPar20 = 2;
    pMath->m_nPar24 = 0;
    pMath->m_nPar21 = -7;  // V4
    pMath->m_nDecimals = 2;
    pMath->m_pRefBlock[2] = pCounter;
    script = [](ArrayLogSheet& sheet) {
        auto& page = sheet.Page<CAMathMuxData>();
        EXPECT_EQ(page.m_nOperator[0], 3);
        EXPECT_EQ(page.m_nPriority, (std::array<int, 3>{0, 1, 2}));
        EXPECT_EQ(page.m_nEnOffOutput, 0);
        EXPECT_EQ(page.m_nValue[3], -7);
        EXPECT_EQ(page.m_nDecimals, 2);
        EXPECT_EQ(page.m_refs[2].bOn, 1);
        EXPECT_EQ(sheet.controls.GetCheck(kEnOffZero), 1);
        sheet.controls.SetCurSel(kOperatorLists[1], 2);
        sheet.controls.SetText(kEdits[0], QStringLiteral("-300"));
        sheet.controls.SetCheck(kEnOffZero, 0);
        sheet.controls.SetCheck(kEnOffLast, 1);
        page.OnReference(sheet.controls, 2);  // V3 back to its number
        return true;
    };
    bridge.OpenBlockProperties(*pMath);
    EXPECT_EQ(pMath->m_nPar13, 2);
    EXPECT_EQ(pMath->m_nPar9, -300);
    EXPECT_EQ(pMath->m_nPar24, 1);
    EXPECT_EQ(pMath->m_pRefBlock[2], nullptr);
    EXPECT_EQ(pMath->m_bUseRef[2], 0);

    // The multiplexer's operator and priority words are none of the page's.
    pMux->m_nPar8 = 44;
    pMux->m_nPar24 = 9;
    script = [](ArrayLogSheet& sheet) {
        sheet.controls.SetText(kEdits[3], QStringLiteral("12"));
        return true;
    };
    bridge.OpenBlockProperties(*pMux);
    EXPECT_EQ(pMux->m_nPar21, 12);
    EXPECT_EQ(pMux->m_nPar8, 44);
    EXPECT_EQ(pMux->m_nPar24, 9);
}

TEST_F(ArrayLogBridgeTest, TheDataLogStoresItsItemsAndTheirCount) {
    auto* pLog = dynamic_cast<CBlockDataLog*>(Add(911));
    pLog->m_arrItems.push_back({QStringLiteral("M0-M7"), QString(), 1316, 0, nullptr});
    pLog->m_nPar9 = 1;
    script = [](ArrayLogSheet& sheet) {
        auto& page = sheet.Page<CDataLogData>();
        page.OnChoiceSelected(int(page.m_choices.indexOf(QStringLiteral("Q008-Q015"))));
        page.OnAdd(nullptr, {});
        sheet.controls.SetCheck(PageControl::kProtection, 1);
        return true;
    };
    bridge.OpenBlockProperties(*pLog);
    EXPECT_EQ(pLog->m_nPar9, 2);
    EXPECT_EQ(pLog->m_nPar1, 1);
    ASSERT_EQ(pLog->ItemCount(), 2);
    EXPECT_EQ(pLog->m_arrItems[1].nOperand, 608);

    script = [](ArrayLogSheet& sheet) {
        sheet.Page<CDataLogData>().OnRemove({0, 1});
        return true;
    };
    bridge.OpenBlockProperties(*pLog);
    EXPECT_EQ(pLog->ItemCount(), 0);
    EXPECT_EQ(pLog->m_nPar9, 0);
}

TEST_F(ArrayLogBridgeTest, ApplyInSimulationSendsThePagesThroughTheSameRows) {
    doc.m_hardware.wHardwareType = 0x5188;
    CBlockObj* pCounter = Add(800);
    CBlockObj* pMath = Add(815);
    CBlockObj* pMotor = Add(850);
    auto* pLog = dynamic_cast<CBlockDataLog*>(Add(911));
    // The modeless sheet: filled by the row, its pages finished as for OK, then the record.
    const auto apply = [this](CBlockObj& block, std::function<bool(ArrayLogSheet&)> edit) {
        ArrayLogSheet sheet(block.m_nType, doc, std::move(edit));
        sheet.SetBlockNumber(block.m_nNumber);
        const CBlockFamilyTable::Row* pRow = families.Find(block);
        pRow->pMapping->Fill(block, sheet, doc, true);
        EXPECT_TRUE(sheet.DoModal());
        return ApplyRecord::Build({sheet, block.m_nType, block.m_nNumber, doc, pRow->pMapping.get()});
    };

    ApplyOutcome math = apply(*pMath, [](ArrayLogSheet& sheet) {
        sheet.controls.SetText(AMathMuxControl::kEdits[1], QStringLiteral("-5"));
        sheet.controls.SetCurSel(AMathMuxControl::kOperatorLists[2], 3);
        return true;
    });
    const auto& a = std::get<AnalogBlockParams>(math.record);
    EXPECT_EQ(a.nPt100Resolution, -5);  // V2
    EXPECT_EQ(a.nRangeMaximum, 3);      // operator 3
    EXPECT_EQ(pMath->m_nPar14, 0) << "the block changes when the record is applied";

    ApplyOutcome motor = apply(*pMotor, [pCounter](ArrayLogSheet& sheet) {
        auto& page = sheet.Page<CARRMXIVData>();
        page.m_refs[1].bAvailable = 1;
        page.OnReference(sheet.controls, 1);
        EXPECT_EQ(page.m_refs[1].pRefBlock, pCounter);
        sheet.controls.SetText(ARRMXIVControl::kSteps, QStringLiteral("777"));
        return true;
    });
    const auto& g = std::get<GeneralBlockParams>(motor.record);
    EXPECT_EQ(g.nP20, 777);
    EXPECT_EQ(g.refs[1].pBlock, pCounter);
    EXPECT_EQ(g.refs[1].bOn, 1);

    ApplyOutcome log = apply(*pLog, [](ArrayLogSheet& sheet) {
        auto& page = sheet.Page<CDataLogData>();
        page.OnChoiceSelected(int(page.m_choices.indexOf(QStringLiteral("M8-M15"))));
        page.OnAdd(nullptr, {});
        sheet.controls.SetCheck(PageControl::kProtection, 1);
        return true;
    });
    EXPECT_EQ(std::get<GeneralBlockParams>(log.record).nP2, 1);
    ASSERT_EQ(pLog->ItemCount(), 1);
    EXPECT_EQ(pLog->m_arrItems[0].nOperand, 1324);
}

}  // namespace
