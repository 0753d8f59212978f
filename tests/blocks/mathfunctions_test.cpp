// The functions of the mathematical blocks 860-879, case by case, and the
// blocks themselves on a small diagram.
#include "blocks/mathfunctions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "blockdiagramfixture.h"
#include "blocks/blockarithmetic.h"
#include "blocks/blockregistry.h"
#include "blocks/mathblocks.h"
#include "model/diagramclasses.h"
#include "platform/dc.h"

namespace {

struct IntCase {
    int x;
    int b;
    int expected;
};

class ModCases : public testing::TestWithParam<IntCase> {};
TEST_P(ModCases, TakesTheSignOfTheDivisor) {
    EXPECT_EQ(MathFunction::Mod(GetParam().x, GetParam().b), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, ModCases,
                         testing::Values(IntCase{7, 3, 1}, IntCase{-7, 3, 2}, IntCase{7, -3, -2},
                                         IntCase{-6, 3, 3}, IntCase{0, 5, 0}, IntCase{9, 0, 9},
                                         IntCase{-7, -3, -1}, IntCase{-32768, 7, 6}));

class RemCases : public testing::TestWithParam<IntCase> {};
TEST_P(RemCases, TakesTheSignOfTheDividend) {
    EXPECT_EQ(MathFunction::Rem(GetParam().x, GetParam().b), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, RemCases,
                         testing::Values(IntCase{-7, 3, -1}, IntCase{7, -3, 1}, IntCase{7, 0, 7},
                                         IntCase{0, 3, 0}));

class FixCases : public testing::TestWithParam<IntCase> {};
TEST_P(FixCases, CutsToDecimalPlaces) {
    EXPECT_EQ(MathFunction::Fix(GetParam().x, GetParam().b), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, FixCases,
                         testing::Values(IntCase{1234, 2, 1200}, IntCase{-1234, 2, -1200}, IntCase{99, 2, 0},
                                         IntCase{1234, 0, 1234}, IntCase{-7, 0, -7},
                                         // A stored Base outside 0..5 is limited to it.
                                         IntCase{1234, -3, 1234}, IntCase{32767, 9, 0},
                                         IntCase{32767, 4, 30000}));

class RoundCases : public testing::TestWithParam<IntCase> {};
TEST_P(RoundCases, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(MathFunction::Round(GetParam().x, GetParam().b), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, RoundCases,
                         testing::Values(IntCase{1250, 2, 1300}, IntCase{1249, 2, 1200},
                                         IntCase{-1250, 2, -1300}, IntCase{50, 2, 100}, IntCase{49, 2, 0},
                                         // 32770 does not fit a word and wraps.
                                         IntCase{32767, 1, -32766}, IntCase{5, 0, 5},
                                         // A stored Base outside 0..5 is limited to it.
                                         IntCase{1250, -1, 1250}, IntCase{20000, 12, 0},
                                         IntCase{20000, 5, 0}));

TEST(MathFunction, TrigonometryHasExactZerosAndPoles) {
    for (int x : {180, 360, -180, 0}) EXPECT_EQ(MathFunction::Sin(x, 1000), 0) << x;
    for (int x : {90, 270, -90}) EXPECT_EQ(MathFunction::Cos(x, 1000), 0) << x;
    for (int x : {90, -90, 270}) EXPECT_EQ(MathFunction::Tan(x, -5), 32767) << x;
    for (int x : {0, 180, -360}) EXPECT_EQ(MathFunction::Cot(x, 1), 32767) << x;
    for (int x : {90, -270}) EXPECT_EQ(MathFunction::Sec(x, 1), 32767) << x;
    for (int x : {0, 540}) EXPECT_EQ(MathFunction::Csc(x, 1), 32767) << x;
}

TEST(MathFunction, TrigonometryTruncatesTowardZero) {
    EXPECT_EQ(MathFunction::Sin(45, 1000), 707);
    EXPECT_EQ(MathFunction::Cos(45, 1000), 707);
    EXPECT_EQ(MathFunction::Sin(-45, 1000), -707);
    EXPECT_EQ(MathFunction::Tan(45, 100), 99);  // tan 45 lies just below 1 in doubles
    EXPECT_EQ(MathFunction::Tan(89, 1000), 32767);
    EXPECT_EQ(MathFunction::Tan(-89, 1000), -32767);
    EXPECT_EQ(MathFunction::Csc(30, 100), 200);  // sin 30 lies just below 0.5
    // Sine and cosine keep only the low 16 bits instead of limiting.
    EXPECT_EQ(MathFunction::Sin(90, 40000), 40000 - 65536);
}

TEST(MathFunction, LogarithmsAndRoots) {
    EXPECT_EQ(MathFunction::Log(500, 2, 1), 2);
    EXPECT_EQ(MathFunction::Log(100, 0, 1), 4);
    EXPECT_EQ(MathFunction::Log(100, 1, 1), 6);
    EXPECT_EQ(MathFunction::Log(0, 2, 1000), 0);
    EXPECT_EQ(MathFunction::Log(-5, 0, 1000), 0);
    EXPECT_EQ(MathFunction::Log(30000, 0, 10000), 32767);
    EXPECT_EQ(MathFunction::Log(30000, 0, -10000), -32767);
    EXPECT_EQ(MathFunction::Sqrt(10, 1), 3);
    EXPECT_EQ(MathFunction::Sqrt(-4, 1000), -1);
    EXPECT_EQ(MathFunction::Sqrt(0, 1000), 0);
    EXPECT_EQ(MathFunction::Sqrt(32767, 1000), 32767);
    EXPECT_EQ(MathFunction::Abs(-32768), -32768);
    EXPECT_EQ(MathFunction::Abs(-5), 5);
}

TEST(MathFunction, PowersKeepTheirFractionAndSaturateBySign) {
    EXPECT_DOUBLE_EQ(MathFunction::Pow2(-1, 1), 0.5);
    EXPECT_EQ(MathFunction::Pow2(15, 1), 32767);
    EXPECT_EQ(MathFunction::Pow2(15, -1), -32767);
    EXPECT_EQ(MathFunction::Pow2(15, 0), 0);
    EXPECT_EQ(MathFunction::Pow2(-15, 1), 0);
    EXPECT_EQ(MathFunction::Pow2(14, 4), 32767);
    EXPECT_NEAR(MathFunction::Exp(10, 1), 22026.465794806718, 1e-9);
    EXPECT_EQ(MathFunction::Exp(11, 1), 32767);
    EXPECT_EQ(MathFunction::Exp(-11, 1), 0);
}

TEST(MathFunction, GcdAndLcm) {
    EXPECT_EQ(MathFunction::GcdOf(12, 18), 6);
    EXPECT_EQ(MathFunction::GcdOf(12, 0), 0);
    EXPECT_EQ(MathFunction::GcdOf(-12, 18), 0);
    EXPECT_EQ(MathFunction::LcmOf(300, 200), 600);
    EXPECT_EQ(MathFunction::LcmOf(300, 301), 32767);
    EXPECT_EQ(MathFunction::LcmOf(0, 5), 0);
}

TEST(MathFunction, QuadraticRoots) {
    EXPECT_EQ(MathFunction::Quad(1, 0, 0, 0, 16, 1), 4);
    EXPECT_EQ(MathFunction::Quad(1, 0, 0, 1, 16, 1), -4);
    EXPECT_EQ(MathFunction::Quad(1, 0, 0, 0, -1, 1), 0);  // no real root
    EXPECT_EQ(MathFunction::Quad(1, 2, 1, 0, 0, 1), -1);  // D = 0: 2 / -2
    EXPECT_EQ(MathFunction::Quad(1, 0, 0, 7, 16, 1), 0);  // unknown direction
    EXPECT_EQ(MathFunction::Quad(1, 0, 0, 0, 16, 10000), 32767);
    // Without a square term the block answers 0 instead of dividing by zero.
    EXPECT_EQ(MathFunction::Quad(0, 0, 0, 0, 16, 1), 0);
    EXPECT_EQ(MathFunction::Quad(0, 3, 1, 1, 5, 1), 0);
}

TEST(BlockArithmetic, AnalogScalingRoundsOnTheFirstDecimal) {
    struct Case {
        double w, gain;
        int offset, expected;
    };
    const Case cases[] = {
        {10, 1.0, 0, 10},       {-10, 1.0, 0, -10},       {10, 0.25, 0, 3},         {-10, 0.25, 0, -3},
        {249, 0.01, 0, 2},      {32766.6, 1.0, 0, 32767}, {-40000, 1.0, 0, -32767}, {0, 1.0, 7, 7},
        {32767, 2.0, 0, 32767}, {-32768, 1.0, 0, -32767}, {3, 0.5, -2, -1},  // -0.5 moves away from zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockArithmetic::ScaleAnalog(c.w, c.gain, c.offset), c.expected) << c.w << " x " << c.gain;
}

TEST(BlockArithmetic, WordsKeepTheirLowSixteenBits) {
    EXPECT_EQ(BlockArithmetic::ToWord(32768), -32768);
    EXPECT_EQ(BlockArithmetic::ToWord(65535), -1);
    EXPECT_EQ(BlockArithmetic::ToWord(65536), 0);
    EXPECT_EQ(BlockArithmetic::ToWord(-32769), 32767);
    EXPECT_EQ(BlockArithmetic::Truncate(-2.9), -2);
    EXPECT_EQ(BlockArithmetic::Truncate(2.9), 2);
    EXPECT_EQ(BlockArithmetic::Truncate(NAN), 0);
    EXPECT_EQ(BlockArithmetic::Truncate(1e300), INT64_MAX);
}

// ---- The blocks

class MathBlocks : public BlockDiagramFixture {
protected:
    static void SetUpTestSuite() {
        RegisterDiagramClasses();
        RegisterMathBlocks();
    }

    CBlockObj& Make(int nType) { return Add(CreateBlockOfType(nType, &view), m_nNext++); }

    // A block of nType whose input 0 reads x.
    CBlockObj& MakeOn(int nType, int x) {
        CBlockObj& block = Make(nType);
        Wire(block, 0, WordSource(x));
        return block;
    }

private:
    int m_nNext = 9000;
};

TEST_F(MathBlocks, EveryTypeConstructsWithItsDefaults) {
    const char* const classes[] = {"CBlockODD",  "CBlockEVEN", "CBlockMOD",   "CBlockREM", "CBlockLOG",
                                   "CBlockSQRT", "CBlockABS",  "CBlockGCD",   "CBlockLCM", "CBlockPOW2",
                                   "CBlockEXP",  "CBlockFIX",  "CBlockROUND", "CBlockSIN", "CBlockCOS",
                                   "CBlockTAN",  "CBlockCOT",  "CBlockSEC",   "CBlockCSC", "CBlockQUAD"};
    for (int nType = 860; nType <= 879; ++nType) {
        SCOPED_TRACE(nType);
        std::unique_ptr<CBlockObj> p = CreateBlockOfType(nType, &view);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetRuntimeClass()->m_strClassName, classes[nType - 860]);
        EXPECT_EQ(p->GetRuntimeClass()->m_pBaseClass, &CBlockObj::classInfo());
        EXPECT_EQ(p->m_dCurrent, 0);
        const bool bAmp = nType == 864 || nType == 865 || nType == 869 || nType == 870 || nType >= 873;
        EXPECT_EQ(p->m_dExtra, bAmp ? 1.0 : 0.0);
        std::unique_ptr<CObject> pLoaded = p->GetRuntimeClass()->CreateObject();
        EXPECT_EQ(static_cast<CBlockObj*>(pLoaded.get())->m_byCapability, p->m_byCapability);
    }
    EXPECT_EQ(Make(862).m_nPar9, 10);
    EXPECT_EQ(Make(863).m_nPar9, 10);
    EXPECT_EQ(Make(864).m_nPar10, 2);
    EXPECT_EQ(Make(871).m_nPar10, 0);
    EXPECT_EQ(Make(872).m_nPar10, 0);
    CBlockObj& quad = Make(879);
    EXPECT_EQ(quad.m_nInputCount, 3);
    EXPECT_EQ(quad.m_nPar9, 1);
    EXPECT_EQ(quad.m_nPar14, 0);
    EXPECT_EQ(quad.m_nPar19, 0);
    EXPECT_EQ(quad.m_nPar10, 0);
    EXPECT_EQ(quad.m_nRecordSize, 20);
    EXPECT_EQ(quad.m_nSource[7], SLOT_END);
}

TEST_F(MathBlocks, StepsUseTheStoredBaseAndAmp) {
    CBlockObj& mod = MakeOn(862, -7);
    mod.m_nPar9 = 3;
    mod.Simulate(view);
    EXPECT_EQ(mod.m_dCurrent, 2);
    CBlockObj& log = MakeOn(864, 100);
    log.m_nPar10 = 0;
    log.m_dExtra = 10;
    log.Simulate(view);
    EXPECT_EQ(log.m_dCurrent, 46);
    CBlockObj& round = MakeOn(872, 1250);
    round.m_nPar10 = 2;
    round.Simulate(view);
    EXPECT_EQ(round.m_dCurrent, 1300);
    // A stored Base beyond 0..5 is limited to 5.
    CBlockObj& fix = MakeOn(871, 32767);
    fix.m_nPar10 = 9;
    fix.Simulate(view);
    EXPECT_EQ(fix.m_dCurrent, 0);
    fix.m_nPar10 = -2;
    fix.Simulate(view);
    EXPECT_EQ(fix.m_dCurrent, 32767);
    CBlockObj& sine = MakeOn(873, 45);
    sine.m_dExtra = 1000;
    sine.Simulate(view);
    EXPECT_EQ(sine.m_dCurrent, 707);
}

TEST_F(MathBlocks, ReferencedBaseIsLimitedPerBlock) {
    CBlockObj& ref = WordSource(0);
    ref.m_nType = 862;  // a mathematical block offers m_dCurrent as its reference value
    auto withRef = [&](int nType, int x, double dBase) {
        CBlockObj& block = MakeOn(nType, x);
        block.m_pRefBlock[0] = &ref;
        ref.m_dCurrent = dBase;
        const bool bChanged = block.Simulate(view);
        return std::pair{block.m_dCurrent, bChanged};
    };
    // MOD and REM: a referenced 0 gives 0 and ends the step without a change.
    EXPECT_EQ(withRef(862, 7, 0.0), std::pair(0.0, false));
    EXPECT_EQ(withRef(863, 7, 0.0), std::pair(0.0, false));
    EXPECT_EQ(withRef(862, 7, 3.9).first, 1);    // Base 3
    EXPECT_EQ(withRef(862, 7, 0.4).first, 7);    // Base truncates to 0: x
    EXPECT_EQ(withRef(864, 100, 7.0).first, 2);  // LOG Base limited to 2 (decimal)
    EXPECT_EQ(withRef(871, 1234, 2.0).first, 1200);
    EXPECT_EQ(withRef(871, 12345, 99.0).first, 0);    // FIX Base limited to 5
    EXPECT_EQ(withRef(872, 1250, -4.0).first, 1250);  // ROUND Base limited to 0
}

TEST_F(MathBlocks, ChangeFlagFollowsInputBaseAndAmp) {
    CBlockObj& source = WordSource(10);
    CBlockObj& block = Make(864);
    Wire(block, 0, source);
    EXPECT_TRUE(block.Simulate(view));
    EXPECT_FALSE(block.Simulate(view));
    EXPECT_EQ(block.m_nSimState, 0);
    block.m_dExtra = 2;
    EXPECT_TRUE(block.Simulate(view));
    EXPECT_FALSE(block.Simulate(view));
    block.m_nPar10 = 0;
    EXPECT_TRUE(block.Simulate(view));
    source.m_dCurrent = 11;
    EXPECT_TRUE(block.Simulate(view));
    // The quadratic equation always reports a change.
    CBlockObj& quad = Make(879);
    EXPECT_TRUE(quad.Simulate(view));
    EXPECT_TRUE(quad.Simulate(view));
}

TEST_F(MathBlocks, PowersKeepTheirFractionForReferencesOnly) {
    CBlockObj& pow2 = MakeOn(869, -1);
    pow2.Simulate(view);
    EXPECT_EQ(pow2.m_dCurrent, 0.5);
    CBlockObj& reader = Make(866);
    Wire(reader, 0, pow2);
    EXPECT_EQ(reader.GetWordInput(view, 0), 0);
    double dValue = 0;
    reader.GetReferenceValue(&pow2, dValue);
    EXPECT_EQ(dValue, 0.5);
    CBlockObj& exp = MakeOn(870, 10);
    exp.Simulate(view);
    EXPECT_NEAR(exp.m_dCurrent, 22026.465794806718, 1e-9);
}

TEST_F(MathBlocks, ParityDrivesTheBitOutput) {
    for (auto [x, nOdd] : {std::pair{-3, 1}, {4, 0}, {0, 0}, {-32768, 0}, {32767, 1}}) {
        CBlockObj& odd = MakeOn(860, x);
        CBlockObj& even = MakeOn(861, x);
        odd.Simulate(view);
        even.Simulate(view);
        EXPECT_EQ(odd.OutputValue(), nOdd) << x;
        EXPECT_EQ(even.OutputValue(), 1 - nOdd) << x;
    }
}

TEST_F(MathBlocks, GcdAndLcmReadTwoInputs) {
    CBlockObj& gcd = MakeOn(867, 12);
    Wire(gcd, 1, WordSource(18));
    gcd.Simulate(view);
    EXPECT_EQ(gcd.m_dCurrent, 6);
    CBlockObj& lcm = MakeOn(868, 300);
    CBlockObj& y = WordSource(301);
    Wire(lcm, 1, y);
    lcm.Simulate(view);
    EXPECT_EQ(lcm.m_dCurrent, 32767);
    y.m_dCurrent = -200;
    lcm.Simulate(view);
    EXPECT_EQ(lcm.m_dCurrent, 0);
}

TEST_F(MathBlocks, QuadraticBlockHonoursResetAndAMissingSquareTerm) {
    CBlockObj& quad = Make(879);
    CBlockObj& reset = BitSource(0);
    CBlockObj& y = WordSource(16);
    Wire(quad, 0, reset);
    Wire(quad, 1, y);
    quad.Simulate(view);
    EXPECT_EQ(quad.m_dCurrent, 4);
    quad.m_nPar10 = 1;
    quad.Simulate(view);
    EXPECT_EQ(quad.m_dCurrent, -4);
    reset.m_nValue[kFirstOutputSlot] = 1;
    quad.Simulate(view);
    EXPECT_EQ(quad.m_dCurrent, 0);
    EXPECT_EQ(quad.m_bChanged[0], 0);
    reset.m_nValue[kFirstOutputSlot] = 0;
    quad.m_nPar9 = 0;  // A = 0: answers 0 instead of dividing by zero
    quad.m_nPar14 = 0;
    quad.Simulate(view);
    EXPECT_EQ(quad.m_dCurrent, 0);
}

TEST_F(MathBlocks, RecordRoundTripKeepsBaseAndAmp) {
    std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(864, &view);
    pBlock->m_nNumber = 9044;
    pBlock->m_nPar10 = 1;
    pBlock->m_dExtra = -2.75;
    std::unique_ptr<CObject> pObj = RoundTrip(*pBlock);
    auto* p = dynamic_cast<CBlockLOG*>(pObj.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nNumber, 9044);
    EXPECT_EQ(p->m_nPar10, 1);
    EXPECT_EQ(p->m_dExtra, -2.75);
    EXPECT_EQ(p->m_byCapability, 0x3F);
}

TEST_F(MathBlocks, ValueTextsUseTheFormatOfTheirType) {
    struct Case {
        int nType;
        int nWord;
        const char* pszText;
        int nBoxWidth;  // of a block 20 wide
    };
    const Case cases[] = {
        {862, 7, "7     ", 30},  // MOD 7 by 10
        {871, -5, "-5", 30},     // FIX "%-d", Base 0 keeps x
        {869, -1, "0", 50},      // 0.5 shown truncated
        {873, 30, "0", 50},      // SIN with Amp 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        ExpectValueBox(MakeOn(c.nType, c.nWord), c.pszText, c.nBoxWidth);
    }
    // ODD and EVEN show no value box.
    CBlockObj& odd = MakeOn(860, 3);
    EXPECT_EQ(Paint(Placed(odd)).pixelColor(20 + 1, 20 + 36 + 3), QColor(Qt::white));
    EXPECT_EQ(odd.OutputValue(), 1);
}

}  // namespace
