#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The fields of the four device settings dialogs. The frame keeps one of each
// for its whole run, so values survive closing a dialog; the settings exchange
// builds the device records from them and writes what it reads back into them,
// and the dialogs show and edit them.

// The clock dialog: date, time and the calibration in seconds per week.
struct ClockSettings {
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
    int m_nDayOfWeek = 0;  // 0 = Sunday .. 6
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nSecond = 0;
    int m_nCalibration = 0;  // -30..30
};

// The summer/winter time dialog.
struct SummerWinterSettings {
    bool m_bActive = false;
    int m_nRegion = 0;  // 0 EU .. 5 New Zealand, 6 freely adjustable
    int m_nStartMonth = 1;
    int m_nStartDay = 1;
    int m_nEndMonth = 1;
    int m_nEndDay = 1;
    int m_nTimeDifference = 0;  // minutes, 0..180
};

// The region that stands for "Freely adjustable".
constexpr int kFreeRegion = 6;

// The WiFi module of the WiFi-capable series.
struct WifiSettings {
    int m_nDeviceMode = 0;  // 0 Server, 1 Station, 2 Groups, 3 Remote, 4 Slave
    bool m_bEncryption = false;
    QString m_strSsid = QStringLiteral("DolmWIFI");
    QString m_strPassword;  // the built-in default comes from the device defaults
    int m_nTxPower = 0;
    int m_nChannel = 0;
    QString m_strMacAddress;
    unsigned m_nDeviceId = 0;
    int m_nIpMode = 0;  // 0 DHCP, 1 fixed address
    std::array<uint8_t, 4> m_abIpAddress{192, 169, 1, 1};
    std::array<uint8_t, 4> m_abSubnetMask{255, 255, 255, 0};
    unsigned m_nLocalPort = 502;
    unsigned m_nRemotePort = 200;
};

// The remote-control WiFi module.
struct RemoteWifiSettings {
    QString m_strSsid = QStringLiteral("GarnWIFI");
    QString m_strPassword;  // the built-in default comes from the device defaults
    int m_nTxPower = 0;     // list index; the module's value is index + 1
    int m_nMode = 0;
    QString m_strMacAddress;
    std::array<uint16_t, 6> m_awMacWords{};
    int m_nDeviceId = 1;
    int m_nLedOnTime = 10;
    int m_nLedOffTime = 10;
    int m_nSleepMode = 0;  // 0 Disable, 1 30s, 2 1min, 3 2min, 4 5min, 5 10min
    QString m_strKeyCode;  // the built-in default comes from the device defaults
};

// Everything the settings exchange and the dialogs share.
struct DeviceSettings {
    ClockSettings clock;
    SummerWinterSettings summerWinter;
    WifiSettings wifi;
    RemoteWifiSettings remoteWifi;
};
