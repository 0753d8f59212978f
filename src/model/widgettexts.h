#pragma once

#include <QString>

#include "platform/datetime.h"

class CBlockObj;
struct ViewContext;

// Pieces shared by the block families when they write the texts of the
// message-text fields that show their parameters and values: the parameter
// text of the editor look and the compact value text of the device display.
// Numbers use the C locale and dates and times English names, whatever the
// interface language, as the device shows them.
namespace WidgetText {

// Field kinds with a fixed parameter text (the graphic fields).
constexpr int kBarGraph = -99;
constexpr int kScaleTime = -100;
constexpr int kIoStatusName = -101;
constexpr int kScope = -102;
constexpr int kPointer = -103;
constexpr int kGraph = -104;

// The parameter text of a graphic field kind ("Bar", "Scope 12 X 3", ...;
// empty for a scale time and an I/O status name); false for other kinds.
bool GraphicKindText(int nKind, QString& strOut);

// printf into a QString; numbers in the C locale whatever the application's locale.
QString Format(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// "B%d" of a referenced block's number minus 9000.
QString ReferenceText(const CBlockObj& ref);
// The value a referenced block offers (0 when it offers none), limited to
// dLow..dHigh when bLimit, truncated toward zero.
int ReferencedValue(const CBlockObj& owner, const CBlockObj& ref, bool bLimit = false, double dLow = 0,
                    double dHigh = 0);

// Unit name of a time base in the parameter text ("Hours(h:m)", "Minutes(..",
// "Seconds.."); empty for a base outside 0..2.
QString TimeUnitName(int nBase);
// Unit letter of a time base index in the value text: 0 "h", 1 "m", 2 "s", 3 "ms".
QString TimeUnitLetter(int nIndex);
// "%02d:%02d %s" with the unit name, and "%02d:%02d" with the unit letter.
QString ParamTime(int nFirst, int nSecond, int nBase);
QString ValueTime(int nFirst, int nSecond, int nBase);
// A time in ms split in a base: "%02d:%02d %s" (parameter form) or with the letter (value form).
QString SplitTime(double dMs, int nBase, bool bParamForm);

// Decimal forms of a stored integer v shown as v / 10^d: wide ("%6.0f ",
// "%7.1f", ...) or narrow ("%5.0f ", "%6.1f", ...); empty for d outside 0..3.
QString Decimal(int nValue, int nDecimals, bool bWide);

// The current time for the fields: the simulated clock while the view
// simulates, the PC's local time otherwise.
SYSTEMTIME CurrentTime(const ViewContext& view);
// "%p %I:%M:%S" ("PM 03:04:05").
QString LongTime(const SYSTEMTIME& st);
// "%a" with its third character a blank, then "%H:%M" ("Mo 15:04").
QString DeviceTime(const SYSTEMTIME& st);
// "%Y-%m-%d".
QString IsoDate(const SYSTEMTIME& st);

}  // namespace WidgetText
