// The delay timers: on-delay, off-delay, on/off-delay, retentive on-delay and
// wiping relay.
#include "blocks/blocktimers.h"

#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"

using namespace BlockSupport;

IMPLEMENT_SERIAL(CBlockDPR, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockDDR, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockMPLR, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockPLR, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockCPG, &CBlockTime::classInfo(), 1, true)

namespace {
constexpr int kTrg = 0;
constexpr int kReset = 1;
}  // namespace

// ---- 400 on-delay

CBlockDPR::CBlockDPR() { m_byCapability = CapabilityOf(400); }
CBlockDPR::CBlockDPR(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {}

bool CBlockDPR::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (RisingEdge(*this, kTrg)) {
        m_nTimerRunning = 1;
        StartTiming(*this, view);
    } else if (FallingEdge(*this, kTrg)) {
        ClearTime();
        m_nTimerRunning = 0;
        SetOutput(*this, view, 0);
    }
    if (m_nValue[kTrg] == 1) {
        if (OutputValue() == 0) {
            if (UpdateElapsed(view, 1)) {
                m_dAux1 = 0.0;
                m_nTimerRunning = 0;
                SetOutput(*this, view, 1);
            }
        } else {
            LoadTimeParam(1);
        }
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

// ---- 401 off-delay

CBlockDDR::CBlockDDR() { m_byCapability = CapabilityOf(401); }
CBlockDDR::CBlockDDR(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {}

bool CBlockDDR::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (m_nValue[kReset] == 1) {
        if (m_bChanged[kReset]) {
            m_dCurrent = 0.0;
            m_nTimerRunning = 0;
            SetOutput(*this, view, 0);
        }
    } else if (m_bChanged[kReset]) {
        // R released: the output follows Trg at once, without timing this scan.
        SetOutput(*this, view, m_nValue[kTrg]);
    } else {
        if (RisingEdge(*this, kTrg)) {
            ClearTime();
            m_nTimerRunning = 0;
            SetOutput(*this, view, 1);
        } else if (FallingEdge(*this, kTrg)) {
            m_nTimerRunning = 1;
            StartTiming(*this, view);
        }
        if (m_nValue[kTrg] == 0 && OutputValue() == 1 && UpdateElapsed(view, 1)) {
            ClearTime();
            m_nTimerRunning = 0;
            SetOutput(*this, view, 0);
        }
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

// ---- 402 on-/off-delay

CBlockMPLR::CBlockMPLR() { m_byCapability = CapabilityOf(402); }
CBlockMPLR::CBlockMPLR(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {}

bool CBlockMPLR::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (RisingEdge(*this, kTrg)) {
        m_nShowParamFlag = 0;
        m_nTimerRunning = 1;
        m_nTimerPhase = 0;
        StartTiming(*this, view);
        ClearTime();
        SetOutput(*this, view, 0);
    } else if (FallingEdge(*this, kTrg)) {
        ClearTime();
        if (m_nTimerRunning == 1) {
            // The on delay had not run out: back to idle.
            m_nTimerPhase = 0;
            m_nTimerRunning = 0;
        } else {
            m_nTimerPhase = 1;
            StartTiming(*this, view);
        }
    }
    if (m_nValue[kTrg] == 1) {
        if (OutputValue() == 1) {
            LoadTimeParam(1);
        } else if (UpdateElapsed(view, 1)) {
            m_nTimerRunning = 0;
            SetOutput(*this, view, 1);
        }
    } else {
        if (OutputValue() == 1 && UpdateElapsed(view, 0)) {
            m_dAux1 = 0.0;
            SetOutput(*this, view, 0);
            m_nTimerPhase = 0;
            m_nShowParamFlag = 1;
        }
        if (OutputValue() == 0 && m_nShowParamFlag == 1) LoadTimeParam(0);
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockMPLR::OnEnterSimulation(const ViewContext& view) {
    CBlockTime::OnEnterSimulation(view);
    m_nShowParamFlag = 0;
}

// ---- 403 retentive on-delay

CBlockPLR::CBlockPLR() { m_byCapability = CapabilityOf(403); }
CBlockPLR::CBlockPLR(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {}

bool CBlockPLR::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (m_nValue[kReset] == 1) {
        m_nTimerRunning = 0;
        StartTiming(*this, view);
        ClearTime();
        SetOutput(*this, view, 0);
    } else {
        // A level of Trg, not an edge, starts the timing.
        if (m_nValue[kTrg] == 1 && m_nTimerRunning == 0 && OutputValue() == 0) {
            m_nTimerRunning = 1;
            StartTiming(*this, view);
        }
        if (m_nTimerRunning == 1 && UpdateElapsed(view, 1)) {
            SetOutput(*this, view, 1);
            m_nTimerRunning = 0;
        }
        // Also in the scan in which the time ran out: the shown value is the threshold at once.
        if (m_nTimerRunning == 0 && OutputValue() == 1) LoadTimeParam(1);
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

// ---- 404 wiping relay

CBlockCPG::CBlockCPG() { m_byCapability = CapabilityOf(404); }
CBlockCPG::CBlockCPG(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {}

bool CBlockCPG::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (RisingEdge(*this, kTrg)) {
        m_nTimerRunning = 1;
        StartTiming(*this, view);
        SetOutput(*this, view, 1);
    } else if (FallingEdge(*this, kTrg)) {
        ClearTime();
        m_nTimerRunning = 0;
        SetOutput(*this, view, 0);
    }
    if (m_nValue[kTrg] == 1) {
        if (OutputValue() == 0) {
            LoadTimeParam(1);
        } else if (UpdateElapsed(view, 1)) {
            m_nTimerRunning = 0;
            m_dAux1 = 0.0;
            SetOutput(*this, view, 0);
        }
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

void RegisterTimerBlocks() {
    RegisterBlockBaseClass<CBlockTime>();
    RegisterBlockClass<CBlockDPR>({400});
    RegisterBlockClass<CBlockDDR>({401});
    RegisterBlockClass<CBlockMPLR>({402});
    RegisterBlockClass<CBlockPLR>({403});
    RegisterBlockClass<CBlockCPG>({404});
}
