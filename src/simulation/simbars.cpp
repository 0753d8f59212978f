#include "simulation/simbars.h"

#include <QMainWindow>
#include <vector>

#include "simulation/simcontrolbardlg.h"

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
    : m_host(host), m_loader(std::move(loader)), m_rows(host, Qt::BottomDockWidgetArea) {
    // A bar dropped on the bottom area docks into its row at once: the dock
    // layout neither animates it there (the rows are fitted again while it
    // moves, and the animation's end would put it back over the view) nor
    // stacks it as a tab behind another bar.
    m_host.setAnimated(false);
    m_host.setDockOptions(m_host.dockOptions() & ~QMainWindow::AllowTabbedDocks);
}

CSimBars::~CSimBars() { Destroy(); }

cdxCDynamicBar* CSimBars::MakeBar(int nBar, cdxCDynamicBarDlg* pPanel) {
    const BarInfo& info = kBars[nBar];
    if (!pPanel) pPanel = new cdxCDynamicBarDlg(fdxAll, flAntiFlicker);
    // The template's size, or more where the panel's controls and texts need
    // it: the panel's initial size, below which the bar does not go. A panel
    // never sized has no size of its own yet (an unshown widget reports a
    // default one).
    const QSize szOwn = pPanel->testAttribute(Qt::WA_Resized) ? pPanel->size() : QSize();
    pPanel->resize(szOwn.expandedTo(pPanel->minimumSize()).expandedTo(info.sizePanel));
    auto* pBar = new cdxCDynamicBar(SimText(m_loader, info.nId, info.pszCaption), pPanel, &m_host);
    pBar->setObjectName(QString::fromLatin1(info.pszObjectName));
    // The bars dock only at the bottom; they may float.
    pBar->setAllowedAreas(Qt::BottomDockWidgetArea);
    if (!pBar->Create()) {
        delete pBar;
        return nullptr;
    }
    return pBar;
}

void CSimBars::Create(CSimControlBarDlg* pControlPanel) {
    Destroy();
    m_pControlPanel = pControlPanel;
    m_pBars[BAR_INPUTS] = MakeBar(BAR_INPUTS, m_pfnMakeInputsPanel ? m_pfnMakeInputsPanel(nullptr) : nullptr);
    m_pBars[BAR_OUTPUTS] =
        MakeBar(BAR_OUTPUTS, m_pfnMakeOutputsPanel ? m_pfnMakeOutputsPanel(nullptr) : nullptr);
    m_pBars[BAR_CONTROL] = MakeBar(BAR_CONTROL, pControlPanel);
    // Each bar docked directly after the one before, in as few rows as fit;
    // a bar that could not be created is left out.
    std::vector<QDockWidget*> bars;
    for (auto& pBar : m_pBars)
        if (pBar) bars.push_back(pBar);
    m_rows.Dock(bars);
    for (QDockWidget* pBar : bars) pBar->show();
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
