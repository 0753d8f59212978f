#include "simulation/simwindow.h"

#include <QMainWindow>

#include "simulation/simcontrolbardlg.h"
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

    m_frame.m_pfnCreateBars = [this] {
        m_bars.Create(new CSimControlBarDlg(*m_frame.ControlBar(), m_frame.Clock(), m_view, m_loader));
    };
    m_frame.m_pfnDestroyBars = [this] { m_bars.Destroy(); };
    m_frame.m_pfnRepaintBars = [this] { m_bars.RepaintNow(); };
    m_frame.m_pfnTicked = [this] { RefreshPanel(); };
    m_frame.m_pfnFocusView = [this] { m_view.setFocus(); };
    m_frame.m_pfnCloseValuePopup = [this] { m_view.CloseValuePopup(); };
}

void CSimWindow::RefreshPanel() {
    if (CSimControlBarDlg* pPanel = m_bars.ControlPanel()) pPanel->Refresh();
}

void CSimWindow::ToggleBar(int nBar) {
    if (!m_bars.Toggle(nBar)) return;
    // A hidden bar is repainted by the next tick once it shows again.
    if (!m_bars.IsVisible(nBar)) m_frame.m_bBarsPainted = 0;
}
