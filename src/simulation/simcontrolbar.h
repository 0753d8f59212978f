#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "model/viewcontext.h"
#include "platform/datetime.h"

class CBlockObj;
class CDorvaDoc;
class CSimClock;

// The Simulation Control panel without its widgets: the run and step state
// that every scan, the clock tick and the time blocks read, the stepping
// countdown and its animation, Start, Stop, Suspend/Resume, Step and the
// Power button (a power failure of the device). What the panel shows (icons,
// texts, which controls are enabled and visible) is kept here as state; the
// panel widget reads it after every change.
class CSimControlBar {
public:
    // Entries of the step-unit list.
    enum StepUnit : int { UNIT_CYCLES = 0, UNIT_SECONDS = 1, UNIT_MINUTES = 2, UNIT_HOURS = 3 };

    // Icon ids of the buttons; the Power and clock buttons show their hot
    // icon while checked.
    static constexpr int kIconPowerHot = 188;
    static constexpr int kIconPower = 187;
    static constexpr int kIconStart = 176;
    static constexpr int kIconStop = 177;
    static constexpr int kIconSuspend = 186;  // shown while running
    static constexpr int kIconResume = 184;   // shown while suspended
    static constexpr int kIconStep = 200;
    static constexpr int kIconClockHot = 192;
    static constexpr int kIconClock = 191;
    // The step icon's animation frames 0..3.
    static constexpr int kStepAnimation[4] = {197, 196, 199, 198};

    // A command the panel forwards for a key: to the view, or to the main frame.
    struct PostedCommand {
        bool bToFrame = false;
        int nId = 0;
        bool operator==(const PostedCommand&) const = default;
    };

    // A new panel (entering simulation) runs freely: RUNNING, DISABLED.
    CSimControlBar(CDorvaDoc& doc, CSimClock& clock);

    // ---- State read by the scans, the tick and the blocks.
    SimRunState State() const { return SimRunState{m_nSimRunState, m_nStepState, m_nStepUnit}; }
    // Count edit, time edit and unit list are enabled exactly while the step state is STEP_ENABLED.
    bool StepControlsEnabled() const { return m_nStepState == STEP_ENABLED; }
    bool StartEnabled() const { return !m_bStopEnabled; }
    bool StopEnabled() const { return m_bStopEnabled != 0; }
    bool SuspendEnabled() const { return m_nSimRunState != SIM_STOPPED; }
    bool StepEnabled() const { return m_nStepState != STEP_DISABLED; }

    // ---- Commands of the panel.
    void OnStart();
    void OnStop();
    void OnSuspendResume();
    void OnStep();
    // The unit list's selection changed: the count edit shows with "Cycles",
    // the time edit with the time units.
    void OnStepUnitChange(int nUnit);
    // The Power button went down; OnPowerButtonUp is its release.
    void OnPowerPress();
    void OnPowerButtonUp();
    bool IsPowerButtonHeld() const { return m_bPowerChecked; }

    // ---- Operations used by the tick and the scan.
    // One cycle of a cycle-stepping run (the tick calls it once per counted cycle).
    void StepCycles();
    // The countdown of a time-stepping run; bForce writes the text of "m" and "h" without counting.
    void UpdateStepCountdown(bool bForce);
    // The time-of-day text, unless the Power button is held.
    void ShowSimDateTime();

    // The reset of one block at Stop and at power return.
    void ResetBlockState(CBlockObj& block);

    // The commands that a key pressed in the panel posts (none for other keys).
    // bSimulating: the view is in simulation mode.
    static std::vector<PostedCommand> CommandsForKey(int nKey, bool bCtrl, bool bSimulating);

    // Repaints the simulating view (a counted cycle); set by the frame.
    std::function<void()> m_pfnInvalidateView;

    // ---- State fields.
    int m_nSimRunState = SIM_RUNNING;
    int m_nStepState = STEP_DISABLED;
    int m_bRunActive = 1;    // a run was started (Start, Step) and not stopped
    int m_bStopEnabled = 1;  // Stop enabled and Start disabled
    int m_nSavedRunState = SIM_RUNNING;
    int m_nSavedStepState = STEP_DISABLED;
    int m_nStepRemaining = 1;  // cycles, hundredths of a second, seconds or minutes left, by unit
    SYSTEMTIME m_stStepStart{};
    SYSTEMTIME m_stAnimStamp{};
    int m_nAnimFrame = 0;
    // "Apply values immediately" of the clock dialog, kept here so that it survives the dialog.
    int m_bApplyImmediately = 0;

    // ---- What the panel shows.
    bool m_bPowerChecked = false;
    bool m_bClockChecked = false;
    int m_nSuspendIcon = kIconSuspend;
    int m_nStepIcon = kIconStep;
    int m_nStepUnit = UNIT_CYCLES;
    QString m_strCount = QStringLiteral("1");         // count edit (cycles)
    QString m_strStepTime = QStringLiteral("01:00");  // time edit, "##:##"
    QString m_strCountdown;
    QString m_strDateTime;
    bool m_bCountEditShown = true;
    bool m_bTimeEditShown = false;
    bool m_bCountdownShown = false;

private:
    SYSTEMTIME Now() const;
    ViewContext Context() const;
    // A running step is cancelled: the step icon stops.
    void StopStepIcon();
    // Shows or hides the countdown and moves the controls right of it.
    void ShowCountdown(bool bShow);
    // The Suspend/Resume icon follows the run state.
    void UpdateSuspendIcon();
    void Animate();
    // The countdown reached 0: the stepping run ends suspended.
    void EndSteppingRun();
    // De-energises (bSave) or restores the pins of every object for a power
    // failure while no run is active.
    void SwitchPinsForPower(bool bSave);

    CDorvaDoc& m_doc;
    CSimClock& m_clock;
};
