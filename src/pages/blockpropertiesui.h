#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesbridge.h"
#include "pages/blockpropertieshost.h"
#include "pages/pagefactory.h"
#include "pages/propshladio.h"

class CDorvaView;

// What the shell gives the block sheets of a view.
struct BlockPropertiesServices {
    PageServices services;
    SimTextLoader simTexts;
    std::function<void(int nHelpId)> pfnShowHelp;
    // The view's handler of the parameter records that modeless sheets send
    // on Apply (block type code, record).
    std::function<void(int nTypeCode, const BlockParamRecord& record)> pfnApplyBlockParams;
};

// Block Properties in a diagram view: the bridge over the view, the block
// sheets it makes, and the modeless sheets open while the view simulates
// (one per block number; a closed sheet leaves the list). It lives as long
// as the view, which owns it.
class CBlockPropertiesUi : public QObject, public IBlockPropertiesHost {
    Q_OBJECT
public:
    CBlockPropertiesUi(CDorvaView& view, BlockPropertiesServices services);
    ~CBlockPropertiesUi() override;

    // Installs Block Properties into the view (its command, double click and new contacts).
    static CBlockPropertiesUi* Install(CDorvaView& view, BlockPropertiesServices services);

    // The bridge's entry: the block's sheet; false when nothing needs a repaint.
    bool OpenBlockSheet(CBlockObj& block) { return m_bridge.OpenBlockProperties(block); }
    // The modeless block sheets and ladder element sheets that are open.
    std::vector<CAllPropertySheet*> OpenSheets() const;
    std::vector<CPropShLadIO*> OpenLadderSheets() const;

    // ---- IBlockPropertiesHost
    CDorvaDoc& Doc() override;
    bool IsSimulating() const override;
    void UpdateLineEndNumbers(int nOldNumber) override;
    void RemoveBlockWidgets(const CBlockObj& block) override;
    void RemoveOperandWidgets(int nOperand) override;
    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString& strCaption) override;
    std::unique_ptr<ILadderSheet> CreateLadderSheet(CBlockObj& element, const QString& strCaption) override;
    bool IsBlockSheetOpen(int nNumber) const override;
    IBlockSheet* CreateModelessBlockSheet(CBlockObj& block, const QString& strCaption) override;
    void ShowBlockSheetModeless(IBlockSheet& sheet) override;
    bool IsLadderSheetOpen(const CBlockObj& element) const override;
    ILadderSheet* CreateModelessLadderSheet(CBlockObj& element, const QString& strCaption) override;
    void ShowLadderSheetModeless(ILadderSheet& sheet) override;

    // A sheet made for the view with its context (modal or modeless by the view's mode).
    std::unique_ptr<CAllPropertySheet> MakeSheet(int nType, const QString& strCaption);
    // The ladder element sheet of an element for the view (modal or modeless by its mode).
    std::unique_ptr<CPropShLadIO> MakeLadderSheet(CBlockObj& element, const QString& strCaption);
    // Run a modal sheet; tests replace them to script the user.
    std::function<bool(CAllPropertySheet& sheet)> m_pfnRunModal;
    std::function<bool(CPropShLadIO& sheet)> m_pfnRunLadderModal;

private:
    BlockSheetContext Context() const;

    CDorvaView& m_view;
    BlockPropertiesServices m_services;
    CBlockFamilyTable m_families;
    CPageFactory m_factory;
    CBlockPropertiesBridge m_bridge;
    std::vector<QPointer<CAllPropertySheet>> m_sheets;
    std::vector<QPointer<CPropShLadIO>> m_ladderSheets;
};
