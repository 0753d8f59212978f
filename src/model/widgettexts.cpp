#include "model/widgettexts.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "model/blockobj.h"
#include "model/viewcontext.h"

namespace WidgetText {

bool GraphicKindText(int nKind, QString& strOut) {
    switch (nKind) {
        case kBarGraph:
            strOut = QStringLiteral("Bar");
            return true;
        case kScope:
            strOut = QStringLiteral("Scope 12 X 3");
            return true;
        case kPointer:
            strOut = QStringLiteral("Pointer 12 X 3");
            return true;
        case kGraph:
            strOut = QStringLiteral("Graph 12 X 4");
            return true;
        case kScaleTime:
        case kIoStatusName:
            strOut.clear();
            return true;
        default:
            return false;
    }
}

QString Format(const char* pszFormat, ...) {
    // QString's printf formats numbers in the C locale, whatever locale the application runs in.
    va_list args;
    va_start(args, pszFormat);
    QString s = QString::vasprintf(pszFormat, args);
    va_end(args);
    return s;
}

QString ReferenceText(const CBlockObj& ref) { return Format("B%d", ref.m_nNumber - 9000); }

int ReferencedValue(const CBlockObj& owner, const CBlockObj& ref, bool bLimit, double dLow, double dHigh) {
    double d = 0.0;
    owner.GetReferenceValue(&ref, d);
    if (bLimit) d = std::clamp(d, dLow, dHigh);
    if (!std::isfinite(d)) return 0;
    return int(std::clamp(std::trunc(d), -2147483648.0, 2147483647.0));
}

QString TimeUnitName(int nBase) {
    switch (nBase) {
        case 0:
            return QStringLiteral("Hours(h:m)");
        case 1:
            return QStringLiteral("Minutes(..");
        case 2:
            return QStringLiteral("Seconds..");
        default:
            return QString();
    }
}

QString TimeUnitLetter(int nIndex) {
    static const char* const kLetters[] = {"h", "m", "s", "ms"};
    return nIndex >= 0 && nIndex < 4 ? QString::fromLatin1(kLetters[nIndex]) : QString();
}

QString ParamTime(int nFirst, int nSecond, int nBase) {
    return Format("%02d:%02d ", nFirst, nSecond) + TimeUnitName(nBase);
}

QString ValueTime(int nFirst, int nSecond, int nBase) {
    return Format("%02d:%02d", nFirst, nSecond) + TimeUnitLetter(nBase);
}

QString SplitTime(double dMs, int nBase, bool bParamForm) {
    int nHigh = 0, nLow = 0;
    if (std::isfinite(dMs)) CBlockObj::SplitTimeValue(dMs, nBase, nHigh, nLow);
    return bParamForm ? ParamTime(nHigh, nLow, nBase) : ValueTime(nHigh, nLow, nBase);
}

QString Decimal(int nValue, int nDecimals, bool bWide) {
    static const char* const kWide[] = {"%6.0f ", "%7.1f", "%7.2f", "%7.3f"};
    static const char* const kNarrow[] = {"%5.0f ", "%6.1f", "%6.2f", "%6.3f"};
    if (nDecimals < 0 || nDecimals > 3) return QString();
    const double d = nValue / std::pow(10.0, nDecimals);
    return Format(bWide ? kWide[nDecimals] : kNarrow[nDecimals], d);
}

SYSTEMTIME CurrentTime(const ViewContext& view) {
    return view.nEditMode == MODE_SIMULATION ? view.stSimNow : GetLocalTime();
}

QString LongTime(const SYSTEMTIME& st) {
    const int h = st.wHour % 24;
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return Format("%s %02d:%02d:%02d", h < 12 ? "AM" : "PM", h12, int(st.wMinute), int(st.wSecond));
}

QString DeviceTime(const SYSTEMTIME& st) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QString strDay = QString::fromLatin1(kDays[st.wDayOfWeek % 7]);
    strDay[2] = QLatin1Char(' ');
    return strDay + Format("%02d:%02d", int(st.wHour), int(st.wMinute));
}

QString IsoDate(const SYSTEMTIME& st) {
    return Format("%04d-%02d-%02d", int(st.wYear), int(st.wMonth), int(st.wDay));
}

}  // namespace WidgetText
