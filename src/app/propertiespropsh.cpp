#include "app/propertiespropsh.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "app/comsetting.h"
#include "app/propertiespages.h"
#include "app/selecthardware.h"
#include "app/startupbmp.h"
#include "pages/comment.h"
#include "toolkit/standardbuttons.h"

namespace {
struct TabTitle {
    const char* pszEnglish;
    int nChineseId;
};
constexpr TabTitle kTitles[] = {{"General", 175}, {"Comment", 170},     {"Parameter", 1423},
                                {"Protect", 176}, {"COM0", 177},        {"COM1", 178},
                                {"COM2", 179},    {"LCD Setting", 181}, {"Hardware", 180}};

// The sheet's buttons take the Chinese texts of their ids with the Chinese interface.
QString ChineseButtonText(int nId) { return g_bChineseUi ? ChineseText(nId) : QString(); }
}  // namespace

CPropertiesPropSh::CPropertiesPropSh(PageServices services, QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Properties"));
    m_pTabs = new QTabWidget(this);
    m_pGeneral = new CGeneral(services);
    m_pComment = new CComment(services);
    m_pParameter = new CParameter(services);
    m_pProtect = new CProtect(services);
    for (CComSetting*& pPort : m_pPorts) pPort = new CComSetting(services);
    m_pLcdSetting = new CStartUpBmp(services);
    m_pHardware = new CSelectHardware(services);
    CParamPage* const pages[] = {m_pGeneral,  m_pComment,  m_pParameter,  m_pProtect, m_pPorts[0],
                                 m_pPorts[1], m_pPorts[2], m_pLcdSetting, m_pHardware};
    for (int i = 0; i < kPageCount; ++i) {
        QString strTitle = QString::fromLatin1(kTitles[i].pszEnglish);
        if (g_bChineseUi) {
            const QString strChinese = ChineseText(kTitles[i].nChineseId);
            if (!strChinese.isEmpty()) strTitle = strChinese;
        }
        m_pTabs->addTab(pages[i], strTitle);
    }

    auto* pButtons = new QDialogButtonBox(this);
    QPushButton* pOk = m_pOk = AddStandardButton(*pButtons, SheetButton::kOk, ChineseButtonText);
    QPushButton* pCancel = AddStandardButton(*pButtons, SheetButton::kCancel, ChineseButtonText);
    // The Help button is there but does nothing.
    m_pHelp = AddStandardButton(*pButtons, SheetButton::kHelp, ChineseButtonText);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &CPropertiesPropSh::OnOK);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTabs);
    pLayout->addWidget(pButtons);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPropertiesPropSh::OnTabChanged);

    // The Hardware page switches OK with its checks; its double click is the sheet's OK.
    m_pHardware->m_pfnEnableOk = [pOk](bool bEnable) { pOk->setEnabled(bEnable); };
    m_pHardware->m_pfnIsOkEnabled = [pOk] { return pOk->isEnabled(); };
    m_pHardware->m_pfnAcceptSheet = [this] { OnOK(); };
}

CPropertiesPropSh::~CPropertiesPropSh() = default;

PropertiesPages CPropertiesPropSh::Pages() const {
    return {m_pGeneral->Page(),
            m_pComment->Page(),
            m_pParameter->Page(),
            m_pProtect->Page(),
            {m_pPorts[0]->Page(), m_pPorts[1]->Page(), m_pPorts[2]->Page()},
            m_pLcdSetting->Page(),
            m_pHardware->Page()};
}

CParamPage* CPropertiesPropSh::PageAt(int nIndex) const {
    return qobject_cast<CParamPage*>(m_pTabs->widget(nIndex));
}

void CPropertiesPropSh::SetActivePage(int nPage) { m_pTabs->setCurrentIndex(nPage); }

void CPropertiesPropSh::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // The page shown first is set up now, after the pages took their values.
    OnTabChanged(m_pTabs->currentIndex());
}

bool CPropertiesPropSh::WasShown(int nPage) const {
    const CParamPage* pPage = PageAt(nPage);
    return pPage && pPage->IsInitialised();
}

void CPropertiesPropSh::OnTabChanged(int nIndex) {
    if (m_bSwitchingBack) return;
    CParamPage* pLeft = PageAt(m_nCurrent);
    if (nIndex != m_nCurrent && pLeft && pLeft->IsInitialised() && !pLeft->OnKillActive()) {
        // The page that failed its check stays active.
        m_bSwitchingBack = true;
        m_pTabs->setCurrentIndex(m_nCurrent);
        m_bSwitchingBack = false;
        return;
    }
    m_nCurrent = nIndex;
    if (CParamPage* pPage = PageAt(nIndex); pPage && !pPage->IsInitialised()) {
        // The comment edit takes its size from the page area the sheet shows.
        if (pPage == m_pComment)
            m_pComment->Page().m_rect = QRect(QPoint(), m_pTabs->currentWidget()->size());
        pPage->OnInitDialog();
    }
}

void CPropertiesPropSh::OnOK() {
    if (!m_pOk->isEnabled()) return;
    CParamPage* pActive = PageAt(m_nCurrent);
    if (pActive && pActive->IsInitialised() && !pActive->OnKillActive()) return;
    for (int i = 0; i < kPageCount; ++i)
        if (WasShown(i)) PageAt(i)->OnOK();
    accept();
}
