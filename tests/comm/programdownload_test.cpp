// PC->Device and the clear against the emulated device: the frames on the
// line, what the device stores, and every failure reported as one.
#include "blocks/commblocks.h"
#include "comm/downloadcheck.h"
#include "transferfixture.h"

namespace {

using namespace transfer;
using Space = EmulatedDevice::Space;

const QString kFailed = QStringLiteral("<594>");
const QString kClearFailed = QStringLiteral("<597>");

// ---- The diagram check

TEST(DownloadCheck, AcceptsAndRefusesDiagrams) {
    RegisterEverything();
    Project empty;
    EXPECT_EQ(CheckDiagramForDownload(empty.doc), DOWNLOAD_NO_BLOCKS);

    Project single;
    PlaceType(single, 605);
    EXPECT_EQ(CheckDiagramForDownload(single.doc), DOWNLOAD_ACCEPTED) << "a single output is a sink";

    auto p = SmallFbd(kNewerSeries);
    EXPECT_EQ(CheckDiagramForDownload(p->doc), DOWNLOAD_ACCEPTED);
    CBlockObj& gate = PlaceType(*p, 300);  // an AND whose output goes nowhere
    EXPECT_EQ(CheckDiagramForDownload(p->doc), DOWNLOAD_NOT_CONNECTED);
    gate.m_nSource[kFirstOutputSlot] = 605;
    EXPECT_EQ(CheckDiagramForDownload(p->doc), DOWNLOAD_ACCEPTED);

    Project noSink;
    CBlockObj& in = PlaceType(noSink, 600);
    in.m_nSource[kFirstOutputSlot] = 9000;
    EXPECT_EQ(CheckDiagramForDownload(noSink.doc), DOWNLOAD_NOT_CONNECTED);
}

TEST(DownloadCheck, LadderContactsAndFunctionBlocks) {
    RegisterEverything();
    Project p;
    p.doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj& contact = PlaceType(p, 700);
    CBlockObj& coil = PlaceType(p, 703);
    contact.m_nOperand = 100;  // I1
    contact.m_nSource[kFirstOutputSlot] = coil.m_nNumber;
    EXPECT_EQ(CheckDiagramForDownload(p.doc), DOWNLOAD_ACCEPTED);

    // A contact of a coil element is good whatever its pins.
    CBlockObj& coilContact = PlaceType(p, 700);
    coilContact.m_nOperand = 21003;
    EXPECT_EQ(CheckDiagramForDownload(p.doc), DOWNLOAD_ACCEPTED);

    // A function block counts only when a contact names it and leads on.
    CBlockObj& timer = PlaceType(p, 400);
    EXPECT_EQ(CheckDiagramForDownload(p.doc), DOWNLOAD_NOT_CONNECTED);
    CBlockObj& timerContact = PlaceType(p, 700);
    timerContact.m_nOperand = timer.m_nNumber;
    timerContact.m_nSource[0] = SLOT_OPEN;
    EXPECT_EQ(CheckDiagramForDownload(p.doc), DOWNLOAD_NOT_CONNECTED) << "open on both sides";
    timerContact.m_nSource[0] = contact.m_nNumber;
    timerContact.m_nSource[kFirstOutputSlot] = coil.m_nNumber;
    EXPECT_EQ(CheckDiagramForDownload(p.doc), DOWNLOAD_ACCEPTED);
}

TEST_F(TransferTest, RefusedDiagramsShowTheirTextAndSendNothing) {
    Project empty;
    m_frame.m_pActive = &empty.doc;
    m_dispatcher.OnCommRequest(5, 0);
    auto p = SmallFbd(kNewerSeries);
    PlaceType(*p, 300);
    m_frame.m_pActive = &p->doc;
    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(Boxes(), (std::vector<QString>{"<601>", "<607>"}));
    EXPECT_EQ(m_ui.m_icons, (std::vector<MsgIcon>{MsgIcon::stop, MsgIcon::stop}));
    EXPECT_TRUE(m_device.Requests().empty());
}

TEST_F(TransferTest, ModbusBlockOnASlavePortStopsBeforeAnyFrame) {
    auto p = SmallFbd(kNewerSeries);
    auto& modbus = dynamic_cast<CBlockMR&>(PlaceType(*p, CBlockMR::kType));
    modbus.m_nPort = 2;  // set as slave in the project
    modbus.m_nSource[0] = p->doc.m_listObjects[0]->m_nNumber;
    for (int n = 0; n < modbus.m_nOutputCount; ++n) modbus.m_nSource[size_t(kFirstOutputSlot + n)] = 605;
    m_frame.m_pActive = &p->doc;
    m_dispatcher.OnCommRequest(5, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].startsWith(QStringLiteral("Error!, Modbus Block B"))) << Boxes()[0].toStdString();
    EXPECT_TRUE(m_device.Requests().empty());
}

TEST_F(TransferTest, LadderWithoutConversionIsRefusedWithItsMessage) {
    Project ladder;
    ladder.doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj& coil = PlaceType(ladder, 703);
    (void)coil;
    m_frame.m_pActive = &ladder.doc;
    m_frame.m_bCanConvert = false;
    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(Boxes(), std::vector<QString>{"<5494001>"});
    EXPECT_TRUE(m_frame.m_commands.empty());
    EXPECT_TRUE(m_device.Requests().empty());
}

// ---- The frames of a good download

struct SeriesCase {
    uint16_t wHardware;
    uint8_t byDeviceType;
    int nMessageTexts;
};

class DownloadFrames : public TransferTest, public testing::WithParamInterface<SeriesCase> {};

TEST_P(DownloadFrames, FrameTraceAndStoredImage) {
    const SeriesCase c = GetParam();
    m_device.SetDeviceType(c.byDeviceType);
    m_device.SetVersion(c.wHardware >= 0x5100 ? 0xC200 : 0xB200);
    auto p = SmallFbd(c.wHardware, c.nMessageTexts);
    m_frame.m_pActive = &p->doc;
    const DownloadImage expected = Compile(p->doc);
    ASSERT_TRUE(expected.IsBuilt());

    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(m_frame.m_log, Lines({"DownLoad Starts...", "DownLoad Succeeds"}));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m_pauses, std::vector<int>{5000});
    EXPECT_EQ(m_delays, std::vector<int>{1000});

    const auto requests = m_device.Requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0][1], 3);
    EXPECT_EQ(RegisterOf(requests[0]), 210);
    EXPECT_EQ(requests[1][1], 100);
    EXPECT_EQ(requests.back()[1], 101);
    EXPECT_EQ(requests.back()[5], 1) << "status 1: the transfer succeeded";

    const int nCodeFrames = int(expected.CodeWire().size()) / 128;
    const int nTextFrames = c.nMessageTexts * 10;
    const auto writes = RequestsOf(16);
    ASSERT_EQ(int(writes.size()), 80 + nCodeFrames);
    for (int i = 0; i < 80; ++i) EXPECT_EQ(RegisterOf(writes[size_t(i)]), 0x8C00 + 64 * i);
    for (int i = 0; i < nCodeFrames; ++i) EXPECT_EQ(RegisterOf(writes[size_t(80 + i)]), 0xA000 + 64 * i);
    EXPECT_EQ(writes[0].size(), 137u);
    EXPECT_EQ(int(RequestsOf(120).size()), nTextFrames);
    EXPECT_EQ(int(RequestsOf(121).size()), nTextFrames);
    // The read-back: the identification, then one read per frame written.
    EXPECT_EQ(int(RequestsOf(3).size()), 1 + 80 + nCodeFrames);
    EXPECT_EQ(int(requests.size()), 2 + 2 * (80 + nCodeFrames + nTextFrames) + 1);

    EXPECT_EQ(DeviceBytes(Space::Holding, 0x8C00, 10240), expected.SettingsWire());
    EXPECT_EQ(DeviceBytes(Space::Holding, 0xA000, expected.CodeWire().size()), expected.CodeWire());
    EXPECT_EQ(DeviceBytes(Space::MessageText, 0, expected.MessageTextWire().size()),
              expected.MessageTextWire());

    // Progress in the download's phase, from 0 to 100, and the window gone.
    using D = FakeProgressWindow::Delivery;
    ASSERT_FALSE(Deliveries().empty());
    EXPECT_EQ(Deliveries().front(), (D{true, 0, 7}));
    EXPECT_EQ(Deliveries().back(), (D{true, 100, 7}));
    EXPECT_FALSE(m_dialogs.m_progress.HasWindow());
}

INSTANTIATE_TEST_SUITE_P(BothSeries, DownloadFrames,
                         testing::Values(SeriesCase{kWifiSeries, 0x52, 2},
                                         SeriesCase{kOlderSeries, 0x21, 0}));

TEST_F(TransferTest, WriteProgramTotalCountsEveryByteOfTheExchange) {
    // 286 per message frame, 145 + 141 per image frame, 41 for start and end.
    EXPECT_EQ(CProgramTransfer::WriteProgramTotal(0, 128), 286 * 81 + 41);
    EXPECT_EQ(CProgramTransfer::WriteProgramTotal(2560, 0x6000), 286 * 20 + 286 * 272 + 41);
}

TEST_F(TransferTest, ProjectOfAnotherSeriesStopsAfterTheIdentification) {
    m_device.SetDeviceType(0x21);
    auto p = SmallFbd(kNewerSeries);
    m_frame.m_pActive = &p->doc;
    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(m_frame.m_log, Lines({"Machine type mismatch Error!", "DownLoad Suspend!"}));
    EXPECT_EQ(Boxes(), (std::vector<QString>{CheckCableText(), kFailed}));
    EXPECT_EQ(m_device.Requests().size(), 1u);
}

TEST_F(TransferTest, IdentificationAnsweredWithAnExceptionStillDownloads) {
    m_device.SetDeviceType(0x51);
    m_device.InjectFault({DeviceFault::ExceptionReply, 3});
    auto p = SmallFbd(kNewerSeries);
    m_frame.m_pActive = &p->doc;
    m_dispatcher.OnCommRequest(5, 0);
    EXPECT_EQ(m_frame.m_log, Lines({"DownLoad Starts...", "DownLoad Succeeds"}));
    EXPECT_TRUE(Boxes().empty());
}

// ---- Faults, step by step

struct FaultCase {
    const char* pszName;
    FaultScript fault;
    std::vector<const char*> log;
    bool bSuspended;  // 631 before 594
    int nEndStatus;   // -1: no end frame
};

class DownloadFaults : public TransferTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(DownloadFaults, ReportedAsAFailure) {
    const FaultCase& c = GetParam();
    auto p = SmallFbd(kWifiSeries, 1);
    m_frame.m_pActive = &p->doc;
    m_device.InjectFault(c.fault);
    m_dispatcher.OnCommRequest(5, 0);

    QString strLog = Lines(c.log);
    if (c.fault.kind == DeviceFault::AlterData && c.fault.function == 121) {
        // The first differing byte of the first message-text frame, counted from 0.
        const DownloadImage image = Compile(p->doc);
        const auto& pc = image.MessageTextWire();
        const int n = c.fault.dataByte;
        strLog.replace(
            QStringLiteral("<mismatch>\r\n"),
            QString::asprintf("Data mismatch! The Block data's [%d]th byte not match,"
                              "PC=>[0x%02X%2X],Controller=>[0x%02X%2X]\r\n",
                              n, pc[size_t(n)], pc[size_t(n) + 1], pc[size_t(n)] ^ 0x5A, pc[size_t(n) + 1]));
    }
    EXPECT_EQ(m_frame.m_log, strLog);
    const std::vector<QString> boxes =
        c.bSuspended ? std::vector<QString>{CheckCableText(), kFailed} : std::vector<QString>{kFailed};
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_EQ(m_device.LastEndStatus(), c.nEndStatus);
    EXPECT_FALSE(m_dialogs.m_progress.HasWindow());
    EXPECT_FALSE(m_dispatcher.Link().m_bPortOpen);
}

// The requests of a download: identification (3), start (100), 80 + 1 code
// writes (16), 10 message-text writes (120), 1 + 80 + 1 reads (3), 10 (121), end (101).
INSTANTIATE_TEST_SUITE_P(
    ByStep, DownloadFaults,
    testing::Values(
        FaultCase{"IdentSilent", {DeviceFault::NoReply, 3}, {kTimeOut, "DownLoad Suspend!"}, true, -1},
        FaultCase{
            "StartBadCrc",
            {DeviceFault::CorruptCrc, 100},
            {"DownLoad Starts...", "RTU Function Code 100(0x64) Error->Check Sum Error!", "DownLoad Fails"},
            false,
            0},
        FaultCase{"WriteException",
                  {DeviceFault::ExceptionReply, 16, 3},
                  {"DownLoad Starts...", "Write Data Error!", "DownLoad Fails", "DownLoad Suspend!"},
                  true,
                  0},
        FaultCase{
            "WriteSilent",
            {DeviceFault::NoReply, 16, 1},
            {"DownLoad Starts...", kTimeOut, "Write Data Error!", "DownLoad Fails", "DownLoad Suspend!"},
            true,
            0},
        FaultCase{"PortVanishesWhileWriting",
                  {DeviceFault::Vanish, 16, 2},
                  {"DownLoad Starts...", "Write Data Error!", "DownLoad Suspend!"},
                  true,
                  -1},
        FaultCase{"VerifyBadCrc",
                  {DeviceFault::CorruptCrc, 3, 5},
                  {"DownLoad Starts...", "Check Sum Error!", "Verify Data Error!", "DownLoad Suspend!"},
                  true,
                  -1},
        FaultCase{
            "VerifyShortReply",
            {DeviceFault::ShortReply, 3, 5},
            {"DownLoad Starts...", kTimeOut, "Verify Data Error!", "DownLoad Fails", "DownLoad Suspend!"},
            true,
            0},
        FaultCase{
            "VerifyWrongByte",
            {DeviceFault::AlterData, 3, 40, 1, 2, 1, 77},
            {"DownLoad Starts...", "PC and Device Data Mismatch!", "Verify Data Error!", "DownLoad Fails"},
            false,
            0},
        FaultCase{"MessageTextWrongByte",
                  {DeviceFault::AlterData, 121, 0, 1, 2, 1, 6},
                  {"DownLoad Starts...", "<mismatch>", "Message Text : PC and Device Data Mismatch!",
                   "Verify Message Texts Data Error!", "DownLoad Fails"},
                  false,
                  0},
        FaultCase{"EndSilent",
                  {DeviceFault::NoReply, 101},
                  {"DownLoad Starts...", kTimeOut, "RTU Function Code 101(0x65) Receive Error!",
                   "DownLoad Suspend!"},
                  true,
                  1}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.pszName; });

// ---- Clear

TEST_F(TransferTest, ClearWritesErasedFramesAndReadsThemBack) {
    m_device.SetPassword({'B', 'A'});
    m_device.SetProgramSize(0x3000, 0);
    m_dispatcher.OnCommRequest(12, 0);
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{"<633>"});
    EXPECT_EQ(m_frame.m_log,
              Lines({"Clear Program and Password Starts...", "Clear Program and Password Succeeds"}));
    EXPECT_EQ(m_pauses, std::vector<int>{2000});
    const auto writes = RequestsOf(16);
    ASSERT_EQ(writes.size(), 67u);
    // The last frame carries bytes 8448..8575 at register 0x8C00 + 4224.
    EXPECT_EQ(RegisterOf(writes.back()), 0x8C00 + 4224);
    for (const auto& w : writes)
        EXPECT_TRUE(std::all_of(w.begin() + 7, w.end() - 2, [](uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(RequestsOf(3).size(), 1u + 67u);
    EXPECT_EQ(m_device.LastEndStatus(), 1);
}

TEST_F(TransferTest, ClearAnsweredNoSendsNothing) {
    m_ui.m_answers = {MsgAnswer::no};
    m_dispatcher.OnCommRequest(12, 0);
    EXPECT_TRUE(m_device.Requests().empty());
    EXPECT_TRUE(m_frame.m_log.isEmpty());
    EXPECT_EQ(m_ui.m_boxes.size(), 1u);
}

TEST_F(TransferTest, ClearOfAnyDeviceWithTheMarkerReply) {
    m_device.SetDeviceType(0x21);
    m_device.SetDownloadMarkerReply(true);
    m_dispatcher.OnCommRequest(12, 0);
    EXPECT_EQ(m_frame.m_log,
              Lines({"Clear Program and Password Starts...", "Clear Program and Password Succeeds"}));
}

TEST_F(TransferTest, ClearFaults) {
    // A read-back that differs: the end frame says so, and the clear fails.
    m_device.InjectFault({DeviceFault::AlterData, 3, 3, 1, 2, 1, 0});
    m_dispatcher.OnCommRequest(12, 0);
    EXPECT_EQ(m_frame.m_log, Lines({"Clear Program and Password Starts...", "PC and Device Data Mismatch!",
                                    "Verify Data Error!", "Clear Program and Password Fails"}));
    EXPECT_EQ(m_ui.m_boxes, (std::vector<QString>{"<633>", kClearFailed}));
    EXPECT_EQ(m_device.LastEndStatus(), 0);

    // A time-out stops the clear at once, without the end frame.
    m_frame.m_log.clear();
    m_ui.m_boxes.clear();
    m_device.InjectFault({DeviceFault::NoReply, 16, 4});
    m_device.ClearRequests();
    m_dispatcher.OnCommRequest(12, 0);
    EXPECT_EQ(m_frame.m_log, Lines({"Clear Program and Password Starts...", kTimeOut, "Write Data Error!",
                                    "Clear Program Suspend!"}));
    EXPECT_EQ(m_ui.m_boxes, (std::vector<QString>{"<633>", CheckCableText(), kClearFailed}));
    EXPECT_TRUE(RequestsOf(101).empty());
}

}  // namespace
