// The program transfers run by the request dispatcher against the emulated
// device on a pseudo-terminal, with diagrams built through the block library.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "comm/programtransfer.h"
#include "dispatcherfakes.h"
#include "emulateddevice.h"
#include "image/integrationdiagrams.h"

namespace transfer {

using namespace integration;

// Records every box and answers the questions from a script (Yes when it runs out).
class ScriptedUi : public FakeUiServices {
public:
    MsgAnswer MessageBox(const QString& strText, const QString& strCaption, MsgIcon icon,
                         MsgButtons buttons) override {
        FakeUiServices::MessageBox(strText, strCaption, icon, buttons);
        if (buttons != MsgButtons::yesNo) return MsgAnswer::ok;
        if (m_answers.empty()) return MsgAnswer::yes;
        const MsgAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    std::deque<MsgAnswer> m_answers;
};

// Input I1 into output Q1, and message-text blocks enabled by I1.
inline std::unique_ptr<Project> SmallFbd(uint16_t wHardware, int nMessageTexts = 0) {
    auto p = std::make_unique<Project>();
    SetProjectSettings(p->doc, wHardware);
    CBlockObj& in = PlaceType(*p, 600);
    CBlockObj& out = PlaceType(*p, 605);
    out.m_nSource[0] = in.m_nNumber;
    in.m_nSource[kFirstOutputSlot] = out.m_nNumber;
    for (int i = 0; i < nMessageTexts; ++i) {
        CBlockObj& text = PlaceType(*p, 810);
        text.m_nSource[0] = in.m_nNumber;
        for (int n = 0; n < text.m_nOutputCount; ++n)
            text.m_nSource[size_t(kFirstOutputSlot + n)] = out.m_nNumber;
    }
    return p;
}

// Texts of the log as the dispatcher writes them.
inline QString Lines(const std::vector<const char*>& lines) {
    QString s;
    for (const char* psz : lines) s += QString::fromUtf8(psz) + QStringLiteral("\r\n");
    return s;
}

const char* const kTimeOut = "Time Out! Can't Read Data in 3 Seconds, Please check!";

class TransferTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEverything(); }
    void SetUp() override {
        EnsureCoreApplication();
        m_dispatcher.SetChosenPort({1, m_device.Path()});
        m_dispatcher.SetProgramTransfer(&m_transfer);
        m_dispatcher.m_pfnDelayMs = [this](int nMs) { m_delays.push_back(nMs); };
        // The time stamp that Compile() gives the image, so that both are equal.
        m_transfer.m_timeStamp = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1));
        m_transfer.m_pfnPause = [this](int nMs) { m_pauses.push_back(nMs); };
    }

    // The document downloaded into the device, the port opened for it and closed after.
    bool Download(CDorvaDoc& doc) {
        if (!m_dispatcher.OpenTransferPort()) return false;
        const bool bDone = m_transfer.DownloadProgram(doc);
        m_dispatcher.CloseTransferPort();
        return bDone;
    }

    // Requests of one function code, in order.
    std::vector<std::vector<uint8_t>> RequestsOf(int nFunction) const {
        std::vector<std::vector<uint8_t>> found;
        for (const auto& r : m_device.Requests())
            if (r.size() > 1 && r[1] == nFunction) found.push_back(r);
        return found;
    }
    static int RegisterOf(const std::vector<uint8_t>& request) { return request[2] << 8 | request[3]; }
    std::vector<QString> Boxes() const { return m_ui.m_boxes; }
    std::vector<FakeProgressWindow::Delivery>& Deliveries() { return m_dialogs.m_progress.m_deliveries; }
    // The device's registers as bytes in wire order.
    std::vector<uint8_t> DeviceBytes(EmulatedDevice::Space space, uint16_t first, size_t nBytes) const {
        std::vector<uint8_t> bytes;
        for (uint16_t w : m_device.Registers(space, first, int(nBytes / 2))) {
            bytes.push_back(uint8_t(w >> 8));
            bytes.push_back(uint8_t(w));
        }
        return bytes;
    }

    EmulatedDevice m_device;
    ScriptedUi m_ui;
    FakeCommFrame m_frame;
    FakeDeviceDialogs m_dialogs;
    CCommDispatcher m_dispatcher{m_ui, m_frame, m_dialogs};
    CProgramTransfer m_transfer{m_dispatcher, m_ui};
    std::vector<int> m_delays;
    std::vector<int> m_pauses;
};

}  // namespace transfer
