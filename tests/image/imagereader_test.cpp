// The upload reader on crafted images: operand words, output and settings
// regions, block records, names, references, the layout, and the images a
// damaged or hostile device could send.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "blocks/analogblocks.h"
#include "blocks/blockio.h"
#include "blocks/datalogblock.h"
#include "image/imagebytes.h"
#include "image/imagereaderindex.h"
#include "image/recordreader.h"
#include "rebuildfixture.h"

namespace {

class ImageReaderTest : public testing::Test {
protected:
    // An upload of nCode bytes of block code for the hardware code.
    void Make(int nCode = 128, uint16_t wHardware = 0x5188) {
        pBuilder = rebuild::UploadBuilder(nCode, 0);
        pBuilder->m_pDoc = &target.doc;
        Word(u"M1", 0, wHardware);
    }
    void Word(const char16_t* pszRegion, int nOffset, int nValue) {
        PutWord(pBuilder->GetRegion(pszRegion) + nOffset, nValue);
    }
    void Byte(const char16_t* pszRegion, int nOffset, int nValue) {
        pBuilder->GetRegion(pszRegion)[nOffset] = uint8_t(nValue);
    }
    // Records from byte nOffset of the block code.
    void Code(std::initializer_list<int> bytes, int nOffset = 0) {
        for (int b : bytes) pBuilder->m_pSection[1][size_t(nOffset++)] = uint8_t(b);
    }
    ImageRebuildOutcome Rebuild() { return RebuildUploadedDocument(*pBuilder, target.ops); }
    CBlockObj* Obj(int nNumber) const { return target.doc.FindObjectByNumber(nNumber); }
    int Count(int nType) const {
        return int(std::count_if(target.doc.m_listObjects.begin(), target.doc.m_listObjects.end(),
                                 [nType](const auto& p) { return p->m_nType == nType; }));
    }

    rebuild::UploadTarget target;
    std::unique_ptr<CDorvaCoreRule> pBuilder;
};

// ---- Operand words.

TEST_F(ImageReaderTest, OperandAreasNameTheirElements) {
    Make();
    struct Case {
        uint16_t wOperand;
        int nType;
        int nNumber;
    };
    const Case cases[] = {
        {0x0002, 600, 102},
        {0x1001, 601, 1281},
        {0x2003, 602, 1003},
        {0x3005, 603, 1870},
        {0x4007, 604, 2900},
        {0x5004, 605, 604},
        {0x6010, 607, 1332},
        {0x8003, 608, 4003},
        {0x9002, 609, 4232},
        {0xA12C, 610, 4588},
        {0xB004, 611, 1304},
        {0x7005, -1, SLOT_OPEN},
        {0xC000, -1, SLOT_OPEN},
        {0xF3FF, -1, SLOT_OPEN},
        // An index beyond its area's map would name an element of another area.
        {0x0384, -1, SLOT_OPEN},
        {0x1004, -1, SLOT_OPEN},
        {0x2040, -1, SLOT_OPEN},
        {0xB005, -1, SLOT_OPEN},
        {0x9020, -1, SLOT_OPEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wOperand);
        CBlockObj obj(300, 4);
        EXPECT_EQ(pBuilder->DecodeOperand(c.wOperand, obj, 1), c.nType);
        EXPECT_EQ(obj.m_nSource[1], c.nNumber);
    }
}

// ---- Output regions.

TEST_F(ImageReaderTest, OutputRegionMakesTheOutputAndItsSource) {
    Make(0);
    Word(u"E", 6, 0x0002);  // Q index 3 fed by input index 2
    Rebuild();
    CBlockObj* pQ = Obj(603);
    ASSERT_NE(pQ, nullptr);
    EXPECT_EQ(pQ->m_nType, 605);
    EXPECT_EQ(pQ->m_nOperand, 3);
    EXPECT_EQ(pQ->m_nSource[0], 102);
    CBlockObj* pI = Obj(102);
    ASSERT_NE(pI, nullptr);
    EXPECT_EQ(pI->m_nOperand, 2);
    EXPECT_EQ(pI->m_nSource[kFirstOutputSlot], 603);
    EXPECT_EQ(target.doc.m_listLines.size(), 1u);
    EXPECT_EQ(Count(605), 1);  // the empty words make nothing
}

TEST_F(ImageReaderTest, SharedSourcesAreOneElement) {
    Make(0);
    Word(u"E", 0, 0x3001);  // two outputs fed by Low elements of different indices
    Word(u"E", 2, 0x3007);
    Word(u"E", 4, 0x6005);  // two outputs fed by the same flag
    Word(u"E", 6, 0x6005);
    Word(u"F", 2 * 5, 0x7005);  // flag 5 fed by block 9005, which has no record
    Rebuild();
    EXPECT_EQ(Count(603), 1);
    EXPECT_EQ(Obj(600)->m_nSource[0], 1870);
    EXPECT_EQ(Obj(601)->m_nSource[0], 1870);
    EXPECT_EQ(Count(607), 1);
    EXPECT_EQ(std::count(pBuilder->m_listObjects.begin(), pBuilder->m_listObjects.end(), Obj(1321)), 1);
    EXPECT_EQ(Obj(1321)->m_nSource[0], 9005);
    EXPECT_EQ(Obj(9005), nullptr);
    EXPECT_TRUE(
        std::is_sorted(pBuilder->m_listObjects.begin(), pBuilder->m_listObjects.end(),
                       [](const CBlockObj* a, const CBlockObj* b) { return a->m_nNumber < b->m_nNumber; }));
}

// ---- Text and settings regions.

// The elements are made after the reading, each in the place of the
// document's list where it was read: after its sink, among the blocks.
TEST_F(ImageReaderTest, ElementsStandWhereTheyWereRead) {
    Make();
    Word(u"E", 6, 0x0002);               // Q index 3 fed by input index 2
    Word(u"F", 2 * 5, 0x7000);           // flag 5 fed by block 9000
    Code({0x03, 0x00, 0x04, 0x00});      // NOT fed by input index 4
    Code({0x03, 0x00, 0x02, 0x00}, 4);   // NOT fed by input index 2, read before
    Code({0x03, 0x00, 0x05, 0x60}, 8);   // NOT fed by flag 5, read before
    Code({0x03, 0x00, 0x06, 0x60}, 12);  // NOT fed by flag 6, a new sink
    EXPECT_TRUE(Rebuild().IsComplete());
    std::vector<int> numbers;
    for (const auto& pObj : target.doc.m_listObjects) numbers.push_back(pObj->m_nNumber);
    // The flags' lines back to the NOTs read before would run over the NOTs'
    // labels and along each other: each becomes a connector pair, added last.
    EXPECT_EQ(numbers,
              (std::vector<int>{603, 102, 1321, 9000, 104, 9001, 9002, 9003, 1322, 7000, 5000, 7001, 5001}));
    std::vector<int> sinks;
    for (const CBlockObj* pSink : pBuilder->m_listObjects) sinks.push_back(pSink->m_nNumber);
    EXPECT_EQ(sinks, (std::vector<int>{603, 1321, 1322}));
    EXPECT_EQ(Obj(1322)->m_nSource[kFirstOutputSlot], 5001);
    EXPECT_EQ(Obj(9003)->m_nSource[0], 7001);
    EXPECT_EQ(Obj(1321)->m_nSource[0], 9000);
    EXPECT_EQ(Obj(1321)->m_nFirstLinkedInput, 0);
}

// A bad record stops the rebuild after the reading: the elements read until
// then are made all the same, as the blocks before the record are kept.
TEST_F(ImageReaderTest, ElementsReadBeforeABadRecordAreMade) {
    Make();
    Word(u"E", 6, 0x0002);
    Code({0x03, 0x00, 0x04, 0x00});
    Code({0x01, 0x40, 0xFF, 0xFF}, 4);  // a gate whose modifier is not 0
    const ImageRebuildOutcome outcome = Rebuild();
    EXPECT_EQ(outcome.stop, RebuildStop::UnknownRecord);
    EXPECT_EQ(outcome.nRecord, 1);
    std::vector<int> numbers;
    for (const auto& pObj : target.doc.m_listObjects) numbers.push_back(pObj->m_nNumber);
    EXPECT_EQ(numbers, (std::vector<int>{603, 102, 9000, 104}));
    EXPECT_EQ(Obj(102)->m_nSource[kFirstOutputSlot], 603);
    EXPECT_EQ(Obj(104)->m_nSource[kFirstOutputSlot], 9000);
    EXPECT_TRUE(target.doc.m_listLines.empty());  // no wiring
}

TEST_F(ImageReaderTest, ProgramNameAndPasswordEndAtFillOrZero) {
    Make(0);
    Byte(u"K", 0, 'A'), Byte(u"K", 1, 'B'), Byte(u"K", 2, 0), Byte(u"K", 3, 'C');
    Byte(u"L", 0, 'x'), Byte(u"L", 1, 'y');
    Rebuild();
    EXPECT_EQ(target.doc.m_strProgramName, QStringLiteral("AB"));
    EXPECT_EQ(target.doc.m_strPassword, QStringLiteral("xy"));
}

TEST_F(ImageReaderTest, SettingsRegionsOfTheNewerSeries) {
    Make(0, 0x5188);
    Word(u"CM", 22 + 0, 1);  // COM1: mode 1 with address 0 is the mode written as 0
    Word(u"CM", 22 + 4, 0);
    Word(u"C", 0, 1000);
    Byte(u"RV", 8, 0x23);
    Word(u"FV", 0, 0xFFFF);
    Word(u"HT", 0, 0xFFF6);
    pBuilder->ReadSettingsRegions(*std::make_unique<CViewImageReader>(target.ops));
    EXPECT_EQ(target.doc.m_ports[1].nMode, 2);
    EXPECT_EQ(target.doc.m_nAnalogFilter, 4);
    EXPECT_EQ(target.doc.m_nSetting3, 1);
    EXPECT_DOUBLE_EQ(target.doc.m_arrFV[0], 655.35);
    EXPECT_EQ(target.doc.m_nHT, -10);
}

TEST_F(ImageReaderTest, OlderSeriesReadsNoNewerRegions) {
    Make(0, 0x5088);
    Word(u"KV", 0, 0);
    Byte(u"RV", 8, 0x20);
    const int nOldContrast = target.doc.m_nSetting3;
    pBuilder->ReadSettingsRegions(*std::make_unique<CViewImageReader>(target.ops));
    EXPECT_EQ(target.doc.m_nKV, 1);
    EXPECT_EQ(target.doc.m_nSetting3, nOldContrast);
    EXPECT_EQ(target.doc.m_hardware.wHardwareType, 0x5088);
}

// ---- Block records.

TEST_F(ImageReaderTest, GateOperandsOpenNegatedAndBlockSources) {
    Make();
    // AND: input 101, open, negated open, block 9002 negated.
    Code({0x01, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0x00, 0xF4, 0x02, 0x74, 0xFF, 0xFF});
    Rebuild();
    CBlockObj* pGate = Obj(9000);
    ASSERT_NE(pGate, nullptr);
    EXPECT_EQ(pGate->m_nType, 300);
    EXPECT_EQ(pGate->m_nSource[0], 101);
    EXPECT_EQ(pGate->m_nSource[1], SLOT_OPEN);
    EXPECT_EQ(pGate->m_nSource[2], SLOT_OPEN);
    EXPECT_EQ(pGate->m_nSource[3], 9002);
    EXPECT_EQ(
        pGate->m_bInvert[0] + 2 * pGate->m_bInvert[1] + 4 * pGate->m_bInvert[2] + 8 * pGate->m_bInvert[3],
        12);
    EXPECT_EQ(pGate->m_nFirstLinkedInput, 0);
    EXPECT_NE(Obj(101), nullptr);
}

TEST_F(ImageReaderTest, TimeWordsByTheirBase) {
    struct Case {
        int nWord;
        int nMajor;
        int nMinor;
        int nBase;
    };
    for (const Case& c : {Case{0x8105, 4, 21, 1}, Case{0x4105, 2, 61, 2}, Case{0xC05A, 1, 30, 0}}) {
        SCOPED_TRACE(c.nWord);
        CBlockObj block(400, 2);
        int nBase = 0;
        int nMark = 0;
        DecodeTimeWord(block, 1, c.nWord, nBase, nMark);
        EXPECT_EQ(block.m_nPar9, c.nMajor);
        EXPECT_EQ(block.m_nPar8, c.nMinor);
        EXPECT_EQ(block.m_nPar10, c.nBase);
    }
    // A word without a base takes the previous word's.
    CBlockObj block(402, 2);
    int nBase = 0;
    int nMark = 0;
    DecodeTimeWord(block, 1, 0x8105, nBase, nMark);
    DecodeTimeWord(block, 2, 0x0105, nBase, nMark);
    EXPECT_EQ(block.m_nPar15, 1);
    EXPECT_EQ(block.m_nPar14, 4);
    EXPECT_EQ(block.m_nPar13, 21);
}

TEST_F(ImageReaderTest, StairwaySwitchStartsAtTheSecondTimeParameter) {
    Make();
    // 408: In0, T2, T3, T4, ID.
    Code({0x31, 0x40, 0xFF, 0xFF, 0x2C, 0x41, 0x4B, 0x40, 0x05, 0x40, 0x00, 0x00});
    ASSERT_TRUE(Rebuild().IsComplete());
    CBlockObj* p = Obj(9000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nType, 408);
    EXPECT_EQ(p->m_nPar14, 3);  // 300 hundredths
    EXPECT_EQ(p->m_nPar13, 0);
    EXPECT_EQ(p->m_nPar15, 2);
    EXPECT_EQ(p->m_nPar18, 75);
    EXPECT_EQ(p->m_nPar20, 5);
    EXPECT_EQ(p->m_nPar17, 1);  // the default pre-warning times
}

TEST_F(ImageReaderTest, BlockNamesOnBothGenerations) {
    for (uint16_t wHardware : {uint16_t(0x5188), uint16_t(0x2188)}) {
        SCOPED_TRACE(wHardware);
        rebuild::UploadTarget fresh;
        auto pUpload = rebuild::UploadBuilder(128, 0);
        pUpload->m_pDoc = &fresh.doc;
        fresh.doc.m_hardware.wHardwareType = wHardware;  // as the settings regions set it
        PutWord(pUpload->GetRegion(u"M1"), wHardware);
        PutWord(pUpload->GetRegion(u"A"), 1);
        PutWord(pUpload->GetRegion(u"A") + 2, 3);
        const bool bNewer = wHardware >= 0x5100;
        const uint8_t fill = bNewer ? 0x20 : 0x5B;
        const uint8_t first[8] = {0x41, 0, fill, fill, fill, fill, fill, fill};
        const uint8_t second[8] = {0x4B, 0x31, fill, fill, fill, fill, fill, fill};
        std::copy(std::begin(first), std::end(first), pUpload->GetRegion(u"B"));
        std::copy(std::begin(second), std::end(second), pUpload->GetRegion(u"B") + 8);
        const QString expected[] = {QString(), QStringLiteral("A"), QString(), QStringLiteral("K1"),
                                    QString()};
        for (int n = 0; n < 5; ++n) {
            CBlockObj block(300, 4);
            pUpload->RestoreBlockName(block, n);
            EXPECT_EQ(block.m_strName, expected[n]) << n;
        }
        // A larger index before the wanted one ends the search.
        PutWord(pUpload->GetRegion(u"A"), 5);
        CBlockObj block(300, 4);
        pUpload->RestoreBlockName(block, 3);
        EXPECT_TRUE(block.m_strName.isEmpty());
    }
}

TEST_F(ImageReaderTest, ReferencesResolveToLaterRecords) {
    Make();
    // 803 comparator with reference 1 (modifier bit 5) naming block 9001, then an AND.
    Code({0x36, 0x60, 0x00, 0x80, 0x01, 0x80, 0x01, 0x00, 0x00, 0x00, 0x96, 0x00,
          0xEC, 0xFF, 0x00, 0x00, 0x00, 0x80, 0,    0,    0,    0,    0,    0});
    Code({0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 24);
    ASSERT_EQ(Rebuild().stop, RebuildStop::None);
    auto* pComparator = dynamic_cast<CBlockAnalog*>(Obj(9000));
    ASSERT_NE(pComparator, nullptr);
    EXPECT_EQ(pComparator->m_nRefNumber[0], 9001);
    EXPECT_EQ(pComparator->m_pRefBlock[0], Obj(9001));
    EXPECT_DOUBLE_EQ(pComparator->m_dGain, 1.5);
    EXPECT_EQ(pComparator->m_nOffset, -20);
    EXPECT_EQ(pComparator->m_nSensor, 4);
    EXPECT_EQ(pComparator->m_nRangeMin, -20);
    EXPECT_EQ(pComparator->m_nRangeMax, 1480);
}

TEST_F(ImageReaderTest, SpecialisedReaders) {
    Make(256);
    // 844 ARRMXIV with the analog element words 0x9005 and 0xA12C.
    Code({0x19, 0x40, 0x07, 0x00, 0x05, 0x90, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00});
    Code({0x19, 0x40, 0x07, 0x00, 0x2C, 0xA1, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00}, 12);
    // 411 yearly timer, newer: word 4 with bit 7 (every month) whatever words 0 and 2 say.
    Code({0x2E, 0x40, 0x05, 0x03, 0x00, 0x00, 0x07, 0x08, 0x00, 0x00, 0x80, 0x00, 0x02, 0x00}, 24);
    const ImageRebuildOutcome outcome = Rebuild();
    ASSERT_TRUE(outcome.IsComplete()) << outcome.Describe(target.doc).toStdString();
    EXPECT_EQ(Obj(9000)->m_nType, 844);
    EXPECT_EQ(Obj(9000)->m_nPar9, 7);
    EXPECT_EQ(Obj(9000)->m_nPar8, 1);
    EXPECT_EQ(Obj(9000)->m_nPar13, 5);
    EXPECT_EQ(Obj(9001)->m_nPar8, 0);
    EXPECT_EQ(Obj(9001)->m_nPar13, 300);
    const CBlockObj* pYearly = Obj(9002);
    EXPECT_EQ(pYearly->m_nPar2, 1);
    EXPECT_EQ(pYearly->m_nPar9, 1);
    EXPECT_EQ(pYearly->m_nPar14, 12);
}

// ---- Layout and wiring.

TEST_F(ImageReaderTest, ChainWithASharedSourceAndAnUnreachedBlock) {
    Make();
    Word(u"E", 0, 0x7000);  // Q0 and Q1 both fed by block 9000
    Word(u"E", 2, 0x7000);
    Code({0x03, 0x00, 0x00, 0x00});     // 9000 NOT of input I0
    Code({0x03, 0x00, 0x01, 0x00}, 4);  // 9001 NOT of input I1, feeding nothing
    ASSERT_TRUE(Rebuild().IsComplete());
    const CBlockObj* pBlock = Obj(9000);
    EXPECT_EQ(pBlock->m_nLayoutColumn, 2);
    EXPECT_EQ(pBlock->m_nLayoutRow, 1);
    EXPECT_EQ(Obj(100)->m_nLayoutColumn, 3);
    EXPECT_EQ(Obj(600)->m_ptPos, QPoint(3 * 75, 55));
    EXPECT_EQ(Obj(601)->m_ptPos, QPoint(3 * 75, 2 * 55));
    EXPECT_EQ(pBlock->m_ptPos, QPoint(2 * 75, 55));
    // Two lines leave the block's output; the unreached block has a row of its own below, and its line.
    const CBlockObj* pUnreached = Obj(9001);
    EXPECT_EQ(pUnreached->m_nLayoutRow, 3);
    EXPECT_GT(pUnreached->m_ptPos.x(), 0);
    EXPECT_EQ(target.doc.m_listLines.size(), 4u);
    EXPECT_EQ(Obj(601)->m_nSource[0], 9000);
    EXPECT_EQ(pUnreached->m_nSource[0], 101);
}

TEST_F(ImageReaderTest, PagesGrowWithTheDiagram) {
    Make();
    for (int i = 0; i < 20; ++i) Word(u"E", 2 * i, 0x0000 + i);
    Rebuild();
    EXPECT_GE(target.doc.m_nPageLayout[1], 2);
    EXPECT_EQ(target.doc.m_rcExtent.bottom, 800 * target.doc.m_nPageLayout[1]);
    EXPECT_GE(target.host.nScrollUpdates, 1);
    EXPECT_TRUE(target.doc.IsModified());
}

// ---- Damaged images.

TEST_F(ImageReaderTest, TruncatedRecordStopsTheWalk) {
    Make(18);
    Code({0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    Code({0x21, 0x40, 0xFF, 0xFF, 0x05, 0x40}, 12);  // an on-delay cut after 6 of its 8 bytes
    const ImageRebuildOutcome outcome = Rebuild();
    EXPECT_EQ(outcome.stop, RebuildStop::RecordBeyondCode);
    EXPECT_EQ(outcome.nRecord, 1);
    EXPECT_EQ(outcome.nOffset, 12);
    EXPECT_FALSE(outcome.IsComplete());
    EXPECT_NE(Obj(9000), nullptr);
    EXPECT_EQ(Obj(9001), nullptr);
}

TEST_F(ImageReaderTest, UnknownOperationCodeStopsTheRebuild) {
    Make();
    Byte(u"K", 0, 'P');
    Code({0x01, 0x40, 0xFF, 0xFF});  // a gate whose modifier is not 0
    const ImageRebuildOutcome outcome = Rebuild();
    EXPECT_EQ(outcome.stop, RebuildStop::UnknownRecord);
    EXPECT_EQ(outcome.nRecord, 0);
    EXPECT_TRUE(target.doc.m_strProgramName.isEmpty());  // the rest of the rebuild is skipped
    EXPECT_FALSE(outcome.Describe(target.doc).isEmpty());
}

TEST_F(ImageReaderTest, DataLogCountIsLimitedToItsRegion) {
    Make(0);
    Word(u"DL", 0, 0xFFFF);
    Word(u"DL", 2, 1);
    Byte(u"DL", 4, 255);
    pBuilder->ReadSettingsRegions(*std::make_unique<CViewImageReader>(target.ops));
    auto* pLog = dynamic_cast<CBlockDataLog*>(Obj(8950));
    ASSERT_NE(pLog, nullptr);
    EXPECT_EQ(pLog->m_arrItems.size(), 32u);
    EXPECT_EQ(pLog->m_nPar9, 32);
    EXPECT_EQ(pLog->m_nPar1, 1);
}

TEST_F(ImageReaderTest, DataLogItemsReadBack) {
    Make(0);
    Word(u"DL", 0, 0xF400);
    Word(u"DL", 2, 0);
    Byte(u"DL", 4, 2);
    Byte(u"DL", 16, 0), Byte(u"DL", 17, 0xFF), Word(u"DL", 18, 0);
    Byte(u"DL", 20, 9), Byte(u"DL", 21, 0xFF), Word(u"DL", 22, 5);
    pBuilder->ReadSettingsRegions(*std::make_unique<CViewImageReader>(target.ops));
    auto* pLog = dynamic_cast<CBlockDataLog*>(Obj(8950));
    ASSERT_NE(pLog, nullptr);
    EXPECT_EQ(pLog->m_bInvert[0], 1);
    EXPECT_EQ(pLog->m_nSource[0], SLOT_OPEN);
    ASSERT_EQ(pLog->m_arrItems.size(), 2u);
    EXPECT_EQ(pLog->m_arrItems[0].strName, QStringLiteral("I000-I007"));
    EXPECT_EQ(pLog->m_arrItems[0].nOperand, 100);
    EXPECT_EQ(pLog->m_arrItems[1].nOperand, 4235);
    EXPECT_TRUE(pLog->m_arrItems[1].strName.startsWith(QStringLiteral("AQ101")));
}

TEST_F(ImageReaderTest, BlocksFeedingEachOtherAreWiredOnce) {
    Make();
    Word(u"E", 0, 0x7000);
    // Two NOT gates feeding each other: the view refuses the loop.
    Code({0x03, 0x00, 0x01, 0x70});
    Code({0x03, 0x00, 0x00, 0x70}, 4);
    const ImageRebuildOutcome outcome = Rebuild();
    EXPECT_EQ(outcome.stop, RebuildStop::None);
    EXPECT_FALSE(outcome.refused.empty());
    EXPECT_LE(target.doc.m_listLines.size(), 3u);
}

TEST_F(ImageReaderTest, MoreRecordsThanBlockNumbersStop) {
    Make(0x6000);
    for (int i = 0; i < 0x6000; i += 4) Code({0x03, 0x00, 0xFF, 0xFF}, i);
    const ImageRebuildOutcome outcome = Rebuild();
    EXPECT_EQ(outcome.stop, RebuildStop::TooManyBlocks);
    EXPECT_EQ(outcome.nRecord, 1024);
    EXPECT_EQ(Count(307), 1024);
}

// The index keeps its first entry of a number, also past the records and
// objects its table's slots can hold, and forgets a record not made.
TEST(RebuiltIndexTest, EntriesBeyondTheTableSlotsStayFound) {
    RebuiltIndex index;
    constexpr int kFirstRecord = 32760;
    const int numbers[] = {0, 7, 600, 10239, 10240, 99999, -3};
    for (int i = 0; i < int(std::size(numbers)); ++i) index.Add(numbers[i], {nullptr, kFirstRecord + i});
    for (int i = 0; i < int(std::size(numbers)); ++i) {
        index.Add(numbers[i], {nullptr, 1});  // the first entry wins
        EXPECT_EQ(index.Find(numbers[i]).nRecord, kFirstRecord + i) << numbers[i];
        EXPECT_EQ(index.Find(numbers[i]).pObj, nullptr);
    }
    EXPECT_TRUE(index.Find(8).IsEmpty());

    // Objects only stored, never used: addresses within one array.
    std::vector<char> objects(40000);
    const auto obj = [&](size_t i) { return reinterpret_cast<CBlockObj*>(&objects[i]); };
    for (size_t i = 0; i < objects.size(); ++i) index.Replace(7, obj(i));
    EXPECT_EQ(index.Find(7).pObj, obj(objects.size() - 1));
    index.Replace(600, obj(5));
    EXPECT_EQ(index.Find(600).pObj, obj(5));
    index.Replace(8, obj(6));  // no entry: nothing to replace
    EXPECT_TRUE(index.Find(8).IsEmpty());

    for (const int nNumber : numbers) {
        EXPECT_FALSE(index.IsEmpty());
        index.Replace(nNumber, nullptr);
        EXPECT_FALSE(index.Contains(nNumber)) << nNumber;
    }
    EXPECT_TRUE(index.IsEmpty());
}

}  // namespace
