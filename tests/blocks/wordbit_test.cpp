// The word and bit operations 831-846 and 856: construction, each type's
// edge cases, change detection, the mended statistic and random blocks, and
// the record round trip.
#include <gtest/gtest.h>

#include "blockdiagramfixture.h"
#include "blocks/blockio.h"
#include "blocks/blockregistry.h"
#include "blocks/wordbitblocks.h"
#include "model/diagramclasses.h"
#include "platform/dc.h"

namespace {

class WordBitBlocks : public BlockDiagramFixture {
protected:
    static void SetUpTestSuite() {
        RegisterDiagramClasses();
        RegisterWordBitBlocks();
    }

    // One step of a block of type nType on input word w (and parameter m_nPar9 = nParam).
    int Step(int nType, int w, int nParam) {
        std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(nType, &view);
        CBlockObj& block = Add(std::move(pBlock), m_nNext++);
        Wire(block, 0, WordSource(w));
        block.m_nPar9 = nParam;
        block.Simulate(view);
        return int(block.m_dCurrent);
    }

    // An analog flag element AM<index> with a word value.
    CBlockAnalogFlag& Flag(int nIndex, int nWord) {
        CBlockAnalogFlag& flag = Add(std::make_unique<CBlockAnalogFlag>(610, &view), 4288 + nIndex);
        flag.m_nWordValue = nWord;
        return flag;
    }

private:
    int m_nNext = 9500;
};

TEST_F(WordBitBlocks, EveryTypeConstructsWithItsDefaults) {
    const std::pair<int, const char*> classes[] = {
        {831, "CBlockTDT"},   {832, "CBlockBCD"},     {833, "CBlockBIN"},    {834, "CBlockROL"},
        {835, "CBlockROR"},   {836, "CBlockSHL"},     {837, "CBlockSHR"},    {838, "CBlockANDM"},
        {839, "CBlockORM"},   {840, "CBlockNOTM"},    {841, "CBlockNANDM"},  {842, "CBlockNORM"},
        {843, "CBlockXORM"},  {844, "CBlockARRMXIV"}, {845, "CBlockACMXIV"}, {846, "CBlockRAND"},
        {856, "CBlockCRC16"},
    };
    for (auto [nType, pszClass] : classes) {
        SCOPED_TRACE(nType);
        std::unique_ptr<CBlockObj> p = CreateBlockOfType(nType, &view);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetRuntimeClass()->m_strClassName, pszClass);
        EXPECT_EQ(p->GetRuntimeClass()->m_pBaseClass, &CBlockObj::classInfo());
        EXPECT_EQ(p->m_nSimState, -1);
        const int nInputs = (nType == 832 || nType == 833 || nType == 844 || nType == 846) ? 1
                            : nType == 845                                                 ? 3
                                                                                           : 2;
        EXPECT_EQ(p->m_nInputCount, nInputs);
        const bool bCountParam = (nType >= 834 && nType <= 837) || nType == 846;
        EXPECT_EQ(p->m_nPar9, bCountParam ? 1 : 0);
        EXPECT_EQ(p->m_nPar14, nType == 844 || nType == 856 ? 1 : 0);
        EXPECT_EQ(p->m_strExtra, nType == 838 ? QStringLiteral("0000") : QString());
        std::unique_ptr<CObject> pLoaded = p->GetRuntimeClass()->CreateObject();
        EXPECT_EQ(static_cast<CBlockObj*>(pLoaded.get())->m_byCapability, p->m_byCapability);
    }
}

TEST_F(WordBitBlocks, RotationsAndShiftsOnSixteenBits) {
    EXPECT_EQ(Step(834, -32767, 1), 3);       // 0x8001 rotated left
    EXPECT_EQ(Step(835, 1, 1), -32768);       // 1 rotated right gives 0x8000
    EXPECT_EQ(Step(836, 0x4001, 1), -32766);  // 0x8002
    EXPECT_EQ(Step(837, -32768, 1), -16384);  // the sign is copied in
    EXPECT_EQ(Step(834, 0x1234, 4), 0x2341);
    EXPECT_EQ(Step(835, 0x1234, 4), 0x4123);
    EXPECT_EQ(Step(836, 1, 15), -32768);
    EXPECT_EQ(Step(837, -1, 15), -1);
    EXPECT_EQ(Step(837, 0x4000, 15), 0);
    // A stored count beyond the range neither wraps into nonsense nor misbehaves.
    EXPECT_EQ(Step(836, 0x1234, 16), 0);
    EXPECT_EQ(Step(837, -5, 20), -1);
    EXPECT_EQ(Step(834, 0x1234, 16), 0x1234);
}

TEST_F(WordBitBlocks, ReferencedShiftCountIsLimited) {
    CBlockObj& counter = WordSource(0);  // stands in for any block with a value
    counter.m_nType = 832;               // GetReferenceValue answers m_dCurrent for 832..848
    for (auto [dCount, nExpected] : {std::pair{0.5, 0x1234}, {20.0, 0}, {4.9, 0x2340}, {-3.0, 0x1234}}) {
        counter.m_dCurrent = dCount;
        CBlockObj& block = Add(CreateBlockOfType(836, &view), 9600);
        Wire(block, 0, WordSource(0x1234));
        block.m_pRefBlock[0] = &counter;
        block.Simulate(view);
        EXPECT_EQ(block.m_dCurrent, nExpected) << dCount;
    }
}

TEST_F(WordBitBlocks, MasksKeepSignedWords) {
    EXPECT_EQ(Step(838, -1, 255), 255);
    EXPECT_EQ(Step(839, 0x0F00, 0x00F0), 0x0FF0);
    EXPECT_EQ(Step(840, 0, 12345), -1);  // no mask
    EXPECT_EQ(Step(841, -1, 255), -256);
    EXPECT_EQ(Step(842, 0, 0), -1);
    EXPECT_EQ(Step(843, 0x7FFF, -1), -32768);
    EXPECT_EQ(Step(838, -1, 0x12345), 0x2345);  // only the low 16 bits remain
}

TEST_F(WordBitBlocks, CodeConverters) {
    EXPECT_EQ(Step(832, 1234, 0), 0x1234);
    EXPECT_EQ(Step(832, 12345, 0), 0x2345);
    EXPECT_EQ(Step(832, -5, 0), 0);
    EXPECT_EQ(Step(832, 9999, 0), 39321);
    EXPECT_EQ(Step(833, 0x1234, 0), 1234);
    EXPECT_EQ(Step(833, int16_t(0x9999), 0), 9999);  // read as an unsigned word
    EXPECT_EQ(Step(833, 0x12A4, 0), 0);
}

TEST_F(WordBitBlocks, ChangeDetectionFollowsParameterAndInputs) {
    CBlockObj& block = Add(CreateBlockOfType(838, &view), 9700);
    CBlockObj& source = WordSource(7);
    Wire(block, 0, source);
    block.m_nPar9 = 3;
    EXPECT_TRUE(block.Simulate(view));
    EXPECT_EQ(block.m_nSimState, 1);
    EXPECT_FALSE(block.Simulate(view));
    EXPECT_EQ(block.m_nSimState, 0);
    block.m_nPar9 = 5;
    EXPECT_TRUE(block.Simulate(view));
    source.m_dCurrent = 8;
    EXPECT_TRUE(block.Simulate(view));
    EXPECT_EQ(block.m_dCurrent, 0);
    // The code converters compare the input word only.
    CBlockObj& bcd = Add(CreateBlockOfType(832, &view), 9701);
    Wire(bcd, 0, source);
    EXPECT_TRUE(bcd.Simulate(view));
    EXPECT_FALSE(bcd.Simulate(view));
    EXPECT_EQ(bcd.m_dCurrent, 8);
}

TEST_F(WordBitBlocks, ArrayStatisticOverAnalogFlags) {
    Flag(0, 10);
    Flag(1, 20);
    Flag(2, 30);
    Flag(3, 40);
    CBlockObj& block = Add(CreateBlockOfType(844, &view), 9800);
    block.m_nPar8 = 0;  // AM
    block.m_nPar13 = 0;
    block.m_nPar14 = 4;
    const int expected[3] = {40, 10, 25};
    for (int nMode = 0; nMode < 3; ++nMode) {
        block.m_nPar9 = nMode;
        block.Simulate(view);
        EXPECT_EQ(block.m_dCurrent, expected[nMode]) << nMode;
    }
    block.m_nPar9 = 7;  // any other mode: the first value
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 10);
}

TEST_F(WordBitBlocks, ArrayAverageWrapsInSixteenBitsAndCountsMissingElementsAsZero) {
    Flag(10, 30000);
    Flag(11, 30000);
    CBlockObj& block = Add(CreateBlockOfType(844, &view), 9800);
    block.m_nPar9 = 2;
    block.m_nPar13 = 10;
    block.m_nPar14 = 2;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, -2768);
    Flag(20, 8);
    Flag(22, 4);
    block.m_nPar13 = 20;
    block.m_nPar14 = 4;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 3);  // (8 + 0 + 4 + 0) / 4
    // The count is cut at the end of the area: AM 510, 511 only.
    Flag(510, 6);
    Flag(511, 2);
    block.m_nPar13 = 510;
    block.m_nPar14 = 32;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 4);
}

TEST_F(WordBitBlocks, ArrayStatisticWithoutAnyElementSlotAnswersZero) {
    Flag(0, 10);
    CBlockObj& block = Add(CreateBlockOfType(844, &view), 9800);
    block.m_nPar9 = 2;
    for (auto [nArea, nStart, nCount] :
         {std::tuple{0, 512, 4}, {1, 32, 1}, {2, 64, 1}, {2, 100, 3}, {0, 0, 0}}) {
        block.m_dCurrent = 99;
        block.m_nPar8 = nArea;
        block.m_nPar13 = nStart;
        block.m_nPar14 = nCount;
        block.Simulate(view);
        EXPECT_EQ(block.m_dCurrent, 0) << nArea << " " << nStart << " " << nCount;
    }
    // A stored area other than AM, AQ and AI names no element slot.
    for (int nArea : {-1, 3}) {
        block.m_dCurrent = 99;
        block.m_nPar8 = nArea;
        block.m_nPar13 = 0;
        block.m_nPar14 = 1;
        block.Simulate(view);
        EXPECT_EQ(block.m_dCurrent, 0) << nArea;
    }
    // A damaged record with a start far below the area stays within one area.
    block.m_nPar8 = 0;
    block.m_nPar13 = INT32_MIN;
    block.m_nPar14 = INT32_MAX;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 0);
}

TEST_F(WordBitBlocks, TwoInputStatistic) {
    auto step = [&](int a, int b, int nMode) {
        CBlockObj& block = Add(CreateBlockOfType(845, &view), 9900);
        Wire(block, 0, WordSource(a));
        Wire(block, 1, WordSource(b));
        block.m_nPar9 = nMode;
        block.Simulate(view);
        return int(block.m_dCurrent);
    };
    EXPECT_EQ(step(30000, 30000, 2), 30000);  // 32-bit sum
    EXPECT_EQ(step(-3, 0, 2), -1);            // truncated toward zero
    EXPECT_EQ(step(-3, 5, 0), 5);
    EXPECT_EQ(step(-3, 5, 1), -3);
}

TEST_F(WordBitBlocks, RandomStaysBelowItsMaximum) {
    CBlockObj& block = Add(CreateBlockOfType(846, &view), 9950);
    for (int i = 0; i < 50; ++i) {
        block.Simulate(view);
        EXPECT_EQ(block.m_dCurrent, 0);  // default maximum 1
    }
    block.m_nPar9 = 6;
    bool bSeen[6] = {};
    for (int i = 0; i < 600; ++i) {
        block.Simulate(view);
        ASSERT_GE(block.m_dCurrent, 0);
        ASSERT_LT(block.m_dCurrent, 6);
        bSeen[int(block.m_dCurrent)] = true;
    }
    for (bool b : bSeen) EXPECT_TRUE(b);
    // A stored maximum of 0 or less counts as 1 instead of dividing by zero.
    for (int nMax : {0, -3}) {
        block.m_nPar9 = nMax;
        block.Simulate(view);
        EXPECT_EQ(block.m_dCurrent, 0);
    }
}

TEST_F(WordBitBlocks, CrcOverAnalogFlags) {
    CBlockObj& block = Add(CreateBlockOfType(856, &view), 9960);
    CBlockObj& en = BitSource(1);
    Wire(block, 0, en);
    CBlockAnalogFlag& flag = Flag(5, 1);
    block.m_nPar13 = 5;
    block.m_nPar14 = 1;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 0x0020);
    flag.m_nWordValue = 0;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 0x01B0);
    block.m_nPar14 = 0;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 0xFFFF);
    // A stored range beyond the area is cut to it.
    block.m_nPar13 = 600;
    block.m_nPar14 = 5;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 0xFFFF);
    // A damaged record cannot make the range overflow or exceed one area.
    block.m_nPar13 = INT32_MAX;
    block.m_nPar14 = INT32_MAX;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 0xFFFF);
    block.m_nPar13 = INT32_MIN;
    block.Simulate(view);
    EXPECT_GE(block.m_dCurrent, 0);
    en.m_nValue[kFirstOutputSlot] = 0;
    block.Simulate(view);
    EXPECT_EQ(block.m_dCurrent, 0);
}

TEST_F(WordBitBlocks, DateTimeTriggerStampsTheSimulatedClock) {
    CBlockObj& block = Add(CreateBlockOfType(831, &view), 9970);
    CBlockObj& trg = BitSource(0);
    CBlockObj& reset = BitSource(0);
    Wire(block, 0, trg);
    Wire(block, 1, reset);
    view.stSimNow = SYSTEMTIME{2026, 3, 4, 5, 7, 8, 9, 0};
    block.Simulate(view);
    EXPECT_TRUE(block.m_strValueText.isEmpty());
    trg.m_nValue[kFirstOutputSlot] = 1;
    block.Simulate(view);
    EXPECT_EQ(block.m_strValueText, QStringLiteral("260305070809"));
    EXPECT_EQ(block.OutputValue(), 1);
    reset.m_nValue[kFirstOutputSlot] = 1;
    block.Simulate(view);
    EXPECT_TRUE(block.m_strValueText.isEmpty());
    EXPECT_EQ(block.OutputValue(), 0);
    // A trigger change while reset is 1 does nothing.
    trg.m_nValue[kFirstOutputSlot] = 0;
    block.Simulate(view);
    trg.m_nValue[kFirstOutputSlot] = 1;
    block.Simulate(view);
    EXPECT_TRUE(block.m_strValueText.isEmpty());
    EXPECT_EQ(block.OutputValue(), 0);
}

TEST_F(WordBitBlocks, RecordRoundTripKeepsClassParametersAndMaskText) {
    std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(838, &view);
    pBlock->m_nNumber = 9123;
    pBlock->m_nPar9 = 0x0F0F;
    pBlock->m_strExtra = QStringLiteral("0F0F");
    pBlock->m_dCurrent = 77;
    std::unique_ptr<CObject> pObj = RoundTrip(*pBlock);
    auto* p = dynamic_cast<CBlockANDM*>(pObj.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nNumber, 9123);
    EXPECT_EQ(p->m_nPar9, 0x0F0F);
    EXPECT_EQ(p->m_strExtra, QStringLiteral("0F0F"));
    EXPECT_EQ(p->m_byCapability, 0x3F);
    EXPECT_EQ(p->m_dCurrent, 0);  // the result is not stored
}

TEST_F(WordBitBlocks, ValueTextsUseTheFormatOfTheirType) {
    struct Case {
        int nType;
        int nWord;
        const char* pszText;
        int nBoxWidth;  // of a block 20 wide
    };
    const Case cases[] = {
        {832, 1234, "0x1234", 30},
        {833, 0x0042, "42  ", 30},
        {836, -1, "-2    ", 30},
        {845, -7, "-3", 30},  // (-7 + 0) / 2 in mode 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        CBlockObj& block = Add(CreateBlockOfType(c.nType, &view), 9990);
        Wire(block, 0, WordSource(c.nWord));
        if (c.nType == 845) block.m_nPar9 = 2;
        ExpectValueBox(block, c.pszText, c.nBoxWidth);
    }
    // The random block's box is 2.5 widths wide; the trigger's 3 widths, and only with a stamp.
    CBlockObj& rand = Add(CreateBlockOfType(846, &view), 9991);
    EXPECT_EQ(Paint(Placed(rand)).pixelColor(20 + 49, 20 + 36 + 13), QColor(255, 255, 204));
    CBlockObj& tdt = Add(CreateBlockOfType(831, &view), 9992);
    EXPECT_EQ(Paint(Placed(tdt)).pixelColor(20 + 1, 20 + 36 + 3), QColor(Qt::white));
}

}  // namespace
