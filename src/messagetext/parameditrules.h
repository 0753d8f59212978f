#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class CBlockObj;

// What the parameter edit popup of the simulated message display shows for
// one field and how a confirmed value goes into the running block. No
// widgets here: the popup builds its controls from the layout and hands the
// values it reads back to ApplyParamEdit.

// The kinds of field the popup edits, each with its own controls.
enum class ParamEditKind {
    timePair = 1,  // first and second value of a time parameter with its time base
    weeklyTime,    // an on or off time of a week cam, with its disable box
    weekdays,      // the seven day boxes of a week cam
    date,          // month and day of the yearly timer
    integerSpin,   // an integer with a spin in the last cell
    integerPlain,  // an unsigned integer without spin
    hexMask,       // a 16-bit mask in hexadecimal
    choice,        // a drop-down list
    decimal,       // the amplification with 0.01 steps
    noControls,    // nothing to edit: Enter and Esc close
};

// Control ids of the popup.
namespace ParamEditId {
constexpr int kFirstEdit = 1550, kSecondEdit = 1549, kFirstSpin = 1552, kSecondSpin = 1551;
constexpr int kList = 1548, kFirstCheck = 1049, kLabel = 112;
constexpr int kMonthEdit = 1068, kDayEdit = 1069, kMonthSpin = 1072, kDaySpin = 1073;
constexpr int kDecimalSpin = 1290;
}  // namespace ParamEditId

// The kind of the field showing parameter nParam of a block of type nType.
ParamEditKind ParamEditKindOf(int nType, int nParam);

// One control of the popup.
struct ParamEditControl {
    enum class Type { edit, spin, list, check, label };
    // What an edit takes: digits only, a signed integer, a decimal number, or any
    // character with letters turned into capitals (the check comes on Apply).
    enum class Entry { digits, integer, decimal, uppercase };

    int nId = 0;
    Type type = Type::edit;
    QRect rc;  // in popup coordinates
    bool bGroupStart = false;
    bool bEnabled = true;
    // Edits
    Entry entry = Entry::digits;
    int nTextLimit = 0;  // characters; integer and decimal edits: whole digits
    QString strText;
    // Spins: the buddy edit and the range
    int nBuddy = 0;
    int nMin = 0, nMax = 0;
    // Lists and labels
    QStringList items;
    int nSelection = 0;
    int nListHeight = 0;  // height of the opened list
    // Check boxes
    bool bChecked = false;
};

struct ParamEditLayout {
    ParamEditKind kind = ParamEditKind::noControls;
    std::vector<ParamEditControl> controls;
};

// The controls for the field showing parameter nParam (field kind nFieldKind,
// its position in the block's parameter list) of the block, laid over a
// field of rcField (grid client pixels) that covers nCells character cells.
ParamEditLayout BuildParamEditLayout(const CBlockObj& block, int nParam, int nFieldKind, QRect rcField,
                                     int nCells);

// Where the popup of a field lies in the grid window: over the field's
// rectangle, moved left or up just enough (and made no larger than the
// window) to lie inside rcVisible, the window's visible area. A line of the
// newer series goes on past the window's right edge; the popup of a field
// out there comes in beside the edge, so that its value and arrows can be
// seen. An empty rcVisible (a window not laid out yet) leaves the field's rectangle.
QRect ParamEditPopupRect(QRect rcField, QRect rcVisible);

// What the popup's controls hold when the value is confirmed.
struct ParamEditValues {
    QHash<int, QString> texts;  // edits by id
    QHash<int, bool> checks;    // check boxes by id
    int nSelection = 0;         // the drop-down list
};

// The outcome of applying: the block changed, or the message that refused the value.
struct ParamApplyResult {
    bool bWritten = false;
    QString strMessage;
    // The block's open parameter sheet shows the new value at once.
    bool bRefreshLiveValues = false;
};

// Checks the values and writes them into the block; a refused value leaves it unchanged.
// pfnText gives the string-table texts (the date message).
ParamApplyResult ApplyParamEdit(CBlockObj& block, int nParam, int nFieldKind, const ParamEditValues& values,
                                const std::function<QString(int nId)>& pfnText);

// One step of the decimal spin: v + d x 0.01, or none when that leaves the range.
std::optional<double> StepDecimal(double dValue, int nDelta, double dMin, double dMax);

// The integer at the start of a text as the edits are read: optional blanks
// and sign, then digits; a text that is no number reads as 0.
int ReadInteger(const QString& strText);
// The decimal number of a text; one that is no number reads as 0.
double ReadDecimal(const QString& strText);
// The text of the amplification.
QString DecimalText(double dValue);
