// Saving and loading the blocks of this library: the block record with its
// tail, each family's own fields after it, records of schema 0 written before
// the tail existed, and damaged records.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "blocks/blockio.h"
#include "blocks/blocklogic.h"
#include "blocks/blocktime.h"
#include "blocks/blocktypetable.h"
#include "blockscanfixture.h"
#include "platform/archive.h"

namespace {

constexpr int kClassHeaderBytes = 6;  // tag 0xFFFF, schema, name length
constexpr int kTailBytes = 56;        // the block record tail with an empty m_strExtra

const std::set<BlockFamily> kFamilies = {BlockFamily::InputOutput, BlockFamily::Logic, BlockFamily::Timer,
                                         BlockFamily::CounterRelay, BlockFamily::Ladder};

// Bytes that a class appends after the block record tail.
int OwnFieldBytes(const CBlockObj& block) {
    if (block.IsKindOfClass("CBlockIn") || block.IsKindOfClass("CBlockLogic")) return 4;
    if (block.IsKindOfClass("CBlockTime")) return 39 * 4;
    return 0;
}

class BlockArchive : public BlockScanFixture {
protected:
    static QByteArray Store(const CObject& obj) {
        CArchive out;
        out.WriteObject(&obj);
        return out.Buffer();
    }
    static std::unique_ptr<CBlockObj> Load(const QByteArray& bytes) {
        CArchive in(bytes);
        std::unique_ptr<CBlockObj> pBlock = in.ReadOwnedObject<CBlockObj>();
        EXPECT_EQ(in.Remaining(), 0);
        return pBlock;
    }
    // Size of the block record without its tail, from a class that adds nothing.
    int BaseRecordBytes() {
        std::unique_ptr<CBlockObj> pShift = CreateBlockOfType(602, &view);
        return int(Store(*pShift).size()) - kClassHeaderBytes - int(std::strlen("CBlockShift")) - kTailBytes;
    }
    // Fills the family fields with values that differ from every default.
    static void FillFields(CBlockObj& block) {
        block.m_nPar3 = 33;
        block.m_nPar12 = 12;
        block.m_nPar22 = 22;
        block.m_nOperand = 4321;
        block.m_strComment = QStringLiteral("Pump 2");
        if (auto* in = dynamic_cast<CBlockIn*>(&block)) in->m_nInputSetting = 6;
        if (auto* logic = dynamic_cast<CBlockLogic*>(&block)) logic->m_nLogicFlag = -7;
        if (auto* time = dynamic_cast<CBlockTime*>(&block)) {
            for (int c = 0; c < CBlockTime::kCams; ++c) {
                for (int d = 0; d < CBlockTime::kDays; ++d) time->m_nCamDays[c][d] = c * 10 + d;
                time->m_nCamOnTime[c] = {c + 1, c + 2};
                time->m_nCamOnUnset[c] = 0;
                time->m_nCamOffTime[c] = {c + 20, c + 40};
                time->m_nCamOffUnset[c] = c % 2;
            }
        }
    }
    static void ExpectFields(const CBlockObj& original, const CBlockObj& loaded) {
        if (auto* in = dynamic_cast<const CBlockIn*>(&original)) {
            EXPECT_EQ(dynamic_cast<const CBlockIn&>(loaded).m_nInputSetting, in->m_nInputSetting);
        }
        if (auto* logic = dynamic_cast<const CBlockLogic*>(&original)) {
            EXPECT_EQ(dynamic_cast<const CBlockLogic&>(loaded).m_nLogicFlag, logic->m_nLogicFlag);
        }
        if (auto* time = dynamic_cast<const CBlockTime*>(&original)) {
            const auto& t = dynamic_cast<const CBlockTime&>(loaded);
            EXPECT_EQ(t.m_nCamDays, time->m_nCamDays);
            EXPECT_EQ(t.m_nCamOnTime, time->m_nCamOnTime);
            EXPECT_EQ(t.m_nCamOnUnset, time->m_nCamOnUnset);
            EXPECT_EQ(t.m_nCamOffTime, time->m_nCamOffTime);
            EXPECT_EQ(t.m_nCamOffUnset, time->m_nCamOffUnset);
        }
        EXPECT_EQ(loaded.m_nOperand, original.m_nOperand);
        EXPECT_EQ(loaded.m_strComment, original.m_strComment);
        EXPECT_EQ(loaded.m_nSource, original.m_nSource);
        EXPECT_EQ(loaded.m_nPinKind, original.m_nPinKind);
        EXPECT_EQ(loaded.m_bInvert, original.m_bInvert);
        EXPECT_EQ(loaded.m_nRecordSize, original.m_nRecordSize);
        EXPECT_EQ(loaded.m_nSlotCount, original.m_nSlotCount);
        EXPECT_EQ(loaded.m_nInputCount, original.m_nInputCount);
        EXPECT_EQ(loaded.m_nOutputCount, original.m_nOutputCount);
        EXPECT_EQ(loaded.m_nMinValue, original.m_nMinValue);
        EXPECT_EQ(loaded.m_nMaxValue, original.m_nMaxValue);
        EXPECT_EQ(loaded.m_byCapability, original.m_byCapability) << "from the class, not the file";
    }
};

TEST_F(BlockArchive, EveryTypeSavesAndLoadsItsRecordTailAndOwnFields) {
    const int nBase = BaseRecordBytes();
    for (const BlockTypeInfo& row : AllBlockTypes()) {
        if (!kFamilies.count(row.family)) continue;
        SCOPED_TRACE(row.nType);
        std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(row.nType, &view);
        FillFields(*pBlock);
        const QByteArray bytes = Store(*pBlock);
        EXPECT_EQ(int(bytes.size()), kClassHeaderBytes + int(std::strlen(row.pszClassName)) + nBase +
                                         kTailBytes + int(std::strlen("Pump 2")) * 2 +
                                         OwnFieldBytes(*pBlock));
        std::unique_ptr<CBlockObj> pLoaded = Load(bytes);
        ASSERT_TRUE(pLoaded);
        EXPECT_EQ(pLoaded->GetRuntimeClass(), pBlock->GetRuntimeClass());
        EXPECT_EQ(pLoaded->m_nType, row.nType);
        EXPECT_EQ(pLoaded->m_nSchema, 1);
        EXPECT_EQ(pLoaded->m_nPar3, 33);
        EXPECT_EQ(pLoaded->m_nPar12, 12);
        ExpectFields(*pBlock, *pLoaded);
    }
}

// A record of schema 0 has no tail: the class's own fields follow the record
// directly, and the tail's fields keep their defaults.
TEST_F(BlockArchive, RecordsOfSchemaZeroLoadWithoutTheTail) {
    const int nBase = BaseRecordBytes();
    for (int nType : {600, 300, 306, 400, 402, 605, 608, 700, 701, 703, 800, 812}) {
        SCOPED_TRACE(nType);
        std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(nType, &view);
        FillFields(*pBlock);
        pBlock->m_strComment.clear();
        QByteArray bytes = Store(*pBlock);
        const int nName = int(std::strlen(pBlock->GetRuntimeClass()->m_strClassName.c_str()));
        bytes[2] = 0;  // schema 0
        bytes[3] = 0;
        bytes.remove(kClassHeaderBytes + nName + nBase, kTailBytes);
        std::unique_ptr<CBlockObj> pLoaded = Load(bytes);
        ASSERT_TRUE(pLoaded);
        EXPECT_EQ(pLoaded->m_nSchema, 0);
        EXPECT_EQ(pLoaded->m_nPar3, 0);
        EXPECT_EQ(pLoaded->m_nPar4, 1);
        EXPECT_EQ(pLoaded->m_nPar5, 2099);
        EXPECT_EQ(pLoaded->m_nPar12, 0);
        ExpectFields(*pBlock, *pLoaded);
    }
}

TEST_F(BlockArchive, DamagedRecordsFailWithTheArchiveErrors) {
    std::unique_ptr<CBlockObj> pTimer = CreateBlockOfType(400, &view);
    QByteArray bytes = Store(*pTimer);
    QByteArray newer = bytes;
    newer[2] = 2;  // schema 2
    try {
        Load(newer);
        ADD_FAILURE() << "schema 2 loaded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    for (qsizetype nCut : {bytes.size() - 1, bytes.size() - 100, qsizetype(30)}) {
        try {
            Load(bytes.left(nCut));
            ADD_FAILURE() << "a record cut at " << nCut << " loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << nCut;
        }
    }
}

TEST_F(BlockArchive, PlainElementsAreStoredAsTheBaseRecord) {
    std::unique_ptr<CBlockObj> pKey = std::make_unique<CBlockObj>(601, 4, &view);
    const QByteArray bytes = Store(*pKey);
    EXPECT_EQ(int(bytes.size()), kClassHeaderBytes + int(std::strlen("CBlockObj")) + BaseRecordBytes());
    EXPECT_EQ(bytes[2], 0) << "schema 0";
    std::unique_ptr<CBlockObj> pLoaded = Load(bytes);
    EXPECT_EQ(pLoaded->m_nType, 601);
    EXPECT_EQ(pLoaded->GetRuntimeClass()->m_strClassName, "CBlockObj");
}

}  // namespace
