#include "blocks/analogblocks.h"

#include <QPainter>
#include <cstdint>

#include "blocks/blockarithmetic.h"
#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "blocks/valuebox.h"
#include "model/dorvadoc.h"
#include "platform/archive.h"

using BlockArithmetic::kAnalogLimit;

IMPLEMENT_SERIAL(CBlockAnalog, &CBlockObj::classInfo(), 0, false)

CBlockAnalog::CBlockAnalog() = default;

CBlockAnalog::CBlockAnalog(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    m_nMinValue = -20000;
    m_nMaxValue = 20000;
    BlockSupport::ApplyTypeConstants(*this);
}

// ---- Project file tail

void CBlockAnalog::Serialize(CArchive& ar) {
    CBlockObj::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteInt32(m_nSensor);
        ar.WriteInt32(m_nRangeMin);
        ar.WriteInt32(m_nRangeMax);
        ar.WriteDouble(m_dGain);
        ar.WriteInt32(m_nOffset);
        ar.WriteInt32(m_nThreshold1);
        ar.WriteInt32(m_nThreshold2);
        ar.WriteInt32(m_nDecimals);
        ar.WriteInt32(m_nUnit);
        ar.WriteInt32(m_nResolution);
        ar.WriteInt32(m_nParamSet);
        ar.WriteDouble(m_dKC);
        ar.WriteInt32(m_bIntegration);
        ar.WriteInt32(m_nTIMinutes);
        ar.WriteInt32(m_nTISeconds);
        ar.WriteInt32(m_nDirOut);
        return;
    }
    m_nSensor = ar.ReadInt32();
    m_nRangeMin = ar.ReadInt32();
    m_nRangeMax = ar.ReadInt32();
    m_dGain = ar.ReadDouble();
    m_nOffset = ar.ReadInt32();
    m_nThreshold1 = ar.ReadInt32();
    m_nThreshold2 = ar.ReadInt32();
    m_nDecimals = ar.ReadInt32();
    m_nUnit = ar.ReadInt32();
    m_nResolution = ar.ReadInt32();
    // A record written before the PI settings existed ends here.
    if (m_nSchema == 0) return;
    if (m_nSchema != 1)
        throw CArchiveException(CArchiveException::badSchema, "analog block of unknown schema");
    m_nParamSet = ar.ReadInt32();
    m_dKC = ar.ReadDouble();
    m_bIntegration = ar.ReadInt32();
    m_nTIMinutes = ar.ReadInt32();
    m_nTISeconds = ar.ReadInt32();
    m_nDirOut = ar.ReadInt32();
}

void CBlockAnalog::CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) {
    if (!pDest) return;
    CBlockObj::CopyParamsTo(pDest, bWithGeometry, wHardwareType);
    auto* d = dynamic_cast<CBlockAnalog*>(pDest);
    if (!d) return;
    d->m_nSensor = m_nSensor;
    d->m_nRangeMin = m_nRangeMin;
    d->m_nRangeMax = m_nRangeMax;
    d->m_dGain = m_dGain;
    d->m_nOffset = m_nOffset;
    d->m_nThreshold1 = m_nThreshold1;
    d->m_nThreshold2 = m_nThreshold2;
    d->m_nDecimals = m_nDecimals;
    d->m_nUnit = m_nUnit;
    d->m_nResolution = m_nResolution;
    if (IsKindOfClass("CBlockPI")) {
        d->m_nParamSet = m_nParamSet;
        d->m_dKC = m_dKC;
        d->m_bIntegration = m_bIntegration;
        d->m_nTIMinutes = m_nTIMinutes;
        d->m_nTISeconds = m_nTISeconds;
        d->m_nDirOut = m_nDirOut;
    } else if (IsKindOfClass("CBlockPWM")) {
        d->m_nDirOut = m_nDirOut;
    }
}

// ---- Simulation

int CBlockAnalog::Scale(int nWord) const { return BlockArithmetic::ScaleAnalog(nWord, m_dGain, m_nOffset); }

bool CBlockAnalog::ReferenceValue(int k, int& nValue) const {
    const CBlockObj* pRef = m_pRefBlock[k];
    if (!pRef) return false;
    double dValue = 0.0;
    GetReferenceValue(pRef, dValue);
    nValue = BlockArithmetic::LimitAndTruncate(dValue, -kAnalogLimit, kAnalogLimit);
    return true;
}

void CBlockAnalog::RefreshThresholds() {
    ReferenceValue(0, m_nThreshold1);
    ReferenceValue(1, m_nThreshold2);
}

void CBlockAnalog::CompareOnOff(const ViewContext& view, int nOn, int nOff) {
    if (nOn >= nOff) {
        if (m_nActual > nOn)
            BlockSupport::SetOutput(*this, view, 1);
        else if (m_nActual <= nOff)
            BlockSupport::SetOutput(*this, view, 0);
    } else {
        BlockSupport::SetOutput(*this, view, nOn <= m_nActual && m_nActual < nOff ? 1 : 0);
    }
}

int CBlockAnalog::ActualOfDrivingAnalog(const ViewContext& view) const {
    const CDorvaDoc& doc = *view.pDoc;
    const CBlockObj* s = InputSource(view, 0);
    // Each step moves to another driver; more steps than objects means the walk has no analog block.
    for (size_t nSteps = 0; s && nSteps <= doc.m_listObjects.size(); ++nSteps) {
        if (const auto* pAnalog = dynamic_cast<const CBlockAnalog*>(s)) return pAnalog->m_nActual;
        s = s->InputSource(view, 0);
    }
    return 0;
}

void CBlockAnalog::SimulateAmplifier(const ViewContext& view) {
    m_nActual = m_nAx = Scale(GetWordInput(view, 0));
    if (!view.pDoc) return;
    // In a loop the amplifier reads the value its own chain produced in the previous step.
    m_bLoopFound = 0;
    m_pLoopTarget = this;
    int nDepth = 0;
    CheckRecursion(view, this, m_nFirstLinkedInput, nDepth);
    if (m_bLoopFound) m_nActual = Scale(ActualOfDrivingAnalog(view));
}

void CBlockAnalog::SimulateWatchdog(const ViewContext& view) {
    m_nActual = m_nAx = Scale(GetWordInput(view, 1));
    ReadInputs(view);
    if (m_bChanged[0]) {
        m_nEnableValue = m_nValue[0] == 1 ? m_nActual : 0;
        m_bChanged[0] = 0;
    }
    if (m_nValue[0] == 0) {
        BlockSupport::SetOutput(*this, view, 0);
        return;
    }
    RefreshThresholds();
    const int64_t nActual = m_nActual;
    const bool bOutside = nActual < int64_t(m_nEnableValue) - m_nThreshold2 ||
                          nActual > int64_t(m_nEnableValue) + m_nThreshold1;
    BlockSupport::SetOutput(*this, view, bOutside ? 1 : 0);
}

void CBlockAnalog::SimulateDifferentialTrigger(const ViewContext& view) {
    m_nActual = m_nAx = Scale(GetWordInput(view, 0));
    const int64_t nOn = m_nThreshold1;
    const int64_t nOff = nOn + m_nThreshold2;
    if (m_nThreshold2 > 0) {
        BlockSupport::SetOutput(*this, view, nOn <= m_nActual && m_nActual < nOff ? 1 : 0);
    } else if (m_nActual > nOn) {
        BlockSupport::SetOutput(*this, view, 1);
    } else if (m_nActual <= nOff) {
        BlockSupport::SetOutput(*this, view, 0);
    }
}

void CBlockAnalog::SimulateMultiplexer(const ViewContext& view) {
    ReadInputs(view);
    if (m_nValue[0] == 0) {
        m_nActual = 0;
        return;
    }
    const int nChoice = (m_nValue[1] ? 2 : 0) + (m_nValue[2] ? 1 : 0);
    const int nValues[4] = {m_nPar9, m_nPar14, m_nPar19, m_nPar21};
    int nReferenced = 0;
    m_nActual = ReferenceValue(nChoice, nReferenced) ? nReferenced : nValues[nChoice];
}

void CBlockAnalog::SimulateMathInstruction(const ViewContext& view) {
    ReadInputs(view);
    if (m_nValue[0] == 0) {
        // "0" clears the output while En is off; "Last Value" keeps it.
        if (m_nPar24 == 0) m_nActual = 0;
        return;
    }
    int* const pValues[4] = {&m_nPar9, &m_nPar14, &m_nPar19, &m_nPar21};
    for (int k = 0; k < 4; ++k) ReferenceValue(k, *pValues[k]);
    EvaluateFormula();
}

bool CBlockAnalog::Simulate(const ViewContext& view) {
    switch (m_nType) {
        case 803:
            m_nAx = Scale(GetWordInput(view, 0));
            m_nAy = Scale(GetWordInput(view, 1));
            m_nActual = BlockArithmetic::LimitAndTruncate(double(m_nAx) - m_nAy, -kAnalogLimit, kAnalogLimit);
            RefreshThresholds();
            CompareOnOff(view, m_nThreshold1, m_nThreshold2);
            break;
        case 804:
            m_nActual = m_nAx = Scale(GetWordInput(view, 0));
            RefreshThresholds();
            CompareOnOff(view, m_nThreshold1, m_nThreshold2);
            break;
        case 805:
            SimulateAmplifier(view);
            break;
        case 806:
            SimulateWatchdog(view);
            break;
        case 807:
            SimulateDifferentialTrigger(view);
            break;
        case 815:
            SimulateMathInstruction(view);
            break;
        case 816:
            SimulateMultiplexer(view);
            break;
        default:
            break;  // 817-822 run only in the device
    }
    // Ladder contacts that name this block follow its output.
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockAnalog::OnEnterSimulation(const ViewContext& view) {
    auto isOpen = [&](int nSlot) { return !view.pDoc || !InputSource(view, nSlot); };
    switch (m_nType) {
        case 815:
        case 816:
            m_nActual = 0;
            break;
        case 803:
            if (isOpen(0) && isOpen(1)) {
                m_nAx = m_nAy = m_nOffset;
                m_nActual = 0;
            }
            break;
        case 804:
        case 805:
        case 807:
            if (isOpen(0)) m_nActual = m_nAx = m_nOffset;
            break;
        case 806:
            if (isOpen(1)) m_nActual = m_nAx = m_nOffset;
            break;
        default:
            return;
    }
    if (view.pServices) view.pServices->RefreshLiveValues(*this);
}

// ---- Drawing

void CBlockAnalog::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    if (view.pServices) view.pServices->RefreshLiveValues(*this);
}

void CBlockAnalog::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    const bool bBitOutput = m_nType == 803 || m_nType == 804 || m_nType == 806 || m_nType == 807;
    QColor colour(Qt::black);
    if (bBitOutput) colour = OutputValue() == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255);
    Draw(view, dc, 1, colour);
    DrawValueText(view, dc);
}

void CBlockAnalog::DrawValueText(const ViewContext& view, DeviceContext& dc) {
    if (view.nEditMode != MODE_SIMULATION) return;
    QStringList lines{QString::asprintf("%-6ld", long(m_nActual))};
    if (m_nType == 807) lines.append(QString::asprintf("%-6d", int(int64_t(m_nThreshold1) + m_nThreshold2)));
    if (m_nType == 806) lines.append(QString::asprintf("%-6ld", long(m_nEnableValue)));
    DrawValueBox(dc, *this, 3, lines);
}

// ---- The concrete classes

#define TAMSO_IMPLEMENT_ANALOG_CLASS(ClassName)                                              \
    IMPLEMENT_SERIAL(ClassName, &CBlockAnalog::classInfo(), 1, true)                         \
    ClassName::ClassName() { m_byCapability = BlockSupport::CapabilityOf(kType); }           \
    ClassName::ClassName(int nType, const ViewContext* pView) : CBlockAnalog(nType, pView) { \
        ApplyFamilyDefaults(*this);                                                          \
    }

namespace {

// The defaults each class sets after the analog ones.
void ApplyFamilyDefaults(CBlockAnalog& b) {
    switch (b.m_nType) {
        case 806:
            b.m_nPar0 = 0;
            break;  // not retentive
        case 817:
            b.m_nPar9 = 10;     // Rate
            b.m_nPar14 = 1000;  // maxL
            break;
        case 818:
            b.m_nPar0 = 1;
            break;  // retentive
        case 819:
            b.m_nDirOut = 4;
            break;  // no high-speed output
        case 820:
            b.m_nPar10 = 3;
            break;  // 8 << 3 = 64 samples
        case 821:
            b.m_nPar17 = 0;
            break;  // no reset of max/min
        case 822:
            b.m_nPar8 = 1;
            b.m_nPar9 = 1;
            b.m_nPar10 = 0;
            break;
        case 815:
            b.m_nPar15 = 1;
            break;  // priority of operator 2
        default:
            break;
    }
}

}  // namespace

TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockACOMP)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockATHTRG)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockAAMP)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockAWDOG)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockADTRG)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockAMATH)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockAMUX)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockARAMP)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockPI)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockPWM)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockAFILTER)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockMAXMIN)
TAMSO_IMPLEMENT_ANALOG_CLASS(CBlockAVGVAL)

#undef TAMSO_IMPLEMENT_ANALOG_CLASS

void RegisterAnalogBlocks() {
    RegisterBlockBaseClass<CBlockAnalog>();
    RegisterBlockClass<CBlockACOMP>({803});
    RegisterBlockClass<CBlockATHTRG>({804});
    RegisterBlockClass<CBlockAAMP>({805});
    RegisterBlockClass<CBlockAWDOG>({806});
    RegisterBlockClass<CBlockADTRG>({807});
    RegisterBlockClass<CBlockAMATH>({815});
    RegisterBlockClass<CBlockAMUX>({816});
    RegisterBlockClass<CBlockARAMP>({817});
    RegisterBlockClass<CBlockPI>({818});
    RegisterBlockClass<CBlockPWM>({819});
    RegisterBlockClass<CBlockAFILTER>({820});
    RegisterBlockClass<CBlockMAXMIN>({821});
    RegisterBlockClass<CBlockAVGVAL>({822});
}
