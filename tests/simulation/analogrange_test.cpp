// Ranges of simulated inputs: the consumers an analog input feeds, the range
// they leave it, the slider position, the ladder operand records and the
// backward walk from an analog function block.
#include "simulation/analogrange.h"

#include <limits>

#include "blocks/analogblocks.h"
#include "model/connectlineobj.h"
#include "simfixture.h"
#include "simulation/valuepopup.h"

using namespace AnalogRange;

namespace {

class AnalogRangeTest : public SimFixture {
protected:
    // A line from the source's output into the destination's pin.
    void Link(CBlockObj& src, CBlockObj& dst, int nDstPin) {
        auto p = std::make_unique<CConnectLineObj>();
        p->m_pSrc = &src;
        p->m_pDst = &dst;
        p->m_nSrcNumber = src.m_nNumber;
        p->m_nDstNumber = dst.m_nNumber;
        p->m_nSrcPin = kFirstOutputSlot;
        p->m_nDstPin = nDstPin;
        dst.m_nSource[nDstPin] = src.m_nNumber;
        doc.m_listLines.push_back(std::move(p));
    }
    // A comparator with the given measuring range and sensor.
    CBlockAnalog& Consumer(int nNumber, int nLo, int nHi, int nSensor = 0, int nType = 803) {
        auto& c = dynamic_cast<CBlockAnalog&>(Add(nType, nNumber));
        c.m_nRangeMin = nLo;
        c.m_nRangeMax = nHi;
        c.m_nSensor = nSensor;
        return c;
    }
    CBlockObj& Input(bool bAuto, int nMin, int nMax, int nValue = 0) {
        CBlockObj& ai = Add(608, 4000);
        ai.m_nSimMode = bAuto ? 1 : 0;
        ai.m_nMinValue = nMin;
        ai.m_nMaxValue = nMax;
        ai.m_nSimValue = nValue;
        return ai;
    }
    static std::pair<int, int> Range(const CBlockObj& b) { return {b.m_nMinValue, b.m_nMaxValue}; }
};

TEST_F(AnalogRangeTest, RangeFollowsTheConsumersTable) {
    struct Row {
        const char* what;
        std::vector<std::pair<int, int>> consumers;  // measuring ranges; all sensor 0
        bool bAuto;
        int uLo, uHi;
        std::pair<int, int> expected;
    };
    const Row rows[] = {
        {"no consumer, automatic", {}, true, 5, 6, {0, 1000}},
        {"no consumer, fixed range out of order", {}, false, 500, 100, {100, 500}},
        {"one consumer, automatic", {{0, 200}}, true, 5, 6, {0, 200}},
        {"one consumer, overlapping", {{0, 200}}, false, 100, 300, {100, 200}},
        {"one consumer, bounds out of order", {{200, 0}}, false, 100, 300, {100, 200}},
        {"one consumer, disjoint", {{0, 200}}, false, 300, 400, {0, 200}},
        {"one consumer, touching", {{0, 200}}, false, 200, 300, {200, 200}},
        {"equal consumers, automatic", {{0, 200}, {0, 200}}, true, 5, 6, {0, 200}},
        {"equal consumers, above", {{0, 200}, {0, 200}}, false, 300, 400, {200, 200}},
        {"equal consumers, below", {{0, 200}, {200, 0}}, false, -50, -10, {0, 0}},
        {"equal consumers, overlapping", {{0, 200}, {0, 200}}, false, 50, 150, {50, 150}},
        {"differing consumers, automatic", {{0, 200}, {0, 300}}, true, 5, 6, {0, 1000}},
        {"differing consumers, fixed", {{0, 200}, {0, 300}}, false, 10, 20, {10, 20}},
    };
    for (const Row& row : rows) {
        doc.m_listLines.clear();
        doc.m_listObjects.clear();
        CBlockObj& ai = Input(row.bAuto, row.uLo, row.uHi, 99999);
        int nNumber = 9000;
        for (const auto& [lo, hi] : row.consumers) Link(ai, Consumer(nNumber++, lo, hi), 0);
        UpdateAnalogRange(doc, ai, false);
        EXPECT_EQ(Range(ai), row.expected) << row.what;
        EXPECT_EQ(ai.m_nSimValue, row.expected.second) << row.what << ": the value is clamped";
    }
}

TEST_F(AnalogRangeTest, PageRangeIsTheAgreeingConsumersOrUnlimited) {
    CBlockObj& ai = Input(false, 10, 20);
    int nMax = 0, nMin = 0;
    ASSERT_TRUE(GetAnalogRange(doc, ai, nMax, nMin));
    EXPECT_EQ(std::pair(nMin, nMax), std::pair(-32767, 32767)) << "no consumer";
    Link(ai, Consumer(9000, 300, 0), 0);
    GetAnalogRange(doc, ai, nMax, nMin);
    EXPECT_EQ(std::pair(nMin, nMax), std::pair(0, 300));
    Link(ai, Consumer(9001, 0, 200), 0);
    GetAnalogRange(doc, ai, nMax, nMin);
    EXPECT_EQ(std::pair(nMin, nMax), std::pair(-32767, 32767)) << "differing consumers";
    UpdateAnalogRange(doc, ai, false);
    EXPECT_EQ(Range(ai), std::pair(10, 20)) << "the input keeps its own range";
    EXPECT_FALSE(GetAnalogRange(doc, Add(600, 100), nMax, nMin)) << "a digital input has no page range";
}

TEST_F(AnalogRangeTest, SliderPositionAndRounding) {
    CBlockObj& ai = Input(true, 0, 0, 50);
    CBlockAnalog& c = Consumer(9000, 0, 100, 2);
    Link(ai, c, 0);
    UpdateAnalogRange(doc, ai, true);
    EXPECT_EQ(ai.m_nWordValue, 600) << "4..20 mA sensor";
    c.m_nSensor = 1;
    UpdateAnalogRange(doc, ai, true);
    EXPECT_EQ(ai.m_nWordValue, 500);
    ai.m_nWordValue = 77;
    UpdateAnalogRange(doc, ai, false);
    EXPECT_EQ(ai.m_nWordValue, 77) << "only while simulating";

    c.m_nRangeMin = c.m_nRangeMax = 40;  // a range of one value
    UpdateAnalogRange(doc, ai, true);
    EXPECT_EQ(ai.m_nWordValue, 0);

    EXPECT_EQ(RoundSliderPosition(333.5), 334);
    EXPECT_EQ(RoundSliderPosition(333.4), 333);
    EXPECT_EQ(RoundSliderPosition(-333.5), -334);
    EXPECT_EQ(RoundSliderPosition(0.0), 0);
}

TEST_F(AnalogRangeTest, SliderPositionWithoutConsumerUsesTheInputsRange) {
    CBlockObj& ai = Input(false, 0, 3, 1);
    UpdateAnalogRange(doc, ai, true);
    EXPECT_EQ(ai.m_nWordValue, 333);
    ai.m_nMaxValue = 0;
    ai.m_nSimValue = 0;
    UpdateAnalogRange(doc, ai, true);
    EXPECT_EQ(ai.m_nWordValue, 0) << "a single-value range divides by nothing";
}

// A damaged project may store bounds that span more than an int holds.
TEST_F(AnalogRangeTest, RangesWiderThanAnIntGiveTheirPositionAndPageStep) {
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    CBlockObj& ai = Input(false, kLow, kHigh, 0);
    UpdateAnalogRange(doc, ai, true);
    EXPECT_EQ(ai.m_nWordValue, 500) << "without consumer";
    EXPECT_EQ(ValuePopup::SetupFor(doc, ai).nPageStep, 429496729);

    CBlockAnalog& c = Consumer(9000, kHigh, kLow, 2);
    Link(ai, c, 0);
    ai.m_nSimMode = 1;
    UpdateAnalogRange(doc, ai, true);
    EXPECT_EQ(ai.m_nWordValue, 600) << "one 4..20 mA consumer";
}

TEST_F(AnalogRangeTest, WalkCountsAComparatorFedTwiceOnceAndEndsLoops) {
    CBlockObj& ai = Input(false, 300, 400);
    CBlockAnalog& comparator = Consumer(9000, 0, 200);
    Link(ai, comparator, 0);
    Link(ai, comparator, 1);
    EXPECT_EQ(CollectAnalogChain(doc, ai).size(), 1u);
    UpdateAnalogRange(doc, ai, false);
    EXPECT_EQ(Range(ai), std::pair(0, 200)) << "one consumer: disjoint ranges give its range";

    // Two analog flags feeding each other, the second also a consumer.
    CBlockObj& m1 = Add(610, 4288);
    CBlockObj& m2 = Add(610, 4289);
    CBlockObj& ai2 = Add(608, 4001);
    Link(ai2, m1, 0);
    Link(m1, m2, 0);
    Link(m2, m1, 1);
    Link(m2, Consumer(9001, 10, 20), 0);
    const auto consumers = CollectAnalogChain(doc, ai2);
    ASSERT_EQ(consumers.size(), 1u);
    EXPECT_EQ(consumers.front()->m_nNumber, 9001);
}

TEST_F(AnalogRangeTest, ConsumersBehindAConnectorPairCountBothWays) {
    CBlockObj& ai = Input(true, 0, 0);
    CBlockObj& male = Add(900, 5000);
    CBlockObj& female = Add(901, 7000);
    CBlockAnalog& c = Consumer(9000, -100, 50);
    Link(ai, male, 0);
    Link(female, c, 0);
    UpdateAnalogRange(doc, ai, false);
    EXPECT_EQ(Range(ai), std::pair(-100, 50));

    c.m_nRangeMax = 80;
    UpdateAnalogSourceRanges(doc, c, false);
    EXPECT_EQ(Range(ai), std::pair(-100, 80)) << "the backward walk found the input";
}

TEST_F(AnalogRangeTest, PassThroughBlocksAndSourceWalk) {
    CBlockObj& ai = Input(true, 0, 0);
    CBlockAnalog& watchdog = Consumer(9000, 0, 10, 0, 806);  // its Ax (pin 1) open: passes on
    watchdog.m_nSource[1] = SLOT_OPEN;
    CBlockAnalog& c = Consumer(9001, 5, 60);
    Link(ai, watchdog, 0);
    Link(watchdog, c, 0);
    UpdateAnalogRange(doc, ai, false);
    EXPECT_EQ(Range(ai), std::pair(5, 60));

    CBlockAnalog& amp = Consumer(9002, 0, 10, 0, 805);
    CBlockObj& ai2 = Add(608, 4001);
    Link(ai2, amp, 0);
    CBlockAnalog& behindAmp = Consumer(9003, 0, 70);
    Link(amp, behindAmp, 0);
    const auto before = Range(ai2);
    UpdateAnalogSourceRanges(doc, behindAmp, false);
    EXPECT_EQ(Range(ai2), before) << "an amplifier ends the backward walk";
    UpdateAnalogSourceRanges(doc, amp, false);
    EXPECT_EQ(Range(ai2), std::pair(0, 10));
    UpdateAnalogSourceRanges(doc, Add(600, 100), false);  // not an analog function block: nothing
}

TEST_F(AnalogRangeTest, DigitalInputsAndContactRecords) {
    CBlockObj& in = Add(600, 100);
    in.m_nSimValue = 12000;
    UpdateAnalogRange(doc, in, false);
    EXPECT_EQ(in.m_nSimValue, 9999) << "a frequency input with the automatic range accepts 0..9999";
    in.m_nSimMode = 0;
    in.m_nMinValue = 500;
    in.m_nMaxValue = 100;
    UpdateAnalogRange(doc, in, false);
    EXPECT_EQ(in.m_nSimValue, 500);
    EXPECT_EQ(Range(in), std::pair(100, 500));

    doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj& make = Add(700, 20000);
    make.m_nOperand = 101;
    doc.m_mapSimSettings[101] = {0, -5, 50, 20, 3};
    UpdateAnalogRange(doc, make, false);
    const SimSettingRecord expectedMake{0, 20, 20, 50, 3};
    EXPECT_EQ(doc.m_mapSimSettings[101], expectedMake);

    CBlockObj& contact = Add(702, 20001);
    contact.m_nOperand = 4000;
    contact.m_nSimValue = 5000;
    ASSERT_EQ(doc.m_mapSimSettings.count(4000), 0u);
    UpdateAnalogRange(doc, contact, false);
    const SimSettingRecord created{1, 1000, 0, 1000, 0};
    EXPECT_EQ(doc.m_mapSimSettings[4000], created) << "a missing record is created";
    doc.m_mapSimSettings[4000] = {0, 7, 10, 5, 3};
    UpdateAnalogRange(doc, contact, true);
    const SimSettingRecord loaded{0, 7, 5, 10, 3};
    EXPECT_EQ(doc.m_mapSimSettings[4000], loaded) << "the record is loaded, ordered and clamped";
    EXPECT_EQ(contact.m_nWordValue, 400);
}

TEST_F(AnalogRangeTest, EnteringSimulationTakesTheConsumersRange) {
    CBlockObj& ai = Input(true, 0, 0, 0);
    Link(ai, Consumer(9000, 50, 200), 0);
    ai.m_nWordValue = 999;
    Enter();
    EXPECT_EQ(Range(ai), std::pair(50, 200));
    EXPECT_EQ(ai.m_nSimValue, 50) << "the value starts at the minimum";
    EXPECT_EQ(ai.m_nWordValue, 0);
}

}  // namespace
