// The I/O status poll against the emulated device on a pseudo-terminal.
#include "comm/iostatuspoll.h"

#include <gtest/gtest.h>

#include <utility>

#include "recordingiosink.h"
#include "settingsexchangerig.h"

namespace {

using Space = EmulatedDevice::Space;

const QString kTimeOutLine = QStringLiteral("Time Out! Can't Read Data in 1 Seconds, Please check!\r\n");
const QString kReadDataError = QStringLiteral("Read Data Error!\r\n");

// A request as (function, register, quantity, address).
struct Request {
    int nFunction, nRegister, nQuantity, nAddress;
    bool operator==(const Request&) const = default;
};

class IoStatusPollTest : public ::testing::Test, protected SettingsExchangeRig {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        m_device.SetAddress(1);
        // The clock: 2026-12-13 08:05:09.
        const uint16_t clock[] = {2026, 12, 13, 8, 5, 9};
        m_device.SetRegisters(Space::Holding, 301, clock);
        m_dispatcher.SetChosenPort({1, m_device.Path()});
        ASSERT_TRUE(m_dispatcher.OpenTransferPort());
        // Each wait is recorded with the number of requests sent before it.
        m_poll.m_pfnDelayMs = [this](int nMs) {
            m_delays.emplace_back(int(m_device.Requests().size()), nMs);
        };
    }
    void TearDown() override { m_dispatcher.CloseTransferPort(); }

    bool Poll(IoStatusView view, int nAddress = 1, int nDelay = 25) {
        return m_poll.PollOnce({nAddress, nDelay, view}, m_sink);
    }
    std::vector<Request> Requests() const {
        std::vector<Request> requests;
        for (const auto& frame : m_device.Requests())
            requests.push_back({frame[1], (frame[2] << 8) | frame[3], (frame[4] << 8) | frame[5], frame[0]});
        return requests;
    }
    std::vector<int> DelayPoints() const {
        std::vector<int> points;
        for (const auto& [nRequests, nMs] : m_delays) {
            EXPECT_EQ(nMs, 25);
            points.push_back(nRequests);
        }
        return points;
    }

    CIOStatusPoll m_poll{m_dispatcher, m_exchange};
    RecordingSink m_sink;
    std::vector<std::pair<int, int>> m_delays;
};

TEST_F(IoStatusPollTest, InputsAndOutputsViewReadsFourAreasAndDecodesThem) {
    std::vector<bool> inputs(256, false);
    for (int n : {0, 9, 39, 255}) inputs[size_t(n)] = true;
    m_device.SetDiscreteInputs(0, inputs);
    std::vector<bool> outputs(128, false);
    for (int n : {0, 17, 127}) outputs[size_t(n)] = true;
    m_device.SetCoils(256, outputs);
    const uint16_t ai[] = {0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0, 1234};
    m_device.SetRegisters(Space::Input, 500, ai);
    const uint16_t aq3[] = {7};
    m_device.SetRegisters(Space::Holding, 567, aq3);
    const uint16_t aqLast[] = {40000};
    m_device.SetRegisters(Space::Holding, 595, aqLast);

    ASSERT_TRUE(Poll(IoStatusView::inputsOutputs));
    EXPECT_EQ(m_sink.m_strTime, QStringLiteral("8:5:9"));
    EXPECT_EQ(Requests(), (std::vector<Request>{{3, 301, 6, 1},
                                                {2, 0, 128, 1},
                                                {2, 128, 128, 1},
                                                {1, 256, 128, 1},
                                                {4, 500, 64, 1},
                                                {3, 564, 32, 1}}));
    // Before the clock, after it, and after each reply of I (also its last).
    EXPECT_EQ(DelayPoints(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m_sink.m_nAreasShown, 4);
    EXPECT_EQ(m_sink.m_cells.size(), size_t(8 * 60));

    using Cell = std::pair<QString, bool>;
    const Cell on{QStringLiteral("1"), true}, off{QStringLiteral("0"), false};
    // Inputs: 32 a row, least significant bit first.
    EXPECT_EQ(m_sink.At(1, 1), on);
    EXPECT_EQ(m_sink.At(1, 2), off);
    EXPECT_EQ(m_sink.At(1, 10), on);
    EXPECT_EQ(m_sink.At(2, 8), on);
    EXPECT_EQ(m_sink.At(8, 32), on);
    EXPECT_EQ(m_sink.At(8, 31), off);
    // Outputs: 16 a row from column 33.
    EXPECT_EQ(m_sink.At(1, 33), on);
    EXPECT_EQ(m_sink.At(2, 34), on);
    EXPECT_EQ(m_sink.At(8, 48), on);
    EXPECT_EQ(m_sink.At(2, 35), off);
    // Analog values: unsigned, 8 a row from column 49 and 4 a row from column 57.
    EXPECT_EQ(m_sink.At(1, 49), (Cell{QStringLiteral("65535"), true}));
    EXPECT_EQ(m_sink.At(1, 50), (Cell{QStringLiteral("0"), false}));
    EXPECT_EQ(m_sink.At(2, 50), (Cell{QStringLiteral("1234"), true}));
    EXPECT_EQ(m_sink.At(1, 60), (Cell{QStringLiteral("7"), true}));
    EXPECT_EQ(m_sink.At(8, 60), (Cell{QStringLiteral("40000"), true}));
    EXPECT_TRUE(m_frame.m_log.isEmpty());
    EXPECT_EQ(m_dispatcher.m_modbus.m_bySlaveAddress, 0)
        << "the address is the device's during the poll only";
}

TEST_F(IoStatusPollTest, FlagsViewReadsFourBlocksAndFillsTheShortLastRow) {
    std::vector<bool> flags(512, false);
    for (int n : {0, 99, 100, 511}) flags[size_t(n)] = true;
    m_device.SetCoils(384, flags);
    ASSERT_TRUE(Poll(IoStatusView::flags));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(requests[size_t(i + 1)], (Request{1, 384 + 128 * i, 128, 1}));
    // The wait follows every reply of M, the last one included.
    EXPECT_EQ(DelayPoints(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m_sink.m_cells.size(), 512u);
    EXPECT_EQ(m_sink.At(1, 1).first, QStringLiteral("1"));
    EXPECT_EQ(m_sink.At(1, 100).first, QStringLiteral("1"));
    EXPECT_EQ(m_sink.At(2, 1).first, QStringLiteral("1"));
    EXPECT_EQ(m_sink.At(6, 12), (std::pair<QString, bool>{QStringLiteral("1"), true}));
    EXPECT_EQ(m_sink.At(6, 11).first, QStringLiteral("0"));
    EXPECT_TRUE(m_sink.At(6, 13).first.isEmpty()) << "the last row holds 12 flags";
}

TEST_F(IoStatusPollTest, AnalogFlagsViewReadsEightBlocksWithoutAWaitAfterTheLast) {
    const uint16_t first[] = {1};
    m_device.SetRegisters(Space::Holding, 596, first);
    const uint16_t hundredth[] = {500};
    m_device.SetRegisters(Space::Holding, 696, hundredth);
    const uint16_t last[] = {0x8001};
    m_device.SetRegisters(Space::Holding, 596 + 511, last);
    ASSERT_TRUE(Poll(IoStatusView::analogFlags));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 9u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(requests[size_t(i + 1)], (Request{3, 596 + 64 * i, 64, 1}));
    EXPECT_EQ(DelayPoints(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m_sink.m_cells.size(), 512u);
    EXPECT_EQ(m_sink.At(1, 1).first, QStringLiteral("1"));
    EXPECT_EQ(m_sink.At(2, 1).first, QStringLiteral("500"));
    EXPECT_EQ(m_sink.At(6, 12), (std::pair<QString, bool>{QStringLiteral("32769"), true}));
    EXPECT_EQ(m_sink.At(6, 1), (std::pair<QString, bool>{QStringLiteral("0"), false}));
}

TEST_F(IoStatusPollTest, FramesCarryTheLowByteOfTheAddress) {
    m_device.SetAddress(300 & 0xFF);
    ASSERT_TRUE(Poll(IoStatusView::flags, 300));
    for (const Request& request : Requests()) EXPECT_EQ(request.nAddress, 44);
    EXPECT_EQ(m_dispatcher.m_modbus.m_bySlaveAddress, 0);
}

TEST_F(IoStatusPollTest, AFailureInTheAnalogInputsKeepsTheInputsAndOutputsShown) {
    std::vector<bool> inputs(256, false);
    inputs[5] = true;
    m_device.SetDiscreteInputs(0, inputs);
    // The request and both of its repeats go unanswered.
    m_device.InjectFault({.kind = DeviceFault::NoReply, .function = 4, .times = 3});
    EXPECT_FALSE(Poll(IoStatusView::inputsOutputs));
    EXPECT_EQ(m_sink.m_nAreasShown, 2) << "I and Q were shown before AI failed";
    EXPECT_EQ(m_sink.At(1, 6).first, QStringLiteral("1"));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 7u) << "AI sent three times, AQ never";
    for (size_t i = 4; i < 7; ++i) EXPECT_EQ(requests[i], (Request{4, 500, 64, 1}));
    EXPECT_EQ(m_frame.m_log,
              kTimeOutLine + kTimeOutLine + kTimeOutLine + kReadDataError + QStringLiteral("TimeOut!\r\n"));
    EXPECT_EQ(m_dispatcher.m_modbus.m_bySlaveAddress, 0);
}

TEST_F(IoStatusPollTest, AReadRepeatedInTimeCompletesThePoll) {
    m_device.InjectFault({.kind = DeviceFault::NoReply, .function = 1, .times = 2});
    EXPECT_TRUE(Poll(IoStatusView::flags));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(requests[1], requests[2]) << "the repeat sends the same request again";
    EXPECT_EQ(requests[2], requests[3]);
    EXPECT_EQ(m_frame.m_log, kTimeOutLine + kTimeOutLine);
    EXPECT_EQ(m_sink.m_cells.size(), 512u);
}

TEST_F(IoStatusPollTest, FailureLinesByKind) {
    struct Case {
        const char* pszName;
        FaultScript fault;
        QString strLog;
    };
    const Case cases[] = {
        // An exception reply is read as 5 bytes at the time-out: no time-out line of the port layer.
        {"exception",
         {.kind = DeviceFault::ExceptionReply, .function = 1, .times = 3},
         kReadDataError + QStringLiteral("TimeOut!\r\n")},
        // A reply that fails its check is not read again; its bytes are never used.
        {"crc",
         {.kind = DeviceFault::CorruptCrc, .function = 1},
         QStringLiteral("Check Sum Error!\r\n") + kReadDataError},
        {"function",
         {.kind = DeviceFault::WrongFunction, .function = 1},
         QStringLiteral("Function Code Error!\r\n") + kReadDataError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_frame.m_log.clear();
        m_sink = RecordingSink();
        m_device.InjectFault(c.fault);
        EXPECT_FALSE(Poll(IoStatusView::flags));
        EXPECT_EQ(m_frame.m_log, c.strLog);
        EXPECT_TRUE(m_sink.m_cells.empty());
    }
}

TEST_F(IoStatusPollTest, APortThatVanishesIsAConnectionError) {
    m_device.InjectFault({.kind = DeviceFault::Vanish, .function = 1});
    EXPECT_FALSE(Poll(IoStatusView::flags));
    EXPECT_TRUE(m_frame.m_log.endsWith(kReadDataError + QStringLiteral("Connection Error!\r\n")))
        << m_frame.m_log.toStdString();
    for (int nCode = 1; nCode <= 12; ++nCode)
        EXPECT_FALSE(m_frame.m_log.contains(m_dispatcher.m_modbus.ErrorText(nCode))) << nCode;
}

TEST_F(IoStatusPollTest, AClockThatNeverAnswersFailsThePollWithoutALineOfItsOwn) {
    m_device.InjectFault({.kind = DeviceFault::NoReply, .function = 3, .times = 3});
    EXPECT_FALSE(Poll(IoStatusView::inputsOutputs));
    EXPECT_EQ(Requests(), (std::vector<Request>(3, Request{3, 301, 6, 1})));
    EXPECT_EQ(m_frame.m_log, kTimeOutLine + kTimeOutLine + kTimeOutLine);
    EXPECT_TRUE(m_sink.m_strTime.isEmpty());
    EXPECT_EQ(DelayPoints(), std::vector<int>{0});
    EXPECT_EQ(m_dispatcher.m_modbus.m_bySlaveAddress, 0);
}

TEST_F(IoStatusPollTest, AClockThatAnswersOnTheThirdAttempt) {
    m_device.InjectFault({.kind = DeviceFault::NoReply, .function = 3, .times = 2});
    EXPECT_TRUE(Poll(IoStatusView::flags));
    EXPECT_EQ(m_sink.m_strTime, QStringLiteral("8:5:9"));
}

}  // namespace
