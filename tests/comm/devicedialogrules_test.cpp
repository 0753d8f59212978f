// The device dialogs' rules without windows: typing clamps, character
// filters, mode rules and the checks at OK with their messages.
#include "comm/devicedialogrules.h"

#include <gtest/gtest.h>

namespace {

QString English(int nId) {
    switch (nId) {
        case kIdsParseInt:
            return QStringLiteral("Please enter an integer.");
        case kIdsParseIntRange:
            return QStringLiteral("Please enter an integer between %1 and %2.");
        case kIdsParseStringSize:
            return QStringLiteral("Please enter no more than %1 characters.");
        case kIdsParseUInt:
            return QStringLiteral("Please enter a positive integer.");
        case kIdsParseDateTime:
            return QStringLiteral("Please enter a valid date and/or time.");
        case kIdsNumberBetween:
            return QStringLiteral("Number between %d and %d");
        default:
            return {};
    }
}

const DialogStringLoader kLoad = English;

struct ClampCase {
    const char* pszText;
    int nMax;
    const char* pszShown;  // null: the text stays
};

TEST(DeviceDialogRules, TimeEditClamps) {
    const ClampCase kCases[] = {{"75", 59, "59"}, {"60", 59, "59"}, {"59", 59, nullptr}, {"", 23, "0"},
                                {"-3", 23, "0"},  {"24", 23, "23"}, {"7", 23, nullptr},  {"00", 59, nullptr}};
    for (const ClampCase& c : kCases) {
        SCOPED_TRACE(c.pszText);
        const std::optional<QString> shown = ClampTimeText(QString::fromLatin1(c.pszText), c.nMax);
        if (c.pszShown)
            EXPECT_EQ(shown, QString::fromLatin1(c.pszShown));
        else
            EXPECT_FALSE(shown);
    }
}

TEST(DeviceDialogRules, SummerWinterDateClamps) {
    const int kLengths[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31};  // months 0..13
    for (int nMonth = 0; nMonth <= 13; ++nMonth) EXPECT_EQ(MonthLength(nMonth), kLengths[nMonth]) << nMonth;
    EXPECT_EQ(ClampMonthText(QStringLiteral("13")), QStringLiteral("12"));
    EXPECT_EQ(ClampMonthText(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(ClampMonthText(QString()), QStringLiteral("1"));
    EXPECT_FALSE(ClampMonthText(QStringLiteral("2")));
    EXPECT_EQ(DayLimitAfterMonthEdit(QStringLiteral("2"), false), 28);
    EXPECT_EQ(DayLimitAfterMonthEdit(QStringLiteral("12"), true), 31) << "a corrected month limits to 31";
    EXPECT_EQ(ClampDayText(QStringLiteral("30"), 28), QStringLiteral("28"));
    EXPECT_EQ(ClampDayText(QStringLiteral("0"), 31), QStringLiteral("1"));
    EXPECT_FALSE(ClampDayText(QStringLiteral("31"), 31));
    EXPECT_EQ(ClampMinutesText(QStringLiteral("181")), QStringLiteral("180"));
    EXPECT_EQ(ClampMinutesText(QStringLiteral("-1")), QStringLiteral("0"));
    EXPECT_FALSE(ClampMinutesText(QStringLiteral("180")));
}

TEST(DeviceDialogRules, CharacterFilters) {
    EXPECT_EQ(FirstNonAlphanumeric(QStringLiteral("Plant 42")), 5);
    EXPECT_EQ(FirstNonAlphanumeric(QStringLiteral("AZaz09")), -1);
    EXPECT_EQ(FirstNonAlphanumeric(QStringLiteral("ab\u00e9")), 2) << "letters beyond A-Z are refused";
    EXPECT_EQ(FirstNonKeyDigit(QStringLiteral("4152637")), 6);
    EXPECT_EQ(FirstNonKeyDigit(QStringLiteral("015")), 0);
    EXPECT_EQ(FirstNonKeyDigit(QStringLiteral("123456")), -1);
}

TEST(DeviceDialogRules, WifiModeRules) {
    struct Case {
        int nMode;
        unsigned nId;
        bool bEnabled, bShown;
        std::optional<unsigned> newId;
    };
    const Case kCases[] = {{0, 5, false, false, 0u}, {1, 7, true, false, std::nullopt},
                           {2, 9, true, false, 1u},  {2, 0, true, false, 1u},
                           {3, 0, true, true, 1u},   {4, 255, true, true, std::nullopt},
                           {3, 256, true, true, 1u}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nMode << " " << c.nId);
        const WifiModeView view = WifiModeViewOf(c.nMode, c.nId);
        EXPECT_EQ(view.bIdEnabled, c.bEnabled);
        EXPECT_EQ(view.bAddressShown, c.bShown);
        EXPECT_EQ(view.newId, c.newId);
    }
}

WifiControls GoodWifi() {
    WifiControls c;
    c.nDeviceMode = 1;
    c.strSsid = QStringLiteral("Net");
    c.strPassword = QStringLiteral("abc");
    c.strDeviceId = QStringLiteral("3");
    c.strIpAddress = QStringLiteral("10.1.2.3");
    c.strSubnetMask = QStringLiteral("255.255.255.0");
    c.strLocalPort = QStringLiteral("502");
    c.strRemotePort = QStringLiteral("200");
    return c;
}

TEST(DeviceDialogRules, WifiChecksAtOkInOrder) {
    struct Case {
        const char* pszName;
        std::function<void(WifiControls&)> change;
        int nControl;  // 0: accepted
        const char* pszMessage;
    };
    const Case kCases[] = {
        {"accepted", [](WifiControls&) {}, 0, ""},
        {"a short password without encryption", [](WifiControls& c) { c.strPassword = "abc"; }, 0, ""},
        {"empty name", [](WifiControls& c) { c.strSsid.clear(); }, 1448,
         "Enter 1 numerics or characters at least!"},
        {"short password with encryption", [](WifiControls& c) { c.bEncryption = true; }, 1162,
         "Enter 8 numerics or characters at least!"},
        {"Groups with ID 9", [](WifiControls& c) { c.nDeviceMode = 2, c.strDeviceId = "9"; }, 1163,
         "Please enter a Number between 1 and 7"},
        {"Slave with ID 256", [](WifiControls& c) { c.nDeviceMode = 4, c.strDeviceId = "256"; }, 1163,
         "Please enter a Number between 1 and 255"},
        {"Server takes any ID", [](WifiControls& c) { c.nDeviceMode = 0, c.strDeviceId = "70"; }, 0, ""},
        {"port 0", [](WifiControls& c) { c.strLocalPort = "0"; }, 1164,
         "Please enter an integer between 1 and 65535."},
        {"remote port 65536", [](WifiControls& c) { c.strRemotePort = "65536"; }, 1166,
         "Please enter an integer between 1 and 65535."},
        {"the ranges come before the name",
         [](WifiControls& c) {
             c.strSsid.clear();
             c.strLocalPort.clear();
         },
         1164, "Please enter a positive integer."},
        {"a read name longer than 32", [](WifiControls& c) { c.strSsid = QString(33, 'a'); }, 1448,
         "Please enter no more than 32 characters."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        WifiControls controls = GoodWifi();
        c.change(controls);
        WifiSettings wifi;
        const WifiSettings before = wifi;
        const auto refusal = AcceptWifiControls(controls, wifi, kLoad);
        if (c.nControl == 0) {
            ASSERT_FALSE(refusal) << refusal->strMessage.toStdString();
            EXPECT_EQ(wifi.m_strSsid, controls.strSsid);
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->nControl, c.nControl);
            EXPECT_EQ(refusal->strMessage, QString::fromLatin1(c.pszMessage));
            EXPECT_EQ(wifi.m_strSsid, before.m_strSsid) << "a refusal changes no field";
        }
    }
}

TEST(DeviceDialogRules, WifiDhcpStillTakesTheAddresses) {
    WifiControls controls = GoodWifi();
    controls.nIpMode = 0;
    WifiSettings wifi;
    ASSERT_FALSE(AcceptWifiControls(controls, wifi, kLoad));
    EXPECT_EQ(wifi.m_nIpMode, 0);
    EXPECT_EQ(wifi.m_abIpAddress, (std::array<uint8_t, 4>{10, 1, 2, 3}));
    std::array<uint8_t, 4> octets{};
    EXPECT_TRUE(ParseIpAddress(QStringLiteral("1..3.4"), octets));
    EXPECT_EQ(octets, (std::array<uint8_t, 4>{1, 0, 3, 4}));
    EXPECT_FALSE(ParseIpAddress(QStringLiteral("1.2.3.256"), octets));
    EXPECT_FALSE(ParseIpAddress(QStringLiteral("1.2.3"), octets));
}

TEST(DeviceDialogRules, RemoteWifiChecksAtOk) {
    struct Case {
        const char* pszName;
        std::function<void(RemoteWifiControls&)> change;
        int nControl;
        const char* pszMessage;
    };
    const Case kCases[] = {
        {"accepted", [](RemoteWifiControls&) {}, 0, ""},
        {"LED on time 5", [](RemoteWifiControls& c) { c.strLedOnTime = "5"; }, 1164,
         "Please enter an integer between 10 and 9999."},
        {"LED off time 10000", [](RemoteWifiControls& c) { c.strLedOffTime = "10000"; }, 1166,
         "Please enter an integer between 10 and 9999."},
        {"device ID 8", [](RemoteWifiControls& c) { c.strDeviceId = "8"; }, 1163,
         "Please enter an integer between 1 and 7."},
        {"a key code read with a digit 0", [](RemoteWifiControls& c) { c.strKeyCode = "015263"; }, 1167,
         "Every character must be 1 - 6"},
        {"an erased module's key code", [](RemoteWifiControls& c) { c.strKeyCode = "1111111"; }, 1167,
         "Please enter no more than 6 characters."},
        {"empty name", [](RemoteWifiControls& c) { c.strSsid.clear(); }, 1448,
         "Enter 1 numerics or characters at least!"},
        {"a read name of 33 characters", [](RemoteWifiControls& c) { c.strSsid = QString(33, 'x'); }, 1448,
         "Please enter no more than 32 characters."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        RemoteWifiControls controls{"Net", "pw", "1", 0, 0, 2, "10", "9999", "415263"};
        c.change(controls);
        RemoteWifiSettings remote;
        const auto refusal = AcceptRemoteWifiControls(controls, remote, kLoad);
        if (c.nControl == 0) {
            ASSERT_FALSE(refusal) << refusal->strMessage.toStdString();
            EXPECT_EQ(remote.m_nSleepMode, 2);
            EXPECT_EQ(remote.m_strKeyCode, QStringLiteral("415263"));
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->nControl, c.nControl);
            EXPECT_EQ(refusal->strMessage, QString::fromLatin1(c.pszMessage));
        }
    }
}

TEST(DeviceDialogRules, SummerWinterChecksAtOk) {
    struct Case {
        const char* pszName;
        SummerWinterControls controls;
        int nControl;
        const char* pszMessage;
    };
    const Case kCases[] = {
        {"accepted off, with its dates", {false, 1, "3", "30", "10", "26", "60"}, 0, ""},
        {"a rule the list does not hold",
         {true, -1, "3", "30", "10", "26", "60"},
         1208,
         "Please enter an integer between 0 and 6."},
        {"minutes 255 read from an erased device",
         {true, 6, "3", "30", "10", "26", "255"},
         1170,
         "Please enter an integer between 0 and 180."},
        {"end day before start month",
         {true, 6, "13", "30", "10", "32", "60"},
         1167,
         "Please enter an integer between 1 and 31."},
        {"an empty month", {true, 6, "", "30", "10", "26", "60"}, 1161, "Please enter an integer."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        SummerWinterSettings dst;
        const auto refusal = AcceptSummerWinterControls(c.controls, dst, kLoad);
        if (c.nControl == 0) {
            ASSERT_FALSE(refusal);
            EXPECT_FALSE(dst.m_bActive);
            EXPECT_EQ(dst.m_nStartDay, 30);
            EXPECT_EQ(dst.m_nTimeDifference, 60);
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->nControl, c.nControl);
            EXPECT_EQ(refusal->strMessage, QString::fromLatin1(c.pszMessage));
        }
    }
}

TEST(DeviceDialogRules, ClockChecks) {
    ClockSettings clock{2024, 3, 6, 0, 0, 0, 0, 0};
    EXPECT_FALSE(AcceptClockControls({"10", "20", "30", "-5"}, clock, true, kLoad));
    EXPECT_EQ(clock.m_nCalibration, -5);
    EXPECT_EQ(clock.m_nDayOfWeek, 3);
    const auto hour = AcceptClockControls({"65535", "20", "30", "0"}, clock, true, kLoad);
    ASSERT_TRUE(hour);
    EXPECT_EQ(hour->strMessage, QStringLiteral("Please enter an integer between 0 and 23."));
    const auto calibration = AcceptClockControls({"1", "2", "3", "-65535"}, clock, false, kLoad);
    ASSERT_TRUE(calibration);
    EXPECT_EQ(calibration->nControl, 1322);
    // A date read that the picker cannot show: only the clock write refuses it.
    clock.m_nYear = 65535;
    EXPECT_FALSE(AcceptClockControls({"1", "2", "3", "4"}, clock, false, kLoad));
    const auto date = AcceptClockControls({"1", "2", "3", "4"}, clock, true, kLoad);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->strMessage, QStringLiteral("Please enter a valid date and/or time."));
}

}  // namespace
