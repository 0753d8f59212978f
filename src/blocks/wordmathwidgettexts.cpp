// Message-text field texts of the word and bit operations (832-846, 856),
// the motion blocks (848-854), the user-defined communication block (855) and
// the mathematical functions (860-879), which share one table of rows.
#include <algorithm>

#include "blocks/commblocks.h"
#include "blocks/mathblocks.h"
#include "blocks/motionblocks.h"
#include "blocks/wordbitblocks.h"
#include "model/widgettexts.h"

using namespace WidgetText;

namespace {

bool InRange(int t, int lo, int hi) { return t >= lo && t <= hi; }

// Ax (0) or Ay (1): the input word while the block evaluates, otherwise the
// input value it stored in its last step.
int InputWord(const CBlockObj& b, const ViewContext& view, int nInput) {
    if (b.m_nSimState != 0) return b.GetWordInput(view, nInput);
    const bool bMath = b.m_nType >= 860;
    return nInput == 0 ? b.m_nWork2 : (bMath ? b.m_nWork1 : b.m_nWork3);
}

// The parameter fed by reference 1: parameter text the limited referenced
// value or the stored value while the block evaluates, the value stored in
// its last step otherwise; value text "B%d" or the stored value.
int ReferencedOrStored(const CBlockObj& b, int nStored, int nLastStored, double dLow, double dHigh) {
    if (b.m_nSimState == 0) return nLastStored;
    return b.m_pRefBlock[0] ? ReferencedValue(b, *b.m_pRefBlock[0], true, dLow, dHigh) : nStored;
}

// A parameter with its own reference slot k: the limited referenced value or the stored value.
QString SlotValue(const CBlockObj& b, int k, int nStored, double dLow, double dHigh, bool bParamForm) {
    const CBlockObj* pRef = b.m_pRefBlock[size_t(k)];
    if (!pRef) return Format("%d", nStored);
    return bParamForm ? Format("%d", ReferencedValue(b, *pRef, true, dLow, dHigh)) : ReferenceText(*pRef);
}

QString ModeWord(int nMode) {
    return nMode == 0   ? QStringLiteral("Maximum")
           : nMode == 1 ? QStringLiteral("Minimum")
                        : QStringLiteral("Average");
}

QString LogBase(int nBase) {
    return nBase == 0 ? QStringLiteral("e") : nBase == 1 ? QStringLiteral("2") : QStringLiteral("10");
}

// Types 832..843, 846, 854, 860..863, 866..868.
QString WordRows(const CBlockObj& b, const ViewContext& view, int p, bool bParamForm) {
    const int t = b.m_nType;
    const CBlockObj* pRef = b.m_pRefBlock[0];
    switch (p) {
        case 89:
        case 90: {
            const int w = InputWord(b, view, p - 89);
            return t == 833 && p == 89 ? Format("0x%04X", unsigned(w) & 0xFFFF) : Format("%d", w);
        }
        case 114:
            return t == 832 ? Format("0x%04X", unsigned(int64_t(b.m_dCurrent)) & 0xFFFF)
                            : Format("%d", int(b.m_dCurrent));
        case 118:
        case 119:
        case 124:
        case 122: {
            if (!bParamForm) return pRef ? ReferenceText(*pRef) : Format("%d", b.m_nPar9);
            const double lo = p == 124 ? 0 : p == 122 ? -32767 : 1;
            const double hi = p == 122 ? 32767 : 15;
            return Format("%d", ReferencedOrStored(b, b.m_nPar9, b.m_nWork1, lo, hi));
        }
        case 120:
            if (!bParamForm)
                return pRef ? ReferenceText(*pRef) : Format("0x%04X", unsigned(b.m_nPar9) & 0xFFFF);
            return Format(
                "0x%04X",
                unsigned(ReferencedOrStored(b, b.m_nPar9, b.m_nWork1, -2147483648.0, 2147483647.0)) & 0xFFFF);
        default:
            return QString();
    }
}

// Types 844, 845, 853.
QString ArrayRows(const CBlockObj& b, const ViewContext& view, int p, bool bParamForm) {
    const CBlockObj* pRef = b.m_pRefBlock[0];
    switch (p) {
        case 89:
        case 90:
            return Format("%d", InputWord(b, view, p - 89));
        case 95:
            if (!bParamForm) return pRef ? ReferenceText(*pRef) : ModeWord(b.m_nPar9);
            return ModeWord(ReferencedOrStored(b, b.m_nPar9, b.m_nWork1, 0, 2));
        case 114:
            return b.m_nType == 853 ? Format("0x%02X", unsigned(int64_t(b.m_dCurrent)) & 0xFF)
                                    : Format("%d", int(b.m_dCurrent));
        case 121:
            return SlotValue(b, 1, b.m_nPar14, 1, 32, bParamForm);
        default:
            return QString();
    }
}

// Types 848..852: encoder, stepping motor and pulse train.
QString MotionRows(const CBlockObj& b, int p, bool bParamForm) {
    const CBlockObj* pRef1 = b.m_pRefBlock[0];
    const CBlockObj* pRef2 = b.m_pRefBlock[1];
    switch (p) {
        case 116:
            return !bParamForm && pRef2 ? ReferenceText(*pRef2) : Format("%d", b.m_nPar14);
        case 121:
            return !bParamForm && pRef1 ? ReferenceText(*pRef1) : Format("%d", b.m_nPar19);
        case 126:
        case 138:
            return SlotValue(b, 1, b.m_nPar14, 0, 99999999, bParamForm);
        case 127:
        case 143:
            return SlotValue(b, 0, b.m_nPar19, 0, 99999999, bParamForm);
        case 130:
            return b.m_nPar19 ? QStringLiteral("I2&I3") : QStringLiteral("I0&I1");
        case 140:
            return Format("%d", b.m_nPar7);
        case 141:
            return SlotValue(b, 0, b.m_nPar9, -999999, 999999, bParamForm);
        case 142:
            return SlotValue(b, 1, b.m_nPar14, -999999, 999999, bParamForm);
        case 144:
            return Format("%d", int(b.m_dCurrent));
        default:
            return QString();
    }
}

// Types 864, 865, 869..879: Base in m_nPar10 (LOG, FIX, ROUND), Amp in m_dExtra.
QString MathRows(const CBlockObj& b, const ViewContext& view, int p, bool bParamForm) {
    switch (p) {
        case 89:
        case 90:
            return Format("%d", InputWord(b, view, p - 89));
        case 114:
            return Format("%d", int(b.m_dCurrent));
        case 122: {
            const CBlockObj* pRef = b.m_pRefBlock[0];
            if (!bParamForm && pRef) return ReferenceText(*pRef);
            const int nBase =
                bParamForm ? ReferencedOrStored(b, b.m_nPar10, b.m_nWork3, -32767, 32767) : b.m_nPar10;
            return b.m_nType == 864 ? LogBase(nBase) : Format("%d", nBase);
        }
        case 123:
            return Format("%.2f", b.m_dExtra);
        default:
            return QString();
    }
}

QString WordMathFieldText(const CBlockObj& b, const ViewContext& view, int p, bool bParamForm) {
    const int t = b.m_nType;
    if (InRange(t, 832, 843) || t == 846 || t == 854 || InRange(t, 860, 863) || InRange(t, 866, 868))
        return WordRows(b, view, p, bParamForm);
    if (t == 844 || t == 845 || t == 853) return ArrayRows(b, view, p, bParamForm);
    if (InRange(t, 848, 852)) return MotionRows(b, p, bParamForm);
    if (t == 855 && p == 128) return Format("%d", b.m_nPar10);
    if (t == 856 && p == 129) return Format("0x%04X", unsigned(int64_t(b.m_dCurrent)) & 0xFFFF);
    if (t == 864 || t == 865 || InRange(t, 869, 879)) return MathRows(b, view, p, bParamForm);
    return QString();
}

}  // namespace

#define TAMSO_WORD_MATH_FIELD_TEXTS(ClassName)                                                   \
    void ClassName::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, \
                                      int nKind) {                                               \
        if (GraphicKindText(nKind, strOut)) return;                                              \
        strOut = WordMathFieldText(*this, view, nParamIndex, true);                              \
    }                                                                                            \
    void ClassName::FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, \
                                      int nKind) {                                               \
        strOut = WordMathFieldText(*this, view, nParamIndex, false);                             \
    }

TAMSO_WORD_MATH_FIELD_TEXTS(CWordBitBlock)
TAMSO_WORD_MATH_FIELD_TEXTS(CMotionBlock)
TAMSO_WORD_MATH_FIELD_TEXTS(CBlockUDC)
TAMSO_WORD_MATH_FIELD_TEXTS(CMathBlock)
#undef TAMSO_WORD_MATH_FIELD_TEXTS
