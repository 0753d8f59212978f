// Message-text field texts of the time blocks 400-413.
#include <QRegularExpression>
#include <algorithm>

#include "blocks/blocktime.h"
#include "blocks/pulsetimers.h"
#include "model/widgettexts.h"

using namespace WidgetText;

namespace {

// Time parameter k (1..4): stored parts (first = high word, second = low
// word), its own base and the base it reads a referenced block in, and its
// reference slot. Parameters 3 and 4 use parameter 2's bases.
struct TimeParam {
    int nFirst;
    int nSecond;
    int nBase;
    int nRefBase;
    int nRef;
};

TimeParam TimeParamOf(const CBlockObj& b, int k) {
    switch (k) {
        case 1:
            return {b.m_nPar9, b.m_nPar8, b.m_nPar10, b.m_nPar11, 0};
        case 2:
            return {b.m_nPar14, b.m_nPar13, b.m_nPar15, b.m_nPar12, 1};
        case 3:
            return {b.m_nPar19, b.m_nPar18, b.m_nPar15, b.m_nPar12, 2};
        default:
            return {b.m_nPar21, b.m_nPar20, b.m_nPar15, b.m_nPar12, 3};
    }
}

const CBlockObj* RefOf(const CBlockObj& b, const TimeParam& p) { return b.m_pRefBlock[size_t(p.nRef)]; }

// The base that applies: the base for references while the reference is set.
int EffectiveBase(const CBlockObj& b, const TimeParam& p) { return RefOf(b, p) ? p.nRefBase : p.nBase; }

// Largest referenced value of a base, and its step.
constexpr int kRefMaximum[] = {5999, 5999, 99990};

// "ref n or stored": the referenced time (parameter text) or "B%d" with the
// shifted unit letter (value text) while the reference is set, else the stored time.
QString RefOrStored(const CBlockObj& b, int k, bool bParamForm) {
    const TimeParam p = TimeParamOf(b, k);
    const CBlockObj* pRef = RefOf(b, p);
    if (!pRef)
        return bParamForm ? ParamTime(p.nFirst, p.nSecond, p.nBase) : ValueTime(p.nFirst, p.nSecond, p.nBase);
    if (!bParamForm) return ReferenceText(*pRef) + TimeUnitLetter(std::clamp(p.nRefBase, 0, 2) + 1);
    const int nBase = std::clamp(p.nRefBase, 0, 2);
    const TimeBaseEntry& e = TimeBaseOf(nBase);
    double d = 0.0;
    b.GetReferenceValue(pRef, d);
    int nFirst = 0, nSecond = 0;
    const bool bPositiveOnly = b.m_nType == 400 || b.m_nType == 401 || b.m_nType == 403;
    if (!bPositiveOnly || d > 0) {
        const int t = int(std::min(d, double(kRefMaximum[nBase])) / e.nStep);
        nFirst = t / e.nLowPerHigh;
        nSecond = t % e.nLowPerHigh;
    }
    return ParamTime(nFirst, nSecond, p.nRefBase);
}

// Elapsed (m_dCurrent) or remaining (m_dAux2) time in a base; 0 when bShow is false.
QString TimeIn(double dMs, bool bShow, int nBase, bool bParamForm) {
    return SplitTime(bShow ? dMs : 0.0, nBase, bParamForm);
}

// 400, 401, 403: the block's time text without its unit letter.
QString DelayTimeText(CBlockObj& b, const ViewContext& view, bool bParamForm) {
    if (bParamForm && view.nEditMode != MODE_SIMULATION) b.FormatTimeParam(view, b.m_strValueText);
    QString strText = b.m_strValueText;
    const int nLetter = strText.indexOf(QRegularExpression(QStringLiteral("[smh]")));
    if (nLetter >= 0) strText.remove(nLetter, 1);
    const int nBase = EffectiveBase(b, TimeParamOf(b, 1));
    return bParamForm ? strText + QLatin1Char(' ') + TimeUnitName(nBase) : strText + TimeUnitLetter(nBase);
}

// The time parameter a parameter index names for a type, 0 when none.
int TimeParamIndex(int nType, int nParam) {
    struct Row {
        int nType, nParam, k;
    };
    static constexpr Row kRows[] = {
        {400, 4, 1},  {400, 5, 1},  {401, 4, 1},  {401, 5, 1},  {403, 4, 1},  {403, 5, 1},
        {402, 6, 1},  {402, 7, 2},  {405, 40, 1}, {405, 39, 2}, {406, 40, 1}, {406, 39, 2},
        {404, 7, 1},  {407, 10, 1}, {407, 11, 2}, {408, 5, 2},  {408, 12, 3}, {408, 13, 4},
        {409, 14, 1}, {409, 41, 2}, {409, 12, 3}, {409, 13, 4},
    };
    for (const Row& r : kRows)
        if (r.nType == nType && r.nParam == nParam) return r.k;
    return 0;
}

QString DelayTimerText(CBlockObj& b, const ViewContext& view, int nParam, bool bParamForm) {
    const int nDelayBase = EffectiveBase(b, TimeParamOf(b, 1));
    if (nParam == 0) return DelayTimeText(b, view, bParamForm);
    if (nParam == 50)
        return TimeIn(b.m_dAux2, b.m_dCurrent != 0 && b.m_nSimState < 0, nDelayBase, bParamForm);
    if (nParam == 4 || nParam == 5) {
        if (bParamForm && b.m_nSimState == 0) return DelayTimeText(b, view, true);
        return RefOrStored(b, 1, bParamForm);
    }
    return QString();
}

// 402, 404, 405, 406, 407: the elapsed and remaining times in the running phase's base.
QString PhaseTimerText(const CBlockTime& b, int nParam, bool bParamForm) {
    const int k = (b.m_nType == 404 || b.m_nTimerPhase == 0) ? 1 : 2;
    const int nBase = EffectiveBase(b, TimeParamOf(b, k));
    const bool bRunning = b.m_dCurrent != 0;
    if (nParam == 0 && b.m_nType != 407) return TimeIn(b.m_dCurrent, bRunning, nBase, bParamForm);
    if (nParam == 50) return TimeIn(b.m_dAux2, bRunning, nBase, bParamForm);
    return QString();
}

QString LightSwitchText(const CBlockTime& b, int nParam, bool bParamForm) {
    const TimeParam pOff = TimeParamOf(b, 2);
    const bool bRunning = b.m_dCurrent != 0;
    if (b.m_nType == 408) {
        if (nParam == 0)
            return TimeIn(b.m_dCurrent, true, bParamForm ? EffectiveBase(b, pOff) : pOff.nBase, bParamForm);
        if (nParam == 50)
            return TimeIn(b.m_dAux2, bParamForm || bRunning, EffectiveBase(b, pOff), bParamForm);
        return QString();
    }
    const auto* pMfs = dynamic_cast<const CBlockMFS*>(&b);
    const int nMode = pMfs ? pMfs->m_nSwitchState : 0;
    if (nParam == 0)
        return TimeIn(b.m_dCurrent, true, nMode % 2 == 0 ? pOff.nBase : TimeParamOf(b, 1).nBase, bParamForm);
    if (nParam == 50) {
        const bool bLightBase = bParamForm && (nMode == 0 || nMode == 1 || nMode == 3);
        const int nBase = EffectiveBase(b, TimeParamOf(b, bLightBase ? 1 : 2));
        return TimeIn(b.m_dAux2, bRunning, nBase, bParamForm);
    }
    return QString();
}

// 410: the cam of a field is its list position: 0..2 cam 1, 3..5 cam 2, 6..8 cam 3.
QString WeeklyText(const CBlockTime& b, int nParam, int nKind, bool bParamForm) {
    const size_t cam = (nKind >= 0 && nKind <= 8) ? size_t(nKind / 3) : 0;
    switch (nParam) {
        case 15:
        case 44:
        case 47: {
            static const char kLetters[] = "SMTWTFS";
            QString s;
            for (int i = 0; i < 7; ++i) {
                const int nDay = (i + 1) % 7;  // Monday first, Sunday last
                s += b.m_nCamDays[cam][size_t(nDay)] ? QLatin1Char(kLetters[nDay]) : QLatin1Char('-');
            }
            return s;
        }
        case 42:
        case 45:
        case 48:
        case 43:
        case 46:
        case 49: {
            const bool bOn = nParam == 42 || nParam == 45 || nParam == 48;
            const auto& t = bOn ? b.m_nCamOnTime[cam] : b.m_nCamOffTime[cam];
            return Format(bParamForm ? "%02d:%02d Hours" : "%02d:%02d", t[0], t[1]);
        }
        default:
            return QString();
    }
}

QString YearlyText(const CBlockObj& b, int nParam, bool bParamForm) {
    if (nParam != 35 && nParam != 36) return QString();
    const int nMonth = nParam == 35 ? b.m_nPar9 : b.m_nPar14;
    const int nDay = nParam == 35 ? b.m_nPar8 : b.m_nPar13;
    QString s = b.m_nPar2 ? Format("**.%02d ", nDay) : Format("%02d.%02d ", nMonth, nDay);
    if (bParamForm) s += QStringLiteral("Day.Month");
    return s;
}

// 412: longitude (E/W m_nPar9, degrees m_nPar14, minutes m_nPar19, seconds
// m_nPar21), latitude (N/S m_nPar8, m_nPar13, m_nPar18, m_nPar20), time zone m_nPar15.
QString AstroText(const CBlockObj& b, int nParam, bool bParamForm) {
    switch (nParam) {
        case 75:
            return bParamForm
                       ? QString()
                       : Format("%s%d.%d'%d\"", b.m_nPar9 ? "W" : "E", b.m_nPar14, b.m_nPar19, b.m_nPar21);
        case 76:
            return bParamForm
                       ? QString()
                       : Format("%s%d.%d'%d\"", b.m_nPar8 ? "S" : "N", b.m_nPar13, b.m_nPar18, b.m_nPar20);
        case 77: {
            const int z = b.m_nPar15 > 12 ? 12 - b.m_nPar15 : b.m_nPar15;
            return Format(bParamForm ? "%d" : "%2d", z);
        }
        case 78:
        case 79:
            return bParamForm ? QStringLiteral("00:00 Hours(h:m)") : QStringLiteral("00:00h");
        default:
            return QString();
    }
}

QString StopwatchText(const CBlockObj& b, int nParam) {
    if (nParam != 80) return QString();
    static const char* const kLetters[] = {"h", "m", "s"};
    return QString::fromLatin1(b.m_nPar10 >= 0 && b.m_nPar10 <= 2 ? kLetters[b.m_nPar10] : "ms");
}

}  // namespace

QString CBlockTime::TimeFieldText(const ViewContext& view, int nParamIndex, int nKind, bool bParamForm) {
    switch (m_nType) {
        case 410:
            return WeeklyText(*this, nParamIndex, nKind, bParamForm);
        case 411:
            return YearlyText(*this, nParamIndex, bParamForm);
        case 412:
            return AstroText(*this, nParamIndex, bParamForm);
        case 413:
            return StopwatchText(*this, nParamIndex);
        default:
            break;
    }
    if (m_nType < 400 || m_nType > 409) return QString();
    if (const int k = TimeParamIndex(m_nType, nParamIndex)) {
        if (m_nType == 400 || m_nType == 401 || m_nType == 403)
            return DelayTimerText(*this, view, nParamIndex, bParamForm);
        return RefOrStored(*this, k, bParamForm);
    }
    if (m_nType == 400 || m_nType == 401 || m_nType == 403)
        return DelayTimerText(*this, view, nParamIndex, bParamForm);
    if (m_nType == 408 || m_nType == 409) return LightSwitchText(*this, nParamIndex, bParamForm);
    return PhaseTimerText(*this, nParamIndex, bParamForm);
}

void CBlockTime::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    if (GraphicKindText(nKind, strOut)) return;
    strOut = TimeFieldText(view, nParamIndex, nKind, true);
}

void CBlockTime::FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    strOut = TimeFieldText(view, nParamIndex, nKind, false);
}
