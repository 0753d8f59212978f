#include "pages/allpropertysheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/applyrecord.h"
#include "pages/comment.h"
#include "pages/constantsiopardata.h"
#include "pages/pagefactory.h"
#include "pages/sheettable.h"
#include "simulation/simulation.h"

namespace {

// The simulation page's title in the Chinese text map is the Simulation
// command's menu text: the title is its text before the mnemonic and the tab.
QString TitleFromMenuText(QString strText) {
    strText = strText.section(QLatin1Char('\t'), 0, 0);
    const int nMnemonic = strText.indexOf(QLatin1String("(&"));
    if (nMnemonic >= 0) strText.truncate(nMnemonic);
    return strText.remove(QLatin1Char('&')).trimmed();
}

// The timer types whose time parameter a reference may supply; a closed
// modeless sheet puts their time back to 0 in seconds:hundredths.
bool ResetsReferencedTime(int nType) { return nType == 400 || nType == 401 || nType == 403; }
constexpr int kSecondsHundredths = 2;

}  // namespace

CAllPropertySheet::CAllPropertySheet(int nType, const QString& strCaption, BlockSheetContext context,
                                     QWidget* pParent, int nFirstPage)
    : CPageSheet(pParent), m_nType(nType), m_context(std::move(context)) {
    m_nCurrentTab = nFirstPage;
    setWindowTitle(strCaption);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pTabs = new QTabWidget(this);
    pLayout->addWidget(m_pTabs);
    AddPages();
    if (m_pTypePage && m_pTypePage->FollowsSheetSize())
        pLayout->setSizeConstraint(QLayout::SetDefaultConstraint);

    // The block sheet's buttons take the Chinese texts of their ids with the
    // Chinese interface.
    AddButtonRow(*pLayout, m_context.bSimulating,
                 [texts = m_context.services.texts](int nId) { return texts.Chinese(nId); });
    Button(SheetButton::kApply)->setEnabled(false);
    SetTitles();

    // The activation moving into the sheet from another window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* pOld, QWidget* pNow) {
        if (pNow && pNow->window() == this && pOld && pOld->window() != this) OnActivate(pOld->window());
    });
}

CAllPropertySheet::~CAllPropertySheet() = default;

void CAllPropertySheet::AddPages() {
    const bool bNewer = m_context.pDoc && m_context.pDoc->IsNewerSeries();
    const PageContext pageContext{m_context.pDoc, m_context.bSimulating};
    const auto make = [this, &pageContext](const char* pszClass) -> CParamPage* {
        if (!m_context.pFactory) return nullptr;
        CParamPage* pPage = m_context.pFactory->Create(pszClass, m_context.services, m_pTabs);
        if (!pPage) return nullptr;
        pPage->Data().m_context = pageContext;
        pPage->Data().m_pfnModified = [this](bool bModified) {
            if (bModified) Button(SheetButton::kApply)->setEnabled(true);
        };
        pPage->Data().m_pfnDocumentEdited = [pDoc = m_context.pDoc] {
            if (!pDoc) return;
            pDoc->SetModifiedFlag(true);
            pDoc->TakeUndoSnapshot();
        };
        return pPage;
    };
    m_pTypePage = make(SheetTable::TypePageClass(m_nType, bNewer));
    if (m_pTypePage) {
        if (SheetTable::PageReceivesType(m_nType)) m_pTypePage->Data().m_nType = m_nType;
        m_pTabs->addTab(m_pTypePage, m_pTypePage->windowTitle());
    }
    if (m_nType == SheetTable::kWeeklyTimer)
        for (CParamPage*& pCam : m_camPages)
            if ((pCam = make("CWeeklyCams1"))) m_pTabs->addTab(pCam, pCam->windowTitle());

    m_pComment = new CComment(m_context.services, m_pTabs);
    m_pComment->Data().m_context = pageContext;
    m_pTabs->addTab(m_pComment, m_pComment->windowTitle());
    if (SheetTable::HasSimulationPage(m_nType)) {
        m_pSimulation = new CSimulation(m_context.simTexts, m_pTabs);
        m_pSimulation->m_pDoc = m_context.pDoc;
        m_pTabs->addTab(m_pSimulation, m_pSimulation->windowTitle());
    }
}

void CAllPropertySheet::SetTitles() {
    const PageTexts& texts = m_context.services.texts;
    if (!texts.bChinese) return;
    const auto title = [this, &texts](QWidget* pPage, int nKey, bool bMenuText = false) {
        const int nIndex = pPage ? m_pTabs->indexOf(pPage) : -1;
        const QString strText = texts.Chinese(nKey);
        if (nIndex >= 0 && !strText.isEmpty())
            m_pTabs->setTabText(nIndex, bMenuText ? TitleFromMenuText(strText) : strText);
    };
    const bool bWeekly = m_nType == SheetTable::kWeeklyTimer;
    title(m_pTypePage, bWeekly ? SheetTable::kWeeklyGeneralTitleKey : SheetTable::kTypePageTitleKey);
    for (int i = 0; i < SheetTable::kWeeklyCamPages; ++i) title(m_camPages[i], SheetTable::kCamTitleKeys[i]);
    title(m_pComment, SheetTable::kCommentTitleKey);
    title(m_pSimulation, SheetTable::kSimulationTitleKey, true);
}

// ---- IBlockSheet

QString& CAllPropertySheet::CommentText() { return m_pComment->Page().m_strText; }

CParamPageData* CAllPropertySheet::TypePage() { return m_pTypePage ? &m_pTypePage->Data() : nullptr; }

CParamPageData* CAllPropertySheet::ExtraPage(int nIndex) {
    if (nIndex < 1 || nIndex > SheetTable::kWeeklyCamPages) return nullptr;
    CParamPage* pPage = m_camPages[nIndex - 1];
    return pPage ? &pPage->Data() : nullptr;
}

SimulationPageData* CAllPropertySheet::SimulationPage() {
    return m_pSimulation ? &m_pSimulation->m_data : nullptr;
}

void CAllPropertySheet::SetBlockNumber(int nNumber) {
    m_nBlockNumber = nNumber;
    if (m_pTypePage) m_pTypePage->Data().m_nBlockNumber = nNumber;
    if (m_pSimulation && m_context.pDoc)
        m_pSimulation->m_pBlock = m_context.pDoc->FindObjectByNumber(nNumber);
}

bool CAllPropertySheet::DoModal() {
    OnInitDialog();
    return exec() == QDialog::Accepted;
}

void CAllPropertySheet::ShowModeless() {
    OnInitDialog();
    show();
}

// ---- Initialisation

void CAllPropertySheet::OnInitDialog() {
    if (m_bInitialised) return;
    m_bInitialised = true;
    // The type page gets its window at once, the others when first shown.
    if (m_pTypePage) m_pTypePage->OnInitDialog();
    RestoreButtonRow();
    GrowForValueGroup(m_nType == 408 || m_nType == 409 ? 50 : 30);
    if (m_pTypePage) {
        const QRect rcType(QPoint(0, 0), m_pTypePage->size());
        m_pComment->Page().m_rect = rcType;
        if (m_pSimulation && SheetTable::SizesSimulationPage(m_nType))
            m_pSimulation->setFixedSize(m_pSimulation->size().expandedTo(rcType.size()));
    }
    if (!m_context.services.texts.bChinese) {
        if (const QString strCaption = SheetTable::TimerGroupCaption(m_nType);
            m_pTypePage && !strCaption.isEmpty())
            m_pTypePage->SetText(1007, strCaption);
    } else {
        TranslateControls();
    }
    LayOutTallMessageSheet();

    const int nFirst = std::clamp(m_nCurrentTab, 0, std::max(0, m_pTabs->count() - 1));
    m_pTabs->setCurrentIndex(nFirst);
    m_nCurrentTab = nFirst;
    EnterPage(nFirst);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CAllPropertySheet::OnTabChanged);
}

void CAllPropertySheet::RestoreButtonRow() {
    // A modeless sheet keeps OK, Cancel, Apply and Help, shown and enabled.
    if (!m_context.bSimulating) return;
    for (int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kApply, SheetButton::kHelp}) {
        Button(nId)->show();
        Button(nId)->setEnabled(true);
    }
}

void CAllPropertySheet::GrowForValueGroup(int nHeight) {
    if (!m_context.bSimulating || !m_pTypePage) return;
    // The table leaves out some types whose page shows the group all the
    // same (the relay page's value blocks): they get the band as well.
    if (SheetTable::ValueGroupHeight(m_nType) == 0 && !m_pTypePage->ValueGroup()) return;
    // Every page that shows the group gets the band: the weekly timer's cam
    // pages too, which make their group when first shown. The tabs and the
    // sheet follow the pages' heights through the layout.
    for (CParamPage* pPage : {m_pTypePage, m_camPages[0], m_camPages[1], m_camPages[2]})
        if (pPage) pPage->AddValueBand(nHeight);
}

void CAllPropertySheet::TranslateControls() {
    const PageTexts& texts = m_context.services.texts;
    const bool bNewer = m_context.pDoc && m_context.pDoc->IsNewerSeries();
    if (m_pTypePage)
        for (const SheetTable::ControlText& t : SheetTable::ChineseControlTexts(m_nType, bNewer)) {
            const QString strText = t.bStringTable ? texts.Load(t.nKey, QString()) : texts.Chinese(t.nKey);
            // A key the map lacks leaves the control's text.
            if (!strText.isEmpty()) m_pTypePage->SetText(t.nControl, strText);
        }
}

void CAllPropertySheet::LayOutTallMessageSheet() {
    if (m_nType != 810 || !m_pTypePage || qstrcmp(m_pTypePage->Data().ClassName(), "CMessageTexts_New") != 0)
        return;
    const QScreen* pScreen = screen();
    if (!pScreen || sizeHint().height() <= pScreen->availableGeometry().height()) return;
    // OK, Cancel and Apply move into a column at the right of the pages.
    auto* pLayout = static_cast<QVBoxLayout*>(layout());
    auto* pRow = findChild<QHBoxLayout*>(QStringLiteral("buttonRow"));
    pLayout->removeItem(pRow);
    pLayout->removeWidget(m_pTabs);
    auto* pColumn = new QVBoxLayout;
    for (int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kApply})
        pColumn->addWidget(Button(nId));
    pColumn->addStretch();
    auto* pSide = new QHBoxLayout;
    pSide->addWidget(m_pTabs);
    pSide->addLayout(pColumn);
    pLayout->addLayout(pSide);
    pLayout->addLayout(pRow);
}

// ---- Pages

bool CAllPropertySheet::LeavePage(int nIndex) {
    QWidget* pPage = m_pTabs->widget(nIndex);
    if (auto* pParam = qobject_cast<CParamPage*>(pPage))
        return !pParam->IsInitialised() || pParam->OnKillActive();
    if (pPage == m_pSimulation) m_pSimulation->UpdateData(true);
    return true;
}

void CAllPropertySheet::EnterPage(int nIndex) {
    QWidget* pPage = m_pTabs->widget(nIndex);
    if (auto* pParam = qobject_cast<CParamPage*>(pPage)) {
        pParam->OnInitDialog();
    } else if (pPage == m_pSimulation && !m_bSimulationInitialised) {
        m_bSimulationInitialised = true;
        m_pSimulation->OnInitDialog();
    }
}

bool CAllPropertySheet::FinishPages() {
    if (!LeavePage(m_pTabs->currentIndex())) return false;
    for (int i = 0; i < m_pTabs->count(); ++i) {
        QWidget* pPage = m_pTabs->widget(i);
        if (auto* pParam = qobject_cast<CParamPage*>(pPage); pParam && pParam->IsInitialised())
            pParam->OnOK();
        if (pPage == m_pSimulation && m_bSimulationInitialised) m_pSimulation->OnOK();
    }
    return true;
}

// ---- Buttons

bool CAllPropertySheet::OnCommand(int nId) {
    if (nId == SheetButton::kHelp) {
        OnHelp();
        return true;
    }
    if (!IsModeless()) {
        if (nId == SheetButton::kOk) accept();
        if (nId == SheetButton::kCancel) reject();
        return true;
    }
    const auto apply = [this] {
        const bool bDone = OnApply();
        if (bDone) Button(SheetButton::kApply)->setEnabled(false);
        return bDone;
    };
    switch (nId) {
        case SheetButton::kOk:
            if (apply()) Destroy();
            return true;
        case SheetButton::kCancel:
            Destroy();
            return true;
        case SheetButton::kApply:
            apply();
            return true;
        default:
            return false;
    }
}

bool CAllPropertySheet::OnApply() {
    // The pages finish their members as for OK, so that Apply and OK send the same values.
    if (!FinishPages()) return false;
    if (m_pfnApply && !m_pfnApply(*this)) return false;
    for (CParamPage* pPage :
         {m_pTypePage, m_camPages[0], m_camPages[1], m_camPages[2], static_cast<CParamPage*>(m_pComment)})
        if (pPage) pPage->Data().SetModified(false);
    if (m_pSimulation) m_pSimulation->SetModified(false);
    if (QWidget* pActive = m_pTabs->currentWidget()) pActive->setFocus();
    return true;
}

void CAllPropertySheet::ShowApplyOutcome(const ApplyOutcome& outcome) {
    if (outcome.caption) setWindowTitle(*outcome.caption);
    if (m_pTypePage && outcome.valueText) m_pTypePage->ShowCurrentValue(*outcome.valueText);
    if (m_pTypePage && outcome.bClearHighSpeedCheck) m_pTypePage->SetCheck(IoParControl::kHighSpeed, 0);
    // The simulation page's edits show the sent values when it is in front.
    if (m_pSimulation && outcome.bSimulationPageChanged && m_pTabs->currentWidget() == m_pSimulation)
        m_pSimulation->UpdateData(false);
}

bool CAllPropertySheet::ShowsCommentPage() const { return m_pTabs->currentWidget() == m_pComment; }

void CAllPropertySheet::ShowCurrentValue(const QString& strText) {
    if (m_nType != SheetTable::kWeeklyTimer) {
        if (m_pTypePage) m_pTypePage->ShowCurrentValue(strText);
        return;
    }
    // The weekly timer shows its value on the cam page in front only.
    for (CParamPage* pCam : m_camPages)
        if (pCam && m_pTabs->currentWidget() == pCam) pCam->ShowCurrentValue(strText);
}

void CAllPropertySheet::OnHelp() {
    if (m_context.pfnShowHelp) m_context.pfnShowHelp(SheetTable::HelpId(m_nType));
}

void CAllPropertySheet::OnQuerySiblings(int wParam) {
    if (m_pTypePage && qstrcmp(m_pTypePage->Data().ClassName(), "CWeeklyGeneral") == 0)
        g_bWeeklyPulseOutput = wParam;
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (auto* pPage = qobject_cast<CParamPage*>(m_pTabs->widget(i)))
            pPage->Data().OnQuerySiblings(wParam);
}

void CAllPropertySheet::OnActivate(QWidget* pOther) {
    if (!IsModeless() || !pOther) return;
    if (!m_context.pfnIsValuePopupOrSheet || !m_context.pfnIsValuePopupOrSheet(pOther) ||
        !m_context.pfnCloseValuePopup)
        return;
    // The activation is still being moved away from the popup's window, which
    // must outlive the move: the popup closes once it is over.
    QTimer::singleShot(0, this, [this] { m_context.pfnCloseValuePopup(); });
}

// ---- End of a modeless sheet

void CAllPropertySheet::PostNcDestroy() {
    if (!IsModeless()) return;
    CBlockObj* pBlock = ResetsReferencedTime(m_nType) && m_context.pDoc
                            ? m_context.pDoc->FindObjectByNumber(m_nBlockNumber)
                            : nullptr;
    if (pBlock && pBlock->m_bUseRef[0]) {
        // P9 and P10 hold the time, P11 its time base.
        const bool bChanged =
            pBlock->m_nPar8 != 0 || pBlock->m_nPar9 != 0 || pBlock->m_nPar10 != kSecondsHundredths;
        pBlock->m_nPar8 = 0;
        pBlock->m_nPar9 = 0;
        pBlock->m_nPar10 = kSecondsHundredths;
        // The reset is an edit of the document: saved with it and undoable.
        if (bChanged) {
            m_context.pDoc->SetModifiedFlag(true);
            m_context.pDoc->TakeUndoSnapshot();
        }
    }
    if (m_pfnDestroyed) m_pfnDestroyed(*this);
}
