#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "pages/applyrecord.h"
#include "pages/blockfamilymapping.h"
#include "pages/blockparamapplier.h"
#include "pages/blockpropertieshost.h"
#include "pages/pagefactory.h"
#include "pages/sheettable.h"
#include "pagesfixture.h"
#include "sheettestsupport.h"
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
        for (const bool bNewer : {false, true}) {
            if (const char* pszClass = SheetTable::TypePageClass(nType, bNewer)) {
                EXPECT_TRUE(factory.Has(pszClass)) << nType << " " << pszClass;
            }
        }
    }
    EXPECT_GT(nTypes, 100);
}

namespace {

// The view as the family mappings see it after OK of a modal sheet.
class QuietPropertiesHost : public IBlockPropertiesHost {
public:
    explicit QuietPropertiesHost(CDorvaDoc& doc) : m_doc(doc) {}
    CDorvaDoc& Doc() override { return m_doc; }
    bool IsSimulating() const override { return false; }
    void UpdateLineEndNumbers(int) override {}
    void RemoveBlockWidgets(const CBlockObj&) override {}
    void RemoveOperandWidgets(int) override {}
    std::unique_ptr<IBlockSheet> CreateBlockSheet(int, const QString&) override { return nullptr; }

private:
    CDorvaDoc& m_doc;
};

class EveryTypeSheetTest : public BlockSheetTest {
protected:
    // OK pressed unchanged on the block's modal sheet, then the write-back;
    // false when the sheet refused to close.
    bool OkUnchanged(CBlockObj& block, const CBlockFamilyTable::Row& row) {
        const std::unique_ptr<CAllPropertySheet> pSheet = Open(block, false, &ui);
        pSheet->accept();
        if (pSheet->result() != QDialog::Accepted) return false;
        row.pMapping->WriteBack(block, *pSheet, host);
        return true;
    }

    // Apply pressed unchanged on the block's sheet in simulation: the record
    // built from the pages, handled as the view handles it.
    bool ApplyUnchanged(CBlockObj& block, const CBlockFamilyTable::Row& row) {
        const std::unique_ptr<CAllPropertySheet> pSheet = Open(block, true, &ui);
        bool bSent = false;
        pSheet->m_pfnApply = [&](CAllPropertySheet& sheet) {
            const ApplyOutcome outcome =
                ApplyRecord::Build({sheet, sheet.Type(), sheet.BlockNumber(), doc, row.pMapping.get()});
            if (outcome.bRefused) return false;
            CBlockParamApplier(applyHost).Apply(sheet.Type(), outcome.record);
            bSent = true;
            return true;
        };
        pSheet->OnCommand(SheetButton::kApply);
        return bSent;
    }

    // Calls fn(block, row, hardware) for a new block of every type that opens
    // a block sheet, on both series.
    template <class Fn>
    void ForEachSheetBlock(Fn fn) {
        for (const int nHardware : {0x5188, 0x2188}) {
            doc.m_hardware.wHardwareType = static_cast<uint16_t>(nHardware);
            for (int nType = 0; nType < 10000; ++nType) {
                if (!CreateRegisteredBlock(nType, nullptr)) continue;
                CBlockObj* pBlock = Add(nType);
                const CBlockFamilyTable::Row* pRow = families.Find(*pBlock);
                if (pRow && pRow->kind == CBlockFamilyTable::kBlockSheet) fn(*pBlock, *pRow, nHardware);
            }
        }
    }

    ScriptedUiServices ui;
    QuietPropertiesHost host{doc};
    QuietApplyHost applyHost{doc};
};

}  // namespace

// A new block of every type passes its own sheet's checks when OK is pressed
// unchanged, on both series: every control the pages exchange exists and
// every default lies within its page's limits. A second OK keeps the block's
// bytes: what the pages show is what they store (the first OK may normalise
// a default, such as a ramp's speed of 0 or a Modbus block's data words); so
// does Apply of the same pages in simulation.
TEST_F(EveryTypeSheetTest, ANewBlockPassesItsSheetUnchanged) {
    ForEachSheetBlock([this](CBlockObj& block, const CBlockFamilyTable::Row& row, int nHardware) {
        SCOPED_TRACE(testing::Message() << "type " << block.m_nType << " hardware " << std::hex << nHardware);
        ui.messages.clear();
        ASSERT_TRUE(OkUnchanged(block, row)) << ui.messages.front().strText.toStdString();
        const QByteArray normalised = doc.StoreFileBytes();
        ASSERT_TRUE(OkUnchanged(block, row)) << ui.messages.front().strText.toStdString();
        EXPECT_TRUE(doc.StoreFileBytes() == normalised) << "second OK";
        ASSERT_TRUE(ApplyUnchanged(block, row))
            << (ui.messages.empty() ? std::string() : ui.messages.front().strText.toStdString());
        EXPECT_TRUE(doc.StoreFileBytes() == normalised) << "Apply in simulation";
    });
}

// In simulation every page that shows the "Current Parameter Value" group
// shows it whole, below all of its controls, on both series.
TEST_F(EveryTypeSheetTest, TheValueGroupLiesBelowThePagesControlsInsideThePage) {
    ForEachSheetBlock([this](CBlockObj& block, const CBlockFamilyTable::Row&, int nHardware) {
        const std::unique_ptr<CAllPropertySheet> pSheet = Open(block, true, &ui);
        const int nTallest = pSheet->Tabs()->sizeHint().height();
        for (int nTab = 0; nTab < pSheet->Tabs()->count(); ++nTab) {
            pSheet->Tabs()->setCurrentIndex(nTab);
            auto* pPage = qobject_cast<CParamPage*>(pSheet->Tabs()->widget(nTab));
            if (!pPage || !pPage->ValueGroup()) continue;
            SCOPED_TRACE(testing::Message() << "type " << block.m_nType << " hardware " << std::hex
                                            << nHardware << " tab " << nTab);
            const QRect rcGroup = pPage->ValueGroup()->geometry();
            EXPECT_TRUE(pPage->rect().contains(rcGroup)) << "the group is cut off at the page's edge";
            for (QWidget* pControl : pPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (pControl == pPage->ValueGroup() || pControl == static_cast<QWidget*>(pPage->ValueLabel()))
                    continue;
                if (!pControl->isVisibleTo(pPage)) continue;
                EXPECT_LT(pControl->geometry().bottom(), rcGroup.top())
                    << "control " << pControl->objectName().toStdString() << " reaches into the group";
            }
        }
        EXPECT_EQ(pSheet->Tabs()->sizeHint().height(), nTallest) << "the sheet keeps its size";
    });
}
