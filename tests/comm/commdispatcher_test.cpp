// The device request dispatcher against fake sequences and dialogs, with the
// transfer port on the emulated device's line.
#include "comm/commdispatcher.h"

#include <gtest/gtest.h>

#include "comm/exchangeflags.h"
#include "dispatcherfakes.h"
#include "emulateddevice.h"

namespace {

// The operation recorded before each request, so that "unchanged" shows.
constexpr int kEarlierOp = 17;

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        m_pDispatcher = &m_dispatcher;
        m_dispatcher.SetProgramTransfer(&m_sequences);
        m_dispatcher.SetSettingsExchange(&m_sequences);
        m_dispatcher.SetIoStatusDialog(&m_sequences);
        m_dispatcher.m_pfnDelayMs = [this](int nMs) { m_delays.push_back(nMs); };
        m_dispatcher.m_nCommOp = kEarlierOp;
    }

    CommPort DevicePort() const { return {1, m_device.Path()}; }

    EmulatedDevice m_device;
    FakeUiServices m_ui;
    FakeCommFrame m_frame;
    FakeDeviceDialogs m_dialogs;
    CCommDispatcher m_dispatcher{m_ui, m_frame, m_dialogs};
    CCommDispatcher* m_pDispatcher = nullptr;
    FakeSequences m_sequences{m_pDispatcher};
    std::vector<int> m_delays;
};

struct RequestCase {
    const char* pszName;
    int nOperation;
    int nParam;
    bool bPortChosen;  // else the configuration dialog runs first
    bool bConfigOk;    // the dialog's answer: OK with the device's port, or Cancel
    int nExchangeResult;
    std::vector<std::string> calls;  // sequences called; "[open]" while the port is open
    int nCommOp;                     // recorded afterwards
    const char* pszLog;
    int nCheckCableBoxes;  // string 631 boxes, question icon
    std::vector<int> shown;
    std::vector<int> delays;
};

const RequestCase kRequests[] = {
    {"upload", 6, 0, true, false, 2, {"upload [open]"}, 6, "", 0, {}, {100}},
    {"upload without a port, configuration cancelled", 6, 0, false, false, 2, {}, 6, "", 0, {}, {100}},
    {"upload without a port, configuration chooses one",
     6,
     0,
     false,
     true,
     2,
     {"upload [open]"},
     6,
     "",
     0,
     {},
     {100}},
    {"clear", 12, 0, true, false, 2, {"clear [open]"}, 12, "", 0, {}, {}},
    {"I/O status opens no port", 13, 0, false, false, 2, {"io status"}, 13, "", 0, {}, {}},
    {"clock dialog", 18, 0, false, false, 2, {}, 18, "", 0, {4}, {}},
    {"summer/winter time read",
     19,
     0,
     true,
     false,
     2,
     {"exchange 8 [open]"},
     19,
     "Summer/Winter Time Reading Starts...\r\nSummer/Winter Time Reading Succeeds\r\n",
     0,
     {5},
     {}},
    {"failed summer/winter time read",
     19,
     0,
     true,
     false,
     0,
     {"exchange 8 [open]"},
     19,
     "Summer/Winter Time Reading Starts...\r\nSummer/Winter Time Reading Error!\r\n",
     1,
     {},
     {}},
    {"WiFi read",
     14,
     0,
     true,
     false,
     2,
     {"exchange 128 [open]"},
     14,
     "WIFI Setup Reading Starts...\r\nWIFI Setup Reading Succeeds\r\n",
     0,
     {7},
     {}},
    {"failed WiFi read",
     14,
     0,
     true,
     false,
     0,
     {"exchange 128 [open]"},
     14,
     "WIFI Setup Reading Starts...\r\nWIFI(0xDolmXX) Setup Reading Error!\r\n",
     1,
     {},
     {}},
    {"remote WiFi read",
     26,
     0,
     true,
     false,
     2,
     {"exchange 512 [open]"},
     26,
     "Remote Control WIFI Setup(0xHest) Reading Starts...\r\nRemote Control WIFI(0xHest) Setup Reading "
     "Succeeds\r\n",
     0,
     {8},
     {}},
    {"failed remote WiFi read",
     26,
     0,
     true,
     false,
     0,
     {"exchange 512 [open]"},
     26,
     "Remote Control WIFI Setup(0xHest) Reading Starts...\r\nRecontrol Control WIFI(0xHest) Setup Reading "
     "Error!\r\n",
     1,
     {},
     {}},
    {"read without a port, configuration cancelled", 19, 0, false, false, 2, {}, 19, "", 0, {}, {}},
    {"exchange of several flags does the first",
     23,
     XCHG_CLOCK_WRITE | XCHG_CLOCK_READ,
     true,
     false,
     2,
     {"exchange 3 [open]"},
     23,
     "Clock Setting Succeed!\r\n",
     0,
     {},
     {}},
    {"failed calibration exchange",
     23,
     XCHG_CALIB_WRITE | XCHG_CALIB_READ,
     true,
     false,
     0,
     {"exchange 48 [open]"},
     23,
     "Clock Calibration Suspend!\r\n",
     1,
     {},
     {}},
    {"remote WiFi write",
     23,
     XCHG_RWIFI_WRITE,
     true,
     false,
     2,
     {"exchange 256 [open]"},
     23,
     "Remote Control WIFI Setup Writing Succeed!\r\n",
     0,
     {},
     {}},
    {"summer/winter time write fails without a line",
     23,
     XCHG_DST_WRITE,
     true,
     false,
     0,
     {"exchange 4 [open]"},
     23,
     "",
     1,
     {},
     {}},
    {"summer/winter time read by exchange logs nothing",
     23,
     XCHG_DST_READ,
     true,
     false,
     2,
     {"exchange 8 [open]"},
     23,
     "",
     0,
     {},
     {}},
    {"exchange without a known flag", 23, 0x400, true, false, 2, {"exchange 1024 [open]"}, 23, "", 0, {}, {}},
    {"exchange without a port, configuration cancelled",
     23,
     XCHG_CLOCK_WRITE,
     false,
     false,
     2,
     {},
     23,
     "",
     0,
     {},
     {}},
    {"cancel 85 is outside the range", 85, 0, true, false, 2, {}, kEarlierOp, "", 0, {}, {}},
    {"40 is outside the range", 40, 0, true, false, 2, {}, kEarlierOp, "", 0, {}, {}},
    {"run/stop has no case", 3, 0, true, false, 2, {}, kEarlierOp, "", 0, {}, {}},
    {"22 asks for launcher number 3", 22, 0, true, false, 2, {}, 22, "", 0, {}, {}},
    {"1 is only recorded", 1, 0, true, false, 2, {}, 1, "", 0, {}, {}},
};

TEST_F(DispatcherTest, RequestsRunTheirSequencesWithThePort) {
    for (const RequestCase& c : kRequests) {
        SCOPED_TRACE(c.pszName);
        m_dispatcher.SetChosenPort(c.bPortChosen ? DevicePort() : CommPort{});
        m_dispatcher.m_nCommOp = kEarlierOp;
        m_frame = FakeCommFrame{};
        m_frame.m_bConfigOk = c.bConfigOk;
        m_frame.m_configChoice = DevicePort();
        m_dialogs.m_shown.clear();
        m_sequences.m_calls.clear();
        m_sequences.m_nExchangeResult = c.nExchangeResult;
        m_ui.m_boxes.clear();
        m_ui.m_icons.clear();
        m_delays.clear();

        m_dispatcher.OnCommRequest(c.nOperation, c.nParam);

        EXPECT_EQ(m_sequences.m_calls, c.calls);
        EXPECT_EQ(m_dispatcher.m_nCommOp, c.nCommOp);
        EXPECT_EQ(m_frame.m_log, QString::fromLatin1(c.pszLog));
        EXPECT_EQ(m_ui.m_boxes, std::vector<QString>(c.nCheckCableBoxes, CheckCableText()));
        EXPECT_EQ(m_ui.m_icons, std::vector<MsgIcon>(c.nCheckCableBoxes, MsgIcon::question));
        EXPECT_EQ(m_dialogs.m_shown, c.shown);
        EXPECT_EQ(m_delays, c.delays);
        // The configuration dialog runs only for a request with a port and none chosen.
        const bool bNeedsPort = c.nOperation == 6 || c.nOperation == 12 || c.nOperation == 19 ||
                                c.nOperation == 14 || c.nOperation == 26 || c.nOperation == 23;
        EXPECT_EQ(m_frame.m_nConfigRuns, bNeedsPort && !c.bPortChosen ? 1 : 0);
        EXPECT_FALSE(m_dispatcher.Link().m_bPortOpen) << "the port closes after every operation";
    }
}

TEST_F(DispatcherTest, ConfigurationPresetsThePortAndKeepsItOnCancel) {
    m_dispatcher.SetChosenPort({3, QStringLiteral("/dev/ttyS2")});
    m_frame.m_bConfigOk = false;
    m_dispatcher.OnComConfiguration();
    EXPECT_EQ(m_frame.m_configPreset.nNumber, 3);
    EXPECT_EQ(m_frame.m_configPreset.strPath, QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(m_dispatcher.ChosenPort().nNumber, 3);

    m_frame.m_bConfigOk = true;
    m_frame.m_configChoice = {5, QStringLiteral("/dev/ttyUSB0")};
    m_dispatcher.OnComConfiguration();
    EXPECT_EQ(m_dispatcher.Link().m_nComPort, 5);
    EXPECT_EQ(m_dispatcher.Link().m_strDevicePath, QStringLiteral("/dev/ttyUSB0"));
    // "Connect to Devices" with an empty list: port 0 counts as none.
    m_frame.m_configChoice = {0, QString()};
    m_dispatcher.OnComConfiguration();
    EXPECT_EQ(m_dispatcher.Link().m_nComPort, 0);
    EXPECT_TRUE(m_dispatcher.Link().m_strDevicePath.isEmpty());
}

TEST_F(DispatcherTest, APortThatHasGoneFailsToOpenWithItsMessages) {
    m_dispatcher.SetChosenPort({4, QStringLiteral("/dev/tamso-no-such-port")});
    m_dispatcher.OnCommRequest(6, 0);
    EXPECT_TRUE(m_sequences.m_calls.empty());
    ASSERT_EQ(m_ui.m_boxes.size(), 2u);
    EXPECT_TRUE(m_ui.m_boxes[0].startsWith(QStringLiteral("This Port is not ready!, Error Code=[")));
    EXPECT_EQ(m_ui.m_boxes[1], QStringLiteral("COM4 fail to open, Please check!"));
    EXPECT_EQ(m_ui.m_icons[1], MsgIcon::none);
    EXPECT_EQ(m_frame.m_nConfigRuns, 0) << "a chosen port is not asked for again";
}

TEST_F(DispatcherTest, DownloadConvertsALadderDiagramAndClosesTheCopy) {
    CDorvaDoc ladder;
    ladder.m_nDiagramKind = DIAGRAM_LAD;
    CDorvaDoc converted;
    converted.SetModifiedFlag(true);
    m_frame.m_pActive = &ladder;
    m_frame.m_pConverted = &converted;
    m_dispatcher.SetChosenPort(DevicePort());

    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(m_sequences.m_calls,
              (std::vector<std::string>{"check lad", "check fbd", "download fbd [open]"}));
    EXPECT_EQ(m_frame.m_commands, (std::vector<int>{3015, 57602}));
    EXPECT_FALSE(converted.IsModified()) << "the converted diagram closes without a save question";
    EXPECT_EQ(m_delays, std::vector<int>{1000});
    EXPECT_EQ(m_dispatcher.m_nCommOp, 5);
}

TEST_F(DispatcherTest, DownloadOfAFunctionBlockDiagramAndRefusedChecks) {
    CDorvaDoc fbd;
    m_frame.m_pActive = &fbd;
    m_dispatcher.SetChosenPort(DevicePort());
    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(m_sequences.m_calls, (std::vector<std::string>{"check fbd", "download fbd [open]"}));
    EXPECT_TRUE(m_frame.m_commands.empty());

    // A refused check stops before the port; a refused ladder check also before the conversion.
    m_sequences.m_calls.clear();
    m_sequences.m_refused = {&fbd};
    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(m_sequences.m_calls, std::vector<std::string>{"check fbd"});
    CDorvaDoc ladder;
    ladder.m_nDiagramKind = DIAGRAM_LAD;
    m_frame.m_pActive = &ladder;
    m_sequences.m_calls.clear();
    m_sequences.m_refused = {&ladder};
    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(m_sequences.m_calls, std::vector<std::string>{"check lad"});
    EXPECT_TRUE(m_frame.m_commands.empty());
    // A conversion that makes no new diagram ends the request.
    m_sequences.m_refused.clear();
    m_sequences.m_calls.clear();
    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(m_sequences.m_calls, std::vector<std::string>{"check lad"});
    EXPECT_EQ(m_frame.m_commands, std::vector<int>{3015});
    EXPECT_EQ(m_delays, std::vector<int>{1000}) << "only the download that ran waited";
}

TEST_F(DispatcherTest, ARequestDuringAnOperationWaitsForItsEnd) {
    m_dispatcher.SetChosenPort(DevicePort());
    bool bInside = false;
    m_sequences.m_pfnDuring = [&] {
        if (bInside) return;
        bInside = true;
        // Delivered by the progress dialog's event processing while the upload runs.
        m_dispatcher.OnCommRequest(12, 0);
        m_dispatcher.OnCommRequest(85, 0);
        m_sequences.Record("upload ends");
        EXPECT_TRUE(m_dispatcher.IsBusy());
    };
    m_dispatcher.OnCommRequest(6, 0);
    EXPECT_EQ(m_sequences.m_calls,
              (std::vector<std::string>{"upload [open]", "upload ends [open]", "clear [open]"}));
    EXPECT_EQ(m_dispatcher.m_nCommOp, 12);
    EXPECT_FALSE(m_dispatcher.IsBusy());
}

TEST_F(DispatcherTest, ProgressDuringAnOperationCarriesThePhaseOfTheOperationRecorded) {
    m_dispatcher.SetChosenPort(DevicePort());
    m_sequences.m_pfnDuring = [&] { m_dispatcher.ReportProgress(2, 50); };
    // Recorded before: the upload's own phase.
    m_dispatcher.m_nCommOp = 19;
    m_dispatcher.OnCommRequest(6, 0);
    // Recorded after: the summer/winter read reports in the phase of the upload before it.
    m_dispatcher.OnCommRequest(19, 0);
    m_dispatcher.OnCommRequest(23, XCHG_CLOCK_WRITE);
    using D = FakeProgressWindow::Delivery;
    EXPECT_EQ(m_dialogs.m_progress.m_deliveries,
              (std::vector<D>{{true, 50, 6}, {true, 50, 6}, {true, 50, 2}}));
}

TEST_F(DispatcherTest, DeviceDialogLauncher) {
    int nFlag = 0;
    EXPECT_EQ(m_dispatcher.ShowDeviceDialog(13, &nFlag), 1);
    EXPECT_EQ(nFlag, 1);
    for (int n : {1, 3, 9, 10, 12, 14}) EXPECT_EQ(m_dispatcher.ShowDeviceDialog(n), 1) << n;
    for (int n : {11, 15, 0, -3}) EXPECT_EQ(m_dispatcher.ShowDeviceDialog(n), -1) << n;
    for (int n : {4, 5, 7, 8}) EXPECT_EQ(m_dispatcher.ShowDeviceDialog(n), -1) << n;
    EXPECT_EQ(m_dialogs.m_shown, (std::vector<int>{4, 5, 7, 8}));
    EXPECT_EQ(m_dispatcher.ShowDeviceDialog(6), -1);
    EXPECT_EQ(m_dispatcher.ShowDeviceDialog(6), -1);
    EXPECT_EQ(m_dialogs.m_progress.m_nCreated, 1) << "an existing window is left alone";
    // The password: one byte per character, at most eight.
    std::vector<uint8_t> password{9, 9};
    m_dialogs.m_strPassword = QStringLiteral("ABCDEFGHIJ");
    m_dialogs.m_nPasswordResult = 2;
    EXPECT_EQ(m_dispatcher.ShowDeviceDialog(2, nullptr, &password), 2);
    EXPECT_EQ(password, (std::vector<uint8_t>{9, 9})) << "Cancel leaves the buffer";
    m_dialogs.m_nPasswordResult = 1;
    EXPECT_EQ(m_dispatcher.ShowDeviceDialog(2, nullptr, &password), 1);
    EXPECT_EQ(password, (std::vector<uint8_t>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}));
}

TEST_F(DispatcherTest, LogTakesTextsAsTheyAreWithWindowsLineEnds) {
    m_dispatcher.AppendTransferLog(QStringLiteral("100% done %d %s\nnext\n"));
    EXPECT_EQ(m_frame.m_log, QStringLiteral("100% done %d %s\r\nnext\r\n"));
    m_dispatcher.SendFileNew();
    EXPECT_EQ(m_frame.m_commands, std::vector<int>{57600});
}

// ---- Progress reporter

struct ProgressCase {
    int nKind;
    int nValue;
    int nCommOp;
    bool bWindowBefore;
    bool bCreated;
    std::vector<FakeProgressWindow::Delivery> deliveries;
    bool bDestroyed;
};

TEST_F(DispatcherTest, ProgressReportsByKindValueAndOperation) {
    using D = FakeProgressWindow::Delivery;
    const ProgressCase kCases[] = {
        // kind 2: sent, phase by operation; at 100 or more the window goes.
        {2, 50, 5, false, true, {D{true, 50, 7}}, false},
        {2, 50, 12, true, false, {D{true, 50, 7}}, false},
        {2, 100, 6, false, true, {D{true, 100, 6}}, true},
        {2, 0, 19, false, true, {D{true, 0, 2}}, false},
        {2, 101, 5, false, false, {}, false},
        {2, 101, 5, true, false, {D{true, 101, 7}}, true},
        {2, -1, 5, false, false, {}, false},
        // kind 3: posted; the window goes at exactly 100.
        {3, 100, 5, false, true, {D{false, 100, 9}}, true},
        {3, 40, 19, false, true, {D{false, 40, 3}}, false},
        {3, 40, 48, false, true, {D{false, 40, 8}}, false},
        {3, 101, 19, true, false, {D{false, 101, 3}}, false},
        // kinds 4 and 5.
        {4, 100, 5, false, false, {}, false},
        {4, 100, 5, true, false, {D{false, 100, 4}}, true},
        {5, 500, 5, false, true, {D{false, 500, 5}}, false},
        {5, 100, 5, false, false, {}, false},
        {5, 100, 5, true, false, {D{false, 100, 5}}, true},
        // kinds 0, 6 and 1: waiting and start.
        {6, 2, 5, false, true, {D{false, 2, 0}}, false},
        {6, 30001, 5, false, false, {}, false},
        {0, 5000, 5, false, false, {}, false},
        {0, 5000, 5, true, false, {D{false, 5000, 0}}, false},
        {1, 77, 5, true, false, {D{false, 0, 1}}, false},
        // kind -1: the failure, and the window goes at once.
        {-1, 0, 5, true, false, {D{false, 0, -1}}, true},
        {-1, 0, 5, false, false, {}, false},
        // other kinds deliver nothing.
        {7, 50, 5, true, false, {}, false},
    };
    for (const ProgressCase& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.nKind << " value " << c.nValue << " op " << c.nCommOp);
        FakeProgressWindow& window = m_dialogs.m_progress;
        window = FakeProgressWindow{};
        window.m_bWindow = c.bWindowBefore;
        m_dispatcher.m_nCommOp = c.nCommOp;
        m_dispatcher.ReportProgress(c.nKind, c.nValue);
        EXPECT_EQ(window.m_nCreated, c.bCreated ? 1 : 0);
        EXPECT_EQ(window.m_deliveries, c.deliveries);
        EXPECT_EQ(window.m_nDestroyed, c.bDestroyed ? 1 : 0);
    }
}

}  // namespace
