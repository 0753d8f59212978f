#include "comm/devicedialogrules.h"

#include <QDate>
#include <QStringList>

#include "comm/devicerecords.h"

namespace {

// Control ids the refusals name.
constexpr int kClockHour = 1321, kClockMinute = 1325, kClockSecond = 1332, kClockCalibration = 1322,
              kClockDate = 1056;
constexpr int kDstRegion = 1208, kDstStartMonth = 1161, kDstStartDay = 1163, kDstEndMonth = 1165,
              kDstEndDay = 1167, kDstMinutes = 1170;
constexpr int kWifiSsid = 1448, kWifiPassword = 1162, kWifiDeviceId = 1163, kWifiLocalPort = 1164,
              kWifiRemotePort = 1166, kWifiIp = 1444, kWifiMask = 1445;
constexpr int kRemoteLedOn = 1164, kRemoteLedOff = 1166, kRemoteKeyCode = 1167;

FieldRefusal Refusal(int nControl, QString strMessage) { return {nControl, std::move(strMessage)}; }

QString RangeMessage(const DialogStringLoader& load, long long nMin, long long nMax) {
    return load(kIdsParseIntRange).arg(nMin).arg(nMax);
}

// The integer of an edit's text as the framework reads it: optional blanks and
// sign, digits, nothing after them.
std::optional<long long> ParseInteger(const QString& strText) {
    bool bOk = false;
    const long long nValue = strText.trimmed().toLongLong(&bOk, 10);
    if (!bOk) return std::nullopt;
    return nValue;
}

std::optional<QString> Replacement(const QString& strText, const QString& strNew) {
    if (strText == strNew) return std::nullopt;
    return strNew;
}

int FirstOutside(const QString& strText, const std::function<bool(QChar)>& allowed) {
    for (int i = 0; i < strText.size(); ++i)
        if (!allowed(strText[i])) return i;
    return -1;
}

}  // namespace

QString DeviceDialogText(const DialogStringLoader& load, DeviceDialogMessage nId) {
    static const char* const kEnglish[] = {"Every character must be A - Z, a - z, and 0 - 9",
                                           "Every character must be 1 - 6",
                                           "Enter 1 numerics or characters at least!",
                                           "Enter 8 numerics or characters at least!", "Please enter a "};
    const QString strText = load ? load(nId) : QString();
    return strText.isEmpty() ? QString::fromLatin1(kEnglish[nId - MSG_ALPHANUMERIC]) : strText;
}

// ---- Data exchange

std::optional<FieldRefusal> ReadIntField(const QString& strText, int nMin, int nMax, int nControl,
                                         int& nValue, const DialogStringLoader& load) {
    const std::optional<long long> parsed = ParseInteger(strText);
    if (!parsed || *parsed < INT_MIN || *parsed > INT_MAX) return Refusal(nControl, load(kIdsParseInt));
    if (nMin <= nMax && (*parsed < nMin || *parsed > nMax))
        return Refusal(nControl, RangeMessage(load, nMin, nMax));
    nValue = static_cast<int>(*parsed);
    return std::nullopt;
}

std::optional<FieldRefusal> ReadUIntField(const QString& strText, unsigned nMin, unsigned nMax, int nControl,
                                          unsigned& nValue, const DialogStringLoader& load) {
    const std::optional<long long> parsed = ParseInteger(strText);
    if (!parsed || *parsed < 0 || *parsed > UINT_MAX) return Refusal(nControl, load(kIdsParseUInt));
    if (nMin <= nMax && (*parsed < nMin || *parsed > nMax))
        return Refusal(nControl, RangeMessage(load, nMin, nMax));
    nValue = static_cast<unsigned>(*parsed);
    return std::nullopt;
}

std::optional<FieldRefusal> ReadTextField(const QString& strText, int nMax, int nControl, QString& strValue,
                                          const DialogStringLoader& load) {
    if (strText.size() > nMax) return Refusal(nControl, load(kIdsParseStringSize).arg(nMax));
    strValue = strText;
    return std::nullopt;
}

std::optional<FieldRefusal> CheckListIndex(int nIndex, int nMin, int nMax, int nControl,
                                           const DialogStringLoader& load) {
    if (nIndex < nMin || nIndex > nMax) return Refusal(nControl, RangeMessage(load, nMin, nMax));
    return std::nullopt;
}

// ---- Typing clamps

std::optional<QString> ClampTimeText(const QString& strText, int nMax) {
    const std::optional<long long> value = ParseInteger(strText);
    if (strText.isEmpty() || (value && *value < 0)) return Replacement(strText, QStringLiteral("0"));
    if (value && *value > nMax) return Replacement(strText, QString::number(nMax));
    return std::nullopt;
}

int MonthLength(int nMonth) {
    switch (nMonth) {
        case 2:
            return 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

std::optional<QString> ClampMonthText(const QString& strText) {
    const std::optional<long long> value = ParseInteger(strText);
    if (!value || *value <= 0) return Replacement(strText, QStringLiteral("1"));
    if (*value > 12) return Replacement(strText, QStringLiteral("12"));
    return std::nullopt;
}

std::optional<QString> ClampDayText(const QString& strText, int nLimit) {
    const std::optional<long long> value = ParseInteger(strText);
    if (!value || *value <= 0) return Replacement(strText, QStringLiteral("1"));
    if (*value > nLimit) return Replacement(strText, QString::number(nLimit));
    return std::nullopt;
}

int DayLimitAfterMonthEdit(const QString& strMonth, bool bCorrected) {
    if (bCorrected) return 31;
    const std::optional<long long> value = ParseInteger(strMonth);
    return value && *value >= 1 && *value <= 12 ? MonthLength(static_cast<int>(*value)) : 31;
}

std::optional<QString> ClampMinutesText(const QString& strText) {
    const std::optional<long long> value = ParseInteger(strText);
    if (!value) return std::nullopt;
    if (*value > 180) return Replacement(strText, QStringLiteral("180"));
    if (*value < 0) return Replacement(strText, QStringLiteral("0"));
    return std::nullopt;
}

// ---- Character filters

int FirstNonAlphanumeric(const QString& strText) {
    return FirstOutside(strText, [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    });
}

int FirstNonKeyDigit(const QString& strText) {
    return FirstOutside(strText, [](QChar c) { return c >= u'1' && c <= u'6'; });
}

// ---- WiFi setup

unsigned WifiIdLimit(int nDeviceMode) {
    switch (nDeviceMode) {
        case 1:
        case 2:
            return 7;
        case 3:
        case 4:
            return 255;
        default:
            return 0;
    }
}

WifiModeView WifiModeViewOf(int nDeviceMode, unsigned nCurrentId) {
    const unsigned nLimit = WifiIdLimit(nDeviceMode);
    WifiModeView view;
    if (nLimit == 0) {
        view.newId = 0u;
        return view;
    }
    view.bIdEnabled = true;
    view.bAddressShown = nLimit == 255;
    if (nCurrentId < 1 || nCurrentId > nLimit) view.newId = 1u;
    return view;
}

QString IpAddressText(const std::array<uint8_t, 4>& abOctets) {
    return QStringLiteral("%1.%2.%3.%4").arg(abOctets[0]).arg(abOctets[1]).arg(abOctets[2]).arg(abOctets[3]);
}

bool ParseIpAddress(const QString& strText, std::array<uint8_t, 4>& abOctets) {
    const QStringList parts = strText.split(QLatin1Char('.'));
    if (parts.size() != 4) return false;
    std::array<uint8_t, 4> octets{};
    for (int i = 0; i < 4; ++i) {
        if (parts[i].trimmed().isEmpty()) continue;
        bool bOk = false;
        const int nValue = parts[i].trimmed().toInt(&bOk);
        if (!bOk || nValue < 0 || nValue > 255) return false;
        octets[i] = static_cast<uint8_t>(nValue);
    }
    abOctets = octets;
    return true;
}

std::optional<FieldRefusal> AcceptWifiControls(const WifiControls& c, WifiSettings& wifi,
                                               const DialogStringLoader& load) {
    WifiSettings read = wifi;
    // The data exchange, in the dialog's order.
    if (!ParseIpAddress(c.strSubnetMask, read.m_abSubnetMask))
        return Refusal(kWifiMask, RangeMessage(load, 0, 255));
    if (!ParseIpAddress(c.strIpAddress, read.m_abIpAddress))
        return Refusal(kWifiIp, RangeMessage(load, 0, 255));
    read.m_nChannel = c.nChannel;
    read.m_nTxPower = c.nTxPower;
    if (auto r = ReadUIntField(c.strLocalPort, 1, 65535, kWifiLocalPort, read.m_nLocalPort, load)) return r;
    if (auto r = ReadUIntField(c.strRemotePort, 1, 65535, kWifiRemotePort, read.m_nRemotePort, load))
        return r;
    if (auto r = ReadUIntField(c.strDeviceId, 1, 0, kWifiDeviceId, read.m_nDeviceId, load)) return r;
    if (auto r = ReadTextField(c.strPassword, kWifiPasswordLimit, kWifiPassword, read.m_strPassword, load))
        return r;
    if (auto r = ReadTextField(c.strSsid, kWifiSsidLimit, kWifiSsid, read.m_strSsid, load)) return r;
    read.m_bEncryption = c.bEncryption;
    read.m_nDeviceMode = c.nDeviceMode;
    read.m_nIpMode = c.nIpMode;
    // The dialog's own checks.
    if (read.m_strSsid.isEmpty()) return Refusal(kWifiSsid, DeviceDialogText(load, MSG_NAME_TOO_SHORT));
    if (read.m_bEncryption && read.m_strPassword.size() < 8)
        return Refusal(kWifiPassword, DeviceDialogText(load, MSG_PASSWORD_TOO_SHORT));
    if (const unsigned nLimit = WifiIdLimit(read.m_nDeviceMode);
        nLimit != 0 && (read.m_nDeviceId < 1 || read.m_nDeviceId > nLimit)) {
        QString strRange = load(kIdsNumberBetween);
        strRange.replace(strRange.indexOf(QLatin1String("%d")), 2, QStringLiteral("1"));
        strRange.replace(strRange.indexOf(QLatin1String("%d")), 2, QString::number(nLimit));
        return Refusal(kWifiDeviceId, DeviceDialogText(load, MSG_PLEASE_ENTER_A) + strRange);
    }
    wifi = read;
    return std::nullopt;
}

// ---- Remote WiFi module

std::optional<FieldRefusal> AcceptRemoteWifiControls(const RemoteWifiControls& c, RemoteWifiSettings& remote,
                                                     const DialogStringLoader& load) {
    RemoteWifiSettings read = remote;
    if (auto r = ReadTextField(c.strSsid, kWifiSsidLimit, kWifiSsid, read.m_strSsid, load)) return r;
    if (auto r = ReadTextField(c.strPassword, kWifiPasswordLimit, kWifiPassword, read.m_strPassword, load))
        return r;
    if (auto r = ReadIntField(c.strDeviceId, 1, 7, kWifiDeviceId, read.m_nDeviceId, load)) return r;
    read.m_nTxPower = c.nTxPower;
    read.m_nMode = c.nMode;
    read.m_nSleepMode = c.nSleepMode;
    if (auto r = ReadIntField(c.strLedOnTime, 10, 9999, kRemoteLedOn, read.m_nLedOnTime, load)) return r;
    if (auto r = ReadIntField(c.strLedOffTime, 10, 9999, kRemoteLedOff, read.m_nLedOffTime, load)) return r;
    if (auto r = ReadTextField(c.strKeyCode, 6, kRemoteKeyCode, read.m_strKeyCode, load)) return r;
    // A key code read from the module can hold a digit the write cannot encode.
    if (FirstNonKeyDigit(read.m_strKeyCode) >= 0)
        return Refusal(kRemoteKeyCode, DeviceDialogText(load, MSG_KEY_DIGITS));
    if (read.m_strSsid.isEmpty()) return Refusal(kWifiSsid, DeviceDialogText(load, MSG_NAME_TOO_SHORT));
    remote = read;
    return std::nullopt;
}

// ---- Summer/winter time

bool SummerWinterDatesEnabled(bool bActive, int nRegion) { return bActive && nRegion == kFreeRegion; }

std::optional<FieldRefusal> AcceptSummerWinterControls(const SummerWinterControls& c,
                                                       SummerWinterSettings& dst,
                                                       const DialogStringLoader& load) {
    SummerWinterSettings read = dst;
    read.m_bActive = c.bActive;
    if (auto r = ReadIntField(c.strEndDay, 1, 31, kDstEndDay, read.m_nEndDay, load)) return r;
    if (auto r = ReadIntField(c.strEndMonth, 1, 12, kDstEndMonth, read.m_nEndMonth, load)) return r;
    if (auto r = ReadIntField(c.strStartDay, 1, 31, kDstStartDay, read.m_nStartDay, load)) return r;
    if (auto r = ReadIntField(c.strStartMonth, 1, 12, kDstStartMonth, read.m_nStartMonth, load)) return r;
    if (auto r = ReadIntField(c.strMinutes, 0, 180, kDstMinutes, read.m_nTimeDifference, load)) return r;
    if (auto r = CheckListIndex(c.nRegion, 0, kFreeRegion, kDstRegion, load)) return r;
    read.m_nRegion = c.nRegion;
    dst = read;
    return std::nullopt;
}

// ---- Clock

bool ClockDateShowable(const ClockSettings& clock) {
    const QDate date(clock.m_nYear, clock.m_nMonth, clock.m_nDay);
    return date.isValid() && date >= QDate(2010, 1, 1) && date <= QDate(2036, 12, 31);
}

std::optional<FieldRefusal> AcceptClockControls(const ClockControls& c, ClockSettings& clock,
                                                bool bClockWrite, const DialogStringLoader& load) {
    ClockSettings read = clock;
    if (auto r = ReadIntField(c.strHour, 0, 23, kClockHour, read.m_nHour, load)) return r;
    if (auto r = ReadIntField(c.strMinute, 0, 59, kClockMinute, read.m_nMinute, load)) return r;
    if (auto r = ReadIntField(c.strSecond, 0, 59, kClockSecond, read.m_nSecond, load)) return r;
    if (auto r = ReadIntField(c.strCalibration, -30, 30, kClockCalibration, read.m_nCalibration, load))
        return r;
    if (bClockWrite && !ClockDateShowable(read)) return Refusal(kClockDate, load(kIdsParseDateTime));
    read.m_nDayOfWeek = DayOfWeekOf(read.m_nYear, read.m_nMonth, read.m_nDay, read.m_nDayOfWeek);
    clock = read;
    return std::nullopt;
}
