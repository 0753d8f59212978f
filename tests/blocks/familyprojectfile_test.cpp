// Every analog, word/bit and mathematical type code through a project file:
// it is created by the factory, saved, loaded back under its class with its
// fields, and scanned headless.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "blocks/analogblocks.h"
#include "blocks/blockregistration.h"
#include "blocks/blockregistry.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"

namespace {

std::vector<int> FamilyTypes() {
    std::vector<int> types = {803, 804, 805, 806, 807, 815, 816, 817, 818, 819, 820, 821, 822, 831};
    for (int t = 832; t <= 846; ++t) types.push_back(t);
    types.push_back(856);
    for (int t = 860; t <= 879; ++t) types.push_back(t);
    return types;
}

TEST(FamilyProjectFile, EveryTypeSavesLoadsAndScans) {
    RegisterBlockLibrary();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("families.vfb"));

    CDorvaDoc doc;
    ViewContext view;
    view.pDoc = &doc;
    const std::vector<int> types = FamilyTypes();
    int nNumber = 9000;
    for (int nType : types) {
        std::unique_ptr<CBlockObj> pBlock = CreateBlockByType(nType, &view);
        ASSERT_TRUE(pBlock) << nType;
        pBlock->m_nNumber = nNumber++;
        pBlock->m_nPar9 = 3;
        pBlock->m_dExtra = 2.5;
        pBlock->m_strExtra = QStringLiteral("00FF");
        if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(pBlock.get())) {
            pAnalog->m_dGain = 0.75;
            pAnalog->m_nDirOut = 2;
        }
        doc.m_listObjects.push_back(std::move(pBlock));
    }
    QString error;
    ASSERT_TRUE(doc.WriteProjectFile(path, &error)) << error.toStdString();

    CDorvaDoc loaded;
    ASSERT_TRUE(loaded.ReadProjectFile(path, &error)) << error.toStdString();
    ASSERT_EQ(loaded.m_listObjects.size(), types.size());
    ViewContext loadedView;
    loadedView.pDoc = &loaded;
    loadedView.nEditMode = MODE_SIMULATION;
    for (size_t i = 0; i < types.size(); ++i) {
        const CBlockObj& original = *doc.m_listObjects[i];
        CBlockObj& block = *loaded.m_listObjects[i];
        SCOPED_TRACE(types[i]);
        EXPECT_EQ(block.GetRuntimeClass(), original.GetRuntimeClass());
        EXPECT_EQ(block.m_nType, types[i]);
        EXPECT_EQ(block.m_nNumber, original.m_nNumber);
        EXPECT_EQ(block.m_nPar9, 3);
        EXPECT_EQ(block.m_dExtra, 2.5);
        EXPECT_EQ(block.m_strExtra, QStringLiteral("00FF"));
        EXPECT_EQ(block.m_byCapability, original.m_byCapability);
        EXPECT_EQ(block.m_nRecordSize, original.m_nRecordSize);
        EXPECT_EQ(block.m_nSource, original.m_nSource);
        if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&block)) {
            EXPECT_EQ(pAnalog->m_dGain, 0.75);
            EXPECT_EQ(pAnalog->m_nDirOut, 2);
        }
    }
    // One headless scan of every loaded block, twice.
    for (int nScan = 0; nScan < 2; ++nScan)
        for (const auto& pBlock : loaded.m_listObjects) pBlock->SimulateAndDraw(loadedView, nullptr);
}

}  // namespace
