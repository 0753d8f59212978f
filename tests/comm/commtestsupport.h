#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "comm/modbus.h"
#include "comm/seriallink.h"
#include "comm/seriallinkhost.h"
#include "platform/uiservices.h"

// The serial port's socket notifiers want an application object on the thread
// that uses the port; tests make one the first time they need it.
inline void EnsureCoreApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "tamso_comm_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Records the message boxes; every box is answered with OK.
class FakeUiServices : public IUiServices {
public:
    MsgAnswer MessageBox(const QString& strText, const QString&, MsgIcon icon, MsgButtons) override {
        m_boxes.push_back(strText);
        m_icons.push_back(icon);
        return MsgAnswer::ok;
    }
    void Beep(BeepKind) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QStringList GetOpenFileNames(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }

    std::vector<QString> m_boxes;
    std::vector<MsgIcon> m_icons;
};

// Records what the serial link asks of its owning window.
class FakeSerialLinkHost : public ISerialLinkHost {
public:
    void AppendTransferLog(const QString& text) override { m_log += text; }
    void ReportProgress(int kind, int value) override { m_progress.emplace_back(kind, value); }

    QString m_log;
    std::vector<std::pair<int, int>> m_progress;
};

// Time-out for replies that must arrive: generous, so that a loaded machine
// (sanitizers, parallel builds) still answers in time. Tests that expect a
// time-out pay it in full.
constexpr int kReplyTimeoutMs = 1000;

// What one request brought back.
struct Outcome {
    bool ok = false;
    std::vector<uint8_t> reply;
    CommResult error = 0;
    uint16_t expected = 0;  // the expected length as the read left it
};

// The program's serial link opened on a pseudo-terminal whose other end is
// `Peer` (the emulated device or a libmodbus server), with the frame layer to
// build requests into m_frame.
template <class Peer>
class LinkToPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        m_link.m_strDevicePath = m_device.Path();
        ASSERT_TRUE(m_link.CommOpen(115200, 8, 0, 0));
    }

    // Sends the first `frameLength` bytes of m_frame and reads a reply of
    // `expected` bytes.
    Outcome Send(int frameLength, uint16_t expected, int timeoutMs = kReplyTimeoutMs) {
        Outcome outcome;
        outcome.expected = expected;
        EXPECT_GT(frameLength, 0);
        outcome.ok = m_link.CommWrite(std::span(m_frame.data(), frameLength), outcome.error) &&
                     m_link.CommRead(outcome.reply, outcome.expected, outcome.error, timeoutMs);
        return outcome;
    }

    Peer m_device;
    FakeUiServices m_ui;
    FakeSerialLinkHost m_host;
    CSerialLink m_link{m_ui, m_host};
    CModBus m_modbus;
    ModbusFrame m_frame{};
};
