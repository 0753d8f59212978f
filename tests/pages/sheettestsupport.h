#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/allpropertysheet.h"
#include "pages/blockfamilymapping.h"
#include "pages/pagefactory.h"
#include "pages/paramframepage.h"
#include "view/viewtestsupport.h"

// A document of the newer series and the block property sheet as Block
// Properties opens it: the block's fields filled into the pages by its family
// mapping, then the window.
class BlockSheetTest : public ::testing::Test {
protected:
    BlockSheetTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
    }
    CBlockObj* Add(int nType) { return doc.AddObject(CreateBlockByType(nType, nullptr)); }

    std::unique_ptr<CAllPropertySheet> Open(CBlockObj& block, bool bSimulating = false,
                                            IUiServices* pUi = nullptr) {
        BlockSheetContext context;
        context.services.pUi = pUi;
        context.pDoc = &doc;
        context.bSimulating = bSimulating;
        context.pFactory = &factory;
        auto pSheet = std::make_unique<CAllPropertySheet>(block.m_nType, QStringLiteral("B1"), context);
        pSheet->SetBlockNumber(block.m_nNumber);
        if (const CBlockFamilyTable::Row* pRow = families.Find(block); pRow && pRow->pMapping)
            pRow->pMapping->Fill(block, *pSheet, doc, bSimulating);
        pSheet->OnInitDialog();
        return pSheet;
    }
    static CParamFramePage& Page(CAllPropertySheet& sheet) {
        return *dynamic_cast<CParamFramePage*>(sheet.TypePageWidget());
    }
    template <class T>
    static T* Control(CAllPropertySheet& sheet, int nId) {
        return qobject_cast<T*>(Page(sheet).Control(nId));
    }

    CDorvaDoc doc{nullptr};
    CPageFactory factory = BuildPageFactory();
    CBlockFamilyTable families = BuildFamilyTable();
};
