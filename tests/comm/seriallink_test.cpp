#include "comm/seriallink.h"

#include <gtest/gtest.h>

#include <chrono>

#include "comm/modbus.h"
#include "commtestsupport.h"
#include "emulateddevice.h"
#include "platform/serialport.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

class SerialLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        m_link.m_strDevicePath = m_device.Path();
        ASSERT_TRUE(m_link.CommOpen(115200, 8, 0, 0));
    }

    // Sends a frame and reads the reply with the given expected length and time-out.
    bool Exchange(const ModbusFrame& frame, int length, Bytes& reply, uint16_t& expected, CommResult& error,
                  int timeoutMs) {
        if (!m_link.CommWrite(std::span(frame.data(), length), error)) return false;
        return m_link.CommRead(reply, expected, error, timeoutMs);
    }

    long long ElapsedMs(Clock::time_point since) const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    }

    EmulatedDevice m_device;
    FakeUiServices m_ui;
    FakeSerialLinkHost m_host;
    CSerialLink m_link{m_ui, m_host};
    CModBus m_modbus;
    ModbusFrame m_frame{};
};

TEST_F(SerialLinkTest, ReadsTheReplyAsSoonAsItIsComplete) {
    const uint16_t ident[] = {0x5201, 0x0000, 0x0000};
    m_device.SetRegisters(EmulatedDevice::Space::Holding, 210, ident);
    m_device.SetReplyChunks(3, 30);  // the reply arrives in pieces across several reads
    Bytes reply;
    uint16_t expected = 11;
    CommResult error = 0;
    const auto start = Clock::now();
    ASSERT_TRUE(Exchange(m_frame, m_modbus.BuildReadFrame(210, 3, m_frame, 3), reply, expected, error, 3000));
    EXPECT_LT(ElapsedMs(start), 1000);
    EXPECT_EQ(error, 0) << "success leaves the error untouched";
    EXPECT_EQ(expected, 11);
    EXPECT_EQ(m_modbus.CheckReadReply(reply, 3), 0);
    EXPECT_EQ(reply[3], 0x52);
    EXPECT_EQ(reply[4], 0x01);
    EXPECT_TRUE(m_host.m_log.isEmpty());
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

TEST_F(SerialLinkTest, NoReplyTimesOutWithTheLogLine) {
    m_device.InjectFault({DeviceFault::NoReply});
    Bytes reply;
    uint16_t expected = 8;
    CommResult error = 0;
    const auto start = Clock::now();
    EXPECT_FALSE(Exchange(m_frame, m_modbus.BuildEndDownloadFrame(1, m_frame), reply, expected, error, 1500));
    const long long waited = ElapsedMs(start);
    EXPECT_GE(waited, 1500);
    EXPECT_LT(waited, 2200);
    EXPECT_EQ(error, COMM_TIMEOUT);
    EXPECT_TRUE(reply.empty());
    // The configured time-out in whole seconds, truncated.
    EXPECT_EQ(m_host.m_log, "Time Out! Can't Read Data in 1 Seconds, Please check!\n");
}

TEST_F(SerialLinkTest, ShortReplyTimesOutWithWhatArrived) {
    m_device.InjectFault({.kind = DeviceFault::ShortReply, .missingBytes = 2});
    Bytes reply;
    uint16_t expected = 8;
    CommResult error = 0;
    EXPECT_FALSE(Exchange(m_frame, m_modbus.BuildEndDownloadFrame(1, m_frame), reply, expected, error, 300));
    EXPECT_EQ(error, COMM_TIMEOUT);
    EXPECT_EQ(reply.size(), 6u);
    EXPECT_EQ(m_host.m_log, "Time Out! Can't Read Data in 0 Seconds, Please check!\n");
}

TEST_F(SerialLinkTest, ExceptionReplyIsRecognisedAtTheTimeOut) {
    m_device.InjectFault({.kind = DeviceFault::ExceptionReply, .exceptionCode = 2});
    Bytes reply;
    uint16_t expected = 11;
    CommResult error = 0;
    const auto start = Clock::now();
    EXPECT_FALSE(Exchange(m_frame, m_modbus.BuildReadFrame(210, 3, m_frame, 3), reply, expected, error, 400));
    EXPECT_GE(ElapsedMs(start), 400) << "an exception reply costs the full time-out";
    EXPECT_EQ(error, COMM_EXCEPTION_REPLY);
    EXPECT_TRUE(m_host.m_log.isEmpty()) << "no log line for an exception reply";
    QString text;
    EXPECT_EQ(DescribeModbusException(reply, text), 2);
    EXPECT_EQ(text, "No=2->ILLIGAL DATA ADDRESS");
}

TEST_F(SerialLinkTest, FiveBytesWithoutTheExceptionBitAreATimeOut) {
    // A reply of 8 bytes cut to 5 whose function byte lacks the high bit.
    m_device.InjectFault({.kind = DeviceFault::ShortReply, .missingBytes = 3});
    Bytes reply;
    uint16_t expected = 8;
    CommResult error = 0;
    EXPECT_FALSE(Exchange(m_frame, m_modbus.BuildEndDownloadFrame(1, m_frame), reply, expected, error, 300));
    EXPECT_EQ(reply.size(), 5u);
    EXPECT_EQ(error, COMM_TIMEOUT);
    EXPECT_FALSE(m_host.m_log.isEmpty());
}

TEST_F(SerialLinkTest, ShortStartRepliesCompleteAtSeventeenBytes) {
    // A responder that answers function 100 with 0x88 0x99 sends 17 bytes where 19 were expected.
    m_device.SetDownloadMarkerReply(true);
    Bytes reply;
    uint16_t expected = 19;
    CommResult error = 0;
    auto start = Clock::now();
    ASSERT_TRUE(Exchange(m_frame, m_modbus.BuildBeginDownloadFrame(m_frame), reply, expected, error, 3000));
    EXPECT_LT(ElapsedMs(start), 1000);
    EXPECT_EQ(expected, 17);
    EXPECT_EQ(reply.size(), 17u);
    EXPECT_EQ(m_modbus.CheckBeginDownloadReply(reply, {0x5188, 0xC100, 4}), 0);

    // An older device answers the upload start with 17 bytes.
    m_device.SetDeviceType(0x21);
    m_device.SetVersion(0xB200);
    m_device.SetProgramSize(128, 0);
    expected = 19;
    start = Clock::now();
    ASSERT_TRUE(Exchange(m_frame, m_modbus.BuildBeginUploadFrame(m_frame), reply, expected, error, 3000));
    EXPECT_LT(ElapsedMs(start), 1000);
    EXPECT_EQ(expected, 17);
    EXPECT_EQ(m_modbus.CheckBeginUploadReply(reply), 1);

    // The same 17 bytes with other contents wait for the time-out.
    m_device.SetDownloadMarkerReply(false);
    expected = 19;
    EXPECT_FALSE(Exchange(m_frame, m_modbus.BuildBeginDownloadFrame(m_frame), reply, expected, error, 300));
    EXPECT_EQ(reply.size(), 17u);
    EXPECT_EQ(expected, 19);
    EXPECT_EQ(error, COMM_TIMEOUT);
}

TEST_F(SerialLinkTest, LongWaitsReportProgressShortOnesDoNot) {
    m_device.SetReplyDelay(350);
    Bytes reply;
    uint16_t expected = 8;
    CommResult error = 0;
    ASSERT_TRUE(Exchange(m_frame, m_modbus.BuildEndDownloadFrame(1, m_frame), reply, expected, error, 3000));
    EXPECT_TRUE(m_host.m_progress.empty());

    ASSERT_TRUE(Exchange(m_frame, m_modbus.BuildEndDownloadFrame(1, m_frame), reply, expected, error, 30000));
    ASSERT_GE(m_host.m_progress.size(), 2u);
    for (const auto& [kind, value] : m_host.m_progress) {
        EXPECT_EQ(kind, 2);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 2);  // 350 ms of 30 s
    }
}

TEST_F(SerialLinkTest, WriteDiscardsWhatAnEarlierExchangeLeftUnread) {
    const uint16_t values[] = {0x1111, 0x2222};
    m_device.SetRegisters(EmulatedDevice::Space::Holding, 0x100, values);
    CommResult error = 0;
    // The first reply is never read.
    ASSERT_TRUE(
        m_link.CommWrite(std::span(m_frame.data(), m_modbus.BuildReadFrame(0x100, 2, m_frame, 3)), error));
    ASSERT_TRUE(m_device.WaitForRequests(1, 1000));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Bytes reply;
    uint16_t expected = 8;
    ASSERT_TRUE(Exchange(m_frame, m_modbus.BuildEndDownloadFrame(1, m_frame), reply, expected, error, 1000));
    EXPECT_TRUE(m_modbus.CheckEndDownloadReply(reply, 1));
}

TEST_F(SerialLinkTest, ClosingTwiceAndWritingWhenClosed) {
    m_link.CommClose();
    EXPECT_FALSE(m_link.m_bPortOpen);
    m_link.CommClose();  // nothing open: nothing happens
    CommResult error = 0;
    EXPECT_FALSE(m_link.CommWrite(std::span(m_frame.data(), m_modbus.BuildBeginUploadFrame(m_frame)), error));
    EXPECT_NE(error, 0) << "a write that sends nothing is a failure with a code";
    Bytes reply;
    uint16_t expected = 8;
    error = 0;
    EXPECT_FALSE(m_link.CommRead(reply, expected, error, 200));
    EXPECT_NE(error, 0);
    EXPECT_TRUE(m_host.m_log.isEmpty()) << "a port failure is not a time-out";
}

TEST_F(SerialLinkTest, ASecondOpenClosesTheFirstPort) {
    // The port is opened exclusively, so reopening works only if the first handle was
    // closed. (A pseudo-terminal keeps no parity or stop bits, so only the speed changes.)
    ASSERT_TRUE(m_link.CommOpen(9600, 8, 0, 0));
    EXPECT_TRUE(m_link.m_bPortOpen);
    Bytes reply;
    uint16_t expected = 8;
    CommResult error = 0;
    EXPECT_TRUE(Exchange(m_frame, m_modbus.BuildEndUploadFrame(0, m_frame), reply, expected, error, 1000));
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

TEST_F(SerialLinkTest, OpenFailuresShowTheirMessageAndLeaveNoPortOpen) {
    m_link.m_strDevicePath = "/dev/tamso-no-such-port";
    EXPECT_FALSE(m_link.CommOpen(115200, 8, 0, 0));
    EXPECT_FALSE(m_link.m_bPortOpen);
    ASSERT_EQ(m_ui.m_boxes.size(), 1u);
    EXPECT_TRUE(m_ui.m_boxes[0].startsWith("This Port is not ready!, Error Code=["));
    EXPECT_NE(m_ui.m_boxes[0], "This Port is not ready!, Error Code=[0]");

    m_link.m_strDevicePath = m_device.Path();
    EXPECT_FALSE(m_link.CommOpen(115200, 8, 7, 0));  // no such parity code
    EXPECT_FALSE(m_link.m_bPortOpen);
    ASSERT_EQ(m_ui.m_boxes.size(), 2u);
    EXPECT_EQ(m_ui.m_boxes[1], "Communication Port Connection Error, Pease Check!");
    EXPECT_EQ(m_ui.m_icons, (std::vector{MsgIcon::stop, MsgIcon::stop}));
    // The failed open released the port: it opens again.
    EXPECT_TRUE(m_link.CommOpen(115200, 8, 0, 0));
}

TEST(SerialPortNames, ComPortsAreTheSortedPortList) {
    EnsureCoreApplication();
    const QStringList ports = SerialPort::AvailablePorts();
    EXPECT_EQ(SerialPort::ComPortPath(0), QString());
    EXPECT_EQ(SerialPort::ComPortPath(ports.size() + 1), QString());
    for (int n = 1; n <= ports.size(); ++n) EXPECT_EQ(SerialPort::ComPortPath(n), ports[n - 1]);
    FakeUiServices ui;
    FakeSerialLinkHost host;
    CSerialLink link(ui, host);
    link.m_nComPort = 0;
    EXPECT_EQ(link.PortPath(), QString());
    EXPECT_FALSE(link.CommOpen(115200, 8, 0, 0)) << "no port chosen";
    CommResult error = 0;
    std::vector<uint8_t> reply;
    uint16_t expected = 8;
    EXPECT_FALSE(link.CommRead(reply, expected, error, 100));
    EXPECT_NE(error, 0) << "reading a port that never opened fails with a code";
}

}  // namespace
