// Message-text field texts of the analog input and flag (608, 610) and the
// analog function blocks (803-807, 815-822).
#include <algorithm>

#include "blocks/analogblocks.h"
#include "blocks/blockio.h"
#include "model/widgettexts.h"

using namespace WidgetText;

namespace {

// Stored V1..V4 of the mathematical instruction and the multiplexer.
int StoredV(const CBlockObj& b, int k) {
    const int v[] = {b.m_nPar9, b.m_nPar14, b.m_nPar19, b.m_nPar21};
    return v[k];
}

// The V parameter (0..3) that a parameter index names, -1 for none.
int VIndex(int nParamIndex) {
    if (nParamIndex >= 71 && nParamIndex <= 74) return nParamIndex - 71;
    if (nParamIndex >= 84 && nParamIndex <= 87) return nParamIndex - 84;
    return -1;
}

}  // namespace

QString CBlockAnalog::AnalogFieldText(int nParamIndex, bool bParamForm) const {
    const int t = m_nType;
    auto wide = [this](int v) { return Decimal(v, m_nDecimals, true); };
    auto narrow = [this](int v) { return Decimal(v, m_nDecimals, false); };
    // Gain and offset of every analog type that shows them.
    if ((t >= 803 && t <= 807) || t == 817 || t == 818 || t == 819) {
        if (nParamIndex == 26) return Format("%5.2f", m_dGain);
        if (nParamIndex == 27) return Format("%6d", m_nOffset);
    }
    if (t >= 803 && t <= 807) {
        switch (nParamIndex) {
            case 24:
                return wide(m_nThreshold1);
            case 25:
                return wide(t == 807 ? m_nThreshold1 + m_nThreshold2 : m_nThreshold2);
            case 31:
                return wide(m_nThreshold2);
            case 28:
                return wide(m_nAx);
            case 29:
                return wide(m_nAy);
            case 30:
                return wide(m_nAx - m_nAy);
            case 32:
                return wide(m_nEnableValue);
            default:
                return QString();
        }
    }
    switch (t) {
        case 815:
        case 816: {
            if (nParamIndex == 70) return Format("%d", m_nActual);
            const int k = VIndex(nParamIndex);
            if (k < 0) return QString();
            const CBlockObj* pRef = m_pRefBlock[size_t(k)];
            return !bParamForm && pRef ? ReferenceText(*pRef) : Format("%d", StoredV(*this, k));
        }
        case 817:
            switch (nParamIndex) {
                case 102:
                    return QStringLiteral("0");
                case 103:
                    return wide(m_nThreshold1);
                case 104:
                    return wide(m_nThreshold2);
                case 105:
                    return wide(m_nPar14);
                case 106:
                    return narrow(m_nPar19);
                case 107:
                    return narrow(m_nPar9);
                default:
                    return QString();
            }
        case 818:
            switch (nParamIndex) {
                case 108:
                    return wide(m_nRangeMin);
                case 109:
                    return wide(m_nRangeMax);
                case 110:
                    return wide(m_nThreshold1);
                case 112:
                    return Format("%02d:%02dm", m_nTIMinutes, m_nTISeconds);
                case 113:
                    return Format("%d", m_nThreshold2);
                case 114:
                    return bParamForm ? Format("%6.3f", 0.0) : QStringLiteral("0");
                case 115:
                    return Format("%6.3f", 0.0);
                default:  // 111 has no text
                    return QString();
            }
        case 819:
            if (nParamIndex == 116) {
                // The period is time parameter 1: m_nPar9:m_nPar8 in base m_nPar10, or reference 1 in base
                // m_nPar11.
                const CBlockObj* pRef = m_pRefBlock[0];
                if (bParamForm) return ParamTime(0, 0, pRef ? m_nPar11 : m_nPar10);
                if (pRef) return ReferenceText(*pRef) + TimeUnitLetter(std::clamp(m_nPar11, 0, 2) + 1);
                return ValueTime(m_nPar9, m_nPar8, m_nPar10);
            }
            if (nParamIndex == 117) return wide(std::min(m_nAx, m_nAy));
            return QString();
        case 820:
            if (nParamIndex == 88) return Format("%d", m_nPar10 >= 0 && m_nPar10 < 28 ? 8 << m_nPar10 : 0);
            if (nParamIndex == 89 || nParamIndex == 98) return QStringLiteral("0");
            return QString();
        case 821:
            if (nParamIndex == 95)
                return !bParamForm && m_pRefBlock[0] ? ReferenceText(*m_pRefBlock[0]) : Format("%d", m_nPar9);
            if (nParamIndex == 89 || (nParamIndex >= 96 && nParamIndex <= 98)) return QStringLiteral("0");
            return QString();
        case 822: {
            static const char* const kUnits[] = {"d", "h", "m"};
            if (nParamIndex == 91)
                return Format("%d%s", m_nPar9, m_nPar10 >= 0 && m_nPar10 <= 2 ? kUnits[m_nPar10] : "s");
            if (nParamIndex == 92) return Format("%d", m_nPar8);
            if (nParamIndex == 93 || nParamIndex == 94) return QStringLiteral("0");
            return QString();
        }
        default:
            return QString();
    }
}

void CBlockAnalog::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    strOut = AnalogFieldText(nParamIndex, true);
}

void CBlockAnalog::FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    strOut = AnalogFieldText(nParamIndex, false);
}

// An analog input or flag shows its analog value for any parameter; the
// device display has no value text of its own for it.
void CBlockAnalogIn::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    strOut = Format("%6.1f", double(m_nWordValue));
}

void CBlockAnalogFlag::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex,
                                         int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    strOut = Format("%6.1f", double(m_nWordValue));
}
