#include <gtest/gtest.h>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "pages/blockfamilymapping.h"
#include "pages/pagefactory.h"
#include "pages/sheettable.h"
#include "view/viewtestsupport.h"

// Every block type of the library opens a sheet whose type page exists and
// whose fields travel through a family mapping, on both series.
TEST(SheetCoverage, EveryBlockTypeHasItsPageAndMapping) {
    TestApplication();
    RegisterBlockLibrary();
    const CPageFactory factory = BuildPageFactory();
    const CBlockFamilyTable families = BuildFamilyTable();
    int nTypes = 0;
    for (int nType = 0; nType < 10000; ++nType) {
        const std::unique_ptr<CBlockObj> pBlock = CreateRegisteredBlock(nType, nullptr);
        if (!pBlock) continue;
        ++nTypes;
        const CBlockFamilyTable::Row* pRow = families.Find(*pBlock);
        ASSERT_NE(pRow, nullptr) << nType;
        if (pRow->kind == CBlockFamilyTable::kLadderSheet) continue;  // the ladder element sheet's own pages
        EXPECT_NE(pRow->pMapping, nullptr) << nType;
        for (const bool bNewer : {false, true})
            if (const char* pszClass = SheetTable::TypePageClass(nType, bNewer))
                EXPECT_TRUE(factory.Has(pszClass)) << nType << " " << pszClass;
    }
    EXPECT_GT(nTypes, 100);
}
