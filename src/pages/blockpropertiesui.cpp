#include "pages/blockpropertiesui.h"

#include "model/dorvadoc.h"
#include "simulation/analogsliderdlg.h"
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

}  // namespace

CBlockPropertiesUi::CBlockPropertiesUi(CDorvaView& view, BlockPropertiesServices services)
    : QObject(&view),
      m_view(view),
      m_services(std::move(services)),
      m_families(BuildFamilyTable()),
      m_factory(BuildPageFactory()),
      m_bridge(*this, m_families) {}

CBlockPropertiesUi::~CBlockPropertiesUi() = default;

CBlockPropertiesUi* CBlockPropertiesUi::Install(CDorvaView& view, BlockPropertiesServices services) {
    auto* pUi = new CBlockPropertiesUi(view, std::move(services));
    if (CViewEditOps* pOps = view.EditOps())
        pOps->SetBlockSheetOpener([pUi](CBlockObj& block) { return pUi->OpenBlockSheet(block); });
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
    context.pfnIsValuePopup = [](QWidget* pWindow) {
        return dynamic_cast<CAnalogSliderDlg*>(pWindow) != nullptr;
    };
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

std::unique_ptr<IBlockSheet> CBlockPropertiesUi::CreateBlockSheet(int nType, const QString& strCaption) {
    return std::make_unique<CModalSheet>(MakeSheet(nType, strCaption), m_pfnRunModal);
}

std::unique_ptr<CPropShLadIO> CBlockPropertiesUi::MakeLadderSheet(CBlockObj& element,
                                                                  const QString& strCaption) {
    LadderSheetContext context;
    context.pDoc = &m_view.Document();
    context.bSimulating = IsSimulating();
    context.services = m_services.services;
    context.pfnApplyBlockParams = m_services.pfnApplyBlockParams;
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
    return pSheet;
}

void CBlockPropertiesUi::ShowBlockSheetModeless(IBlockSheet& sheet) {
    auto& window = static_cast<CAllPropertySheet&>(sheet);
    m_sheets.emplace_back(&window);
    window.ShowModeless();
}
