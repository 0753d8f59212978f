#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "comm/devicesettings.h"

// The rules of the device dialogs without their windows: what typing in a
// field turns its text into, which controls a choice enables, and the checks
// at OK with their messages. The dialogs' widgets only show the results.

using DialogStringLoader = std::function<QString(int nId)>;

// Strings of the framework's data exchange and of the dialogs.
constexpr int kIdsParseInt = 61712;         // "Please enter an integer."
constexpr int kIdsParseIntRange = 61714;    // "Please enter an integer between %1 and %2."
constexpr int kIdsParseStringSize = 61716;  // "Please enter no more than %1 characters."
constexpr int kIdsParseUInt = 61719;        // "Please enter a positive integer."
constexpr int kIdsParseDateTime = 61720;    // "Please enter a valid date and/or time."
constexpr int kIdsNumberBetween = 376;      // "Number between %d and %d"

// A refusal at OK: the control to focus and the message (exclamation icon).
struct FieldRefusal {
    int nControl = 0;
    QString strMessage;
};

// ---- The framework's data exchange of one field

// An integer in `strText` within nMin..nMax (no range when nMin > nMax).
std::optional<FieldRefusal> ReadIntField(const QString& strText, int nMin, int nMax, int nControl,
                                         int& nValue, const DialogStringLoader& load);
// An unsigned integer, with a range as above.
std::optional<FieldRefusal> ReadUIntField(const QString& strText, unsigned nMin, unsigned nMax, int nControl,
                                          unsigned& nValue, const DialogStringLoader& load);
// A text of at most nMax characters.
std::optional<FieldRefusal> ReadTextField(const QString& strText, int nMax, int nControl, QString& strValue,
                                          const DialogStringLoader& load);
// A list selection index within nMin..nMax (-1: nothing selected).
std::optional<FieldRefusal> CheckListIndex(int nIndex, int nMin, int nMax, int nControl,
                                           const DialogStringLoader& load);

// ---- Typing clamps: the text a field shows after a change, or none to keep it

// The clock's time edits: above nMax shows nMax; negative or empty shows 0.
std::optional<QString> ClampTimeText(const QString& strText, int nMax);
// Days of a month for the summer/winter dates: 28 for February, 30 for April,
// June, September and November, 31 for every other value.
int MonthLength(int nMonth);
// A month edit: above 12 shows 12, 0 or below (or empty) shows 1.
std::optional<QString> ClampMonthText(const QString& strText);
// A day edit under the month limit: above it shows it, 0 or below (or empty) shows 1.
std::optional<QString> ClampDayText(const QString& strText, int nLimit);
// The day limit after a month edit's change: 31 when the month was corrected,
// else its length.
int DayLimitAfterMonthEdit(const QString& strMonth, bool bCorrected);
// The summer/winter minutes: above 180 shows 180, below 0 shows 0.
std::optional<QString> ClampMinutesText(const QString& strText);

// ---- Character filters

// The typing limits of a WiFi network name and password.
constexpr int kWifiSsidLimit = 32;
constexpr int kWifiPasswordLimit = 64;

// The index of the first character that is not A-Z, a-z or 0-9 (-1: none).
int FirstNonAlphanumeric(const QString& strText);
// The index of the first character that is not a digit 1 to 6 (-1: none).
int FirstNonKeyDigit(const QString& strText);
// The dialogs' own messages by string id; the English text when the table has none.
enum DeviceDialogMessage : int {
    MSG_ALPHANUMERIC = 5439001,  // "Every character must be A - Z, a - z, and 0 - 9"
    MSG_KEY_DIGITS,              // "Every character must be 1 - 6"
    MSG_NAME_TOO_SHORT,          // "Enter 1 numerics or characters at least!"
    MSG_PASSWORD_TOO_SHORT,      // "Enter 8 numerics or characters at least!"
    MSG_PLEASE_ENTER_A,          // "Please enter a " (before string 376)
};
QString DeviceDialogText(const DialogStringLoader& load, DeviceDialogMessage nId);

// ---- WiFi setup

// The device ID limit of a mode: 0 Server (any ID), 7 Station and Groups, 255 Remote and Slave.
unsigned WifiIdLimit(int nDeviceMode);
// What choosing a mode does to the ID edit and the address and port controls.
struct WifiModeView {
    bool bIdEnabled = false;
    bool bAddressShown = false;
    std::optional<unsigned> newId;  // the ID the edit is set to, none to keep it
};
WifiModeView WifiModeViewOf(int nDeviceMode, unsigned nCurrentId);
// Dotted IPv4 text of four octets, and back (empty parts read as 0; false when
// a part is not a number 0..255 or there are not four).
QString IpAddressText(const std::array<uint8_t, 4>& abOctets);
bool ParseIpAddress(const QString& strText, std::array<uint8_t, 4>& abOctets);

// What the WiFi dialog's controls hold at OK.
struct WifiControls {
    int nDeviceMode = 0;
    bool bEncryption = false;
    QString strSsid;
    QString strPassword;
    int nTxPower = 0;
    int nChannel = 0;
    QString strDeviceId;
    int nIpMode = 0;
    QString strIpAddress;
    QString strSubnetMask;
    QString strLocalPort;
    QString strRemotePort;
};
// The data exchange and the OK checks in order; on success `wifi` holds the
// controls' values. Nothing in `wifi` changes on a refusal.
std::optional<FieldRefusal> AcceptWifiControls(const WifiControls& controls, WifiSettings& wifi,
                                               const DialogStringLoader& load);

// ---- Remote WiFi module

struct RemoteWifiControls {
    QString strSsid;
    QString strPassword;
    QString strDeviceId;
    int nTxPower = 0;
    int nMode = 0;
    int nSleepMode = 0;
    QString strLedOnTime;
    QString strLedOffTime;
    QString strKeyCode;
};
std::optional<FieldRefusal> AcceptRemoteWifiControls(const RemoteWifiControls& controls,
                                                     RemoteWifiSettings& remote,
                                                     const DialogStringLoader& load);

// ---- Summer/winter time

struct SummerWinterControls {
    bool bActive = false;
    int nRegion = 0;  // the list's selection, -1 for none
    QString strStartMonth, strStartDay, strEndMonth, strEndDay, strMinutes;
};
// Whether the date and minute edits are enabled.
bool SummerWinterDatesEnabled(bool bActive, int nRegion);
std::optional<FieldRefusal> AcceptSummerWinterControls(const SummerWinterControls& controls,
                                                       SummerWinterSettings& dst,
                                                       const DialogStringLoader& load);

// ---- Clock

struct ClockControls {
    QString strHour, strMinute, strSecond, strCalibration;
};
// The time and calibration edits into the fields. For a clock write, a date
// the picker cannot show (a clock read of a non-existent date or one outside
// 2010..2036) is refused too; the day of week then follows the date.
std::optional<FieldRefusal> AcceptClockControls(const ClockControls& controls, ClockSettings& clock,
                                                bool bClockWrite, const DialogStringLoader& load);
// Whether the picker can show the fields' date.
bool ClockDateShowable(const ClockSettings& clock);
