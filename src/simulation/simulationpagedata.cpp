#include "simulation/simulationpagedata.h"

#include <algorithm>

namespace SimulationPage {

namespace {

constexpr int kFrequency = 3;
constexpr int kAnalogLimit = 32767;
constexpr int kDigitalLimit = 9999;
constexpr int kAnalogShiftUp = 60;

}  // namespace

bool IsAnalogType(int nType) { return nType == 608 || nType == 702; }

ControlStates StatesOf(const SimulationPageData& data) {
    ControlStates s;
    if (IsAnalogType(data.nType)) {
        // The kind does not apply: only the check box decides.
        s.bRadiosVisible = false;
        s.bRangeEnabled = !data.bAutoRange;
        s.nSpinMinimum = -kAnalogLimit;
        s.nSpinMaximum = kAnalogLimit;
        s.nMaxDigits = 5;
        s.bNegative = true;
        s.nShiftUp = kAnalogShiftUp;
        return s;
    }
    const bool bFrequency = data.nKind == kFrequency;
    s.bValueEnabled = bFrequency;
    s.bAutoBoxEnabled = bFrequency;
    s.bRangeEnabled = bFrequency && !data.bAutoRange;
    s.nSpinMaximum = kDigitalLimit;
    return s;
}

int ClampEditValue(int nType, int nValue) {
    return nType == 608 ? std::clamp(nValue, -kAnalogLimit, kAnalogLimit) : nValue;
}

QString NumberBetween(const QString& strFormat, int a, int b) {
    // The "%d" marks of the string table are filled in order, without printf.
    QString strText = strFormat;
    for (const int n : {std::min(a, b), std::max(a, b)}) {
        const int nAt = strText.indexOf(QStringLiteral("%d"));
        if (nAt < 0) break;
        strText.replace(nAt, 2, QString::number(n));
    }
    return strText;
}

}  // namespace SimulationPage
