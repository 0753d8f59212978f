// Counters, the threshold trigger and the relays in simulation.
#include "blocks/blockcounters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/blockio.h"
#include "blockscanfixture.h"

namespace {

class Counters : public BlockScanFixture {
protected:
    // An up/down counter with R, Cnt and Dir from elements 100, 101, 102.
    CBlockObj& Counter(int nOn, int nOff, int nStart = 0) {
        r = &Input(100);
        cnt = &Input(101);
        dir = &Input(102);
        auto& counter = Add(800, 9000);
        Wire(counter, 0, *r);
        Wire(counter, 1, *cnt);
        Wire(counter, 2, *dir);
        counter.m_nPar9 = nOn;
        counter.m_nPar14 = nOff;
        counter.m_nPar7 = nStart;
        EnterSimulation();
        return counter;
    }
    void Pulse(CBlockObj& input) {
        Set(input, 1);
        Tick();
        Set(input, 0);
        Tick();
    }
    CBlockObj* r = nullptr;
    CBlockObj* cnt = nullptr;
    CBlockObj* dir = nullptr;
};

TEST_F(Counters, CountsUpAndDownWithinTheLimits) {
    CBlockObj& counter = Counter(5, 10, 3);
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 3.0) << "start value on entering";
    Pulse(*cnt);
    Pulse(*cnt);
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 5.0);
    Set(*dir, 1);
    for (int i = 0; i < 8; ++i) Pulse(*cnt);
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 0.0) << "down stops at 0";
    Set(*dir, 0);
    counter.m_dCurrent = 999998;
    Pulse(*cnt);
    Pulse(*cnt);
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 999999.0) << "up stops at the range high";
    // R loads the start value and holds it.
    Set(*r, 1);
    Tick();
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 3.0);
    Pulse(*cnt);
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 3.0);
    EXPECT_EQ(counter.OutputValue(), 0);
}

TEST_F(Counters, OnBelowOffGivesAWindowOtherwiseAHysteresis) {
    struct Step {
        int nCount;
        int nExpected;
    };
    CBlockObj& window = Counter(5, 10);
    const Step windowSteps[] = {{4, 0}, {5, 1}, {9, 1}, {10, 0}, {12, 0}, {7, 1}};
    for (const Step& s : windowSteps) {
        window.m_dCurrent = s.nCount;
        Tick();
        EXPECT_EQ(window.OutputValue(), s.nExpected) << s.nCount;
    }

    doc.m_listObjects.clear();
    CBlockObj& hysteresis = Counter(10, 5);
    const Step hysteresisSteps[] = {{7, 0}, {10, 1}, {7, 1}, {5, 1}, {4, 0}, {9, 0}};
    for (const Step& s : hysteresisSteps) {
        hysteresis.m_dCurrent = s.nCount;
        Tick();
        EXPECT_EQ(hysteresis.OutputValue(), s.nExpected) << s.nCount;
    }
}

TEST_F(Counters, ReferencedThresholdIsLimitedToTheCountRange) {
    CBlockObj& counter = Counter(0, 0);
    auto& reference = Add<CBlockCOUNTER>(800, 9001);
    counter.m_pRefBlock[0] = &reference;
    reference.m_dCurrent = 1000000;
    counter.m_nPar14 = 2000000;  // off above on: the window [on, off)
    counter.m_dCurrent = 999998;
    Tick();
    EXPECT_EQ(counter.OutputValue(), 0);
    counter.m_dCurrent = 999999;
    Tick();
    EXPECT_EQ(counter.OutputValue(), 1) << "the reference gives 999999";
    EXPECT_EQ(static_cast<CBlockCOUNTER&>(counter).m_nRefInUse, 1);
}

TEST_F(Counters, StopClearsTheCountUnlessRetentive) {
    CBlockObj& counter = Counter(5, 10, 3);
    counter.m_dCurrent = 7;
    ResetBlockState(counter, view);
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 0.0) << "0, not the start value";
    counter.m_nPar0 = 1;
    counter.m_dCurrent = 7;
    ResetBlockState(counter, view);
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 7.0);
}

TEST_F(Counters, HoursCounterCountsOperatingMinutes) {
    CBlockObj& r = Input(100);
    CBlockObj& en = Input(101);
    CBlockObj& ral = Input(102);
    auto& hours = Add<CBlockHCOUNTER>(801, 9000);
    Wire(hours, 0, r);
    Wire(hours, 1, en);
    Wire(hours, 2, ral);
    hours.m_nPar9 = 0;  // MI 0 h 3 min
    hours.m_nPar8 = 3;
    hours.m_nPar14 = 1;  // OT 1 h 1 min: 2 minutes to the next maintenance
    hours.m_nPar13 = 1;
    EnterSimulation();
    EXPECT_EQ(hours.m_nOtMinutes, 61);
    Tick();
    EXPECT_EQ(hours.m_nMnRemaining, 2);
    Set(en, 1);
    Tick(90 * 40);  // 90 s
    EXPECT_EQ(hours.m_nOtMinutes, 62);
    EXPECT_EQ(hours.m_nMnRemaining, 1);
    EXPECT_EQ(hours.OutputValue(), 0);
    Tick(30 * 40 + 1);
    EXPECT_EQ(hours.m_nOtMinutes, 63);
    EXPECT_EQ(hours.m_nMnRemaining, 0);
    EXPECT_EQ(hours.OutputValue(), 1);
    EXPECT_GT(services.m_mapLiveRefresh[&hours], 0);

    // En off: the output drops unless it is held.
    Set(en, 0);
    Tick();
    EXPECT_EQ(hours.OutputValue(), 0);
    // Ral clears the operating time, the stored one too.
    Set(ral, 1);
    Tick();
    EXPECT_EQ(hours.m_nOtMinutes, 0);
    EXPECT_EQ(hours.m_nPar14, 0);
    // Retentive by default: Stop keeps the state.
    hours.m_nOtMinutes = 77;
    ResetBlockState(hours, view);
    EXPECT_EQ(hours.m_nOtMinutes, 77);
}

TEST_F(Counters, ThresholdTriggerCountsAFrequencyInputPerGate) {
    auto& in = Input(100);
    in.m_nPar25 = SIM_INPUT_FREQUENCY;
    in.m_nMinValue = 50;
    auto& trigger = Add<CBlockTHTRG>(802, 9000);
    Wire(trigger, 0, in);
    trigger.m_nPar9 = 40;  // on above 40
    trigger.m_nPar8 = 20;  // off at 20 and below
    EnterSimulation();
    EXPECT_EQ(in.m_nSimValue, 50) << "a frequency input starts at its range low";
    Scan();
    EXPECT_EQ(trigger.m_nGateStarted, 1);
    Tick(39);
    EXPECT_EQ(trigger.m_nLastCount, 0);
    Tick();
    EXPECT_EQ(trigger.m_nLastCount, 50);
    EXPECT_EQ(trigger.OutputValue(), 1);
    double dValue = 0;
    trigger.GetReferenceValue(&trigger, dValue);
    EXPECT_DOUBLE_EQ(dValue, 50.0);
    in.m_nSimValue = 30;
    Tick(40);
    EXPECT_EQ(trigger.m_nLastCount, 30);
    EXPECT_EQ(trigger.OutputValue(), 1) << "between the thresholds it holds";
    in.m_nSimValue = 20;
    Tick(40);
    EXPECT_EQ(trigger.OutputValue(), 0);
}

TEST_F(Counters, ThresholdTriggerCountsRisingEdgesOfADigitalSource) {
    auto& fre = Input(100);
    auto& trigger = Add<CBlockTHTRG>(802, 9000);
    Wire(trigger, 0, fre);
    trigger.m_nPar14 = 0;  // gate 0.50 s
    trigger.m_nPar13 = 50;
    trigger.m_nPar9 = 5;  // window [5, 8)
    trigger.m_nPar8 = 8;
    EnterSimulation();
    Scan();
    for (int i = 0; i < 6; ++i) {
        Set(fre, 1);
        Tick();
        Set(fre, 0);
        Tick();
    }
    Tick(20 - 12);
    EXPECT_EQ(trigger.m_nLastCount, 6);
    EXPECT_EQ(trigger.OutputValue(), 1);
    Tick(20);
    EXPECT_EQ(trigger.m_nLastCount, 0);
    EXPECT_EQ(trigger.OutputValue(), 0);
}

TEST_F(Counters, StartFromTheControlBarRestampsTheRunningHoursCounterAndClearsTheTrigger) {
    CBlockObj& en = Input(101);
    auto& hours = Add<CBlockHCOUNTER>(801, 9000);
    Wire(hours, 1, en);
    auto& trigger = Add<CBlockTHTRG>(802, 9001);
    EnterSimulation();
    Set(en, 1);
    Tick();
    hours.m_nOtMinutes = 500;
    trigger.m_nLastCount = 9;
    AddMsToSystemTime(view.stSimNow, 5000, view.stSimNow);
    for (auto& pObj : doc.m_listObjects) StartFromControlBar(*pObj, view);
    EXPECT_EQ(hours.m_stRunStamp, view.stSimNow);
    EXPECT_EQ(hours.m_nOtAtRunStart, 500);
    EXPECT_EQ(trigger.m_nLastCount, 0);
    // Without En the run stamp stays.
    Set(en, 0);
    Tick();
    const SYSTEMTIME stStamp = hours.m_stRunStamp;
    AddMsToSystemTime(view.stSimNow, 5000, view.stSimNow);
    StartFromControlBar(hours, view);
    EXPECT_EQ(hours.m_stRunStamp, stStamp);
}

class Relays : public BlockScanFixture {};

TEST_F(Relays, LatchingRelayResetWins) {
    auto& s = Input(100);
    auto& r = Input(101);
    auto& relay = Add(808, 9000);
    Wire(relay, 0, s);
    Wire(relay, 1, r);
    const int steps[][3] = {{1, 0, 1}, {0, 0, 1}, {1, 1, 0}, {0, 0, 0}, {1, 0, 1}, {0, 1, 0}};
    for (const auto& step : steps) {
        Set(s, step[0]);
        Set(r, step[1]);
        Tick();
        EXPECT_EQ(relay.OutputValue(), step[2]) << step[0] << step[1];
    }
}

TEST_F(Relays, PulseRelayTogglesOnTrgAndHonoursItsPriority) {
    auto& trg = Input(100);
    auto& s = Input(101);
    auto& r = Input(102);
    auto& relay = Add(809, 9000);
    Wire(relay, 0, trg);
    Wire(relay, 1, s);
    Wire(relay, 2, r);
    Set(trg, 1);
    Tick();
    EXPECT_EQ(relay.OutputValue(), 1);
    Tick();
    EXPECT_EQ(relay.OutputValue(), 1) << "a level does not toggle";
    Set(trg, 0);
    Tick();
    Set(trg, 1);
    Tick();
    EXPECT_EQ(relay.OutputValue(), 0);
    Set(s, 1);
    Set(r, 1);
    Tick();
    EXPECT_EQ(relay.OutputValue(), 0) << "priority 0: reset wins";
    relay.m_nPar24 = 1;
    Tick();
    EXPECT_EQ(relay.OutputValue(), 1) << "priority set";
    Set(s, 0);
    Tick();
    EXPECT_EQ(relay.OutputValue(), 0);
}

TEST_F(Relays, ShiftRegisterShiftsAndDrivesTheBitElements) {
    auto& in = Input(100);
    auto& trg = Input(101);
    auto& dir = Input(102);
    auto& sreg = Add<CBlockSREG>(812, 9000);
    Wire(sreg, 0, in);
    Wire(sreg, 1, trg);
    Wire(sreg, 2, dir);
    auto& bit1 = Add(602, 1001);
    auto& bit3 = Add(602, 1003);
    auto& bit16 = Add(602, 1016);
    sreg.m_nPar22 = 2;
    Set(in, 1);
    for (int i = 0; i < 3; ++i) {
        Set(trg, 1);
        Tick();
        Set(trg, 0);
        Tick();
    }
    EXPECT_EQ(sreg.m_wShiftWord, 0x0007);
    EXPECT_EQ(sreg.OutputValue(), 1);
    EXPECT_EQ(bit1.OutputValue(), 1);
    EXPECT_EQ(bit3.OutputValue(), 0);
    EXPECT_EQ(bit16.OutputValue(), 0);
    // Right shift puts In into bit 15.
    Set(dir, 1);
    Set(in, 0);
    Set(trg, 1);
    Tick();
    EXPECT_EQ(sreg.m_wShiftWord, 0x0003);
    Set(trg, 0);
    Tick();
    Set(in, 1);
    Set(trg, 1);
    Tick();
    EXPECT_EQ(sreg.m_wShiftWord, 0x8001);

    // A bit number of 16 or more reads 0, never a repeat of bits 0-15.
    sreg.m_wShiftWord = 0xFFFF;
    for (int n : {15, 16, 31, 32, 33, 48}) {
        sreg.m_nPar22 = n;
        Tick();
        EXPECT_EQ(sreg.OutputValue(), n == 15 ? 1 : 0) << n;
    }

    // Stop of a register that is not retentive clears the bit elements, keeps the word.
    ResetBlockState(sreg, view);
    EXPECT_EQ(bit1.OutputValue(), 0);
    EXPECT_EQ(sreg.m_wShiftWord, 0xFFFF);
    EnterSimulation();
    EXPECT_EQ(sreg.m_wShiftWord, 0);
}

TEST_F(Relays, BooleanFunctionReadsItsTruthTable) {
    CBlockObj* in[4];
    auto& boolean = Add(830, 9000);
    for (int i = 0; i < 4; ++i) {
        in[i] = &Input(100 + i);
        Wire(boolean, i, *in[i]);
    }
    // Move the function block behind its inputs.
    auto objects = doc.m_listObjects.TakeAll();
    std::rotate(objects.begin(), objects.begin() + 1, objects.end());
    doc.m_listObjects.Assign(std::move(objects));
    boolean.m_nPar23 = 1 << 9;
    const int pattern[] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i) Set(*in[i], pattern[i]);
    Tick();
    EXPECT_EQ(boolean.OutputValue(), 1);
    Set(*in[3], 0);
    Tick();
    EXPECT_EQ(boolean.OutputValue(), 0);
    // Open inputs read 0, inverted open inputs 1: index 0b0101 = 5.
    for (int i = 0; i < 4; ++i) boolean.m_nSource[i] = SLOT_OPEN;
    boolean.m_bInvert[1] = boolean.m_bInvert[3] = 1;
    boolean.m_nPar23 = 0x10000 | (1 << 5);
    Tick();
    EXPECT_EQ(boolean.OutputValue(), 1);
}

}  // namespace
