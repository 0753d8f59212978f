#include "simulation/simcontrolbar.h"

#include <QtGlobal>

#include "blocks/blocktime.h"
#include "blocks/simlifecycle.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "platform/simclock.h"
#include "simulation/simtime.h"

namespace {

int64_t MsBetween(const SYSTEMTIME& later, const SYSTEMTIME& earlier) {
    return SystemTimeToMs(later) - SystemTimeToMs(earlier);
}

// Blocks that Stop leaves alone: the input elements and constants and the
// analog outputs and flags.
bool StopKeeps(const CBlockObj& b) {
    return b.IsKindOfAnyClass({"CBlockIn", "CBlockAnalogIn", "CBlockHigh", "CBlockLow", "CBlockShift",
                               "CBlockAnalogOut", "CBlockAnalogFlag"});
}

// Blocks that the power return leaves alone.
bool PowerReturnKeeps(const CBlockObj& b) {
    return b.IsKindOfAnyClass({"CBlockIn", "CBlockAnalogIn", "CBlockHigh", "CBlockLow", "CBlockShift",
                               "CBlockOpenX", "CBlockAnalogOut", "CBlockAnalogFlag", "CBlockAnalog",
                               "CBlockMSGTEXT"});
}

}  // namespace

CSimControlBar::CSimControlBar(CDorvaDoc& doc, CSimClock& clock) : m_doc(doc), m_clock(clock) {}

SYSTEMTIME CSimControlBar::Now() const { return m_clock.GetSimTime(); }

ViewContext CSimControlBar::Context() const {
    ViewContext ctx;
    ctx.pDoc = &m_doc;
    ctx.stSimNow = Now();
    ctx.sim = State();
    ctx.nEditMode = MODE_SIMULATION;
    return ctx;
}

// ---- Commands

void CSimControlBar::OnStart() {
    m_nSimRunState = SIM_RUNNING;
    m_nStepState = STEP_DISABLED;
    m_bRunActive = 1;
    m_bStopEnabled = 1;
    m_nSuspendIcon = kIconSuspend;
    ShowCountdown(false);
    m_stStepStart = Now();
    // Hours counters that count take the start as their operating-time start;
    // threshold triggers start measuring afresh.
    const ViewContext ctx = Context();
    for (const auto& pObj : m_doc.m_listObjects) StartFromControlBar(*pObj, ctx);
}

void CSimControlBar::OnStop() {
    m_nSimRunState = SIM_STOPPED;
    m_nStepState = STEP_ENABLED;
    m_bRunActive = 0;
    m_bStopEnabled = 0;
    m_nSuspendIcon = kIconSuspend;
    StopStepIcon();
    for (const auto& pObj : m_doc.m_listObjects)
        if (!StopKeeps(*pObj)) ResetBlockState(*pObj);
}

void CSimControlBar::OnSuspendResume() {
    if (m_nSimRunState == SIM_STOPPED) return;
    if (m_nSimRunState == SIM_RUNNING) {
        m_nSimRunState = SIM_SUSPENDED;
        m_nStepState = STEP_ENABLED;
        m_nSuspendIcon = kIconResume;
        StopStepIcon();
        return;
    }
    m_nSimRunState = SIM_RUNNING;
    m_nStepState = STEP_DISABLED;
    m_nSuspendIcon = kIconSuspend;
    StopStepIcon();
    ShowCountdown(false);
    // Every block goes on from its elapsed time: the suspended span does not count.
    const SYSTEMTIME now = Now();
    for (const auto& pObj : m_doc.m_listObjects) {
        CBlockObj& b = *pObj;
        if (CDorvaDoc::ClassifyTypeCode(b.m_nType) == 0) continue;
        b.m_stStart1 = now;
        AddLongMsToSystemTime(b.m_stStart1, -static_cast<int64_t>(b.m_dCurrent));
        b.m_stStart2 = b.m_stStart1;
        if (b.IsKindOfClass("CBlockHCOUNTER") && b.IsPaused())
            b.m_dAux1 = static_cast<double>(MsBetween(now, b.m_stPause));
        else
            b.m_dAux1 = 0.0;
        b.m_stPause = SYSTEMTIME{};
    }
}

void CSimControlBar::OnStep() {
    if (m_nStepState == STEP_DISABLED) return;
    if (m_nStepState == STEP_ACTIVE) {
        m_nSimRunState = SIM_SUSPENDED;
        m_nStepState = STEP_ENABLED;
        StopStepIcon();
        UpdateSuspendIcon();
        return;
    }
    m_nStepState = STEP_ACTIVE;
    if (!m_bCountdownShown) ShowCountdown(true);
    if (m_strCount.isEmpty()) m_strCount = QStringLiteral("0");
    m_nSimRunState = SIM_RUNNING;
    if (m_nStepUnit == UNIT_CYCLES) {
        m_nStepRemaining = m_strCount.toInt();
    } else {
        // "##:##" read as four digits: seconds and hundredths, minutes and
        // seconds, or hours and minutes.
        const int v = QString(m_strStepTime).remove(QLatin1Char(':')).toInt();
        m_nStepRemaining = m_nStepUnit == UNIT_SECONDS ? v : v - (v / 100) * 40;
    }
    const SYSTEMTIME now = Now();
    m_stStepStart = now;
    m_stAnimStamp = now;
    m_clock.MarkStepStart();
    if (!m_bStopEnabled) {
        // A step after Stop starts a run: the blocks start timing now.
        m_bRunActive = 1;
        m_bStopEnabled = 1;
        for (const auto& pObj : m_doc.m_listObjects) {
            CBlockObj& b = *pObj;
            if (CDorvaDoc::ClassifyTypeCode(b.m_nType) == 0) continue;
            b.m_stStart1 = b.m_stStart2 = now;
            if (b.m_nPar0 != 0) {
                b.m_dCurrent = b.m_dAux1;
            } else {
                b.m_dCurrent = 0.0;
                b.m_dAux1 = 0.0;
            }
        }
    }
    UpdateStepCountdown(true);
    UpdateSuspendIcon();
}

void CSimControlBar::OnStepUnitChange(int nUnit) {
    m_nStepUnit = nUnit;
    m_bCountEditShown = nUnit == UNIT_CYCLES;
    m_bTimeEditShown = nUnit != UNIT_CYCLES;
}

// ---- Stepping

void CSimControlBar::StepCycles() {
    const SYSTEMTIME now = Now();
    const auto d = static_cast<int32_t>(MsBetween(now, m_stStepStart));
    if (d >= CSimClock::kTickMs && m_nStepRemaining > 0) {
        --m_nStepRemaining;
        m_stStepStart = now;
        // One cycle is 10 ms of block time per 25 ms tick of the clock.
        for (const auto& pObj : m_doc.m_listObjects)
            if (auto* pTime = dynamic_cast<CBlockTime*>(pObj.get())) pTime->AddCycleStep();
        if (m_pfnInvalidateView) m_pfnInvalidateView();
    }
    m_strCountdown = QString::asprintf("%d", m_nStepRemaining > 0 ? m_nStepRemaining : 1);
    Animate();
    if (m_nStepRemaining == 0) EndSteppingRun();
}

void CSimControlBar::UpdateStepCountdown(bool bForce) {
    if (m_nStepState != STEP_ACTIVE || m_nStepUnit == UNIT_CYCLES) return;
    const SYSTEMTIME now = Now();
    const int64_t d = MsBetween(now, m_stStepStart);
    switch (m_nStepUnit) {
        case UNIT_SECONDS:
            if (d >= 50) {
                m_nStepRemaining = std::max(0, m_nStepRemaining - 5);
                m_stStepStart = now;
                m_strCountdown =
                    QString::asprintf("%02d:%02ds", m_nStepRemaining / 100, m_nStepRemaining % 100);
            }
            break;
        case UNIT_MINUTES:
        case UNIT_HOURS: {
            const bool bMinutes = m_nStepUnit == UNIT_MINUTES;
            if (!bForce && d >= (bMinutes ? 1000 : 60000)) {
                m_nStepRemaining = std::max(0, m_nStepRemaining - 1);
                m_stStepStart = now;
            }
            m_strCountdown = QString::asprintf(bMinutes ? "%02d:%02dm" : "%02d:%02dh", m_nStepRemaining / 60,
                                               m_nStepRemaining % 60);
            break;
        }
        default:
            break;
    }
    Animate();
    if (m_nStepRemaining == 0) EndSteppingRun();
}

void CSimControlBar::Animate() {
    const SYSTEMTIME now = Now();
    if (MsBetween(now, m_stAnimStamp) < 300) return;
    if (m_nAnimFrame >= 4) m_nAnimFrame = 0;
    m_nStepIcon = kStepAnimation[m_nAnimFrame];
    ++m_nAnimFrame;
    m_stAnimStamp = now;
}

void CSimControlBar::EndSteppingRun() {
    m_nStepState = STEP_ENABLED;
    StopStepIcon();
    m_nSimRunState = SIM_SUSPENDED;
    m_nSuspendIcon = kIconResume;
}

void CSimControlBar::ShowSimDateTime() {
    if (!m_bPowerChecked) m_strDateTime = m_clock.FormatSimDateTime(false, 2);
}

void CSimControlBar::StopStepIcon() {
    m_nStepIcon = kIconStep;
    m_nAnimFrame = 0;
}

void CSimControlBar::UpdateSuspendIcon() {
    m_nSuspendIcon = m_nSimRunState == SIM_SUSPENDED ? kIconResume : kIconSuspend;
}

void CSimControlBar::ShowCountdown(bool bShow) {
    if (bShow) {
        m_bCountdownShown = true;
        return;
    }
    // Start and Resume hide the countdown and the time edit and bring the
    // count edit back to its place.
    m_bCountdownShown = false;
    m_bTimeEditShown = false;
}

// ---- Reset and power

void CSimControlBar::ResetBlockState(CBlockObj& block) { ::ResetBlockState(block, Context()); }

void CSimControlBar::OnPowerPress() {
    m_bPowerChecked = true;
    if (m_bRunActive) {
        m_nSavedRunState = m_nSimRunState;
        m_nSavedStepState = m_nStepState;
        m_nSimRunState = SIM_STOPPED;
        m_nStepState = STEP_DISABLED;
        return;
    }
    m_bRunActive = m_bStopEnabled;
    m_bStopEnabled = !m_bStopEnabled;
    m_nSavedStepState = m_nStepState;
    m_nStepState = m_nStepState == STEP_DISABLED ? STEP_ENABLED : STEP_DISABLED;
    SwitchPinsForPower(true);
}

void CSimControlBar::OnPowerButtonUp() {
    if (!m_bPowerChecked) return;
    m_bPowerChecked = false;
    if (!m_bRunActive) {
        m_bStopEnabled = 0;
        m_nStepState = m_nSavedStepState;
        SwitchPinsForPower(false);
        return;
    }
    m_stStepStart = Now();
    m_nSimRunState = m_nSavedRunState;
    m_nStepState = m_nSavedStepState;
    // The device restarts: outputs and flags start at 0, the blocks lose
    // their state unless they are retentive.
    const ViewContext ctx = Context();
    for (const auto& pObj : m_doc.m_listObjects) {
        CBlockObj& b = *pObj;
        if (PowerReturnKeeps(b)) continue;
        if (b.IsKindOfAnyClass({"CBlockOut", "CBlockFlag"})) {
            b.m_nValue[kFirstOutputSlot] = 0;
            continue;
        }
        if (b.IsKindOfAnyClass({"CBlockHCOUNTER", "CBlockTHTRG"})) StartFromControlBar(b, ctx);
        ::ResetBlockState(b, ctx);
    }
}

void CSimControlBar::SwitchPinsForPower(bool bSave) {
    for (const auto& pObj : m_doc.m_listObjects) {
        CBlockObj& b = *pObj;
        if (b.IsKindOfAnyClass({"CBlockAnalogIn", "CBlockAnalogOut", "CBlockFlag"})) continue;
        const bool bTakesZero = b.IsKindOfAnyClass({"CBlockOpenX", "CBlockOut"});
        auto switchPin = [&](int nSlot, bool bInput) {
            if (b.m_nPinKind[nSlot] == PIN_NONE) return;
            if (!bSave) {
                b.m_nValue[nSlot] = static_cast<int>(b.m_dValue[nSlot]);
                b.m_dValue[nSlot] = 0.0;
                return;
            }
            b.m_dValue[nSlot] = b.m_nValue[nSlot];
            if (!bInput) {
                b.m_nValue[nSlot] = 0;
            } else if (bTakesZero) {
                b.m_nValue[nSlot] = 0;
                b.SetInput(nSlot, b.m_nSource[nSlot] == SLOT_OPEN ? SLOT_OPEN : 0);
            }
        };
        for (int i = 0; i < b.m_nInputCount && i < kFirstOutputSlot && b.m_nSource[i] != SLOT_PARAM; ++i)
            switchPin(i, true);
        for (int i = kFirstOutputSlot; i < kFirstOutputSlot + b.m_nOutputCount && i < kPinSlots; ++i)
            switchPin(i, false);
    }
}

// ---- Keys

std::vector<CSimControlBar::PostedCommand> CSimControlBar::CommandsForKey(int nKey, bool bCtrl,
                                                                          bool bSimulating) {
    const PostedCommand leave{false, cmd::Simulation};
    if (bCtrl) {
        switch (nKey) {
            case Qt::Key_F4:
                return {leave, {true, cmd::FileClose}};
            case Qt::Key_U:
                return {{false, cmd::Upload}};
            case Qt::Key_D:
                return {{false, cmd::Download}};
            case Qt::Key_N:
                return {{true, cmd::FileNew}};
            case Qt::Key_O:
                return {{true, cmd::FileOpen}};
            default:
                return {};
        }
    }
    switch (nKey) {
        case Qt::Key_Escape:
            if (bSimulating) return {leave};
            return {};
        case Qt::Key_F3:
            return {leave};
        case Qt::Key_F5:
            return {leave, {false, cmd::Connect}};
        case Qt::Key_F9:
            return {leave, {false, cmd::InsertComments}};
        case Qt::Key_F11:
            return {leave, {false, cmd::CutJoin}};
        default:
            return {};
    }
}
