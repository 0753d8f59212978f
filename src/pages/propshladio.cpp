#include "pages/propshladio.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/allpropertysheet.h"
#include "pages/comment.h"
#include "pages/proppageladio.h"
#include "pages/propshladiodata.h"
#include "simulation/simulation.h"

CPropShLadIO::CPropShLadIO(CBlockObj& element, const QString& strCaption, LadderSheetContext context,
                           QWidget* pParent, int nFirstPage)
    : CPageSheet(pParent), m_element(element), m_context(std::move(context)) {
    m_nCurrentTab = nFirstPage;
    setWindowTitle(strCaption);
    auto* pLayout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    pLayout->addWidget(m_pTabs);

    m_pReference = new CPropPageLadIO(m_pTabs);
    m_pTabs->addTab(m_pReference, m_pReference->windowTitle());
    connect(m_pReference, &CPropPageLadIO::entryDoubleClicked, this, [this] {
        if (IsModeless())
            OnCommand(SheetButton::kOk);
        else
            accept();
    });
    m_pComment = new CComment(m_context.services, m_pTabs);
    m_pComment->Data().m_context = {m_context.pDoc, m_context.bSimulating};
    // The ladder sheet's pages and tabs keep their English texts in both
    // interface languages.
    m_pTabs->addTab(m_pComment, QStringLiteral("Comment"));
    if (LadderSheetApply::HasSimulationPage(element.m_nOperand)) {
        // Only the "Simulation" page takes its own texts in the interface
        // language, as it does in the block sheets.
        m_pSimulation = new CSimulation(m_context.simTexts, m_pTabs);
        m_pSimulation->m_pDoc = m_context.pDoc;
        m_pSimulation->m_pBlock = &element;
        m_pTabs->addTab(m_pSimulation, QStringLiteral("Simulation"));
    }

    // Its buttons read "OK", "Cancel", "Apply" and "Help" in both interface
    // languages, like its pages.
    AddButtonRow(*pLayout, m_context.bSimulating);
}

CPropShLadIO::~CPropShLadIO() = default;

// ---- ILadderSheet

QString& CPropShLadIO::CommentText() { return m_pComment->Page().m_strText; }

SimulationPageData* CPropShLadIO::SimulationPage() {
    return m_pSimulation ? &m_pSimulation->m_data : nullptr;
}

LadderPageData& CPropShLadIO::LadderPage() { return m_pReference->Data().m_members; }

bool CPropShLadIO::DoModal() {
    OnInitDialog();
    return exec() == QDialog::Accepted;
}

void CPropShLadIO::ShowModeless() {
    OnInitDialog();
    show();
}

void CPropShLadIO::OnInitDialog() {
    if (m_bInitialised) return;
    m_bInitialised = true;
    for (int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kApply, SheetButton::kHelp}) {
        if (m_context.bSimulating) {
            Button(nId)->show();
            Button(nId)->setEnabled(true);
        }
    }
    const int nFirst = std::clamp(m_nCurrentTab, 0, m_pTabs->count() - 1);
    m_pTabs->setCurrentIndex(nFirst);
    m_nCurrentTab = nFirst;
    EnterPage(nFirst);
    // The comment's edit fills the page area.
    m_pComment->Page().m_rect = QRect(QPoint(0, 0), m_pTabs->currentWidget()->sizeHint());
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPropShLadIO::OnTabChanged);
    adjustSize();
    if (m_context.bSimulating) resize(width(), height() + kGrowInSimulation);
}

// ---- Pages

bool CPropShLadIO::LeavePage(int nIndex) {
    QWidget* pPage = m_pTabs->widget(nIndex);
    if (pPage == m_pComment) return !m_pComment->IsInitialised() || m_pComment->OnKillActive();
    if (pPage == m_pSimulation && m_bSimulationInitialised) m_pSimulation->UpdateData(true);
    return true;
}

void CPropShLadIO::EnterPage(int nIndex) {
    QWidget* pPage = m_pTabs->widget(nIndex);
    if (pPage == m_pReference) {
        m_pReference->OnInitDialog(m_context.pDoc);
    } else if (pPage == m_pComment) {
        m_pComment->OnInitDialog();
    } else if (pPage == m_pSimulation && !m_bSimulationInitialised) {
        m_bSimulationInitialised = true;
        m_pSimulation->OnInitDialog();
    }
}

bool CPropShLadIO::FinishPages() {
    if (!LeavePage(m_pTabs->currentIndex())) return false;
    if (m_pReference->IsInitialised()) m_pReference->OnOK();
    if (m_pComment->IsInitialised()) m_pComment->OnOK();
    if (m_pSimulation && m_bSimulationInitialised) m_pSimulation->OnOK();
    return true;
}

// ---- Apply

bool CPropShLadIO::OnApply() {
    if (!m_context.pDoc || !LeavePage(m_pTabs->currentIndex())) return false;
    SimulationPageData* pSim = SimulationPage();
    const IoBlockParams record = LadderSheetApply::BuildRecord(
        *m_context.pDoc, m_element, CommentText(), pSim, m_pReference->Data(), m_context.bSimulating);
    // The normalised values show on the simulation page when it is in front.
    if (pSim && m_pTabs->currentWidget() == m_pSimulation) m_pSimulation->UpdateData(false);
    if (m_context.pfnApplyBlockParams)
        m_context.pfnApplyBlockParams(m_element.m_nType, BlockParamRecord(record));
    m_pReference->SetModified(false);
    m_pComment->Data().SetModified(false);
    if (m_pSimulation) m_pSimulation->SetModified(false);
    if (QWidget* pPage = m_pTabs->currentWidget()) pPage->setFocus();
    m_context.pDoc->TakeUndoSnapshot();
    return true;
}

// ---- Buttons

bool CPropShLadIO::OnCommand(int nId) {
    // Help has no topic in this sheet.
    if (nId == SheetButton::kHelp) return true;
    if (!IsModeless()) {
        if (nId == SheetButton::kOk) accept();
        if (nId == SheetButton::kCancel) reject();
        return true;
    }
    switch (nId) {
        case SheetButton::kOk:
            if (OnApply()) Destroy();
            return true;
        case SheetButton::kCancel:
            Destroy();
            return true;
        case SheetButton::kApply:
            OnApply();
            return true;
        default:
            return false;
    }
}

void CPropShLadIO::closeEvent(QCloseEvent* pEvent) {
    if (IsModeless()) {
        pEvent->ignore();
        Destroy();
        return;
    }
    QDialog::closeEvent(pEvent);
}

// ---- End of a modeless sheet

void CPropShLadIO::OnDestroy() {
    if (m_pfnDestroyed) m_pfnDestroyed(*this);
}
