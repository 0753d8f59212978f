// The Simulation Control panel's state machine: the run and step states and
// what the panel shows after each event, cycle and time stepping, Stop and
// Start with retentive and plain timers, the Power button, and the keys.
#include <QString>

#include "blocks/blocktime.h"
#include "platform/commandids.h"
#include "simfixture.h"

namespace {

class ControlBar : public SimFixture {
protected:
    // An on-delay timer of 9 s triggered by input element 100, which is on.
    CBlockTime& RunningTimer(int nType, int nNumber, bool bRetentive = false) {
        if (!trg) {
            trg = &Add(600, 100);
            trg->m_nValue[kFirstOutputSlot] = 1;
        }
        auto& timer = dynamic_cast<CBlockTime&>(Add(nType, nNumber));
        timer.m_nSource[0] = trg->m_nNumber;
        timer.m_nPar9 = 9;
        timer.m_nPar10 = 2;
        timer.m_nPar0 = bRetentive ? 1 : 0;
        return timer;
    }
    CBlockObj* trg = nullptr;
};

// Event sequences from a new panel, and the state they leave.
TEST_F(ControlBar, StateTable) {
    using Cmd = void (CSimControlBar::*)();
    struct Row {
        const char* pszWhat;
        std::vector<Cmd> events;
        int nRun, nStep, bRunActive, bStopEnabled, nSuspendIcon, nStepIcon;
    } rows[] = {
        {"new panel", {}, SIM_RUNNING, STEP_DISABLED, 1, 1, 186, 200},
        {"Stop", {&CSimControlBar::OnStop}, SIM_STOPPED, STEP_ENABLED, 0, 0, 186, 200},
        {"Stop, Start",
         {&CSimControlBar::OnStop, &CSimControlBar::OnStart},
         SIM_RUNNING,
         STEP_DISABLED,
         1,
         1,
         186,
         200},
        {"Suspend", {&CSimControlBar::OnSuspendResume}, SIM_SUSPENDED, STEP_ENABLED, 1, 1, 184, 200},
        {"Suspend, Resume",
         {&CSimControlBar::OnSuspendResume, &CSimControlBar::OnSuspendResume},
         SIM_RUNNING,
         STEP_DISABLED,
         1,
         1,
         186,
         200},
        {"Suspend, Step",
         {&CSimControlBar::OnSuspendResume, &CSimControlBar::OnStep},
         SIM_RUNNING,
         STEP_ACTIVE,
         1,
         1,
         186,
         200},
        {"Suspend, Step, Step",
         {&CSimControlBar::OnSuspendResume, &CSimControlBar::OnStep, &CSimControlBar::OnStep},
         SIM_SUSPENDED,
         STEP_ENABLED,
         1,
         1,
         184,
         200},
        {"Stop, Step",
         {&CSimControlBar::OnStop, &CSimControlBar::OnStep},
         SIM_RUNNING,
         STEP_ACTIVE,
         1,
         1,
         186,
         200},
        {"Stop, Suspend does nothing",
         {&CSimControlBar::OnStop, &CSimControlBar::OnSuspendResume},
         SIM_STOPPED,
         STEP_ENABLED,
         0,
         0,
         186,
         200},
        {"Step while running freely does nothing",
         {&CSimControlBar::OnStep},
         SIM_RUNNING,
         STEP_DISABLED,
         1,
         1,
         186,
         200},
        {"Power pressed while running",
         {&CSimControlBar::OnPowerPress},
         SIM_STOPPED,
         STEP_DISABLED,
         1,
         1,
         186,
         200},
        {"Power pressed and released while running",
         {&CSimControlBar::OnPowerPress, &CSimControlBar::OnPowerButtonUp},
         SIM_RUNNING,
         STEP_DISABLED,
         1,
         1,
         186,
         200},
        {"Power while stepping",
         {&CSimControlBar::OnSuspendResume, &CSimControlBar::OnStep, &CSimControlBar::OnPowerPress,
          &CSimControlBar::OnPowerButtonUp},
         SIM_RUNNING,
         STEP_ACTIVE,
         1,
         1,
         186,
         200},
        {"Stop, Power pressed",
         {&CSimControlBar::OnStop, &CSimControlBar::OnPowerPress},
         SIM_STOPPED,
         STEP_DISABLED,
         0,
         1,
         186,
         200},
        {"Stop, Power pressed and released",
         {&CSimControlBar::OnStop, &CSimControlBar::OnPowerPress, &CSimControlBar::OnPowerButtonUp},
         SIM_STOPPED,
         STEP_ENABLED,
         0,
         0,
         186,
         200},
    };
    Add(300, 9000);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        Enter();
        for (Cmd pfn : row.events) (Bar().*pfn)();
        const CSimControlBar& bar = Bar();
        EXPECT_EQ(bar.m_nSimRunState, row.nRun);
        EXPECT_EQ(bar.m_nStepState, row.nStep);
        EXPECT_EQ(bar.m_bRunActive, row.bRunActive);
        EXPECT_EQ(bar.m_bStopEnabled, row.bStopEnabled);
        EXPECT_EQ(bar.m_nSuspendIcon, row.nSuspendIcon);
        EXPECT_EQ(bar.m_nStepIcon, row.nStepIcon);
        EXPECT_EQ(bar.StepControlsEnabled(), row.nStep == STEP_ENABLED);
        EXPECT_EQ(bar.StartEnabled(), !row.bStopEnabled);
        EXPECT_EQ(frame.SimulationState().nRunState, row.nRun);
        frame.ToggleSimulation();
    }
}

TEST_F(ControlBar, CycleSteppingCountsDownAndAddsTenMillisecondsPerCycle) {
    CBlockTime& timer = RunningTimer(400, 9000);
    Enter();
    Scan();
    Bar().OnStop();
    Scan();
    Bar().m_strCount = QStringLiteral("3");
    Bar().OnStep();
    EXPECT_TRUE(Bar().m_bCountdownShown);
    EXPECT_EQ(Bar().m_nStepState, STEP_ACTIVE);
    Scan();
    ASSERT_EQ(timer.m_nTimerRunning, 1);
    const double dBefore = timer.m_dCurrent;
    QStringList countdown;
    for (int i = 0; i < 3; ++i) {
        Tick();
        countdown << Bar().m_strCountdown;
    }
    EXPECT_EQ(countdown, QStringList({"2", "1", "1"}));
    EXPECT_EQ(Bar().m_nSimRunState, SIM_SUSPENDED);
    EXPECT_EQ(Bar().m_nStepState, STEP_ENABLED);
    EXPECT_TRUE(Bar().StepEnabled());
    EXPECT_EQ(Bar().m_nSuspendIcon, 184);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent - dBefore, 30.0);
    Tick(20);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent - dBefore, 30.0) << "suspended: time holds";
}

TEST_F(ControlBar, CycleSteppingWithAnEmptyOrZeroCountEndsAtTheFirstTick) {
    Add(300, 9000);
    Enter();
    Bar().OnSuspendResume();
    Bar().m_strCount.clear();
    Bar().OnStep();
    EXPECT_EQ(Bar().m_strCount, QStringLiteral("0"));
    Tick();
    EXPECT_EQ(Bar().m_nStepState, STEP_ENABLED);
    EXPECT_EQ(Bar().m_nSimRunState, SIM_SUSPENDED);
}

TEST_F(ControlBar, TimeSteppingCountsSimulatedTimeByUnit) {
    struct Row {
        int nUnit;
        const char* pszTime;
        int nRemaining;        // at the start
        const char* pszFirst;  // countdown text at once ("" when none is written)
        int nMsPerDecrement;
        int nDecrements;  // until the run ends
        const char* pszAfterOne;
    } rows[] = {
        {CSimControlBar::UNIT_SECONDS, "00:50", 50, "", 50, 10, "00:45s"},
        {CSimControlBar::UNIT_MINUTES, "01:30", 90, "01:30m", 1000, 90, "01:29m"},
        {CSimControlBar::UNIT_HOURS, "02:00", 120, "02:00h", 60000, 120, "01:59h"},
    };
    Add(300, 9000);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszTime);
        Enter();
        Bar().OnSuspendResume();
        Bar().OnStepUnitChange(row.nUnit);
        EXPECT_TRUE(Bar().m_bTimeEditShown);
        EXPECT_FALSE(Bar().m_bCountEditShown);
        Bar().m_strStepTime = QString::fromLatin1(row.pszTime);
        Bar().OnStep();
        EXPECT_EQ(Bar().m_nStepRemaining, row.nRemaining);
        EXPECT_EQ(Bar().m_strCountdown, QString::fromLatin1(row.pszFirst));
        EXPECT_EQ(Bar().State().nStepUnit, row.nUnit);
        EXPECT_TRUE(Bar().State().TimeRuns());
        // The countdown follows the simulated clock, one decrement per scan at most.
        for (int n = 0; n < row.nDecrements; ++n) {
            SYSTEMTIME st = Now();
            AddMsToSystemTime(st, row.nMsPerDecrement, st);
            frame.Clock().m_stSimTime = st;
            Scan();
            if (n == 0) {
                EXPECT_EQ(Bar().m_strCountdown, QString::fromLatin1(row.pszAfterOne));
            }
            if (n + 1 < row.nDecrements) {
                EXPECT_EQ(Bar().m_nStepState, STEP_ACTIVE) << n;
            }
        }
        EXPECT_EQ(Bar().m_nStepRemaining, 0);
        EXPECT_EQ(Bar().m_nStepState, STEP_ENABLED);
        EXPECT_EQ(Bar().m_nSimRunState, SIM_SUSPENDED);
        frame.ToggleSimulation();
    }
}

TEST_F(ControlBar, StepIconAnimatesEveryThreeHundredMilliseconds) {
    Add(300, 9000);
    Enter();
    Bar().OnSuspendResume();
    Bar().m_strCount = QStringLiteral("100");
    Bar().OnStep();
    std::vector<int> icons;
    for (int i = 0; i < 60; ++i) {
        Tick();
        if (icons.empty() || icons.back() != Bar().m_nStepIcon) icons.push_back(Bar().m_nStepIcon);
    }
    EXPECT_EQ(icons, (std::vector<int>{200, 197, 196, 199, 198, 197}));
    Bar().OnStep();
    EXPECT_EQ(Bar().m_nStepIcon, 200);
    EXPECT_EQ(Bar().m_nAnimFrame, 0);
}

TEST_F(ControlBar, StopThenStartRestartsPlainTimersAndKeepsRetentiveOnes) {
    CBlockTime& plain = RunningTimer(400, 9000);
    CBlockTime& retentive = RunningTimer(403, 9001, true);
    Enter();
    Tick(40);  // 1 s
    ASSERT_NEAR(plain.m_dCurrent, 975.0, 25.0);
    const double dRetained = retentive.m_dCurrent;
    Bar().OnStop();
    Tick(40);  // stopped: nothing counts
    EXPECT_EQ(trg->OutputValue(), 1) << "Stop leaves the inputs alone";
    EXPECT_EQ(plain.m_dCurrent, 0.0);
    Bar().OnStart();
    Scan();
    Tick(4);
    EXPECT_NEAR(plain.m_dCurrent, 100.0, 25.0) << "the plain timer restarts from 0";
    EXPECT_NEAR(retentive.m_dCurrent, dRetained + 100.0, 25.0) << "the retentive timer goes on";
}

TEST_F(ControlBar, ResumeGoesOnFromTheElapsedTime) {
    CBlockTime& timer = RunningTimer(400, 9000);
    Enter();
    Tick(20);
    const double dElapsed = timer.m_dCurrent;
    Bar().OnSuspendResume();
    Tick(200);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed);
    Bar().OnSuspendResume();
    Scan();
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed) << "the suspended span does not count";
    EXPECT_FALSE(timer.IsPaused());
    Tick(4);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, dElapsed + 100.0);
}

TEST_F(ControlBar, PowerWhileRunningDrawsUnevaluatedAndRestartsOnRelease) {
    CBlockTime& plain = RunningTimer(400, 9000);
    CBlockObj& out = Add(605, 600);
    out.m_nSource[0] = trg->m_nNumber;
    Enter();
    Tick(8);
    EXPECT_EQ(out.OutputValue(), 1);
    Bar().OnPowerPress();
    EXPECT_TRUE(frame.IsPowerButtonHeld());
    const QString strTime = Bar().m_strDateTime;
    Tick(40);
    EXPECT_EQ(Bar().m_strDateTime, strTime) << "the time of day stands still";
    EXPECT_NEAR(plain.m_dCurrent, 200.0, 25.0) << "nothing is evaluated";
    frame.OnPowerButtonUp();
    EXPECT_FALSE(frame.IsPowerButtonHeld());
    EXPECT_EQ(Bar().m_nSimRunState, SIM_RUNNING);
    EXPECT_EQ(out.OutputValue(), 0) << "outputs start at 0";
    EXPECT_EQ(plain.m_dCurrent, 0.0) << "a plain block is reset";
    Tick();
    EXPECT_EQ(out.OutputValue(), 1);
}

TEST_F(ControlBar, PowerAfterStopDeEnergisesAndRestoresEveryPin) {
    CBlockObj& out = Add(605, 600);
    CBlockObj& gate = Add(304, 9000);
    out.m_nSource[0] = gate.m_nNumber;
    Enter();
    Bar().OnStop();
    gate.m_nValue[kFirstOutputSlot] = 1;
    gate.m_nValue[0] = 1;
    out.m_nValue[0] = 1;
    out.m_nValue[kFirstOutputSlot] = 1;
    Bar().OnPowerPress();
    EXPECT_TRUE(Bar().StopEnabled());
    EXPECT_FALSE(Bar().StartEnabled());
    EXPECT_FALSE(Bar().StepControlsEnabled());
    EXPECT_EQ(gate.OutputValue(), 0);
    EXPECT_EQ(gate.m_nValue[0], 1) << "a function block's inputs keep their values";
    EXPECT_EQ(out.m_nValue[0], 0) << "an output block's input is de-energised";
    EXPECT_EQ(out.OutputValue(), 0);
    Bar().OnPowerButtonUp();
    EXPECT_TRUE(Bar().StartEnabled());
    EXPECT_FALSE(Bar().StopEnabled());
    EXPECT_TRUE(Bar().StepControlsEnabled());
    EXPECT_EQ(gate.OutputValue(), 1);
    EXPECT_EQ(out.m_nValue[0], 1);
    EXPECT_EQ(out.OutputValue(), 1);
    EXPECT_EQ(out.m_dValue[kFirstOutputSlot], 0.0) << "the saved values are spent";
}

TEST_F(ControlBar, KeysPostTheirCommands) {
    using P = CSimControlBar::PostedCommand;
    const P leave{false, cmd::Simulation};
    struct Row {
        int nKey;
        bool bCtrl;
        std::vector<P> posted;
    } rows[] = {
        {Qt::Key_Escape, false, {leave}},
        {Qt::Key_F3, false, {leave}},
        {Qt::Key_F5, false, {leave, {false, cmd::Connect}}},
        {Qt::Key_F9, false, {leave, {false, cmd::InsertComments}}},
        {Qt::Key_F11, false, {leave, {false, cmd::CutJoin}}},
        {Qt::Key_F4, true, {leave, {true, cmd::FileClose}}},
        {Qt::Key_U, true, {{false, cmd::Upload}}},
        {Qt::Key_D, true, {{false, cmd::Download}}},
        {Qt::Key_N, true, {{true, cmd::FileNew}}},
        {Qt::Key_O, true, {{true, cmd::FileOpen}}},
        {Qt::Key_F4, false, {}},
        {Qt::Key_A, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nKey);
        EXPECT_EQ(CSimControlBar::CommandsForKey(row.nKey, row.bCtrl, true), row.posted);
    }
    EXPECT_TRUE(CSimControlBar::CommandsForKey(Qt::Key_Escape, false, false).empty());
}

}  // namespace
