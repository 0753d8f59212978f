// The common base of the time blocks.
#include "blocks/blocktime.h"

#include <algorithm>
#include <utility>

#include "blocks/blocksupport.h"
#include "blocks/valuebox.h"
#include "platform/archive.h"

IMPLEMENT_SERIAL(CBlockTime, &CBlockObj::classInfo(), 0, false)

namespace {

// A referenced time value: the limit in the base's units and the milliseconds per unit.
struct ReferenceScale {
    double dMax;
    double dMsPerUnit;
};
constexpr ReferenceScale kReferenceScale[3] = {{5999, 60000}, {5999, 1000}, {99990, 1}};

const ReferenceScale& ReferenceScaleOf(int nTimeBase) {
    return kReferenceScale[nTimeBase >= 0 && nTimeBase < 3 ? nTimeBase : 0];
}

// One time parameter as stored: own value, base, and the reference with its base.
struct TimeParam {
    int nLow;
    int nHigh;
    int nBase;
    const CBlockObj* pRef;
    int nRefBase;
};

}  // namespace

CBlockTime::CBlockTime() { InitTimeDefaults(); }

CBlockTime::CBlockTime(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    BlockSupport::ApplyTypeConstants(*this);
    InitTimeDefaults();
}

void CBlockTime::InitTimeDefaults() {
    m_dCurrent = 0.0;
    m_dAux2 = 0.0;
    m_nSimState = -1;
}

void CBlockTime::Serialize(CArchive& ar) {
    CBlockObj::Serialize(ar);
    auto exchange = [&ar](int& v) {
        if (ar.IsStoring())
            ar.WriteInt32(v);
        else
            v = ar.ReadInt32();
    };
    for (auto& days : m_nCamDays)
        for (int& v : days) exchange(v);
    for (auto& time : m_nCamOnTime)
        for (int& v : time) exchange(v);
    for (int& v : m_nCamOnUnset) exchange(v);
    for (auto& time : m_nCamOffTime)
        for (int& v : time) exchange(v);
    for (int& v : m_nCamOffUnset) exchange(v);
}

void CBlockTime::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    // The open sheet shows the text beside the symbol, also while the block
    // is not drawn.
    if (m_nType != 410) UpdateValueText(view);
    if (view.pServices) view.pServices->RefreshLiveValues(*this);
}

void CBlockTime::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    CBlockObj::DrawScanState(view, dc);
    if (m_nType != 410) DrawValueText(view, dc);
}

void CBlockTime::DrawValueText(const ViewContext& view, DeviceContext& dc) {
    UpdateValueText(view);
    DrawValueBox(dc, *this, m_nType == 411 ? 6 : 3, {m_strValueText});
}

void CBlockTime::UpdateValueText(const ViewContext& view) {
    // Kept as it is while it reads the same, so that the block's fields stay
    // alike from scan to scan.
    QString strTime;
    FormatTimeParam(view, strTime);
    if (strTime != m_strValueText) m_strValueText = std::move(strTime);
}

double CBlockTime::TimeParamMs(int nParam) const {
    TimeParam p{};
    switch (nParam) {
        case 1:
            p = {m_nPar8, m_nPar9, m_nPar10, m_pRefBlock[0], m_nPar11};
            break;
        case 2:
            p = {m_nPar13, m_nPar14, m_nPar15, m_pRefBlock[1], m_nPar12};
            break;
        case 3:
            p = {m_nPar18, m_nPar19, m_nPar15, m_pRefBlock[2], m_nPar12};
            break;
        case 4:
            p = {m_nPar20, m_nPar21, m_nPar15, m_pRefBlock[3], m_nPar12};
            break;
        default:
            return 0.0;
    }
    if (p.pRef) {
        double dValue = 0.0;
        GetReferenceValue(p.pRef, dValue);
        if (dValue < 0) return 0.0;
        const ReferenceScale& scale = ReferenceScaleOf(p.nRefBase);
        return std::min(dValue, scale.dMax) * scale.dMsPerUnit;
    }
    const TimeBaseEntry& base = TimeBaseOf(p.nBase);
    return (static_cast<double>(p.nLow) + static_cast<double>(p.nHigh) * base.nLowPerHigh) *
           base.nMsPerLowUnit;
}

int CBlockTime::UpdateElapsed(const ViewContext& view, int nWhich) {
    if (IsPaused()) return 0;
    if (view.sim.TimeRuns()) m_dCurrent = BlockSupport::MsSince(view, m_stStart1) + m_dAux1;
    const double dThreshold = TimeParamMs(nWhich == 1 ? 1 : 2);
    int nResult = 0;
    if (dThreshold < m_dCurrent) {
        m_dCurrent = dThreshold;
        nResult = 1;
    }
    m_dAux2 = dThreshold - m_dCurrent;
    return nResult;
}

int CBlockTime::LoadTimeParam(int nWhich) {
    const bool bFirst = nWhich == 1;
    const CBlockObj* pRef = m_pRefBlock[bFirst ? 0 : 1];
    int nResult = 1;
    if (pRef) {
        const int nRefBase = bFirst ? m_nPar11 : m_nPar12;
        const double dMs = TimeParamMs(bFirst ? 1 : 2);
        if (dMs == m_dWork && nRefBase == m_nWork3) {
            nResult = 0;
        } else {
            m_dWork = dMs;
            m_nWork3 = nRefBase;
            SplitTimeValue(dMs, nRefBase, m_nWork1, m_nWork2);
            m_dCurrent = dMs;
            m_dAux2 = 0.0;
        }
    } else {
        const int nBase = bFirst ? m_nPar10 : m_nPar15;
        const int nHigh = bFirst ? m_nPar9 : m_nPar14;
        const int nLow = bFirst ? m_nPar8 : m_nPar13;
        if (nBase == m_nWork3 && nHigh == m_nWork1 && nLow == m_nWork2) {
            nResult = 0;
        } else {
            m_nWork3 = nBase;
            m_nWork1 = nHigh;
            m_nWork2 = nLow;
            m_dWork = m_dCurrent = TimeParamMs(bFirst ? 1 : 2);
            m_dAux2 = 0.0;
        }
    }
    m_nSimState = nResult;
    return nResult;
}

void CBlockTime::AddCycleStep() {
    const bool bPhaseCounts = m_nType != 405 && m_nType != 407;
    if (m_nTimerRunning || (m_nTimerPhase && bPhaseCounts)) m_dCurrent += 10.0;
}

void CBlockTime::OnEnterSimulation(const ViewContext& view) {
    ClearTime();
    m_nTimerRunning = 0;
    m_nTimerPhase = 0;
    m_stStart1 = view.stSimNow;
}
