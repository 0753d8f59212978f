// Message-text field texts of the up/down counter (800), hours counter (801),
// threshold trigger (802) and mathematical-instruction error detection (823).
#include "blocks/blockcounters.h"
#include "model/widgettexts.h"

using namespace WidgetText;

namespace {

// A threshold: the referenced block's value (parameter text) or "B%d"
// (value text) while reference k is set, else the stored value.
QString ThresholdText(const CBlockObj& b, int k, int nStored, bool bParamForm) {
    const CBlockObj* pRef = b.m_pRefBlock[size_t(k)];
    if (!pRef) return Format("%d", nStored);
    return bParamForm ? Format("%d", ReferencedValue(b, *pRef)) : ReferenceText(*pRef);
}

}  // namespace

static QString CounterFieldText(const CBlockObj& b, int nParamIndex, bool bParamForm) {
    switch (nParamIndex) {
        case 16:
            return Format("%d", int(b.m_dCurrent));
        case 17:
            return ThresholdText(b, 0, b.m_nPar9, bParamForm);
        case 18:
            return ThresholdText(b, 1, b.m_nPar14, bParamForm);
        case 64:
            return Format("%d", b.m_nPar7);
        default:
            return QString();
    }
}

void CBlockCOUNTER::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    strOut = CounterFieldText(*this, nParamIndex, true);
}

void CBlockCOUNTER::FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    strOut = CounterFieldText(*this, nParamIndex, false);
}

QString CBlockHCOUNTER::HoursFieldText(int nParamIndex, bool bParamForm) const {
    const char* pszHourMinute = bParamForm ? "%d:%d Hours(h:m)" : "%dh:%dm";
    switch (nParamIndex) {
        case 19:
            return Format("%d", m_nPar9);
        case 20:  // a started hour counts as a whole one
            return Format("%ld", long(m_nMnRemaining / 60 + (m_nMnRemaining % 60 != 0 ? 1 : 0)));
        case 21:
            return Format("%ld", long(m_nOtMinutes / 60));
        case 65:
            return Format(pszHourMinute, m_nPar9, m_nPar8);
        case 66:
            return Format(pszHourMinute, m_nMnRemaining / 60, m_nMnRemaining % 60);
        case 67:
            return Format(pszHourMinute, m_nOtMinutes / 60, m_nOtMinutes % 60);
        default:
            return QString();
    }
}

void CBlockHCOUNTER::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    strOut = HoursFieldText(nParamIndex, true);
}

void CBlockHCOUNTER::FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    strOut = HoursFieldText(nParamIndex, false);
}

QString CBlockTHTRG::TriggerFieldText(int nParamIndex, bool bParamForm) const {
    switch (nParamIndex) {
        case 22:
            return Format("%d", m_nLastCount);
        case 37:
            return Format("%d", m_nPar9);
        case 38:
            return Format("%d", m_nPar8);
        case 23:  // gate time: seconds m_nPar14, hundredths m_nPar13
            return bParamForm ? Format("%02d:%02d Seconds..", m_nPar14, m_nPar13)
                              : Format("%02d:%02dms", m_nPar14, m_nPar13);
        default:
            return QString();
    }
}

void CBlockTHTRG::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    strOut = TriggerFieldText(nParamIndex, true);
}

void CBlockTHTRG::FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    strOut = TriggerFieldText(nParamIndex, false);
}

void CBlockMATHERR::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    if (nParamIndex == 100 || nParamIndex == 101) strOut = QStringLiteral("0");
}

void CBlockMATHERR::FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (nParamIndex == 99) strOut = m_pRefBlock[0] ? ReferenceText(*m_pRefBlock[0]) : QStringLiteral("----");
    if (nParamIndex == 100 || nParamIndex == 101) strOut = QStringLiteral("0");
}
