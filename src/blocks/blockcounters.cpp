// Counters, the threshold trigger, relays, the shift register and the Boolean
// function.
#include "blocks/blockcounters.h"

#include <algorithm>
#include <cstdint>

#include "blocks/blockarithmetic.h"
#include "blocks/blockio.h"
#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "blocks/valuebox.h"
#include "model/dorvadoc.h"
#include "model/scanlinks.h"
#include "model/wordbits.h"

using namespace BlockSupport;

IMPLEMENT_SERIAL(CBlockCOUNTER, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockHCOUNTER, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockTHTRG, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockLR, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockPR, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockSREG, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockMATHERR, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockBoolean, &CBlockObj::classInfo(), 1, true)

namespace {

constexpr int kCounterLimit = 999999;
constexpr double kMsPerMinute = 60000.0;

// Hours and minutes of a stored parameter as minutes, limited to the int range.
int MinutesOf(int nHours, int nMinutes) {
    return int(std::clamp<int64_t>(int64_t(nHours) * 60 + nMinutes, INT32_MIN, INT32_MAX));
}

// A double truncated toward zero into the int range (NaN gives 0).
int TruncToInt(double d) { return BlockArithmetic::LimitAndTruncate(d, INT32_MIN, INT32_MAX); }

// Clears the change marks of the inputs before the parameter slot.
void ClearInputMarks(CBlockObj& block) {
    for (int i = 0; i < block.m_nInputCount && i < kFirstOutputSlot && block.m_nSource[i] != SLOT_PARAM; ++i)
        block.m_bChanged[i] = 0;
}

// The evaluation half of the scan of a block with live values: the open
// parameter sheet shows them after each step.
void RefreshLiveValues(CBlockObj& block, const ViewContext& view) {
    if (view.pServices) view.pServices->RefreshLiveValues(block);
}

// Two-threshold switch of the counter and the trigger. With on below off the
// output is 1 inside [on, off); otherwise it switches on at bOn and off at
// bOff and holds in between.
int ThresholdOutput(int nCurrent, bool bOn, bool bOff, int nOn, int nOff, int nCount) {
    if (nOn < nOff) return nOn <= nCount && nCount < nOff ? 1 : 0;
    if (bOn) return 1;
    if (bOff) return 0;
    return nCurrent;
}

}  // namespace

// ---- 800 up/down counter

CBlockCOUNTER::CBlockCOUNTER() { m_byCapability = CapabilityOf(800); }

CBlockCOUNTER::CBlockCOUNTER(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockCOUNTER::Simulate(const ViewContext& view) {
    constexpr int kR = 0, kCnt = 1, kDir = 2;
    ReadInputs(view);
    auto threshold = [this](int k, int nOwn) {
        if (!m_pRefBlock[k]) return nOwn;
        double dValue = 0.0;
        GetReferenceValue(m_pRefBlock[k], dValue);
        return BlockArithmetic::LimitAndTruncate(dValue, 0, kCounterLimit);
    };
    const int nOn = threshold(0, m_nPar9);
    const int nOff = threshold(1, m_nPar14);

    if (m_nValue[kR] == 1) {
        SetOutput(*this, view, 0);
        m_dCurrent = m_nPar7;
    } else {
        const bool bDown = m_nValue[kDir] == 1;
        if (RisingEdge(*this, kCnt)) {
            if (bDown && m_dCurrent > 0)
                m_dCurrent -= 1;
            else if (!bDown && m_dCurrent < m_nMaxValue)
                m_dCurrent += 1;
        }
        if (m_pRefBlock[bDown ? 1 : 0]) m_nRefInUse = 1;
        const int nCount = TruncToInt(m_dCurrent);
        SetOutput(*this, view,
                  ThresholdOutput(OutputValue(), nCount >= nOn, nCount < nOff, nOn, nOff, nCount));
        m_bChanged[kCnt] = 0;
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockCOUNTER::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    RefreshLiveValues(*this, view);
}

void CBlockCOUNTER::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    CBlockObj::DrawScanState(view, dc);
    DrawValueText(view, dc);
}

void CBlockCOUNTER::DrawValueText(const ViewContext&, DeviceContext& dc) {
    DrawValueBox(dc, *this, 3, {QString::asprintf("%6ld", static_cast<long>(TruncToInt(m_dCurrent)))});
}

void CBlockCOUNTER::OnEnterSimulation(const ViewContext&) {
    m_nRefInUse = 0;
    m_dCurrent = m_nPar7;
}

// ---- 801 hours counter

CBlockHCOUNTER::CBlockHCOUNTER() { m_byCapability = CapabilityOf(801); }

CBlockHCOUNTER::CBlockHCOUNTER(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
    m_nPar0 = 1;
    m_nPar17 = 0;
}

int CBlockHCOUNTER::SetpointMinutes() const {
    if (m_pRefBlock[0]) {
        double dHours = 0.0;
        GetReferenceValue(m_pRefBlock[0], dHours);
        if (dHours > 9999) return TruncToInt(dHours * 60 - 1);
        if (dHours < 0) return 0;
        return TruncToInt(dHours * 60);
    }
    const int64_t nMi = static_cast<int64_t>(m_nPar9) * 60 + m_nPar8;
    if (nMi == 0) return 0;
    const int64_t nOt = static_cast<int64_t>(m_nPar14) * 60 + m_nPar13;
    return static_cast<int>(nMi - nOt % nMi);
}

bool CBlockHCOUNTER::Simulate(const ViewContext& view) {
    constexpr int kR = 0, kEn = 1, kRal = 2;
    ReadInputs(view);
    const int nSetpoint = SetpointMinutes();
    if (nSetpoint != m_nMiSetpoint) {
        m_nMiSetpoint = nSetpoint;
        m_nMnRemaining = nSetpoint;
    }
    const bool bR = m_nValue[kR] == 1;
    const bool bEn = m_nValue[kEn] == 1;
    if (m_nValue[kRal] == 1) {
        if (m_bChanged[kRal]) {
            // Ral clears the operating time, the stored one included.
            SetOutput(*this, view, 0);
            m_nOtAtRunStart = 0;
            m_nOtMinutes = 0;
            m_nPar14 = 0;
            m_nPar13 = 0;
        }
    } else if (m_bChanged[kRal]) {
        if (bEn && !bR) m_stRunStamp = view.stSimNow;
    } else if (!bR && m_bChanged[kR]) {
        if (bEn) m_stRunStamp = view.stSimNow;
    } else if (!bR && bEn) {
        if (m_bChanged[kEn]) {
            m_stRunStamp = view.stSimNow;
            m_nOtAtRunStart = m_nOtMinutes;
        }
        if (!IsPaused() && view.sim.RunsOrSteps()) {
            m_dCurrent = MsSince(view, m_stRunStamp) -
                         static_cast<double>(int64_t(m_nOtMinutes) - m_nOtAtRunStart) * kMsPerMinute;
            if (m_dCurrent >= kMsPerMinute) {
                // 64-bit sums: the times come from stored parameters of any value.
                const int64_t nMinutes = TruncToInt(m_dCurrent / kMsPerMinute);
                m_nMnRemaining = int(std::max<int64_t>(int64_t(m_nMnRemaining) - nMinutes, 0));
                const int64_t nOtMinutes = int64_t(m_nOtMinutes) + nMinutes;
                if (nOtMinutes >= kOtLimitMinutes) {
                    m_nOtMinutes = kOtWrapMinutes;
                    m_nOtAtRunStart = kOtWrapMinutes;
                } else {
                    m_nOtMinutes = int(nOtMinutes);
                }
            }
        }
        SetOutput(*this, view, m_nMnRemaining == 0 ? 1 : 0);
    } else if (!bR) {
        if (!m_nPar17) SetOutput(*this, view, 0);
    } else if (m_bChanged[kR]) {
        SetOutput(*this, view, 0);
        m_nOtAtRunStart = m_nOtMinutes;
    }
    ClearInputMarks(*this);
    NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockHCOUNTER::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    RefreshLiveValues(*this, view);
}

void CBlockHCOUNTER::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    CBlockObj::DrawScanState(view, dc);
    DrawValueText(view, dc);
}

void CBlockHCOUNTER::DrawValueText(const ViewContext&, DeviceContext& dc) {
    QString strMi;
    if (m_pRefBlock[0])
        strMi = QStringLiteral("MI=") +
                QStringLiteral("B%1").arg(m_pRefBlock[0]->m_nNumber - 9000).rightJustified(8) +
                QStringLiteral("h");
    else
        strMi = QString::asprintf("MI=%5ldh%2ldm", long(m_nPar9), long(m_nPar8));
    DrawValueBox(
        dc, *this, 6,
        {strMi, QString::asprintf("MN=%5ldh%2ldm", long(m_nMnRemaining / 60), long(m_nMnRemaining % 60)),
         QString::asprintf("OT=%5ldh%2ldm", long(m_nOtMinutes / 60), long(m_nOtMinutes % 60))});
}

void CBlockHCOUNTER::OnEnterSimulation(const ViewContext& view) {
    m_nOtMinutes = MinutesOf(m_nPar14, m_nPar13);
    m_nOtAtRunStart = m_nOtMinutes;
    m_nMiSetpoint = MinutesOf(m_nPar9, m_nPar8);
    m_stStart1 = view.stSimNow;
    m_nPar10 = 0;
}

void CBlockHCOUNTER::OnControlStart(const ViewContext& view) {
    if (m_nValue[1] == 1 && m_nValue[0] == 0 && m_nValue[2] == 0) {
        m_stRunStamp = view.stSimNow;
        m_nOtAtRunStart = m_nOtMinutes;
    }
}

// ---- 802 threshold trigger

CBlockTHTRG::CBlockTHTRG() { m_byCapability = CapabilityOf(802); }

CBlockTHTRG::CBlockTHTRG(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
    m_nPar14 = 1;
}

double CBlockTHTRG::GateMs() const {
    if (m_pRefBlock[0]) {
        double dValue = 0.0;
        GetReferenceValue(m_pRefBlock[0], dValue);
        return std::max(dValue, 0.0);
    }
    return static_cast<double>(m_nPar13) * 10 + static_cast<double>(m_nPar14) * 1000;
}

bool CBlockTHTRG::GateTimePassed(const ViewContext& view) {
    if (IsPaused()) return false;
    if (view.sim.RunsOrSteps()) m_dCurrent = MsSince(view, m_stStart1);
    const double dGate = GateMs();
    if (m_dCurrent < dGate) return false;
    m_dCurrent = dGate;
    return true;
}

bool CBlockTHTRG::Simulate(const ViewContext& view) {
    constexpr int kFre = 0;
    ReadInputs(view);
    if (RisingEdge(*this, kFre)) ++m_nPulseCounter;
    if (!m_nGateStarted || GateTimePassed(view)) {
        if (m_nGateStarted && view.pDoc) {
            // A frequency input delivers its simulated frequency over the gate.
            const CBlockObj* pSource = InputSource(view, kFre);
            if (pSource && pSource->IsKindOfClass("CBlockIn") && pSource->m_nPar25 == SIM_INPUT_FREQUENCY)
                m_nPulseCounter = TruncToInt(GateMs() * pSource->m_nSimValue * 0.001);
        }
        const int nCount = m_nPulseCounter;
        m_nLastCount = nCount;
        SetOutput(
            *this, view,
            ThresholdOutput(OutputValue(), nCount > m_nPar9, nCount <= m_nPar8, m_nPar9, m_nPar8, nCount));
        m_nPulseCounter = 0;
        StartTiming(*this, view);
        m_nGateStarted = 1;
    }
    ClearInputMarks(*this);
    NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockTHTRG::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    RefreshLiveValues(*this, view);
}

void CBlockTHTRG::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    CBlockObj::DrawScanState(view, dc);
    DrawValueText(view, dc);
}

void CBlockTHTRG::DrawValueText(const ViewContext&, DeviceContext& dc) {
    const int nHundredths = TruncToInt(m_dCurrent / 10);
    DrawValueBox(dc, *this, 3,
                 {QString::asprintf("%6ld", long(m_nLastCount)),
                  QString::asprintf("%02d:%02d%s", nHundredths / 100, nHundredths % 100, "s")});
}

bool CBlockTHTRG::GetActualValue(int& nValue) const {
    nValue = m_nLastCount;
    return true;
}

void CBlockTHTRG::OnEnterSimulation(const ViewContext& view) {
    m_nLastCount = 0;
    m_nPulseCounter = 0;
    m_nGateStarted = 0;
    m_stStart1 = view.stSimNow;
}

// ---- 808 latching relay

CBlockLR::CBlockLR() { m_byCapability = CapabilityOf(808); }

CBlockLR::CBlockLR(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
    m_nPar1 = 1;
}

bool CBlockLR::Simulate(const ViewContext& view) {
    constexpr int kS = 0, kR = 1;
    ReadInputs(view);
    if (m_nValue[kR] == 1)
        SetOutput(*this, view, 0);
    else if (m_nValue[kS] == 1)
        SetOutput(*this, view, 1);
    NotifyLinkedContacts(*this, view);
    return true;
}

// ---- 809 pulse relay

CBlockPR::CBlockPR() { m_byCapability = CapabilityOf(809); }

CBlockPR::CBlockPR(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
    m_nPar1 = 1;
}

bool CBlockPR::Simulate(const ViewContext& view) {
    constexpr int kTrg = 0, kS = 1, kR = 2;
    ReadInputs(view);
    const bool bS = m_nValue[kS] == 1;
    const bool bR = m_nValue[kR] == 1;
    if (bS && bR) {
        SetOutput(*this, view, m_nPar24 != 0 ? 1 : 0);
    } else if (bS) {
        SetOutput(*this, view, 1);
    } else if (bR) {
        SetOutput(*this, view, 0);
    } else if (RisingEdge(*this, kTrg)) {
        SetOutput(*this, view, OutputValue() ? 0 : 1);
        m_bChanged[kTrg] = 0;
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

// ---- 812 shift register

CBlockSREG::CBlockSREG() { m_byCapability = CapabilityOf(812); }

CBlockSREG::CBlockSREG(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
    m_nPar1 = 1;
    // Newer hardware has four registers: take the lowest index no other shift register uses.
    if (pView && pView->pDoc && pView->pDoc->m_hardware.IsNewerSeries()) {
        bool bUsed[4] = {};
        for (const auto& pObj : pView->pDoc->m_listObjects)
            if (pObj.get() != this && pObj->IsKindOfClass("CBlockSREG") && pObj->m_nPar23 >= 0 &&
                pObj->m_nPar23 < 4)
                bUsed[pObj->m_nPar23] = true;
        m_nPar23 = 0;
        for (int i = 0; i < 4; ++i) {
            if (!bUsed[i]) {
                m_nPar23 = i;
                break;
            }
        }
    }
}

bool CBlockSREG::Simulate(const ViewContext& view) {
    constexpr int kIn = 0, kTrg = 1, kDir = 2;
    constexpr int kFirstShiftBit = 1000;
    ReadInputs(view);
    if (RisingEdge(*this, kTrg)) {
        const unsigned nIn = m_nValue[kIn] ? 1u : 0u;
        if (m_nValue[kDir] == 0)
            m_wShiftWord = static_cast<uint16_t>((m_wShiftWord << 1) | nIn);
        else
            m_wShiftWord = static_cast<uint16_t>((m_wShiftWord >> 1) | (nIn << 15));
    }
    SetOutput(*this, view, GetWordBit(m_wShiftWord, m_nPar22));
    auto showBit = [this](CBlockObj& bit) {
        bit.m_nValue[kFirstOutputSlot] =
            bit.m_nNumber < kFirstShiftBit ? 0 : GetWordBit(m_wShiftWord, bit.m_nNumber - kFirstShiftBit);
    };
    if (view.pLinks) {
        for (CBlockObj* pObj : view.pLinks->OfClass("CBlockShift")) showBit(*pObj);
    } else if (view.pDoc) {
        for (const auto& pObj : view.pDoc->m_listObjects)
            if (pObj->IsKindOfClass("CBlockShift")) showBit(*pObj);
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockSREG::OnResetRunState(const ViewContext& view) {
    if (!view.pDoc) return;
    for (const auto& pObj : view.pDoc->m_listObjects)
        if (pObj->IsKindOfClass("CBlockShift")) pObj->m_nValue[kFirstOutputSlot] = 0;
}

// ---- 823 mathematical-instruction error detection

CBlockMATHERR::CBlockMATHERR() { m_byCapability = CapabilityOf(823); }

CBlockMATHERR::CBlockMATHERR(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
    m_nPar17 = 0;
}

// ---- 830 Boolean function

CBlockBoolean::CBlockBoolean() { m_byCapability = CapabilityOf(830); }

CBlockBoolean::CBlockBoolean(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockBoolean::Simulate(const ViewContext& view) {
    ReadInputs(view);
    // Input values come from the file too: the index is computed in 64 bits,
    // and one outside the truth table's 16 bits answers 0.
    const int64_t nIndex =
        int64_t(m_nValue[0]) * 8 + int64_t(m_nValue[1]) * 4 + int64_t(m_nValue[2]) * 2 + m_nValue[3];
    const int nOutput =
        nIndex >= 0 && nIndex < 16 ? GetWordBit(static_cast<uint16_t>(m_nPar23 & 0xFFFF), int(nIndex)) : 0;
    // The output change is marked in every kind of document.
    if (nOutput != OutputValue()) {
        m_nValue[kFirstOutputSlot] = nOutput;
        m_bChanged[kFirstOutputSlot] = 1;
    }
    NotifyLinkedContacts(*this, view);
    return true;
}

void RegisterCounterRelayBlocks() {
    RegisterBlockClass<CBlockCOUNTER>({800});
    RegisterBlockClass<CBlockHCOUNTER>({801});
    RegisterBlockClass<CBlockTHTRG>({802});
    RegisterBlockClass<CBlockLR>({808});
    RegisterBlockClass<CBlockPR>({809});
    RegisterBlockClass<CBlockSREG>({812});
    RegisterBlockClass<CBlockMATHERR>({823});
    RegisterBlockClass<CBlockBoolean>({830});
}
