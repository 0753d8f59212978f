// The delay timers against a clock that advances 25 ms per scan: switching
// points, resets, retentivity across Stop, referenced parameters, cycle
// stepping, pauses and the ladder notification.
#include "blocks/blocktimers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "blocks/blockcounters.h"
#include "blockscanfixture.h"

namespace {

class Timers : public BlockScanFixture {
protected:
    // A timer of the type, Trg from element 100 and (when it has one) R from
    // element 101, with time parameter 1 = 1.00 s in seconds:hundredths.
    CBlockTime& Timer(int nType) {
        trg = &Input(100);
        reset = &Input(101);
        auto& timer = Add<CBlockTime>(nType, 9000);
        Wire(timer, 0, *trg);
        if (nType == 401 || nType == 403) Wire(timer, 1, *reset);
        SetParam1(timer, 1, 0);
        EnterSimulation();
        return timer;
    }
    static void SetParam1(CBlockObj& timer, int nSeconds, int nHundredths) {
        timer.m_nPar9 = nSeconds;
        timer.m_nPar8 = nHundredths;
        timer.m_nPar10 = 2;
    }
    static void SetParam2(CBlockObj& timer, int nSeconds, int nHundredths) {
        timer.m_nPar14 = nSeconds;
        timer.m_nPar13 = nHundredths;
        timer.m_nPar15 = 2;
    }
    // Stop (or power failure) and Start again after nMs of stopped time, in
    // which the stopped scans keep the start stamps at the clock. Stop leaves
    // the input elements to the panel.
    void StopAndRestart(int nMs) {
        for (auto& pObj : doc.m_listObjects)
            if (!pObj->IsKindOfClass("CBlockIn")) ResetBlockState(*pObj, view);
        AddMsToSystemTime(view.stSimNow, nMs, view.stSimNow);
        for (auto& pObj : doc.m_listObjects) pObj->m_stStart1 = pObj->m_stStart2 = view.stSimNow;
    }
    CBlockObj* trg = nullptr;
    CBlockObj* reset = nullptr;
};

TEST_F(Timers, OnDelaySwitchesInTheFirstScanPastTheThreshold) {
    CBlockTime& timer = Timer(400);
    Set(*trg, 1);
    Scan();
    EXPECT_EQ(timer.m_nTimerRunning, 1);
    Tick(40);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 1000.0);
    EXPECT_EQ(timer.OutputValue(), 0) << "exactly the threshold does not switch";
    Tick();
    EXPECT_EQ(timer.OutputValue(), 1);
    EXPECT_EQ(timer.m_nTimerRunning, 0);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 1000.0);
    Tick(10);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 1000.0) << "the value box shows the threshold";
    EXPECT_GT(services.m_mapLiveRefresh[&timer], 50);
    Set(*trg, 0);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 0.0);
}

TEST_F(Timers, OnDelayRestartsWhenTrgFallsBeforeTheThreshold) {
    CBlockTime& timer = Timer(400);
    Set(*trg, 1);
    Scan();
    Tick(39);
    Set(*trg, 0);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);
    Set(*trg, 1);
    Tick();
    Tick(40);
    EXPECT_EQ(timer.OutputValue(), 0);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 1);
}

TEST_F(Timers, RetentiveOnDelayContinuesAfterStopAndTheOtherStartsAgain) {
    for (int nRetentive : {1, 0}) {
        SCOPED_TRACE(nRetentive);
        doc.m_listObjects.clear();
        CBlockTime& timer = Timer(400);
        timer.m_nPar0 = nRetentive;
        Set(*trg, 1);
        Scan();
        Tick(20);  // 500 ms
        StopAndRestart(3000);
        EXPECT_DOUBLE_EQ(timer.m_dAux1, nRetentive ? 500.0 : 0.0);
        Tick(20);  // 500 ms more: 1000 when retained
        EXPECT_EQ(timer.OutputValue(), 0);
        Tick();
        EXPECT_EQ(timer.OutputValue(), nRetentive ? 1 : 0);
        if (!nRetentive) {
            Tick(20);
            EXPECT_EQ(timer.OutputValue(), 0);
            Tick();
            EXPECT_EQ(timer.OutputValue(), 1);
        }
    }
}

TEST_F(Timers, ReferencedParameterIsLimitedAndScaled) {
    CBlockTime& timer = Timer(400);
    auto& counter = Add(800, 9001);
    timer.m_pRefBlock[0] = &counter;
    struct Case {
        int nBase;
        double dValue;
        double dMs;
    };
    const Case cases[] = {{0, -5, 0},     {0, 7000, 5999.0 * 60000}, {0, 3, 180000}, {1, 7000, 5999000},
                          {1, 90, 90000}, {2, 150000, 99990},        {2, 250, 250},  {7, 2, 120000}};
    for (const Case& c : cases) {
        timer.m_nPar11 = c.nBase;
        counter.m_dCurrent = c.dValue;
        EXPECT_DOUBLE_EQ(timer.TimeParamMs(1), c.dMs) << c.nBase << " " << c.dValue;
    }
    // Own values: 2 min 5 s in minutes:seconds; 1 h 30 min in hours:minutes.
    timer.m_pRefBlock[0] = nullptr;
    timer.m_nPar10 = 1;
    timer.m_nPar9 = 2;
    timer.m_nPar8 = 5;
    EXPECT_DOUBLE_EQ(timer.TimeParamMs(1), 125000);
    timer.m_nPar10 = 0;
    timer.m_nPar9 = 1;
    timer.m_nPar8 = 30;
    EXPECT_DOUBLE_EQ(timer.TimeParamMs(1), 5400000);
}

TEST_F(Timers, OffDelayHoldsAfterTrgFallsAndResetWins) {
    CBlockTime& timer = Timer(401);
    Set(*trg, 1);
    Scan();
    EXPECT_EQ(timer.OutputValue(), 1);
    Set(*trg, 0);
    Tick();
    EXPECT_EQ(timer.m_nTimerRunning, 1);
    Tick(40);
    EXPECT_EQ(timer.OutputValue(), 1);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);

    // R clears the output and holds it while Trg comes and goes.
    Set(*trg, 1);
    Tick();
    Set(*reset, 1);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);
    Set(*trg, 0);
    Tick();
    Set(*trg, 1);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);
    // Releasing R hands Trg to the output at once.
    Set(*reset, 0);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 1);
}

TEST_F(Timers, OffDelayReleasedInALadderDocumentUpdatesContactsInTheSameScan) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockTime& timer = Timer(401);
    CBlockObj& contact = PoweredContact(timer, 21000);
    Set(*reset, 1);
    Set(*trg, 1);
    Scan();
    EXPECT_EQ(contact.m_nLadderState, 0);
    Set(*reset, 0);
    // The contact is evaluated before the timer: the timer pushes the state.
    auto objects = doc.m_listObjects.TakeAll();
    std::rotate(objects.begin(), objects.begin() + 3, objects.end());
    doc.m_listObjects.Assign(std::move(objects));
    ASSERT_EQ(doc.m_listObjects.back().get(), &timer);
    Scan();
    EXPECT_EQ(timer.OutputValue(), 1);
    EXPECT_EQ(contact.m_nLadderState, 1);
    EXPECT_EQ(contact.OutputValue(), 1);
}

TEST_F(Timers, OnOffDelayUsesBothParameters) {
    CBlockTime& timer = Timer(402);
    SetParam1(timer, 0, 50);  // on delay 0.5 s
    SetParam2(timer, 0, 25);  // off delay 0.25 s
    Set(*trg, 1);
    Scan();
    Tick(20);
    EXPECT_EQ(timer.OutputValue(), 0);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 1);
    Set(*trg, 0);
    Tick();
    EXPECT_EQ(timer.m_nTimerPhase, 1);
    Tick(10);
    EXPECT_EQ(timer.OutputValue(), 1);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);
    EXPECT_EQ(timer.m_nShowParamFlag, 1);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 250.0) << "idle: the off delay is shown";

    // A pulse shorter than the on delay gives nothing.
    Set(*trg, 1);
    Tick(5);
    Set(*trg, 0);
    Tick(40);
    EXPECT_EQ(timer.OutputValue(), 0);
    EXPECT_EQ(timer.m_nTimerRunning, 0);
    EXPECT_EQ(timer.m_nTimerPhase, 0);
}

TEST_F(Timers, RetentiveOnDelayStartsOnALevelAndHoldsUntilReset) {
    CBlockTime& timer = Timer(403);
    Set(*trg, 1);
    Scan();
    Tick(4);
    Set(*trg, 0);
    Tick(36);
    EXPECT_EQ(timer.OutputValue(), 0);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 1);
    // The shown value holds the time parameter (1.00 s) from the switching scan on.
    EXPECT_EQ(std::tuple(timer.m_nWork1, timer.m_nWork2, timer.m_nWork3), std::tuple(1, 0, 2));
    EXPECT_DOUBLE_EQ(timer.m_dWork, 1000.0);
    Tick(100);
    EXPECT_EQ(timer.OutputValue(), 1);
    Set(*reset, 1);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 0.0);
    // Trg held during R starts the timing again as soon as R goes.
    Set(*trg, 1);
    Tick();
    Set(*reset, 0);
    Tick();
    EXPECT_EQ(timer.m_nTimerRunning, 1);
}

TEST_F(Timers, WipingRelayGivesAPulseOfTheSetTime) {
    CBlockTime& timer = Timer(404);
    Set(*trg, 1);
    Scan();
    EXPECT_EQ(timer.OutputValue(), 1);
    Tick(40);
    EXPECT_EQ(timer.OutputValue(), 1);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);
    Tick(50);
    EXPECT_EQ(timer.OutputValue(), 0);
    // Trg falling ends the pulse early.
    Set(*trg, 0);
    Tick();
    Set(*trg, 1);
    Tick(10);
    Set(*trg, 0);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 0);
}

TEST_F(Timers, CycleSteppingAdvancesOnlyByTheTickSteps) {
    CBlockTime& timer = Timer(400);
    view.sim.nStepState = STEP_ACTIVE;
    view.sim.nStepUnit = 0;
    Set(*trg, 1);
    Scan();
    for (int i = 0; i < 100; ++i) {
        timer.AddCycleStep();
        Tick();
    }
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 1000.0) << "the clock itself does not count";
    EXPECT_EQ(timer.OutputValue(), 0);
    timer.AddCycleStep();
    Tick();
    EXPECT_EQ(timer.OutputValue(), 1);
    timer.AddCycleStep();
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 1000.0) << "not running any more";

    // Stepping by a time unit follows the clock.
    view.sim.nStepUnit = 1;
    Set(*trg, 0);
    Tick();
    Set(*trg, 1);
    Tick(41);
    EXPECT_EQ(timer.OutputValue(), 0);
    Tick();
    EXPECT_EQ(timer.OutputValue(), 1);
}

TEST_F(Timers, PauseHoldsTheElapsedTime) {
    CBlockTime& timer = Timer(400);
    Set(*trg, 1);
    Scan();
    Tick(10);
    timer.m_stPause = view.stSimNow;
    Tick(100);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 250.0);
    EXPECT_EQ(timer.OutputValue(), 0);
}

TEST_F(Timers, StopResetsRunFlagsByType) {
    for (int nType : {400, 401, 402, 403, 404}) {
        SCOPED_TRACE(nType);
        doc.m_listObjects.clear();
        CBlockTime& timer = Timer(nType);
        timer.m_nTimerRunning = 1;
        timer.m_nTimerPhase = 1;
        timer.m_dCurrent = 300;
        timer.m_dAux1 = 100;
        timer.m_nValue[0] = 1;
        timer.m_nValue[kFirstOutputSlot] = 1;
        ResetBlockState(timer, view);
        EXPECT_EQ(timer.m_nTimerRunning, nType == 400 || nType == 402 ? 1 : 0);
        EXPECT_EQ(timer.m_nTimerPhase, nType == 402 ? 0 : 1);
        EXPECT_DOUBLE_EQ(timer.m_dCurrent, 0.0);
        EXPECT_DOUBLE_EQ(timer.m_dAux1, 0.0);
        EXPECT_EQ(timer.m_nValue[0], 0);
        EXPECT_EQ(timer.OutputValue(), 0);
        EXPECT_EQ(timer.m_nSource[1], nType == 401 || nType == 403 ? 101 : SLOT_PARAM);
    }
}

TEST_F(Timers, EnteringSimulationClearsTimeAndFlags) {
    CBlockTime& timer = Timer(402);
    timer.m_nTimerRunning = timer.m_nTimerPhase = timer.m_nShowParamFlag = 1;
    timer.m_dCurrent = timer.m_dAux1 = 77;
    AddMsToSystemTime(view.stSimNow, 5000, view.stSimNow);
    EnterSimulation();
    EXPECT_EQ(timer.m_nTimerRunning, 0);
    EXPECT_EQ(timer.m_nTimerPhase, 0);
    EXPECT_EQ(timer.m_nShowParamFlag, 0);
    EXPECT_DOUBLE_EQ(timer.m_dCurrent, 0.0);
    EXPECT_DOUBLE_EQ(timer.m_dAux1, 0.0);
    EXPECT_EQ(timer.m_stStart1, view.stSimNow);
    EXPECT_EQ(timer.m_nFirstLinkedInput, 0);
}

}  // namespace
