// RuntimeCast, which the image builder and the deletion use in place of
// dynamic_cast, answers as dynamic_cast does for the block of every type
// code: the run-time class records follow the classes' derivation.
#include <gtest/gtest.h>

#include "blocks/analogblocks.h"
#include "blocks/blockcounters.h"
#include "blocks/blockio.h"
#include "blocks/blockladder.h"
#include "blocks/blocklogic.h"
#include "blocks/blockregistration.h"
#include "blocks/blockregistry.h"
#include "blocks/blocktypetable.h"
#include "blocks/commblocks.h"
#include "blocks/datalogblock.h"
#include "blocks/msgtextblock.h"
#include "blocks/pulsetimers.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"

namespace {

template <class T>
testing::AssertionResult SameAsDynamicCast(CBlockObj& block) {
    const bool bRuntime = RuntimeCast<T>(&block) != nullptr;
    const bool bDynamic = dynamic_cast<T*>(&block) != nullptr;
    if (bRuntime == bDynamic && (!bRuntime || RuntimeCast<T>(&block) == dynamic_cast<T*>(&block)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << T::classInfo().m_strClassName << ": run-time " << bRuntime << ", dynamic " << bDynamic;
}

TEST(RuntimeCast, AgreesWithDynamicCastForEveryBlockClass) {
    RegisterBlockLibrary();
    int nMade = 0;
    for (const BlockTypeInfo& row : AllBlockTypes()) {
        std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(row.nType, nullptr);
        if (!pBlock) continue;
        ++nMade;
        CBlockObj& b = *pBlock;
        EXPECT_TRUE(SameAsDynamicCast<CBlockIn>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockOut>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockFlag>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockOpenX>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockFKey>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockShift>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockAnalogIn>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockAnalogOut>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockAnalogFlag>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockMake>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockAContact>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockCOUNTER>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockTime>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockRG>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockAnalog>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockMR>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockWIFI>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockMSGTEXT>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockDataLog>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockMale>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockFemale>(b)) << row.nType;
        EXPECT_TRUE(SameAsDynamicCast<CBlockLogic>(b)) << row.nType;
    }
    EXPECT_GT(nMade, 100);
}

// The connector tag a block keeps answers as the derivation does, for the
// blocks made by type code, the connectors and what the loader makes by
// class name.
TEST(RuntimeCast, ConnectorTagAgreesWithDerivation) {
    RegisterBlockLibrary();
    std::vector<std::unique_ptr<CBlockObj>> blocks;
    for (const BlockTypeInfo& row : AllBlockTypes())
        if (std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(row.nType, nullptr))
            blocks.push_back(std::move(pBlock));
    blocks.push_back(std::make_unique<CBlockMale>(kTypeConnectorMale));
    blocks.push_back(std::make_unique<CBlockFemale>(kTypeConnectorFemale));
    int nMales = 0, nFemales = 0;
    for (const std::unique_ptr<CBlockObj>& pBlock : blocks) {
        const CRuntimeClass* pClass = CRuntimeClassRegistry::Find(pBlock->GetRuntimeClass()->m_strClassName);
        ASSERT_NE(pClass, nullptr) << pBlock->m_nType;
        std::unique_ptr<CObject> pLoaded = pClass->CreateObject();
        const auto* pLoadedBlock = dynamic_cast<const CBlockObj*>(pLoaded.get());
        ASSERT_NE(pLoadedBlock, nullptr) << pBlock->m_nType;
        for (const CBlockObj* b : {static_cast<const CBlockObj*>(pBlock.get()), pLoadedBlock}) {
            const bool bMale = dynamic_cast<const CBlockMale*>(b) != nullptr;
            const bool bFemale = dynamic_cast<const CBlockFemale*>(b) != nullptr;
            EXPECT_EQ(b->IsMaleConnector(), bMale) << pClass->m_strClassName;
            EXPECT_EQ(b->IsFemaleConnector(), bFemale) << pClass->m_strClassName;
            EXPECT_EQ(b->IsConnectorHalf(), bMale || bFemale) << pClass->m_strClassName;
            nMales += b->IsMaleConnector();
            nFemales += b->IsFemaleConnector();
        }
    }
    EXPECT_EQ(nMales, 2);  // the connector made by type code and the one the loader makes
    EXPECT_EQ(nFemales, 2);
}

}  // namespace
