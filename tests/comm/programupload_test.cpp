// Device->PC against the emulated device: the password, the refusals, the
// sizes the device announces, and the round trip of whole programs.
#include "image/rebuildfixture.h"
#include "model/drawingparts.h"
#include "model/undostore.h"
#include "transferfixture.h"
#include "uploadtarget.h"

namespace {

using namespace transfer;
using Space = EmulatedDevice::Space;

QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

class UploadTest : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        rebuild::EnsureApplication();
        m_transfer.SetUploadTarget(&m_target);
    }

    // A program in the device, put there by a download.
    void DownloadSmallProgram(uint16_t wHardware, int nMessageTexts) {
        m_pProject = SmallFbd(wHardware, nMessageTexts);
        ASSERT_TRUE(Download(m_pProject->doc));
        m_device.ClearRequests();
        m_frame.m_log.clear();
        Deliveries().clear();
    }
    void Upload() { m_dispatcher.OnCommRequest(6, 0); }
    bool MadeDocument() const { return m_target.m_pTarget != nullptr; }

    TestUploadTarget m_target;
    std::unique_ptr<Project> m_pProject;
};

const QString kDrawn = QStringLiteral("<634><635>");

TEST_F(UploadTest, ProgramWithoutPasswordIsRebuilt) {
    DownloadSmallProgram(kWifiSeries, 2);
    Upload();
    EXPECT_EQ(m_frame.m_log, Lines({"UpLoad Starts...", "UpLoad Succeeds"}) + kDrawn);
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(MadeDocument());
    EXPECT_EQ(m_target.m_nFinished, 1);
    EXPECT_TRUE(RequestsOf(110).empty()) << "no password asked";
    // 80 settings frames, one code frame, then the 20 message-text frames.
    const auto reads = RequestsOf(3);
    ASSERT_EQ(reads.size(), 1u + 81u);
    for (size_t i = 1; i < reads.size(); ++i) EXPECT_EQ(RegisterOf(reads[i]), 0x8C00 + 64 * int(i - 1));
    EXPECT_EQ(RequestsOf(121).size(), 20u);
    EXPECT_EQ(m_device.LastEndStatus(), 1);
    EXPECT_EQ(m_delays, (std::vector<int>{100}));
    using D = FakeProgressWindow::Delivery;
    EXPECT_EQ(Deliveries().front(), (D{true, 0, 6}));
    EXPECT_EQ(Deliveries().back(), (D{true, 100, 6}));
}

TEST_F(UploadTest, PasswordIsSentPairSwappedAndAccepted) {
    DownloadSmallProgram(kWifiSeries, 0);
    m_device.SetPassword({'B', 'A', 0xFF, 'C', 0xFF, 0xFF, 0xFF, 0xFF});
    m_dialogs.m_strPassword = QStringLiteral("ABC");
    m_dialogs.m_nPasswordResult = 1;
    Upload();
    const auto sent = RequestsOf(110);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 7, sent[0].begin() + 15),
              (std::vector<uint8_t>{'B', 'A', 0xFF, 'C', 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(m_frame.m_log, Lines({"UpLoad Starts...", "UpLoad Succeeds"}) + kDrawn);
    EXPECT_TRUE(MadeDocument());
}

TEST_F(UploadTest, RejectedPasswordMakesNoDocument) {
    DownloadSmallProgram(kWifiSeries, 0);
    m_device.SetPassword({'B', 'A', 0xFF, 'C', 0xFF, 0xFF, 0xFF, 0xFF});
    m_dialogs.m_strPassword = QStringLiteral("XYZ");
    m_dialogs.m_nPasswordResult = 1;
    Upload();
    EXPECT_EQ(m_frame.m_log, Lines({"UpLoad Starts...", "UpLoad Aborts"}));
    EXPECT_EQ(Boxes(), std::vector<QString>{"<615>"});
    EXPECT_EQ(m_ui.m_icons, std::vector<MsgIcon>{MsgIcon::exclamation});
    EXPECT_FALSE(MadeDocument());
    EXPECT_EQ(m_device.LastEndStatus(), 0);
    EXPECT_EQ(m_transfer.m_nPasswordState, 1);
}

TEST_F(UploadTest, CancelledPasswordThenAnUploadWithoutPassword) {
    DownloadSmallProgram(kWifiSeries, 0);
    m_device.SetPassword({'B', 'A', 0xFF, 'C', 0xFF, 0xFF, 0xFF, 0xFF});
    m_dialogs.m_nPasswordResult = 2;
    Upload();
    EXPECT_TRUE(RequestsOf(110).empty());
    EXPECT_EQ(m_frame.m_log, Lines({"UpLoad Starts...", "UpLoad Aborts"}));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(MadeDocument());
    EXPECT_EQ(m_device.LastEndStatus(), 0);
    EXPECT_EQ(m_transfer.m_nPasswordState, 1);

    m_device.SetPassword({});
    m_frame.m_log.clear();
    Upload();
    EXPECT_EQ(m_frame.m_log, Lines({"UpLoad Starts...", "UpLoad Succeeds"}) + kDrawn);
    EXPECT_TRUE(MadeDocument());
}

TEST_F(UploadTest, EmptyDeviceAndRefusedVersion) {
    Upload();
    EXPECT_EQ(m_frame.m_log,
              Lines({"UpLoad Starts...", "RTU Function Code 102->No program!", "UpLoad Aborts"}));
    EXPECT_EQ(Boxes(), std::vector<QString>{"<596>"});
    EXPECT_FALSE(MadeDocument());

    // A version the editor does not serve is said as such, not as an empty device.
    m_frame.m_log.clear();
    m_ui.m_boxes.clear();
    m_device.SetProgramSize(0x1400, 0);
    m_device.SetVersion(0xC000);
    Upload();
    EXPECT_EQ(m_frame.m_log,
              Lines({"UpLoad Starts...", "RTU Function Code 102->Machine version mismatch Error!",
                     "UpLoad Aborts"}));
    EXPECT_EQ(Boxes(), std::vector<QString>{"Machine version mismatch Error!\n<595>"});
    EXPECT_FALSE(MadeDocument());
}

TEST_F(UploadTest, OlderSeriesAnswersShortAndHasNoMessageTexts) {
    m_device.SetDeviceType(0x21);
    m_device.SetVersion(0xB200);
    DownloadSmallProgram(kOlderSeries, 0);
    Upload();
    EXPECT_EQ(m_frame.m_log, Lines({"UpLoad Starts...", "UpLoad Succeeds"}) + kDrawn);
    EXPECT_TRUE(RequestsOf(121).empty());
    ASSERT_TRUE(MadeDocument());
    EXPECT_EQ(m_target.m_pTarget->doc.SeriesByte(), 0x21);
}

struct SizeCase {
    const char* pszName;
    uint16_t wProgramWords;
    uint16_t wMessageWords;
};

class UploadSizes : public UploadTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(UploadSizes, SizesTheDeviceCannotHoldAreRefusedBeforeAnyRead) {
    m_device.SetProgramSize(GetParam().wProgramWords, GetParam().wMessageWords);
    Upload();
    EXPECT_EQ(m_frame.m_log, Lines({"UpLoad Starts...", "UpLoad Fails"}));
    EXPECT_EQ(Boxes(), std::vector<QString>{"Project Size Error!"});
    EXPECT_FALSE(MadeDocument());
    EXPECT_EQ(RequestsOf(3).size(), 1u) << "only the identification";
    EXPECT_TRUE(RequestsOf(121).empty());
    EXPECT_EQ(m_device.LastEndStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Refused, UploadSizes,
                         testing::Values(SizeCase{"BelowTheSettingsArea", 5120 - 64, 0},
                                         SizeCase{"BeyondTheCodeArea", 5120 + 0x3000 + 64, 0},
                                         SizeCase{"PartOfAMessageText", 5120 + 64, 100},
                                         SizeCase{"SeventeenMessageTexts", 5120 + 64, 17 * 640},
                                         // Twice the word count passes 16 bits: cut to them, these
                                         // would read as 10368 bytes and as no program at all.
                                         SizeCase{"BeyondSixteenBitsOfBytes", 0x9440, 0},
                                         SizeCase{"ExactlySixteenBitsOfBytes", 0x8000, 0}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return info.param.pszName; });

TEST_F(UploadTest, TimeOutWhileReadingMakesNoDocument) {
    DownloadSmallProgram(kWifiSeries, 0);
    m_device.InjectFault({DeviceFault::NoReply, 3, 3});
    Upload();
    EXPECT_EQ(m_frame.m_log,
              Lines({"UpLoad Starts...", kTimeOut, "Read Data Error!", "UpLoad Fails", "UpLoad Suspend!"}));
    EXPECT_EQ(Boxes(), (std::vector<QString>{CheckCableText(), "<595>"}));
    EXPECT_FALSE(MadeDocument());
    EXPECT_EQ(m_device.LastEndStatus(), 0);
}

TEST_F(UploadTest, PartialRebuildKeepsTheDocumentAndSaysWhereItStopped) {
    DownloadSmallProgram(kWifiSeries, 0);
    const uint16_t garbage[] = {0xEEEE};
    m_device.SetRegisters(Space::Holding, 0xA000, garbage);
    Upload();
    ASSERT_TRUE(MadeDocument());
    EXPECT_TRUE(m_frame.m_log.startsWith(Lines({"UpLoad Starts...", "UpLoad Succeeds"}) + "<634>"));
    EXPECT_TRUE(m_frame.m_log.contains(QStringLiteral("The program stops at block record 0")))
        << m_frame.m_log.toStdString();
    EXPECT_FALSE(m_frame.m_log.contains(QStringLiteral("<635>")));
    EXPECT_EQ(Boxes(), std::vector<QString>{"<595>"});
}

// A program no editor draws, in the device: the sixth block, the one the
// diagram labels B5, reads a gate's bit output at its analog input. The
// upload keeps what it rebuilt, and the log names that block as the diagram
// shows it, never by its internal number.
TEST_F(UploadTest, AnInputLeftOpenIsNamedAsTheDiagramLabelsItsBlock) {
    m_pProject = std::make_unique<Project>();
    CDorvaDoc& doc = m_pProject->doc;
    SetProjectSettings(doc, kWifiSeries);
    CBlockObj& in = PlaceType(*m_pProject, 600);
    CBlockObj* pDriver = &in;
    for (int i = 0; i < 5; ++i) {
        CBlockObj& gate = PlaceType(*m_pProject, 307);
        gate.m_nSource[0] = pDriver->m_nNumber;
        pDriver = &gate;
    }
    CBlockObj& amplifier = PlaceType(*m_pProject, 805);
    ASSERT_EQ(amplifier.m_nNumber, 9005);
    amplifier.m_nSource[0] = pDriver->m_nNumber;
    CBlockObj& out = PlaceType(*m_pProject, 609);
    out.m_nSource[0] = amplifier.m_nNumber;
    ASSERT_TRUE(Download(doc)) << m_frame.m_log.toStdString();
    m_frame.m_log.clear();

    Upload();
    ASSERT_TRUE(MadeDocument());
    CDorvaDoc& uploaded = m_target.m_pTarget->doc;
    const CBlockObj* pOpen = uploaded.FindObjectByNumber(9005);
    ASSERT_NE(pOpen, nullptr);
    ViewContext view;
    view.pDoc = &uploaded;
    EXPECT_EQ(LabelOfBlock(*pOpen, view).strText.toStdString(), "B5");
    EXPECT_TRUE(m_frame.m_log.contains(
        QStringLiteral("1 connection(s) could not be drawn, the first into input 1 of B5.")))
        << m_frame.m_log.toStdString();
    EXPECT_EQ(Boxes(), std::vector<QString>{"<595>"});
}

// ---- Whole programs through the device

class RoundTrip : public UploadTest, public testing::WithParamInterface<uint16_t> {};

TEST_P(RoundTrip, EveryTypeDiagramUploadsAsTheImageDownloaded) {
    const uint16_t wSeries = GetParam();
    m_device.SetDeviceType(uint8_t(wSeries >> 8));
    m_device.SetVersion(wSeries >= 0x5100 ? 0xC200 : 0xB200);
    auto pProject = MakeFullFbd(wSeries, false);
    if (wSeries < 0x5100) {
        // The older display has no Chinese characters.
        auto& text = dynamic_cast<CBlockMSGTEXT&>(*FirstOfType(pProject->doc, CBlockMSGTEXT::kType));
        for (int c = 1; c <= 24; ++c) text.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(2, c))].clear();
    }
    const DownloadImage sent = Compile(pProject->doc);
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
    ASSERT_TRUE(Download(pProject->doc)) << m_frame.m_log.toStdString();

    Upload();
    EXPECT_TRUE(Boxes().empty()) << m_frame.m_log.toStdString();
    ASSERT_TRUE(MadeDocument());
    const CDorvaCoreRule& image = *sent.pBuilder;
    EXPECT_TRUE(SameBytes(Bytes(m_target.m_settings), Bytes(image.m_pSection[0])));
    EXPECT_TRUE(SameBytes(Bytes(m_target.m_code), Bytes(image.m_pSection[1])));
    EXPECT_TRUE(SameBytes(Bytes(m_target.m_texts), Bytes(image.m_pMsgText)));

    // And the rebuilt project compiles to that image again.
    const DownloadImage again = Compile(m_target.m_pTarget->doc);
    ASSERT_TRUE(again.IsBuilt()) << again.strError.toStdString();
    EXPECT_TRUE(SameBytes(Bytes(again.SettingsWire()), Bytes(sent.SettingsWire())));
    EXPECT_TRUE(SameBytes(Bytes(again.CodeWire()), Bytes(sent.CodeWire())));
    EXPECT_TRUE(SameBytes(Bytes(again.MessageTextWire()), Bytes(sent.MessageTextWire())));
}

INSTANTIATE_TEST_SUITE_P(Series, RoundTrip, testing::Values(kWifiSeries, kOlderSeries));

}  // namespace
