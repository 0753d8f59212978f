// The upload: the device's program read back and rebuilt into a new project.
#include <exception>

#include "comm/commdispatcher.h"
#include "comm/commframe.h"
#include "comm/programframes.h"
#include "comm/programtransfer.h"
#include "image/dorvacorerule.h"
#include "image/imagechecksum.h"
#include "image/imageregions.h"
#include "model/dorvadoc.h"

using namespace ProgramFrames;

namespace {

constexpr int kMaxMessageTexts = 16;
// Code sizes that mark no program (-1) and a refused size (-2).
constexpr int kNoProgram = -1;
constexpr int kSizeRefused = -2;

constexpr int kTextUploadFailed = 595;
constexpr int kTextProgramEmpty = 596;
constexpr int kTextWrongPassword = 615;
constexpr int kTextDrawing = 634;
constexpr int kTextDrawn = 635;

}  // namespace

bool CProgramTransfer::IsAcceptedUploadSize(int nProgramBytes, int nMsgBytes) {
    return nProgramBytes >= kSettingsImageBytes && nProgramBytes <= kSettingsImageBytes + kMaxCodeBytes &&
           nProgramBytes % kFrameBytes == 0 && nMsgBytes >= 0 &&
           nMsgBytes % CDorvaCoreRule::kMsgTextRecordBytes == 0 &&
           nMsgBytes <= kMaxMessageTexts * CDorvaCoreRule::kMsgTextRecordBytes;
}

bool CProgramTransfer::UploadProgram() {
    try {
        CDorvaCoreRule builder;
        m_nProgramBytes = 0;
        m_nStartRefusal = 0;
        const TransferEnd end = ReadProgramFromDevice(builder);
        if (end == TransferEnd::suspended) return ReportFailure(end, "UpLoad Suspend!\n", kTextUploadFailed);
        if (m_nPasswordState == 0) {
            Box(kTextWrongPassword, MsgIcon::exclamation);
            m_nPasswordState = 1;
            return false;
        }
        if (m_nPasswordState == 2) {
            m_nPasswordState = 1;
            return false;
        }
        if (builder.m_nCodeSize == kSizeRefused) {
            m_ui.MessageBox(QStringLiteral("Project Size Error!"), QString(), MsgIcon::stop, MsgButtons::ok);
            return false;
        }
        if (m_nStartRefusal != 0 && m_nStartRefusal != COMM_NO_PROGRAM) {
            // The device refused the start for its type or version: that is said, not "empty".
            m_ui.MessageBox(
                m_comm.m_modbus.ErrorText(m_nStartRefusal) + QLatin1Char('\n') + Text(kTextUploadFailed),
                QString(), MsgIcon::stop, MsgButtons::ok);
            return false;
        }
        if (builder.m_nCodeSize == kNoProgram || builder.m_nCodeSize == 0) {
            Box(kTextProgramEmpty, MsgIcon::exclamation);
            return false;
        }
        if (end == TransferEnd::refused) {
            Box(kTextUploadFailed, MsgIcon::stop);
            return false;
        }

        MakeWireCopy(builder.m_pWire[0], builder.m_pSection[0]);
        MakeWireCopy(builder.m_pWire[1], builder.m_pSection[1]);
        if (!builder.m_pMsgTextWire.empty()) MakeWireCopy(builder.m_pMsgTextWire, builder.m_pMsgText);

        CDorvaDoc* pDoc = m_pUploadTarget ? m_pUploadTarget->CreateUploadDocument() : nullptr;
        if (!pDoc) {
            Box(kTextUploadFailed, MsgIcon::stop);
            return false;
        }
        Log(Text(kTextDrawing));
        const ImageRebuildOutcome outcome = m_pUploadTarget->RebuildDocument(builder, *pDoc);
        m_pUploadTarget->FinishUploadDocument(*pDoc);
        if (!outcome.IsComplete()) {
            // What was rebuilt stays open; the log says where the reader stopped.
            Log(outcome.Describe(*pDoc) + QLatin1Char('\n'));
            Box(kTextUploadFailed, MsgIcon::stop);
            return false;
        }
        Log(Text(kTextDrawn));
        return true;
    } catch (const std::exception&) {
        return ReportAbort(kTextUploadFailed);
    }
}

TransferEnd CProgramTransfer::ReadProgramFromDevice(CDorvaCoreRule& builder) {
    CommResult e = COMM_OK;
    uint8_t byStatus = 1;
    bool bResult = true;
    m_comm.ReportProgress(2, 0);
    const int nStart = BeginUpload(builder, e);
    bool bGood = nStart != 0;
    if (nStart == 2) bGood = SendProgramPassword(e);
    if (bGood) {
        // The size is judged as the device announced it (twice its word count, up to
        // 17 bits): cut to 16 bits, a size beyond the largest program would pass.
        const int nProgramBytes = m_nProgramBytes;
        const int nMsgBytes = builder.m_nMsgTextBytes;
        if (nProgramBytes == 0 || nProgramBytes == 2 * 0xFFFF) {
            builder.m_nCodeSize = kNoProgram;
        } else if (!IsAcceptedUploadSize(nProgramBytes, nMsgBytes)) {
            // Nothing is allocated for sizes the device cannot hold.
            builder.m_nCodeSize = kSizeRefused;
            byStatus = 0;
        } else {
            builder.m_nCodeSize = nProgramBytes - kSettingsImageBytes;
            builder.AllocBuffers(CDorvaCoreRule::ALLOC_UPLOAD,
                                 nMsgBytes / CDorvaCoreRule::kMsgTextRecordBytes);
            const int nTotal = nProgramBytes + nMsgBytes;
            if (!ReadRegisterBlocks(builder, kSettingsRegister, nProgramBytes, e, nTotal)) {
                bGood = false;
                Log("Read Data Error!\n");
            } else if (nMsgBytes > 0 &&
                       !ReadMessageTexts(builder, kMessageTextRegister, nMsgBytes, e, nTotal)) {
                bGood = false;
                Log("Read Message Texts Data Error!\n");
            }
        }
    }
    if (!bGood) {
        if (StopsAtOnce(e)) return TransferEnd::suspended;
        byStatus = 0;
        if (e >= COMM_TIMEOUT) bResult = false;
    }
    e = COMM_OK;
    if (!EndUpload(byStatus, e, builder)) {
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

int CProgramTransfer::BeginUpload(CDorvaCoreRule& builder, CommResult& e) {
    std::vector<uint8_t> ident;
    uint8_t byType = 0;
    if (m_comm.ReadDeviceIdent(ident, e)) {
        byType = ident[3];
    } else if (e == COMM_EXCEPTION_REPLY) {
        byType = kNewerSeries;
        e = COMM_OK;
    } else {
        if (e >= COMM_TIMEOUT) e = COMM_ALREADY_REPORTED;
        return 0;
    }
    ModbusFrame frame{};
    const int nLength = m_comm.m_modbus.BuildBeginUploadFrame(frame);
    if (!m_comm.Link().CommWrite(std::span(frame.data(), nLength), e)) return 0;
    Log("UpLoad Starts...\n");
    std::vector<uint8_t> reply;
    uint16_t wExpected = byType >= kNewerSeries ? 19 : 17;
    if (!m_comm.Link().CommRead(reply, wExpected, e, kReplyTimeoutMs)) return 0;
    const int nCode = m_comm.m_modbus.CheckBeginUploadReply(reply);
    if (nCode > 2) {
        Log(QStringLiteral("RTU Function Code 102->") + m_comm.m_modbus.ErrorText(nCode) + QLatin1Char('\n'));
        m_nStartRefusal = nCode;
        return 0;
    }
    // The check saw at least 17 bytes; the message size is there only in the long form.
    m_nProgramBytes = 2 * (reply[13] << 8 | reply[14]);
    builder.m_nMsgTextBytes =
        reply[3] >= kNewerSeries && reply.size() >= 19 ? 2 * (reply[15] << 8 | reply[16]) : 0;
    return nCode;
}

bool CProgramTransfer::SendProgramPassword(CommResult& e) {
    std::vector<uint8_t> password(8, 0xFF);
    std::vector<uint8_t> typed;
    m_nPasswordState = m_comm.ShowDeviceDialog(2, nullptr, &typed);
    if (m_nPasswordState != 1) return false;
    std::copy_n(typed.begin(), std::min<size_t>(typed.size(), password.size()), password.begin());
    for (size_t i = 0; i + 1 < password.size(); i += 2) std::swap(password[i], password[i + 1]);
    ModbusFrame frame{};
    const int nLength = m_comm.m_modbus.BuildPasswordFrame(password, frame);
    std::vector<uint8_t> reply;
    uint16_t wExpected = 7;
    if (!m_comm.Link().CommWrite(std::span(frame.data(), nLength), e) ||
        !m_comm.Link().CommRead(reply, wExpected, e, kReplyTimeoutMs))
        return false;
    if (m_comm.m_modbus.CheckPasswordReply(reply)) return true;
    m_nPasswordState = 0;
    return false;
}

bool CProgramTransfer::ReadBlocks(uint16_t wRegister, int nBytes, uint8_t byFunction, int nPercentBase,
                                  int nTotal, CommResult& e,
                                  const std::function<bool(std::span<const uint8_t>, int)>& store) {
    const CModBus& modbus = m_comm.m_modbus;
    for (int nDone = 0; nDone < nBytes; wRegister += kFrameRegisters) {
        ModbusFrame frame{};
        const int nLength = modbus.BuildReadFrame(wRegister, kFrameRegisters, frame, byFunction);
        std::vector<uint8_t> reply;
        if (!Exchange(std::span(frame.data(), size_t(nLength)), reply, kReadReplyBytes, kReplyTimeoutMs, e))
            return false;
        if (const int nCode = modbus.CheckReadReply(reply, byFunction); nCode != COMM_OK) {
            Log(modbus.ErrorText(nCode) + QLatin1Char('\n'));
            e = nCode;
            return false;
        }
        const std::span<const uint8_t> data(reply.data() + 3, reply[2]);
        if (!store(data, nDone)) {
            Log(modbus.ErrorText(COMM_RECEIVE_LENGTH_ERROR) + QLatin1Char('\n'));
            e = COMM_RECEIVE_LENGTH_ERROR;
            return false;
        }
        nDone += int(data.size());
        m_comm.ReportProgress(2, Percent(nDone + nPercentBase, nTotal));
    }
    return true;
}

bool CProgramTransfer::ReadRegisterBlocks(CDorvaCoreRule& builder, uint16_t wRegister, int nBytes,
                                          CommResult& e, int nTotal) {
    // The settings area first, then the block code after the block that ends at byte 10240.
    return ReadBlocks(wRegister, nBytes, kFnRead, 0, nTotal, e,
                      [&](std::span<const uint8_t> data, int nDone) {
                          std::vector<uint8_t>& target =
                              nDone < kSettingsImageBytes ? builder.m_pWire[0] : builder.m_pWire[1];
                          const int nAt = nDone < kSettingsImageBytes ? nDone : nDone - kSettingsImageBytes;
                          if (data.size() != size_t(kFrameBytes) || size_t(nAt) + data.size() > target.size())
                              return false;
                          std::copy(data.begin(), data.end(), target.begin() + nAt);
                          return true;
                      });
}

bool CProgramTransfer::ReadMessageTexts(CDorvaCoreRule& builder, uint16_t wRegister, int nBytes,
                                        CommResult& e, int nTotal) {
    return ReadBlocks(
        wRegister, nBytes, kFnReadTexts, m_nProgramBytes, nTotal, e,
        [&](std::span<const uint8_t> data, int nDone) {
            std::vector<uint8_t>& target = builder.m_pMsgTextWire;
            if (data.size() != size_t(kFrameBytes) || size_t(nDone) + data.size() > target.size())
                return false;
            std::copy(data.begin(), data.end(), target.begin() + nDone);
            return true;
        });
}

bool CProgramTransfer::EndUpload(uint8_t byStatus, CommResult& e, const CDorvaCoreRule& builder) {
    ModbusFrame frame{};
    const int nLength = m_comm.m_modbus.BuildEndUploadFrame(byStatus, frame);
    std::vector<uint8_t> reply;
    if (!Exchange(std::span(frame.data(), nLength), reply, 8, kReplyTimeoutMs, e) ||
        !m_comm.m_modbus.CheckEndUploadReply(reply, byStatus)) {
        Log("RTU Function Code 103 Error!\n");
        return false;
    }
    if (byStatus == 1)
        Log("UpLoad Succeeds\n");
    else if (builder.m_nCodeSize != kNoProgram && builder.m_nCodeSize != 0)
        Log("UpLoad Fails\n");
    else
        Log("UpLoad Aborts\n");
    return true;
}
