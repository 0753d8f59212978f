#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "messagetext/messagetextsdisplay.h"
#include "pages/allpropertysheet.h"
#include "pages/blockparamapplier.h"
#include "pages/blockpropertiesbridge.h"
#include "pages/blockpropertieshost.h"
#include "pages/pagefactory.h"
#include "pages/propshladio.h"

class CDorvaView;
struct ViewContext;

// What the shell gives the block sheets of a view.
struct BlockPropertiesServices {
    PageServices services;
    SimTextLoader simTexts;
    std::function<void(int nHelpId)> pfnShowHelp;
    // The receiver of the records that ladder element sheets send on Apply
    // (block type code, record): the view's handler unless replaced.
    std::function<void(int nTypeCode, const BlockParamRecord& record)> pfnApplyBlockParams;
    // Whether a window is the value popup or a property sheet: a block sheet
    // activated from one in simulation closes the popup.
    std::function<bool(QWidget* pWindow)> pfnIsValuePopupOrSheet;
};

// Block Properties in a diagram view: the bridge over the view, the block
// sheets it makes, and the modeless sheets open while the view simulates
// (one per block number or ladder element; a closed sheet leaves the list):
// their Apply, the records they send to the view, their live values, and
// the message-texts display. It lives as long as the view, which owns it.
class CBlockPropertiesUi : public QObject, public IBlockPropertiesHost, public IApplyParamsHost {
    Q_OBJECT
public:
    CBlockPropertiesUi(CDorvaView& view, BlockPropertiesServices services);
    ~CBlockPropertiesUi() override;

    // Installs Block Properties into the view (its command, double click and new contacts).
    static CBlockPropertiesUi* Install(CDorvaView& view, BlockPropertiesServices services);

    // The bridge's entry: the block's sheet; false when nothing needs a repaint.
    bool OpenBlockSheet(CBlockObj& block) { return m_bridge.OpenBlockProperties(block); }
    // The modeless block sheets (in the order they were opened) and ladder element sheets that are open.
    std::vector<CAllPropertySheet*> OpenSheets() const;
    std::vector<CPropShLadIO*> OpenLadderSheets() const;

    // ---- Simulation
    // Apply of a modeless sheet: the record of its pages goes to the view,
    // then one undo snapshot. False when a page refused a value or the record
    // was refused (nothing sent, no snapshot).
    bool ApplySheet(CAllPropertySheet& sheet);
    // The view's handler of the records (`CDorvaView::OnApplyBlockParams`).
    void ApplyBlockParams(int nTypeCode, const BlockParamRecord& record);
    // The running block's value into its open sheet.
    void RefreshLiveValues(CBlockObj& block);
    // The message-text blocks run and open, switch or close the display.
    void ShowMessageTextsDisplay() override;
    // Leaving simulation: the block sheets and the display close (the ladder sheets stay).
    void CloseSheets();
    // The display window; none until the application provides one.
    void SetMessageTextsDisplay(IMessageTextsDisplay* pDisplay) { m_pDisplay = pDisplay; }
    // The simulation's context for the evaluations run from here.
    std::function<ViewContext()> m_pfnSimContext;

    // ---- IBlockPropertiesHost
    CDorvaDoc& Doc() override;
    bool IsSimulating() const override;
    void UpdateLineEndNumbers(int nOldNumber) override;
    void RemoveBlockWidgets(const CBlockObj& block) override;
    void RemoveOperandWidgets(int nOperand) override;
    void WriteBackKeepingRooms(const std::function<void()>& writeBack) override;
    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString& strCaption) override;
    std::unique_ptr<ILadderSheet> CreateLadderSheet(CBlockObj& element, const QString& strCaption) override;
    bool IsBlockSheetOpen(int nNumber) const override;
    IBlockSheet* CreateModelessBlockSheet(CBlockObj& block, const QString& strCaption) override;
    void ShowBlockSheetModeless(IBlockSheet& sheet) override;
    bool IsLadderSheetOpen(const CBlockObj& element) const override;
    ILadderSheet* CreateModelessLadderSheet(CBlockObj& element, const QString& strCaption) override;
    void ShowLadderSheetModeless(ILadderSheet& sheet) override;

    // ---- IApplyParamsHost (Doc, IsSimulating, UpdateLineEndNumbers and
    // RemoveBlockWidgets are shared with the bridge's host).
    CBlockObj* CurrentBlock() const override;
    void SetCurrentBlock(CBlockObj* pBlock) override;
    MsgPriorityTable& MsgPriorities() override;
    bool RenumberOpenSheet(int nOldNumber, int nNewNumber) override;
    void RebuildInputBar(CBlockObj& block) override;
    void RebuildOutputBar(CBlockObj& block) override;
    void RecreateMessageTextsDisplay() override;
    void InvalidateView() override;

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
    std::vector<ILiveValueSheet*> m_liveSheets;  // reused by each refresh
    std::unique_ptr<IMessageTextsDisplay> m_pNoDisplay;
    IMessageTextsDisplay* m_pDisplay = nullptr;
};
