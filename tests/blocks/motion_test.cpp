// Motion blocks: encoder counting and thresholds, level- and edge-triggered
// stepping motor and pulse train, segment decoder, word to bit, MEM.
#include <cmath>

#include "blocks3fixture.h"

namespace {

class MotionTest : public Blocks3Fixture {
protected:
    // A block whose first output is a bit and whose m_dCurrent is a word.
    CBlockObj& Source(int nNumber, double dWord = 0) {
        auto p = std::make_unique<CBlockObj>(601, 4);
        p->m_nNumber = nNumber;
        p->m_dCurrent = dWord;
        doc.m_listObjects.insert(doc.m_listObjects.begin(), std::move(p));
        return *doc.m_listObjects.front();
    }
    static void Out(CBlockObj& b, int v) { b.m_nValue[kFirstOutputSlot] = v; }
};

TEST_F(MotionTest, ConstructionConstants) {
    const struct {
        int nType;
        uint16_t nSize;
        int nSlots;
        uint8_t byMask;
        int nMin, nMax;
    } cases[] = {{847, 12, 6, 0x21, 0, 9999},     {848, 24, 8, 0x0F, -999999, 999999},
                 {849, 16, 6, 0x0E, 0, 99999999}, {850, 22, 8, 0x0E, 0, 99999999},
                 {851, 12, 4, 0x0E, 0, 99999999}, {852, 18, 6, 0x0E, 0, 99999999},
                 {853, 10, 4, 0x3C, 0, 9999},     {854, 10, 4, 0x0E, 0, 15}};
    for (const auto& c : cases) {
        auto b = CreateBlockOfType(c.nType, &view);
        ASSERT_TRUE(b) << c.nType;
        EXPECT_EQ(b->m_nRecordSize, c.nSize) << c.nType;
        EXPECT_EQ(b->m_nSlotCount, c.nSlots) << c.nType;
        EXPECT_EQ(b->m_byCapability, c.byMask) << c.nType;
        EXPECT_EQ(b->m_nMinValue, c.nMin) << c.nType;
        EXPECT_EQ(b->m_nMaxValue, c.nMax) << c.nType;
        auto loaded = RoundTrip(*b);
        auto* p = dynamic_cast<CBlockObj*>(loaded.get());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->m_byCapability, c.byMask) << c.nType;
        EXPECT_EQ(p->m_nType, c.nType);
    }
    auto mem = CreateBlockOfType(847, &view);
    EXPECT_EQ(mem->m_nSource[2], 84);
    EXPECT_EQ(mem->m_nSource[3], 83);
}

TEST_F(MotionTest, EncoderCountsMomentsBothSourcesAreOn) {
    auto& i0 = Source(100);
    auto& i1 = Source(101);
    auto& enc = Add<CBlockENCODER>(848, 9001);
    enc.m_nPar9 = 100;  // On far away
    EnterSimulation();
    auto step = [&](int a, int b) {
        Out(i0, a);
        Out(i1, b);
        Scan();
    };
    // Both on, off, on: 2.
    step(1, 1);
    step(0, 0);
    step(1, 1);
    EXPECT_EQ(enc.m_dCurrent, 2);
    // I0 held on while I1 pulses three times: 3 more.
    for (int i = 0; i < 3; ++i) {
        step(1, 0);
        step(1, 1);
        step(1, 1);
    }
    EXPECT_EQ(enc.m_dCurrent, 5);
    // The second pair is not counted with Source 0.
    auto& i2 = Source(102);
    auto& i3 = Source(103);
    Out(i2, 1);
    Out(i3, 1);
    step(0, 0);
    EXPECT_EQ(enc.m_dCurrent, 5);
    enc.m_nPar19 = 1;
    Scan();
    EXPECT_EQ(enc.m_dCurrent, 6);
}

TEST_F(MotionTest, EncoderWithOneSourceMissingNeverCounts) {
    auto& i0 = Source(100);
    auto& enc = Add<CBlockENCODER>(848, 9001);
    EnterSimulation();
    for (int i = 0; i < 4; ++i) {
        Out(i0, i % 2);
        Scan();
    }
    EXPECT_EQ(enc.m_dCurrent, 0);
}

TEST_F(MotionTest, EncoderSaturatesAtTheRangeMaximum) {
    auto& i0 = Source(100);
    auto& i1 = Source(101);
    auto& enc = Add<CBlockENCODER>(848, 9001);
    EnterSimulation();
    enc.m_dCurrent = 999998;
    for (int i = 0; i < 3; ++i) {
        Out(i0, 1);
        Out(i1, 1);
        Scan();
        Out(i1, 0);
        Scan();
    }
    EXPECT_EQ(enc.m_dCurrent, 999999);
}

TEST_F(MotionTest, EncoderHysteresisResetAndStart) {
    auto& i0 = Source(100);
    auto& i1 = Source(101);
    auto& r = Input(200);
    auto& enc = Add<CBlockENCODER>(848, 9001);
    Wire(enc, 0, r);
    enc.m_nPar9 = 5;   // On
    enc.m_nPar14 = 2;  // Off
    enc.m_nPar7 = 3;   // Start
    EnterSimulation();
    EXPECT_EQ(enc.m_dCurrent, 3);  // entering loads Start
    enc.m_dCurrent = 0;
    auto pulse = [&] {
        Out(i0, 1);
        Out(i1, 1);
        Scan();
        Out(i1, 0);
        Scan();
    };
    for (int i = 0; i < 4; ++i) pulse();
    EXPECT_EQ(enc.OutputValue(), 0);
    pulse();
    EXPECT_EQ(enc.m_dCurrent, 5);
    EXPECT_EQ(enc.OutputValue(), 1);
    Set(r, 1);
    Scan();
    EXPECT_EQ(enc.OutputValue(), 0);
    EXPECT_EQ(enc.m_dCurrent, 3);
    Set(r, 0);
    pulse();  // 4: between Off and On, the output keeps 0
    EXPECT_EQ(enc.OutputValue(), 0);
    pulse();
    EXPECT_EQ(enc.OutputValue(), 1);
}

TEST_F(MotionTest, EncoderWindowWithOwnAndReferencedThresholds) {
    auto& enc = Add<CBlockENCODER>(848, 9001);
    enc.m_nPar9 = 2;   // On
    enc.m_nPar14 = 5;  // Off
    EnterSimulation();
    for (auto [count, out] : {std::pair{1, 0}, {2, 1}, {4, 1}, {5, 0}, {9, 0}}) {
        enc.m_dCurrent = count;
        Scan();
        EXPECT_EQ(enc.OutputValue(), out) << count;
    }
    // References: On 10, Off 20 from two counters' values.
    auto& on = Source(9100);
    on.m_nType = 800;
    on.m_dCurrent = 10;
    auto& off = Source(9101);
    off.m_nType = 800;
    off.m_dCurrent = 20;
    enc.m_pRefBlock[0] = &on;
    enc.m_pRefBlock[1] = &off;
    for (auto [count, out] : {std::pair{5, 0}, {10, 1}, {19, 1}, {20, 0}}) {
        enc.m_dCurrent = count;
        Scan();
        EXPECT_EQ(enc.OutputValue(), out) << count;
    }
}

TEST_F(MotionTest, LevelBlocksFollowEnable) {
    for (int nType : {849, 851}) {
        doc.m_listObjects.clear();
        auto& en = Input(100);
        auto& b = Add(nType, 9001);
        Wire(b, 0, en);
        Scan();
        EXPECT_EQ(b.OutputValue(), 0);
        Set(en, 1);
        Scan();
        EXPECT_EQ(b.OutputValue(), 1) << nType;
        Set(en, 0);
        Scan();
        EXPECT_EQ(b.OutputValue(), 0) << nType;
    }
}

TEST_F(MotionTest, EdgeTriggeredDurations) {
    const struct {
        int nType;
        int nMode;
        int nCount;     // Steps or Number (m_nPar19)
        int nFactor;    // Speed or Pulse Width (m_nPar14)
        int nDuration;  // ms
    } cases[] = {
        {852, 0, 100, 10, 20}, {850, 0, 200, 250, 250}, {850, 1, 200, 250, 500}, {850, 2, 200, 250, 500}};
    for (const auto& c : cases) {
        doc.m_listObjects.clear();
        auto& start = Input(100);
        auto& b = Add(c.nType, 9001);
        Wire(b, 0, start);
        b.m_nPar9 = c.nMode;
        b.m_nPar19 = c.nCount;
        b.m_nPar14 = c.nFactor;
        EnterSimulation();
        Scan();
        Set(start, 1);
        Scan();
        ASSERT_EQ(b.OutputValue(), 1) << c.nType;
        int nElapsed = 0;
        while (b.OutputValue() == 1 && nElapsed < 5000) {
            Tick();
            nElapsed += 25;
        }
        // Off at the first scan at which the duration has passed.
        EXPECT_EQ(nElapsed, (c.nDuration + 24) / 25 * 25) << c.nType << " mode " << c.nMode;
        EXPECT_EQ(b.m_dCurrent, c.nDuration) << c.nType;
    }
}

TEST_F(MotionTest, StopBlocksStartsAndRunningSequenceIsNotRestarted) {
    auto& start = Input(100);
    auto& stop = Input(101);
    auto& b = Add<CBlockPTOE>(852, 9001);
    Wire(b, 0, start);
    Wire(b, 1, stop);
    b.m_nPar19 = 100;
    b.m_nPar14 = 50;  // 100 ms
    EnterSimulation();
    Set(stop, 1);
    Scan();
    Set(start, 1);
    Scan();
    EXPECT_EQ(b.OutputValue(), 0);  // a held stop input blocks the start edge
    Set(start, 0);
    Set(stop, 0);
    Scan();
    Set(start, 1);
    Scan();
    EXPECT_EQ(b.OutputValue(), 1);
    RunMs(50);
    Set(start, 0);
    Scan();
    Set(start, 1);
    Scan();  // a second start edge while running does not restart the timing
    RunMs(50);
    EXPECT_EQ(b.OutputValue(), 0);
    // The stop input ends a running sequence.
    Set(start, 0);
    Scan();
    Set(start, 1);
    Scan();
    EXPECT_EQ(b.OutputValue(), 1);
    Set(stop, 1);
    Scan();
    EXPECT_EQ(b.OutputValue(), 0);
}

TEST_F(MotionTest, SuspendedSequenceDoesNotEnd) {
    auto& start = Input(100);
    auto& b = Add<CBlockSMCE>(850, 9001);
    Wire(b, 0, start);
    b.m_nPar19 = 10;
    b.m_nPar14 = 250;  // 12.5 ms
    EnterSimulation();
    Set(start, 1);
    Scan();
    b.m_stPause = view.stSimNow;
    RunMs(500);
    EXPECT_EQ(b.OutputValue(), 1);
    b.m_stPause = {};
    Tick();
    EXPECT_EQ(b.OutputValue(), 0);
}

TEST_F(MotionTest, SegmentAndWordToBit) {
    auto& en = Input(100);
    auto& word = Source(200, 0x1234);
    auto& seg = Add<CBlockSEG>(853, 9001);
    Wire(seg, 0, en);
    Wire(seg, 1, word);
    Set(en, 1);
    Scan();
    EXPECT_EQ(seg.m_dCurrent, 0x66);
    Set(en, 0);
    Scan();
    EXPECT_EQ(seg.m_dCurrent, 0x00);
    EXPECT_EQ(SegmentPattern(9), 0x67);
    EXPECT_EQ(SegmentPattern(0xE), 0x79);

    auto& w = Source(201, double(int16_t(0x8000)));
    auto& bit = Add<CBlockWORD2BIT>(854, 9002);
    Wire(bit, 0, w);
    bit.m_nPar9 = 15;
    EXPECT_TRUE(bit.Simulate(view));
    EXPECT_EQ(bit.OutputValue(), 1);
    EXPECT_FALSE(bit.Simulate(view));  // nothing changed
    bit.m_nPar9 = 14;
    EXPECT_TRUE(bit.Simulate(view));
    EXPECT_EQ(bit.OutputValue(), 0);
    bit.m_nPar9 = 16;
    bit.Simulate(view);
    EXPECT_EQ(bit.OutputValue(), 0);

    // A referenced bit number that is not a number (the power block's damaged
    // Amp) reads as bit 0; a referenced 20 is limited to 15.
    auto& power = Add(869, 9003);
    bit.m_pRefBlock[0] = &power;
    power.m_dCurrent = std::nan("");
    Wire(bit, 0, Source(202, 1));
    bit.Simulate(view);
    EXPECT_EQ(bit.OutputValue(), 1);
    power.m_dCurrent = 20;
    bit.Simulate(view);
    EXPECT_EQ(bit.OutputValue(), 0);
}

TEST_F(MotionTest, MemComputesNothing) {
    auto& mem = Add<CBlockMEM>(847, 9001);
    EnterSimulation();
    Tick(4);
    EXPECT_EQ(mem.OutputValue(), 0);
}

}  // namespace
