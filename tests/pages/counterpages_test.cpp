// The pages of the up/down counter, hours counter, threshold trigger, the
// stopwatch family, the relays and converters and the softkey without their
// widgets: controls by type and series, limits, reference slots and OK.
#include "pages/amplification.h"
#include "pages/hourscounterdata.h"
#include "pages/miscrelaydata.h"
#include "pages/softkeydata.h"
#include "pages/stopwatchdata.h"
#include "pages/thresholdtriggerdata.h"
#include "pages/updowncounterdata.h"
#include "pagetestsupport.h"

namespace {

using CounterPagesTest = PageTableTest;

// ---- Up/down counter and encoder

TEST_F(CounterPagesTest, CounterControlsByTypeAndSeries) {
    struct Row {
        int nType;
        bool bNewer;
        bool bStart, bSource;
        int nLimit, nMin;
    };
    const Row rows[] = {{800, true, true, false, 6, 0},
                        {848, true, true, true, 7, -999999},
                        {800, false, false, false, 6, 0},
                        {848, false, false, false, 7, -999999}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nType << " newer " << r.bNewer);
        doc.m_hardware.wHardwareType = r.bNewer ? 0x5188 : 0x2188;
        c = {};
        CUpDownCounterData page;
        page.m_nType = r.nType;
        page.FillTemplateLists(c);
        Open(page);
        for (int nId : {1238, 1133, 1134}) EXPECT_EQ(c.IsControlVisible(nId), r.bStart) << nId;
        for (int nId : {1239, 1328}) EXPECT_EQ(c.IsControlVisible(nId), r.bSource) << nId;
        EXPECT_EQ(c.Limit(1076), r.nLimit);
        EXPECT_EQ(c.Limit(1131), r.nLimit);
        EXPECT_EQ(c.Find(1078).nSpinMin, r.nMin);
        EXPECT_EQ(c.Find(1134).nSpinMax, 999999);
        EXPECT_FALSE(c.IsControlEnabled(1080)) << "no block to refer to";
        EXPECT_FALSE(c.IsControlEnabled(1014));
    }
}

TEST_F(CounterPagesTest, CounterValuesAreCheckedByTypeAlsoBehindAReference) {
    struct Row {
        int nType;
        int nId;
        const char* pszText;
        bool bAccepted;
    };
    const Row rows[] = {{800, 1076, "-1", false},     {800, 1076, "999999", true},
                        {848, 1076, "-999999", true}, {848, 1131, "1000000", false},
                        {848, 1133, "-5", true},      {800, 1133, "-5", false},
                        {800, 1131, "x", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nType << " " << r.pszText);
        c = {};
        ui.messages.clear();
        CUpDownCounterData page;
        page.m_nType = r.nType;
        page.OnRef().bOn = 1;  // the on edit is hidden behind its list
        Open(page);
        c.SetText(r.nId, QString::fromLatin1(r.pszText));
        EXPECT_EQ(Ok(page), r.bAccepted);
        if (!r.bAccepted && QString::fromLatin1(r.pszText) != QLatin1String("x"))
            EXPECT_EQ(LastMessage(),
                      r.nType == 800 ? QStringLiteral("Please enter an integer between 0 and 999999.")
                                     : QStringLiteral("Please enter an integer between -999999 and 999999."));
    }
    EXPECT_EQ(LastMessage(), QStringLiteral("Please enter an integer."));
}

TEST_F(CounterPagesTest, CounterReferencesKeepTheConstantAndFollowTheirOwnFallbacks) {
    CBlockObj* pCounter = Add(800);
    CBlockObj* pSource = Add(800);
    CBlockObj* pOther = Add(803);
    CBlockObj* pMissing = Add(300);  // no block a reference may name
    CUpDownCounterData page;
    page.m_nType = 848;
    page.m_nOnThreshold = 120;
    page.OnRef() = {0, 1, 1, pMissing};
    page.OffRef() = {0, 1, 1, pMissing};
    Open(page, pCounter->m_nNumber);
    ASSERT_EQ(c.GetEntries(105).size(), 2);
    EXPECT_EQ(c.GetCurSel(105), -1) << "the on list shows no entry";
    EXPECT_EQ(c.GetCurSel(106), 0) << "the off list its first";
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 105, 1080, 106, 1014, 1133}));

    // Off and on again: the limit of the encoder is 7 both times.
    page.OnReference(c, 0);
    EXPECT_EQ(page.OnRef().bOn, 0);
    EXPECT_EQ(page.OnRef().pRefBlock, pMissing) << "cleared by OK, not by the click";
    EXPECT_EQ(c.Limit(1076), 7);
    EXPECT_TRUE(c.IsControlVisible(1076));
    c.SetCurSel(105, 1);
    page.OnReference(c, 0);
    EXPECT_EQ(page.OnRef().pRefBlock, pOther);
    EXPECT_TRUE(page.IsModified());
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nOnThreshold, 120) << "the constant stays";
    EXPECT_EQ(page.OnRef().pRefBlock, pOther);
    (void)pSource;

    page.OnReference(c, 1);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.OffRef().pRefBlock, nullptr);
    EXPECT_EQ(page.OffRef().nIndex, -1);
}

TEST_F(CounterPagesTest, TheOlderSeriesOffersCountersAndAnalogBlocksOnly) {
    OlderSeries();
    CBlockObj* pCounter = Add(800);
    Add(800);
    Add(402);
    Add(804);
    CUpDownCounterData page;
    page.m_nType = 800;
    Open(page, pCounter->m_nNumber);
    EXPECT_EQ(c.GetEntries(105).size(), 2);
}

TEST_F(CounterPagesTest, ADamagedSourceShowsNoEntryAndIsKept) {
    CUpDownCounterData page;
    page.m_nType = 848;
    page.m_nSource = 5;
    page.FillTemplateLists(c);
    Open(page);
    EXPECT_EQ(c.GetCurSel(1328), -1);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nSource, 5);
    c.SetCurSel(1328, 1);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nSource, 1);
}

// ---- Hours counter

TEST_F(CounterPagesTest, HoursCounterControlsBySeriesAndReference) {
    Add(800);
    CBlockObj* pOwn = Add(801);
    CHoursCounterData page;
    page.m_nRetentivity = 0;  // whatever the view passes, the box shows ticked
    page.MiRef().bAvailable = 1;
    Open(page, pOwn->m_nNumber);
    EXPECT_EQ(c.GetCheck(1024), 0);
    EXPECT_FALSE(c.IsControlEnabled(1024));
    EXPECT_TRUE(c.IsControlVisible(1546));
    EXPECT_EQ(c.GetText(1245), QStringLiteral("Hours(h:m)"));
    EXPECT_EQ(c.Limit(1076), 4);
    EXPECT_EQ(c.Limit(1131), 5);
    EXPECT_EQ(c.Limit(1243), 2);
    EXPECT_EQ(c.Find(1132).nSpinMax, 99999);
    page.OnReference(c, 0);
    EXPECT_EQ(c.GetText(1245), QStringLiteral("Hours"));
    for (int nId : {1076, 1078, 1184, 1243, 1244}) EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 104, 1546, 1131, 1550, 1026, 1025}));

    CHoursCounterData fresh;
    EXPECT_EQ(fresh.m_nRetentivity, 1);

    // Chinese labels by reference.
    Chinese();
    c = {};
    CHoursCounterData chinese;
    chinese.MiRef() = {0, 1, 1, nullptr};
    Open(chinese, pOwn->m_nNumber);
    EXPECT_EQ(c.GetText(1245), QStringLiteral("zh169"));
    chinese.OnReference(c, 0);
    EXPECT_EQ(c.GetText(1245), QStringLiteral("zh1245"));
}

TEST_F(CounterPagesTest, HoursCounterOlderSeriesHasWholeHoursOnly) {
    OlderSeries();
    Add(800);
    CHoursCounterData page;
    page.MiRef().bAvailable = 1;
    Open(page, Add(801)->m_nNumber);
    EXPECT_FALSE(c.IsControlVisible(1546));
    EXPECT_TRUE(c.IsControlVisible(1076));
    for (int nId : {1184, 1243, 1244, 1245, 1185, 1550, 1552, 1348})
        EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    EXPECT_TRUE(c.GetEntries(104).isEmpty()) << "no list on the older series";
}

TEST_F(CounterPagesTest, HoursCounterLimitsAndTheReferenceZeroesMi) {
    struct Row {
        int nId;
        const char* pszText;
        bool bAccepted;
    };
    const Row rows[] = {{1076, "9999", true}, {1076, "10000", false}, {1243, "59", true},
                        {1243, "60", false},  {1131, "99999", true},  {1131, "100000", false},
                        {1550, "59", true},   {1550, "-1", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pszText);
        c = {};
        CHoursCounterData page;
        Open(page);
        c.SetText(r.nId, QString::fromLatin1(r.pszText));
        EXPECT_EQ(Ok(page), r.bAccepted);
    }
    CBlockObj* pSource = Add(800);
    c = {};
    CHoursCounterData page;
    page.m_nMiHours = 100;
    page.m_nMiMinutes = 30;
    page.MiRef().bAvailable = 1;
    Open(page, Add(801)->m_nNumber);
    page.OnReference(c, 0);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nMiHours, 0);
    EXPECT_EQ(page.m_nMiMinutes, 0);
    EXPECT_EQ(page.MiRef().pRefBlock, pSource);
}

// ---- Threshold trigger

TEST_F(CounterPagesTest, TriggerGateTimeAndItsReference) {
    CBlockObj* pSource = Add(800);
    CThresholdTriggerData fresh;
    EXPECT_EQ(fresh.m_nSeconds, 1);
    EXPECT_EQ(fresh.m_nHundredths, 0);

    CThresholdTriggerData page;
    page.m_nSeconds = 5;
    page.m_nHundredths = 50;
    page.GateRef().bAvailable = 1;
    Open(page, Add(802)->m_nNumber);
    EXPECT_EQ(c.GetText(1245), QStringLiteral("Seconds (s:1/100s)"));
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 1076, 1243, 1131, 1550, 1546, 1025}));
    page.OnReference(c, 0);
    EXPECT_EQ(c.GetText(1245), QStringLiteral("Milliseconds"));
    for (int nId : {1131, 1132, 1185, 1550, 1552}) EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nSeconds, 0);
    EXPECT_EQ(page.m_nHundredths, 0);
    EXPECT_EQ(page.GateRef().pRefBlock, pSource);
    page.OnReference(c, 0);
    EXPECT_EQ(c.GetText(1245), QStringLiteral("Seconds (s:1/100s)"));
    EXPECT_EQ(page.GateRef().pRefBlock, nullptr);

    Chinese();
    c = {};
    CThresholdTriggerData chinese;
    chinese.GateRef().bAvailable = 1;
    Open(chinese, pSource->m_nNumber);
    EXPECT_EQ(c.GetText(1245), QStringLiteral("zh172"));
    chinese.OnReference(c, 0);
    EXPECT_EQ(c.GetText(1245), QStringLiteral("zh1212"));
}

TEST_F(CounterPagesTest, TriggerLimitsAndTheOlderSeries) {
    struct Row {
        int nId;
        const char* pszText;
        bool bAccepted;
    };
    const Row rows[] = {{1076, "10000", false},
                        {1243, "9999", true},
                        {1131, "99", true},
                        {1550, "99", true},
                        {1550, "100", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pszText);
        c = {};
        CThresholdTriggerData page;
        Open(page);
        c.SetText(r.nId, QString::fromLatin1(r.pszText));
        EXPECT_EQ(Ok(page), r.bAccepted);
    }
    OlderSeries();
    c = {};
    CThresholdTriggerData page;
    page.GateRef() = {0, 1, 1, nullptr};
    Open(page);
    EXPECT_FALSE(c.IsControlVisible(1546));
    EXPECT_FALSE(c.IsControlVisible(125));
    EXPECT_TRUE(c.IsControlVisible(1131));
    EXPECT_EQ(c.GetText(1245), QStringLiteral("Seconds (s:1/100s)"));
}

// ---- Stopwatch family

TEST_F(CounterPagesTest, StopWatchControlsByType) {
    struct Row {
        int nType;
        const char* pszLabel;  // null: list hidden
        int nItems;
        const char* pszSelected;
        bool bReference, bAmplification, bRetentivity;
    };
    const Row rows[] = {{413, "Time Base", 4, "Seconds", false, false, true},
                        {820, "Number of samples", 6, "32", false, false, false},
                        {864, "Base", 3, "10", true, true, false},
                        {865, nullptr, 0, nullptr, false, true, false},
                        {873, nullptr, 0, nullptr, false, true, false},
                        {871, "Base", 6, "2", true, false, false},
                        {872, "Base", 6, "2", true, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nType);
        c = {};
        c.MoveControl(1276, QRect(12, 116, 200, 22));
        c.MoveControl(1269, QRect(12, 140, 200, 22));
        CStopWatchData page;
        page.m_nType = r.nType;
        Open(page);
        EXPECT_EQ(c.IsControlVisible(1277), r.pszLabel != nullptr);
        if (r.pszLabel) {
            EXPECT_EQ(c.GetText(1278), QString::fromLatin1(r.pszLabel));
            EXPECT_EQ(c.GetEntries(1277).size(), r.nItems);
            EXPECT_EQ(c.GetText(1277), QString::fromLatin1(r.pszSelected)) << "index 2 of a new block";
        }
        EXPECT_EQ(c.IsControlVisible(1546), r.bReference);
        EXPECT_EQ(c.IsControlVisible(1289), r.bAmplification);
        EXPECT_EQ(c.IsControlVisible(1290), r.bAmplification);
        EXPECT_EQ(c.IsControlVisible(1276), r.bRetentivity);
        EXPECT_EQ(c.ControlRect(1269).top(), r.bRetentivity ? 140 : 116)
            << "protection in retentivity's place";
        EXPECT_EQ(page.Tips().size(), r.bAmplification ? 1u : 0u);
    }
    EXPECT_EQ(CStopWatchData::LayoutOf(820).items.last(), QStringLiteral("256"));
}

TEST_F(CounterPagesTest, StopWatchReferencedBaseStoresItsFixedValues) {
    struct Row {
        int nType;
        int nSelection;
    };
    for (const Row& r : {Row{864, 2}, Row{871, 0}, Row{872, 0}}) {
        SCOPED_TRACE(r.nType);
        c = {};
        CBlockObj* pSource = Add(800);
        CStopWatchData page;
        page.m_nType = r.nType;
        page.m_nSelection = 1;
        page.m_dAmplification = 2.5;
        page.BaseRef().bAvailable = 1;
        Open(page, Add(r.nType)->m_nNumber);
        c.SetCurSel(104, ReferenceList::IndexOfBlock(c.GetEntries(104), pSource));
        page.OnReference(c, 0);
        EXPECT_FALSE(c.IsControlVisible(1277));
        EXPECT_EQ(tabChain, (std::vector<int>{1266, 104, 1546}));
        ASSERT_TRUE(Ok(page));
        EXPECT_EQ(page.m_dAmplification, 0.0);
        EXPECT_EQ(page.m_nSelection, r.nSelection);
        EXPECT_EQ(page.BaseRef().bOn, 1);
        EXPECT_EQ(page.BaseRef().pRefBlock, pSource);
    }
}

TEST_F(CounterPagesTest, AmplificationIsClampedWhileFocusedAndSpinsByHundredths) {
    CStopWatchData page;
    page.m_nType = 864;
    page.m_dAmplification = 1.5;
    Open(page);
    EXPECT_EQ(c.GetText(1289), QStringLiteral("1.5"));
    Amplification::StepEdit(c, 1289, 1);
    EXPECT_EQ(c.GetText(1289), QStringLiteral("1.51"));
    Amplification::StepEdit(c, 1289, -2);
    EXPECT_EQ(c.GetText(1289), QStringLiteral("1.49"));
    struct Row {
        const char* pszTyped;
        bool bFocused;
        const char* pszShown;
    };
    const Row rows[] = {{"12345", true, "10000"},
                        {"-10000.5", true, "-10000"},
                        {"9999.99", true, "9999.99"},
                        {"12345", false, "12345"}};
    for (const Row& r : rows) {
        c.SetText(1289, QString::fromLatin1(r.pszTyped));
        Amplification::ClampEdit(c, 1289, r.bFocused);
        EXPECT_EQ(c.GetText(1289), QString::fromLatin1(r.pszShown)) << r.pszTyped;
    }
    c.SetText(1289, QStringLiteral("abc"));
    EXPECT_FALSE(Ok(page));
    EXPECT_EQ(LastMessage(), QStringLiteral("Please enter a number."));
    EXPECT_EQ(Amplification::Text(2.0), QStringLiteral("2"));
    EXPECT_EQ(Amplification::Text(-0.001), QStringLiteral("0"));
}

// ---- Relays and converters

TEST_F(CounterPagesTest, RelayPageControlsByType) {
    struct Row {
        int nType;
        bool bPriority, bOutputBit, bRetentivity, bValueGroup;
    };
    const Row rows[] = {{808, false, false, true, false}, {809, true, false, true, false},
                        {831, false, false, true, true},  {832, false, false, false, true},
                        {853, false, false, false, true}, {860, false, false, false, false},
                        {812, false, true, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nType);
        c = {};
        CMiscRelayData page;
        page.m_nType = r.nType;
        page.FillTemplateLists(c);
        Open(page);
        EXPECT_EQ(c.IsControlVisible(1110), r.bPriority);
        EXPECT_EQ(c.IsControlVisible(1111), r.bPriority);
        EXPECT_EQ(c.IsControlVisible(1112), r.bOutputBit);
        EXPECT_EQ(c.IsControlVisible(1113), r.bOutputBit);
        EXPECT_EQ(c.IsControlVisible(1114), r.bOutputBit) << "newer series: the register index too";
        EXPECT_EQ(c.IsControlVisible(1024), r.bRetentivity);
        EXPECT_EQ(page.HasCurrentValueGroup(), r.bValueGroup);
    }
    const LiveGroupLayout l = CMiscRelayData::LiveGroupOf(QSize(300, 200));
    EXPECT_EQ(l.rcGroup.bottom() + 1, 225) << "H + 25";
    EXPECT_EQ(l.rcText.bottom() + 1, 218) << "H + 18";
}

TEST_F(CounterPagesTest, ShiftRegisterIndicesOfferFreeAndOwn) {
    CBlockObj* pFirst = Add(812);
    CBlockObj* pSecond = Add(812);
    pFirst->m_nPar23 = 0;
    pSecond->m_nPar23 = 2;
    for (const bool bSimulating : {false, true}) {
        SCOPED_TRACE(bSimulating);
        c = {};
        CMiscRelayData page;
        page.m_nType = 812;
        page.m_nRegister = pSecond->m_nPar23;
        page.m_pBlock = pSecond;
        page.FillTemplateLists(c);
        Open(page, pSecond->m_nNumber, bSimulating);
        EXPECT_EQ(c.GetEntries(1114), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(c.GetText(1114), QStringLiteral("2"));
        c.SetCurSel(1114, 2);
        ASSERT_TRUE(Ok(page));
        EXPECT_EQ(page.m_nRegister, 3) << "the number shown, not the list index";
    }
    // An own index another register uses too is still offered and selected.
    pFirst->m_nPar23 = 2;
    c = {};
    CMiscRelayData page;
    page.m_nType = 812;
    page.m_nRegister = 2;
    page.m_pBlock = pSecond;
    page.FillTemplateLists(c);
    Open(page);
    EXPECT_EQ(c.GetEntries(1114), (QStringList{"0", "1", "2", "3"}));
    EXPECT_EQ(c.GetText(1114), QStringLiteral("2"));

    // A damaged index shows no entry and is kept.
    pSecond->m_nPar23 = 9;
    c = {};
    CMiscRelayData damaged;
    damaged.m_nType = 812;
    damaged.m_nRegister = 9;
    damaged.m_pBlock = pSecond;
    damaged.FillTemplateLists(c);
    Open(damaged);
    EXPECT_EQ(c.GetCurSel(1114), -1);
    ASSERT_TRUE(Ok(damaged));
    EXPECT_EQ(damaged.m_nRegister, 9);

    OlderSeries();
    c = {};
    CMiscRelayData older;
    older.m_nType = 812;
    older.FillTemplateLists(c);
    Open(older);
    EXPECT_FALSE(c.IsControlVisible(1114));
    EXPECT_FALSE(c.IsControlVisible(1115));
    EXPECT_TRUE(c.IsControlVisible(1112));
}

TEST_F(CounterPagesTest, PulseRelayPriorityComesFromTheRadios) {
    CMiscRelayData page;
    page.m_nType = 809;
    page.m_nPriority = 1;
    page.FillTemplateLists(c);
    Open(page);
    EXPECT_EQ(c.GetCheck(1111), 1);
    EXPECT_EQ(c.GetCheck(1110), 0);
    c.SetCheck(1111, 0);
    c.SetCheck(1110, 1);
    page.OnPriority(0);
    EXPECT_TRUE(page.IsModified());
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nPriority, 0);
}

// ---- Softkey

TEST_F(CounterPagesTest, AMomentaryKeyIsReleasedWhileSimulating) {
    for (const bool bSimulating : {false, true}) {
        SCOPED_TRACE(bSimulating);
        c = {};
        CSoftKeyData page;
        page.m_nKind = CSoftKeyData::kMomentaryKind;
        page.m_nStatus = CSoftKeyData::kStatusOn;
        Open(page, -1, bSimulating);
        EXPECT_EQ(c.GetCheck(1214), bSimulating ? 1 : 0);
        EXPECT_EQ(page.m_nStatus, bSimulating ? 1 : 0);
        c.SetCheck(1214, 0);
        c.SetCheck(1212, 1);
        ASSERT_TRUE(Ok(page));
        EXPECT_EQ(page.m_nStatus, bSimulating ? 1 : 0) << "OK releases it again";
    }
    c = {};
    CSoftKeyData page;
    Open(page, -1, true);
    c.SetText(1081, QStringLiteral("KEY1"));
    c.SetCheck(1117, 1);
    c.SetCheck(1116, 0);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_strName, QStringLiteral("KEY1"));
    EXPECT_EQ(page.m_nKind, 1);
    EXPECT_EQ(page.m_nStatus, 1) << "a new key is off";
}

}  // namespace
