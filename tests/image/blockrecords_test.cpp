// Records of section J, checked byte by byte against the record layouts.
#include "blocks/analogblocks.h"
#include "blocks/blockio.h"
#include "blocks/blocktime.h"
#include "blocks/blocktypetable.h"
#include "blocks/commblocks.h"
#include "imagefixture.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"

namespace {

class BlockRecords : public ImageFixture {
protected:
    // Compiles the whole document into a fresh builder.
    std::unique_ptr<CDorvaCoreRule> Compile() {
        auto pBuilder = Builder();
        EXPECT_TRUE(BuildProgramImage(*pBuilder, doc));
        return pBuilder;
    }
};

TEST_F(BlockRecords, GateWritesItsInputsAndKeepsFFAfterThem) {
    CBlockObj& i0 = Add(600);
    CBlockObj& i1 = Add(600);
    CBlockObj& gate = Add(300);
    ASSERT_EQ(i0.m_nNumber, 100);
    ASSERT_EQ(i1.m_nNumber, 101);
    ASSERT_EQ(gate.m_nNumber, 9000);
    Wire(gate, 0, i0);
    Wire(gate, 1, i1, true);
    gate.m_bInvert[3] = 1;  // inverted open input
    auto pBuilder = Compile();
    // AND, modifier 0; I0; I1 negated; open; negated open; the last word unwritten.
    EXPECT_EQ(CodeBytes(*pBuilder, 0, 12), Hex("010000000104ffff00f4ffff"));
}

TEST_F(BlockRecords, OnDelayWritesItsTimeWordOrTheReferencedBlock) {
    CBlockObj& gate = Add(300);
    CBlockObj& delay = Add(400);
    CBlockObj& counter = Add(800);
    ASSERT_EQ(delay.m_nNumber, 9001);
    Wire(delay, 0, gate);
    delay.m_nPar9 = 5, delay.m_nPar8 = 20, delay.m_nPar10 = 2;  // 5.20 s in seconds:hundredths
    delay.m_nPar0 = 0, delay.m_nPar1 = 0;                       // not retentive, protection off
    auto pPlain = Compile();
    // 520 = 0x208 with code 1 in bits 15..14.
    EXPECT_EQ(CodeBytes(*pPlain, 12, 8), Hex("2140007008420100"));

    delay.m_bUseRef[0] = 1;
    delay.m_pRefBlock[0] = &counter;
    delay.m_nRefNumber[0] = counter.m_nNumber;
    delay.m_nPar11 = 1;  // the referenced value counts in minutes:seconds
    auto pRef = Compile();
    // Modifier 0x60; the time word carries block 2 with code 2.
    EXPECT_EQ(CodeBytes(*pRef, 12, 8), Hex("2160007002800100"));
}

TEST_F(BlockRecords, AnalogComparatorWritesThresholdsGainAndItsOwnNumber) {
    Add(608);
    CBlockObj& ai1 = Add(608);
    CBlockObj& am0 = Add(610);
    ASSERT_EQ(ai1.m_nNumber, 4001);
    ASSERT_EQ(am0.m_nNumber, 4288);
    auto& comparator = Add<CBlockAnalog>(803);
    CBlockObj& counter = Add(800);
    Wire(comparator, 0, ai1);
    Wire(comparator, 1, am0);
    comparator.m_nThreshold1 = 100, comparator.m_nThreshold2 = -50;
    comparator.m_dGain = 0.5, comparator.m_nOffset = -3, comparator.m_nDecimals = 2;
    comparator.m_nPar0 = 1, comparator.m_nPar1 = 0;  // retentive, protection off
    comparator.m_bUseRef[0] = 1;
    comparator.m_pRefBlock[0] = &counter;  // block 9001
    auto pNewer = Compile();
    EXPECT_EQ(CodeBytes(*pNewer, 0, 24), Hex("36e0018000a00100ceff3200fdff02000080000000000000"));

    // The older generation takes the comparator's own threshold.
    SetHardware(0x1188);
    auto pOlder = Compile();
    EXPECT_EQ(CodeBytes(*pOlder, 0, 24), Hex("36e0018000a06400ceff3200fdff02000080000000000000"));
}

TEST_F(BlockRecords, WordBlockWalksItsSlotCodes) {
    Add(600), Add(600);
    CBlockObj& i2 = Add(600);
    CBlockObj& crc = Add(856);
    Wire(crc, 0, i2);
    crc.m_nPar0 = 0, crc.m_nPar1 = 1;   // protection on
    crc.m_nPar9 = 5;                    // parameter word
    crc.m_nPar8 = 2, crc.m_nPar13 = 3;  // data from AI3: the operand word 0x8003, low byte first
    crc.m_nPar14 = 10;
    auto pBuilder = Compile();
    EXPECT_EQ(CodeBytes(*pBuilder, 0, 12), Hex("62000200050003800a000000"));
}

// The analog element words of the array, CRC and user-defined communication
// records, read back as the upload reads an analog element operand: the
// little-endian word W, its area in bits 15..12 and its index W AND 0x3FF.
TEST_F(BlockRecords, AnalogElementWordsDecodeToTheChosenElement) {
    struct Area {
        int nSelector;  // the parameter pages' choice: 0 AM, 1 AQ, 2 AI
        int nArea;
        int nLastIndex;
    };
    const Area areas[] = {{0, AREA_ANALOG_FLAG, 511}, {1, AREA_ANALOG_OUT, 31}, {2, AREA_ANALOG_IN, 63}};
    struct Record {
        int nType;
        int nOffset;  // of the element word in the record
        void (*choose)(CBlockObj& b, int nSelector, int nIndex);
    };
    const Record records[] = {
        {844, 4, [](CBlockObj& b, int s, int i) { b.m_nPar8 = s, b.m_nPar13 = i; }},
        {856, 6, [](CBlockObj& b, int s, int i) { b.m_nPar8 = s, b.m_nPar13 = i; }},
        {855, 8, [](CBlockObj& b, int s, int i) { b.m_nPar19 = s, b.m_nPar5 = i; }},
    };
    // Both generations (and the WiFi series) write the words alike.
    for (uint16_t wHardware : {uint16_t(0x2188), uint16_t(0x5188), uint16_t(0x5288)}) {
        for (const Record& r : records) {
            for (const Area& a : areas) {
                for (int nIndex : {0, 1, 3, a.nLastIndex}) {
                    doc.DeleteContents();
                    SetHardware(wHardware);
                    CBlockObj& block = Add(r.nType);
                    if (block.m_nInputCount > 0) Wire(block, 0, Add(600));
                    r.choose(block, a.nSelector, nIndex);
                    block.m_nPar6 = nIndex;  // the receive element of 855, always AM
                    doc.FixupCodeSizes();
                    auto pBuilder = Compile();
                    const QByteArray bytes = CodeBytes(*pBuilder, 0, block.m_nRecordSize);
                    const auto word = [&](int at) {
                        return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8;
                    };
                    const int w = word(r.nOffset);
                    SCOPED_TRACE(testing::Message() << r.nType << " area " << a.nArea << " index " << nIndex
                                                    << " hardware " << std::hex << wHardware);
                    EXPECT_EQ(w >> 12, a.nArea);
                    EXPECT_EQ(w & 0x3FF, nIndex);
                    if (r.nType == 855) {
                        EXPECT_EQ(word(12) >> 12, int(AREA_ANALOG_FLAG));
                        EXPECT_EQ(word(12) - 0xA000, nIndex);
                    }
                }
            }
        }
    }
}

// Hand-checked records of further layouts: the block under test is 9000, fed
// on input 0 by an element; a counter numbered 9001 serves as a reference.
TEST_F(BlockRecords, AmpWordsMemoryAndThresholdRecords) {
    struct Case {
        int nType;
        int nSourceType;
        void (*setup)(CBlockObj& block, CBlockObj& counter);
        const char* pszRecord;
    };
    const Case cases[] = {
        // Square root: Amp 2.5 as the 32-bit value 250, then four zero bytes.
        {865, 600, [](CBlockObj& b, CBlockObj&) { b.m_dExtra = 2.5; }, "4a000000fa00000000000000"},
        // Amp truncated toward zero: -1.234 gives -123.
        {878, 600, [](CBlockObj& b, CBlockObj&) { b.m_dExtra = -1.234; }, "59000000 85ffffff 00000000"},
        // Logarithm: its base from m_nPar10, then Amp.
        {864, 600,
         [](CBlockObj& b, CBlockObj&) {
             b.m_nPar10 = 10;
             b.m_dExtra = 1.0;
         },
         "490000000a006400000000 00"},
        // Memory: area 7, the counter's operation code, value index 2 of block 1.
        {847, 600,
         [](CBlockObj& b, CBlockObj& counter) {
             b.m_pRefBlock[0] = &counter;
             b.m_nRefNumber[0] = counter.m_nNumber;
             b.m_nPar8 = 2;
         },
         "5a000000072b012000000000"},
        // Analog threshold trigger fed by AI0: thresholds, gain, offset,
        // decimals and its own number with bit 15.
        {804, 608,
         [](CBlockObj& b, CBlockObj&) {
             auto& a = dynamic_cast<CBlockAnalog&>(b);
             a.m_nThreshold1 = 100, a.m_nThreshold2 = -50;
             a.m_dGain = 0.5, a.m_nOffset = -3, a.m_nDecimals = 2;
         },
         "35000080 6400ceff 3200fdff 02000080"},
    };
    for (const Case& c : cases) {
        doc.DeleteContents();
        CBlockObj& block = Add(c.nType);
        CBlockObj& counter = Add(800);
        CBlockObj& source = Add(c.nSourceType);
        ASSERT_EQ(block.m_nNumber, 9000);
        ASSERT_EQ(counter.m_nNumber, 9001);
        Wire(block, 0, source);
        block.m_nPar0 = 0, block.m_nPar1 = 1;  // modifier 0: not retentive, protection on
        c.setup(block, counter);
        auto pBuilder = Compile();
        const QByteArray expected = Hex(QByteArray(c.pszRecord).replace(' ', "").constData());
        EXPECT_EQ(CodeBytes(*pBuilder, 0, int(expected.size())).toHex(), expected.toHex()) << c.nType;
        EXPECT_EQ(int(expected.size()), block.m_nRecordSize) << c.nType;
    }
}

// Hand-checked records of the time functions, clocks, counters, controllers
// and the user-defined communication, on the generation of each case. The
// block is 9000; input 0, where it is an input, is fed by I0.
TEST_F(BlockRecords, TimeClockCounterControllerAndUdcRecords) {
    using Setup = void (*)(CBlockObj&);
    struct Case {
        int nType;
        uint16_t wHardware;
        Setup setup;
        const char* pszRecord;
    };
    const Setup weekly = [](CBlockObj& b) {
        auto& t = dynamic_cast<CBlockTime&>(b);
        t.m_nCamOnTime[0] = {8, 30}, t.m_nCamOnUnset[0] = 0;
        t.m_nCamOffTime[0] = {17, 0}, t.m_nCamOffUnset[0] = 0;
        for (int d = 0; d < 5; ++d) t.m_nCamDays[0][size_t(d)] = 1;
        t.m_nPar3 = 1;
    };
    const Setup hours = [](CBlockObj& b) {
        b.m_nPar14 = 2, b.m_nPar13 = 30, b.m_nPar9 = 100, b.m_nPar8 = 0, b.m_nPar17 = 1;
    };
    const Case cases[] = {
        // Edge triggered wiping relay: T1 1:30 in minutes:seconds (90, code 2),
        // T2 2.05 s (205, code 1), the pulse count byte plus one.
        {405, 0x5188,
         [](CBlockObj& b) {
             b.m_nPar9 = 1, b.m_nPar8 = 30, b.m_nPar10 = 1;
             b.m_nPar14 = 2, b.m_nPar13 = 5, b.m_nPar15 = 2;
             b.m_nPar16 = 3;
         },
         "3300 0000 ffff 5a80 cd40 0400 0000 0000"},
        // Stairway lighting switch starts at T2; T3 and T4 take T2's base
        // (hours:minutes, code 3).
        {408, 0x5188,
         [](CBlockObj& b) {
             b.m_nPar15 = 0;
             b.m_nPar14 = 1, b.m_nPar13 = 2;
             b.m_nPar19 = 0, b.m_nPar18 = 45;
             b.m_nPar21 = 3, b.m_nPar20 = 0;
         },
         "3100 0000 3ec0 2dc0 b4c0 0000"},
        // Weekly timer: cam 1 on 8:30, off 17:00, Monday to Friday; cams 2
        // and 3 unset; the newer generation's byte, then the block's number.
        {410, 0x5188, weekly, "2400 fe01 fc03 ffff ffff ffff ffff 1f 00 00 01 0000"},
        {410, 0x1188, weekly, "2400 fe01 fc03 ffff ffff ffff ffff 1f 00 00 00 0000"},
        // Yearly timer: every month on the older generation (months FF); the
        // newer one with its years and flag byte.
        {411, 0x1188,
         [](CBlockObj& b) { b.m_nPar8 = 3, b.m_nPar9 = 15, b.m_nPar13 = 12, b.m_nPar14 = 25, b.m_nPar2 = 1; },
         "2e00 03ff 0cff 0000"},
        {411, 0x5188,
         [](CBlockObj& b) {
             b.m_nPar8 = 3, b.m_nPar9 = 15, b.m_nPar13 = 12, b.m_nPar14 = 25, b.m_nPar2 = 0;
             b.m_nPar6 = 2026, b.m_nPar5 = 2027, b.m_nPar4 = 1, b.m_nPar3 = 1;
         },
         "2e00 030f ea07 0c19 eb07 41 00 0000"},
        // Astronomical clock: eight bytes, then the time zone 13 as 1 and 1.
        {412, 0x5188,
         [](CBlockObj& b) {
             b.m_nPar21 = 1, b.m_nPar19 = 2, b.m_nPar14 = 3, b.m_nPar9 = 4;
             b.m_nPar20 = 5, b.m_nPar18 = 6, b.m_nPar13 = 7, b.m_nPar8 = 8, b.m_nPar15 = 13;
         },
         "2800 0102030405060708 0101 00000000"},
        // Hours counter: minutes as 32-bit values on the newer generation,
        // hours and the interval word on the older one.
        {801, 0x5188, hours, "2900 0000 ffff ffff 96000000 70170000 0100 0000 00000000"},
        {801, 0x1188, hours, "2900 0000 ffff ffff 78000000 6400 0100 0000 000000000000"},
        // Threshold trigger: on and off thresholds, gate time 1.50 s (code 1).
        {802, 0x5188,
         [](CBlockObj& b) { b.m_nPar9 = 1000, b.m_nPar8 = 500, b.m_nPar14 = 1, b.m_nPar13 = 50; },
         "2c00 0000 e803 f401 9640 0000 00000000"},
        // Mathematical instruction: four operands, three operations, the
        // priority byte 1 | 2 << 2 | 3 << 4, the decimals, two zero bytes.
        {815, 0x5188,
         [](CBlockObj& b) {
             auto& a = dynamic_cast<CBlockAnalog&>(b);
             a.m_nPar9 = 7, a.m_nPar14 = 8, a.m_nPar19 = 9, a.m_nPar21 = 10;
             a.m_nPar8 = 1, a.m_nPar13 = 2, a.m_nPar18 = 3;
             a.m_nPar10 = 1, a.m_nPar15 = 2, a.m_nPar20 = 3, a.m_nPar24 = 0;
             a.m_nDecimals = 2;
         },
         "4400 0000 0700 0800 0900 0a00 01 02 03 39 0200 0000"},
        // PI controller: KC 1.25 as 125, TI 1:05 as 65 + 0x8000, "+" direction.
        {818, 0x5188,
         [](CBlockObj& b) {
             auto& a = dynamic_cast<CBlockAnalog&>(b);
             a.m_nThreshold1 = 100, a.m_nThreshold2 = 200;
             a.m_dKC = 1.25, a.m_nTIMinutes = 1, a.m_nTISeconds = 5;
             a.m_nRangeMin = -100, a.m_nRangeMax = 1000;
             a.m_dGain = 1.0, a.m_nOffset = 0, a.m_nDirOut = 0, a.m_nDecimals = 2, a.m_nParamSet = 1;
         },
         "4300 0000 ffff ffff 6400 c800 7d00 4180 9cff e803 6400 0000 2b 02 01 00"},
        // PWM: T1 0.50 s, gain 1.5, the sensor byte (4 + 1) mod 5.
        {819, 0x5188,
         [](CBlockObj& b) {
             auto& a = dynamic_cast<CBlockAnalog&>(b);
             a.m_nPar9 = 0, a.m_nPar8 = 50, a.m_nPar10 = 2;
             a.m_dGain = 1.5, a.m_nOffset = 2, a.m_nThreshold1 = 10, a.m_nThreshold2 = 20;
             a.m_nDirOut = 1, a.m_nSensor = 4, a.m_nDecimals = 1;
         },
         "3e00 0000 ffff 3240 9600 0200 0a00 1400 01 00 0100 00000000"},
        // UDC: the cycle 0 as FF FF, the operand words of AM3 and AM1, then
        // the eight setting bytes.
        {855, 0x5188,
         [](CBlockObj& b) {
             b.m_nPar15 = 0x0102, b.m_nPar10 = 0, b.m_nPar19 = 0, b.m_nPar5 = 3, b.m_nPar21 = 5;
             b.m_nPar6 = 1, b.m_nPar20 = 6, b.m_nPar4 = 4, b.m_nPar2 = 2, b.m_nPar17 = 17;
             b.m_nPar3 = 3, b.m_nPar9 = 9, b.m_nPar14 = 14, b.m_nPar8 = 8, b.m_nPar13 = 13;
         },
         "6100 0000 0201 ffff 03a0 0500 01a0 0600 04 02 11 03 09 0e 08 0d"},
    };
    for (const Case& c : cases) {
        doc.DeleteContents();
        SetHardware(c.wHardware);
        CBlockObj& block = Add(c.nType);
        const CBlockObj& input = Add(600);
        ASSERT_EQ(block.m_nNumber, 9000);
        if (block.m_nInputCount > 0 && block.m_nSource[0] == SLOT_OPEN) Wire(block, 0, input);
        block.m_nPar0 = 0, block.m_nPar1 = 1;  // modifier 0
        c.setup(block);
        doc.FixupCodeSizes();
        auto pBuilder = Compile();
        const QByteArray expected = Hex(QByteArray(c.pszRecord).replace(' ', "").constData());
        EXPECT_EQ(CodeBytes(*pBuilder, 0, int(expected.size())).toHex(), expected.toHex())
            << c.nType << " hardware " << std::hex << c.wHardware;
        EXPECT_EQ(int(expected.size()), block.m_nRecordSize)
            << c.nType << " hardware " << std::hex << c.wHardware;
    }
}

TEST_F(BlockRecords, CommunicationRecordsCarryTheirOwnSettings) {
    auto& write = Add<CBlockMR>(814);
    auto& read = Add<CBlockMR>(813);
    auto& wifi = Add<CBlockWIFI>(824);
    for (CBlockMR* p : {&write, &read}) {
        p->m_bySlave = 3, p->m_byFunction = 5, p->m_byWriteMode = 1, p->m_wData1 = 1;
        p->m_wRegister = 0x10, p->m_wCount = 1, p->m_wData2 = 0x1234, p->m_nPort = 1;
    }
    write.m_nPar10 = 0;  // no cycle: FF FF
    read.m_nPar10 = 7;   // the read block sends its cycle in place of the second data word
    wifi.m_nMode = 0, wifi.m_nWifiId = 2, wifi.m_nBlockType = 1, wifi.m_nBlockNumber = 5;
    doc.FixupCodeSizes();
    auto pBuilder = Compile();
    // A coil written on goes out as FF00.
    EXPECT_EQ(CodeBytes(*pBuilder, 0, 22), Hex("3c00ffffffff030510000100"
                                               "00ff34120101ffffffff"));
    EXPECT_EQ(CodeBytes(*pBuilder, 22, 18), Hex("3b00ffffffff03051000010000ff07000101"));
    EXPECT_EQ(CodeBytes(*pBuilder, 40, 12), Hex("6440ffff0003010500000000"));
}

TEST_F(BlockRecords, ElementsHaveNoRecordAndLadderElementsNoCompileRule) {
    CBlockObj& flag = Add(607);
    flag.m_nOperand = 300;
    uint16_t wOpcode = 0;
    // M300: the operand word 0x612C with its bytes exchanged.
    EXPECT_EQ(CDorvaCoreRule::GetBlockOpcode(wOpcode, flag), 0x2C61);
    CBlockObj& low = Add(603);
    wOpcode = 0;
    EXPECT_EQ(CDorvaCoreRule::GetBlockOpcode(wOpcode, low), 0x0030);  // area only

    auto pBuilder = Builder();
    for (int nType : {700, 701, 702, 703, 704, 705, 601, 602, 608, 611}) {
        auto pElement = CreateBlockByType(nType, &view);
        pElement->m_nNumber = 12000;
        EXPECT_EQ(pBuilder->CompileObject(*pElement, doc), -1) << nType;
        EXPECT_EQ(pBuilder->m_failure, ImageFailure::NoCompileRule);
    }
}

TEST_F(BlockRecords, ConnectorPairIsEncodedWithTheBlockThatFeedsIt) {
    CBlockObj& gate = Add(300);
    auto* pMale = doc.m_listObjects.emplace_back(std::make_unique<CBlockMale>(900, &view)).get();
    auto* pFemale = doc.m_listObjects.emplace_back(std::make_unique<CBlockFemale>(901, &view)).get();
    pMale->m_nNumber = 5000;
    pFemale->m_nNumber = 7000;
    AddLine(gate, *pMale, 0);
    Wire(*pMale, 0, gate);
    CBlockObj& notGate = Add(307);
    Wire(notGate, 0, *pFemale, true);
    CBlockObj& out = Add(605);
    Wire(out, 0, *pFemale);
    auto pBuilder = Compile();
    EXPECT_EQ(CodeBytes(*pBuilder, 12, 4), Hex("03000074"));  // NOT of block 0, negated
    EXPECT_EQ(RegionBytes(*pBuilder, u"E", 0, 2), Hex("0070"));
}

TEST_F(BlockRecords, AnalogFiltersAreNumberedInBlockNumberOrder) {
    CBlockObj& first = Add(820);
    CBlockObj& second = Add(820);
    first.m_nPar10 = 1;
    second.m_nPar10 = 2;
    // The list is compiled in block number order whatever the document order.
    auto objects = doc.m_listObjects.TakeAll();
    std::swap(objects[0], objects[1]);
    doc.m_listObjects.Assign(std::move(objects));
    auto pBuilder = Compile();
    EXPECT_EQ(CodeBytes(*pBuilder, 4, 2), Hex("0400"));
    EXPECT_EQ(CodeBytes(*pBuilder, 12, 2), Hex("0501"));
    EXPECT_EQ(pBuilder->m_nFilterCount, 2);
}

TEST_F(BlockRecords, RecordSizesFollowTheDocumentsGeneration) {
    CBlockObj& shift = Add(812);
    CBlockObj& yearly = Add(411);
    CBlockObj& write = Add(814);
    yearly.m_nPar8 = 5, yearly.m_nPar9 = 3, yearly.m_nPar13 = 20, yearly.m_nPar14 = 11;
    yearly.m_nPar2 = 0, yearly.m_nPar3 = 1, yearly.m_nPar4 = 1, yearly.m_nPar5 = 2099, yearly.m_nPar6 = 2000;
    yearly.m_nPar0 = 0, yearly.m_nPar1 = 0;

    SetHardware(0x1188);
    doc.FixupCodeSizes();
    auto pOlder = Compile();
    EXPECT_EQ(shift.m_nRecordSize, 12);
    EXPECT_EQ(yearly.m_nRecordSize, 8);
    EXPECT_EQ(write.m_nRecordSize, 18);
    EXPECT_EQ(CodeBytes(*pOlder, 12, 8), Hex("2e400503140b0100"));

    SetHardware(0x5188);
    doc.FixupCodeSizes();
    auto pNewer = Compile();
    EXPECT_EQ(shift.m_nRecordSize, 16);
    EXPECT_EQ(yearly.m_nRecordSize, 14);
    EXPECT_EQ(write.m_nRecordSize, 22);
    EXPECT_EQ(CodeBytes(*pNewer, 16, 14), Hex("2e400503d007140b330841000100"));
    EXPECT_EQ(pNewer->m_nCodeOffset, 16 + 14 + 22);
}

TEST_F(BlockRecords, ModifierFollowsTheTypeGroup) {
    struct Case {
        int nType;
        int nPar0, nPar1;
        std::array<int, 4> useRef;
        int nModifier;
    };
    const Case cases[] = {
        {300, 1, 0, {1, 1, 1, 1}, 0x00},  // gates keep the base modifier
        {824, 1, 0, {1, 0, 0, 0}, 0x40},  // so do the WiFi blocks
        {813, 1, 0, {0, 0, 0, 0}, 0x00},  // and the Modbus blocks
        {800, 1, 0, {1, 0, 1, 0}, 0xE8},
        {801, 0, 1, {0, 1, 0, 1}, 0x14},
        {849, 0, 1, {1, 0, 0, 0}, 0x10},  // the motion blocks swap references 1 and 2
        {850, 0, 1, {0, 1, 0, 0}, 0x20},
        {847, 1, 1, {1, 1, 1, 1}, 0xA0},  // the memory block knows one reference
    };
    for (const Case& c : cases) {
        auto pBlock = CreateBlockByType(c.nType, &view);
        pBlock->m_nPar0 = c.nPar0;
        pBlock->m_nPar1 = c.nPar1;
        for (size_t k = 0; k < 4; ++k) pBlock->m_bUseRef[k] = c.useRef[k];
        uint16_t wOpcode = 0;
        CDorvaCoreRule::GetBlockOpcode(wOpcode, *pBlock);
        EXPECT_EQ(wOpcode & 0xFF, c.nModifier) << c.nType;
        EXPECT_EQ(wOpcode >> 8, *OpcodeMapValue(c.nType) >> 8) << c.nType;
    }
}

// Every block class fills at most its own record, on both generations: the
// byte after each record stays 0xFF for the next one.
TEST_F(BlockRecords, EveryBlockTypeCompilesWithinItsRecord) {
    for (uint16_t wHardware : {uint16_t(0x1188), uint16_t(0x5288)}) {
        for (const BlockTypeInfo& info : AllBlockTypes()) {
            if (CDorvaDoc::ClassifyTypeCode(info.nType) != TYPE_FUNCTION_BLOCK || info.nType == 811) continue;
            doc.DeleteContents();
            SetHardware(wHardware);
            CBlockObj& block = Add(info.nType);
            doc.FixupCodeSizes();
            auto pBuilder = Builder();
            ASSERT_TRUE(BuildProgramImage(*pBuilder, doc)) << info.nType << " " << int(pBuilder->m_failure);
            EXPECT_EQ(pBuilder->m_pSection[1][block.m_nRecordSize], 0xFF) << info.nType;
            EXPECT_EQ(pBuilder->m_pSection[1][0], *OpcodeMapValue(info.nType) >> 8) << info.nType;
        }
    }
}

// Every layout fills its whole record (but for the gates' unwritten last
// word), on both generations: with every input wired and section J marked
// with a byte no default writes, no mark is left inside a record and the
// byte after it keeps the mark.
TEST_F(BlockRecords, EveryBlockTypeFillsItsWholeRecord) {
    constexpr uint8_t kMark = 0xA5;
    for (uint16_t wHardware : {uint16_t(0x1188), uint16_t(0x5288)}) {
        for (const BlockTypeInfo& info : AllBlockTypes()) {
            if (CDorvaDoc::ClassifyTypeCode(info.nType) != TYPE_FUNCTION_BLOCK || info.nType == 811) continue;
            doc.DeleteContents();
            SetHardware(wHardware);
            CBlockObj& block = Add(info.nType);
            const CBlockObj& input = Add(600);
            for (int i = 0; i < block.m_nInputCount; ++i)
                if (block.m_nSource[size_t(i)] == SLOT_OPEN) Wire(block, i, input);
            doc.FixupCodeSizes();
            auto pBuilder = Builder();
            std::fill(pBuilder->m_pSection[1].begin(), pBuilder->m_pSection[1].end(), kMark);
            ASSERT_TRUE(BuildProgramImage(*pBuilder, doc)) << info.nType;
            const bool bGate = info.nType >= 300 && info.nType <= 306;
            const int nFilled = block.m_nRecordSize - (bGate ? 2 : 0);
            const auto& code = pBuilder->m_pSection[1];
            for (int i = 0; i < nFilled; ++i)
                EXPECT_NE(code[size_t(i)], kMark) << info.nType << " byte " << i << " hardware " << wHardware;
            for (int i = nFilled; i <= block.m_nRecordSize; ++i)
                EXPECT_EQ(code[size_t(i)], kMark) << info.nType << " byte " << i;
        }
    }
}

TEST_F(BlockRecords, BlockNumberOutsideTheCodeRangeIsRefused) {
    CBlockObj& gate = Add(300);
    gate.m_nNumber = 10025;
    auto pBuilder = Builder();
    EXPECT_EQ(pBuilder->CompileObject(gate, doc), 0);
    EXPECT_EQ(pBuilder->m_failure, ImageFailure::BlockNumberOutOfRange);
}

TEST_F(BlockRecords, RecordSizeSmallerThanItsLayoutIsRefused) {
    CBlockObj& counter = Add(800);
    counter.m_nRecordSize = 8;  // as a damaged file could hold it
    auto pBuilder = Builder();
    EXPECT_FALSE(BuildProgramImage(*pBuilder, doc));
    EXPECT_EQ(pBuilder->m_failure, ImageFailure::RecordSizeMismatch);
    EXPECT_EQ(pBuilder->m_pSection[1][8], 0xFF);  // nothing written past the record
}

}  // namespace
