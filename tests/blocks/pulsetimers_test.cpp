// Edge-triggered wiping relay, asynchronous pulse generator, random
// generator, stairway lighting switch and multiple function switch against
// the simulated clock (25 ms per tick).
#include <vector>

#include "blocks3fixture.h"

namespace {

class PulseTimerTest : public Blocks3Fixture {
protected:
    // Time parameter 1 or 2 in seconds:hundredths (base 2): hundredths of a second.
    static void SetParam(CBlockObj& b, int nParam, int nHundredths) {
        if (nParam == 1) {
            b.m_nPar10 = 2;
            b.m_nPar9 = nHundredths / 100;
            b.m_nPar8 = nHundredths % 100;
        } else {
            b.m_nPar15 = 2;
            b.m_nPar14 = nHundredths / 100;
            b.m_nPar13 = nHundredths % 100;
        }
    }

    // Runs nMs in ticks and records the elapsed ms (from now) of each output change.
    std::vector<std::pair<int, int>> Record(CBlockObj& b, int nMs) {
        std::vector<std::pair<int, int>> changes;
        int nLast = b.OutputValue();
        for (int t = 25; t <= nMs; t += 25) {
            Tick();
            if (b.OutputValue() != nLast) {
                nLast = b.OutputValue();
                changes.emplace_back(t, nLast);
            }
        }
        return changes;
    }
};

using Changes = std::vector<std::pair<int, int>>;

TEST_F(PulseTimerTest, WipingRelayGivesNPlusOnePulsesEachAfterThePause) {
    auto& trg = Input(100);
    auto& rpr = Add<CBlockRPR>(405, 9001);
    Wire(rpr, 0, trg);
    SetParam(rpr, 1, 20);  // pulse 200 ms
    SetParam(rpr, 2, 10);  // pause 100 ms
    rpr.m_nPar16 = 2;      // N = 2: three pulses
    EnterSimulation();
    Scan();
    Set(trg, 1);
    Scan();
    EXPECT_EQ(rpr.m_nTimerRunning, 1);
    EXPECT_EQ(rpr.OutputValue(), 0);
    // Each phase ends in the first scan after its time is exceeded.
    const Changes expected = {{125, 1}, {350, 0}, {475, 1}, {700, 0}, {825, 1}, {1050, 0}};
    EXPECT_EQ(Record(rpr, 2000), expected);
    EXPECT_EQ(rpr.m_nTimerRunning, 0);
}

TEST_F(PulseTimerTest, WipingRelayWithBothTimesZeroStaysOff) {
    auto& trg = Input(100);
    auto& rpr = Add<CBlockRPR>(405, 9001);
    Wire(rpr, 0, trg);
    SetParam(rpr, 1, 0);
    SetParam(rpr, 2, 0);
    EnterSimulation();
    Set(trg, 1);
    EXPECT_TRUE(Record(rpr, 500).empty());
    EXPECT_EQ(rpr.OutputValue(), 0);
}

TEST_F(PulseTimerTest, WipingRelayResetStopsTheTrain) {
    auto& trg = Input(100);
    auto& r = Input(101);
    auto& rpr = Add<CBlockRPR>(405, 9001);
    Wire(rpr, 0, trg);
    Wire(rpr, 1, r);
    SetParam(rpr, 1, 20);
    SetParam(rpr, 2, 10);
    EnterSimulation();
    Set(trg, 1);
    RunMs(200);
    EXPECT_EQ(rpr.OutputValue(), 1);
    Set(r, 1);
    Scan();
    EXPECT_EQ(rpr.OutputValue(), 0);
    EXPECT_EQ(rpr.m_nTimerRunning, 0);
    EXPECT_EQ(rpr.m_nShowParamFlag, 0);
}

TEST_F(PulseTimerTest, PulseGeneratorAndItsInvertedTrain) {
    for (int nInv : {0, 1}) {
        doc.m_listObjects.clear();
        auto& en = Input(100);
        auto& inv = Input(101);
        auto& apg = Add<CBlockAPG>(406, 9001);
        Wire(apg, 0, en);
        Wire(apg, 1, inv);
        SetParam(apg, 1, 10);  // pulse 100 ms
        SetParam(apg, 2, 20);  // pause 200 ms
        EnterSimulation();
        Set(inv, nInv);
        Scan();
        Set(en, 1);
        Scan();
        EXPECT_EQ(apg.OutputValue(), nInv ? 0 : 1) << nInv;
        const int a = nInv ? 1 : 0;  // level in the pauses
        const Changes expected = {{125, a}, {350, 1 - a}, {475, a}, {700, 1 - a}};
        EXPECT_EQ(Record(apg, 700), expected) << nInv;
        Set(en, 0);
        Scan();
        EXPECT_EQ(apg.OutputValue(), 0) << nInv;
        EXPECT_TRUE(Record(apg, 500).empty()) << nInv;
    }
}

TEST_F(PulseTimerTest, RandomGeneratorWithZeroMaximaSwitchesAtOnce) {
    auto& en = Input(100);
    auto& rg = Add<CBlockRG>(407, 9001);
    Wire(rg, 0, en);
    SetParam(rg, 1, 0);
    SetParam(rg, 2, 0);
    EXPECT_EQ(rg.m_byCapability, 0x06);
    EnterSimulation();
    Scan();
    Set(en, 1);
    Scan();
    EXPECT_EQ(rg.OutputValue(), 1);
    Set(en, 0);
    Scan();
    EXPECT_EQ(rg.OutputValue(), 0);
}

TEST_F(PulseTimerTest, RandomDelaysStayBelowTheMaximumAndAreKept) {
    auto& en = Input(100);
    auto& rg = Add<CBlockRG>(407, 9001);
    Wire(rg, 0, en);
    SetParam(rg, 1, 100);  // at most 1 s on delay
    SetParam(rg, 2, 50);   // at most 0.5 s off delay
    EnterSimulation();
    std::srand(7);
    for (int i = 0; i < 20; ++i) {
        Set(en, 1);
        Scan();
        const int nOnMs = rg.m_nRandomOnSec * 1000 + rg.m_nRandomOnHundredths * 10;
        ASSERT_LT(nOnMs, 1000);
        // The output switches in the first scan at which the delay is reached.
        int nElapsed = 0;
        while (rg.OutputValue() == 0 && nElapsed < 2000) {
            Tick();
            nElapsed += 25;
        }
        EXPECT_EQ(nElapsed, (nOnMs + 24) / 25 * 25) << i;
        Set(en, 0);
        Scan();
        const int nOffMs = rg.m_nRandomOffSec * 1000 + rg.m_nRandomOffHundredths * 10;
        ASSERT_LT(nOffMs, 500);
        RunMs(525);
        EXPECT_EQ(rg.OutputValue(), 0);
    }
}

TEST_F(PulseTimerTest, StairwaySwitchWarnsBeforeTheLightGoesOff) {
    auto& trg = Input(100);
    auto& sls = Add<CBlockSLS>(408, 9001);
    Wire(sls, 0, trg);
    EXPECT_EQ(sls.m_nPar10, 1);
    EXPECT_EQ(sls.m_nPar18, 15);
    EXPECT_EQ(sls.m_nPar20, 1);
    sls.m_nPar15 = 1;  // parameters 2-4 in minutes:seconds
    sls.m_nPar14 = 1;  // T = 1:00
    sls.m_nPar13 = 0;
    EnterSimulation();
    Set(trg, 1);
    Scan();
    EXPECT_EQ(sls.OutputValue(), 1);
    Set(trg, 0);
    Scan();
    const Changes changes = Record(sls, 70000);
    ASSERT_EQ(changes.size(), 3u);
    // Off at 45 s, on again at 46 s, off once 60 s have passed (one scan late each).
    EXPECT_NEAR(changes[0].first, 45000, 50);
    EXPECT_EQ(changes[0].second, 0);
    EXPECT_NEAR(changes[1].first, 46000, 50);
    EXPECT_EQ(changes[1].second, 1);
    EXPECT_NEAR(changes[2].first, 60000, 50);
    EXPECT_EQ(changes[2].second, 0);
    EXPECT_EQ(sls.m_nTimerRunning, 0);
}

TEST_F(PulseTimerTest, StairwaySwitchRetriggeredDuringTheLightTime) {
    auto& trg = Input(100);
    auto& sls = Add<CBlockSLS>(408, 9001);
    Wire(sls, 0, trg);
    sls.m_nPar15 = 1;
    sls.m_nPar14 = 1;
    EnterSimulation();
    Set(trg, 1);
    Scan();
    Set(trg, 0);
    Scan();
    RunMs(45100);  // in the warning: light off
    EXPECT_EQ(sls.OutputValue(), 0);
    Set(trg, 1);
    Scan();
    EXPECT_EQ(sls.OutputValue(), 1);
    Set(trg, 0);
    Scan();  // the light time starts again
    RunMs(30000);
    EXPECT_EQ(sls.OutputValue(), 1);
}

TEST_F(PulseTimerTest, MultipleFunctionSwitchShortPulseAndPermanentLight) {
    auto& trg = Input(100);
    auto& mfs = Add<CBlockMFS>(409, 9001);
    Wire(mfs, 0, trg);
    SetParam(mfs, 1, 200);  // 2 s to permanent light
    SetParam(mfs, 2, 500);  // 5 s light time
    EnterSimulation();
    Scan();
    // A short pulse: light on, the light time runs after the falling edge.
    Set(trg, 1);
    Scan();
    EXPECT_EQ(mfs.OutputValue(), 1);
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::TRG_HELD);
    RunMs(500);
    Set(trg, 0);
    Scan();
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::LIGHT_TIME);
    RunMs(4950);
    EXPECT_EQ(mfs.OutputValue(), 1);
    RunMs(100);
    EXPECT_EQ(mfs.OutputValue(), 0);
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::LIGHT_ENDED);
    // Held longer than parameter 1: permanent light until the next rising edge.
    Set(trg, 1);
    Scan();
    RunMs(2100);
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::PERMANENT);
    Set(trg, 0);
    Scan();
    RunMs(20000);
    EXPECT_EQ(mfs.OutputValue(), 1);
    Set(trg, 1);
    Scan();
    EXPECT_EQ(mfs.OutputValue(), 0);
    EXPECT_EQ(mfs.m_nTimerRunning, 0);
}

TEST_F(PulseTimerTest, MultipleFunctionSwitchReset) {
    auto& trg = Input(100);
    auto& r = Input(101);
    auto& mfs = Add<CBlockMFS>(409, 9001);
    Wire(mfs, 0, trg);
    Wire(mfs, 1, r);
    SetParam(mfs, 1, 200);
    SetParam(mfs, 2, 500);
    EnterSimulation();
    Set(trg, 1);
    Scan();
    Set(r, 1);
    Scan();
    EXPECT_EQ(mfs.OutputValue(), 0);
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::OFF);
    // R falls while Trg is held: the light comes on and parameter 1 is measured.
    Set(r, 0);
    Scan();
    EXPECT_EQ(mfs.OutputValue(), 1);
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::TRG_HELD);
}

TEST_F(PulseTimerTest, StopResetsRunFlagsOfNonRetentiveBlocks) {
    auto& en = Input(100);
    auto& apg = Add<CBlockAPG>(406, 9001);
    auto& mfs = Add<CBlockMFS>(409, 9002);
    auto& sls = Add<CBlockSLS>(408, 9003);
    Wire(apg, 0, en);
    EnterSimulation();
    apg.m_nTimerRunning = apg.m_nTimerPhase = 1;
    mfs.m_nSwitchState = CBlockMFS::LIGHT_TIME;
    mfs.m_nTimerRunning = 1;
    sls.m_nTimerRunning = 1;
    for (CBlockObj* b : std::initializer_list<CBlockObj*>{&apg, &mfs, &sls}) ResetBlockState(*b, view);
    EXPECT_EQ(apg.m_nTimerRunning, 0);
    EXPECT_EQ(apg.m_nTimerPhase, 0);
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::OFF);
    EXPECT_EQ(mfs.m_nTimerRunning, 0);
    EXPECT_EQ(sls.m_nTimerRunning, 0);
    // A retentive block keeps its state.
    mfs.m_nPar0 = 1;
    mfs.m_nSwitchState = CBlockMFS::LIGHT_TIME;
    ResetBlockState(mfs, view);
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::LIGHT_TIME);
}

TEST_F(PulseTimerTest, EnteringSimulationPreparesTheClasses) {
    auto& rpr = Add<CBlockRPR>(405, 9001);
    auto& mfs = Add<CBlockMFS>(409, 9002);
    rpr.m_nPulseIndex = 4;
    rpr.m_nPulseCount = 9;
    rpr.m_nShowParamFlag = 1;
    mfs.m_nSwitchState = CBlockMFS::PERMANENT;
    mfs.m_nValue[kFirstOutputSlot] = 1;
    EnterSimulation();
    EXPECT_EQ(rpr.m_nPulseIndex, -1);
    EXPECT_EQ(rpr.m_nPulseCount, 0);
    EXPECT_EQ(rpr.m_nShowParamFlag, 0);
    EXPECT_EQ(mfs.m_nSwitchState, CBlockMFS::OFF);
    EXPECT_EQ(mfs.OutputValue(), 0);
}

TEST_F(PulseTimerTest, LoadedBlocksKeepClassAndMask) {
    for (int nType : {405, 406, 407, 408, 409}) {
        std::unique_ptr<CBlockObj> b = CreateBlockOfType(nType, &view);
        ASSERT_TRUE(b) << nType;
        QByteArray bytes;
        auto loaded = RoundTrip(*b, &bytes);
        auto* p = dynamic_cast<CBlockObj*>(loaded.get());
        ASSERT_TRUE(p) << nType;
        EXPECT_EQ(std::string(p->GetRuntimeClass()->m_strClassName), b->GetRuntimeClass()->m_strClassName);
        EXPECT_EQ(p->m_byCapability, b->m_byCapability) << nType;
        EXPECT_EQ(Bytes(*p), bytes) << nType;
    }
}

}  // namespace
