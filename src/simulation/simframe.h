#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/simclock.h"
#include "simulation/simcontrolbar.h"
#include "simulation/simulationscan.h"

class CViewEditor;
class IViewHost;
class CSimulatingViewSlot;

// The simulation side of one project window: its simulated clock and the
// 25 ms tick that advances it, the Simulation Control panel's state while
// the view simulates, and the scan the view runs in its paint. Entering and
// leaving simulation run here; what needs widgets (the three bars, the value
// popup, the open sheets, the focus) is reached through the hooks below.
class CSimFrame : public QObject {
    Q_OBJECT
public:
    CSimFrame(CViewEditor& editor, IViewHost& host, CSimulatingViewSlot& slot, QObject* pParent = nullptr);
    ~CSimFrame() override;

    // ---- Hooks of the widget layer.
    // Creates the three bars and shows them; removes them.
    std::function<void()> m_pfnCreateBars;
    std::function<void()> m_pfnDestroyBars;
    // Repaints the bars at once (the first tick after they were made).
    std::function<void()> m_pfnRepaintBars;
    // Every tick, after the view was invalidated: the panel shows the state.
    std::function<void()> m_pfnTicked;
    // Gives the view the keyboard focus.
    std::function<void()> m_pfnFocusView;
    // Closes the analog value popup and the view's modeless block sheets and
    // message-text display (leaving simulation).
    std::function<void()> m_pfnCloseValuePopup;
    std::function<void()> m_pfnCloseSheets;
    // The panels and sheets that blocks update while they run (may be null).
    ISimServices* m_pServices = nullptr;

    // ---- Commands of the view.
    // Enters simulation, or leaves it when the view simulates.
    void ToggleSimulation();
    // The Simulation command's state: enabled when the document has an
    // object or a comment and no other view simulates; checked while this one does.
    void OnUpdateSimulation(bool& bEnabled, bool& bChecked) const;
    bool IsSimulating() const;
    // The panel's run state (running when there is no panel).
    SimRunState SimulationState() const;
    bool IsPowerButtonHeld() const { return m_pControlBar && m_pControlBar->IsPowerButtonHeld(); }
    void OnPowerButtonUp();

    // ---- The clock.
    CSimClock& Clock() { return m_clock; }
    // One tick of the 25 ms timer.
    void OnSimClockTick();
    bool IsClockRunning() const { return m_timer.isActive(); }
    // The bars have been repainted since they were made (or shown again).
    int m_bBarsPainted = 0;

    // The panel while the view simulates, else null.
    CSimControlBar* ControlBar() const { return m_pControlBar.get(); }
    CSimulationScan& Scan() { return m_scan; }

private:
    void Enter();
    void Leave();
    void StartSimClock();
    void StopSimClock();
    // The view is destroyed while it simulates.
    void EndSimulationOnClose();

    CViewEditor& m_editor;
    IViewHost& m_host;
    CSimulatingViewSlot& m_slot;
    CSimClock m_clock;
    QTimer m_timer;
    std::unique_ptr<CSimControlBar> m_pControlBar;
    CSimulationScan m_scan;
};
