// The weekly timer's general and cam pages and the yearly timer page without
// their widgets: the enable rules with "Pulse Output", the clamps while
// typing, the day check by month, "Monthly" and the calendar buttons.
#include "pages/weeklycams1data.h"
#include "pages/weeklygeneraldata.h"
#include "pages/yearlytimerdata.h"
#include "pagetestsupport.h"

namespace {

using ClockPagesTest = PageTableTest;

// ---- Weekly timer

constexpr int kOffTime[] = {1062, 1021, 1063, 1022};
constexpr int kOnTime[] = {1058, 1019, 1060, 1020};

TEST_F(ClockPagesTest, ANewCamHasBothTimesDisabledAndNoDay) {
    g_bWeeklyPulseOutput = 0;
    CWeeklyCams1Data page;
    Open(page);
    for (int nId = 1049; nId <= 1055; ++nId) EXPECT_EQ(c.GetCheck(nId), 0);
    EXPECT_EQ(c.GetCheck(1056), 1);
    EXPECT_EQ(c.GetCheck(1065), 1);
    for (int nId : kOnTime) EXPECT_FALSE(c.IsControlEnabled(nId)) << nId;
    for (int nId : kOffTime) EXPECT_FALSE(c.IsControlEnabled(nId)) << nId;
    EXPECT_TRUE(c.IsControlEnabled(1065));
    EXPECT_EQ(c.GetText(1186), QStringLiteral(":"));
    EXPECT_EQ(c.Limit(1058), 2);
    EXPECT_EQ(c.Find(1060).nSpinMax, 23);
    EXPECT_EQ(c.Find(1022).nSpinMax, 59);
    page.OnOnDisable(c);
    for (int nId : kOnTime) EXPECT_TRUE(c.IsControlEnabled(nId)) << nId;
    EXPECT_TRUE(page.IsModified());
}

TEST_F(ClockPagesTest, TypingPastTheLimitsOfTheTimesClamps) {
    CWeeklyCams1Data page;
    Open(page);
    struct Row {
        int nId;
        const char* pszTyped;
        const char* pszShown;
    };
    const Row rows[] = {{1058, "30", "23"}, {1062, "24", "23"}, {1058, "23", "23"}, {1019, "75", "59"},
                        {1021, "60", "59"}, {1021, "59", "59"}, {1019, "", ""}};
    for (const Row& r : rows) {
        c.SetText(r.nId, QString::fromLatin1(r.pszTyped));
        page.OnTimeEdit(c, r.nId);
        EXPECT_EQ(c.GetText(r.nId), QString::fromLatin1(r.pszShown)) << r.nId << " " << r.pszTyped;
    }
    EXPECT_FALSE(Ok(page)) << "an empty time";
    EXPECT_EQ(LastMessage(), QStringLiteral("Please enter an integer."));
}

TEST_F(ClockPagesTest, PulseOutputDisablesTheOffTimeOfOpenedAndLaterCams) {
    g_bWeeklyPulseOutput = 0;
    CControlTable cam1Controls, cam2Controls;
    CWeeklyCams1Data cam1, cam2, cam3;
    cam1.m_nOffDisabled = 0;
    cam2.m_nOffDisabled = 1;
    cam3.m_nOffDisabled = 0;
    c = {};
    Open(cam1);
    cam1Controls = c;
    c = {};
    Open(cam2);
    cam2Controls = c;
    cam1.Attach(cam1Controls);
    cam2.Attach(cam2Controls);
    for (int nId : kOffTime) EXPECT_TRUE(cam1Controls.IsControlEnabled(nId)) << nId;

    // The general page's click goes to every page through the sheet.
    CWeeklyGeneralData general;
    std::vector<CParamPageData*> pages{&general, &cam1, &cam2, &cam3};
    general.m_pfnQuerySiblings = [&pages](int wParam) {
        g_bWeeklyPulseOutput = wParam;
        for (CParamPageData* p : pages) p->OnQuerySiblings(wParam);
    };
    c = {};
    Open(general);
    EXPECT_TRUE(c.IsControlVisible(1076));
    c.SetCheck(1076, 1);
    general.OnPulseOutput(c);
    EXPECT_EQ(general.m_nPulseOutput, 1);
    for (CControlTable* pControls : {&cam1Controls, &cam2Controls}) {
        for (int nId : kOffTime) EXPECT_FALSE(pControls->IsControlEnabled(nId)) << nId;
        EXPECT_FALSE(pControls->IsControlEnabled(1065));
    }
    // A cam opened afterwards starts disabled, also with its off time in use.
    c = {};
    Open(cam3);
    for (int nId : kOffTime) EXPECT_FALSE(c.IsControlEnabled(nId)) << nId;
    EXPECT_FALSE(c.IsControlEnabled(1065));

    c = {};
    Open(general);
    c.SetCheck(1076, 0);
    general.OnPulseOutput(c);
    EXPECT_TRUE(cam1Controls.IsControlEnabled(1065));
    EXPECT_TRUE(cam2Controls.IsControlEnabled(1065));
    for (int nId : kOffTime) {
        EXPECT_TRUE(cam1Controls.IsControlEnabled(nId)) << nId;
        EXPECT_FALSE(cam2Controls.IsControlEnabled(nId)) << "its off time is disabled";
    }
    g_bWeeklyPulseOutput = 0;
}

TEST_F(ClockPagesTest, OlderSeriesWeeklyHasNoPulseOutput) {
    OlderSeries();
    g_bWeeklyPulseOutput = 1;  // left over: the older series has no pulse output
    CWeeklyGeneralData general;
    Open(general);
    EXPECT_FALSE(c.IsControlVisible(1076));
    c = {};
    CWeeklyCams1Data cam;
    cam.m_nOffDisabled = 0;
    Open(cam);
    for (int nId : kOffTime) EXPECT_TRUE(c.IsControlEnabled(nId)) << nId;
    cam.OnOffDisable(c);
    for (int nId : kOffTime) EXPECT_FALSE(c.IsControlEnabled(nId)) << nId;
    g_bWeeklyPulseOutput = 0;
}

TEST_F(ClockPagesTest, CamCaptionsInChinese) {
    Chinese();
    CWeeklyCams1Data page;
    Open(page);
    EXPECT_EQ(c.GetText(1048), QStringLiteral("zh159"));
    EXPECT_EQ(c.GetText(1049), QStringLiteral("zh160"));
    EXPECT_EQ(c.GetText(1055), QStringLiteral("zh166"));
    EXPECT_EQ(c.GetText(1057), QStringLiteral("zh150"));
    EXPECT_EQ(c.GetText(1061), QStringLiteral("zh151"));
    EXPECT_EQ(c.GetText(1056), QStringLiteral("zh158"));
    EXPECT_EQ(c.GetText(1065), QStringLiteral("zh158"));
}

// ---- Yearly timer

TEST_F(ClockPagesTest, ANewYearlyTimerShowsTheDefaults) {
    CYearlyTimerData page;
    Open(page);
    EXPECT_EQ(c.GetText(1068), QStringLiteral("1"));
    EXPECT_EQ(c.GetText(1069), QStringLiteral("1"));
    EXPECT_EQ(c.GetText(1070), QStringLiteral("1"));
    EXPECT_EQ(c.GetText(1071), QStringLiteral("1"));
    EXPECT_EQ(c.GetText(1078), QStringLiteral("2000"));
    EXPECT_EQ(c.GetText(1080), QStringLiteral("2099"));
    EXPECT_EQ(c.GetCheck(1077), 1);
    EXPECT_TRUE(page.IsModified()) << "Apply is enabled from the start";
    EXPECT_EQ(c.Limit(1078), 4);
    EXPECT_EQ(c.Find(1081).nSpinMin, 2000);
    EXPECT_EQ(c.Find(1073).nSpinMax, 31);
}

TEST_F(ClockPagesTest, DaysAreCheckedAgainstTheirMonth) {
    struct Row {
        int nMonth, nDay;
        bool bOffDate;
        const char* pszMessage;  // null: accepted
    };
    const Row rows[] = {{4, 31, false, "Enter an Integer between 1 and 30."},
                        {4, 30, false, nullptr},
                        {2, 30, false, "Enter an Integer between 1 and 29."},
                        {2, 29, true, nullptr},
                        {1, 31, true, nullptr},
                        {12, 32, true, "Enter an Integer between 1 and 31."},
                        {11, 31, true, "Enter an Integer between 1 and 30."},
                        {6, 0, false, "Enter an Integer between 1 and 30."},
                        {2, 0, true, "Enter an Integer between 1 and 29."},
                        {7, 0, true, "Enter an Integer between 1 and 31."}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nMonth << "." << r.nDay);
        c = {};
        ui.messages.clear();
        CYearlyTimerData page;
        Open(page);
        c.SetText(r.bOffDate ? 1070 : 1068, QString::number(r.nMonth));
        c.SetText(r.bOffDate ? 1071 : 1069, QString::number(r.nDay));
        EXPECT_EQ(Ok(page), r.pszMessage == nullptr);
        if (r.pszMessage) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(LastMessage(), QString::fromLatin1(r.pszMessage));
            EXPECT_EQ(ui.messages[0].icon, MsgIcon::exclamation);
        }
    }
}

TEST_F(ClockPagesTest, YearlyMonthAndYearRanges) {
    struct Row {
        int nId;
        const char* pszText;
        const char* pszMessage;
    };
    const Row rows[] = {{1068, "13", "Please enter an integer between 1 and 12."},
                        {1070, "0", "Please enter an integer between 1 and 12."},
                        {1069, "", "Please enter an integer."},
                        {1078, "1999", "Please enter an integer between 2000 and 2099."},
                        {1080, "2100", "Please enter an integer between 2000 and 2099."},
                        {1080, "", "Please enter a positive integer."}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nId);
        c = {};
        ui.messages.clear();
        CYearlyTimerData page;
        Open(page);
        c.SetText(r.nId, QString::fromLatin1(r.pszText));
        EXPECT_FALSE(Ok(page));
        EXPECT_EQ(LastMessage(), QString::fromLatin1(r.pszMessage));
    }
}

TEST_F(ClockPagesTest, MonthlyAndPulseOutputDisableTheirControls) {
    CYearlyTimerData page;
    Open(page);
    c.SetCheck(1066, 1);
    page.OnMonthly(c);
    for (int nId : {1068, 1072, 1070, 1074, 1077}) EXPECT_FALSE(c.IsControlEnabled(nId)) << nId;
    for (int nId : {1069, 1071}) EXPECT_TRUE(c.IsControlEnabled(nId)) << nId;
    c.SetCheck(1076, 1);
    page.OnPulseOutput(c);
    EXPECT_FALSE(c.IsControlEnabled(1071));
    EXPECT_FALSE(c.IsControlEnabled(1075));
    c.SetCheck(1076, 0);
    page.OnPulseOutput(c);
    EXPECT_TRUE(c.IsControlEnabled(1071));
    EXPECT_FALSE(c.IsControlEnabled(1070)) << "Monthly keeps the off month";

    c = {};
    CYearlyTimerData pulse;
    pulse.m_nPulseOutput = 1;
    Open(pulse);
    for (int nId : {1070, 1074, 1071, 1075}) EXPECT_FALSE(c.IsControlEnabled(nId)) << nId;
    EXPECT_TRUE(c.IsControlEnabled(1068));

    OlderSeries();
    c = {};
    CYearlyTimerData older;
    Open(older);
    for (int nId : {1239, 1240, 1078, 1079, 1062, 1241, 1080, 1081, 1077, 1076})
        EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    c.SetCheck(1066, 1);
    older.OnMonthly(c);
    EXPECT_TRUE(c.IsControlEnabled(1077)) << "the older series leaves Yearly alone";
}

TEST_F(ClockPagesTest, TheCalendarWritesOnlyItsOwnDate) {
    CYearlyTimerData page;
    page.m_nOnMonth = 3;
    page.m_nOnDay = 4;
    page.m_nOffMonth = 5;
    page.m_nOffDay = 6;
    std::vector<std::tuple<int, int, bool>> asked;
    bool bConfirm = true;
    page.m_pfnSelectDate = [&](int& nMonth, int& nDay, bool bOnDate) {
        asked.emplace_back(nMonth, nDay, bOnDate);
        nMonth = 9;
        nDay = 30;
        return bConfirm;
    };
    Open(page);
    page.OnCalendar(c, false);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_tuple(5, 6, false));
    EXPECT_EQ(c.GetText(1070), QStringLiteral("9"));
    EXPECT_EQ(c.GetText(1071), QStringLiteral("30"));
    EXPECT_EQ(c.GetText(1068), QStringLiteral("3"));
    EXPECT_EQ(c.GetText(1069), QStringLiteral("4"));
    bConfirm = false;
    page.OnCalendar(c, true);
    EXPECT_EQ(c.GetText(1068), QStringLiteral("3")) << "Cancel writes nothing";
    EXPECT_EQ(std::get<2>(asked[1]), true);
}

}  // namespace
