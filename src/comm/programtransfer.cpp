#include "comm/programtransfer.h"

#include <algorithm>
#include <exception>

#include "comm/commdispatcher.h"
#include "comm/commframe.h"
#include "comm/downloadcheck.h"
#include "comm/paintingwait.h"
#include "comm/programframes.h"
#include "image/dorvacorerule.h"
#include "image/imageregions.h"
#include "model/dorvadoc.h"

using namespace ProgramFrames;

namespace {

constexpr int kFirstWriteTimeoutMs = 6000;
constexpr int kWriteReplyBytes = 8;
constexpr int kStartCounter = 25;
constexpr int kMsgWordsOffset = 0x3F2;

constexpr int kTextNoBlocks = 601;
constexpr int kTextNotConnected = 607;
constexpr int kTextDownloadFailed = 594;
constexpr int kTextClearFailed = 597;
constexpr int kTextClearQuestion = 633;

}  // namespace

CProgramTransfer::CProgramTransfer(CCommDispatcher& comm, IUiServices& ui)
    : m_pfnPause(PaintingPause), m_comm(comm), m_ui(ui) {}

void CProgramTransfer::Log(const char* pszText) { m_comm.AppendTransferLog(QString::fromLatin1(pszText)); }

void CProgramTransfer::Log(const QString& strText) { m_comm.AppendTransferLog(strText); }

QString CProgramTransfer::Text(int nId) const { return m_comm.Frame().LoadString(nId); }

void CProgramTransfer::Box(int nStringId, MsgIcon icon) {
    m_ui.MessageBox(Text(nStringId), QString(), icon, MsgButtons::ok);
}

void CProgramTransfer::Pause(int nMs) {
    if (nMs > 0 && m_pfnPause) m_pfnPause(nMs);
}

bool CProgramTransfer::Exchange(std::span<const uint8_t> frame, std::vector<uint8_t>& reply, uint16_t wLength,
                                int nTimeoutMs, CommResult& e) {
    uint16_t wExpected = wLength;
    if (frame.empty()) {
        e = COMM_ALREADY_REPORTED;
        return false;
    }
    return m_comm.Link().CommWrite(frame, e) && m_comm.Link().CommRead(reply, wExpected, e, nTimeoutMs);
}

// ---- Diagram check

bool CProgramTransfer::CheckDownloadable(CDorvaDoc& doc) {
    const int nRefusal = CheckDiagramForDownload(doc);
    if (nRefusal == 0) return true;
    Box(nRefusal == DOWNLOAD_NO_BLOCKS ? kTextNoBlocks : kTextNotConnected, MsgIcon::stop);
    return false;
}

// ---- Download

int CProgramTransfer::WriteProgramTotal(int nMsgBytes, int nCodeSize) {
    const int nImageBytes = kSettingsImageBytes + nCodeSize;
    return 286 * nMsgBytes / kFrameBytes + 145 * nImageBytes / kFrameBytes + 141 * nImageBytes / kFrameBytes +
           41;
}

bool CProgramTransfer::DownloadProgram(CDorvaDoc& doc) {
    try {
        DownloadImageRequest request;
        request.timeStamp = m_timeStamp;
        std::optional<StartupLogo> logo;
        if (m_pfnConvertLogo) logo = m_pfnConvertLogo(doc);
        if (logo) request.pConvertedLogo = &*logo;
        const DownloadImage image = BuildDownloadImage(doc, request);
        if (!image.IsBuilt()) {
            m_ui.MessageBox(image.strError, QString(), MsgIcon::stop, MsgButtons::ok);
            return false;
        }
        const TransferEnd end = WriteProgramToDevice(image, doc);
        return end == TransferEnd::succeeded ||
               ReportFailure(end, "DownLoad Suspend!\n", kTextDownloadFailed);
    } catch (const std::exception&) {
        return ReportAbort(kTextDownloadFailed);
    }
}

bool CProgramTransfer::ReportFailure(TransferEnd end, const char* pszSuspended, int nFailedText) {
    if (end == TransferEnd::suspended) {
        m_comm.ReportProgress(-1, 0);
        Log(pszSuspended);
        Box(kCheckCableText, MsgIcon::question);
    }
    Box(nFailedText, MsgIcon::stop);
    return false;
}

bool CProgramTransfer::ReportAbort(int nFailedText) {
    m_comm.ReportProgress(-1, 0);
    Box(nFailedText, MsgIcon::stop);
    return false;
}

TransferEnd CProgramTransfer::WriteProgramToDevice(const DownloadImage& image, const CDorvaDoc& doc) {
    const CDorvaCoreRule& builder = *image.pBuilder;
    const std::vector<uint8_t>& settings = builder.m_pSection[0];
    const int nMsgBytes =
        doc.IsNewerSeries() ? 2 * (settings[kMsgWordsOffset] | settings[kMsgWordsOffset + 1] << 8) : 0;
    // The message texts sent are those the image holds, whatever the word says.
    const std::span<const uint8_t> texts(image.MessageTextWire().data(),
                                         std::min<size_t>(size_t(nMsgBytes), image.MessageTextWire().size()));
    const int nTotal = WriteProgramTotal(int(texts.size()), builder.m_nCodeSize);
    CommResult e = COMM_OK;
    uint8_t byStatus = 1;
    bool bResult = true;
    m_comm.ReportProgress(2, 0);

    int nCounter = 0;
    bool bGood = BeginDownload(e, 1, &doc);
    if (bGood) {
        nCounter = kStartCounter;
        bGood = WriteRegisterBlocks(image.SettingsWire(), kSettingsRegister, nCounter, nTotal, e) &&
                WriteRegisterBlocks(image.CodeWire(), kCodeRegister, nCounter, nTotal, e);
        if (bGood && !texts.empty()) bGood = WriteMessageTexts(texts, nCounter, nTotal, e);
        if (!bGood) Log("Write Data Error!\n");
    }
    if (bGood) {
        Pause(m_pauses.nBeforeVerifyMs);
        bGood = VerifyRegisterBlocks(image.SettingsWire(), kSettingsRegister, nCounter, nTotal, e) &&
                VerifyRegisterBlocks(image.CodeWire(), kCodeRegister, nCounter, nTotal, e);
        if (!bGood) {
            Log("Verify Data Error!\n");
        } else if (!texts.empty() && !VerifyMessageTexts(texts, nCounter, nTotal, e)) {
            bGood = false;
            Log("Verify Message Texts Data Error!\n");
        }
    }
    if (!bGood) {
        if (StopsAtOnce(e)) return TransferEnd::suspended;
        byStatus = 0;
        if (e >= COMM_TIMEOUT) bResult = false;
    }
    e = COMM_OK;
    if (!EndDownload(e, byStatus, 1)) {
        if (StopsAtOnce(e)) return TransferEnd::suspended;
        byStatus = 0;
        if (e >= COMM_TIMEOUT) bResult = false;
    }
    if (byStatus == 1) {
        m_comm.ReportProgress(2, 100);
        return TransferEnd::succeeded;
    }
    m_comm.ReportProgress(-1, 0);
    return bResult ? TransferEnd::refused : TransferEnd::suspended;
}

bool CProgramTransfer::BeginDownload(CommResult& e, int nMode, const CDorvaDoc* pDoc) {
    std::vector<uint8_t> ident;
    uint8_t byType = 0;
    if (m_comm.ReadDeviceIdent(ident, e)) {
        byType = ident[3];
    } else if (e == COMM_EXCEPTION_REPLY) {
        // A device that does not know the identification register is of the newer series.
        byType = kNewerSeries;
        e = COMM_OK;
    } else {
        if (e > COMM_TIMEOUT) Log(m_comm.m_modbus.ErrorText(e - COMM_TIMEOUT) + QLatin1Char('\n'));
        if (e >= COMM_TIMEOUT) e = COMM_ALREADY_REPORTED;
        return false;
    }
    if (nMode == 1 && pDoc && byType != pDoc->SeriesByte()) {
        Log(m_comm.m_modbus.ErrorText(COMM_MACHINE_TYPE_MISMATCH) + QLatin1Char('\n'));
        e = COMM_ALREADY_REPORTED;
        return false;
    }
    ModbusFrame frame{};
    const int nLength = m_comm.m_modbus.BuildBeginDownloadFrame(frame);
    if (!m_comm.Link().CommWrite(std::span(frame.data(), nLength), e)) return false;
    Log(nMode == 4 ? "Clear Program and Password Starts...\n" : "DownLoad Starts...\n");
    std::vector<uint8_t> reply;
    uint16_t wExpected = byType >= kNewerSeries ? 19 : 17;
    if (!m_comm.Link().CommRead(reply, wExpected, e, kReplyTimeoutMs)) return false;

    BeginDownloadExpectation expected;
    expected.nMode = nMode;
    if (nMode == 4) {
        expected.wHardwareType = uint16_t(reply[3] << 8 | reply[4]);
        expected.wVersion = uint16_t(reply[7] << 8 | reply[8]);
    } else if (pDoc) {
        expected.wHardwareType = pDoc->HardwareType();
        expected.wVersion = pDoc->m_hardware.wVersion;
    }
    if (const int nCode = m_comm.m_modbus.CheckBeginDownloadReply(reply, expected); nCode != COMM_OK) {
        Log(QStringLiteral("RTU Function Code 100(0x64) Error->") + m_comm.m_modbus.ErrorText(nCode) +
            QLatin1Char('\n'));
        return false;
    }
    return true;
}

bool CProgramTransfer::EndDownload(CommResult& e, uint8_t byStatus, int nMode) {
    ModbusFrame frame{};
    const int nLength = m_comm.m_modbus.BuildEndDownloadFrame(byStatus, frame);
    std::vector<uint8_t> reply;
    if (!Exchange(std::span(frame.data(), nLength), reply, kWriteReplyBytes, kReplyTimeoutMs, e)) {
        Log("RTU Function Code 101(0x65) Receive Error!\n");
        return false;
    }
    if (!m_comm.m_modbus.CheckEndDownloadReply(reply, byStatus)) {
        Log("RTU Function Code 101(0x65) Error!\n");
        return false;
    }
    if (byStatus == 1)
        Log(nMode == 4 ? "Clear Program and Password Succeeds\n" : "DownLoad Succeeds\n");
    else
        Log(nMode == 4 ? "Clear Program and Password Fails\n" : "DownLoad Fails\n");
    return true;
}

bool CProgramTransfer::WriteRegisterBlocks(std::span<const uint8_t> area, uint16_t wRegister, int& nCounter,
                                           int nTotal, CommResult& e) {
    return WriteBlocks(area, wRegister, kFnWrite, true, nCounter, nTotal, e);
}

bool CProgramTransfer::WriteMessageTexts(std::span<const uint8_t> area, int& nCounter, int nTotal,
                                         CommResult& e) {
    return WriteBlocks(area, kMessageTextRegister, kFnWriteTexts, false, nCounter, nTotal, e);
}

bool CProgramTransfer::VerifyRegisterBlocks(std::span<const uint8_t> area, uint16_t wRegister, int& nCounter,
                                            int nTotal, CommResult& e) {
    return VerifyBlocks(area, wRegister, kFnRead, nCounter, nTotal, e);
}

bool CProgramTransfer::VerifyMessageTexts(std::span<const uint8_t> area, int& nCounter, int nTotal,
                                          CommResult& e) {
    return VerifyBlocks(area, kMessageTextRegister, kFnReadTexts, nCounter, nTotal, e);
}

bool CProgramTransfer::WriteBlocks(std::span<const uint8_t> area, uint16_t wRegister, uint8_t byFunction,
                                   bool bLongFirst, int& nCounter, int nTotal, CommResult& e) {
    for (size_t nDone = 0; nDone < area.size(); nDone += kFrameBytes, wRegister += kFrameRegisters) {
        ModbusFrame frame{};
        const int nLength = m_comm.m_modbus.BuildWriteRegistersFrame(wRegister, kFrameRegisters,
                                                                     area.subspan(nDone), frame, byFunction);
        std::vector<uint8_t> reply;
        const int nTimeoutMs = bLongFirst && nDone == 0 ? kFirstWriteTimeoutMs : kReplyTimeoutMs;
        nCounter += nLength;
        // The reply's arrival counts; the read-back judges what was stored.
        if (!Exchange(std::span(frame.data(), size_t(nLength)), reply, kWriteReplyBytes, nTimeoutMs, e))
            return false;
        nCounter += int(reply.size());
        m_comm.ReportProgress(2, Percent(nCounter, nTotal));
    }
    return true;
}

bool CProgramTransfer::VerifyBlocks(std::span<const uint8_t> area, uint16_t wRegister, uint8_t byFunction,
                                    int& nCounter, int nTotal, CommResult& e) {
    const CModBus& modbus = m_comm.m_modbus;
    for (size_t nDone = 0; nDone < area.size(); nDone += kFrameBytes, wRegister += kFrameRegisters) {
        ModbusFrame frame{};
        const int nLength = modbus.BuildReadFrame(wRegister, kFrameRegisters, frame, byFunction);
        nCounter += nLength;
        std::vector<uint8_t> reply;
        if (!Exchange(std::span(frame.data(), size_t(nLength)), reply, kReadReplyBytes, kReplyTimeoutMs, e))
            return false;
        nCounter += int(reply.size());
        if (const int nCode = modbus.CheckReadReply(reply, byFunction); nCode != COMM_OK) {
            Log(modbus.ErrorText(nCode) + QLatin1Char('\n'));
            e = nCode;
            return false;
        }
        // The reply holds exactly its byte count of data (the check saw to that).
        const std::span<const uint8_t> device(reply.data() + 3, reply[2]);
        const std::span<const uint8_t> pc = area.subspan(nDone, std::min(area.size() - nDone, device.size()));
        const auto [itPc, itDevice] = std::mismatch(pc.begin(), pc.end(), device.begin());
        if (itPc != pc.end() || pc.size() != device.size()) {
            if (byFunction == kFnReadTexts) {
                if (nDone == 0 && itPc != pc.end()) {
                    // The position counts from 0; a byte past the block reads as 0.
                    const size_t n = size_t(itPc - pc.begin());
                    const auto next = [](std::span<const uint8_t> bytes, size_t i) {
                        return i + 1 < bytes.size() ? bytes[i + 1] : 0;
                    };
                    Log(
                        QString::asprintf("Data mismatch! The Block data's [%d]th byte not match,"
                                          "PC=>[0x%02X%2X],Controller=>[0x%02X%2X]\n",
                                          int(n), pc[n], next(pc, n), device[n], next(device, n)));
                }
                Log("Message Text : PC and Device Data Mismatch!\n");
            } else {
                Log("PC and Device Data Mismatch!\n");
            }
            return false;
        }
        m_comm.ReportProgress(2, Percent(nCounter, nTotal));
    }
    return true;
}

// ---- Clear

bool CProgramTransfer::ClearDeviceProgram() {
    if (m_ui.MessageBox(Text(kTextClearQuestion), QString(), MsgIcon::question, MsgButtons::yesNo) !=
        MsgAnswer::yes)
        return false;
    try {
        if (CDorvaDoc* pDoc = m_comm.Frame().ActiveDocument()) pDoc->FixupCodeSizes();
        CDorvaCoreRule builder;
        builder.AllocBuffers(CDorvaCoreRule::ALLOC_CLEAR, 0);
        const TransferEnd end = WriteClearImage(builder);
        return end == TransferEnd::succeeded ||
               ReportFailure(end, "Clear Program Suspend!\n", kTextClearFailed);
    } catch (const std::exception&) {
        return ReportAbort(kTextClearFailed);
    }
}

TransferEnd CProgramTransfer::WriteClearImage(CDorvaCoreRule& builder) {
    CommResult e = COMM_OK;
    uint8_t byStatus = 1;
    m_comm.ReportProgress(2, 0);
    // A time-out stops the clear at once, unlike the download.
    const auto stopsClear = [](CommResult code) { return code >= 1 && code <= COMM_TIMEOUT; };
    const std::span<const uint8_t> area(builder.m_pWire[0]);
    const int nTotal = 145 * kClearImageBytes / kFrameBytes + 141 * kClearImageBytes / kFrameBytes + 41;
    int nCounter = kStartCounter;
    bool bGood = BeginDownload(e, 4, nullptr);
    if (bGood) {
        if (!WriteRegisterBlocks(area, kSettingsRegister, nCounter, nTotal, e)) {
            bGood = false;
            Log("Write Data Error!\n");
        } else if (!VerifyRegisterBlocks(area, kSettingsRegister, nCounter, nTotal, e)) {
            bGood = false;
            Log("Verify Data Error!\n");
        }
    }
    // An exception reply on the way ends with the end frame's status 0, as a refusal does.
    if (!bGood) {
        if (stopsClear(e)) return TransferEnd::suspended;
        byStatus = 0;
    }
    e = COMM_OK;
    if (!EndDownload(e, byStatus, 4)) {
        if (stopsClear(e)) return TransferEnd::suspended;
        byStatus = 0;
    }
    m_comm.ReportProgress(byStatus == 1 ? 2 : -1, byStatus == 1 ? 100 : 0);
    Pause(m_pauses.nAfterClearMs);
    return byStatus == 1 ? TransferEnd::succeeded : TransferEnd::refused;
}
