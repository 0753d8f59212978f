#include "simulation/simwindow.h"

#include <QMainWindow>
#include <QTimer>

#include "model/dorvadoc.h"
#include "simulation/analogsliderdlg.h"
#include "simulation/simcontrolbardlg.h"
#include "simulation/simiopanel.h"
#include "view/dorvaview.h"

CSimWindow* CSimWindow::Attach(CDorvaView& view, QMainWindow& dockHost, CSimulatingViewSlot& slot,
                               SimTextLoader loader) {
    return new CSimWindow(view, dockHost, slot, std::move(loader));
}

CSimWindow* CSimWindow::Of(const QWidget* pView) {
    return pView ? pView->findChild<CSimWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

CSimWindow::CSimWindow(CDorvaView& view, QMainWindow& dockHost, CSimulatingViewSlot& slot,
                       SimTextLoader loader)
    : QObject(&view),
      m_view(view),
      m_loader(loader),
      m_frame(view.Editor(), view, slot),
      m_bars(dockHost, std::move(loader)) {
    view.SetScan(&m_frame.Scan());
    view.m_pfnToggleSimulation = [this] { m_frame.ToggleSimulation(); };
    view.m_pfnSimulationState = [this] { return m_frame.SimulationState(); };
    view.m_pfnUpdateSimulation = [this](bool& bEnabled, bool& bChecked) {
        m_frame.OnUpdateSimulation(bEnabled, bChecked);
    };
    view.m_pfnPowerButtonHeld = [this] { return m_frame.IsPowerButtonHeld(); };
    view.m_pfnPowerButtonUp = [this] {
        m_frame.OnPowerButtonUp();
        RefreshPanel();
    };

    m_frame.m_pServices = this;
    view.m_pfnShowAnalogValuePopup = [this](CBlockObj& block) { ShowAnalogValuePopup(block); };
    view.m_pfnCloseValuePopup = [this] { CloseValuePopup(); };
    m_bars.m_pfnMakeInputsPanel = [this](QWidget* pParent) {
        m_pInputBar = new CSimInputBar(m_view.Editor().Doc(), pParent);
        return m_pInputBar.data();
    };
    m_bars.m_pfnMakeOutputsPanel = [this](QWidget* pParent) {
        m_pOutputBar = new CSimOutputBar(m_view.Editor().Doc(), pParent);
        return m_pOutputBar.data();
    };
    m_frame.m_pfnCreateBars = [this] {
        m_bars.Create(new CSimControlBarDlg(*m_frame.ControlBar(), m_frame.Clock(), m_view, m_loader));
    };
    m_frame.m_pfnDestroyBars = [this] { m_bars.Destroy(); };
    m_frame.m_pfnRepaintBars = [this] { m_bars.RepaintNow(); };
    m_frame.m_pfnTicked = [this] { RefreshPanel(); };
    m_frame.m_pfnFocusView = [this] { m_view.setFocus(); };
    m_frame.m_pfnCloseValuePopup = [this] { m_view.CloseValuePopup(); };
}

CSimWindow::~CSimWindow() { delete m_pPopup.data(); }

void CSimWindow::ShowAnalogValuePopup(CBlockObj& block) {
    if (m_pPopup && &m_pPopup->Block() == &block) return;
    CloseValuePopup();
    // A window of the editor's main window, which keeps it above it.
    m_pPopup = new CAnalogSliderDlg(m_view.Editor().Doc(), block, m_view.window());
    m_pPopup->m_pfnKeyAction = [this](const ValuePopup::KeyAction& action) {
        // The popup goes after its own key handling has returned.
        QTimer::singleShot(0, this, [this] { CloseValuePopup(); });
        if (action.bClose) return;
        m_view.PostViewCommand(action.nViewCommand);
        if (!action.nSecondCommand) return;
        if (action.bSecondToMainFrame)
            m_view.PostFrameCommand(action.nSecondCommand);
        else
            m_view.PostViewCommand(action.nSecondCommand);
    };
    // Left of the block by eight block widths, level with its top.
    const QPoint ptClient =
        QPoint(block.m_ptPos.x() - 8 * block.m_nWidth, block.m_ptPos.y()) - m_view.ScrollPosition();
    m_pPopup->move(m_view.viewport()->mapToGlobal(ptClient));
    m_pPopup->show();
}

void CSimWindow::CloseValuePopup() {
    if (!m_pPopup) return;
    delete m_pPopup.data();
    if (QWidget* pGrabber = QWidget::mouseGrabber()) pGrabber->releaseMouse();
}

void CSimWindow::RefreshPanel() {
    if (CSimControlBarDlg* pPanel = m_bars.ControlPanel()) pPanel->Refresh();
    // Ladder contacts switched in the view report to no panel: the buttons follow each tick.
    if (m_pInputBar) m_pInputBar->RefreshButtons();
}

void CSimWindow::RefreshLiveValues(CBlockObj& block) {
    if (m_pfnRefreshLiveValues) m_pfnRefreshLiveValues(block);
}

void CSimWindow::ShowMessageTextsDisplay() {
    if (m_pfnShowMessageTextsDisplay) m_pfnShowMessageTextsDisplay();
}

void CSimWindow::UpdateInputControl(CBlockObj& block) {
    if (m_pInputBar) m_pInputBar->UpdateInputControl(block);
}

void CSimWindow::UpdateOutputControl(CBlockObj& block) {
    if (m_pOutputBar) m_pOutputBar->UpdateOutputControl(block);
}

void CSimWindow::ToggleBar(int nBar) {
    if (!m_bars.Toggle(nBar)) return;
    // A hidden bar is repainted by the next tick once it shows again.
    if (!m_bars.IsVisible(nBar)) m_frame.m_bBarsPainted = 0;
}
