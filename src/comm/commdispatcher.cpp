#include "comm/commdispatcher.h"

#include "comm/commframe.h"
#include "comm/devicedialogs.h"
#include "comm/exchangeflags.h"
#include "comm/paintingwait.h"
#include "comm/transfersequences.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "platform/uiservices.h"

namespace {

constexpr int kIdentRegister = 210;
constexpr int kRemoteWifiResetRegister = 666;
constexpr uint8_t kRemoteWifiModuleType = 0x32;
constexpr int kReplyTimeoutMs = 3000;
constexpr int kRemoteWifiTimeoutMs = 30000;

// What a read-then-show request reads, logs and shows.
struct ReadThenShowStep {
    int nOperation;
    int nFlag;
    const char* pszStart;
    const char* pszFailure;
    const char* pszSuccess;
    int nDialog;
};

constexpr ReadThenShowStep kReadThenShow[] = {
    {commop::SummerWinter, XCHG_DST_READ, "Summer/Winter Time Reading Starts...\n",
     "Summer/Winter Time Reading Error!\n", "Summer/Winter Time Reading Succeeds\n", 5},
    {commop::WifiSetup, XCHG_WIFI_READ, "WIFI Setup Reading Starts...\n",
     "WIFI(0xDolmXX) Setup Reading Error!\n", "WIFI Setup Reading Succeeds\n", 7},
    {commop::RemoteWifiSetup, XCHG_RWIFI_READ, "Remote Control WIFI Setup(0xHest) Reading Starts...\n",
     "Recontrol Control WIFI(0xHest) Setup Reading Error!\n",
     "Remote Control WIFI(0xHest) Setup Reading Succeeds\n", 8},
};

// The log line of an exchange: the first entry whose flag the request holds.
struct FlagLine {
    int nFlag;
    const char* pszText;
};

constexpr FlagLine kExchangeSuspended[] = {
    {XCHG_CLOCK_WRITE, "Clock Setting Suspend!\n"},
    {XCHG_CLOCK_READ, "Clock Reading Suspend!\n"},
    {XCHG_CALIB_WRITE, "Clock Calibration Suspend!\n"},
    {XCHG_CALIB_READ, "Clock Calibration Reading Suspend!\n"},
    {XCHG_WIFI_WRITE, "WIFI Setup Setting Suspend!\n"},
    {XCHG_RWIFI_WRITE, "Remote Control WIFI(0xHest) Setup Setting Suspend!\n"},
};

constexpr FlagLine kExchangeSucceeded[] = {
    {XCHG_CLOCK_WRITE, "Clock Setting Succeed!\n"},
    {XCHG_CALIB_WRITE, "Clock Calibration Setting Succeed!\n"},
    {XCHG_DST_WRITE, "Summer/Winter Time Writing Succeed!\n"},
    {XCHG_WIFI_WRITE, "WIFI Setup Writing Succeed!\n"},
    {XCHG_RWIFI_WRITE, "Remote Control WIFI Setup Writing Succeed!\n"},
    {XCHG_CLOCK_READ, "Clock Reading Succeeds\n"},
    {XCHG_CALIB_READ, "Clock Calibration Reading Succeeds\n"},
};

template <size_t N>
const char* FirstLineOf(const FlagLine (&lines)[N], int nFlags) {
    for (const FlagLine& line : lines)
        if (nFlags & line.nFlag) return line.pszText;
    return nullptr;
}

// Whether a report shows progress, so that it makes the progress window.
bool ShowsProgress(int nKind, int nValue) {
    switch (nKind) {
        case 2:
        case 3:
            return nValue >= 0 && nValue <= 100;
        case 5:
            return nValue >= 101 && nValue <= 10000;
        case 6:
            return nValue >= 2 && nValue <= 30000;
        default:
            return false;
    }
}

}  // namespace

CCommDispatcher::CCommDispatcher(IUiServices& ui, ICommFrame& frame, IDeviceDialogs& dialogs)
    : m_pfnDelayMs(PaintingPause), m_ui(ui), m_frame(frame), m_dialogs(dialogs), m_link(ui, *this) {}

void CCommDispatcher::SetChosenPort(const CommPort& port) {
    m_link.m_nComPort = port.nNumber > 0 ? port.nNumber : 0;
    m_link.m_strDevicePath = port.nNumber > 0 ? port.strPath : QString();
}

// ---- Requests

void CCommDispatcher::OnCommRequest(int nOperation, int nParam) {
    if (m_bBusy) {
        m_pending.emplace_back(nOperation, nParam);
        return;
    }
    // While the operation runs, every wait for the device keeps the program painting.
    struct BusyScope {
        CCommDispatcher& comm;
        std::function<void()> pfnSavedWait;
        explicit BusyScope(CCommDispatcher& c)
            : comm(c), pfnSavedWait(std::exchange(c.m_link.m_pfnWhileWaiting, KeepPainting)) {
            comm.m_bBusy = true;
        }
        ~BusyScope() {
            comm.m_bBusy = false;
            comm.m_link.m_pfnWhileWaiting = std::move(pfnSavedWait);
        }
    } busy(*this);
    Dispatch(nOperation, nParam);
    while (!m_pending.empty()) {
        const auto [nNext, nNextParam] = m_pending.front();
        m_pending.pop_front();
        Dispatch(nNext, nNextParam);
    }
}

void CCommDispatcher::Dispatch(int nOperation, int nParam) {
    if (nOperation < 1 || nOperation > 32) return;
    switch (nOperation) {
        case commop::Download:
            m_nCommOp = nOperation;
            RunDownload();
            break;
        case commop::Upload:
            m_nCommOp = nOperation;
            if (m_pProgramTransfer) {
                WithPort([this] { m_pProgramTransfer->UploadProgram(); });
                m_pfnDelayMs(100);
            }
            break;
        case commop::ClearProgram:
            m_nCommOp = nOperation;
            if (m_pProgramTransfer) WithPort([this] { m_pProgramTransfer->ClearDeviceProgram(); });
            break;
        case commop::IoStatus:
            m_nCommOp = nOperation;
            if (m_pIoStatusDialog) m_pIoStatusDialog->RunModal();
            break;
        case commop::WifiSetup:
        case commop::SummerWinter:
        case commop::RemoteWifiSetup:
            ReadThenShow(nOperation);
            m_nCommOp = nOperation;
            break;
        case commop::ClockDialog:
            ShowDeviceDialog(4);
            m_nCommOp = nOperation;
            break;
        case commop::Exchange:
            RunExchange(nParam);
            m_nCommOp = nOperation;
            break;
        case commop::RemoteWifiReset:
            RunRemoteWifiReset();
            m_nCommOp = nOperation;
            break;
        case commop::ProgressDialog:
            m_nCommOp = nOperation;
            ShowDeviceDialog(6);
            break;
        case 1:
        case 2:
        case 16:
        case 17:
        case 20:
        case 21:
            m_nCommOp = nOperation;
            break;
        case 22:
            ShowDeviceDialog(3);
            m_nCommOp = nOperation;
            break;
        default:
            break;
    }
}

bool CCommDispatcher::WithPort(const std::function<void()>& work) {
    if (m_link.m_nComPort == 0) OnComConfiguration();
    if (!OpenTransferPort()) return false;
    work();
    CloseTransferPort();
    return true;
}

void CCommDispatcher::RunDownload() {
    if (!m_pProgramTransfer) return;
    CDorvaDoc* pDoc = m_frame.ActiveDocument();
    if (!pDoc) return;
    if (!pDoc->IsLadder()) {
        DownloadDocument(*pDoc);
        return;
    }
    if (!m_pProgramTransfer->CheckDownloadable(*pDoc)) return;
    if (!m_frame.CanConvertToFbd()) {
        m_ui.MessageBox(m_frame.LoadString(kNoLadderConversionText), QString(), MsgIcon::stop,
                        MsgButtons::ok);
        return;
    }
    m_frame.SendCommand(cmd::ConvertToFbd);
    // The conversion makes a new function block diagram the active project.
    CDorvaDoc* pCopy = m_frame.ActiveDocument();
    if (!pCopy || pCopy == pDoc || pCopy->IsLadder()) return;
    DownloadDocument(*pCopy);
    // The copy only carried the download, whether it ran to its end or not:
    // it closes without a save question.
    if (m_frame.ActiveDocument() == pCopy) {
        pCopy->SetModifiedFlag(false);
        m_frame.SendCommand(cmd::FileClose);
    }
}

void CCommDispatcher::DownloadDocument(CDorvaDoc& doc) {
    if (!m_pProgramTransfer->CheckDownloadable(doc)) return;
    if (WithPort([this, &doc] { m_pProgramTransfer->DownloadProgram(doc); })) m_pfnDelayMs(1000);
}

void CCommDispatcher::ReadThenShow(int nOperation) {
    if (!m_pSettingsExchange) return;
    for (const ReadThenShowStep& step : kReadThenShow) {
        if (step.nOperation != nOperation) continue;
        int nResult = XCHG_FAILED;
        const bool bOpened = WithPort([&] {
            AppendTransferLog(QString::fromLatin1(step.pszStart));
            nResult = m_pSettingsExchange->DeviceSettingsExchange(step.nFlag);
            if (nResult == XCHG_FAILED) {
                AppendTransferLog(QString::fromLatin1(step.pszFailure));
                ShowFailureBox();
            } else if (nResult & XCHG_DONE) {
                AppendTransferLog(QString::fromLatin1(step.pszSuccess));
            }
        });
        if (bOpened && nResult > 1) ShowDeviceDialog(step.nDialog);
        return;
    }
}

void CCommDispatcher::RunExchange(int nFlags) {
    if (!m_pSettingsExchange) return;
    WithPort([&] {
        const int nResult = m_pSettingsExchange->DeviceSettingsExchange(nFlags);
        const char* pszLine = nullptr;
        if (nResult == XCHG_FAILED) {
            ShowFailureBox();
            pszLine = FirstLineOf(kExchangeSuspended, nFlags);
        } else if (nResult == XCHG_DONE) {
            pszLine = FirstLineOf(kExchangeSucceeded, nFlags);
        }
        if (pszLine) AppendTransferLog(QString::fromLatin1(pszLine));
    });
}

void CCommDispatcher::RunRemoteWifiReset() {
    WithPort([this] {
        AppendTransferLog(QStringLiteral("Remote Control WIFI(0xHest) Factory Reset Starts...\n"));
        std::vector<uint8_t> ident;
        CommResult error = COMM_OK;
        if (!ReadDeviceIdent(ident, error)) return;
        if (ident[3] != kRemoteWifiModuleType) {
            AppendTransferLog(m_modbus.ErrorText(COMM_MACHINE_TYPE_MISMATCH) + QLatin1Char('\n'));
            return;
        }
        ReportProgress(2, 0);
        ModbusFrame frame{};
        const int nLength = m_modbus.BuildReadFrame(kRemoteWifiResetRegister, 1, frame, 3);
        std::vector<uint8_t> reply;
        uint16_t wExpected = 7;
        bool bDone = false;
        if (!m_link.CommWrite(std::span(frame.data(), nLength), error)) {
            AppendTransferLog(QStringLiteral("PC sends to Recontrol Control WIFI(0xHest) Fail!\n"));
        } else if (!m_link.CommRead(reply, wExpected, error, kRemoteWifiTimeoutMs)) {
            AppendTransferLog(QStringLiteral("PC receives from Recontrol Control WIFI(0xHest) Fail!\n"));
        } else if (const int nCode = m_modbus.CheckReadReply(reply, 3); nCode != COMM_OK) {
            AppendTransferLog(m_modbus.ErrorText(nCode) + QLatin1Char('\n'));
            AppendTransferLog(QStringLiteral("Recontrol Control WIFI(0xHest) received data Error!\n"));
        } else {
            bDone = true;
        }
        if (bDone) {
            ReportProgress(2, 100);
            ReportProgress(-1, 0);
            AppendTransferLog(QStringLiteral("Remote Control WIFI(0xHest) Factory Reset Setting Succeeds\n"));
        } else {
            ShowFailureBox();
            ReportProgress(-1, 0);
        }
    });
}

void CCommDispatcher::ShowFailureBox() {
    m_ui.MessageBox(m_frame.LoadString(kCheckCableText), QString(), MsgIcon::question, MsgButtons::ok);
}

// ---- Transfer port

bool CCommDispatcher::OpenPort(int nBaudRate, int nByteSize, int nParity, int nStopBits) {
    if (m_link.m_nComPort == 0) return m_link.m_bPortOpen;
    if (!m_link.CommOpen(nBaudRate, nByteSize, nParity, nStopBits)) {
        m_link.m_bPortOpen = false;
        m_ui.MessageBox(QStringLiteral("COM%1 fail to open, Please check!").arg(m_link.m_nComPort), QString(),
                        MsgIcon::none, MsgButtons::ok);
    }
    return m_link.m_bPortOpen;
}

void CCommDispatcher::CloseTransferPort() {
    m_link.CommClose();
    m_link.m_bPortOpen = false;
}

void CCommDispatcher::OnComConfiguration() {
    CommPort port = ChosenPort();
    if (m_frame.RunCommConfigDialog(port)) SetChosenPort(port);
}

ProbeResult CCommDispatcher::ProbeDevicePort(CommResult& error, uint8_t byStatus, const CommPort& port) {
    const CommPort saved = ChosenPort();
    SetChosenPort(port);
    if (!OpenTransferPort()) {
        SetChosenPort(saved);
        return ProbeResult::notOpened;
    }
    ModbusFrame frame{};
    const int nLength = m_modbus.BuildEndDownloadFrame(byStatus, frame);
    std::vector<uint8_t> reply;
    uint16_t wExpected = 8;
    // Only the arrival of a reply counts; its contents are not examined.
    const bool bAnswered = m_link.CommWrite(std::span(frame.data(), nLength), error) &&
                           m_link.CommRead(reply, wExpected, error, kReplyTimeoutMs);
    CloseTransferPort();
    SetChosenPort(saved);
    return bAnswered ? ProbeResult::answered : ProbeResult::silent;
}

bool CCommDispatcher::ReadDeviceIdent(std::vector<uint8_t>& reply, CommResult& error) {
    ModbusFrame frame{};
    const int nLength = m_modbus.BuildReadFrame(kIdentRegister, 3, frame, 3);
    uint16_t wExpected = 11;
    if (!m_link.CommWrite(std::span(frame.data(), nLength), error) ||
        !m_link.CommRead(reply, wExpected, error, kReplyTimeoutMs))
        return false;
    if (const int nCode = m_modbus.CheckReadReply(reply, 3); nCode != COMM_OK) {
        error = nCode;
        AppendTransferLog(m_modbus.ErrorText(nCode) + QLatin1Char('\n'));
        return false;
    }
    return true;
}

// ---- Progress, log and dialogs

void CCommDispatcher::ReportProgress(int nKind, int nValue) {
    IProgressWindow& progress = m_dialogs.Progress();
    if (!progress.HasWindow() && ShowsProgress(nKind, nValue)) ShowDeviceDialog(6);
    if (!progress.HasWindow()) return;
    switch (nKind) {
        case 0:
        case 6:
            progress.PostProgress(nValue, 0);
            break;
        case 1:
            progress.PostProgress(0, 1);
            break;
        case 2: {
            const int nPhase = m_nCommOp == commop::Upload                                          ? 6
                               : m_nCommOp == commop::Download || m_nCommOp == commop::ClearProgram ? 7
                                                                                                    : 2;
            progress.SendProgress(nValue, nPhase);
            if (nValue >= 100) progress.DestroyWindow();
            break;
        }
        case 3:
        case 4:
        case 5: {
            // Operation code 48 (reading the display program) has no request that carries it.
            const int nPhase = nKind != 3                      ? nKind
                               : m_nCommOp == commop::Download ? 9
                               : m_nCommOp == 48               ? 8
                                                               : 3;
            progress.PostProgress(nValue, nPhase);
            if (nValue == 100) progress.DestroyWindow();
            break;
        }
        case -1:
            progress.PostProgress(0, -1);
            progress.DestroyWindow();
            break;
        default:
            break;
    }
}

void CCommDispatcher::AppendTransferLog(const QString& strText) {
    QString strLine = strText;
    strLine.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m_frame.AppendLog(strLine);
}

int CCommDispatcher::ShowDeviceDialog(int nNumber, int* pFlag, std::vector<uint8_t>* pPassword) {
    switch (nNumber) {
        case 2: {
            QString strPassword;
            const int nResult = m_dialogs.RunPasswordDialog(strPassword);
            if (nResult == 1 && pPassword) {
                // One byte per character: its low byte.
                pPassword->clear();
                for (QChar c : strPassword.left(8))
                    pPassword->push_back(static_cast<uint8_t>(c.unicode() & 0xFF));
            }
            return nResult;
        }
        case 4:
        case 5:
        case 7:
        case 8:
            m_dialogs.ShowModeless(nNumber);
            return -1;
        case 6:
            if (!m_dialogs.Progress().HasWindow()) m_dialogs.Progress().CreateWindow();
            return -1;
        case 13:
            if (pFlag) *pFlag = 1;
            return 1;
        case 1:
        case 3:
        case 9:
        case 10:
        case 12:
        case 14:
            return 1;
        default:
            return -1;
    }
}

void CCommDispatcher::SendFileNew() { m_frame.SendCommand(cmd::FileNew); }
