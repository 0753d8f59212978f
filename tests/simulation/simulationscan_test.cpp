// The scan's time stamps: a clock set through the clock dialog and a span
// of suspension add no elapsed time to running blocks; stopped scans hold
// the stamps at the clock; restart requests take the scan time.
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>

#include "blocks/blocktime.h"
#include "simfixture.h"
#include "simulation/simclockdlg.h"

namespace {

class Stamps : public SimFixture {
protected:
    CBlockTime& RunningTimer() {
        CBlockObj& trg = Add(600, 100);
        trg.m_nValue[kFirstOutputSlot] = 1;
        auto& timer = dynamic_cast<CBlockTime&>(Add(400, 9000));
        timer.m_nSource[0] = trg.m_nNumber;
        timer.m_nPar9 = 99;
        timer.m_nPar10 = 2;
        return timer;
    }
};

TEST_F(Stamps, SettingTheClockThroughTheDialogAddsNoElapsedTime) {
    CBlockTime& timer = RunningTimer();
    Enter();
    Tick(8);
    const double dElapsed = timer.m_dCurrent;
    ASSERT_GT(dElapsed, 0.0);

    CSimClockDlg dlg(frame.Clock(), Bar(), {}, nullptr);
    dlg.Open();
    EXPECT_EQ(dlg.DateTimeText()->text(), QStringLiteral("Tuesday, December 8, 2026 9:5:3 AM"));
    dlg.ApplyImmediatelyBox()->click();
    EXPECT_EQ(Bar().m_bApplyImmediately, 1) << "the panel keeps the setting";
    dlg.DateEdit()->setDate(QDate(2030, 1, 1));
    EXPECT_EQ(Now().wYear, 2030);
    EXPECT_EQ(Now().wMonth, 1);
    EXPECT_EQ(Now().wHour, 9) << "the time of day shown at opening";
    Scan();
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed);
    Tick(4);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed + 100.0);

    dlg.TimeEdit()->setTime(QTime(17, 30, 0));
    EXPECT_EQ(Now().wHour, 17);
    EXPECT_EQ(Now().wYear, 2026) << "on the date shown at opening";
    Scan();
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed + 100.0);
}

TEST_F(Stamps, OkWithoutAChangeSetsTheClockBackToTheTimeShownAtOpening) {
    CBlockTime& timer = RunningTimer();
    Enter();
    CSimClockDlg dlg(frame.Clock(), Bar(), {}, nullptr);
    dlg.Open();
    Tick(40);
    const double dElapsed = timer.m_dCurrent;
    Bar().m_bClockChecked = true;
    dlg.accept();
    EXPECT_EQ(Now().wSecond, 3);
    EXPECT_EQ(Now().wMilliseconds, 0);
    EXPECT_FALSE(Bar().m_bClockChecked);
    EXPECT_FALSE(dlg.isVisible());
    Scan();
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed) << "the running timer keeps its elapsed time";
}

TEST_F(Stamps, TheDatePickerKeepsToThisCentury) {
    Enter();
    CSimClockDlg dlg(frame.Clock(), Bar(), {}, nullptr);
    dlg.Open();
    dlg.DateEdit()->setDate(QDate(1999, 12, 31));
    EXPECT_EQ(dlg.DateEdit()->date(), QDate(2000, 1, 1));
    dlg.DateEdit()->setDate(QDate(2100, 1, 1));
    EXPECT_EQ(dlg.DateEdit()->date(), QDate(2099, 12, 31));
}

TEST_F(Stamps, ASuspendedSpanAddsNoElapsedTime) {
    CBlockTime& timer = RunningTimer();
    Enter();
    Tick(8);
    const double dElapsed = timer.m_dCurrent;
    // Suspended scans give every block a pause stamp; the running scan moves
    // the start stamps over the paused span.
    Bar().m_nSimRunState = SIM_SUSPENDED;
    Tick(100);
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed);
    Bar().m_nSimRunState = SIM_RUNNING;
    Scan();
    EXPECT_FALSE(timer.IsPaused());
    // The tick in which the first suspended scan set the pause stamp counts;
    // the hundred ticks after it do not.
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed + 25.0);
    Tick(2);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed + 75.0);
}

TEST_F(Stamps, StoppedScansHoldTheStampsAndRestartRequestsTakeTheScanTime) {
    CBlockTime& timer = RunningTimer();
    Enter();
    Tick(2);
    Bar().OnStop();
    Tick(3);
    EXPECT_EQ(SystemTimeToMs(timer.m_stStart1), SystemTimeToMs(Now()));
    EXPECT_EQ(SystemTimeToMs(timer.m_stStart2), SystemTimeToMs(Now()));
    Bar().OnStart();
    timer.m_bRestart2 = 1;
    Tick();
    EXPECT_EQ(SystemTimeToMs(timer.m_stStart2), SystemTimeToMs(Now()));
    EXPECT_EQ(timer.m_bRestart2, 0);
}

}  // namespace
