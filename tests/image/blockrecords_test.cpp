// Records of section J, checked byte by byte against the record layouts.
#include "blocks/analogblocks.h"
#include "blocks/blockio.h"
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
    crc.m_nPar8 = 2, crc.m_nPar13 = 3;  // data from AI3, in the element operand map's form
    crc.m_nPar14 = 10;
    auto pBuilder = Compile();
    EXPECT_EQ(CodeBytes(*pBuilder, 0, 12), Hex("62000200050080030a000000"));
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
    std::swap(doc.m_listObjects[0], doc.m_listObjects[1]);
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
