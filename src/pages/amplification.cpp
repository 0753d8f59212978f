#include "pages/amplification.h"

#include <cmath>

#include "pages/dataexchange.h"

namespace {

double ReadNumber(const QString& strText) {
    bool bOk = false;
    const double d = strText.trimmed().toDouble(&bOk);
    return bOk && std::isfinite(d) ? d : 0.0;
}

}  // namespace

namespace Amplification {

std::optional<double> ClampWhileFocused(const QString& strText, bool bFocused) {
    if (!bFocused) return std::nullopt;
    const double d = ReadNumber(strText);
    if (d > kLimit) return kLimit;
    if (d < -kLimit) return -kLimit;
    return std::nullopt;
}

double Step(const QString& strText, int nDelta) {
    return std::round((ReadNumber(strText) + nDelta * 0.01) * 100.0) / 100.0;
}

QString Text(double dValue) {
    QString strText = QString::number(dValue, 'f', kDecimals);
    while (strText.contains(QLatin1Char('.')) && strText.endsWith(QLatin1Char('0'))) strText.chop(1);
    if (strText.endsWith(QLatin1Char('.'))) strText.chop(1);
    return strText == QLatin1String("-0") ? QStringLiteral("0") : strText;
}

void ClampEdit(IDialogControls& c, int nId, bool bFocused) {
    if (const std::optional<double> dLimit = ClampWhileFocused(c.GetText(nId), bFocused))
        c.SetText(nId, Text(*dLimit));
}

void StepEdit(IDialogControls& c, int nId, int nDelta) { c.SetText(nId, Text(Step(c.GetText(nId), nDelta))); }

}  // namespace Amplification
