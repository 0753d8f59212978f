#include "pages/blockpropertiesui.h"

#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/applyrecord.h"
#include "pages/livevalues.h"
#include "simulation/simframe.h"
#include "simulation/simiopanel.h"
#include "simulation/simwindow.h"
#include "view/dorvaview.h"

namespace {

// The modal sheet seen by the bridge: the sheet runs through the runner.
class CModalSheet : public IBlockSheet {
public:
    CModalSheet(std::unique_ptr<CAllPropertySheet> pSheet, std::function<bool(CAllPropertySheet&)> runner)
        : m_pSheet(std::move(pSheet)), m_pfnRun(std::move(runner)) {}
    QString& CommentText() override { return m_pSheet->CommentText(); }
    CParamPageData* TypePage() override { return m_pSheet->TypePage(); }
    CParamPageData* ExtraPage(int nIndex) override { return m_pSheet->ExtraPage(nIndex); }
    SimulationPageData* SimulationPage() override { return m_pSheet->SimulationPage(); }
    void SetBlockNumber(int nNumber) override { m_pSheet->SetBlockNumber(nNumber); }
    bool DoModal() override { return m_pfnRun ? m_pfnRun(*m_pSheet) : m_pSheet->DoModal(); }

private:
    std::unique_ptr<CAllPropertySheet> m_pSheet;
    std::function<bool(CAllPropertySheet&)> m_pfnRun;
};

// The modal ladder element sheet seen by the bridge.
class CModalLadderSheet : public ILadderSheet {
public:
    CModalLadderSheet(std::unique_ptr<CPropShLadIO> pSheet, std::function<bool(CPropShLadIO&)> runner)
        : m_pSheet(std::move(pSheet)), m_pfnRun(std::move(runner)) {}
    QString& CommentText() override { return m_pSheet->CommentText(); }
    SimulationPageData* SimulationPage() override { return m_pSheet->SimulationPage(); }
    LadderPageData& LadderPage() override { return m_pSheet->LadderPage(); }
    bool DoModal() override { return m_pfnRun ? m_pfnRun(*m_pSheet) : m_pSheet->DoModal(); }

private:
    std::unique_ptr<CPropShLadIO> m_pSheet;
    std::function<bool(CPropShLadIO&)> m_pfnRun;
};

// Until the application has a message display, none is ever open.
class CNoMessageTextsDisplay : public IMessageTextsDisplay {
public:
    bool IsOpen() const override { return false; }
    void Open(const QString&) override {}
    void ActivateTopPriorityPage(int, int) override {}
    void Close() override {}
};

// The families whose value group shows a value as soon as the sheet opens.
bool ShowsValueAtOnce(const CBlockObj& block) {
    return block.IsKindOfAnyClass({"CBlockAMUX", "CBlockAMATH", "CBlockAVGVAL", "CBlockMAXMIN", "CBlockROL",
                                   "CBlockROR", "CBlockSHL", "CBlockSHR", "CBlockRAND", "CBlockMOD",
                                   "CBlockREM", "CBlockWORD2BIT", "CBlockANDM", "CBlockORM", "CBlockNOTM",
                                   "CBlockNANDM", "CBlockNORM", "CBlockXORM"});
}

}  // namespace

CBlockPropertiesUi::CBlockPropertiesUi(CDorvaView& view, BlockPropertiesServices services)
    : QObject(&view),
      m_view(view),
      m_services(std::move(services)),
      m_families(BuildFamilyTable()),
      m_factory(BuildPageFactory()),
      m_bridge(*this, m_families),
      m_pNoDisplay(std::make_unique<CNoMessageTextsDisplay>()),
      m_pDisplay(m_pNoDisplay.get()) {
    m_pfnSimContext = [this] {
        ViewContext ctx = m_view.Editor().MakeContext();
        ctx.sim = m_view.SimulationState();
        if (CSimWindow* pSim = CSimWindow::Of(&m_view)) {
            ctx.pServices = pSim;
            ctx.stSimNow = pSim->Frame().Clock().GetSimTime();
        }
        return ctx;
    };
}

CBlockPropertiesUi::~CBlockPropertiesUi() = default;

CBlockPropertiesUi* CBlockPropertiesUi::Install(CDorvaView& view, BlockPropertiesServices services) {
    auto* pUi = new CBlockPropertiesUi(view, std::move(services));
    if (CViewEditOps* pOps = view.EditOps()) {
        pOps->SetBlockSheetOpener([pUi](CBlockObj& block) { return pUi->OpenBlockSheet(block); });
        pOps->SetMessageTextsDisplayRunner([pUi] { pUi->ShowMessageTextsDisplay(); });
    }
    view.m_pfnApplyBlockParams = [pUi](int nTypeCode, const BlockParamRecord& record) {
        pUi->ApplyBlockParams(nTypeCode, record);
    };
    // The running blocks reach the open sheets and the display through the simulation.
    if (CSimWindow* pSim = CSimWindow::Of(&view)) {
        pSim->m_pfnRefreshLiveValues = [pUi](CBlockObj& block) { pUi->RefreshLiveValues(block); };
        pSim->m_pfnShowMessageTextsDisplay = [pUi] { pUi->ShowMessageTextsDisplay(); };
        pSim->Frame().m_pfnCloseSheets = [pUi] { pUi->CloseSheets(); };
    }
    return pUi;
}

BlockSheetContext CBlockPropertiesUi::Context() const {
    BlockSheetContext context;
    context.pDoc = &m_view.Document();
    context.bSimulating = IsSimulating();
    context.pFactory = &m_factory;
    context.services = m_services.services;
    context.simTexts = m_services.simTexts;
    context.pfnShowHelp = m_services.pfnShowHelp;
    CDorvaView* pView = &m_view;
    context.pfnCloseValuePopup = [pView] { pView->CloseValuePopup(); };
    context.pfnIsValuePopupOrSheet = m_services.pfnIsValuePopupOrSheet;
    return context;
}

std::unique_ptr<CAllPropertySheet> CBlockPropertiesUi::MakeSheet(int nType, const QString& strCaption) {
    return std::make_unique<CAllPropertySheet>(nType, strCaption, Context(), &m_view);
}

CDorvaDoc& CBlockPropertiesUi::Doc() { return m_view.Document(); }

bool CBlockPropertiesUi::IsSimulating() const { return m_view.EditMode() == MODE_SIMULATION; }

void CBlockPropertiesUi::UpdateLineEndNumbers(int nOldNumber) {
    if (CViewEditOps* pOps = m_view.EditOps()) pOps->UpdateLineEndNumbers(nOldNumber);
}

void CBlockPropertiesUi::RemoveBlockWidgets(const CBlockObj& block) {
    if (CViewEditOps* pOps = m_view.EditOps()) pOps->RemoveBlockWidgets(block);
}

void CBlockPropertiesUi::RemoveOperandWidgets(int nOperand) {
    if (CViewEditOps* pOps = m_view.EditOps()) pOps->RemoveOperandWidgets(nOperand);
}

void CBlockPropertiesUi::WriteBackKeepingRooms(const std::function<void()>& writeBack) {
    if (CViewEditOps* pOps = m_view.EditOps())
        pOps->ChangeKeepingRooms(writeBack);
    else
        writeBack();
}

std::unique_ptr<IBlockSheet> CBlockPropertiesUi::CreateBlockSheet(int nType, const QString& strCaption) {
    return std::make_unique<CModalSheet>(MakeSheet(nType, strCaption), m_pfnRunModal);
}

std::unique_ptr<CPropShLadIO> CBlockPropertiesUi::MakeLadderSheet(CBlockObj& element,
                                                                  const QString& strCaption) {
    LadderSheetContext context;
    context.pDoc = &m_view.Document();
    context.bSimulating = IsSimulating();
    context.services = m_services.services;
    context.simTexts = m_services.simTexts;
    context.pfnApplyBlockParams = m_services.pfnApplyBlockParams;
    if (!context.pfnApplyBlockParams)
        context.pfnApplyBlockParams = [pView = &m_view](int nTypeCode, const BlockParamRecord& record) {
            pView->OnApplyBlockParams(nTypeCode, record);
        };
    return std::make_unique<CPropShLadIO>(element, strCaption, std::move(context), &m_view);
}

std::unique_ptr<ILadderSheet> CBlockPropertiesUi::CreateLadderSheet(CBlockObj& element,
                                                                    const QString& strCaption) {
    return std::make_unique<CModalLadderSheet>(MakeLadderSheet(element, strCaption), m_pfnRunLadderModal);
}

std::vector<CPropShLadIO*> CBlockPropertiesUi::OpenLadderSheets() const {
    std::vector<CPropShLadIO*> sheets;
    for (const auto& p : m_ladderSheets)
        if (p) sheets.push_back(p.data());
    return sheets;
}

bool CBlockPropertiesUi::IsLadderSheetOpen(const CBlockObj& element) const {
    for (CPropShLadIO* p : OpenLadderSheets())
        if (&p->Element() == &element) return true;
    return false;
}

ILadderSheet* CBlockPropertiesUi::CreateModelessLadderSheet(CBlockObj& element, const QString& strCaption) {
    if (IsLadderSheetOpen(element)) return nullptr;
    CPropShLadIO* pSheet = MakeLadderSheet(element, strCaption).release();
    pSheet->m_pfnDestroyed = [this](CPropShLadIO& sheet) {
        std::erase_if(m_ladderSheets, [&sheet](const auto& p) { return !p || p.data() == &sheet; });
    };
    return pSheet;
}

void CBlockPropertiesUi::ShowLadderSheetModeless(ILadderSheet& sheet) {
    auto& window = static_cast<CPropShLadIO&>(sheet);
    m_ladderSheets.emplace_back(&window);
    window.ShowModeless();
}

std::vector<CAllPropertySheet*> CBlockPropertiesUi::OpenSheets() const {
    std::vector<CAllPropertySheet*> sheets;
    for (const auto& p : m_sheets)
        if (p) sheets.push_back(p.data());
    return sheets;
}

bool CBlockPropertiesUi::IsBlockSheetOpen(int nNumber) const {
    for (CAllPropertySheet* p : OpenSheets())
        if (p->BlockNumber() == nNumber) return true;
    return false;
}

IBlockSheet* CBlockPropertiesUi::CreateModelessBlockSheet(CBlockObj& block, const QString& strCaption) {
    if (IsBlockSheetOpen(block.m_nNumber)) return nullptr;
    CAllPropertySheet* pSheet = MakeSheet(block.m_nType, strCaption).release();
    pSheet->m_pfnDestroyed = [this](CAllPropertySheet& sheet) {
        std::erase_if(m_sheets, [&sheet](const auto& p) { return !p || p.data() == &sheet; });
    };
    pSheet->m_pfnApply = [this](CAllPropertySheet& sheet) { return ApplySheet(sheet); };
    return pSheet;
}

void CBlockPropertiesUi::ShowBlockSheetModeless(IBlockSheet& sheet) {
    auto& window = static_cast<CAllPropertySheet&>(sheet);
    m_sheets.emplace_back(&window);
    window.ShowModeless();
    // Some families show their value at once rather than from the next scan.
    if (CBlockObj* pBlock = Doc().FindObjectByNumber(window.BlockNumber());
        pBlock && ShowsValueAtOnce(*pBlock))
        RefreshLiveValues(*pBlock);
}

// ---- Simulation

bool CBlockPropertiesUi::ApplySheet(CAllPropertySheet& sheet) {
    CDorvaDoc& doc = Doc();
    CBlockObj* pBlock = doc.FindObjectByNumber(sheet.BlockNumber());
    const CBlockFamilyTable::Row* pRow = pBlock ? m_families.Find(*pBlock) : nullptr;
    ApplyOutcome outcome =
        ApplyRecord::Build({sheet, sheet.Type(), sheet.BlockNumber(), doc,
                            pRow ? pRow->pMapping.get() : nullptr, m_services.services.texts});
    if (outcome.bRefused) {
        if (!outcome.strRefusal.isEmpty() && m_services.services.pUi)
            m_services.services.pUi->MessageBox(outcome.strRefusal, QString(), MsgIcon::exclamation,
                                                MsgButtons::ok);
        return false;
    }
    sheet.ShowApplyOutcome(outcome);
    m_view.OnApplyBlockParams(sheet.Type(), outcome.record);
    doc.SetModifiedFlag(true);
    doc.TakeUndoSnapshot();
    return true;
}

void CBlockPropertiesUi::ApplyBlockParams(int nTypeCode, const BlockParamRecord& record) {
    WriteBackKeepingRooms([&] { CBlockParamApplier(*this).Apply(nTypeCode, record); });
}

void CBlockPropertiesUi::RefreshLiveValues(CBlockObj& block) {
    // Every running block calls here on every scan; most have no open sheet.
    const bool bBlockHasSheet = std::any_of(m_sheets.begin(), m_sheets.end(), [&block](const auto& p) {
        return p && p->BlockNumber() == block.m_nNumber;
    });
    if (!bBlockHasSheet) return;
    m_liveSheets.clear();
    for (const auto& p : m_sheets)
        if (p) m_liveSheets.push_back(p.data());
    LiveValues::Refresh(m_liveSheets, block, m_pfnSimContext());
}

void CBlockPropertiesUi::ShowMessageTextsDisplay() {
    MessageTextsDisplay::Show(Doc(), m_pfnSimContext(), *m_pDisplay);
}

void CBlockPropertiesUi::CloseSheets() {
    for (CAllPropertySheet* pSheet : OpenSheets()) pSheet->reject();
    m_pDisplay->Close();
}

CBlockObj* CBlockPropertiesUi::CurrentBlock() const { return m_view.Editor().m_pCurBlock; }

void CBlockPropertiesUi::SetCurrentBlock(CBlockObj* pBlock) { m_view.Editor().m_pCurBlock = pBlock; }

MsgPriorityTable& CBlockPropertiesUi::MsgPriorities() { return m_view.Editor().MsgPriorities(); }

bool CBlockPropertiesUi::RenumberOpenSheet(int nOldNumber, int nNewNumber) {
    for (CAllPropertySheet* pSheet : OpenSheets())
        if (pSheet->BlockNumber() == nOldNumber) {
            pSheet->SetBlockNumber(nNewNumber);
            return true;
        }
    return false;
}

void CBlockPropertiesUi::RebuildInputBar(CBlockObj& block) {
    if (CSimWindow* pSim = CSimWindow::Of(&m_view); pSim && pSim->InputBar())
        pSim->InputBar()->Rebuild(block);
}

void CBlockPropertiesUi::RebuildOutputBar(CBlockObj& block) {
    if (CSimWindow* pSim = CSimWindow::Of(&m_view); pSim && pSim->OutputBar())
        pSim->OutputBar()->Rebuild(block);
}

void CBlockPropertiesUi::RecreateMessageTextsDisplay() {
    if (!m_pDisplay->IsOpen()) return;
    m_pDisplay->Close();
    m_pDisplay->Open(MessageTextsDisplay::Title());
}

void CBlockPropertiesUi::InvalidateView() { m_view.InvalidateView(); }
