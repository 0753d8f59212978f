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

long long ElapsedMs(Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

using SerialLinkTest = LinkToPeerTest<EmulatedDevice>;

// The configured time-out of the tests below that wait for one: long enough for the
// emulated device to have answered on a loaded machine.
constexpr int kTimeoutMs = 1500;

TEST_F(SerialLinkTest, ReadsTheReplyAsSoonAsItIsComplete) {
    const uint16_t ident[] = {0x5201, 0x0000, 0x0000};
    m_device.SetRegisters(EmulatedDevice::Space::Holding, 210, ident);
    m_device.SetReplyChunks(3, 30);  // the reply arrives in pieces across several reads
    const auto start = Clock::now();
    const Outcome read = Send(m_modbus.BuildReadFrame(210, 3, m_frame, 3), 11, 3000);
    ASSERT_TRUE(read.ok);
    EXPECT_LT(ElapsedMs(start), 3000) << "complete before the time-out";
    EXPECT_EQ(read.error, 0) << "success leaves the error untouched";
    EXPECT_EQ(read.expected, 11);
    EXPECT_EQ(m_modbus.CheckReadReply(read.reply, 3), 0);
    EXPECT_EQ(read.reply[3], 0x52);
    EXPECT_EQ(read.reply[4], 0x01);
    EXPECT_TRUE(m_host.m_log.isEmpty());
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

TEST_F(SerialLinkTest, NoReplyTimesOutWithTheLogLine) {
    m_device.InjectFault({DeviceFault::NoReply});
    const auto start = Clock::now();
    const Outcome silent = Send(m_modbus.BuildEndDownloadFrame(1, m_frame), 8, kTimeoutMs);
    const long long waited = ElapsedMs(start);
    EXPECT_FALSE(silent.ok);
    EXPECT_GE(waited, kTimeoutMs);
    EXPECT_LT(waited, 2 * kTimeoutMs) << "the time-out ends the wait";
    EXPECT_EQ(silent.error, COMM_TIMEOUT);
    EXPECT_TRUE(silent.reply.empty());
    // The configured time-out in whole seconds, truncated.
    EXPECT_EQ(m_host.m_log, "Time Out! Can't Read Data in 1 Seconds, Please check!\n");
}

TEST_F(SerialLinkTest, IncompleteRepliesTimeOutWithWhatArrived) {
    // An 8-byte reply cut to 6 bytes, and cut to 5 bytes whose function byte lacks
    // the exception bit: both are time-outs, not exception replies.
    for (const int missing : {2, 3}) {
        SCOPED_TRACE(missing);
        m_host.m_log.clear();
        m_device.InjectFault({.kind = DeviceFault::ShortReply, .missingBytes = missing});
        const Outcome cut = Send(m_modbus.BuildEndDownloadFrame(1, m_frame), 8, kTimeoutMs);
        EXPECT_FALSE(cut.ok);
        EXPECT_EQ(cut.error, COMM_TIMEOUT);
        EXPECT_EQ(cut.reply.size(), size_t(8 - missing));
        EXPECT_EQ(m_host.m_log, "Time Out! Can't Read Data in 1 Seconds, Please check!\n");
    }
    // A time-out below one second reports 0 seconds.
    m_host.m_log.clear();
    m_device.InjectFault({DeviceFault::NoReply});
    EXPECT_EQ(Send(m_modbus.BuildEndDownloadFrame(1, m_frame), 8, 300).error, COMM_TIMEOUT);
    EXPECT_EQ(m_host.m_log, "Time Out! Can't Read Data in 0 Seconds, Please check!\n");
}

TEST_F(SerialLinkTest, ExceptionReplyIsRecognisedAtTheTimeOut) {
    m_device.InjectFault({.kind = DeviceFault::ExceptionReply, .exceptionCode = 2});
    const auto start = Clock::now();
    const Outcome refused = Send(m_modbus.BuildReadFrame(210, 3, m_frame, 3), 11, kTimeoutMs);
    EXPECT_FALSE(refused.ok);
    EXPECT_GE(ElapsedMs(start), kTimeoutMs) << "an exception reply costs the full time-out";
    EXPECT_EQ(refused.error, COMM_EXCEPTION_REPLY);
    EXPECT_TRUE(m_host.m_log.isEmpty()) << "no log line for an exception reply";
    QString text;
    EXPECT_EQ(DescribeModbusException(refused.reply, text), 2);
    EXPECT_EQ(text, "No=2->ILLIGAL DATA ADDRESS");
}

TEST_F(SerialLinkTest, ShortStartRepliesCompleteAtSeventeenBytes) {
    // A responder that answers function 100 with 0x88 0x99 sends 17 bytes where 19 were expected.
    m_device.SetDownloadMarkerReply(true);
    auto start = Clock::now();
    Outcome reply = Send(m_modbus.BuildBeginDownloadFrame(m_frame), 19, 3000);
    ASSERT_TRUE(reply.ok);
    EXPECT_LT(ElapsedMs(start), 3000) << "complete before the time-out";
    EXPECT_EQ(reply.expected, 17);
    EXPECT_EQ(reply.reply.size(), 17u);
    EXPECT_EQ(m_modbus.CheckBeginDownloadReply(reply.reply, {0x5188, 0xC100, 4}), 0);

    // An older device answers the upload start with 17 bytes.
    m_device.SetDeviceType(0x21);
    m_device.SetVersion(0xB200);
    m_device.SetProgramSize(128, 0);
    start = Clock::now();
    reply = Send(m_modbus.BuildBeginUploadFrame(m_frame), 19, 3000);
    ASSERT_TRUE(reply.ok);
    EXPECT_LT(ElapsedMs(start), 3000) << "complete before the time-out";
    EXPECT_EQ(reply.expected, 17);
    EXPECT_EQ(m_modbus.CheckBeginUploadReply(reply.reply), 1);

    // The same 17 bytes with other contents wait for the time-out.
    m_device.SetDownloadMarkerReply(false);
    reply = Send(m_modbus.BuildBeginDownloadFrame(m_frame), 19, kTimeoutMs);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.reply.size(), 17u);
    EXPECT_EQ(reply.expected, 19);
    EXPECT_EQ(reply.error, COMM_TIMEOUT);
}

TEST_F(SerialLinkTest, LongWaitsReportProgressShortOnesDoNot) {
    m_device.SetReplyDelay(350);
    for (const int shortWait : {3000, 9999}) {
        ASSERT_TRUE(Send(m_modbus.BuildEndDownloadFrame(1, m_frame), 8, shortWait).ok);
        EXPECT_TRUE(m_host.m_progress.empty()) << shortWait;
    }
    for (const int longWait : {10000, 30000}) {
        SCOPED_TRACE(longWait);
        m_host.m_progress.clear();
        ASSERT_TRUE(Send(m_modbus.BuildEndDownloadFrame(1, m_frame), 8, longWait).ok);
        ASSERT_GE(m_host.m_progress.size(), 2u) << "one report per 100 ms read";
        int previous = 0;
        for (const auto& [kind, value] : m_host.m_progress) {
            EXPECT_EQ(kind, 2);
            EXPECT_GE(value, previous);
            EXPECT_LE(value, 30) << "a few hundred ms of the wait";
            previous = value;
        }
    }
}

TEST_F(SerialLinkTest, WriteDiscardsWhatAnEarlierExchangeLeftUnread) {
    const uint16_t values[] = {0x1111, 0x2222};
    m_device.SetRegisters(EmulatedDevice::Space::Holding, 0x100, values);
    CommResult error = 0;
    // The first reply reaches the line but is never read.
    ASSERT_TRUE(
        m_link.CommWrite(std::span(m_frame.data(), m_modbus.BuildReadFrame(0x100, 2, m_frame, 3)), error));
    ASSERT_TRUE(m_device.WaitForReplies(1, 5000));
    const Outcome end = Send(m_modbus.BuildEndDownloadFrame(1, m_frame), 8);
    ASSERT_TRUE(end.ok);
    EXPECT_TRUE(m_modbus.CheckEndDownloadReply(end.reply, 1));
}

TEST_F(SerialLinkTest, DrainDropsALateReplyWholeAndTheNextReadGetsItsOwnReply) {
    // A 255-byte reply in pieces of 15 bytes 5 ms apart, leaving 250 ms after
    // the request: it is still under way when the drain's 300 ms are up, and
    // over well before its 600 ms even when a loaded machine slows the pieces.
    const std::vector<uint16_t> stale(125, 0xAAAA);
    m_device.SetRegisters(EmulatedDevice::Space::Holding, 0x100, stale);
    m_device.InjectFault({.kind = DeviceFault::LateReply, .delayMs = 250});
    m_device.SetReplyChunks(15, 5);
    CommResult error = 0;
    ASSERT_TRUE(
        m_link.CommWrite(std::span(m_frame.data(), m_modbus.BuildReadFrame(0x100, 125, m_frame, 3)), error));
    // The device has taken the timing of that reply; later replies come whole.
    ASSERT_TRUE(m_device.WaitForRequests(1, 5000));
    m_device.SetReplyChunks(0, 0);
    m_link.CommDrain(300);
    EXPECT_TRUE(m_device.WaitForReplies(1, 0)) << "the drain lasted until the late reply was over";
    const Outcome own = Send(m_modbus.BuildReadFrame(210, 3, m_frame, 3), 11);
    ASSERT_TRUE(own.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(own.reply, 3), 0);
    EXPECT_EQ(own.reply[3], 0x52) << "the identification, not the tail of the late reply";
    EXPECT_TRUE(m_host.m_log.isEmpty()) << "a drain logs nothing";
}

TEST_F(SerialLinkTest, RepliesOwedToARepeatedRequestAreDroppedAndTheNextRequestReadsItsOwn) {
    // The device answers both sends of the identification, the first 300 ms
    // late and the second 200 ms after it; the read takes the first reply.
    m_device.InjectFault({.kind = DeviceFault::LateReply, .delayMs = 300});
    m_device.InjectFault({.kind = DeviceFault::LateReply, .delayMs = 200});
    const CSerialLink::LineTally before = m_link.Tally();
    const int nIdent = m_modbus.BuildReadFrame(210, 3, m_frame, 3);
    CommResult error = 0;
    ASSERT_TRUE(m_link.CommWrite(std::span(m_frame.data(), nIdent), error));
    // Sent again once the first has arrived (a send purges what has not yet left).
    ASSERT_TRUE(m_device.WaitForRequests(1, 5000));
    ASSERT_TRUE(m_link.CommWrite(std::span(m_frame.data(), nIdent), error));
    std::vector<uint8_t> reply;
    uint16_t wExpected = 11;
    ASSERT_TRUE(m_link.CommRead(reply, wExpected, error, kTimeoutMs));

    m_link.CommDropOwedReplies(before, 11, kTimeoutMs);
    EXPECT_TRUE(m_device.WaitForReplies(2, 50)) << "the reply to the repeat had come";
    // Another read of the same length: the reply to the repeat would pass its checks.
    const uint16_t values[] = {0x1111, 0x2222, 0x3333};
    m_device.SetRegisters(EmulatedDevice::Space::Holding, 0x100, values);
    const Outcome own = Send(m_modbus.BuildReadFrame(0x100, 3, m_frame, 3), 11);
    ASSERT_TRUE(own.ok);
    EXPECT_EQ(m_modbus.CheckReadReply(own.reply, 3), 0);
    EXPECT_EQ(own.reply[3], 0x11) << "its own reply, not the identification";
    EXPECT_TRUE(m_host.m_log.isEmpty()) << "dropping logs nothing";
}

TEST_F(SerialLinkTest, UnansweredSendsAreAwaitedOnlyUntilTheLineHasBeenQuietForTheTimeOut) {
    constexpr int kQuietMs = 300;
    const int nLength = m_modbus.BuildEndDownloadFrame(1, m_frame);
    int nSlices = 0;
    m_link.m_pfnWhileWaiting = [&] { ++nSlices; };

    // Never answered: the read that gave up has already waited the time-out since the send.
    m_device.InjectFault({DeviceFault::NoReply});
    const CSerialLink::LineTally silent = m_link.Tally();
    EXPECT_FALSE(Send(nLength, 8, kQuietMs).ok);
    nSlices = 0;
    m_link.CommDropOwedReplies(silent, 8, kQuietMs);
    EXPECT_EQ(nSlices, 0) << "nothing more was awaited";

    // Only the repeat answered: the first send's reply is awaited until the
    // line has been quiet for the time-out since that reply.
    m_device.InjectFault({DeviceFault::NoReply});
    const CSerialLink::LineTally lost = m_link.Tally();
    EXPECT_FALSE(Send(nLength, 8, kQuietMs).ok);
    ASSERT_TRUE(Send(nLength, 8, kQuietMs).ok);
    const auto start = Clock::now();
    m_link.CommDropOwedReplies(lost, 8, kQuietMs);
    EXPECT_GE(ElapsedMs(start), kQuietMs - 50);
}

TEST_F(SerialLinkTest, ClosingTwiceAndWritingWhenClosed) {
    m_link.CommClose();
    EXPECT_FALSE(m_link.m_bPortOpen);
    m_link.CommClose();  // nothing open: nothing happens
    const Outcome closed = Send(m_modbus.BuildBeginUploadFrame(m_frame), 8, 200);
    EXPECT_FALSE(closed.ok);
    EXPECT_NE(closed.error, 0) << "a write that sends nothing is a failure with a code";
    Bytes reply;
    uint16_t expected = 8;
    CommResult error = 0;
    EXPECT_FALSE(m_link.CommRead(reply, expected, error, 200));
    EXPECT_NE(error, 0);
    EXPECT_TRUE(m_host.m_log.isEmpty()) << "a port failure is not a time-out";
}

TEST_F(SerialLinkTest, ASecondOpenClosesTheFirstPort) {
    // The port is opened exclusively, so reopening works only if the first handle was
    // closed. (A pseudo-terminal keeps no parity or stop bits, so only the speed changes.)
    ASSERT_TRUE(m_link.CommOpen(9600, 8, 0, 0));
    EXPECT_TRUE(m_link.m_bPortOpen);
    EXPECT_TRUE(Send(m_modbus.BuildEndUploadFrame(0, m_frame), 8).ok);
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
