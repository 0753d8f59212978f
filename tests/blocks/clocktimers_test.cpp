// Weekly and yearly timers against the simulated clock, across week, month,
// year and leap-day boundaries; astronomical clock and stopwatch.
#include "blocks3fixture.h"

namespace {

class ClockTimerTest : public Blocks3Fixture {
protected:
    CBlockWT& Weekly() { return Add<CBlockWT>(410, 9001); }
    CBlockYT& Yearly() { return Add<CBlockYT>(411, 9002); }

    // Cam c (0..2) on the given days (0 Sunday .. 6 Saturday); a negative hour leaves the point unused.
    static void SetCam(CBlockWT& wt, int c, std::initializer_list<int> days, int nOnHour, int nOnMinute,
                       int nOffHour, int nOffMinute) {
        for (int d : days) wt.m_nCamDays[size_t(c)][size_t(d)] = 1;
        wt.m_nCamOnUnset[size_t(c)] = nOnHour < 0 ? 1 : 0;
        wt.m_nCamOnTime[size_t(c)] = {std::max(nOnHour, 0), nOnMinute};
        wt.m_nCamOffUnset[size_t(c)] = nOffHour < 0 ? 1 : 0;
        wt.m_nCamOffTime[size_t(c)] = {std::max(nOffHour, 0), nOffMinute};
    }

    int OutputAt(CBlockObj& block, int nYear, int nMonth, int nDay, int nHour, int nMinute) {
        SetClock(nYear, nMonth, nDay, nHour, nMinute);
        Scan();
        return block.OutputValue();
    }
};

constexpr int kMonday = 1, kSaturday = 6, kSunday = 0;

TEST_F(ClockTimerTest, ConstructionConstants) {
    auto& wt = Weekly();
    EXPECT_EQ(wt.m_byCapability, 0x06);
    EXPECT_EQ(wt.m_nRecordSize, 20);
    EXPECT_EQ(wt.m_nCamOnUnset[0], 1);
    auto& yt = Yearly();
    EXPECT_EQ(yt.m_nRecordSize, 8);
    EXPECT_EQ(yt.m_nPar9, 1);
    EXPECT_EQ(yt.m_nPar8, 1);
    EXPECT_EQ(yt.m_nPar14, 1);
    EXPECT_EQ(yt.m_nPar13, 1);
    auto& ac = Add<CBlockAC>(412, 9003);
    EXPECT_EQ(ac.m_nPar10, 0);
    EXPECT_EQ(ac.m_nPar15, 0);
    EXPECT_EQ(ac.m_byCapability, 0x0E);
    EXPECT_EQ(ac.m_nSource[11], 53);
    auto& sw = Add<CBlockSW>(413, 9004);
    EXPECT_EQ(sw.m_nPar10, 1);
    EXPECT_EQ(sw.m_nSlotCount, 5);
    EXPECT_EQ(sw.m_byCapability, 0x3F);
    // A loaded block takes its mask from its class.
    EXPECT_EQ(CBlockWT().m_byCapability, 0x06);
    EXPECT_EQ(CBlockSW().m_byCapability, 0x3F);
}

TEST_F(ClockTimerTest, WeeklyMondayDayShift) {
    auto& wt = Weekly();
    SetCam(wt, 0, {kMonday}, 8, 0, 17, 0);
    // 2026-03-02 is a Monday.
    const struct {
        int nDay, nHour, nMinute, nOut;
    } cases[] = {
        {2, 7, 59, 0}, {2, 8, 0, 1}, {2, 16, 59, 1}, {2, 17, 0, 0}, {3, 8, 0, 0},  // Tuesday
        {8, 12, 0, 0},  // Sunday of the following week
        {9, 8, 30, 1},  // Monday of the following week
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputAt(wt, 2026, 3, c.nDay, c.nHour, c.nMinute), c.nOut) << c.nDay << " " << c.nHour;
}

TEST_F(ClockTimerTest, WeeklySwitchesInTheFirstScanOfTheMinute) {
    auto& wt = Weekly();
    SetCam(wt, 0, {kMonday}, 8, 0, 17, 0);
    SetClock(2026, 3, 2, 7, 59, 59, 900);
    Scan();
    EXPECT_EQ(wt.OutputValue(), 0);
    Tick(3);  // up to 07:59:59.975
    EXPECT_EQ(wt.OutputValue(), 0);
    Tick();  // 08:00:00.000
    EXPECT_EQ(wt.OutputValue(), 1);
}

TEST_F(ClockTimerTest, WeeklyAcrossTheWeekBoundary) {
    auto& wt = Weekly();
    // On Saturday 22:00, off Sunday 06:00: the night runs over the start of the week.
    SetCam(wt, 0, {kSaturday}, 22, 0, -1, 0);
    SetCam(wt, 1, {kSunday}, -1, 0, 6, 0);
    // 2026-03-07 is a Saturday.
    SetClock(2026, 3, 7, 23, 59, 59, 950);
    Scan();
    EXPECT_EQ(wt.OutputValue(), 1);
    Tick(2);  // Sunday 00:00:00.000
    EXPECT_EQ(view.stSimNow.wDayOfWeek, 0);
    EXPECT_EQ(wt.OutputValue(), 1);
    EXPECT_EQ(OutputAt(wt, 2026, 3, 8, 5, 59), 1);
    EXPECT_EQ(OutputAt(wt, 2026, 3, 8, 6, 0), 0);
    EXPECT_EQ(OutputAt(wt, 2026, 3, 13, 12, 0), 0);  // Friday
    EXPECT_EQ(OutputAt(wt, 2026, 3, 14, 21, 59), 0);
    EXPECT_EQ(OutputAt(wt, 2026, 3, 14, 22, 0), 1);
}

TEST_F(ClockTimerTest, WeeklyCamRules) {
    auto& wt = Weekly();
    // No cam active: 0.
    EXPECT_EQ(wt.CamOutputAt(kMonday, 600), 0);
    // Days set but no point in use: ignored.
    SetCam(wt, 0, {kMonday, 2, 3}, -1, 0, -1, 0);
    EXPECT_EQ(wt.CamOutputAt(kMonday, 600), 0);
    // Only an on point: on from then on, all week.
    SetCam(wt, 1, {kMonday}, 8, 0, -1, 0);
    EXPECT_EQ(wt.CamOutputAt(kMonday, 479), 1);  // still on since last Monday
    EXPECT_EQ(wt.CamOutputAt(kSunday, 0), 1);
    // Equal times on one day: the later cam wins.
    SetCam(wt, 2, {kMonday}, -1, 0, 8, 0);
    EXPECT_EQ(wt.CamOutputAt(kMonday, 480), 0);
    // Within one cam equal on and off: the off point holds.
    CBlockWT single(410);
    SetCam(single, 0, {2}, 9, 30, 9, 30);
    EXPECT_EQ(single.CamOutputAt(2, 600), 0);
    // An earlier day's later point holds at the end of that day.
    CBlockWT night(410);
    SetCam(night, 0, {kMonday}, 20, 0, 7, 0);
    EXPECT_EQ(night.CamOutputAt(kMonday, 6 * 60), 1);  // on since last Monday 20:00
    EXPECT_EQ(night.CamOutputAt(kMonday, 7 * 60), 0);
    EXPECT_EQ(night.CamOutputAt(kMonday, 21 * 60), 1);
    EXPECT_EQ(night.CamOutputAt(3, 12 * 60), 1);  // Wednesday: still on from Monday night
}

TEST_F(ClockTimerTest, WeeklyCopyAndLoadKeepCams) {
    auto& wt = Weekly();
    SetCam(wt, 2, {kSaturday}, 22, 15, 23, 45);
    CBlockWT copy(410);
    wt.CopyParamsTo(&copy, false, 0x5188);
    EXPECT_EQ(copy.m_nCamDays, wt.m_nCamDays);
    EXPECT_EQ(copy.m_nCamOnTime, wt.m_nCamOnTime);
    EXPECT_EQ(copy.m_nCamOffTime[2][1], 45);
    EXPECT_EQ(copy.m_nCamOffUnset, wt.m_nCamOffUnset);
    auto loaded = RoundTrip(wt);
    auto* p = dynamic_cast<CBlockWT*>(loaded.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nCamDays, wt.m_nCamDays);
    EXPECT_EQ(p->m_byCapability, 0x06);
    EXPECT_EQ(Bytes(*p), Bytes(wt));
}

TEST_F(ClockTimerTest, YearlyPeriodOverTheNewYear) {
    auto& yt = Yearly();
    yt.m_nPar9 = 12;  // on December 1
    yt.m_nPar8 = 1;
    yt.m_nPar14 = 2;  // off February 1
    yt.m_nPar13 = 1;
    EXPECT_EQ(OutputAt(yt, 2026, 11, 30, 23, 59), 0);
    EXPECT_EQ(OutputAt(yt, 2026, 12, 1, 0, 0), 1);
    // Scans across midnight of the new year.
    SetClock(2026, 12, 31, 23, 59, 59, 950);
    Scan();
    EXPECT_EQ(yt.OutputValue(), 1);
    Tick(2);
    EXPECT_EQ(view.stSimNow.wYear, 2027);
    EXPECT_EQ(yt.OutputValue(), 1);
    EXPECT_EQ(OutputAt(yt, 2027, 1, 31, 23, 59), 1);
    EXPECT_EQ(OutputAt(yt, 2027, 2, 1, 0, 0), 0);
    EXPECT_EQ(OutputAt(yt, 2027, 6, 15, 12, 0), 0);
}

TEST_F(ClockTimerTest, YearlyPeriodWithinTheYearAndAcrossMonths) {
    auto& yt = Yearly();
    yt.m_nPar9 = 3;
    yt.m_nPar8 = 31;
    yt.m_nPar14 = 4;
    yt.m_nPar13 = 2;
    EXPECT_EQ(OutputAt(yt, 2026, 3, 30, 12, 0), 0);
    SetClock(2026, 3, 31, 23, 59, 59, 975);
    Scan();
    EXPECT_EQ(yt.OutputValue(), 1);
    Tick();  // April 1, 00:00
    EXPECT_EQ(view.stSimNow.wMonth, 4);
    EXPECT_EQ(yt.OutputValue(), 1);
    EXPECT_EQ(OutputAt(yt, 2026, 4, 2, 0, 0), 0);
}

TEST_F(ClockTimerTest, YearlyOnEqualsOffIsAlwaysOff) {
    auto& yt = Yearly();  // on 1/1, off 1/1
    for (auto [m, d] : {std::pair{1, 1}, {6, 30}, {12, 31}}) EXPECT_EQ(OutputAt(yt, 2026, m, d, 12, 0), 0);
    yt.m_nPar2 = 1;  // monthly with equal days
    for (int d : {1, 15, 31}) EXPECT_EQ(OutputAt(yt, 2026, 1, d, 12, 0), 0);
}

TEST_F(ClockTimerTest, YearlyLeapDay) {
    auto& yt = Yearly();
    yt.m_nPar9 = 2;
    yt.m_nPar8 = 29;
    yt.m_nPar14 = 3;
    yt.m_nPar13 = 1;
    // 2028 is a leap year: on for the 29th only.
    SetClock(2028, 2, 28, 23, 59, 59, 975);
    Scan();
    EXPECT_EQ(yt.OutputValue(), 0);
    Tick();
    EXPECT_EQ(view.stSimNow.wDay, 29);
    EXPECT_EQ(yt.OutputValue(), 1);
    SetClock(2028, 2, 29, 23, 59, 59, 975);
    Scan();
    Tick();
    EXPECT_EQ(view.stSimNow.wMonth, 3);
    EXPECT_EQ(yt.OutputValue(), 0);
    // 2027 has no February 29: never on.
    SetClock(2027, 2, 28, 23, 59, 59, 975);
    Scan();
    Tick();
    EXPECT_EQ(view.stSimNow.wMonth, 3);
    EXPECT_EQ(yt.OutputValue(), 0);
}

TEST_F(ClockTimerTest, MonthlyRunsOverTheMonthEnd) {
    auto& yt = Yearly();
    yt.m_nPar2 = 1;
    yt.m_nPar8 = 25;
    yt.m_nPar13 = 5;
    const struct {
        int nMonth, nDay, nOut;
    } cases[] = {{1, 24, 0}, {1, 25, 1}, {1, 31, 1}, {2, 1, 1}, {2, 4, 1}, {2, 5, 0}, {2, 28, 1}, {3, 4, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(OutputAt(yt, 2026, c.nMonth, c.nDay, 12, 0), c.nOut) << c.nMonth << "/" << c.nDay;
    yt.m_nPar8 = 5;  // on the 5th, off the 25th
    yt.m_nPar13 = 25;
    EXPECT_EQ(OutputAt(yt, 2026, 5, 4, 12, 0), 0);
    EXPECT_EQ(OutputAt(yt, 2026, 5, 5, 0, 0), 1);
    EXPECT_EQ(OutputAt(yt, 2026, 5, 24, 23, 59), 1);
    EXPECT_EQ(OutputAt(yt, 2026, 5, 25, 0, 0), 0);
}

TEST_F(ClockTimerTest, AstronomicalClockAndStopwatchStayOff) {
    auto& ac = Add<CBlockAC>(412, 9003);
    auto& sw = Add<CBlockSW>(413, 9004);
    auto& en = Input(100);
    Wire(sw, 0, en);
    Set(en, 1);
    EnterSimulation();
    Tick(100);
    EXPECT_EQ(ac.OutputValue(), 0);
    EXPECT_EQ(sw.OutputValue(), 0);
}

TEST_F(ClockTimerTest, LadderContactFollowsWeeklyTimer) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    auto& wt = Weekly();
    SetCam(wt, 0, {kMonday}, 8, 0, 17, 0);
    auto& contact = Add(700, 500);
    contact.m_nOperand = wt.m_nNumber;
    contact.m_nValue[0] = 1;
    EXPECT_EQ(OutputAt(wt, 2026, 3, 2, 9, 0), 1);
    EXPECT_EQ(contact.m_nLadderState, 1);
    EXPECT_EQ(wt.m_bChanged[kFirstOutputSlot], 0);
    EXPECT_EQ(OutputAt(wt, 2026, 3, 2, 18, 0), 0);
    EXPECT_EQ(contact.m_nLadderState, 0);
}

}  // namespace
