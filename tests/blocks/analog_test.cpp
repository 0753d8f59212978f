// The analog function blocks: construction, scaling and rounding, each
// simulated type, the loop rule of the amplifier, the value box and the
// record tail in both schemas.
#include <gtest/gtest.h>

#include "blockdiagramfixture.h"
#include "blocks/analogblocks.h"
#include "blocks/blockregistry.h"
#include "blocks/mathblocks.h"
#include "model/diagramclasses.h"
#include "platform/dc.h"

namespace {

class AnalogBlocks : public BlockDiagramFixture {
protected:
    static void SetUpTestSuite() {
        RegisterDiagramClasses();
        RegisterAnalogBlocks();
        RegisterMathBlocks();
    }
};

TEST_F(AnalogBlocks, EveryTypeConstructsWithItsTableConstantsAndDefaults) {
    struct Case {
        int nType;
        const char* pszClass;
        int nInputs;
        int nRecordSize;
        int nSlotCount;
        uint8_t byMask;
        int nLastSlot;  // slot of the end code
    };
    const Case cases[] = {
        {803, "CBlockACOMP", 3, 24, 8, 0x1F, 7},  {804, "CBlockATHTRG", 2, 16, 7, 0x1F, 6},
        {805, "CBlockAAMP", 2, 12, 5, 0x3F, 4},   {806, "CBlockAWDOG", 3, 20, 7, 0x1E, 6},
        {807, "CBlockADTRG", 2, 16, 7, 0x1E, 6},  {815, "CBlockAMATH", 2, 20, 11, 0x3F, 11},
        {816, "CBlockAMUX", 4, 20, 9, 0x3F, 8},   {817, "CBlockARAMP", 4, 28, 12, 0x3F, 12},
        {818, "CBlockPI", 4, 28, 14, 0x3F, 14},   {819, "CBlockPWM", 3, 24, 11, 0x1E, 11},
        {820, "CBlockAFILTER", 2, 8, 4, 0x3F, 3}, {821, "CBlockMAXMIN", 4, 16, 6, 0x3F, 5},
        {822, "CBlockAVGVAL", 4, 16, 6, 0x3F, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(c.nType, &view);
        ASSERT_TRUE(pBlock);
        auto* p = dynamic_cast<CBlockAnalog*>(pBlock.get());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetRuntimeClass()->m_strClassName, c.pszClass);
        EXPECT_TRUE(p->IsKindOfClass("CBlockAnalog"));
        EXPECT_EQ(p->m_nInputCount, c.nInputs);
        EXPECT_EQ(p->m_nRecordSize, c.nRecordSize);
        EXPECT_EQ(p->m_nSlotCount, c.nSlotCount);
        EXPECT_EQ(p->m_byCapability, c.byMask);
        EXPECT_EQ(p->m_nSource[c.nLastSlot], SLOT_END);
        EXPECT_EQ(p->m_nMinValue, -20000);
        EXPECT_EQ(p->m_nMaxValue, 20000);
        EXPECT_EQ(p->m_nRangeMax, 1000);
        EXPECT_EQ(p->m_dGain, 1.0);
        EXPECT_EQ(p->m_nResolution, 1);
        EXPECT_EQ(p->m_dKC, 0.5);
        EXPECT_EQ(p->m_nTISeconds, 30);
        // A loaded block takes its mask from its class, not from the file.
        std::unique_ptr<CObject> pLoaded = p->GetRuntimeClass()->CreateObject();
        EXPECT_EQ(static_cast<CBlockObj*>(pLoaded.get())->m_byCapability, c.byMask);
    }
    EXPECT_EQ(Block<CBlockAWDOG>(806).m_nPar0, 0);
    EXPECT_EQ(Block<CBlockARAMP>(817).m_nPar9, 10);
    EXPECT_EQ(Block<CBlockARAMP>(817).m_nPar14, 1000);
    EXPECT_EQ(Block<CBlockPI>(818).m_nPar0, 1);
    EXPECT_EQ(Block<CBlockPWM>(819).m_nDirOut, 4);
    EXPECT_EQ(Block<CBlockAFILTER>(820).m_nPar10, 3);
    EXPECT_EQ(Block<CBlockMAXMIN>(821).m_nPar17, 0);
    EXPECT_EQ(Block<CBlockAVGVAL>(822).m_nPar8, 1);
    EXPECT_EQ(Block<CBlockAVGVAL>(822).m_nPar10, 0);
    EXPECT_EQ(Block<CBlockAMATH>(815).m_nPar15, 1);
}

TEST_F(AnalogBlocks, ScalingRoundsOnTheFirstDecimalAndClampsAt32767) {
    struct Case {
        int nWord;
        double dGain;
        int nOffset;
        int nExpected;
    };
    const Case cases[] = {
        {10, 1.0, 0, 10},           {-10, 1.0, 0, -10}, {10, 0.25, 0, 3},  // 2.5 -> 3
        {-10, 0.25, 0, -3},                                                // -2.5 -> -3
        {249, 0.01, 0, 2},                                                 // 2.49 -> 2
        {30000, 1.09222, 0, 32767},                                        // 32766.6 -> 32767
        {-20000, 2.0, 0, -32767},                                          // -40000 -> -32767
        {-32768, 1.0, 0, -32767},                                          // never -32768
        {32767, 1.0, 100, 32767},   {0, 1.0, 7, 7},     {3, 0.5, -2, -1},  // -0.5 -> -1
    };
    CBlockATHTRG& block = Block<CBlockATHTRG>(804);
    for (const Case& c : cases) {
        CBlockObj& source = WordSource(c.nWord);
        Wire(block, 0, source);
        block.m_dGain = c.dGain;
        block.m_nOffset = c.nOffset;
        block.Simulate(view);
        EXPECT_EQ(block.m_nActual, c.nExpected) << c.nWord << " x " << c.dGain << " + " << c.nOffset;
        EXPECT_EQ(block.m_nAx, c.nExpected);
    }
    // An open input reads 0: the actual value is the rounded offset.
    block.m_nSource[0] = SLOT_OPEN;
    block.m_dGain = 1.0;
    block.m_nOffset = -4;
    block.Simulate(view);
    EXPECT_EQ(block.m_nActual, -4);
}

TEST_F(AnalogBlocks, ComparatorHysteresisAndWindow) {
    CBlockACOMP& block = Block<CBlockACOMP>(803);
    CBlockObj& ax = WordSource(0);
    CBlockObj& ay = WordSource(0);
    Wire(block, 0, ax);
    Wire(block, 1, ay);
    auto step = [&](int nAx, int nAy) {
        ax.m_dCurrent = nAx;
        ay.m_dCurrent = nAy;
        block.Simulate(view);
        return block.OutputValue();
    };
    block.m_nThreshold1 = 100;  // On
    block.m_nThreshold2 = 50;   // Off
    EXPECT_EQ(step(101, 0), 1);
    EXPECT_EQ(step(60, 0), 1);     // between Off and On: kept
    EXPECT_EQ(step(150, 100), 0);  // the difference 50 clears
    EXPECT_EQ(block.m_nActual, 50);
    EXPECT_EQ(step(60, 0), 0);  // kept
    block.m_nThreshold1 = 50;
    block.m_nThreshold2 = 100;
    EXPECT_EQ(step(50, 0), 1);
    EXPECT_EQ(step(99, 0), 1);
    EXPECT_EQ(step(100, 0), 0);
    EXPECT_EQ(step(49, 0), 0);
    // The difference is limited to -32767 .. 32767.
    step(-32768, 32767);
    EXPECT_EQ(block.m_nActual, -32767);
}

TEST_F(AnalogBlocks, ReferencedThresholdsFollowTheirBlocksAndStay) {
    CBlockACOMP& block = Block<CBlockACOMP>(803);
    CBlockAAMP& a = Block<CBlockAAMP>(805);
    CBlockAAMP& b = Block<CBlockAAMP>(805);
    a.m_nActual = 40000;
    b.m_nActual = -50000;
    block.m_pRefBlock[0] = &a;
    block.m_pRefBlock[1] = &b;
    block.Simulate(view);
    EXPECT_EQ(block.m_nThreshold1, 32767);
    EXPECT_EQ(block.m_nThreshold2, -32767);
    a.m_nActual = 12;
    block.m_pRefBlock[1] = nullptr;
    block.Simulate(view);
    EXPECT_EQ(block.m_nThreshold1, 12);
    EXPECT_EQ(block.m_nThreshold2, -32767);  // the stored field keeps the last referenced value
}

TEST_F(AnalogBlocks, WatchdogComparesWithTheValueStoredAtEnable) {
    CBlockAWDOG& block = Block<CBlockAWDOG>(806);
    CBlockObj& en = BitSource(0);
    CBlockObj& ax = WordSource(100);
    Wire(block, 0, en);
    Wire(block, 1, ax);
    block.m_nThreshold1 = 10;
    block.m_nThreshold2 = 5;
    block.Simulate(view);
    EXPECT_EQ(block.OutputValue(), 0);
    en.m_nValue[kFirstOutputSlot] = 1;
    block.Simulate(view);
    EXPECT_EQ(block.m_nEnableValue, 100);
    const std::pair<int, int> steps[] = {{111, 1}, {110, 0}, {94, 1}, {95, 0}};
    for (auto [nValue, nOutput] : steps) {
        ax.m_dCurrent = nValue;
        block.Simulate(view);
        EXPECT_EQ(block.OutputValue(), nOutput) << nValue;
        EXPECT_EQ(block.m_nEnableValue, 100);
    }
    ax.m_dCurrent = 200;
    block.Simulate(view);
    EXPECT_EQ(block.OutputValue(), 1);
    en.m_nValue[kFirstOutputSlot] = 0;
    block.Simulate(view);
    EXPECT_EQ(block.OutputValue(), 0);
    EXPECT_EQ(block.m_nEnableValue, 0);
}

TEST_F(AnalogBlocks, DifferentialTriggerWindowAndHysteresis) {
    CBlockADTRG& block = Block<CBlockADTRG>(807);
    CBlockObj& ax = WordSource(0);
    Wire(block, 0, ax);
    auto step = [&](int nValue) {
        ax.m_dCurrent = nValue;
        block.Simulate(view);
        return block.OutputValue();
    };
    block.m_nThreshold1 = 100;
    block.m_nThreshold2 = 20;
    EXPECT_EQ(step(100), 1);
    EXPECT_EQ(step(119), 1);
    EXPECT_EQ(step(120), 0);
    EXPECT_EQ(step(99), 0);
    block.m_nThreshold2 = -20;
    EXPECT_EQ(step(101), 1);
    EXPECT_EQ(step(81), 1);
    EXPECT_EQ(step(80), 0);
    EXPECT_EQ(step(90), 0);
}

TEST_F(AnalogBlocks, MultiplexerChoosesByS1AndS2) {
    CBlockAMUX& block = Block<CBlockAMUX>(816);
    CBlockObj& en = BitSource(1);
    CBlockObj& s1 = BitSource(0);
    CBlockObj& s2 = BitSource(0);
    Wire(block, 0, en);
    Wire(block, 1, s1);
    Wire(block, 2, s2);
    block.m_nPar9 = 11;
    block.m_nPar14 = 22;
    block.m_nPar19 = 33;
    block.m_nPar21 = 44;
    const int expected[4] = {11, 22, 33, 44};
    for (int k = 0; k < 4; ++k) {
        s1.m_nValue[kFirstOutputSlot] = k >> 1;
        s2.m_nValue[kFirstOutputSlot] = k & 1;
        block.Simulate(view);
        EXPECT_EQ(block.m_nActual, expected[k]) << k;
    }
    CBlockAAMP& big = Block<CBlockAAMP>(805);
    big.m_nActual = 40000;
    block.m_pRefBlock[2] = &big;
    s1.m_nValue[kFirstOutputSlot] = 1;
    s2.m_nValue[kFirstOutputSlot] = 0;
    block.Simulate(view);
    EXPECT_EQ(block.m_nActual, 32767);
    EXPECT_EQ(block.m_nPar19, 33);  // the multiplexer does not overwrite its V fields
    en.m_nValue[kFirstOutputSlot] = 0;
    block.Simulate(view);
    EXPECT_EQ(block.m_nActual, 0);
}

TEST_F(AnalogBlocks, MathInstructionEnableAndLastValue) {
    CBlockAMATH& block = Block<CBlockAMATH>(815);
    CBlockObj& en = BitSource(1);
    Wire(block, 0, en);
    // 10 - 4 - 3 - 1 with no priority 2.
    block.m_nPar9 = 10;
    block.m_nPar14 = 4;
    block.m_nPar19 = 3;
    block.m_nPar21 = 1;
    block.m_nPar8 = block.m_nPar13 = block.m_nPar18 = 1;
    block.m_nPar10 = block.m_nPar15 = block.m_nPar20 = 0;
    block.Simulate(view);
    EXPECT_EQ(block.m_nActual, 2);
    en.m_nValue[kFirstOutputSlot] = 0;
    block.m_nPar24 = 1;  // "Last Value"
    block.Simulate(view);
    EXPECT_EQ(block.m_nActual, 2);
    block.m_nPar24 = 0;  // "0"
    block.Simulate(view);
    EXPECT_EQ(block.m_nActual, 0);
    // A reference replaces its V in the parameter word.
    en.m_nValue[kFirstOutputSlot] = 1;
    CBlockAAMP& ref = Block<CBlockAAMP>(805);
    ref.m_nActual = 100;
    block.m_pRefBlock[0] = &ref;
    block.Simulate(view);
    EXPECT_EQ(block.m_nPar9, 100);
    EXPECT_EQ(block.m_nActual, 92);
}

TEST_F(AnalogBlocks, DeviceOnlyTypesKeepTheirActualValue) {
    for (int nType : {817, 818, 819, 820, 821, 822}) {
        auto pBlock = CreateBlockOfType(nType, &view);
        auto& block = dynamic_cast<CBlockAnalog&>(*pBlock);
        block.m_nActual = 55;
        block.Simulate(view);
        block.OnEnterSimulation(view);
        EXPECT_EQ(block.m_nActual, 55) << nType;
    }
}

TEST_F(AnalogBlocks, EnteringSimulationStartsOpenInputsAtTheOffset) {
    CBlockACOMP& comparator = Block<CBlockACOMP>(803);
    comparator.m_nOffset = 9;
    comparator.m_nActual = 5;
    comparator.OnEnterSimulation(view);
    EXPECT_EQ(comparator.m_nAx, 9);
    EXPECT_EQ(comparator.m_nAy, 9);
    EXPECT_EQ(comparator.m_nActual, 0);
    CBlockAWDOG& watchdog = Block<CBlockAWDOG>(806);
    watchdog.m_nOffset = 4;
    watchdog.OnEnterSimulation(view);
    EXPECT_EQ(watchdog.m_nActual, 4);
    CBlockAAMP& amplifier = Block<CBlockAAMP>(805);
    Wire(amplifier, 0, WordSource(3));
    amplifier.m_nOffset = 4;
    amplifier.m_nActual = 77;
    amplifier.OnEnterSimulation(view);
    EXPECT_EQ(amplifier.m_nActual, 77);  // driven: left to the first step
}

TEST_F(AnalogBlocks, AmplifierInALoopReadsTheChainsPreviousValue) {
    // a <- w <- b <- a, where w is a word block that is not analog.
    CBlockAAMP& a = Block<CBlockAAMP>(805);
    CBlockABS& w = Block<CBlockABS>(866);
    CBlockAAMP& b = Block<CBlockAAMP>(805);
    Wire(a, 0, w);
    Wire(w, 0, b);
    Wire(b, 0, a);
    a.m_nFirstLinkedInput = w.m_nFirstLinkedInput = b.m_nFirstLinkedInput = 0;
    a.m_dGain = 2.0;
    w.m_dCurrent = -7;
    b.m_nActual = 5;
    a.Simulate(view);
    EXPECT_EQ(a.m_nAx, -14);     // the first result, from the word block
    EXPECT_EQ(a.m_nActual, 10);  // recomputed from b, the first analog block up the chain
    // Without the loop the word block's value stands.
    b.m_nSource[0] = SLOT_OPEN;
    a.Simulate(view);
    EXPECT_EQ(a.m_nActual, -14);
}

TEST_F(AnalogBlocks, ValueBoxShowsTheActualValueAndTheSecondLine) {
    CBlockADTRG& block = Block<CBlockADTRG>(807);
    block.m_ptPos = QPoint(10, 10);
    block.m_nWidth = 26;
    block.m_nHeight = 36;
    block.m_nThreshold1 = 100;
    block.m_nThreshold2 = 20;
    Wire(block, 0, WordSource(-42));
    DeviceContext::TextLog log;
    const QImage image = Paint(block);
    const QColor pale(255, 255, 204);
    // Two lines for 807: the box spans y + h + 2 .. y + h + 26 and 1.5 x the width.
    EXPECT_EQ(image.pixelColor(10 + 38, 10 + 36 + 25), pale);
    EXPECT_EQ(image.pixelColor(10 + 39, 10 + 36 + 25), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10 + 38, 10 + 36 + 26), QColor(Qt::white));
    const DeviceContext::TextLog::Entry* pActual = log.Find(QStringLiteral("-42   "));
    ASSERT_TRUE(pActual);
    EXPECT_EQ(QPoint(pActual->x, pActual->y), QPoint(10, 10 + 36 + 2));
    EXPECT_EQ(pActual->font.nHeight, 12);
    EXPECT_EQ(pActual->font.nWidth, 6);
    EXPECT_TRUE(pActual->font.bFixedPitch);
    const DeviceContext::TextLog::Entry* pOff = log.Find(QStringLiteral("120   "));
    ASSERT_TRUE(pOff);
    EXPECT_EQ(QPoint(pOff->x, pOff->y), QPoint(10, 10 + 36 + 14));
    // Outside simulation no box is drawn.
    view.nEditMode = MODE_SELECT;
    QImage editImage(120, 120, QImage::Format_RGB32);
    editImage.fill(Qt::white);
    {
        QPainter painter(&editImage);
        {
            DeviceContext dc(painter);
            block.DrawValueText(view, dc);
        }
    }
    EXPECT_EQ(editImage.pixelColor(10 + 38, 10 + 36 + 25), QColor(Qt::white));
}

TEST_F(AnalogBlocks, CopyParamsCopiesTheControllerSettingsOnlyFromPiAndPwm) {
    CBlockPI& pi = Block<CBlockPI>(818);
    pi.m_dKC = 2.5;
    pi.m_nDirOut = 1;
    pi.m_dGain = 3.0;
    CBlockPI& piCopy = Block<CBlockPI>(818);
    pi.CopyParamsTo(&piCopy, false, 0x5188);
    EXPECT_EQ(piCopy.m_dKC, 2.5);
    EXPECT_EQ(piCopy.m_nDirOut, 1);
    EXPECT_EQ(piCopy.m_dGain, 3.0);
    CBlockACOMP& comparator = Block<CBlockACOMP>(803);
    comparator.m_nDirOut = 3;
    comparator.m_nActual = 99;
    CBlockACOMP& compCopy = Block<CBlockACOMP>(803);
    comparator.CopyParamsTo(&compCopy, false, 0x5188);
    EXPECT_EQ(compCopy.m_nDirOut, 0);
    EXPECT_EQ(compCopy.m_nActual, 0);  // run-time values are not copied
    CBlockPWM& pwm = Block<CBlockPWM>(819);
    pwm.m_nDirOut = 2;
    CBlockPWM& pwmCopy = Block<CBlockPWM>(819);
    pwm.CopyParamsTo(&pwmCopy, false, 0x5188);
    EXPECT_EQ(pwmCopy.m_nDirOut, 2);
}

TEST_F(AnalogBlocks, RecordTailRoundTrips) {
    CBlockPI& pi = Block<CBlockPI>(818);
    pi.m_nSensor = 3;
    pi.m_nRangeMin = -50;
    pi.m_nRangeMax = 150;
    pi.m_dGain = 0.125;
    pi.m_nOffset = -7;
    pi.m_nThreshold1 = 11;
    pi.m_nThreshold2 = -12;
    pi.m_nDecimals = 2;
    pi.m_nUnit = 1;
    pi.m_nResolution = 0;
    pi.m_nParamSet = 4;
    pi.m_dKC = 1.75;
    pi.m_bIntegration = 0;
    pi.m_nTIMinutes = 99;
    pi.m_nTISeconds = 59;
    pi.m_nDirOut = 1;
    pi.m_nActual = 1234;
    std::unique_ptr<CObject> pObj = RoundTrip(pi);
    auto* p = dynamic_cast<CBlockPI*>(pObj.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nNumber, pi.m_nNumber);
    EXPECT_EQ(p->m_nSensor, 3);
    EXPECT_EQ(p->m_nRangeMin, -50);
    EXPECT_EQ(p->m_nRangeMax, 150);
    EXPECT_EQ(p->m_dGain, 0.125);
    EXPECT_EQ(p->m_nOffset, -7);
    EXPECT_EQ(p->m_nThreshold1, 11);
    EXPECT_EQ(p->m_nThreshold2, -12);
    EXPECT_EQ(p->m_nDecimals, 2);
    EXPECT_EQ(p->m_nUnit, 1);
    EXPECT_EQ(p->m_nResolution, 0);
    EXPECT_EQ(p->m_nParamSet, 4);
    EXPECT_EQ(p->m_dKC, 1.75);
    EXPECT_EQ(p->m_bIntegration, 0);
    EXPECT_EQ(p->m_nTIMinutes, 99);
    EXPECT_EQ(p->m_nTISeconds, 59);
    EXPECT_EQ(p->m_nDirOut, 1);
    EXPECT_EQ(p->m_nActual, 0);  // run-time values are not stored
    EXPECT_EQ(p->m_byCapability, 0x3F);
}

TEST_F(AnalogBlocks, TailIsSeventyTwoBytesInFileOrder) {
    CBlockPWM& pwm = Block<CBlockPWM>(819);
    pwm.m_nSensor = 1;
    pwm.m_nRangeMin = 2;
    pwm.m_nRangeMax = 3;
    pwm.m_dGain = 4.5;
    pwm.m_nOffset = 5;
    pwm.m_nThreshold1 = 6;
    pwm.m_nThreshold2 = 7;
    pwm.m_nDecimals = 8;
    pwm.m_nUnit = 9;
    pwm.m_nResolution = 10;
    pwm.m_nParamSet = 11;
    pwm.m_dKC = 12.5;
    pwm.m_bIntegration = 13;
    pwm.m_nTIMinutes = 14;
    pwm.m_nTISeconds = 15;
    pwm.m_nDirOut = 16;
    CArchive out;
    out.WriteObject(&pwm);
    CArchive tail(out.Buffer().right(72));
    EXPECT_EQ(tail.ReadInt32(), 1);
    EXPECT_EQ(tail.ReadInt32(), 2);
    EXPECT_EQ(tail.ReadInt32(), 3);
    EXPECT_EQ(tail.ReadDouble(), 4.5);
    for (int n = 5; n <= 11; ++n) EXPECT_EQ(tail.ReadInt32(), n);
    EXPECT_EQ(tail.ReadDouble(), 12.5);
    for (int n = 13; n <= 16; ++n) EXPECT_EQ(tail.ReadInt32(), n);
    EXPECT_EQ(tail.Remaining(), 0);
}

// A record of schema 0 written before the PI settings existed: the base record
// without tail, then the analog items 1-10 only.
QByteArray SchemaZeroRecord(const char* pszClass, int nType, int32_t nSensor, double dGain,
                            int32_t nResolution) {
    CBlockObj base(nType, 2);
    base.m_nNumber = 9007;
    CArchive out;
    out.WriteObject(&base);  // tag, schema 0, "CBlockObj", items 1-26
    QByteArray bytes = out.Buffer();
    const QByteArray oldName("CBlockObj");
    const int nNameAt = 2 + 2 + 2;
    EXPECT_EQ(bytes.mid(nNameAt, oldName.size()), oldName);
    const QByteArray newName(pszClass);
    bytes.replace(nNameAt - 2, 2 + oldName.size(),
                  QByteArray(1, char(newName.size())) + QByteArray(1, 0) + newName);
    CArchive tail;
    tail.WriteInt32(nSensor);
    tail.WriteInt32(0);
    tail.WriteInt32(1000);
    tail.WriteDouble(dGain);
    tail.WriteInt32(5);  // offset
    tail.WriteInt32(60);
    tail.WriteInt32(40);
    tail.WriteInt32(1);
    tail.WriteInt32(0);
    tail.WriteInt32(nResolution);
    return bytes + tail.Buffer();
}

TEST_F(AnalogBlocks, SchemaZeroRecordReadsTheFirstTenItemsOnly) {
    const QByteArray trailer("\x11\x22\x33", 3);
    CArchive in(SchemaZeroRecord("CBlockPI", 818, 2, 0.5, 0) + trailer);
    CArchive::ObjectRef ref = in.ReadObjectRef();
    auto* p = dynamic_cast<CBlockPI*>(ref.ptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nSchema, 0);
    EXPECT_EQ(p->m_nNumber, 9007);
    EXPECT_EQ(p->m_nSensor, 2);
    EXPECT_EQ(p->m_dGain, 0.5);
    EXPECT_EQ(p->m_nOffset, 5);
    EXPECT_EQ(p->m_nThreshold1, 60);
    EXPECT_EQ(p->m_nThreshold2, 40);
    EXPECT_EQ(p->m_nResolution, 0);
    // The PI settings keep the defaults; the archive stands right after item 10.
    EXPECT_EQ(p->m_dKC, 0.5);
    EXPECT_EQ(p->m_nTISeconds, 30);
    EXPECT_EQ(in.Remaining(), trailer.size());
}

TEST_F(AnalogBlocks, UnknownSchemaFailsTheLoad) {
    QByteArray bytes = SchemaZeroRecord("CBlockACOMP", 803, 0, 1.0, 1);
    bytes[2] = 2;  // the stored schema
    CArchive in(bytes);
    try {
        in.ReadObjectRef();
        FAIL() << "schema 2 was accepted";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
}

}  // namespace
