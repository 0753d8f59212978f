// What a parameter reference returns to when its block is deleted, class by
// class: the fed words take their values, every other parameter word stays.
#include "blocks/droppedreference.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "blocks/analogblocks.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"

namespace {

// The parameter words a reference can feed, by name, for the table and for
// the check that nothing else changes.
enum Word { P8, P9, P10, P13, P14, P15, P18, P19, P20, P21, Threshold1, Threshold2, kWords };

int* WordOf(CBlockObj& b, Word w) {
    auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b);
    switch (w) {
        case P8:
            return &b.m_nPar8;
        case P9:
            return &b.m_nPar9;
        case P10:
            return &b.m_nPar10;
        case P13:
            return &b.m_nPar13;
        case P14:
            return &b.m_nPar14;
        case P15:
            return &b.m_nPar15;
        case P18:
            return &b.m_nPar18;
        case P19:
            return &b.m_nPar19;
        case P20:
            return &b.m_nPar20;
        case P21:
            return &b.m_nPar21;
        case Threshold1:
            return pAnalog ? &pAnalog->m_nThreshold1 : nullptr;
        case Threshold2:
            return pAnalog ? &pAnalog->m_nThreshold2 : nullptr;
        default:
            return nullptr;
    }
}

struct Reset {
    Word word;
    int nValue;
};

struct DropCase {
    const char* pszName;
    int nType;
    int k;                      // reference 0..3
    std::vector<Reset> resets;  // empty: the class keeps its values
};

class DroppedReferenceTest : public ::testing::TestWithParam<DropCase> {
protected:
    void SetUp() override { RegisterBlockLibrary(); }
};

TEST_P(DroppedReferenceTest, FedWordsTakeTheirValuesAndNothingElseChanges) {
    const DropCase& c = GetParam();
    std::unique_ptr<CBlockObj> pBlock = CreateBlockByType(c.nType, nullptr);
    ASSERT_TRUE(pBlock);
    CBlockObj& b = *pBlock;
    CBlockObj referenced(300, 2);
    for (int w = 0; w < kWords; ++w)
        if (int* p = WordOf(b, Word(w))) *p = 77;
    b.m_bUseRef[size_t(c.k)] = 1;
    b.m_pRefBlock[size_t(c.k)] = &referenced;
    b.m_nRefNumber[size_t(c.k)] = 9000;

    DropDeletedReference(b, c.k);

    EXPECT_EQ(b.m_bUseRef[size_t(c.k)], 0);
    EXPECT_EQ(b.m_pRefBlock[size_t(c.k)], nullptr);
    EXPECT_EQ(b.m_nRefNumber[size_t(c.k)], 9000);  // the stored number stays
    std::array<int, kWords> expected;
    expected.fill(77);
    for (const Reset& r : c.resets) expected[size_t(r.word)] = r.nValue;
    for (int w = 0; w < kWords; ++w) {
        if (int* p = WordOf(b, Word(w))) {
            EXPECT_EQ(*p, expected[size_t(w)]) << "word " << w;
        }
    }
}

const std::vector<Reset> kNone;

INSTANTIATE_TEST_SUITE_P(
    ByClass, DroppedReferenceTest,
    ::testing::Values(
        DropCase{"TimerFirst", 400, 0, {{P9, 0}, {P8, 0}, {P10, 2}}},
        DropCase{"TimerSecond", 405, 1, {{P14, 0}, {P13, 0}, {P15, 2}}},
        DropCase{"TimerThird", 409, 2, {{P19, 0}, {P18, 0}}},
        DropCase{"TimerFourth", 409, 3, {{P21, 0}, {P20, 0}}}, DropCase{"WeeklyTimerKeeps", 410, 0, kNone},
        DropCase{"StopwatchKeeps", 413, 0, kNone}, DropCase{"CounterOn", 800, 0, {{P9, 0}}},
        DropCase{"CounterOff", 800, 1, {{P14, 0}}}, DropCase{"CounterThirdKeeps", 800, 2, kNone},
        DropCase{"HoursCounter", 801, 0, {{P9, 0}, {P8, 0}}},
        DropCase{"HoursCounterSecondKeeps", 801, 1, kNone},
        DropCase{"ThresholdTriggerGate", 802, 0, {{P14, 0}, {P13, 0}}},
        DropCase{"Comparator", 803, 0, {{Threshold1, 0}}}, DropCase{"TriggerOff", 804, 1, {{Threshold2, 0}}},
        DropCase{"AmplifierKeeps", 805, 0, kNone}, DropCase{"Watchdog", 806, 1, {{Threshold2, 0}}},
        DropCase{"DifferentialTriggerKeeps", 807, 0, kNone},
        DropCase{"MathInstructionV3", 815, 2, {{P19, 0}}}, DropCase{"MultiplexerV4", 816, 3, {{P21, 0}}},
        DropCase{"RampL1", 817, 0, {{Threshold1, 0}}}, DropCase{"PiControllerMq", 818, 1, {{Threshold2, 0}}},
        DropCase{"PwmPeriod", 819, 0, {{P9, 0}, {P8, 0}, {P10, 2}}}, DropCase{"FilterKeeps", 820, 0, kNone},
        DropCase{"MaxMinMode", 821, 0, {{P9, 0}}}, DropCase{"AverageKeeps", 822, 0, kNone},
        DropCase{"MathError", 823, 0, {{P9, 0}}}, DropCase{"RotateLeft", 834, 0, {{P9, 1}}},
        DropCase{"ShiftRight", 837, 0, {{P9, 1}}}, DropCase{"AndMask", 838, 0, {{P9, 0}}},
        DropCase{"XorMask", 843, 0, {{P9, 0}}}, DropCase{"ArrayStatisticMode", 844, 0, {{P9, 0}}},
        DropCase{"ArrayStatisticCount", 844, 1, {{P14, 0}}}, DropCase{"TwoValueStatistic", 845, 0, {{P9, 0}}},
        DropCase{"Random", 846, 0, {{P9, 1}}}, DropCase{"Memory", 847, 0, {{P9, 0}, {P8, 0}}},
        DropCase{"EncoderOff", 848, 1, {{P14, 0}}}, DropCase{"StepperSpeed", 849, 1, {{P14, 250}}},
        DropCase{"StepperEdgeSteps", 850, 0, {{P19, 0}}}, DropCase{"PulseTrainWidth", 851, 1, {{P14, 0}}},
        DropCase{"PulseTrainEdgeNumber", 852, 0, {{P19, 0}}}, DropCase{"WordToBit", 854, 0, {{P9, 0}}},
        DropCase{"Modulo", 862, 0, {{P9, 10}}}, DropCase{"Remainder", 863, 0, {{P9, 10}}},
        DropCase{"LogarithmBase", 864, 0, {{P10, 0}}}, DropCase{"FixedPointPlaces", 871, 0, {{P10, 0}}},
        DropCase{"RoundPlaces", 872, 0, {{P10, 0}}}, DropCase{"SquareRootKeeps", 865, 0, kNone},
        DropCase{"AndGateKeeps", 300, 0, kNone}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(DroppedReferenceBoundsTest, ReferenceOutsideTheFourChangesNothing) {
    RegisterBlockLibrary();
    std::unique_ptr<CBlockObj> pBlock = CreateBlockByType(800, nullptr);
    ASSERT_TRUE(pBlock);
    pBlock->m_nPar9 = 5;
    DropDeletedReference(*pBlock, 4);
    DropDeletedReference(*pBlock, -1);
    EXPECT_EQ(pBlock->m_nPar9, 5);
}

}  // namespace
