#include "blocks/motionblocks.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "blocks/valuebox.h"
#include "model/dorvadoc.h"
#include "model/siminputdrive.h"
#include "model/wordbits.h"

namespace {

constexpr double kEncoderLimit = 999999.0;
constexpr double kMotionFactorLimit = 99999999.0;
// Counting sources of the encoder: inputs 100/101 ("I0 & I1") or 102/103 ("I2 & I3").
constexpr int kEncoderFirstPair = 100;
constexpr int kEncoderSecondPair = 102;

constexpr int kSegmentPatterns[16] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,
                                      0x7F, 0x67, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};

// Whether a counting source of the encoder is on. A function block diagram
// holds an input in its input block; a ladder has no input blocks, only the
// contacts naming the input, which the Inputs panel and the clicks switch.
bool IsSourceOn(const ViewContext& view, int nInput) {
    if (view.DiagramKind() == DIAGRAM_LAD) return SimInputDrive::IsOperandOn(view, nInput);
    const CBlockObj* p = view.FindObject(nInput);
    return p && p->OutputValue() != 0;
}

// Level step of SMC and PTO: the output follows the enable input when it changes.
void LevelStep(CBlockObj& b, const ViewContext& view) {
    b.ReadInputs(view);
    if (!b.m_bChanged[0]) return;
    b.m_nValue[kFirstOutputSlot] = b.m_nValue[0];
    if (view.DiagramKind() == DIAGRAM_LAD) b.UpdateLinkedContacts(view);
    b.m_bChanged[0] = 0;
}

// Edge step of SMCE and PTOE: a start edge (slot 0) starts the sequence, the
// stop input (slot 1) ends it and blocks new starts, the duration ends it.
template <class Block>
void EdgeStep(Block& b, const ViewContext& view) {
    b.ReadInputs(view);
    const bool bLadder = view.DiagramKind() == DIAGRAM_LAD;
    auto setOutput = [&](int v) {
        b.m_nValue[kFirstOutputSlot] = v;
        if (bLadder) b.UpdateLinkedContacts(view);
    };
    if (b.m_bChanged[1]) {
        if (b.m_nValue[1] == 1 && b.OutputValue() == 1) setOutput(0);
        b.m_bChanged[1] = 0;
        return;
    }
    if (b.m_nValue[1] != 0) return;
    if (b.m_bChanged[0]) {
        if (b.m_nValue[0] == 1 && b.OutputValue() == 0) {
            b.m_stStart1 = view.stSimNow;
            setOutput(1);
        }
        b.m_bChanged[0] = 0;
    } else if (b.OutputValue() == 1 && b.IsSequenceDone(view) == 1) {
        setOutput(0);
    }
}

// Shared tail of IsSequenceDone: the elapsed time of the running sequence
// against its duration; at the end the elapsed time shows the duration.
int SequenceDone(CBlockObj& b, double dDuration) {
    if (dDuration > b.m_dCurrent) return 0;
    b.m_dCurrent = std::trunc(dDuration);
    return 1;
}

// Elapsed time since the start edge, while simulated time advances.
void UpdateSequenceTime(CBlockObj& b, const ViewContext& view) {
    if (view.sim.TimeRuns()) b.m_dCurrent = BlockSupport::MsSince(view, b.m_stStart1);
}

}  // namespace

int SegmentPattern(int nDigit) { return kSegmentPatterns[nDigit & 15]; }

CMotionBlock::CMotionBlock(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    BlockSupport::ApplyTypeConstants(*this);
}

double CMotionBlock::ParamOrReference(int k, double dOwn, double dLow, double dHigh) const {
    if (!m_pRefBlock[size_t(k)]) return dOwn;
    double dValue = 0.0;
    GetReferenceValue(m_pRefBlock[size_t(k)], dValue);
    // A value that is not a number (a result of a damaged factor) counts as 0.
    return std::isnan(dValue) ? 0.0 : std::clamp(dValue, dLow, dHigh);
}

#define TAMSO_MOTION_CLASS_IMPL(ClassName)                                         \
    IMPLEMENT_SERIAL(ClassName, &CBlockObj::classInfo(), 1, true)                  \
    ClassName::ClassName() { m_byCapability = BlockSupport::CapabilityOf(kType); } \
    ClassName::ClassName(int nType, const ViewContext* pView) : CMotionBlock(nType, pView) {}

TAMSO_MOTION_CLASS_IMPL(CBlockMEM)
TAMSO_MOTION_CLASS_IMPL(CBlockENCODER)
TAMSO_MOTION_CLASS_IMPL(CBlockSMC)
TAMSO_MOTION_CLASS_IMPL(CBlockSMCE)
TAMSO_MOTION_CLASS_IMPL(CBlockPTO)
TAMSO_MOTION_CLASS_IMPL(CBlockPTOE)
TAMSO_MOTION_CLASS_IMPL(CBlockSEG)
TAMSO_MOTION_CLASS_IMPL(CBlockWORD2BIT)

#undef TAMSO_MOTION_CLASS_IMPL

// ---- Encoder.

bool CBlockENCODER::Simulate(const ViewContext& view) {
    ReadInputs(view);
    const double dOn = std::trunc(ParamOrReference(0, m_nPar9, -kEncoderLimit, kEncoderLimit));
    const double dOff = std::trunc(ParamOrReference(1, m_nPar14, -kEncoderLimit, kEncoderLimit));

    if (m_nValue[0] != 0) {
        m_dCurrent = m_nPar7;
        BlockSupport::SetOutput(*this, view, 0);
    } else {
        const bool bFirstPair = m_nPar19 == 0;
        const int nFirst = bFirstPair ? kEncoderFirstPair : kEncoderSecondPair;
        int& nEdgeMemory = m_nValue[bFirstPair ? 2 : 3];
        if (IsSourceOn(view, nFirst) && IsSourceOn(view, nFirst + 1)) {
            if (nEdgeMemory == 0) {
                if (m_dCurrent < m_nMaxValue) m_dCurrent += 1;
                nEdgeMemory = 1;
            }
        } else {
            nEdgeMemory = 0;
        }
        const double v = m_dCurrent;
        int nOutput = OutputValue();
        if (dOn >= dOff) {
            if (v >= dOn)
                nOutput = 1;
            else if (v < dOff)
                nOutput = 0;
        } else {
            nOutput = (v >= dOn && v < dOff) ? 1 : 0;
        }
        BlockSupport::SetOutput(*this, view, nOutput);
    }
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockENCODER::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    if (view.pServices) view.pServices->RefreshLiveValues(*this);
}

void CBlockENCODER::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    CBlockObj::DrawScanState(view, dc);
    DrawValueText(view, dc);
}

void CBlockENCODER::DrawValueText(const ViewContext&, DeviceContext& dc) {
    DrawValueBox(dc, *this, 4, {QString::asprintf("%-7ld", static_cast<long>(std::trunc(m_dCurrent)))});
}

// ---- Stepping motor and pulse train.

bool CBlockSMC::Simulate(const ViewContext& view) {
    LevelStep(*this, view);
    return true;
}

bool CBlockPTO::Simulate(const ViewContext& view) {
    LevelStep(*this, view);
    return true;
}

bool CBlockSMCE::Simulate(const ViewContext& view) {
    EdgeStep(*this, view);
    return true;
}

int CBlockSMCE::IsSequenceDone(const ViewContext& view) {
    if (IsPaused()) return 0;
    UpdateSequenceTime(*this, view);
    const double dSpeed = ParamOrReference(1, m_nPar14, 0.0, kMotionFactorLimit);
    const double dSteps = ParamOrReference(0, m_nPar19, 0.0, kMotionFactorLimit);
    const double k = m_nPar9 == 0 ? 0.005 : 0.01;  // half steps take half the time
    return SequenceDone(*this, k * dSteps * dSpeed);
}

bool CBlockPTOE::Simulate(const ViewContext& view) {
    EdgeStep(*this, view);
    return true;
}

int CBlockPTOE::IsSequenceDone(const ViewContext& view) {
    if (IsPaused()) return 0;
    UpdateSequenceTime(*this, view);
    const double dPulseWidth = ParamOrReference(1, m_nPar14, 0.0, kMotionFactorLimit);
    const double dNumber = ParamOrReference(0, m_nPar19, 0.0, kMotionFactorLimit);
    return SequenceDone(*this, dNumber * dPulseWidth * 0.02);
}

// ---- Segment display and word to bit.

bool CBlockSEG::Simulate(const ViewContext& view) {
    ReadInputs(view);
    m_bChanged[0] = 0;
    const int nPattern = m_nValue[0] != 0 ? SegmentPattern(GetWordInput(view, 1) & 15) : 0;
    m_dCurrent = nPattern;
    return true;
}

void CBlockSEG::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    if (view.pServices) view.pServices->RefreshLiveValues(*this);
}

void CBlockSEG::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    Draw(view, dc, 1, QColor(Qt::black));
    DrawValueText(view, dc);
}

void CBlockSEG::DrawValueText(const ViewContext&, DeviceContext& dc) {
    DrawValueBox(dc, *this, 5, {QString::asprintf("0x%02X", static_cast<int>(std::trunc(m_dCurrent)) & 255)});
}

bool CBlockWORD2BIT::Simulate(const ViewContext& view) {
    m_nSimState = -1;
    const int16_t x = GetWordInput(view, 0);
    const int nBitNo = int(std::trunc(ParamOrReference(0, m_nPar9, 0.0, 15.0)));
    if (x == m_nWork2 && nBitNo == m_nWork1) {
        m_nSimState = 0;
    } else {
        m_nWork2 = x;
        m_nWork1 = nBitNo;
        m_nSimState = 1;
    }
    m_nValue[kFirstOutputSlot] = GetWordBit(uint16_t(x), nBitNo);
    return m_nSimState != 0;
}

// ---- Simulation lifecycle.

void CBlockENCODER::OnEnterSimulation(const ViewContext&) { m_dCurrent = m_nPar7; }

void CBlockPTOE::OnEnterSimulation(const ViewContext& view) {
    m_dCurrent = 0.0;
    m_stStart1 = view.stSimNow;
}

// ---- Registration.

void RegisterMotionBlocks() {
    RegisterBlockClass<CBlockMEM>({CBlockMEM::kType});
    RegisterBlockClass<CBlockENCODER>({CBlockENCODER::kType});
    RegisterBlockClass<CBlockSMC>({CBlockSMC::kType});
    RegisterBlockClass<CBlockSMCE>({CBlockSMCE::kType});
    RegisterBlockClass<CBlockPTO>({CBlockPTO::kType});
    RegisterBlockClass<CBlockPTOE>({CBlockPTOE::kType});
    RegisterBlockClass<CBlockSEG>({CBlockSEG::kType});
    RegisterBlockClass<CBlockWORD2BIT>({CBlockWORD2BIT::kType});
}
