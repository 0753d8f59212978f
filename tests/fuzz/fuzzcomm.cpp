// Device replies: the frame checks, the settings reads of the device
// dialogs, the I/O status poll and the upload, each as the program runs it
// against a device that answers from the fuzz input.
#include <algorithm>

#include "comm/devicesettingsexchange.h"
#include "comm/dialogs/remotewifisetupdlg.h"
#include "comm/dialogs/setclockdlg.h"
#include "comm/dialogs/summerwinterdlg.h"
#include "comm/dialogs/wifisetupdlg.h"
#include "comm/exchangeflags.h"
#include "comm/iostatuspoll.h"
#include "comm/modbus.h"
#include "comm/programtransfer.h"
#include "commbench.h"
#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "fuzzrebuild.h"
#include "grid/gridcore.h"
#include "image/imageregions.h"
#include "platform/commandids.h"
#include "view/viewimagereader.h"

namespace fuzz {

namespace {

// ---- Device settings

// The settings reads of the device dialogs as the dispatcher runs them, from
// a device scripted by the input: the device type and second identification
// byte, the reply faults, then the data the device answers its reads with.
void ReadDeviceSettings(Bytes data, CommBench& bench, CDeviceSettingsExchange& exchange) {
    FuzzInput input(data);
    bench.device.identity.byType = input.Byte();
    bench.device.identity.bySecondId = input.Byte();
    bench.device.ReadFaults(input);
    bench.device.dataStream = input.Rest();
    bench.dispatcher.SetSettingsExchange(&exchange);
    for (int nFlag : {XCHG_CLOCK_READ, XCHG_CALIB_READ})
        bench.dispatcher.OnCommRequest(commop::Exchange, nFlag);
    for (int nOperation : {commop::SummerWinter, commop::WifiSetup, commop::RemoteWifiSetup})
        bench.dispatcher.OnCommRequest(nOperation, 0);
}

class ClockRefresh : public IClockDialogRefresh {
public:
    explicit ClockRefresh(CSetClockDlg& dialog) : m_dialog(dialog) {}
    void OnClockFieldsRead(bool bDateTime) override { m_dialog.OnClockFieldsRead(bDateTime); }

private:
    CSetClockDlg& m_dialog;
};

// ---- I/O status

// The overview's table of a view, made once: every cell a poll shows lies in it.
class TableSink : public IIoStatusSink {
public:
    explicit TableSink(IoStatusView view) {
        const IoStatusTable table = BuildIoStatusTable(view, false, [] { return 0u; });
        m_grid.SetRows(table.nRows);
        m_grid.SetColumns(table.nCols);
        m_grid.SetFixedRows(1);
        m_grid.SetFixedColumns(1);
        for (const IoStatusCell& cell : table.cells) m_grid.SetCellText(cell.nRow, cell.nCol, cell.strText);
    }
    static TableSink& Of(IoStatusView view) {
        static TableSink sinks[] = {TableSink(IoStatusView::inputsOutputs), TableSink(IoStatusView::flags),
                                    TableSink(IoStatusView::analogFlags)};
        return sinks[size_t(view)];
    }
    void ShowDeviceTime(const QString&) override {}
    void ShowCells(std::span<const IoStatusCell> cells) override {
        for (const IoStatusCell& cell : cells) {
            Require(cell.nRow > 0 && cell.nRow < m_grid.GetRowCount() && cell.nCol > 0 &&
                        cell.nCol < m_grid.GetColumnCount(),
                    "a polled value has its cell in the table");
            m_grid.SetCellText(cell.nRow, cell.nCol, cell.strText);
            m_grid.SetCellTextColor(cell.nRow, cell.nCol, cell.crText);
        }
    }

private:
    CGridCore m_grid;
};

// ---- Upload

// The magic that starts a device script in front of an upload's image.
constexpr char kScriptMagic[] = "TDEV";

// The device of an upload: honest (it reports the sizes of the image it
// holds and has no password) unless the input starts with a script:
// the magic, the device type, a flag byte (bit 0 a password is set, bit 1
// the device rejects it, bit 2 the user cancels the password dialog, bit 3
// the sizes come from the next two words instead of the image), the
// program and message sizes in words, the typed password (a length and
// UTF-16 units) and the reply faults. The image follows.
struct UploadScript {
    bool bHonest = true;
    ImageParts image;
};

UploadScript ReadUploadScript(Bytes data, CommBench& bench) {
    UploadScript script;
    FuzzInput input(data);
    const Bytes magic = Bytes(reinterpret_cast<const uint8_t*>(kScriptMagic), 4);
    DeviceIdentity& identity = bench.device.identity;
    uint16_t wProgramWords = 0, wMessageWords = 0;
    bool bSizesGiven = false;
    if (data.size() >= magic.size() && std::equal(magic.begin(), magic.end(), data.begin())) {
        script.bHonest = false;
        input.Take(magic.size());
        identity.byType = input.Byte();
        const uint8_t byFlags = input.Byte();
        identity.bPassword = byFlags & 1;
        identity.bPasswordAccepted = !(byFlags & 2);
        bench.dialogs.m_nPasswordResult = byFlags & 4 ? 2 : 1;
        bSizesGiven = byFlags & 8;
        wProgramWords = input.Word();
        wMessageWords = input.Word();
        bench.dialogs.m_strPassword = input.ShortText();
        bench.device.ReadFaults(input);
    }
    script.image = ImageParts::Split(input.Rest());
    const ImageParts& image = script.image;
    // The device holds its program in whole 128-byte frames: the settings
    // area (0xFF where the image is short), then the block code. The buffer
    // lasts from input to input, so that no input pays for fresh memory.
    static std::vector<uint8_t> program;
    program.assign((size_t(kSettingsImageBytes) + image.code.size() + 127) / 128 * 128, 0xFF);
    std::copy(image.settings.begin(), image.settings.end(), program.begin());
    std::copy(image.code.begin(), image.code.end(), program.begin() + kSettingsImageBytes);
    bench.device.program = program;
    bench.device.messageTexts = image.texts;
    identity.wProgramWords = bSizesGiven ? wProgramWords : uint16_t(program.size() / 2);
    identity.wMessageWords = bSizesGiven ? wMessageWords : uint16_t(image.texts.size() / 2);
    bench.device.dataStream = image.texts;
    return script;
}

// What an upload from an honest device hands over is the device's program.
void RequireUploadedImage(const CDorvaCoreRule& builder, const ScriptedDevice& device) {
    const Bytes program = device.program;
    const auto settingsEnd = program.begin() + kSettingsImageBytes;
    Require(
        std::equal(program.begin(), settingsEnd, builder.m_pSection[0].begin(), builder.m_pSection[0].end()),
        "an upload hands over the device's settings area");
    Require(
        std::equal(settingsEnd, program.end(), builder.m_pSection[1].begin(), builder.m_pSection[1].end()),
        "an upload hands over the device's block code");
    Require(std::equal(device.messageTexts.begin(), device.messageTexts.end(), builder.m_pMsgText.begin(),
                       builder.m_pMsgText.end()),
            "an upload hands over the device's message texts");
}

// The new project of an upload. The reader's entry checks what the rebuild
// would get and stops there; the follow-on rebuilds as the program does.
class UploadTarget : public IUploadTarget {
public:
    UploadTarget(const ScriptedDevice& device, bool bHonest, bool bRebuild)
        : m_device(device), m_bHonest(bHonest), m_bRebuild(bRebuild) {}

    CDorvaDoc* CreateUploadDocument() override {
        if (!m_bRebuild) {
            m_pDoc = std::make_unique<CDorvaDoc>();
            return m_pDoc.get();
        }
        m_pTarget = std::make_unique<RebuildTarget>();
        return &m_pTarget->doc;
    }
    ImageRebuildOutcome RebuildDocument(CDorvaCoreRule& builder, CDorvaDoc&) override {
        m_bRebuilt = true;
        Require(builder.m_nCodeSize > 0 && builder.m_pSection[0].size() == size_t(kSettingsImageBytes) &&
                    builder.m_pSection[1].size() == size_t(builder.m_nCodeSize) &&
                    builder.m_pMsgText.size() == size_t(builder.m_nMsgTextBytes),
                "an upload hands over an image of the sizes it took");
        if (m_bHonest) RequireUploadedImage(builder, m_device);
        if (!m_bRebuild) return {};
        return RebuildUploadedDocument(builder, m_pTarget->ops);
    }
    void FinishUploadDocument(CDorvaDoc& doc) override {
        if (m_bRebuild) doc.UndoStore().SaveSnapshot(doc);
    }
    bool Rebuilt() const { return m_bRebuilt; }

private:
    const ScriptedDevice& m_device;
    bool m_bHonest;
    bool m_bRebuild;
    bool m_bRebuilt = false;
    std::unique_ptr<CDorvaDoc> m_pDoc;
    std::unique_ptr<RebuildTarget> m_pTarget;
};

void RunUpload(Bytes data, bool bRebuild) {
    TheProcess();
    CommBench bench;
    const UploadScript script = ReadUploadScript(data, bench);
    CProgramTransfer transfer(bench.dispatcher, bench.ui);
    transfer.m_pfnPause = [](int) {};
    UploadTarget target(bench.device, script.bHonest, bRebuild);
    transfer.SetUploadTarget(&target);
    bench.dispatcher.SetProgramTransfer(&transfer);
    bench.dispatcher.OnCommRequest(commop::Upload, 0);
    // An honest device with a program is read through to the end.
    if (script.bHonest && !script.image.code.empty())
        Require(target.Rebuilt(), "an upload from an honest device reaches the rebuild");
}

}  // namespace

void ModbusReply(Bytes data) {
    TheProcess();
    if (data.empty()) return;
    CModBus modbus;
    modbus.m_bySlaveAddress = data[0];
    const Bytes reply = data.subspan(1);
    const uint8_t byFunction = reply.empty() ? 3 : reply[0];
    const uint8_t byStatus = reply.size() > 1 ? reply[1] : 0;
    modbus.CheckReadReply(reply, byFunction);
    modbus.CheckMemoryReadReply(reply);
    for (int nMode : {1, 4})
        modbus.CheckBeginDownloadReply(reply, BeginDownloadExpectation{0x5188, 0xC100, nMode});
    modbus.CheckBeginUploadReply(reply);
    modbus.CheckEndDownloadReply(reply, byStatus);
    modbus.CheckEndUploadReply(reply, byStatus);
    modbus.CheckPasswordReply(reply);
    modbus.CheckSettingsWriteReply(reply, byFunction);
    QString text;
    DescribeModbusException(reply, text);
}

// The input: the device type and second identification byte, the reply
// faults, then the data the device answers its reads with.
void DeviceRecords(Bytes data) {
    TheProcess();
    CommBench bench;
    DeviceSettings settings;
    CDeviceSettingsExchange exchange(bench.dispatcher, settings);
    ReadDeviceSettings(data, bench, exchange);
    UseDeviceSettings(settings);
}

void DeviceDialogs(Bytes data) {
    TheProcess();
    {
        CommBench bench;
        DeviceSettings settings;
        CDeviceSettingsExchange exchange(bench.dispatcher, settings);
        // The clock dialog is open while its fields are read; the others open
        // after their read, as the dispatcher shows them.
        DeviceDialogContext context{&bench.ui, [](int) { return QString(); }, [](int, int) {},
                                    [](int, int) {},
                                    [] { return QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1)); }};
        CSetClockDlg clock(settings.clock, context);
        clock.OnInitDialog();
        ClockRefresh refresh(clock);
        exchange.SetClockRefresh(&refresh);
        ReadDeviceSettings(data, bench, exchange);
        clock.OnWrite();
        clock.OnSetCalibration();
        CSummerWinterDlg summerWinter(settings.summerWinter, context);
        CWifiSetupDlg wifi(settings.wifi, context);
        CRemoteWifiSetupDlg remoteWifi(settings.remoteWifi, context);
        summerWinter.OnInitDialog();
        wifi.OnInitDialog();
        remoteWifi.OnInitDialog();
        summerWinter.accept();
        wifi.accept();
        remoteWifi.accept();
    }
    RunPostedEvents();
}

// The input: the polled device's address, the view (the "Show" radios),
// the reply faults, then the data the device answers its reads with.
void IoStatus(Bytes data) {
    TheProcess();
    CommBench bench;
    FuzzInput input(data);
    const int nAddress = input.Byte();
    const IoStatusView view = IoStatusView(input.Choice(3));
    bench.device.ReadFaults(input);
    bench.device.dataStream = input.Rest();
    DeviceSettings settings;
    CDeviceSettingsExchange exchange(bench.dispatcher, settings);
    CIOStatusPoll poll(bench.dispatcher, exchange);
    // The overview opens the port with its own line settings.
    Require(bench.dispatcher.OpenPort(kIoStatusDefaultBaud, 8, 0, 0), "the poll's port opens");
    poll.PollOnce({nAddress, kMinPollDelayMs, view}, TableSink::Of(view));
    bench.dispatcher.CloseTransferPort();
}

void Upload(Bytes data) { RunUpload(data, false); }

void UploadRebuild(Bytes data) { RunUpload(data, true); }

}  // namespace fuzz
