// The settings exchange against the emulated device: the records on the wire
// for each device type, what reads put into the dialogs' fields, and the
// refusals of a wrong device or a bad reply.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "comm/commdispatcher.h"
#include "comm/devicedefaults.h"
#include "comm/devicerecords.h"
#include "comm/exchangeflags.h"
#include "platform/profiletexts.h"
#include "settingsexchangerig.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Space = EmulatedDevice::Space;

class RecordingClockRefresh : public IClockDialogRefresh {
public:
    void OnClockFieldsRead(bool bDateTime) override { m_calls.push_back(bDateTime); }
    std::vector<bool> m_calls;
};

class SettingsExchangeTest : public ::testing::Test, protected SettingsExchangeRig {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        m_dispatcher.SetChosenPort({1, m_device.Path()});
        m_dispatcher.SetSettingsExchange(&m_exchange);
        m_exchange.SetClockRefresh(&m_refresh);
        ApplyDeviceDefaults(LoadDeviceDefaults(), m_settings);
    }

    // One exchange request through the dispatcher, as a dialog's button posts it.
    void Exchange(int nFlags) { m_dispatcher.OnCommRequest(23, nFlags); }
    // The data bytes of a request frame: without address, function and CRC.
    static Bytes Body(const Bytes& frame, size_t from) {
        return Bytes(frame.begin() + from, frame.end() - 2);
    }
    Bytes LastRequest() const { return m_device.Requests().back(); }

    RecordingClockRefresh m_refresh;
};

// ---- Clock and calibration

struct ClockWriteCase {
    uint8_t byType;
    Bytes data;
    uint16_t wDayOfWeek;  // as the device keeps it
};

TEST_F(SettingsExchangeTest, ClockWriteByDeviceType) {
    const ClockWriteCase kCases[] = {
        {0x52, {0x00, 0x03, 0x07, 0xE8, 0x00, 0x03, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E}, 3},
        {0x51, {0x00, 0x03, 0x07, 0xE8, 0x00, 0x03, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E}, 3},
        {0x61, {0x00, 0x03, 0x07, 0xE8, 0x00, 0x03, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E}, 3},
        {0x21, {0x07, 0xE8, 0x00, 0x03, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E}, 0},
        {0x11, {0x07, 0xE8, 0x00, 0x03, 0x00, 0x06, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E}, 0},
    };
    for (const ClockWriteCase& c : kCases) {
        SCOPED_TRACE(c.byType);
        m_device.SetDeviceType(c.byType, 0x47);
        m_device.ClearRequests();
        m_frame.m_log.clear();
        // Wednesday 2024-03-06 10:20:30; the day of week held (a Monday) is not
        // the date's: the one of the date sent goes out.
        m_settings.clock = {2024, 3, 6, 1, 10, 20, 30, 0};
        Exchange(XCHG_CLOCK_WRITE);
        const auto requests = m_device.Requests();
        ASSERT_EQ(requests.size(), 2u);
        const Bytes& frame = requests[1];
        EXPECT_EQ(frame[1], 220);
        EXPECT_EQ(frame[2], c.byType) << "register field high: the device type";
        EXPECT_EQ(frame[3], 0x47) << "register field low: the second identification byte";
        EXPECT_EQ(frame[5], c.data.size() / 2);
        EXPECT_EQ(Body(frame, 7), c.data);
        EXPECT_EQ(m_device.ClockDayOfWeek(), c.wDayOfWeek);
        EXPECT_EQ(m_frame.m_log, "Clock Setting Starts...\r\nClock Setting Succeed!\r\n");
        EXPECT_TRUE(m_ui.m_boxes.empty());
    }
}

TEST_F(SettingsExchangeTest, ClockReadFillsTheFieldsWithTheDayOfWeekOfTheDateRead) {
    const uint16_t clock[] = {2031, 12, 24, 23, 59, 58};
    m_device.SetRegisters(Space::Holding, 301, clock);
    m_settings.clock.m_nCalibration = 9;
    Exchange(XCHG_CLOCK_READ);
    const ClockSettings& c = m_settings.clock;
    EXPECT_EQ(std::vector<int>({c.m_nYear, c.m_nMonth, c.m_nDay, c.m_nHour, c.m_nMinute, c.m_nSecond}),
              std::vector<int>({2031, 12, 24, 23, 59, 58}));
    EXPECT_EQ(c.m_nDayOfWeek, 3) << "2031-12-24 is a Wednesday";
    EXPECT_EQ(c.m_nCalibration, 9);
    EXPECT_EQ(m_refresh.m_calls, std::vector<bool>{true});
    EXPECT_EQ(m_frame.m_log, "Clock Reading Succeeds\r\n");

    // A write after the read sends the date read with its own day of week.
    Exchange(XCHG_CLOCK_WRITE);
    EXPECT_EQ(m_device.ClockDayOfWeek(), 3);
}

TEST_F(SettingsExchangeTest, CalibrationOfBothSignsGoesAndComesBack) {
    const std::pair<int, Bytes> kCases[] = {{-5, {0x00, 0x01, 0x00, 0x05}},
                                            {30, {0x00, 0x00, 0x00, 0x1E}},
                                            {0, {0, 0, 0, 0}},
                                            {-30, {0, 1, 0, 0x1E}}};
    for (const auto& [nValue, record] : kCases) {
        SCOPED_TRACE(nValue);
        m_settings.clock.m_nCalibration = nValue;
        Exchange(XCHG_CALIB_WRITE);
        const Bytes frame = LastRequest();
        EXPECT_EQ(frame.size(), 8u);
        EXPECT_EQ(frame[1], 234);
        EXPECT_EQ(Body(frame, 2), record);
        m_settings.clock.m_nCalibration = 99;
        Exchange(XCHG_CALIB_READ);
        EXPECT_EQ(m_settings.clock.m_nCalibration, nValue);
    }
    EXPECT_EQ(m_refresh.m_calls, std::vector<bool>(4, false));
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

// ---- Summer/winter time

struct SummerWinterCase {
    const char* pszName;
    SummerWinterSettings fields;
    Bytes record;
};

TEST_F(SettingsExchangeTest, SummerWinterWriteAndRead) {
    const SummerWinterCase kCases[] = {
        {"preset EU", {true, 0, 3, 31, 10, 27, 60}, {2, 0, 0, 0, 10, 27, 3, 31, 60, 0, 0, 0}},
        {"preset New Zealand", {true, 5, 9, 24, 4, 6, 120}, {7, 0, 0, 0, 4, 6, 9, 24, 120, 0, 0, 0}},
        {"freely adjustable", {true, 6, 4, 1, 11, 30, 180}, {1, 0, 0, 0, 11, 30, 4, 1, 180, 0, 0, 0}},
        {"off keeps the dates", {false, 2, 2, 28, 12, 31, 45}, {0, 0, 0, 0, 12, 31, 2, 28, 45, 0, 0, 0}},
    };
    for (const SummerWinterCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_frame.m_log.clear();
        m_settings.summerWinter = c.fields;
        Exchange(XCHG_DST_WRITE);
        const Bytes frame = LastRequest();
        ASSERT_EQ(frame.size(), 16u);
        EXPECT_EQ(frame[1], 233);
        EXPECT_EQ(Body(frame, 2), c.record);
        EXPECT_EQ(m_frame.m_log,
                  "Summer/Winter Time Writing Starts...\r\nSummer/Winter Time Writing Succeed!\r\n");

        m_settings.summerWinter = {};
        m_settings.summerWinter.m_nRegion = c.fields.m_nRegion;  // an inactive rule keeps the region
        Exchange(XCHG_DST_READ);
        const SummerWinterSettings& r = m_settings.summerWinter;
        EXPECT_EQ(r.m_bActive, c.fields.m_bActive);
        EXPECT_EQ(r.m_nRegion, c.fields.m_nRegion);
        EXPECT_EQ(std::vector<int>(
                      {r.m_nStartMonth, r.m_nStartDay, r.m_nEndMonth, r.m_nEndDay, r.m_nTimeDifference}),
                  std::vector<int>({c.fields.m_nStartMonth, c.fields.m_nStartDay, c.fields.m_nEndMonth,
                                    c.fields.m_nEndDay, c.fields.m_nTimeDifference}));
    }
}

TEST_F(SettingsExchangeTest, SummerWinterReadOfAnErasedDeviceKeepsItsValues) {
    const Bytes erased(12, 0xFF);
    m_device.SetMemory(0x200004B8, erased);
    m_dispatcher.OnCommRequest(19, 0);
    const SummerWinterSettings& r = m_settings.summerWinter;
    EXPECT_TRUE(r.m_bActive);
    EXPECT_EQ(r.m_nRegion, 253);
    EXPECT_EQ(r.m_nStartMonth, 255);
    EXPECT_EQ(r.m_nTimeDifference, 255);
    EXPECT_EQ(m_dialogs.m_shown, std::vector<int>{5});
}

// ---- WiFi module

TEST_F(SettingsExchangeTest, WifiWriteSendsEveryRegisterThenTheSummerWinterRecord) {
    WifiSettings& w = m_settings.wifi;
    w = {3, true, "Net7", "secretpw", 5, 11, "", 200, 1, {10, 0, 0, 7}, {255, 255, 0, 0}, 1502, 65535};
    m_settings.summerWinter = {true, 1, 3, 30, 10, 26, 60};
    Exchange(XCHG_WIFI_WRITE);

    const auto requests = m_device.Requests();
    ASSERT_EQ(requests.size(), 1u + 113u + 1u);
    const std::vector<uint16_t> expected = BuildWifiRegisters(w);
    ASSERT_EQ(expected.size(), 113u);
    for (size_t i = 0; i < 113; ++i) {
        const Bytes& frame = requests[1 + i];
        ASSERT_EQ(frame.size(), 8u);
        EXPECT_EQ(frame[1], 6);
        EXPECT_EQ(frame[2] << 8 | frame[3], 9160 + int(i));
        EXPECT_EQ(frame[4] << 8 | frame[5], expected[i]);
    }
    const std::vector<uint16_t> regs = m_device.Registers(Space::Holding, 9160, 113);
    EXPECT_EQ(regs[0], 3);
    EXPECT_EQ(regs[1], 1);
    EXPECT_EQ(regs[2], 'N');
    EXPECT_EQ(regs[5], '7');
    EXPECT_EQ(regs[6], 0) << "the name is zero-filled";
    EXPECT_EQ(regs[34], 's');
    EXPECT_EQ(regs[98], 11) << "channel";
    EXPECT_EQ(std::vector<uint16_t>(regs.begin() + 99, regs.begin() + 107),
              std::vector<uint16_t>({10, 0, 0, 7, 255, 255, 0, 0}));
    EXPECT_EQ(std::vector<uint16_t>(regs.begin() + 107, regs.end()),
              std::vector<uint16_t>({200, 1502, 65535, 1, 0, 5}));

    const Bytes& last = requests.back();
    EXPECT_EQ(last[1], 233);
    EXPECT_EQ(Body(last, 2), Bytes({3, 0, 0, 0, 10, 26, 3, 30, 60, 0, 0, 0}));
    EXPECT_EQ(m_frame.m_log, "WIFI Setup Setting Starts...\r\nWIFI Setup Writing Succeed!\r\n");
    EXPECT_FALSE(m_frame.m_log.contains(QStringLiteral("secretpw")));
}

TEST_F(SettingsExchangeTest, WifiReadTakesTextsUpToTheirEndAndTheMacAddress) {
    std::vector<uint16_t> regs(119, 0);
    regs[0] = 4;
    regs[1] = 1;
    const QString ssid = QStringLiteral("Plant42");
    for (int i = 0; i < ssid.size(); ++i) regs[2 + i] = ssid[i].unicode();  // ends at a 0
    const QString password = QStringLiteral("abcdefgh12");
    for (int i = 0; i < 64; ++i) regs[34 + i] = i < password.size() ? password[i].unicode() : 0xFFFF;
    regs[98] = 13;
    const uint16_t address[] = {192, 168, 3, 9, 255, 255, 255, 0, 77, 600, 700, 1, 0, 12};
    std::copy(std::begin(address), std::end(address), regs.begin() + 99);
    const uint16_t mac[] = {0x4130, 0x4231, 0x4332, 0x4433, 0x4534, 0x4635};  // "0A-1B-2C-3D-4E-5F"
    std::copy(std::begin(mac), std::end(mac), regs.begin() + 113);
    m_device.SetRegisters(Space::Holding, 9160, regs);
    const uint8_t dst[12] = {4, 0, 11, 0, 5, 0, 3, 0, 12, 0, 90, 0};
    m_device.SetMemory(0x200004B8, dst);

    m_dispatcher.OnCommRequest(14, 0);
    const WifiSettings& w = m_settings.wifi;
    EXPECT_EQ(w.m_nDeviceMode, 4);
    EXPECT_TRUE(w.m_bEncryption);
    EXPECT_EQ(w.m_strSsid, ssid);
    EXPECT_EQ(w.m_strPassword, password) << "0xFFFF ends the text";
    EXPECT_EQ(w.m_nChannel, 13);
    EXPECT_EQ(w.m_abIpAddress, (std::array<uint8_t, 4>{192, 168, 3, 9}));
    EXPECT_EQ(w.m_abSubnetMask, (std::array<uint8_t, 4>{255, 255, 255, 0}));
    EXPECT_EQ(w.m_nDeviceId, 77u);
    EXPECT_EQ(w.m_nLocalPort, 600u);
    EXPECT_EQ(w.m_nRemotePort, 700u);
    EXPECT_EQ(w.m_nIpMode, 1);
    EXPECT_EQ(w.m_nTxPower, 12);
    EXPECT_EQ(w.m_strMacAddress, QStringLiteral("0A-1B-2C-3D-4E-5F"));
    EXPECT_EQ(m_settings.summerWinter.m_nRegion, 2);
    EXPECT_EQ(m_settings.summerWinter.m_nEndMonth, 11);
    EXPECT_EQ(m_settings.summerWinter.m_nTimeDifference, 90);
    EXPECT_EQ(m_dialogs.m_shown, std::vector<int>{7});
    EXPECT_FALSE(m_frame.m_log.contains(password));
}

TEST_F(SettingsExchangeTest, WifiTextsTakeAtMostTheirLength) {
    std::vector<uint16_t> regs(119, 'x');
    m_device.SetRegisters(Space::Holding, 9160, regs);
    m_dispatcher.OnCommRequest(14, 0);
    EXPECT_EQ(m_settings.wifi.m_strSsid.size(), 32);
    EXPECT_EQ(m_settings.wifi.m_strPassword.size(), 64);
}

TEST_F(SettingsExchangeTest, AFailedWifiReadLeavesEveryFieldAsItWas) {
    const uint8_t dst[12] = {1, 0, 11, 0, 5, 0, 3, 0, 12, 0, 90, 0};
    m_device.SetMemory(0x200004B8, dst);
    m_device.InjectFault({DeviceFault::CorruptCrc, 3, 1});  // the identification passes, the WiFi read not
    const DeviceSettings before = m_settings;
    m_dispatcher.OnCommRequest(14, 0);
    EXPECT_EQ(m_settings.summerWinter.m_nEndMonth, before.summerWinter.m_nEndMonth);
    EXPECT_EQ(m_settings.summerWinter.m_bActive, before.summerWinter.m_bActive);
    EXPECT_EQ(m_settings.wifi.m_strSsid, before.wifi.m_strSsid);
    EXPECT_TRUE(m_dialogs.m_shown.empty());
    EXPECT_TRUE(m_frame.m_log.contains(QStringLiteral("Check Sum Error!\r\n")));
    EXPECT_TRUE(m_frame.m_log.contains(QStringLiteral("WIFI(0xDolmXX) Setup Reading Error!")));
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
}

// ---- Remote WiFi module

TEST_F(SettingsExchangeTest, RemoteWifiWriteOnTheWireAndBack) {
    m_device.SetDeviceType(0x32);
    RemoteWifiSettings& r = m_settings.remoteWifi;
    r.m_strSsid = QStringLiteral("AB");
    r.m_strPassword = QStringLiteral("pw12345678");
    r.m_nTxPower = 11;
    r.m_nDeviceId = 7;
    r.m_awMacWords = {0x3130, 0x3332, 0x3534, 0x3736, 0x3938, 0x4241};
    r.m_nLedOnTime = 9999;
    r.m_nLedOffTime = 10;
    r.m_nSleepMode = 4;
    r.m_strKeyCode = QStringLiteral("615243");
    Exchange(XCHG_RWIFI_WRITE);

    const Bytes frame = LastRequest();
    ASSERT_EQ(frame.size(), 7u + 148u + 2u);
    EXPECT_EQ(frame[1], 16);
    EXPECT_EQ(frame[5], 74);
    EXPECT_EQ(m_device.Register(Space::Holding, 0), 0x4241) << "A and B, the line feed after them";
    EXPECT_EQ(m_device.Register(Space::Holding, 1) & 0xFF, 0x0A);
    EXPECT_EQ(m_device.Register(Space::Holding, 59), 3000) << "5min: 3000 tenths of a second";
    EXPECT_EQ(m_device.Register(Space::Holding, 60), 0x8000) << "a key digit's marker";
    EXPECT_EQ(m_device.Register(Space::Holding, 61), 1 << 5) << "digit 6";
    EXPECT_EQ(m_device.Register(Space::Holding, 72), 0);
    EXPECT_EQ(m_device.Register(Space::Holding, 73), 0x000A);
    EXPECT_EQ(m_frame.m_log, "Remote Control WIFI Setup Writing Succeed!\r\n");
    EXPECT_FALSE(m_frame.m_log.contains(r.m_strPassword));

    const RemoteWifiSettings written = r;
    r = RemoteWifiSettings{};
    m_dispatcher.OnCommRequest(26, 0);
    EXPECT_EQ(r.m_strSsid, written.m_strSsid);
    EXPECT_EQ(r.m_strPassword, written.m_strPassword);
    EXPECT_EQ(r.m_nTxPower, 11);
    EXPECT_EQ(r.m_nDeviceId, 7);
    EXPECT_EQ(r.m_awMacWords, written.m_awMacWords);
    EXPECT_EQ(r.m_strMacAddress, QStringLiteral("01-23-45-67-89-AB"));
    EXPECT_EQ(r.m_nLedOnTime, 9999);
    EXPECT_EQ(r.m_nLedOffTime, 10);
    EXPECT_EQ(r.m_nSleepMode, 4);
    EXPECT_EQ(r.m_strKeyCode, written.m_strKeyCode) << "the key code reads back as written";
    EXPECT_EQ(m_dialogs.m_shown, std::vector<int>{8});
}

TEST_F(SettingsExchangeTest, RemoteWifiSleepTimeMapping) {
    m_device.SetDeviceType(0x32);
    const std::pair<uint16_t, int> kCases[] = {{0, 0},    {300, 1},  {600, 2},  {899, 2},
                                               {1200, 3}, {2000, 3}, {2999, 3}, {3000, 4},
                                               {5999, 4}, {6000, 5}, {65535, 5}};
    for (const auto& [wTime, nMode] : kCases) {
        SCOPED_TRACE(wTime);
        // Register 59 carries the block's word at byte 118.
        const uint16_t reg[] = {wTime};
        m_device.SetRegisters(Space::Holding, 59, reg);
        m_dispatcher.OnCommRequest(26, 0);
        EXPECT_EQ(m_settings.remoteWifi.m_nSleepMode, nMode);
    }
    for (int nMode = 0; nMode <= 6; ++nMode) {
        m_settings.remoteWifi.m_nSleepMode = nMode;
        Exchange(XCHG_RWIFI_WRITE);
        const int kTimes[] = {0, 300, 600, 1200, 3000, 6000, 0};
        EXPECT_EQ(m_device.Register(Space::Holding, 59), kTimes[nMode]) << nMode;
    }
}

TEST_F(SettingsExchangeTest, RemoteWifiReadOfAnErasedModule) {
    m_device.SetDeviceType(0x32);
    const std::vector<uint16_t> erased(74, 0xFFFF);
    m_device.SetRegisters(Space::Holding, 0, erased);
    m_dispatcher.OnCommRequest(26, 0);
    const RemoteWifiSettings& r = m_settings.remoteWifi;
    EXPECT_EQ(r.m_strSsid.size(), 33) << "no line feed: at most 33 characters";
    EXPECT_EQ(r.m_strPassword.size(), 65);
    EXPECT_EQ(r.m_nTxPower, 254);
    EXPECT_EQ(r.m_nDeviceId, 255);
    EXPECT_EQ(r.m_nLedOnTime, 65535);
    EXPECT_EQ(r.m_strKeyCode, QStringLiteral("1111111")) << "seven entries, bit 0 set in each";
}

TEST_F(SettingsExchangeTest, AKeyEntryWithoutADigitBitReadsAsZero) {
    m_device.SetDeviceType(0x32);
    RemoteWifiBlock block = BuildRemoteWifiBlock(m_settings.remoteWifi);
    block[122] = 0x40;  // the first entry's mask: bit 6, beyond the six digits
    block[123] = 0;
    const RemoteWifiBlock wire = SwapBytePairs(block);
    std::vector<uint16_t> regs(74);
    for (size_t i = 0; i < regs.size(); ++i) regs[i] = uint16_t(wire[2 * i] << 8 | wire[2 * i + 1]);
    m_device.SetRegisters(Space::Holding, 0, regs);
    m_dispatcher.OnCommRequest(26, 0);
    EXPECT_EQ(m_settings.remoteWifi.m_strKeyCode, QStringLiteral("015263"));
}

// ---- Refusals

struct MismatchCase {
    const char* pszName;
    uint8_t byType;
    int nOperation;
    int nFlags;
};

TEST_F(SettingsExchangeTest, AWrongDeviceTypeSendsNothingAfterTheIdentification) {
    const MismatchCase kCases[] = {
        {"WiFi read from an older series", 0x51, 14, 0},
        {"WiFi write to the remote module", 0x32, 23, XCHG_WIFI_WRITE},
        {"remote WiFi read from a relay", 0x52, 26, 0},
        {"remote WiFi write to a relay", 0x61, 23, XCHG_RWIFI_WRITE},
    };
    for (const MismatchCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_device.SetDeviceType(c.byType);
        m_device.ClearRequests();
        m_frame.m_log.clear();
        m_ui.m_boxes.clear();
        const DeviceSettings before = m_settings;
        m_dispatcher.OnCommRequest(c.nOperation, c.nFlags);
        EXPECT_EQ(m_device.Requests().size(), 1u);
        EXPECT_TRUE(m_frame.m_log.contains(QStringLiteral("Machine type mismatch Error!\r\n")));
        EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
        EXPECT_EQ(m_settings.wifi.m_strSsid, before.wifi.m_strSsid);
        EXPECT_EQ(m_settings.remoteWifi.m_strSsid, before.remoteWifi.m_strSsid);
    }
    EXPECT_TRUE(m_dialogs.m_shown.empty());
}

TEST_F(SettingsExchangeTest, AFlagWithNoKnownBitDoesNothing) {
    m_dispatcher.SetChosenPort({1, m_device.Path()});
    ASSERT_TRUE(m_dispatcher.OpenTransferPort());
    EXPECT_EQ(m_exchange.DeviceSettingsExchange(0x400), XCHG_DONE);
    EXPECT_EQ(m_exchange.DeviceSettingsExchange(0), XCHG_DONE);
    m_dispatcher.CloseTransferPort();
    EXPECT_TRUE(m_device.Requests().empty());
    EXPECT_TRUE(m_frame.m_log.isEmpty());
}

TEST_F(SettingsExchangeTest, ARefusedClockWriteIsLoggedAndReported) {
    m_device.InjectFault({DeviceFault::WrongFunction, 220, 0});
    m_settings.clock = {2024, 3, 6, 3, 10, 20, 30, 0};
    Exchange(XCHG_CLOCK_WRITE);
    EXPECT_EQ(m_frame.m_log,
              "Clock Setting Starts...\r\nClock Setting(RTU Function Code 220) Error!\r\nClock Setting "
              "Suspend!\r\n");
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
}

TEST_F(SettingsExchangeTest, AFailedClockReadLeavesTheFieldsAndTheDialog) {
    m_device.InjectFault({DeviceFault::ShortReply, 3, 0, 1, 2, 3});
    m_settings.clock = {2024, 3, 6, 3, 10, 20, 30, -4};
    const ClockSettings before = m_settings.clock;
    Exchange(XCHG_CLOCK_READ);
    EXPECT_EQ(m_settings.clock.m_nYear, before.m_nYear);
    EXPECT_EQ(m_settings.clock.m_nSecond, before.m_nSecond);
    EXPECT_TRUE(m_refresh.m_calls.empty());
    EXPECT_TRUE(m_frame.m_log.endsWith(QStringLiteral("Clock Reading Suspend!\r\n")));
}

TEST(DeviceDefaults, BuiltInValuesAndTheProfileOverride) {
    const DeviceDefaults builtIn = LoadDeviceDefaults();
    EXPECT_EQ(builtIn.strWifiPassword, QStringLiteral("47205813"));
    EXPECT_EQ(builtIn.strRemoteWifiPassword, QStringLiteral("47205813"));
    EXPECT_EQ(builtIn.strRemoteWifiKeyCode, QStringLiteral("415263"));

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("profile.ini"));
    QSettings(strPath, QSettings::IniFormat)
        .setValue(QStringLiteral("DeviceDefaults/RemoteWifiKeyCode"), QStringLiteral("123456"));
    const ProfileTexts profile = ProfileTexts::ReadFile(strPath);
    const DeviceDefaults overridden = LoadDeviceDefaults(&profile);
    EXPECT_EQ(overridden.strRemoteWifiKeyCode, QStringLiteral("123456"));
    EXPECT_EQ(overridden.strWifiPassword, QStringLiteral("47205813"));
}

}  // namespace
