// The analog comparator, ramp, PI and PWM pages without their widgets:
// controls by type and series, the limits of their fields, the reference
// rows, the parameter sets, the period and what OK leaves in the members.
#include <gtest/gtest.h>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/analogcomparatordata.h"
#include "pages/arampdata.h"
#include "pages/dataexchange.h"
#include "pages/pidata.h"
#include "pages/pwmdata.h"
#include "view/viewtestsupport.h"

namespace {

using namespace AnalogRowControl;

class AnalogPageTest : public ::testing::Test {
protected:
    AnalogPageTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
    }
    CBlockObj* Add(int nType) { return doc.AddObject(CreateBlockByType(nType, nullptr)); }

    // The page as the sheet shows it: the template's lists, the framework's
    // exchange into the controls, then the page's initialisation.
    template <class Page>
    void Open(Page& page, int nOwn = -1, bool bSimulating = false) {
        page.m_context.pDoc = &doc;
        page.m_context.bSimulating = bSimulating;
        page.m_nBlockNumber = nOwn;
        page.m_pfnApplyTabOrder = [this](const std::vector<int>& chain) { tabChain = chain; };
        page.FillTemplateLists(c);
        CDataExchange load(c, false);
        page.DoDataExchange(load);
        page.OnInitDialog(c, texts);
    }
    template <class Page>
    bool Ok(Page& page) {
        CDataExchange save(c, true, &ui);
        page.DoDataExchange(save);
        if (save.Failed()) return false;
        page.OnOK(c);
        return true;
    }
    // The user types into an edit of the page.
    template <class Page>
    void Type(Page& page, int nId, const QString& strText) {
        c.SetText(nId, strText);
        page.OnEditChange(c, nId);
    }
    int Entry(int nList, const CBlockObj* pBlock) const {
        return ReferenceList::IndexOfBlock(c.GetEntries(nList), pBlock);
    }

    CDorvaDoc doc{nullptr};
    CControlTable c;
    PageTexts texts;
    ScriptedUiServices ui;
    std::vector<int> tabChain;
};

// ---- Comparator family

TEST_F(AnalogPageTest, ComparatorControlsByTypeAndSeries) {
    struct Row {
        int nType;
        uint16_t wHardware;
        bool bGroup, bOnRow, bOffRow, bButtons, bRetentivity;
        const char* pszOffLabel;
    };
    const Row rows[] = {
        {803, 0x5188, true, true, true, true, false, ""},
        {804, 0x4188, true, true, true, false, false, ""},
        {805, 0x5188, false, false, false, false, false, ""},
        {805, 0x4188, false, false, false, false, false, ""},
        {806, 0x4188, false, false, true, false, false, "Threshold(difference)"},
        {806, 0x5188, false, true, true, true, true, "Threshold 2(lower: -)"},
        {807, 0x5188, false, true, true, false, false, "Differential"},
    };
    for (const Row& row : rows) {
        c = CControlTable();
        doc.m_hardware.wHardwareType = row.wHardware;
        c.MoveControl(PageControl::kRetentivity, QRect(12, 346, 200, 22));
        CAnalogComparatorData page;
        page.m_nType = row.nType;
        Open(page);
        const std::string what = std::to_string(row.nType) + (row.wHardware >= 0x5100 ? " newer" : " older");
        EXPECT_EQ(c.IsControlVisible(kGroup), row.bGroup) << what;
        for (int nId : {kFirstLabel, kFirstEdit, kFirstSpin})
            EXPECT_EQ(c.IsControlVisible(nId), row.bOnRow) << what;
        for (int nId : {kSecondLabel, kSecondEdit, kSecondSpin})
            EXPECT_EQ(c.IsControlVisible(nId), row.bOffRow) << what;
        for (int nId : {kFirstButton, kSecondButton})
            EXPECT_EQ(c.IsControlVisible(nId), row.bButtons) << what;
        for (int nId : {kFirstList, kSecondList}) EXPECT_FALSE(c.IsControlVisible(nId)) << what;
        EXPECT_EQ(c.IsControlVisible(PageControl::kRetentivity), row.bRetentivity) << what;
        if (!row.bRetentivity) {
            EXPECT_EQ(c.ControlRect(PageControl::kProtection), QRect(12, 346, 200, 22))
                << what << ": protection takes the retentivity's place";
        }
        if (*row.pszOffLabel) {
            EXPECT_EQ(c.GetText(kSecondLabel), QString::fromLatin1(row.pszOffLabel)) << what;
        }
    }
}

TEST_F(AnalogPageTest, ComparatorThresholdLimits) {
    for (int nType : {803, 806}) {
        c = CControlTable();
        doc.m_hardware.wHardwareType = nType == 806 ? 0x4188 : 0x5188;
        CAnalogComparatorData page;
        page.m_nType = nType;
        Open(page);
        Type(page, kSecondEdit, QStringLiteral("25000"));
        EXPECT_EQ(c.GetText(kSecondEdit), QStringLiteral("20000")) << nType;
        Type(page, kSecondEdit, QStringLiteral("-25000"));
        EXPECT_EQ(c.GetText(kSecondEdit), nType == 806 ? QStringLiteral("0") : QStringLiteral("-20000"))
            << nType;
        Type(page, kSecondEdit, QStringLiteral("-5"));
        EXPECT_EQ(c.GetText(kSecondEdit), nType == 806 ? QStringLiteral("0") : QStringLiteral("-5")) << nType;
        EXPECT_TRUE(page.IsModified());
    }
}

TEST_F(AnalogPageTest, ComparatorReferenceTakesTheListEntryAndOkClearsItWhenOff) {
    CBlockObj* pOwn = Add(803);
    Add(800);
    Add(800);
    CBlockObj* pB3 = Add(800);
    ASSERT_EQ(pB3->m_nNumber, 9003);
    CAnalogComparatorData page;
    page.m_nType = 803;
    page.m_refs[0].bAvailable = 1;
    Open(page, pOwn->m_nNumber);
    EXPECT_EQ(c.GetCurSel(kFirstList), 0) << "no block: the first entry";
    c.SetCurSel(kFirstList, Entry(kFirstList, pB3));
    page.OnReference(c, 0);
    EXPECT_EQ(page.m_refs[0].bOn, 1);
    EXPECT_EQ(page.m_refs[0].pRefBlock, pB3);
    EXPECT_TRUE(c.IsControlVisible(kFirstList));
    EXPECT_FALSE(c.IsControlVisible(kFirstEdit));
    EXPECT_EQ(tabChain[10], kFirstList) << "the list follows x 0.1 in the Tab chain";

    page.OnReference(c, 0);
    EXPECT_EQ(page.m_refs[0].pRefBlock, pB3) << "kept until OK";
    EXPECT_TRUE(c.IsControlVisible(kFirstEdit));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_refs[0].pRefBlock, nullptr);
    EXPECT_EQ(page.m_refs[0].nIndex, -1);
}

TEST_F(AnalogPageTest, ComparatorListsFindTheirBlocksByTheWholeNumber) {
    for (int i = 0; i < 11; ++i) Add(800);
    CBlockObj* pOwn = Add(803);
    CBlockObj* pB1 = doc.FindObjectByNumber(9001);
    ASSERT_TRUE(pB1);
    // B1 among B1, B10, B11: the entry of B1 itself, whatever else begins with "B1".
    CAnalogComparatorData page;
    page.m_nType = 803;
    page.m_refs[0] = {0, 1, 1, pB1, -1};
    page.m_refs[1] = {0, 1, 1, pB1, -1};
    Open(page, pOwn->m_nNumber);
    for (int nList : {kFirstList, kSecondList})
        EXPECT_EQ(ReferenceList::EntryBlockNumber(c.GetText(nList)), pB1->m_nNumber) << nList;

    // A block that is not listed (the own block): On shows no entry, Off the first.
    CAnalogComparatorData other;
    other.m_nType = 803;
    other.m_refs[0] = {0, 1, 1, pOwn, -1};
    other.m_refs[1] = {0, 1, 1, pOwn, -1};
    c = CControlTable();
    Open(other, pOwn->m_nNumber);
    EXPECT_EQ(c.GetCurSel(kFirstList), -1);
    EXPECT_EQ(c.GetCurSel(kSecondList), 0);
    EXPECT_EQ(other.m_refs[0].bOn, 1) << "the reference stays";
    EXPECT_EQ(other.m_refs[0].pRefBlock, pOwn);
}

TEST_F(AnalogPageTest, ComparatorApplyKeepsTheOnSelectionAndResetsTheOffList) {
    CBlockObj* pOwn = Add(803);
    Add(800);
    CBlockObj* pB3 = Add(800);
    CAnalogComparatorData page;
    page.m_nType = 803;
    page.m_refs[0] = {0, 1, 1, pB3, -1};
    Open(page, pOwn->m_nNumber, true);
    c.SetCurSel(kSecondList, 1);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(c.GetCurSel(kFirstList), Entry(kFirstList, pB3));
    EXPECT_EQ(c.GetCurSel(kSecondList), 0);
    EXPECT_EQ(page.m_refs[0].pRefBlock, pB3);
}

TEST_F(AnalogPageTest, ComparatorOkNormalisesTheScalingAndTheSensorSwitchesItsControls) {
    CAnalogComparatorData page;
    page.m_nType = 803;
    Open(page);
    EXPECT_EQ(c.GetEntries(ScalingControl::kSensor).at(3), QStringLiteral("PT100/PT1000"));
    EXPECT_EQ(c.GetText(ScalingControl::kGain), QStringLiteral(" 1.00"));
    EXPECT_EQ(c.GetText(ScalingControl::kDecimalsSample), QStringLiteral("+12345"));
    c.SetText(ScalingControl::kMaximum, QStringLiteral("1235"));
    page.Scaling().OnMaximumChange(c);
    EXPECT_EQ(c.GetText(ScalingControl::kGain), QStringLiteral("1.24"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nRangeMax, 1240);
    EXPECT_EQ(c.GetText(ScalingControl::kMaximum), QStringLiteral("1240"));
    EXPECT_DOUBLE_EQ(page.m_dGain, 1.24);

    c.SetCurSel(ScalingControl::kSensor, ScalingModel::kPt100);
    page.Scaling().OnSensorChange(c);
    EXPECT_FALSE(c.IsControlEnabled(ScalingControl::kMinimum));
    EXPECT_TRUE(c.IsControlVisible(ScalingControl::kUnitGroup));
    EXPECT_EQ(c.GetText(ScalingControl::kMinimum), QStringLiteral("-500"));
    EXPECT_EQ(c.GetText(ScalingControl::kGain), QStringLiteral(" 2.50"));

    // "No sensor": the range hides and gain and offset take its places.
    c.MoveControl(ScalingControl::kMinimum, QRect(96, 100, 70, 22));
    c.MoveControl(ScalingControl::kGain, QRect(326, 100, 70, 22));
    page.Scaling().SaveRangeLayout(c);
    c.SetCurSel(ScalingControl::kSensor, ScalingModel::kNoSensor);
    page.Scaling().OnSensorChange(c);
    EXPECT_FALSE(c.IsControlVisible(ScalingControl::kMinimum));
    EXPECT_FALSE(c.IsControlVisible(ScalingControl::kUnitGroup));
    EXPECT_TRUE(c.IsControlEnabled(ScalingControl::kGain));
    EXPECT_EQ(c.ControlRect(ScalingControl::kGain), QRect(96, 100, 70, 22));
    c.SetCurSel(ScalingControl::kSensor, ScalingModel::kVoltage);
    page.Scaling().OnSensorChange(c);
    EXPECT_TRUE(c.IsControlVisible(ScalingControl::kMinimum));
    EXPECT_EQ(c.ControlRect(ScalingControl::kGain), QRect(326, 100, 70, 22));
}

TEST_F(AnalogPageTest, AnUnknownSensorIsShownAsNoneAndKept) {
    CAnalogComparatorData page;
    page.m_nType = 803;
    page.m_nSensor = 7;
    page.m_nRangeMax = 40000;
    Open(page);
    EXPECT_EQ(c.GetCurSel(ScalingControl::kSensor), -1);
    EXPECT_EQ(c.GetText(ScalingControl::kMaximum), QStringLiteral("20000"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nSensor, 7);
    EXPECT_EQ(page.m_nRangeMax, 20000);
}

// ---- Ramp

TEST_F(AnalogPageTest, RampDefaultsAndLimits) {
    using namespace ARampControl;
    CARAMPData page;
    page.m_nType = 817;
    Open(page);
    EXPECT_EQ(c.GetText(kSpeed), QStringLiteral("10"));
    EXPECT_EQ(c.GetText(kMaxOutput), QStringLiteral("1000"));
    EXPECT_EQ(c.GetText(kStartStopOffset), QStringLiteral("0"));
    EXPECT_EQ(c.GetText(ScalingControl::kMaximum), QStringLiteral("1000"));
    EXPECT_EQ(c.GetText(ScalingControl::kGain), QStringLiteral(" 1.00"));
    EXPECT_EQ(c.GetEntries(ScalingControl::kSensor).at(3), QStringLiteral("PT100"));
    const std::tuple<int, const char*, const char*> typed[] = {{kSpeed, "0", "1"},
                                                               {kSpeed, "12000", "10000"},
                                                               {kStartStopOffset, "25000", "20000"},
                                                               {kFirstEdit, "-15000", "-10000"},
                                                               {kMaxOutput, "-12000", "-10000"},
                                                               {kSecondEdit, "21000", "20000"}};
    for (const auto& [nId, pszTyped, pszShown] : typed) {
        Type(page, nId, QString::fromLatin1(pszTyped));
        EXPECT_EQ(c.GetText(nId), QString::fromLatin1(pszShown)) << nId << " " << pszTyped;
    }
    EXPECT_EQ(c.Find(kFirstSpin).nSpinMin, -20000) << "the level's spin reaches further than its text";
    c.SetText(ScalingControl::kGain, QStringLiteral("12"));
    page.Scaling().OnGainChange(c);
    EXPECT_EQ(c.GetText(ScalingControl::kGain), QStringLiteral("10"));
    EXPECT_EQ(page.Tips().back().nMax, 20000);
}

TEST_F(AnalogPageTest, RampListsAreAlwaysFilled) {
    doc.m_hardware.wHardwareType = 0x4188;
    CBlockObj* pOwn = Add(817);
    Add(800);
    CARAMPData page;
    page.m_nType = 817;
    Open(page, pOwn->m_nNumber);
    EXPECT_EQ(c.GetEntries(kFirstList).size(), 1);
    EXPECT_FALSE(c.IsControlVisible(kFirstButton)) << "older series";
}

// ---- PI controller

TEST_F(AnalogPageTest, PiPresetLocksTheControllerAndOkStoresIt) {
    using namespace PIControl;
    CPIData page;
    page.m_nType = 818;
    page.m_nParameterSet = 6;
    page.m_dKC = 7.5;
    page.m_nDirection = 1;
    Open(page);
    EXPECT_TRUE(c.IsControlEnabled(kKc)) << "user defined";
    c.SetCurSel(kParameterSet, 2);
    page.OnParameterSetChange(c);
    EXPECT_EQ(c.GetText(kKc), QStringLiteral("3"));
    EXPECT_EQ(c.GetText(kMinutes), QStringLiteral("0"));
    EXPECT_EQ(c.GetText(kSeconds), QStringLiteral("5"));
    EXPECT_EQ(c.GetCheck(kIntegration), 1);
    EXPECT_EQ(c.GetCheck(kUpwards), 1);
    for (int nId : {kKc, kKcSpin, kIntegration, kMinutes, kSeconds, kUpwards, kDownwards})
        EXPECT_FALSE(c.IsControlEnabled(nId)) << nId;
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nParameterSet, 2);
    EXPECT_DOUBLE_EQ(page.m_dKC, 3.0);
    EXPECT_EQ(page.m_bIntegration, 1);
    EXPECT_EQ(page.m_nTIMinutes, 0);
    EXPECT_EQ(page.m_nTISeconds, 5);
    EXPECT_EQ(page.m_nDirection, 0);
}

TEST_F(AnalogPageTest, PiIntegrationTimeClearedRestoredAndTheNoIntegrationRule) {
    using namespace PIControl;
    CPIData page;
    page.m_nType = 818;
    page.m_nParameterSet = CPIData::kUserDefined;
    page.m_nTIMinutes = 3;
    page.m_nTISeconds = 15;
    Open(page);
    c.SetCheck(kIntegration, 0);
    page.OnIntegralTimeClick(c);
    EXPECT_EQ(c.GetText(kMinutes), QStringLiteral("99"));
    EXPECT_EQ(c.GetText(kSeconds), QStringLiteral("59"));
    EXPECT_FALSE(c.IsControlEnabled(kMinutes));
    c.SetCheck(kIntegration, 1);
    page.OnIntegralTimeClick(c);
    EXPECT_EQ(c.GetText(kMinutes), QStringLiteral("3"));
    EXPECT_EQ(c.GetText(kSeconds), QStringLiteral("15"));
    EXPECT_TRUE(c.IsControlEnabled(kSeconds));

    // 99:59 typed with TI on: no integration.
    c.SetText(kMinutes, QStringLiteral("99"));
    c.SetText(kSeconds, QStringLiteral("59"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_bIntegration, 0);

    // The modeless sheet of a simulation sends the members as they are.
    CPIData live;
    live.m_nParameterSet = CPIData::kUserDefined;
    live.m_nTIMinutes = 99;
    live.m_nTISeconds = 59;
    c = CControlTable();
    Open(live, -1, true);
    ASSERT_TRUE(Ok(live));
    EXPECT_EQ(live.m_bIntegration, 1);

    // "Full level 1" keeps TI on.
    CPIData full;
    full.m_nParameterSet = 4;
    c = CControlTable();
    Open(full);
    EXPECT_EQ(c.GetText(kMinutes), QStringLiteral("99"));
    EXPECT_EQ(c.GetCheck(kIntegration), 1);
    ASSERT_TRUE(Ok(full));
    EXPECT_EQ(full.m_bIntegration, 1);

    // TI seconds beyond 59 are refused at the exchange.
    CPIData bad;
    bad.m_nParameterSet = CPIData::kUserDefined;
    c = CControlTable();
    Open(bad);
    c.SetText(kSeconds, QStringLiteral("75"));
    EXPECT_FALSE(Ok(bad));
}

TEST_F(AnalogPageTest, PiClampsKcSpinAndDirection) {
    using namespace PIControl;
    CPIData page;
    page.m_nParameterSet = CPIData::kUserDefined;
    page.m_dKC = 1.2;
    Open(page);
    EXPECT_EQ(c.GetText(kKc), QStringLiteral("1.2"));
    page.OnKcSpin(c, 1);
    EXPECT_EQ(c.GetText(kKc), QStringLiteral("1.21"));
    c.SetText(kKc, QStringLiteral("99.99"));
    page.OnKcSpin(c, 1);
    EXPECT_EQ(c.GetText(kKc), QStringLiteral("99.99"));
    Type(page, kFirstEdit, QStringLiteral("25000"));
    EXPECT_EQ(c.GetText(kFirstEdit), QStringLiteral("20000"));
    Type(page, kSecondEdit, QStringLiteral("-5"));
    EXPECT_EQ(c.GetText(kSecondEdit), QStringLiteral("0"));
    Type(page, kSecondEdit, QStringLiteral("1500"));
    EXPECT_EQ(c.GetText(kSecondEdit), QStringLiteral("1000"));
    page.OnDirectionClick(c, kDownwards);
    EXPECT_EQ(page.m_nDirection, 1);
}

TEST_F(AnalogPageTest, PiReferencesBySeries) {
    CBlockObj* pOwn = Add(818);
    CBlockObj* pOther = Add(800);
    CPIData page;
    page.m_refs[0].bAvailable = 1;
    page.m_nSetValue = 123;
    Open(page, pOwn->m_nNumber);
    EXPECT_TRUE(c.IsControlVisible(kFirstButton));
    page.OnReference(c, 0);
    EXPECT_EQ(page.m_refs[0].pRefBlock, pOther);
    EXPECT_FALSE(c.IsControlVisible(kFirstEdit));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_refs[0].pRefBlock, pOther);
    EXPECT_EQ(page.m_nSetValue, 123) << "the typed SP stays";

    doc.m_hardware.wHardwareType = 0x4188;
    CPIData older;
    c = CControlTable();
    Open(older, pOwn->m_nNumber);
    EXPECT_FALSE(c.IsControlVisible(kFirstButton));
    EXPECT_FALSE(c.IsControlVisible(kSecondButton));
}

// ---- PWM

TEST_F(AnalogPageTest, PwmOutputSetsTheThirdBaseText) {
    using namespace PWMControl;
    CPWMData page;
    page.m_nOutput = 0;
    Open(page);
    EXPECT_EQ(c.GetEntries(1548).at(2), QStringLiteral("100ms:ms"));
    EXPECT_EQ(c.GetCurSel(1548), 2);
    c.SetCurSel(kOutput, 4);
    page.OnOutputChange(c);
    EXPECT_EQ(c.GetEntries(1548).at(2), QStringLiteral("Seconds(s:1/100s)"));
    c.SetCurSel(1548, 1);
    c.SetCurSel(kOutput, 2);
    page.OnOutputChange(c);
    EXPECT_EQ(c.GetEntries(1548).at(2), QStringLiteral("100ms:ms"));
    EXPECT_EQ(c.GetCurSel(1548), 1) << "the selection stays";

    Type(page, kRangeMin, QStringLiteral("25000"));
    EXPECT_EQ(c.GetText(kRangeMin), QStringLiteral("20000"));
    Type(page, kRangeMin, QStringLiteral("-30000"));
    EXPECT_EQ(c.GetText(kRangeMin), QStringLiteral("-20000"));
    EXPECT_EQ(page.RequestedTipText(1549, c, texts), QStringLiteral("Number between 0 and 59"));
}

TEST_F(AnalogPageTest, PwmPeriodSecondsFollowTheBase) {
    CPWMData page;
    page.m_times[0] = {1, 75, 2, 0};
    Open(page);
    EXPECT_EQ(c.GetText(1549), QStringLiteral("75"));
    EXPECT_EQ(page.RequestedTipText(1549, c, texts), QStringLiteral("Number between 0 and 99"));
    c.SetCurSel(1548, 1);
    page.OnTimeBaseChange(c, 0);
    EXPECT_EQ(c.GetText(1549), QStringLiteral("59"));
}

TEST_F(AnalogPageTest, PwmReferencedPeriodAndTheStoredMaximum) {
    CBlockObj* pOwn = Add(819);
    CBlockObj* pOther = Add(800);
    CPWMData page;
    page.m_times[0] = {3, 20, 2, 0};
    page.m_refs[0].bAvailable = 1;
    Open(page, pOwn->m_nNumber);
    page.OnReference(c, 0);
    EXPECT_EQ(page.m_refs[0].pRefBlock, pOther);
    EXPECT_TRUE(c.IsControlVisible(102));
    c.SetCurSel(102, 1);
    c.SetText(ScalingControl::kMaximum, QStringLiteral("1234"));
    page.Scaling().OnMaximumChange(c);
    EXPECT_EQ(c.GetText(ScalingControl::kGain), QStringLiteral("1.23"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_refs[0].bOn, 1);
    EXPECT_EQ(page.m_times[0].nRefUnit, 1);
    EXPECT_EQ(page.m_times[0].nFirst, 0);
    EXPECT_EQ(page.m_times[0].nSecond, 0);
    EXPECT_EQ(page.m_nRangeMax, 1230);
}

}  // namespace
