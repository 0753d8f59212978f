#include "simulation/simbars.h"

#include <QMainWindow>

#include "simulation/simcontrolbardlg.h"
#include "toolkit/sizingcontrolbar.h"

namespace {

struct BarInfo {
    int nId;
    const char* pszCaption;
    const char* pszObjectName;
    QSize sizePanel;  // the panel's size in pixels (dialog units at 1.5 x 1.625)
};

constexpr BarInfo kBars[3] = {
    {59426, "Inputs", "SimInputsBar", {869, 44}},
    {59425, "Outputs", "SimOutputsBar", {425, 46}},
    {59424, "Simulation", "SimControlBar", {353, 39}},
};

}  // namespace

CSimBars::CSimBars(QMainWindow& host, SimTextLoader loader)
    : m_host(host), m_loader(std::move(loader)), m_rows(host, Qt::BottomDockWidgetArea) {}

CSimBars::~CSimBars() { Destroy(); }

CSizingControlBar* CSimBars::MakeBar(int nBar, QWidget* pPanel) {
    const BarInfo& info = kBars[nBar];
    auto* pBar = new CSizingControlBar(SimText(m_loader, info.nId, info.pszCaption), &m_host);
    pBar->setObjectName(QString::fromLatin1(info.pszObjectName));
    // The bars dock only at the bottom; they may float.
    pBar->setAllowedAreas(Qt::BottomDockWidgetArea);
    pBar->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    pBar->SetSizingStyle(SCBS_SIZECHILD);
    if (!pPanel) pPanel = new QWidget;
    // The template's size, or more where the panel's texts need it.
    pPanel->setMinimumSize(pPanel->minimumSize().expandedTo(info.sizePanel));
    pBar->SetClientWidget(pPanel);
    const QSize size = pPanel->minimumSize() + QSize(8, 28);
    pBar->SetInitialSize(size);
    pBar->SetMinSizes(size, size, size);
    return pBar;
}

void CSimBars::Create(CSimControlBarDlg* pControlPanel) {
    Destroy();
    m_pControlPanel = pControlPanel;
    m_pBars[BAR_INPUTS] = MakeBar(BAR_INPUTS, m_pfnMakeInputsPanel ? m_pfnMakeInputsPanel(nullptr) : nullptr);
    m_pBars[BAR_OUTPUTS] =
        MakeBar(BAR_OUTPUTS, m_pfnMakeOutputsPanel ? m_pfnMakeOutputsPanel(nullptr) : nullptr);
    m_pBars[BAR_CONTROL] = MakeBar(BAR_CONTROL, pControlPanel);
    // Each bar docked directly after the one before, in as few rows as fit.
    m_rows.Dock({m_pBars[BAR_INPUTS], m_pBars[BAR_OUTPUTS], m_pBars[BAR_CONTROL]});
    for (auto& pBar : m_pBars) pBar->show();
}

void CSimBars::Destroy() {
    m_rows.Dock({});
    for (auto& pBar : m_pBars) {
        if (!pBar) continue;
        pBar->hide();
        delete pBar.data();
    }
}

void CSimBars::RepaintNow() {
    for (auto& pBar : m_pBars)
        if (pBar && pBar->isVisible()) pBar->repaint();
}

bool CSimBars::Toggle(int nBar) {
    CSizingControlBar* pBar = m_pBars[nBar];
    if (!pBar) return false;
    pBar->setVisible(pBar->isHidden());
    if (pBar->isVisible()) RepaintNow();
    return true;
}

bool CSimBars::IsVisible(int nBar) const { return m_pBars[nBar] && !m_pBars[nBar]->isHidden(); }
