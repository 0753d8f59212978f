// Default behaviour of the block operations and the shared routines.
#include <gtest/gtest.h>

#include "fakeblocks.h"
#include "model/blockdrawfields.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/wordbits.h"

namespace {

// A function block diagram with a view over it.
class BlockBehaviour : public ::testing::Test {
protected:
    BlockBehaviour() { view.pDoc = &doc; }

    template <class T = CBlockObj>
    T* Add(int nType, int nInputs, int nNumber) {
        std::unique_ptr<T> p;
        if constexpr (std::is_constructible_v<T, int, int>)
            p = std::make_unique<T>(nType, nInputs);
        else
            p = std::make_unique<T>(nType);
        p->m_nNumber = nNumber;
        T* raw = p.get();
        doc.m_listObjects.push_back(std::move(p));
        return raw;
    }

    // Wires input nSlot of pBlock to the block numbered nSource; the lowest
    // wired input is the block's first linked input.
    static void Feed(CBlockObj* pBlock, int nSlot, int nSource) {
        pBlock->m_nSource[nSlot] = nSource;
        if (pBlock->m_nFirstLinkedInput < 0 || nSlot < pBlock->m_nFirstLinkedInput)
            pBlock->m_nFirstLinkedInput = nSlot;
    }

    CDorvaDoc doc;
    ViewContext view;
};

TEST_F(BlockBehaviour, OpenInputsReadByGateType) {
    struct Case {
        int nType;
        int bInvert;
        int nExpected;
    };
    const Case cases[] = {{300, 0, 1}, {301, 0, 1}, {302, 0, 1}, {303, 0, 1}, {307, 0, 1}, {304, 0, 0},
                          {305, 0, 0}, {306, 0, 0}, {300, 1, 0}, {304, 1, 1}, {800, 0, 0}};
    for (const Case& c : cases) {
        CBlockObj b(c.nType, 2);
        b.m_bInvert[0] = c.bInvert;
        b.SetInput(0, SLOT_OPEN);
        EXPECT_EQ(b.m_nValue[0], c.nExpected) << c.nType << " invert " << c.bInvert;
    }
    CBlockObj b(304, 2);
    b.m_bInvert[1] = 1;
    b.SetInput(1, 1);
    EXPECT_EQ(b.m_nValue[1], 0);
}

TEST_F(BlockBehaviour, ReadInputsMarksChangesAndStopsAtTheFirstNonBitInput) {
    CBlockObj* driver = Add(300, 4, 9000);
    CBlockObj* timer = Add(400, 2, 9001);  // slot 1 is a parameter pin
    timer->m_nSource[0] = 9000;
    timer->m_nSource[1] = 9000;  // never read: not a bit input
    driver->m_nValue[10] = 1;
    timer->ReadInputs(view);
    EXPECT_EQ(timer->m_nValue[0], 1);
    EXPECT_EQ(timer->m_bChanged[0], 1);
    EXPECT_EQ(timer->m_nValue[1], 0);
    timer->ReadInputs(view);
    EXPECT_EQ(timer->m_bChanged[0], 0);
    driver->m_nValue[10] = 0;
    timer->ReadInputs(view);
    EXPECT_EQ(timer->m_nValue[0], 0);
    EXPECT_EQ(timer->m_bChanged[0], 1);

    // A source that names no block reads as open.
    CBlockObj* gate = Add(300, 2, 9002);
    gate->m_nSource[0] = 9999;
    gate->ReadInputs(view);
    EXPECT_EQ(gate->m_nValue[0], 1);
}

TEST_F(BlockBehaviour, CombineInputs) {
    CBlockObj b(300, 3);
    b.m_nValue[0] = 1;
    b.m_nValue[1] = 1;
    b.m_nSource[2] = SLOT_PARAM;
    b.m_nValue[2] = 0;
    EXPECT_EQ(b.CombineInputs(1, 1), 1);  // the parameter slot ends the inputs
    b.m_nSource[2] = SLOT_OPEN;
    EXPECT_EQ(b.CombineInputs(1, 1), 0);
    EXPECT_EQ(b.CombineInputs(0, 2), 1);
    EXPECT_EQ(b.CombineInputs(0, 4), 0);
    EXPECT_EQ(b.CombineInputs(1, 3), 0);  // AND takes precedence
    b.m_bInvert[10] = 1;
    EXPECT_EQ(b.CombineInputs(1, 1), 1);
    EXPECT_EQ(b.CombineInputs(0, 2), 0);
}

TEST_F(BlockBehaviour, ElapsedTimes) {
    CBlockObj b(400, 2);
    b.m_stStart1 = {2026, 1, 4, 1, 10, 0, 0, 0};
    b.m_stStart2 = b.m_stStart1;
    view.stSimNow = {2026, 1, 4, 1, 10, 0, 2, 500};
    view.sim.nRunState = SIM_RUNNING;
    b.m_bRestart1 = b.m_bRestart2 = 1;
    EXPECT_TRUE(b.ElapsedAtLeast(view, 2500.0));
    EXPECT_FALSE(b.ElapsedAtLeast(view, 2501.0));
    EXPECT_DOUBLE_EQ(b.m_dCurrent, 2500.0);
    EXPECT_EQ(b.m_bRestart1, 0);
    EXPECT_TRUE(b.ElapsedWithin(view, 2500));
    EXPECT_FALSE(b.ElapsedWithin(view, 2499));
    EXPECT_EQ(b.m_bRestart2, 0);

    // Stepping by cycles keeps the restart request; the time is still taken.
    view.sim = {SIM_SUSPENDED, STEP_ACTIVE, 0};
    b.m_bRestart1 = 1;
    b.ElapsedAtLeast(view, 0);
    EXPECT_EQ(b.m_bRestart1, 1);
    view.sim.nStepUnit = 1;
    b.ElapsedAtLeast(view, 0);
    EXPECT_EQ(b.m_bRestart1, 0);

    // Paused: the elapsed time holds, timing 2 always reads 0.
    b.m_stPause = {2026, 1, 4, 1, 10, 0, 1, 0};
    view.stSimNow.wSecond = 30;
    EXPECT_FALSE(b.ElapsedAtLeast(view, 2600.0));
    EXPECT_DOUBLE_EQ(b.m_dCurrent, 2500.0);
    EXPECT_TRUE(b.ElapsedWithin(view, 0));
}

TEST_F(BlockBehaviour, CheckRecursionFindsALoop) {
    // 9000 -> 9001 -> 9002 -> 9000
    CBlockObj* a = Add(300, 2, 9000);
    CBlockObj* b = Add(304, 2, 9001);
    CBlockObj* c = Add(306, 2, 9002);
    Feed(a, 0, 9002);
    Feed(b, 0, 9000);
    Feed(c, 1, 9001);
    a->m_bLoopFound = 0;
    a->m_pLoopTarget = a;
    int nDepth = 0;
    a->CheckRecursion(view, a, a->m_nFirstLinkedInput, nDepth);
    EXPECT_EQ(a->m_bLoopFound, 1);
}

TEST_F(BlockBehaviour, CheckRecursionFollowsConnectorsAndEndsOnAChain) {
    // 9000 -> male 5000 ... female 7000 -> 9001 -> 9002 (chain, no loop)
    CBlockObj* a = Add(300, 2, 9000);
    CBlockObj* male = Add<CBlockMale>(900, 1, 5000);
    CBlockObj* female = Add<CBlockFemale>(901, 0, 7000);
    CBlockObj* b = Add(304, 2, 9001);
    CBlockObj* c = Add(306, 2, 9002);
    Feed(male, 0, 9000);
    // The pair carries what the line into its Male brings.
    auto line = std::make_unique<CConnectLineObj>();
    line->m_pSrc = a;
    line->m_nSrcNumber = 9000;
    line->m_nSrcPin = kFirstOutputSlot;
    line->m_pDst = male;
    line->m_nDstNumber = 5000;
    doc.m_listLines.push_back(std::move(line));
    Feed(b, 0, 7000);
    Feed(c, 0, 9001);
    (void)female;

    c->m_pLoopTarget = c;
    int nDepth = 0;
    c->CheckRecursion(view, c, 0, nDepth);
    EXPECT_EQ(c->m_bLoopFound, 0);

    // Closing the loop through the connector pair is found.
    Feed(a, 1, 9002);
    nDepth = 0;
    c->CheckRecursion(view, c, 0, nDepth);
    EXPECT_EQ(c->m_bLoopFound, 1);
}

TEST_F(BlockBehaviour, CheckRecursionStopsOnALoopThatMissesTheTarget) {
    // 9001 <-> 9002 loop, target 9000 is fed by it but not part of it.
    CBlockObj* target = Add(300, 2, 9000);
    CBlockObj* b = Add(304, 2, 9001);
    CBlockObj* c = Add(304, 2, 9002);
    Feed(target, 0, 9001);
    Feed(b, 0, 9002);
    Feed(c, 0, 9001);
    target->m_pLoopTarget = target;
    int nDepth = 0;
    target->CheckRecursion(view, target, 0, nDepth);
    EXPECT_EQ(target->m_bLoopFound, 0);
    EXPECT_GE(nDepth, 3);
}

TEST_F(BlockBehaviour, ReferenceValues) {
    CBlockObj reader(400, 2);
    double d = -1.0;
    reader.GetReferenceValue(nullptr, d);
    EXPECT_EQ(d, -1.0);

    fake::CBlockACOMP comparator(803, 3);
    comparator.m_nActual = 321;
    reader.GetReferenceValue(&comparator, d);
    EXPECT_EQ(d, 321.0);

    CBlockObj counter(800, 4);
    counter.m_dCurrent = 77.0;
    reader.GetReferenceValue(&counter, d);
    EXPECT_EQ(d, 77.0);

    fake::CBlockTHTRG trigger(802, 2);
    trigger.m_nLastCount = 12;
    reader.GetReferenceValue(&trigger, d);
    EXPECT_EQ(d, 12.0);

    fake::CBlockDPR onDelay(400, 2);
    onDelay.m_dCurrent = 75500.0;
    onDelay.m_nPar10 = 2;
    reader.GetReferenceValue(&onDelay, d);
    EXPECT_EQ(d, 7550.0);
    CBlockObj other(300, 4);
    onDelay.m_pRefBlock[0] = &other;  // a resolved reference takes its own time base
    onDelay.m_nPar11 = 1;
    reader.GetReferenceValue(&onDelay, d);
    EXPECT_EQ(d, 75.5);

    fake::CBlockSLS stairway(408, 2);
    stairway.m_dCurrent = 120000.0;
    stairway.m_nPar10 = 2;
    stairway.m_nPar15 = 0;
    reader.GetReferenceValue(&stairway, d);
    EXPECT_EQ(d, 2.0);

    fake::CBlockMPLR pulse(404, 2);
    pulse.m_dCurrent = 60000.0;
    pulse.m_nPar10 = 1;
    pulse.m_nPar15 = 0;
    pulse.m_nValue[0] = 1;
    reader.GetReferenceValue(&pulse, d);
    EXPECT_EQ(d, 60.0);
    pulse.m_nValue[0] = 0;
    reader.GetReferenceValue(&pulse, d);
    EXPECT_EQ(d, 1.0);

    // The wiping relay's pause phase lives in the library's class: its field reader tells it.
    SetBlockDrawFieldReader([](const CBlockObj& block, BlockDrawFields& fields) {
        if (const auto* p = dynamic_cast<const fake::CBlockRPR*>(&block))
            fields.nTimerPhase = p->m_nTimerPhase;
    });
    fake::CBlockRPR wiping(405, 3);
    wiping.m_dCurrent = 60000.0;
    wiping.m_nPar10 = 1;
    wiping.m_nPar15 = 0;
    wiping.m_nSimState = -1;  // the time blocks' simulation state word is not the phase
    reader.GetReferenceValue(&wiping, d);
    EXPECT_EQ(d, 60.0);
    wiping.m_nTimerPhase = 1;  // in the pause, with the output 0: the second time base
    reader.GetReferenceValue(&wiping, d);
    EXPECT_EQ(d, 1.0);
    wiping.m_nValue[10] = 1;
    reader.GetReferenceValue(&wiping, d);
    EXPECT_EQ(d, 60.0);
    SetBlockDrawFieldReader(nullptr);

    // A block that offers no value leaves the value as it was.
    CBlockObj gate(300, 4);
    gate.m_dCurrent = 5.0;
    d = 9.0;
    reader.GetReferenceValue(&gate, d);
    EXPECT_EQ(d, 9.0);
}

TEST_F(BlockBehaviour, CoilStatePushedIntoContacts) {
    CBlockObj* coil = Add<fake::CBlockRelayCoil>(703, 1, 21000);
    auto* make = Add<fake::CBlockMake>(700, 1, 12000);
    auto* brk = Add<fake::CBlockBreak>(701, 1, 15000);
    auto* unrelated = Add<fake::CBlockMake>(700, 1, 12001);
    make->m_nOperand = 21000;
    brk->m_nOperand = 21000;
    unrelated->m_nOperand = 100;
    make->m_nValue[0] = 1;
    brk->m_nValue[0] = 1;
    coil->m_nValue[10] = 1;
    coil->UpdateLinkedContacts(view);
    EXPECT_EQ(make->m_nLadderState, 1);
    EXPECT_EQ(make->m_nValue[10], 1);
    EXPECT_EQ(brk->m_nLadderState, 0);
    EXPECT_EQ(brk->m_nValue[10], 0);
    EXPECT_EQ(unrelated->m_nLadderState, 0);

    coil->m_nValue[10] = 0;
    brk->m_nValue[0] = 0;  // no power at its input: the output is left as it is
    brk->m_nValue[10] = 0;
    coil->UpdateLinkedContacts(view);
    EXPECT_EQ(brk->m_nLadderState, 1);
    EXPECT_EQ(brk->m_nValue[10], 0);
    EXPECT_EQ(make->m_nLadderState, 0);
    EXPECT_EQ(make->m_nValue[10], 0);
}

TEST_F(BlockBehaviour, WordInputs) {
    CBlockObj* consumer = Add(834, 2, 9000);
    auto* analog = Add<fake::CBlockAAMP>(805, 2, 9001);
    analog->m_nActual = -1234;
    auto* analogIn = Add<fake::CBlockAnalogIn>(608, 0, 4000);
    analogIn->m_nWordValue = 0x12345;
    CBlockObj* word = Add(836, 2, 9002);
    word->m_dCurrent = -70000.9;
    auto* contact = Add<fake::CBlockAContact>(702, 1, 18000);
    contact->m_nOperand = 4003;
    contact->m_nWordValue = 55;
    auto* ladderOut = Add<fake::CBlockAOutLAD>(705, 1, 22000);
    ladderOut->m_nWordValue = 66;
    auto* contactOnOutput = Add<fake::CBlockAContact>(702, 1, 18001);
    contactOnOutput->m_nOperand = 22000;
    auto* contactOnBlock = Add<fake::CBlockAContact>(702, 1, 18002);
    contactOnBlock->m_nOperand = 9001;
    auto* contactOnNothing = Add<fake::CBlockAContact>(702, 1, 18003);
    contactOnNothing->m_nOperand = 9999;

    struct Case {
        int nSource;
        int16_t nExpected;
    };
    const Case cases[] = {{9001, -1234}, {4000, 0x2345}, {9002, static_cast<int16_t>(-70000 & 0xFFFF)},
                          {18000, 55},   {18001, 66},    {18002, -1234},
                          {18003, 0},    {SLOT_OPEN, 0}, {12345, 0}};
    for (const Case& c : cases) {
        consumer->m_nSource[0] = c.nSource;
        EXPECT_EQ(consumer->GetWordInput(view, 0), c.nExpected) << c.nSource;
    }
}

TEST(BlockRoutines, SplitTimeValue) {
    struct Case {
        double dMs;
        int nBase;
        int nHigh;
        int nLow;
    };
    const Case cases[] = {{125000.0, 1, 2, 5},
                          {1990.0, 2, 1, 99},
                          {75500.0, 2, 75, 50},
                          {3 * 3600000.0 + 7 * 60000.0 + 59999.0, 0, 3, 7},
                          {0.0, 1, 0, 0}};
    for (const Case& c : cases) {
        int nHigh = -1, nLow = -1;
        CBlockObj::SplitTimeValue(c.dMs, c.nBase, nHigh, nLow);
        EXPECT_EQ(nHigh, c.nHigh) << c.dMs;
        EXPECT_EQ(nLow, c.nLow) << c.dMs;
    }
}

TEST(BlockRoutines, Bcd) {
    EXPECT_EQ(CBlockObj::BinToBcd(1234), 0x1234);
    EXPECT_EQ(CBlockObj::BinToBcd(0), 0);
    EXPECT_EQ(CBlockObj::BinToBcd(9999), 0x9999);
    EXPECT_EQ(CBlockObj::BcdToBin(0x1234), 1234);
    EXPECT_EQ(CBlockObj::BcdToBin(0x12A4), 0);
    EXPECT_EQ(CBlockObj::BcdToBin(0xA000), 0);
    EXPECT_EQ(CBlockObj::BcdToBin(0x10000), 9999);
    EXPECT_EQ(CBlockObj::BcdToBin(-5), 0);
}

TEST(BlockRoutines, GcdAndLcm) {
    EXPECT_EQ(CBlockObj::Gcd(12, 18), 6);
    EXPECT_EQ(CBlockObj::Gcd(18, 12), 6);
    EXPECT_EQ(CBlockObj::Gcd(7, 5), 1);
    EXPECT_EQ(CBlockObj::Gcd(0, 5), 5);
    EXPECT_EQ(CBlockObj::Lcm(4, 6), 12);
    EXPECT_EQ(CBlockObj::Lcm(0, 0), 0);
    EXPECT_EQ(CBlockObj::Gcd(-2147483647 - 1, -1), -1);
}

TEST(BlockRoutines, WordBits) {
    EXPECT_EQ(GetWordBit(0x8001, 0), 1);
    EXPECT_EQ(GetWordBit(0x8001, 15), 1);
    EXPECT_EQ(GetWordBit(0x8001, 1), 0);
    EXPECT_EQ(GetWordBit(0xFFFF, 16), 0);
    EXPECT_EQ(GetWordBit(0xFFFF, 32), 0);
    EXPECT_EQ(GetWordBit(0xFFFF, -1), 0);
    uint16_t w = 0;
    EXPECT_EQ(SetWordBit(w, 3), 8);
    EXPECT_EQ(SetWordBit(w, 16), 8);
    EXPECT_EQ(SetWordBit(w, 33), 8);
    w = 0x8009;
    EXPECT_EQ(ClearWordBit(w, 3), 0x8001);
    EXPECT_EQ(ClearWordBit(w, 16), 0x8001);
    w = 0;
    EXPECT_EQ(PutWordBits(w, 4, 1), 0x10);
    EXPECT_EQ(PutWordBits(w, 15, 3), 0x8010);  // the bit shifted past 15 is lost
    EXPECT_EQ(PutWordBits(w, 0, 0), 0x8010);   // ORs only, never clears
}

struct FormulaCase {
    std::array<int, 3> priorities;
    std::array<int, 3> operators;
    const char* pszExpected;
};

TEST(BlockRoutines, BuildFormulaText) {
    const FormulaCase cases[] = {
        {{0, 0, 0}, {0, 1, 2}, "1+2-3*4"},
        {{1, 1, 1}, {3, 3, 3}, "1/2/3/4"},
        {{2, 1, 0}, {0, 1, 2}, "((1+2)-3)*4"},
        {{2, 0, 1}, {0, 1, 2}, "(1+2)-(3*4)"},
        {{2, 0, 0}, {0, 1, 2}, "(1+2)-3*4"},
        {{2, 1, 1}, {0, 1, 2}, "((1+2)-3)*4"},
        {{3, 2, 1}, {0, 1, 2}, "1+((2-3)*4)"},
        {{1, 2, 0}, {0, 1, 2}, "(1+(2-3))*4"},
        {{0, 2, 0}, {0, 1, 2}, "1+(2-3)*4"},
        {{1, 2, 1}, {0, 1, 2}, "1+((2-3)*4)"},
        {{1, 0, 2}, {0, 1, 2}, "(1+2)-(3*4)"},
        {{0, 1, 2}, {0, 1, 2}, "1+(2-(3*4))"},
        {{0, 0, 2}, {0, 1, 2}, "1+2-(3*4)"},
        {{2, 2, 1}, {0, 1, 2}, "(1+2)-(3*4)"},
        // Operator indices from outside the block read as "+".
        {{0, 0, 0}, {4, -1, 3}, "1+2+3/4"},
    };
    for (const FormulaCase& c : cases) {
        fake::CBlockAMATH math(815, 2);
        math.m_nPar9 = 1;
        math.m_nPar14 = 2;
        math.m_nPar19 = 3;
        math.m_nPar21 = 4;
        math.m_nPar8 = c.operators[0];
        math.m_nPar13 = c.operators[1];
        math.m_nPar18 = c.operators[2];
        math.m_nPar10 = c.priorities[0];
        math.m_nPar15 = c.priorities[1];
        math.m_nPar20 = c.priorities[2];
        QString text = QStringLiteral("f=");
        QStringList tokens(16);
        math.BuildFormulaText(text, tokens);
        EXPECT_EQ(text, QStringLiteral("f=") + QString::fromLatin1(c.pszExpected))
            << c.priorities[0] << c.priorities[1] << c.priorities[2];
        EXPECT_EQ(tokens.size(), 20);
        EXPECT_EQ(tokens.join(QString()), QString::fromLatin1(c.pszExpected));
        const qsizetype nFirstEmpty = tokens.indexOf(QString());
        EXPECT_EQ(tokens.mid(0, nFirstEmpty).join(QString()), QString::fromLatin1(c.pszExpected));
    }

    // Negative values keep their sign; parentheses are tokens of their own.
    fake::CBlockAMATH math(815, 2);
    math.m_nPar9 = -5;
    math.m_nPar10 = 2;
    QString text;
    QStringList tokens(16);
    math.BuildFormulaText(text, tokens);
    EXPECT_EQ(text, QStringLiteral("(-5+0)+0+0"));
    EXPECT_EQ(tokens.mid(0, 5), (QStringList{"(", "-5", "+", "0", ")"}));

    // Only the mathematical instruction block has a formula.
    CBlockObj plain(815, 2);
    QString none;
    QStringList untouched(3);
    plain.BuildFormulaText(none, untouched);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(untouched.size(), 3);
}

TEST(BlockRoutines, CopyParamsTo) {
    fake::CBlockYT src(411, 1);
    fake::CBlockYT dst(411, 1);
    CBlockObj ref(800, 4);
    src.m_nNumber = 9004;
    src.m_strName = QStringLiteral("Pump");
    src.m_strComment = QStringLiteral("c");
    src.m_nPar0 = 10;
    src.m_nPar3 = 33;
    src.m_nPar4 = 44;
    src.m_nPar7 = 77;
    src.m_nPar9 = 99;
    src.m_nPar23 = 230;
    src.m_nPar27 = 5;
    src.m_bUseRef[0] = 1;
    src.m_nRefNumber[0] = 9007;
    src.m_pRefBlock[0] = &ref;
    src.m_bUseRef[2] = 1;
    src.m_pRefBlock[2] = &ref;
    src.m_ptPos = {5, 6};
    src.m_nWidth = 25;
    src.m_nSource[0] = 9001;

    src.CopyParamsTo(&dst, false, 0x1188);
    EXPECT_EQ(dst.m_nNumber, 9004);
    EXPECT_EQ(dst.m_strName, QStringLiteral("Pump"));
    EXPECT_EQ(dst.m_nPar0, 10);
    EXPECT_EQ(dst.m_nPar9, 99);
    EXPECT_EQ(dst.m_nPar27, 5);
    EXPECT_EQ(dst.m_nPar23, 0);  // never copied for this class
    EXPECT_EQ(dst.m_pRefBlock[0], &ref);
    EXPECT_EQ(dst.m_nRefNumber[0], 9007);
    EXPECT_EQ(dst.m_nPar3, 0);  // older series: no newer fields
    EXPECT_EQ(dst.m_pRefBlock[2], nullptr);
    EXPECT_EQ(dst.m_ptPos, QPoint(0, 0));

    src.CopyParamsTo(&dst, true, 0x5188);
    EXPECT_EQ(dst.m_nPar3, 33);
    EXPECT_EQ(dst.m_nPar4, 44);
    EXPECT_EQ(dst.m_nPar7, 0);  // only the yearly timer's fields
    EXPECT_EQ(dst.m_pRefBlock[2], nullptr);
    EXPECT_EQ(dst.m_ptPos, QPoint(5, 6));
    EXPECT_EQ(dst.m_nWidth, 25);
    EXPECT_EQ(dst.m_nSource[0], 9001);

    fake::CBlockLOG logSrc(864, 2), logDst(864, 2);
    logSrc.m_dExtra = 2.5;
    logSrc.CopyParamsTo(&logDst, false, 0x5288);
    EXPECT_EQ(logDst.m_dExtra, 2.5);

    src.CopyParamsTo(nullptr, true, 0x5188);  // nothing happens
}

TEST_F(BlockBehaviour, SimulateAndDrawRunsHeadless) {
    CBlockObj* b = Add(300, 2, 9000);
    b->SimulateAndDraw(view, nullptr);
    EXPECT_TRUE(b->Simulate(view));
}

}  // namespace
