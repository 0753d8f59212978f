#include "simulation/simframe.h"

#include "model/dorvadoc.h"
#include "simulation/simulatingviewslot.h"
#include "simulation/simulationmode.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"

CSimFrame::CSimFrame(CViewEditor& editor, IViewHost& host, CSimulatingViewSlot& slot, QObject* pParent)
    : QObject(pParent), m_editor(editor), m_host(host), m_slot(slot), m_scan(m_clock, [this] {
          return m_pControlBar.get();
      }) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(CSimClock::kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &CSimFrame::OnSimClockTick);
    m_scan.m_pfnViewResized = [this] { m_bBarsPainted = 0; };
    m_scan.m_pfnViewClosed = [this] { EndSimulationOnClose(); };
}

CSimFrame::~CSimFrame() {
    StopSimClock();
    m_slot.Release(this);
}

bool CSimFrame::IsSimulating() const { return m_editor.m_nEditMode == MODE_SIMULATION; }

void CSimFrame::OnUpdateSimulation(bool& bEnabled, bool& bChecked) const {
    const CDorvaDoc& doc = m_editor.Doc();
    bEnabled = (!doc.m_listObjects.empty() || !doc.m_listComments.empty()) && m_slot.IsFreeFor(this);
    bChecked = IsSimulating();
}

SimRunState CSimFrame::SimulationState() const {
    if (m_pControlBar) return m_pControlBar->State();
    SimRunState state;
    state.nRunState = SIM_RUNNING;
    return state;
}

void CSimFrame::OnPowerButtonUp() {
    if (m_pControlBar) m_pControlBar->OnPowerButtonUp();
    m_host.InvalidateView();
}

void CSimFrame::ToggleSimulation() {
    if (IsSimulating())
        Leave();
    else if (m_slot.IsFreeFor(this))
        Enter();
}

void CSimFrame::Enter() {
    m_slot.Take(this);
    // The blocks start from the time at which the clock last stopped; the
    // clock then restarts from the PC's time and the scans take over.
    m_scan.SetServices(m_pServices);
    SimulationMode::Enter(m_editor, m_clock.GetSimTime(), m_pServices);
    m_pControlBar = std::make_unique<CSimControlBar>(m_editor.Doc(), m_clock);
    m_pControlBar->m_pfnInvalidateView = [this] { m_host.InvalidateView(); };
    if (m_pfnCreateBars) m_pfnCreateBars();
    m_bBarsPainted = 0;
    StartSimClock();
    m_host.InvalidateView();
}

void CSimFrame::Leave() {
    if (m_pfnFocusView) m_pfnFocusView();
    SimulationMode::LeaveMode(m_editor);
    m_slot.Release(this);
    // The clock stops first, so no tick reaches the bars while they go.
    StopSimClock();
    if (m_pfnDestroyBars) m_pfnDestroyBars();
    m_pControlBar.reset();
    if (m_pfnCloseValuePopup) m_pfnCloseValuePopup();
    if (m_pfnCloseSheets) m_pfnCloseSheets();
    SimulationMode::ResetAfterLeaving(m_editor);
    m_host.InvalidateView();
}

void CSimFrame::EndSimulationOnClose() {
    StopSimClock();
    if (m_pfnDestroyBars) m_pfnDestroyBars();
    m_pControlBar.reset();
    SimulationMode::LeaveMode(m_editor);
    m_slot.Release(this);
}

void CSimFrame::StartSimClock() {
    m_clock.Start();
    m_timer.start();
}

void CSimFrame::StopSimClock() { m_timer.stop(); }

void CSimFrame::OnSimClockTick() {
    if (!m_pControlBar) return;
    m_clock.AdvanceTick();
    const SimRunState state = m_pControlBar->State();
    if (state.nStepState == STEP_ACTIVE && state.nStepUnit == CSimControlBar::UNIT_CYCLES &&
        m_clock.CheckStepCycle())
        m_pControlBar->StepCycles();
    m_host.InvalidateView();
    if (m_pfnTicked) m_pfnTicked();
    if (!m_bBarsPainted) {
        m_bBarsPainted = 1;
        if (m_pfnRepaintBars) m_pfnRepaintBars();
    }
}
