#include "blocks/mathblocks.h"

#include <QPainter>

#include "blocks/blockarithmetic.h"
#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "blocks/mathfunctions.h"
#include "blocks/valuebox.h"

using BlockArithmetic::kAnalogLimit;
using BlockArithmetic::LimitAndTruncate;

namespace {

bool IsParity(int nType) { return nType == 860 || nType == 861; }

// The blocks whose function value is scaled by Amp (m_dExtra).
bool UsesAmp(int nType) {
    return nType == 864 || nType == 865 || nType == 869 || nType == 870 || (nType >= 873 && nType <= 879);
}

}  // namespace

CMathBlock::CMathBlock(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    BlockSupport::ApplyTypeConstants(*this);
    if (nType == 862 || nType == 863) m_nPar9 = 10;  // divisor
    if (nType == 871 || nType == 872) m_nPar10 = 0;  // decimal places
    if (UsesAmp(nType)) m_dExtra = 1.0;
    if (nType == 879) {
        m_nPar9 = 1;   // A
        m_nPar14 = 0;  // B
        m_nPar19 = 0;  // C
        m_nPar10 = 0;  // the + root
    }
}

void CMathBlock::DetectChange(int x, int* pBase, int* pPrevBase, const double* pAmp) {
    const bool bSame = x == m_nWork2 && (!pBase || *pBase == *pPrevBase) && (!pAmp || *pAmp == m_dWork);
    if (bSame) {
        m_nSimState = 0;
        return;
    }
    m_nWork2 = x;
    if (pBase) *pPrevBase = *pBase;
    if (pAmp) m_dWork = *pAmp;
    m_nSimState = 1;
}

bool CMathBlock::SimulateParity(const ViewContext& view) {
    m_nSimState = -1;
    const int x = GetWordInput(view, 0);
    DetectChange(x, nullptr, nullptr, nullptr);
    m_nValue[kFirstOutputSlot] = m_nType == 860 ? (x & 1) : 1 - (x & 1);
    return m_nSimState == 1;
}

bool CMathBlock::SimulateDivisorPair(const ViewContext& view) {
    m_nSimState = -1;
    const int x = GetWordInput(view, 0);
    int y = GetWordInput(view, 1);
    DetectChange(x, &y, &m_nWork1, nullptr);
    const double r = m_nType == 867 ? MathFunction::GcdOf(x, y) : MathFunction::LcmOf(x, y);
    m_dCurrent = r;
    return m_nSimState == 1;
}

bool CMathBlock::SimulateQuadratic(const ViewContext& view) {
    ReadInputs(view);
    m_bChanged[0] = 0;
    double r = 0;
    if (m_nValue[0] == 0)
        r = MathFunction::Quad(m_nPar9, m_nPar14, m_nPar19, m_nPar10, GetWordInput(view, 1), m_dExtra);
    m_dCurrent = r;
    return true;
}

bool CMathBlock::SimulateFunction(const ViewContext& view) {
    m_nSimState = -1;
    const int x = GetWordInput(view, 0);
    int nBase = 0;
    int* pPrevBase = nullptr;
    double dRef = 0.0;
    const bool bRef = m_pRefBlock[0] != nullptr;
    if (bRef) GetReferenceValue(m_pRefBlock[0], dRef);
    switch (m_nType) {
        case 862:
        case 863:
            nBase = m_nPar9;
            pPrevBase = &m_nWork1;
            if (bRef) {
                // A referenced divisor of 0 gives 0 without dividing.
                if (dRef == 0) {
                    m_dCurrent = 0;
                    return false;
                }
                nBase = LimitAndTruncate(dRef, -kAnalogLimit, kAnalogLimit);
            }
            break;
        case 864:
            nBase = bRef ? LimitAndTruncate(dRef, 0, 2) : m_nPar10;
            pPrevBase = &m_nWork3;
            break;
        case 871:
        case 872:
            nBase = bRef ? LimitAndTruncate(dRef, 0, 5) : m_nPar10;
            pPrevBase = &m_nWork3;
            break;
        default:
            break;
    }
    const double a = m_dExtra;
    DetectChange(x, pPrevBase ? &nBase : nullptr, pPrevBase, UsesAmp(m_nType) ? &a : nullptr);

    double r = 0;
    switch (m_nType) {
        case 862:
            r = MathFunction::Mod(x, nBase);
            break;
        case 863:
            r = MathFunction::Rem(x, nBase);
            break;
        case 864:
            r = MathFunction::Log(x, nBase, a);
            break;
        case 865:
            r = MathFunction::Sqrt(x, a);
            break;
        case 866:
            r = MathFunction::Abs(x);
            break;
        case 869:
            r = MathFunction::Pow2(x, a);
            break;
        case 870:
            r = MathFunction::Exp(x, a);
            break;
        case 871:
            r = MathFunction::Fix(x, nBase);
            break;
        case 872:
            r = MathFunction::Round(x, nBase);
            break;
        case 873:
            r = MathFunction::Sin(x, a);
            break;
        case 874:
            r = MathFunction::Cos(x, a);
            break;
        case 875:
            r = MathFunction::Tan(x, a);
            break;
        case 876:
            r = MathFunction::Cot(x, a);
            break;
        case 877:
            r = MathFunction::Sec(x, a);
            break;
        case 878:
            r = MathFunction::Csc(x, a);
            break;
        default:
            break;
    }
    m_dCurrent = r;
    return m_nSimState == 1;
}

bool CMathBlock::Simulate(const ViewContext& view) {
    if (IsParity(m_nType)) return SimulateParity(view);
    if (m_nType == 867 || m_nType == 868) return SimulateDivisorPair(view);
    if (m_nType == 879) return SimulateQuadratic(view);
    return SimulateFunction(view);
}

void CMathBlock::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    if (!IsParity(m_nType) && view.pServices) view.pServices->RefreshLiveValues(*this);
}

void CMathBlock::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    if (IsParity(m_nType)) {
        CBlockObj::DrawScanState(view, dc);
        return;
    }
    Draw(view, dc, 1, QColor(Qt::black));
    DrawValueText(view, dc);
}

void CMathBlock::DrawValueText(const ViewContext&, DeviceContext& dc) {
    if (IsParity(m_nType)) return;
    const int nValue = int(BlockArithmetic::Truncate(m_dCurrent));
    const char* pszFormat = "%d";
    int k = 5;
    switch (m_nType) {
        case 862:
        case 863:
        case 866:
        case 867:
        case 868:
            pszFormat = "%-6d";
            k = 3;
            break;
        case 871:
        case 872:
            pszFormat = "%-d";
            k = 3;
            break;
        default:
            break;
    }
    DrawValueBox(dc, *this, k, {QString::asprintf(pszFormat, nValue)});
}

#define TAMSO_IMPLEMENT_MATH_CLASS(ClassName)                                      \
    IMPLEMENT_SERIAL(ClassName, &CBlockObj::classInfo(), 1, true)                  \
    ClassName::ClassName() { m_byCapability = BlockSupport::CapabilityOf(kType); } \
    ClassName::ClassName(int nType, const ViewContext* pView) : CMathBlock(nType, pView) {}

TAMSO_IMPLEMENT_MATH_CLASS(CBlockODD)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockEVEN)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockMOD)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockREM)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockLOG)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockSQRT)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockABS)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockGCD)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockLCM)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockPOW2)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockEXP)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockFIX)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockROUND)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockSIN)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockCOS)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockTAN)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockCOT)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockSEC)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockCSC)
TAMSO_IMPLEMENT_MATH_CLASS(CBlockQUAD)

#undef TAMSO_IMPLEMENT_MATH_CLASS

void RegisterMathBlocks() {
    RegisterBlockClass<CBlockODD>({860});
    RegisterBlockClass<CBlockEVEN>({861});
    RegisterBlockClass<CBlockMOD>({862});
    RegisterBlockClass<CBlockREM>({863});
    RegisterBlockClass<CBlockLOG>({864});
    RegisterBlockClass<CBlockSQRT>({865});
    RegisterBlockClass<CBlockABS>({866});
    RegisterBlockClass<CBlockGCD>({867});
    RegisterBlockClass<CBlockLCM>({868});
    RegisterBlockClass<CBlockPOW2>({869});
    RegisterBlockClass<CBlockEXP>({870});
    RegisterBlockClass<CBlockFIX>({871});
    RegisterBlockClass<CBlockROUND>({872});
    RegisterBlockClass<CBlockSIN>({873});
    RegisterBlockClass<CBlockCOS>({874});
    RegisterBlockClass<CBlockTAN>({875});
    RegisterBlockClass<CBlockCOT>({876});
    RegisterBlockClass<CBlockSEC>({877});
    RegisterBlockClass<CBlockCSC>({878});
    RegisterBlockClass<CBlockQUAD>({879});
}
