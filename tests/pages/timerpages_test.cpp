// The parameter page frame and the pages of the time blocks without their
// widgets: reference slots, the live group's layout, the 59 rule, the tips
// of the time fields, OK of each page, the standard pre-warning values, the
// captions by type, the older series and the live reset while simulating.
#include <gtest/gtest.h>

#include "blocks/blockregistration.h"
#include "blocks/blocktime.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "pages/blockpropertieshost.h"
#include "pages/blocksheet.h"
#include "pages/dataexchange.h"
#include "pages/multiswitchpagedata.h"
#include "pages/singletimepagedata.h"
#include "pages/stairwaypagedata.h"
#include "pages/timermapping.h"
#include "pages/twotimepagedata.h"
#include "view/viewtestsupport.h"

namespace {

// A document with the timer being edited and counters it may refer to.
class TimerPageTest : public ::testing::Test {
protected:
    TimerPageTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
    }
    CBlockObj* Add(int nType) { return doc.AddObject(CreateBlockByType(nType, nullptr)); }

    // The page as the sheet shows it: the template's lists, the framework's
    // exchange into the controls, then the page's initialisation.
    template <class Page>
    void Open(Page& page, int nOwn, bool bSimulating = false) {
        page.m_context.pDoc = &doc;
        page.m_context.bSimulating = bSimulating;
        page.m_pfnDocumentEdited = [this] { ++nEdits; };
        page.m_nBlockNumber = nOwn;
        page.m_pfnApplyTabOrder = [this](const std::vector<int>& chain) { tabChain = chain; };
        page.FillTemplateLists(c);
        CDataExchange load(c, false);
        page.DoDataExchange(load);
        page.OnInitDialog(c, texts);
    }
    // OK of the modal sheet: the exchange back, then the page's OK.
    bool Ok(CParamFrameData& page) {
        CDataExchange save(c, true);
        page.DoDataExchange(save);
        if (save.Failed()) return false;
        page.OnOK(c);
        return true;
    }
    void Pick(int nList, int nIndex) { c.SetCurSel(nList, nIndex); }

    CDorvaDoc doc{nullptr};
    CControlTable c;
    PageTexts texts;
    std::vector<int> tabChain;
    int nEdits = 0;
};

// ---- Frame

TEST(PageFrame, LiveGroupVariantsSitInTheBandBelowThePage) {
    const QSize page(300, 200);
    const LiveGroupLayout standard = ComputeLiveGroup(page, LiveGroupVariant::kStandard);
    EXPECT_EQ(standard.rcGroup, QRect(0, 180, 300, 50)) << "H - 20 .. H + 30";
    EXPECT_EQ(standard.rcText, QRect(15, 205, 225, 18)) << "15 .. W - 60 across, H + 5 .. H + 23 down";
    const LiveGroupLayout full = ComputeLiveGroup(page, LiveGroupVariant::kFullHeight);
    EXPECT_EQ(full.rcText, standard.rcText) << "only the centring height differs";
    const LiveGroupLayout band = ComputeLiveGroup(page, LiveGroupVariant::kBand50);
    EXPECT_EQ(band.rcGroup, QRect(0, 200, 300, 50)) << "H .. H + 50";
    EXPECT_EQ(band.rcText, QRect(15, 225, 225, 18)) << "H + 25 .. H + 43";
    EXPECT_EQ(LiveTextTop(standard.rcText, 13), 207) << "(18 - 13) / 2 truncates";
    EXPECT_EQ(LiveTextTop(standard.rcText, 16), 206);
}

TEST(PageFrame, TextLimitsFollowTheRangeMaximum) {
    const std::tuple<int, bool, int> rows[] = {{9999, false, 4}, {99999, false, 5}, {59, false, 2},
                                               {99, false, 2},   {10000, true, 6},  {0, false, 1}};
    for (const auto& [nMax, bSigned, nLimit] : rows) EXPECT_EQ(RangeTextLimit(nMax, bSigned), nLimit) << nMax;
}

TEST(PageFrame, TipTextsComeFromStrings376And378) {
    PageTexts texts;
    EXPECT_EQ(NumberTipText(texts, 0, 99), QStringLiteral("Number between 0 and 99"));
    EXPECT_EQ(DecimalTipText(texts, -1.5, 20), QStringLiteral("Number between -1.50 and 20.00"));
    texts.pfnLoadString = [](int nId) { return nId == 376 ? QStringLiteral("%d .. %d") : QString(); };
    EXPECT_EQ(NumberTipText(texts, 3, 7), QStringLiteral("3 .. 7"));
}

TEST_F(TimerPageTest, AReferenceSlotTurnsOnAndOffAndIsClearedOnOk) {
    CBlockObj* pTimer = Add(402);
    Add(800);
    CBlockObj* pCounter = Add(800);
    CSpecialFunPar2Data page;
    page.m_nType = 402;
    page.m_times[1] = {3, 40, 1, 0};
    page.m_refs[1].bAvailable = 1;
    Open(page, pTimer->m_nNumber);
    EXPECT_EQ(c.GetEntries(125).size(), 2) << "the own block is left out";
    EXPECT_EQ(c.GetCurSel(125), 0) << "no reference: the first entry";
    EXPECT_FALSE(c.IsControlVisible(125));
    EXPECT_TRUE(c.IsControlVisible(1017));

    Pick(125, 1);
    page.OnReference(c, 1);
    EXPECT_EQ(page.m_refs[1].bOn, 1);
    EXPECT_EQ(page.m_refs[1].pRefBlock, pCounter);
    EXPECT_TRUE(c.IsControlVisible(125));
    EXPECT_TRUE(c.IsControlVisible(126));
    for (int nId : {1017, 1018, 1185, 1019, 1020, 1016}) EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    EXPECT_TRUE(page.IsModified());

    page.OnReference(c, 1);
    EXPECT_EQ(page.m_refs[1].bOn, 0);
    EXPECT_EQ(page.m_refs[1].pRefBlock, nullptr);
    EXPECT_EQ(page.m_refs[1].nIndex, -1);
    EXPECT_EQ(c.GetText(1017), QStringLiteral("3")) << "the constant shown before comes back";
    EXPECT_EQ(c.Limit(1019), 2);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_times[1].nFirst, 3);
    EXPECT_EQ(page.m_times[1].nSecond, 40);
    EXPECT_EQ(page.m_refs[1].pRefBlock, nullptr);

    // On at OK: the constant it replaces becomes 0:0, the unit comes from the list.
    page.OnReference(c, 1);
    Pick(126, 1);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_times[1].nFirst, 0);
    EXPECT_EQ(page.m_times[1].nSecond, 0);
    EXPECT_EQ(page.m_times[1].nRefUnit, 1);
    EXPECT_EQ(page.m_refs[1].pRefBlock, pCounter);
}

TEST_F(TimerPageTest, TheReferencedBlockIsSelectedByItsWholeNumber) {
    Add(800);
    CBlockObj* pB1 = Add(800);
    for (int i = 0; i < 10; ++i) Add(800);
    CBlockObj* pTimer = Add(400);
    ASSERT_EQ(pB1->m_nNumber, 9001);
    // Move B1 to the end of the list: B10 and B11 come before it.
    auto objects = doc.m_listObjects.TakeAll();
    auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == pB1; });
    std::rotate(it, std::next(it), objects.end());
    doc.m_listObjects.Assign(std::move(objects));
    CSpecialFunParData page;
    page.m_refs[0] = {0, 1, 1, pB1};
    page.T().nRefUnit = 2;
    Open(page, pTimer->m_nNumber);
    EXPECT_EQ(c.GetText(104).section(QLatin1Char('['), 0, 0), QStringLiteral("B1"));
    EXPECT_EQ(c.GetCurSel(102), 2) << "the unit of the reference";
    EXPECT_TRUE(c.IsControlVisible(104));
    EXPECT_FALSE(c.IsControlVisible(1548));
}

// ---- The 59 rule and the tips

TEST_F(TimerPageTest, SecondFieldsOfHoursAndMinutesStopAt59WhileTyping) {
    CBlockObj* pTimer = Add(400);
    CSpecialFunParData page;
    Open(page, pTimer->m_nNumber);
    const std::tuple<int, QString, QString> rows[] = {
        {0, QStringLiteral("75"), QStringLiteral("59")}, {1, QStringLiteral("60"), QStringLiteral("59")},
        {1, QStringLiteral("59"), QStringLiteral("59")}, {2, QStringLiteral("75"), QStringLiteral("75")},
        {0, QStringLiteral("7"), QStringLiteral("7")},   {2, QStringLiteral("99"), QStringLiteral("99")},
    };
    for (const auto& [nBase, strTyped, strShown] : rows) {
        Pick(1548, nBase);
        c.Type(1549, strTyped);
        page.OnSecondFieldUpdate(c, 0);
        EXPECT_EQ(c.GetText(1549), strShown) << nBase << " " << strTyped.toStdString();
    }
}

TEST_F(TimerPageTest, AChangeOfBaseTurnsSecondFieldsAbove59Into59) {
    CBlockObj* pTimer = Add(402);
    CSpecialFunPar2Data page;
    page.m_nType = 402;
    page.m_times[0] = {0, 75, 2, 0};
    page.m_times[1] = {0, 80, 2, 0};
    Open(page, pTimer->m_nNumber);
    Pick(1548, 1);
    page.OnTimeBaseChange(c, 0);
    EXPECT_EQ(c.GetText(1549), QStringLiteral("59")) << "75 hundredths become 59 seconds";
    EXPECT_EQ(c.GetText(1019), QStringLiteral("80")) << "TL keeps its own base";
    EXPECT_EQ(page.m_times[0].nBase, 1);
    Pick(1548, 2);
    page.OnTimeBaseChange(c, 0);
    EXPECT_EQ(c.GetText(1549), QStringLiteral("59")) << "back to hundredths: it stays 59";
    c.Type(1549, QStringLiteral("90"));
    Pick(1548, 2);
    page.OnTimeBaseChange(c, 0);
    EXPECT_EQ(c.GetText(1549), QStringLiteral("90")) << "no change of base, no rule";
}

TEST_F(TimerPageTest, StoredSecondsAbove59AndDamagedBasesStayAsStored) {
    CBlockObj* pTimer = Add(400);
    CSpecialFunParData page;
    page.T() = {10, 75, 1, 0};
    Open(page, pTimer->m_nNumber);
    EXPECT_EQ(c.GetText(1549), QStringLiteral("75"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.T().nSecond, 75);

    CControlTable fresh;
    c = fresh;
    CSpecialFunParData damaged;
    damaged.T() = {1, 2, 5, 0};
    Open(damaged, pTimer->m_nNumber);
    EXPECT_EQ(c.GetCurSel(1548), -1) << "a base outside 0..2 shows no entry";
    ASSERT_TRUE(Ok(damaged));
    EXPECT_EQ(damaged.T().nBase, 5) << "and is kept";
}

TEST_F(TimerPageTest, TheSecondFieldTipFollowsTheBase) {
    CBlockObj* pTimer = Add(400);
    CSpecialFunParData page;
    Open(page, pTimer->m_nNumber);
    const std::vector<PageTip> tips = page.Tips();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0].nControl, 1550);
    EXPECT_FALSE(tips[0].bRequested);
    EXPECT_EQ(tips[0].nMax, 99);
    EXPECT_TRUE(tips[1].bRequested);
    for (const auto& [nBase, strTip] :
         {std::pair{0, "Number between 0 and 59"}, std::pair{1, "Number between 0 and 59"},
          std::pair{2, "Number between 0 and 99"}}) {
        Pick(1548, nBase);
        EXPECT_EQ(page.RequestedTipText(1549, c, texts), QString::fromLatin1(strTip)) << nBase;
    }
}

// ---- Single-time page

TEST_F(TimerPageTest, SingleTimeOkDecidesByTheReferencedBlock) {
    CBlockObj* pTimer = Add(401);
    CBlockObj* pCounter = Add(800);
    CSpecialFunParData page;
    page.T() = {12, 30, 1, 0};
    page.TRef().bAvailable = 1;
    Open(page, pTimer->m_nNumber);
    EXPECT_EQ(c.GetCurSel(102), 0) << "\"Minutes\" without a reference";
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 1550, 1549, 1548, 1546, 1024, 1025}));
    page.OnReference(c, 0);
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 104, 102, 1546, 1024, 1025}));
    Pick(102, 1);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.T().nFirst, 0);
    EXPECT_EQ(page.T().nSecond, 0);
    EXPECT_EQ(page.T().nRefUnit, 1);
    EXPECT_EQ(page.TRef().bOn, 1);
    EXPECT_EQ(page.TRef().pRefBlock, pCounter);

    // The view stores the members; the block reopens with the lists.
    CTimerMapping mapping;
    struct Sheet : IBlockSheet {
        QString strComment;
        CParamPageData* pPage = nullptr;
        QString& CommentText() override { return strComment; }
        CParamPageData* TypePage() override { return pPage; }
        SimulationPageData* SimulationPage() override { return nullptr; }
        void SetBlockNumber(int) override {}
        bool DoModal() override { return true; }
    } sheet;
    sheet.pPage = &page;
    struct Host : IBlockPropertiesHost {
        CDorvaDoc* pDoc = nullptr;
        CDorvaDoc& Doc() override { return *pDoc; }
        bool IsSimulating() const override { return false; }
        void UpdateLineEndNumbers(int) override {}
        void RemoveBlockWidgets(const CBlockObj&) override {}
        void RemoveOperandWidgets(int) override {}
        std::unique_ptr<IBlockSheet> CreateBlockSheet(int, const QString&) override { return nullptr; }
    } host;
    host.pDoc = &doc;
    mapping.WriteBack(*pTimer, sheet, host);
    EXPECT_EQ(pTimer->m_nPar8, 0);
    EXPECT_EQ(pTimer->m_nPar9, 0);
    EXPECT_EQ(pTimer->m_nPar11, 1);
    EXPECT_EQ(pTimer->m_bUseRef[0], 1);
    EXPECT_EQ(pTimer->m_pRefBlock[0], pCounter);

    CSpecialFunParData reopened;
    sheet.pPage = &reopened;
    mapping.Fill(*pTimer, sheet, doc, false);
    c = CControlTable();
    Open(reopened, pTimer->m_nNumber);
    EXPECT_TRUE(c.IsControlVisible(104));
    EXPECT_TRUE(c.IsControlVisible(102));
    EXPECT_EQ(c.GetText(102), QStringLiteral("Seconds"));
    EXPECT_EQ(reopened.TRef().bAvailable, 1);
}

TEST_F(TimerPageTest, TheOlderSeriesHasNoReferenceForTheWipingRelayOnly) {
    doc.m_hardware.wHardwareType = 0x2188;
    Add(800);
    for (const auto& [nType, bButton] : {std::pair{404, false}, std::pair{400, true}}) {
        CBlockObj* pTimer = Add(nType);
        c = CControlTable();
        CSpecialFunParData page;
        page.TRef().bAvailable = doc.CountReferableBlocks(pTimer->m_nNumber) >= 1;
        Open(page, pTimer->m_nNumber);
        EXPECT_EQ(c.IsControlVisible(1546), bButton) << nType;
        EXPECT_EQ(c.IsControlEnabled(1546), true) << "a counter exists";
        EXPECT_EQ(c.GetEntries(104).isEmpty(), !bButton) << nType;
    }
}

// ---- Two-time page

TEST_F(TimerPageTest, TwoTimeCaptionsAndLayoutFollowTheType) {
    struct Row {
        int nType;
        const char* pszTh;
        const char* pszTl;
        bool bPulses;
        int nLift;
        bool bRetentivity;
    };
    const Row rows[] = {{402, "On Time(TH)", "Off Time(TL)", false, 15, true},
                        {405, "Pulse Width(TH)", "Interpulse Width(TL)", true, 0, true},
                        {406, "Pulse Width(TH)", "Interpulse Width(TL)", false, 15, true},
                        {407, "Max. On Delay(TH)", "Max. Off Delay(TL)", false, 0, false}};
    for (const Row& row : rows) {
        CBlockObj* pTimer = Add(row.nType);
        c = CControlTable();
        c.MoveControl(1024, QRect(12, 210, 200, 22));
        c.MoveControl(1025, QRect(12, 235, 200, 22));
        CSpecialFunPar2Data page;
        page.m_nType = row.nType;
        Open(page, pTimer->m_nNumber);
        EXPECT_EQ(c.GetText(1007), QString::fromLatin1(row.pszTh)) << row.nType;
        EXPECT_EQ(c.GetText(1015), QString::fromLatin1(row.pszTl)) << row.nType;
        EXPECT_EQ(c.IsControlVisible(1013), row.bPulses) << row.nType;
        EXPECT_EQ(c.IsControlVisible(1200), row.bPulses) << row.nType;
        EXPECT_EQ(c.IsControlVisible(1024), row.bRetentivity) << row.nType;
        if (row.bRetentivity) {
            EXPECT_EQ(c.ControlRect(1024).top(), 210 - row.nLift) << row.nType;
            EXPECT_EQ(c.ControlRect(1025).top(), 235 - row.nLift) << row.nType;
        } else {
            EXPECT_EQ(c.ControlRect(1025), QRect(12, 210, 200, 22)) << "Protection takes Retentivity's place";
        }
    }
}

TEST_F(TimerPageTest, TwoTimeCaptionsInChinese) {
    CBlockObj* pTimer = Add(407);
    texts.bChinese = true;
    texts.pfnChineseText = [](int nKey) { return QStringLiteral("zh%1").arg(nKey); };
    CSpecialFunPar2Data page;
    page.m_nType = 407;
    page.m_refs[0].bAvailable = 1;
    Open(page, pTimer->m_nNumber);
    EXPECT_EQ(c.GetText(1007), QStringLiteral("zh134"));
    EXPECT_EQ(c.GetText(1015), QStringLiteral("zh135"));
    EXPECT_EQ(c.GetEntries(1548), (QStringList{"zh1245", "zh171", "zh172"}));
    EXPECT_EQ(c.GetEntries(102), (QStringList{"zh173", "zh174", "zh1212"}));
}

TEST_F(TimerPageTest, ThePulseCycleListStoresItsIndex) {
    CBlockObj* pTimer = Add(405);
    CSpecialFunPar2Data page;
    page.m_nType = 405;
    Open(page, pTimer->m_nNumber);
    EXPECT_EQ(c.GetEntries(1013).first(), QStringLiteral("1"));
    EXPECT_EQ(c.GetEntries(1013).last(), QStringLiteral("9"));
    c.SetCurSel(1013, c.GetEntries(1013).indexOf(QStringLiteral("3")));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nPulseCycles, 2);
}

TEST_F(TimerPageTest, TheOlderSeriesDropsBothTwoTimeReferences) {
    doc.m_hardware.wHardwareType = 0x2188;
    CBlockObj* pTimer = Add(402);
    CBlockObj* pCounter = Add(800);
    CSpecialFunPar2Data page;
    page.m_nType = 402;
    page.m_refs[0] = {0, 1, 1, pCounter};
    page.m_refs[1] = {0, 1, 1, pCounter};
    page.m_times[0] = {1, 2, 1, 0};
    Open(page, pTimer->m_nNumber);
    for (int nId : {1546, 1547, 104, 102, 125, 126}) EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    for (int nId : {1550, 1549, 1548, 1017, 1019, 1016}) EXPECT_TRUE(c.IsControlVisible(nId)) << nId;
    EXPECT_EQ(c.GetCurSel(1548), 1);
    ASSERT_TRUE(Ok(page));
    for (int k : {0, 1}) {
        EXPECT_EQ(page.m_refs[k].bOn, 0);
        EXPECT_EQ(page.m_refs[k].pRefBlock, nullptr);
    }
    EXPECT_EQ(page.m_times[0].nSecond, 2);
}

TEST_F(TimerPageTest, TwoTimeTabChainFollowsTheReferences) {
    CBlockObj* pTimer = Add(405);
    Add(800);
    CSpecialFunPar2Data page;
    page.m_nType = 405;
    page.m_refs[0].bAvailable = page.m_refs[1].bAvailable = 1;
    Open(page, pTimer->m_nNumber);
    EXPECT_EQ(tabChain,
              (std::vector<int>{1266, 1550, 1549, 1548, 1546, 1017, 1019, 1016, 1547, 1013, 1024, 1025}));
    page.OnReference(c, 1);
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 1550, 1549, 1548, 1546, 125, 126, 1547, 1013, 1024, 1025}));
}

// ---- Live reset while simulating

TEST_F(TimerPageTest, AReferenceTurnedOffWhileSimulatingResetsTheRunningBlock) {
    auto* pTimer = static_cast<CBlockTime*>(Add(402));
    CBlockObj* pCounter = Add(800);
    pTimer->m_pRefBlock[1] = pCounter;
    pTimer->m_bUseRef[1] = 1;
    pTimer->m_nRefNumber[1] = pCounter->m_nNumber;
    pTimer->m_nPar13 = 7;
    pTimer->m_nPar14 = 3;
    pTimer->m_dCurrent = 1234;
    pTimer->m_nTimerRunning = 1;
    CSpecialFunPar2Data page;
    page.m_nType = 402;
    page.m_refs[1] = {0, 1, 1, pCounter};
    page.m_times[1] = {5, 6, 1, 2};
    Open(page, pTimer->m_nNumber, true);
    Pick(126, 1);
    page.OnReference(c, 1);
    EXPECT_EQ(pTimer->m_dCurrent, 0.0);
    EXPECT_EQ(pTimer->m_nPar13, 0);
    EXPECT_EQ(pTimer->m_nPar14, 0);
    EXPECT_EQ(pTimer->m_nTimerRunning, 0);
    EXPECT_EQ(pTimer->m_pRefBlock[1], nullptr);
    EXPECT_EQ(pTimer->m_nRefNumber[1], -1);
    EXPECT_EQ(pTimer->m_bUseRef[1], 0);
    EXPECT_EQ(pTimer->m_nPar12, 1) << "the unit list's selection";
    EXPECT_EQ(pTimer->m_nPar15, 1) << "the page's time base";
    EXPECT_EQ(nEdits, 1) << "one document edit";

    // The single-time page leaves the running block alone.
    CBlockObj* pSingle = Add(400);
    pSingle->m_pRefBlock[0] = pCounter;
    pSingle->m_dCurrent = 50;
    c = CControlTable();
    CSpecialFunParData single;
    single.m_refs[0] = {0, 1, 1, pCounter};
    Open(single, pSingle->m_nNumber, true);
    single.OnReference(c, 0);
    EXPECT_EQ(pSingle->m_pRefBlock[0], pCounter);
    EXPECT_EQ(pSingle->m_dCurrent, 50.0);
    EXPECT_EQ(nEdits, 1);
}

// ---- Stairway lighting switch

TEST_F(TimerPageTest, StairwayStandardValuesFollowTheBaseOfT) {
    CBlockObj* pSwitch = Add(408);
    CSpecialPar3Data page;
    page.m_times[CSpecialPar3Data::kT].nBase = 2;
    page.m_nStandardValues = 1;
    Open(page, pSwitch->m_nNumber);
    EXPECT_EQ(c.GetText(1028), QStringLiteral("75"));
    EXPECT_EQ(c.GetText(1035), QStringLiteral("5"));
    for (int nId : {1023, 1027, 1028, 1029, 1033, 1034, 1035, 1036, 1553, 1554})
        EXPECT_FALSE(c.IsControlEnabled(nId)) << nId;
    EXPECT_EQ(c.GetText(1237), QStringLiteral("Seconds(s:1/100s)"));

    Pick(1016, 0);
    page.OnTimeBaseChange(c, CSpecialPar3Data::kT);
    EXPECT_EQ(c.GetText(1028), QStringLiteral("15"));
    EXPECT_EQ(c.GetText(1035), QStringLiteral("1"));
    EXPECT_EQ(c.GetText(1237), QStringLiteral("Hours(h:m)"));
    EXPECT_EQ(c.GetText(1238), QStringLiteral("Hours(h:m)"));

    // Cleared, typed by hand in minutes:seconds: OK ticks the box again.
    c.SetCheck(1026, 0);
    page.OnStandardValues(c);
    EXPECT_TRUE(c.IsControlEnabled(1028));
    Pick(1016, 1);
    page.OnTimeBaseChange(c, CSpecialPar3Data::kT);
    for (const auto& [nId, strText] :
         {std::pair{1023, "0"}, std::pair{1028, "15"}, std::pair{1033, "0"}, std::pair{1035, "1"}})
        c.Type(nId, QString::fromLatin1(strText));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nStandardValues, 1);
    EXPECT_EQ(c.GetCheck(1026), 1);
}

TEST_F(TimerPageTest, StairwayUnitsAndThe59RuleWhileTRefersToABlock) {
    CBlockObj* pSwitch = Add(408);
    CBlockObj* pCounter = Add(800);
    CSpecialPar3Data page;
    page.m_nStandardValues = 0;
    page.m_times[CSpecialPar3Data::kT] = {0, 0, 2, 1};
    page.m_refs[CSpecialPar3Data::kT] = {0, 1, 1, pCounter};
    page.m_refs[CSpecialPar3Data::kWarn].bAvailable = 1;
    Open(page, pSwitch->m_nNumber);
    EXPECT_EQ(c.GetText(1237), QStringLiteral("Minutes(m:s)")) << "index 1 of unit \"Seconds\"";
    c.Type(1028, QStringLiteral("75"));
    page.OnSecondFieldUpdate(c, CSpecialPar3Data::kWarn);
    EXPECT_EQ(c.GetText(1028), QStringLiteral("59")) << "unit list 126 governs while T refers";
    EXPECT_EQ(page.RequestedTipText(1028, c, texts), QStringLiteral("Number between 0 and 99"))
        << "the tip reads list 1016";
    page.OnReference(c, CSpecialPar3Data::kWarn);
    EXPECT_EQ(c.GetText(1237), QStringLiteral("Seconds"));
    EXPECT_EQ(c.GetText(1238), QStringLiteral("Minutes(m:s)"));
}

TEST_F(TimerPageTest, StairwayOkWithAReferencedOffDelayComparesInItsUnit) {
    CBlockObj* pSwitch = Add(408);
    CBlockObj* pCounter = Add(800);
    CSpecialPar3Data page;
    page.m_nStandardValues = 1;
    page.m_times[CSpecialPar3Data::kT] = {4, 5, 0, 2};
    page.m_refs[CSpecialPar3Data::kT] = {0, 1, 1, pCounter};
    Open(page, pSwitch->m_nNumber);
    EXPECT_EQ(c.GetText(1028), QStringLiteral("75")) << "unit \"MilliSeconds\" governs, not the base";
    EXPECT_EQ(c.GetText(1237), QStringLiteral("Seconds(s:1/100s)"));
    c.SetCheck(1026, 0);
    page.OnStandardValues(c);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_times[CSpecialPar3Data::kT].nFirst, 0);
    EXPECT_EQ(page.m_times[CSpecialPar3Data::kT].nRefUnit, 2);
    EXPECT_EQ(page.m_times[CSpecialPar3Data::kWarn].nSecond, 75);
    EXPECT_EQ(page.m_nStandardValues, 1) << "00:75 and 00:05 are the standard of index 2";
    EXPECT_EQ(c.GetCheck(1026), 1);
}

TEST_F(TimerPageTest, TickingTheBoxTurnsAPrewarningReferenceOff) {
    CBlockObj* pSwitch = Add(408);
    CBlockObj* pCounter = Add(800);
    CSpecialPar3Data page;
    page.m_nStandardValues = 0;
    page.m_times[CSpecialPar3Data::kT].nBase = 1;
    for (int k : {0, 1, 2}) page.m_refs[k].bAvailable = 1;
    page.m_refs[CSpecialPar3Data::kWarn] = {0, 1, 1, pCounter};
    Open(page, pSwitch->m_nNumber);
    EXPECT_TRUE(c.IsControlVisible(127));
    c.SetCheck(1026, 1);
    page.OnStandardValues(c);
    EXPECT_EQ(page.m_refs[CSpecialPar3Data::kWarn].bOn, 0);
    EXPECT_EQ(page.m_refs[CSpecialPar3Data::kWarn].pRefBlock, nullptr);
    EXPECT_FALSE(c.IsControlVisible(127));
    EXPECT_FALSE(c.IsControlEnabled(1553));
    EXPECT_EQ(c.GetText(1028), QStringLiteral("15"));
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 1017, 1019, 1016, 1547, 1026, 1023, 1028, 1553, 1033, 1035,
                                          1554, 1024, 1025}));
}

// ---- Multiple function switch

TEST_F(TimerPageTest, MultipleFunctionSwitchStandardValuesAreZero) {
    CBlockObj* pSwitch = Add(409);
    CSpecialPar4Data page;
    page.m_times[CSpecialPar4Data::kWarn] = {2, 30, 2, 0};
    page.m_nStandardValues = 0;
    Open(page, pSwitch->m_nNumber);
    EXPECT_EQ(c.GetText(1028), QStringLiteral("30"));
    c.SetCheck(1026, 1);
    page.OnStandardValues(c);
    for (int nId : {1023, 1028, 1033, 1035}) EXPECT_EQ(c.GetText(nId), QStringLiteral("0")) << nId;
    c.SetCheck(1026, 0);
    page.OnStandardValues(c);
    EXPECT_TRUE(c.IsControlEnabled(1023));
    EXPECT_EQ(c.GetText(1023), QStringLiteral("0")) << "values unchanged when cleared";
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nStandardValues, 1) << "all four 0: standard again";
    EXPECT_EQ(c.GetCheck(1026), 1);
}

TEST_F(TimerPageTest, MultipleFunctionSwitchBasesAndTheGoverningList) {
    CBlockObj* pSwitch = Add(409);
    CBlockObj* pCounter = Add(800);
    CSpecialPar4Data page;
    page.m_nStandardValues = 0;
    page.m_times[CSpecialPar4Data::kT] = {0, 0, 1, 0};
    page.m_times[CSpecialPar4Data::kTL] = {0, 0, 2, 0};
    for (int k : {0, 1, 2, 3}) page.m_refs[k].bAvailable = 1;
    Open(page, pSwitch->m_nNumber);
    c.Type(1549, QStringLiteral("80"));
    page.OnSecondFieldUpdate(c, CSpecialPar4Data::kTL);
    EXPECT_EQ(c.GetText(1549), QStringLiteral("80"));
    c.Type(1019, QStringLiteral("80"));
    page.OnSecondFieldUpdate(c, CSpecialPar4Data::kT);
    EXPECT_EQ(c.GetText(1019), QStringLiteral("59"));
    for (int nId : {1019, 1028, 1035}) c.Type(nId, QStringLiteral("80"));
    Pick(1016, 2);
    page.OnTimeBaseChange(c, CSpecialPar4Data::kT);
    Pick(1016, 1);
    page.OnTimeBaseChange(c, CSpecialPar4Data::kT);
    for (int nId : {1019, 1028, 1035}) EXPECT_EQ(c.GetText(nId), QStringLiteral("59")) << nId;
    EXPECT_EQ(c.GetText(1549), QStringLiteral("80")) << "TL keeps its own base";

    // T refers with unit "Seconds" while list 1016 stands at hundredths: the
    // unit list governs, so 75 in T! becomes 59.
    Pick(1016, 2);
    page.OnTimeBaseChange(c, CSpecialPar4Data::kT);
    Pick(125, 0);
    page.OnReference(c, CSpecialPar4Data::kT);
    EXPECT_EQ(page.m_refs[CSpecialPar4Data::kT].pRefBlock, pCounter);
    Pick(126, 1);
    page.OnUnitListChange(c, CSpecialPar4Data::kT);
    c.Type(1028, QStringLiteral("75"));
    page.OnSecondFieldUpdate(c, CSpecialPar4Data::kWarn);
    EXPECT_EQ(c.GetText(1028), QStringLiteral("59"));
    EXPECT_EQ(c.GetText(1237), QStringLiteral("Minutes(m:s)"));
}

TEST_F(TimerPageTest, MultipleFunctionSwitchOkAndTheOlderSeries) {
    CBlockObj* pSwitch = Add(409);
    CBlockObj* pCounter = Add(800);
    CSpecialPar4Data page;
    page.m_nStandardValues = 0;
    page.m_times[CSpecialPar4Data::kTL] = {4, 5, 1, 2};
    page.m_refs[CSpecialPar4Data::kTL] = {0, 1, 1, pCounter};
    page.m_times[CSpecialPar4Data::kWarn] = {0, 9, 2, 0};
    Open(page, pSwitch->m_nNumber);
    EXPECT_EQ(c.GetCurSel(102), 2);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_times[CSpecialPar4Data::kTL].nFirst, 0);
    EXPECT_EQ(page.m_times[CSpecialPar4Data::kTL].nRefUnit, 2);
    EXPECT_EQ(page.m_refs[CSpecialPar4Data::kT].nIndex, -1);
    EXPECT_EQ(page.m_nStandardValues, 0) << "T! is not 00:00";

    doc.m_hardware.wHardwareType = 0x2188;
    c = CControlTable();
    CSpecialPar4Data older;
    for (int k : {0, 1, 2, 3}) older.m_refs[k] = {0, 1, 1, pCounter};
    Open(older, pSwitch->m_nNumber);
    for (int nId : {1546, 1547, 1553, 1554, 102, 104, 125, 126, 127, 129})
        EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    ASSERT_TRUE(Ok(older));
    for (int k : {0, 1, 2, 3}) {
        EXPECT_EQ(older.m_refs[k].bOn, 0) << k;
        EXPECT_EQ(older.m_refs[k].pRefBlock, nullptr) << k;
    }
}

}  // namespace
