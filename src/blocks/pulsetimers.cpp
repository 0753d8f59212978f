#include "blocks/pulsetimers.h"

#include <cmath>
#include <cstdlib>

#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"

IMPLEMENT_SERIAL(CBlockRPR, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockAPG, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockRG, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockSLS, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockMFS, &CBlockTime::classInfo(), 1, true)

using BlockSupport::FallingEdge;
using BlockSupport::RisingEdge;
using BlockSupport::SetOutput;
using BlockSupport::StartTiming;

namespace {

constexpr int kTrg = 0;

int Not(int v) { return v == 0 ? 1 : 0; }

}  // namespace

// ---- Shared routines.

double CPulseTimer::OwnParamValue(int nParam) const {
    // In double: stored words of any value add without overflow.
    return nParam == 1 ? double(m_nPar9) + m_nPar8 : double(m_nPar14) + m_nPar13;
}

double CPulseTimer::ReferencedValue(int nParam) const {
    double dValue = 0.0;
    GetReferenceValue(m_pRefBlock[nParam == 1 ? 0 : 1], dValue);
    return dValue;
}

double CPulseTimer::ParamValue(int nParam) const {
    return m_pRefBlock[nParam == 1 ? 0 : 1] ? ReferencedValue(nParam) : OwnParamValue(nParam);
}

bool CPulseTimer::WarningStep(const ViewContext& view, uint8_t& byWarnState) const {
    const double dT = TimeParamMs(2);
    const double dWarn = TimeParamMs(3);
    const double dWarnOff = TimeParamMs(4);
    const double dSince = BlockSupport::MsSince(view, m_stStart1);
    const double dD = dT - dWarn;
    if (dD >= 0) {
        if (m_dCurrent < dD) return false;
        if (byWarnState == 0) {
            byWarnState = 1;
            return true;
        }
        if (byWarnState == 1 && (m_dCurrent >= dD + dWarnOff || dSince >= dWarnOff + dD)) {
            byWarnState = 2;
            return true;
        }
        return false;
    }
    if (byWarnState == 0) {
        byWarnState = 1;
        return true;
    }
    if (byWarnState == 1 && dSince >= dWarnOff) {
        byWarnState = 2;
        return true;
    }
    return false;
}

// ---- 405 edge-triggered wiping relay.

CBlockRPR::CBlockRPR() { m_byCapability = BlockSupport::CapabilityOf(kType); }
CBlockRPR::CBlockRPR(int nType, const ViewContext* pView) : CPulseTimer(nType, pView) {}

bool CBlockRPR::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (m_nValue[1] != 0) {  // R
        ClearTime();
        m_nTimerPhase = 0;
        m_nTimerRunning = 0;
        SetOutput(*this, view, 0);
        m_nShowParamFlag = 0;
    } else if (ParamValue(1) == 0 && ParamValue(2) == 0) {
        StartTiming(*this, view);
        ClearTime();
        m_nTimerPhase = 0;
        m_nTimerRunning = 0;
        m_nPulseIndex = -1;
        SetOutput(*this, view, 0);
        m_bChanged[kTrg] = 0;
    } else if (RisingEdge(*this, kTrg)) {
        m_nTimerRunning = 1;
        StartTiming(*this, view);
        ClearTime();
        SetOutput(*this, view, 0);
        m_nTimerPhase = 1;  // the pause comes first
        m_nPulseIndex = -1;
        m_nPulseCount = m_nPar16;
        m_nShowParamFlag = 1;
    } else if (m_bChanged[kTrg]) {
        // A falling edge does nothing.
    } else if (!m_nTimerRunning) {
        m_nTimerPhase = 0;
        m_nPulseIndex = -1;
        SetOutput(*this, view, 0);
        if (m_nShowParamFlag)
            LoadTimeParam(1);
        else
            StartTiming(*this, view);
    } else if (m_nTimerPhase == 1) {
        if (UpdateElapsed(view, 0)) {
            if (ParamValue(1) > 0) SetOutput(*this, view, 1);
            StartTiming(*this, view);
            ClearTime();
            m_nTimerPhase = 0;
        }
    } else if (UpdateElapsed(view, 1)) {
        if (ParamValue(2) > 0) SetOutput(*this, view, 0);
        StartTiming(*this, view);
        m_nTimerPhase = 1;
        m_dAux1 = 0.0;
        ++m_nPulseIndex;
        if (m_nPulseIndex < m_nPulseCount)
            m_dCurrent = 0.0;
        else
            m_nTimerRunning = 0;
    }
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockRPR::OnEnterSimulation(const ViewContext& view) {
    CBlockTime::OnEnterSimulation(view);
    m_nShowParamFlag = 0;
    m_nTimerPhase = 0;
    m_nPulseIndex = -1;
    m_nPulseCount = 0;
}

void CBlockRPR::OnResetRunState(const ViewContext&) { m_nTimerPhase = 0; }

// ---- 406 asynchronous pulse generator.

CBlockAPG::CBlockAPG() { m_byCapability = BlockSupport::CapabilityOf(kType); }
CBlockAPG::CBlockAPG(int nType, const ViewContext* pView) : CPulseTimer(nType, pView) {}

bool CBlockAPG::Simulate(const ViewContext& view) {
    ReadInputs(view);
    const int nInv = m_nValue[1];
    if (RisingEdge(*this, kTrg)) {
        m_nTimerRunning = 1;
        StartTiming(*this, view);
        ClearTime();
        m_nTimerPhase = (OwnParamValue(1) == 0 && OwnParamValue(2) >= 1) ? 1 : 0;
    } else if (FallingEdge(*this, kTrg)) {
        m_nPhaseAtDisable = Not(m_nTimerPhase);
        ClearTime();
        m_nTimerRunning = 0;
        m_nTimerPhase = 0;
        SetOutput(*this, view, 0);
    }
    if (m_nTimerRunning && m_nValue[kTrg] == 1) {
        const bool bAllZero = OwnParamValue(1) == 0 && OwnParamValue(2) == 0 && ReferencedValue(1) == 0 &&
                              ReferencedValue(2) == 0;
        if (bAllZero) {
            StartTiming(*this, view);
            ClearTime();
            SetOutput(*this, view, Not(nInv));
        } else if (m_nTimerPhase == 1) {
            if (UpdateElapsed(view, 0)) {
                SetOutput(*this, view, Not(OutputValue()));
                StartTiming(*this, view);
                ClearTime();
                m_nTimerPhase = 0;
            } else {
                SetOutput(*this, view, nInv);
            }
        } else if (UpdateElapsed(view, 1)) {
            if (ParamValue(2) > 0) {
                m_nTimerPhase = 1;
                SetOutput(*this, view, Not(OutputValue()));
            }
            StartTiming(*this, view);
            ClearTime();
        } else {
            SetOutput(*this, view, Not(nInv));
        }
    }
    m_bChanged[0] = 0;
    m_bChanged[1] = 0;
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockAPG::OnEnterSimulation(const ViewContext& view) {
    CBlockTime::OnEnterSimulation(view);
    m_nShowParamFlag = 0;
    m_nTimerPhase = 0;
}

void CBlockAPG::OnResetRunState(const ViewContext&) {
    m_nTimerRunning = 0;
    m_nTimerPhase = 0;
}

// ---- 407 random generator.

CBlockRG::CBlockRG() { m_byCapability = BlockSupport::CapabilityOf(kType); }
CBlockRG::CBlockRG(int nType, const ViewContext* pView) : CPulseTimer(nType, pView) {}

void CBlockRG::DrawDelay(int nParam, int& nSec, int& nHundredths) const {
    std::srand(static_cast<unsigned>(std::rand()));
    const long long nMax = static_cast<long long>(TimeParamMs(nParam));
    const long long r = nMax > 0 ? std::rand() % nMax : 0;
    nSec = static_cast<int>(r * 0.001);
    nHundredths = static_cast<int>(r * 0.1) % 100;
}

int CBlockRG::UpdateElapsed(const ViewContext& view, int nWhich) {
    if (IsPaused()) return 0;
    if (view.sim.TimeRuns()) m_dCurrent = BlockSupport::MsSince(view, m_stStart1);
    const double dThreshold = nWhich == 1 ? m_nRandomOnHundredths * 10.0 + m_nRandomOnSec * 1000.0
                                          : m_nRandomOffHundredths * 10.0 + m_nRandomOffSec * 1000.0;
    int nResult = 0;
    if (dThreshold <= m_dCurrent) {
        m_dCurrent = dThreshold;
        nResult = 1;
    }
    m_dAux2 = dThreshold - m_dCurrent;
    return nResult;
}

bool CBlockRG::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (RisingEdge(*this, kTrg)) {
        DrawDelay(1, m_nRandomOnSec, m_nRandomOnHundredths);
        m_nTimerRunning = 1;
        StartTiming(*this, view);
        m_dCurrent = 0.0;
        m_nTimerPhase = 0;
        SetOutput(*this, view, 0);
    } else if (FallingEdge(*this, kTrg)) {
        DrawDelay(2, m_nRandomOffSec, m_nRandomOffHundredths);
        m_dCurrent = 0.0;
        if (OutputValue() == 1) {
            m_nTimerRunning = 1;
            StartTiming(*this, view);
            m_nTimerPhase = 1;
        } else {
            m_nTimerRunning = 0;
        }
    }
    if (m_nTimerRunning) {
        if (m_nTimerPhase == 1) {
            if (UpdateElapsed(view, 0)) {
                m_dCurrent = 0.0;
                SetOutput(*this, view, 0);
                m_nTimerRunning = 0;
            }
        } else if (UpdateElapsed(view, 1)) {
            SetOutput(*this, view, 1);
            m_nTimerRunning = 0;
        }
    }
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockRG::OnEnterSimulation(const ViewContext& view) {
    CBlockTime::OnEnterSimulation(view);
    m_nTimerPhase = 0;
}

void CBlockRG::OnResetRunState(const ViewContext&) {
    if (m_nValue[kTrg] != 0) return;  // only while En is 0
    m_dCurrent = 0.0;
    m_nTimerRunning = 0;
}

// ---- 408 stairway lighting switch.

CBlockSLS::CBlockSLS() { m_byCapability = BlockSupport::CapabilityOf(kType); }

CBlockSLS::CBlockSLS(int nType, const ViewContext* pView) : CPulseTimer(nType, pView) {
    m_nPar10 = 1;   // parameter 1 in minutes:seconds
    m_nPar18 = 15;  // warning time T!
    m_nPar20 = 1;   // warning-off time T!L
}

bool CBlockSLS::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (RisingEdge(*this, kTrg)) {
        SetOutput(*this, view, 1);
    } else if (FallingEdge(*this, kTrg)) {
        m_nTimerRunning = 1;
        StartTiming(*this, view);
        ClearTime();
        m_byWarnState = 0;
    }
    if (!m_nTimerRunning) {
        LoadTimeParam(0);
    } else if (m_nValue[kTrg] == 0 && WarningStep(view, m_byWarnState)) {
        SetOutput(*this, view, Not(OutputValue()));
    } else if (UpdateElapsed(view, 0)) {
        // A warning blink still in progress ends first.
        const double dD = TimeParamMs(2) - TimeParamMs(3);
        const double dWarnOff = TimeParamMs(4);
        const double dSince = BlockSupport::MsSince(view, m_stStart1);
        if (m_byWarnState != 1 || (dSince >= dD + dWarnOff && dSince >= dWarnOff)) {
            SetOutput(*this, view, m_nValue[kTrg]);
            m_nTimerRunning = 0;
            m_byWarnState = 0;
        }
    }
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockSLS::OnEnterSimulation(const ViewContext& view) {
    CBlockTime::OnEnterSimulation(view);
    m_byWarnState = 0;
}

void CBlockSLS::OnResetRunState(const ViewContext&) { m_nTimerRunning = 0; }

// ---- 409 multiple function switch.

CBlockMFS::CBlockMFS() { m_byCapability = BlockSupport::CapabilityOf(kType); }
CBlockMFS::CBlockMFS(int nType, const ViewContext* pView) : CPulseTimer(nType, pView) {}

void CBlockMFS::StepWithoutEdge(const ViewContext& view) {
    if (m_nSwitchState == TRG_HELD) {
        if (UpdateElapsed(view, 1)) {
            m_byWarnState = 0;
            m_nSwitchState = PERMANENT;
        }
    } else if (m_nSwitchState == LIGHT_TIME) {
        if (UpdateElapsed(view, 0)) {
            SetOutput(*this, view, 0);
            m_byWarnState = 0;
            m_nSwitchState = LIGHT_ENDED;
        } else if (m_nValue[kTrg] == 0 && WarningStep(view, m_byWarnState)) {
            SetOutput(*this, view, Not(OutputValue()));
        } else if (m_byWarnState == 1 && m_nValue[kTrg] == 1 && OutputValue() == 1 &&
                   !ElapsedWithin(view, 50)) {
            // Trg held during the warning switches the light off.
            m_nTimerRunning = 0;
            m_nSwitchState = OFF;
            m_byWarnState = 0;
            SetOutput(*this, view, Not(OutputValue()));
            m_dCurrent = 0.0;
            StartTiming(*this, view);
        }
    }
}

void CBlockMFS::RisingEdge(const ViewContext& view) {
    const int nBefore = OutputValue();
    SetOutput(*this, view, Not(nBefore));
    if (m_nSwitchState == OFF || m_nSwitchState == PERMANENT || m_nSwitchState == LIGHT_ENDED) {
        if (nBefore == 0) {
            m_nSwitchState = TRG_HELD;
            StartTiming(*this, view);
            ClearTime();
        }
    } else if (m_nSwitchState == LIGHT_TIME) {
        if (m_byWarnState == 1) {
            m_stStart2 = view.stSimNow;
            m_bRestart2 = 1;
            StartTiming(*this, view);
            ClearTime();
        } else {
            m_nSwitchState = OFF;
            m_byWarnState = 0;
            SetOutput(*this, view, 0);
            m_dAux1 = 0.0;
            m_dCurrent = 0.0;
            StartTiming(*this, view);
        }
    }
}

void CBlockMFS::FallingEdge(const ViewContext& view) {
    if (m_nSwitchState == OFF || m_nSwitchState == PERMANENT || m_nSwitchState == LIGHT_ENDED) {
        if (OutputValue() == 0) {
            StartTiming(*this, view);
            ClearTime();
        }
    } else if (m_nSwitchState == TRG_HELD) {
        m_nSwitchState = LIGHT_TIME;
        StartTiming(*this, view);
        ClearTime();
    } else if (m_nSwitchState == LIGHT_TIME && OutputValue() == 1) {
        m_byWarnState = 0;
        StartTiming(*this, view);
        ClearTime();
    }
}

bool CBlockMFS::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (m_nValue[1] != 0) {  // R
        ClearTime();
        m_nSwitchState = OFF;
        StartTiming(*this, view);
        SetOutput(*this, view, 0);
        m_byWarnState = 0;
    } else if (m_bChanged[1] && m_nValue[kTrg] == 1) {  // R just fell while Trg is held
        m_nSwitchState = TRG_HELD;
        StartTiming(*this, view);
        SetOutput(*this, view, 1);
    } else if (!m_bChanged[kTrg]) {
        StepWithoutEdge(view);
    } else if (m_nValue[kTrg] != 0) {
        RisingEdge(view);
    } else {
        FallingEdge(view);
    }
    if (m_nSwitchState == PERMANENT)
        LoadTimeParam(1);
    else if (m_nSwitchState == LIGHT_ENDED)
        LoadTimeParam(0);
    m_bChanged[0] = 0;
    m_bChanged[1] = 0;
    m_nTimerRunning = (m_nSwitchState == TRG_HELD || m_nSwitchState == LIGHT_TIME) ? 1 : 0;
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockMFS::OnEnterSimulation(const ViewContext& view) {
    CBlockTime::OnEnterSimulation(view);
    m_nSwitchState = OFF;
    m_byWarnState = 0;
    m_nValue[kFirstOutputSlot] = 0;
}

void CBlockMFS::OnResetRunState(const ViewContext&) {
    if (m_nSwitchState == LIGHT_TIME) m_nSwitchState = OFF;
    m_nTimerRunning = 0;
}

void RegisterPulseTimerBlocks() {
    RegisterBlockClass<CBlockRPR>({CBlockRPR::kType});
    RegisterBlockClass<CBlockAPG>({CBlockAPG::kType});
    RegisterBlockClass<CBlockRG>({CBlockRG::kType});
    RegisterBlockClass<CBlockSLS>({CBlockSLS::kType});
    RegisterBlockClass<CBlockMFS>({CBlockMFS::kType});
}
