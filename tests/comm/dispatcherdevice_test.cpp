// The dispatcher's own exchanges with the emulated device: the remote WiFi
// module's factory reset, the device identification and the port check.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "comm/commdispatcher.h"
#include "dispatcherfakes.h"
#include "emulateddevice.h"

namespace {

const QString kResetStart = QStringLiteral("Remote Control WIFI(0xHest) Factory Reset Starts...\r\n");
const QString kReceiveFailed = QStringLiteral("PC receives from Recontrol Control WIFI(0xHest) Fail!\r\n");

class DispatcherDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        m_dispatcher.SetChosenPort(DevicePort());
        m_dispatcher.m_nCommOp = 19;
    }

    CommPort DevicePort() const { return {2, m_device.Path()}; }
    // Every reply-check text (codes 1 to 12), none of which may describe a port failure.
    bool LogHasReplyCheckText() const {
        for (int nCode = 1; nCode <= 12; ++nCode)
            if (m_frame.m_log.contains(m_dispatcher.m_modbus.ErrorText(nCode))) return true;
        return false;
    }
    std::vector<FakeProgressWindow::Delivery>& Deliveries() { return m_dialogs.m_progress.m_deliveries; }

    EmulatedDevice m_device;
    FakeUiServices m_ui;
    FakeCommFrame m_frame;
    FakeDeviceDialogs m_dialogs;
    CCommDispatcher m_dispatcher{m_ui, m_frame, m_dialogs};
};

TEST_F(DispatcherDeviceTest, RemoteWifiFactoryReset) {
    m_device.SetDeviceType(0x32);
    m_dispatcher.OnCommRequest(27, 0);
    EXPECT_EQ(m_frame.m_log,
              kResetStart + QStringLiteral("Remote Control WIFI(0xHest) Factory Reset Setting Succeeds\r\n"));
    EXPECT_TRUE(m_ui.m_boxes.empty());
    const auto requests = m_device.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The identification: function 3, register 210, 3 registers.
    EXPECT_EQ(std::vector<uint8_t>(requests[0].begin(), requests[0].begin() + 6),
              (std::vector<uint8_t>{0, 3, 0, 210, 0, 3}));
    EXPECT_EQ(requests[1][1], 3);
    EXPECT_EQ((requests[1][2] << 8) | requests[1][3], 666);
    // Started at 0 in the phase of the operation recorded before (19: phase 2), ended at 100.
    using D = FakeProgressWindow::Delivery;
    ASSERT_GE(Deliveries().size(), 2u);
    EXPECT_EQ(Deliveries().front(), (D{true, 0, 2}));
    EXPECT_EQ(Deliveries().back(), (D{true, 100, 2}));
    EXPECT_FALSE(m_dialogs.m_progress.HasWindow());
    EXPECT_EQ(m_dispatcher.m_nCommOp, 27);
    EXPECT_FALSE(m_dispatcher.Link().m_bPortOpen);
}

TEST_F(DispatcherDeviceTest, RemoteWifiResetRefusesAnotherDevice) {
    m_dispatcher.OnCommRequest(27, 0);  // the emulated device is of type 0x52
    EXPECT_EQ(m_frame.m_log, kResetStart + QStringLiteral("Machine type mismatch Error!\r\n"));
    EXPECT_EQ(m_device.Requests().size(), 1u) << "nothing is sent after the identification";
    EXPECT_TRUE(m_ui.m_boxes.empty());
    EXPECT_TRUE(Deliveries().empty());
}

TEST_F(DispatcherDeviceTest, RemoteWifiResetWithAnIdentificationThatTimesOut) {
    m_device.SetDeviceType(0x32);
    m_device.InjectFault({DeviceFault::NoReply, 3});
    m_dispatcher.OnCommRequest(27, 0);
    EXPECT_EQ(m_frame.m_log,
              kResetStart + QStringLiteral("Time Out! Can't Read Data in 3 Seconds, Please check!\r\n"));
    EXPECT_TRUE(m_ui.m_boxes.empty());
    EXPECT_TRUE(Deliveries().empty());
}

TEST_F(DispatcherDeviceTest, RemoteWifiResetWithACorruptedReply) {
    m_device.SetDeviceType(0x32);
    m_device.InjectFault({.kind = DeviceFault::CorruptCrc, .function = 3, .skip = 1});
    m_dispatcher.OnCommRequest(27, 0);
    EXPECT_EQ(m_frame.m_log, kResetStart + QStringLiteral("Check Sum Error!\r\n") +
                                 QStringLiteral("Recontrol Control WIFI(0xHest) received data Error!\r\n"));
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
    EXPECT_EQ(Deliveries().back(), (FakeProgressWindow::Delivery{false, 0, -1}));
    EXPECT_FALSE(m_dialogs.m_progress.HasWindow());
}

TEST_F(DispatcherDeviceTest, RemoteWifiResetAnsweredByAnExceptionAfterThirtySeconds) {
    m_device.SetDeviceType(0x32);
    m_device.InjectFault({.kind = DeviceFault::ExceptionReply, .function = 3, .skip = 1});
    m_dispatcher.OnCommRequest(27, 0);
    EXPECT_EQ(m_frame.m_log, kResetStart + kReceiveFailed);
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
    EXPECT_EQ(m_ui.m_icons, std::vector<MsgIcon>{MsgIcon::question});
    // The long wait moved the bar until its end closed the window; the failure
    // report then finds none.
    EXPECT_GT(Deliveries().size(), 10u);
    EXPECT_TRUE(Deliveries().back().bSent);
    EXPECT_GE(Deliveries().back().nValue, 100);
    EXPECT_EQ(m_dialogs.m_progress.m_nDestroyed, 1);
    EXPECT_FALSE(m_dialogs.m_progress.HasWindow());
}

TEST_F(DispatcherDeviceTest, APortThatVanishesMidReadLogsNoReplyCheckText) {
    m_device.SetDeviceType(0x32);
    m_device.InjectFault({.kind = DeviceFault::Vanish, .function = 3, .skip = 1});
    m_dispatcher.OnCommRequest(27, 0);
    EXPECT_EQ(m_frame.m_log, kResetStart + kReceiveFailed);
    EXPECT_FALSE(LogHasReplyCheckText());
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
    EXPECT_EQ(Deliveries().back(), (FakeProgressWindow::Delivery{false, 0, -1}));
    EXPECT_FALSE(QFileInfo::exists(m_device.Path())) << "the port is gone";
    // The next request finds no port and says so through the port layer's boxes.
    // Tests run in parallel: another one may have been given the freed
    // pseudo-terminal's number meanwhile, and then the path opens again.
    if (QFileInfo::exists(m_device.Path())) GTEST_SKIP() << "the port's number was taken by another test";
    m_ui.m_boxes.clear();
    m_dispatcher.OnCommRequest(27, 0);
    ASSERT_EQ(m_ui.m_boxes.size(), 2u);
    EXPECT_EQ(m_ui.m_boxes[1], QStringLiteral("COM2 fail to open, Please check!"));
}

TEST_F(DispatcherDeviceTest, IdentificationKeepsPortFailuresApartFromReplyChecks) {
    ASSERT_TRUE(m_dispatcher.OpenTransferPort());
    std::vector<uint8_t> reply;
    CommResult error = COMM_OK;
    ASSERT_TRUE(m_dispatcher.ReadDeviceIdent(reply, error));
    ASSERT_EQ(reply.size(), 11u);
    EXPECT_EQ(reply[3], 0x52);

    m_device.InjectFault({DeviceFault::WrongFunction, 3});
    EXPECT_FALSE(m_dispatcher.ReadDeviceIdent(reply, error));
    EXPECT_EQ(error, COMM_FUNCTION_CODE_ERROR);
    EXPECT_EQ(m_frame.m_log, QStringLiteral("Function Code Error!\r\n"));

    m_frame.m_log.clear();
    m_device.InjectFault({DeviceFault::Vanish, 3});
    EXPECT_FALSE(m_dispatcher.ReadDeviceIdent(reply, error));
    EXPECT_TRUE(IsPortError(error)) << error;
    EXPECT_LT(error, COMM_TIMEOUT) << "sequences stop at once for port failures";
    EXPECT_TRUE(m_frame.m_log.isEmpty());
    m_dispatcher.CloseTransferPort();
}

TEST_F(DispatcherDeviceTest, ProbeWithADeviceWithoutOneAndOnAMissingPort) {
    const CommPort chosen{7, QStringLiteral("/dev/ttyS6")};
    m_dispatcher.SetChosenPort(chosen);
    CommResult error = COMM_OK;
    auto expectRestored = [&] {
        EXPECT_EQ(m_dispatcher.ChosenPort().nNumber, 7);
        EXPECT_EQ(m_dispatcher.ChosenPort().strPath, chosen.strPath);
        EXPECT_FALSE(m_dispatcher.Link().m_bPortOpen);
    };

    EXPECT_EQ(m_dispatcher.ProbeDevicePort(error, 0, DevicePort()), ProbeResult::answered);
    expectRestored();
    const auto requests = m_device.Requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(requests[0].begin(), requests[0].begin() + 6),
              (std::vector<uint8_t>{0, 101, 0, 0, 0, 0}));
    EXPECT_TRUE(m_ui.m_boxes.empty());

    // An exception reply is no reply: the probe fails after 3 s.
    m_device.InjectFault({DeviceFault::ExceptionReply, 101});
    EXPECT_EQ(m_dispatcher.ProbeDevicePort(error, 0, DevicePort()), ProbeResult::silent);
    EXPECT_EQ(error, COMM_EXCEPTION_REPLY);
    expectRestored();

    m_device.InjectFault({DeviceFault::NoReply, 101});
    EXPECT_EQ(m_dispatcher.ProbeDevicePort(error, 0, DevicePort()), ProbeResult::silent);
    EXPECT_EQ(error, COMM_TIMEOUT);
    expectRestored();
    EXPECT_TRUE(m_ui.m_boxes.empty()) << "the dialog shows 631 for silence, not the probe";

    EXPECT_EQ(m_dispatcher.ProbeDevicePort(error, 0, {9, QStringLiteral("/dev/tamso-no-such-port")}),
              ProbeResult::notOpened);
    expectRestored();
    ASSERT_EQ(m_ui.m_boxes.size(), 2u);
    EXPECT_TRUE(m_ui.m_boxes[0].startsWith(QStringLiteral("This Port is not ready!, Error Code=[")));
    EXPECT_EQ(m_ui.m_boxes[1], QStringLiteral("COM9 fail to open, Please check!"));
}

}  // namespace
