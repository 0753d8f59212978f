// Creation of blocks by type code through the block library's registered factory.
#include "model/blockfactory.h"

#include <gtest/gtest.h>

#include "fakeblocks.h"
#include "model/dorvadoc.h"

namespace {

std::unique_ptr<CBlockObj> FakeLibrary(int nType, const ViewContext* pView) {
    if (nType == 600) return std::make_unique<fake::CBlockIn>(600, 0, pView);
    if (nType == 300) return std::make_unique<fake::CBlockLogic>(300, 4, pView);
    return nullptr;
}

TEST(BlockFactory, RegisteredClassesAndPlainBlocks) {
    RegisterBlockFactory(nullptr);
    EXPECT_EQ(CreateRegisteredBlock(300, nullptr), nullptr);
    std::unique_ptr<CBlockObj> plain = CreateBlockByType(300, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetRuntimeClass(), &CBlockObj::classInfo());
    EXPECT_EQ(plain->m_nInputCount, 4);
    EXPECT_EQ(plain->m_nWidth, 25);
    EXPECT_EQ(plain->m_nHeight, 40);

    RegisterBlockFactory(&FakeLibrary);
    CDorvaDoc doc;
    doc.m_nDiagramKind = DIAGRAM_LAD;
    ViewContext view;
    view.pDoc = &doc;
    view.stSimNow = {2026, 3, 1, 2, 8, 0, 0, 0};
    std::unique_ptr<CBlockObj> input = CreateRegisteredBlock(600, &view);
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->IsKindOfClass("CBlockIn"));
    EXPECT_EQ(input->m_nWidth, 25);
    EXPECT_EQ(input->m_nHeight, 36);
    EXPECT_EQ(input->m_nPinKind[10], 0);  // built for the ladder view
    EXPECT_EQ(input->m_stStart1, view.stSimNow);
    EXPECT_EQ(input->m_nNumber, 0);

    EXPECT_EQ(CreateRegisteredBlock(811, &view), nullptr);
    std::unique_ptr<CBlockObj> softkey = CreateBlockByType(811, &view);
    EXPECT_EQ(softkey->m_nType, 811);
    EXPECT_EQ(softkey->m_nHeight, 40);
    RegisterBlockFactory(nullptr);
}

}  // namespace
