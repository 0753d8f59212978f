#pragma once

#include <QString>
#include <optional>

class IDialogControls;

// The amplification of the quadratic equation and the single-operand math
// functions: a signed value with two decimals within ±10000, typed into a
// numeric edit and stepped by hundredths with its arrows.
namespace Amplification {

constexpr double kLimit = 10000.0;
constexpr int kWholeDigits = 5;
constexpr int kDecimals = 2;

// An update of the edit while it has the focus: a value beyond ±10000
// becomes the limit. None when the text stays.
std::optional<double> ClampWhileFocused(const QString& strText, bool bFocused);
// An arrow's step: the edit's value (0 for no number) plus nDelta
// hundredths, rounded to hundredths so that 1.5 and one step give 1.51.
double Step(const QString& strText, int nDelta);
// The value as the edit shows it: two decimals at most, trailing zeros trimmed.
QString Text(double dValue);

// The same on the page's edit nId.
void ClampEdit(IDialogControls& c, int nId, bool bFocused);
void StepEdit(IDialogControls& c, int nId, int nDelta);

}  // namespace Amplification
