#include "scripteddevice.h"

#include <QSerialPort>
#include <cstdio>
#include <cstdlib>

#include "comm/modbus.h"
#include "platform/crc16.h"

namespace fuzz {

namespace {

constexpr uint16_t kIdentRegister = 210;
constexpr uint16_t kProgramRegister = 0x8C00;
constexpr int kMaxReadBytes = 254;
constexpr size_t kMaxFaults = 32;
constexpr size_t kMaxReplyBytes = 300;
constexpr auto kLateStep = std::chrono::milliseconds(50);

uint16_t WordAt(std::span<const uint8_t> frame, size_t at) {
    return at + 1 < frame.size() ? uint16_t(frame[at] << 8 | frame[at + 1]) : 0;
}

void PushWord(std::vector<uint8_t>& out, uint16_t w) {
    out.push_back(uint8_t(w >> 8));
    out.push_back(uint8_t(w));
}

void AppendCrc(std::vector<uint8_t>& frame) {
    PushWord(frame, CalcCrc16(frame.data(), uint16_t(frame.size())));
}

// The program never sends a frame the device could not take: whole, within
// the longest frame, with its CRC.
void RequireGoodRequest(std::span<const uint8_t> frame) {
    const bool bGood = frame.size() >= 4 && frame.size() <= size_t(kMaxModbusFrame) &&
                       CalcCrc16(frame.data(), uint16_t(frame.size() - 2)) == WordAt(frame, frame.size() - 2);
    if (!bGood) {
        std::fprintf(stderr, "fuzz entry: a request frame of %zu bytes is not whole\n", frame.size());
        std::abort();
    }
}

}  // namespace

void ScriptedDevice::ReadFaults(FuzzInput& input) {
    const size_t nCount = std::min<size_t>(input.Byte(), kMaxFaults);
    for (size_t i = 0; i < nCount; ++i) {
        ReplyFault fault;
        fault.nRequest = input.Word();
        fault.kind = ReplyFault::Kind(input.Byte() % ReplyFault::kinds);
        fault.nAt = input.Byte();
        fault.byValue = input.Byte();
        m_faults.push_back(fault);
    }
}

bool ScriptedDevice::Open(const QString&) {
    m_bOpen = true;
    m_nError = 0;
    return true;
}

const ReplyFault* ScriptedDevice::FaultOf(int nRequest) const {
    for (const ReplyFault& fault : m_faults)
        if (fault.nRequest == nRequest) return &fault;
    return nullptr;
}

void ScriptedDevice::TakeData(size_t nBytes) {
    for (size_t i = 0; i < nBytes; ++i)
        m_reply.push_back(m_nDataAt < dataStream.size() ? dataStream[m_nDataAt++] : 0);
}

void ScriptedDevice::PushArea(Bytes area, size_t nFirst, size_t nCount) {
    // Register k carries word k of the area, high byte first; 0xFF past the area.
    const size_t nAt = m_reply.size();
    m_reply.resize(nAt + 2 * nCount, 0xFF);
    const size_t nBegin = std::min(2 * nFirst, area.size()),
                 nEnd = std::min(2 * (nFirst + nCount), area.size());
    for (size_t i = nBegin; i < nEnd; ++i) m_reply[nAt + ((i - 2 * nFirst) ^ 1)] = area[i];
}

void ScriptedDevice::AnswerRegisterRead(std::span<const uint8_t> request) {
    const uint8_t byFunction = request[1];
    const uint16_t wFirst = WordAt(request, 2), wCount = WordAt(request, 4);
    if (wCount == 0 || 2 * wCount > kMaxReadBytes) return;
    const bool bBits = byFunction == 1 || byFunction == 2;
    const uint8_t byCount = uint8_t(bBits ? (wCount + 7) / 8 : 2 * wCount);
    m_reply = {request[0], byFunction, byCount};
    if (bBits) {
        TakeData(byCount);
    } else if (byFunction == 3 && wFirst == kIdentRegister) {
        m_reply.insert(m_reply.end(), {identity.byType, identity.bySecondId});
        PushWord(m_reply, identity.wVersion);
        m_reply.resize(3 + size_t(byCount), 0);
    } else if (byFunction == 3 && wFirst >= kProgramRegister) {
        PushArea(program, wFirst - kProgramRegister, wCount);
    } else if (byFunction == 121) {
        PushArea(messageTexts, wFirst, wCount);
    } else {
        TakeData(byCount);
    }
}

void ScriptedDevice::AnswerUploadStart(std::span<const uint8_t> request) {
    // The long form (with the message size) from series 0x22 on.
    const bool bLong = identity.byType >= 0x22 && identity.byType != 0xFF;
    m_reply = {request[0], request[1], uint8_t(bLong ? 14 : 12), identity.byType, identity.bySecondId, 0, 0};
    PushWord(m_reply, identity.wVersion);
    m_reply.insert(m_reply.end(), {0, 0});
    PushWord(m_reply, identity.bPassword ? 0x0001 : 0xFFFF);
    PushWord(m_reply, identity.wProgramWords);
    if (bLong) PushWord(m_reply, identity.wMessageWords);
}

void ScriptedDevice::Answer(std::span<const uint8_t> request) {
    const uint8_t byAddress = request[0], byFunction = request[1];
    m_reply.clear();
    switch (byFunction) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 121:
            AnswerRegisterRead(request);
            break;
        case 0xF9:
            if (request.size() < 7) break;
            m_reply.assign(request.begin(), request.begin() + 7);
            TakeData(request[6]);
            break;
        case 102:
            AnswerUploadStart(request);
            break;
        case 101:
        case 103:
        case 6:
        case 16:
        case 120:
            // The end frames and the register writes are answered with their first six bytes.
            m_reply.assign(request.begin(), request.begin() + std::min<size_t>(6, request.size()));
            break;
        case 110:
            m_reply = {byAddress, byFunction, 2, 0, uint8_t(identity.bPasswordAccepted ? 0 : 1)};
            break;
        case 220:
            m_reply = {byAddress,           byFunction, identity.byType,
                       identity.bySecondId, 0,          uint8_t(WordAt(request, 4))};
            break;
        default:
            break;
    }
}

void ScriptedDevice::Send(Clock::duration delay) {
    m_nReplyRead = 0;
    m_replyAt = m_now + delay;
}

bool ScriptedDevice::Write(const uint8_t* data, int length, int) {
    if (!m_bOpen) {
        m_nError = QSerialPort::NotOpenError;
        return false;
    }
    const std::span<const uint8_t> request(data, size_t(length));
    RequireGoodRequest(request);
    const int nRequest = m_nRequests++;
    Answer(request.first(request.size() - 2));
    if (m_reply.empty()) m_reply = {request[0], uint8_t(request[1] | 0x80), 1};  // illegal function
    const ReplyFault* pFault = FaultOf(nRequest);
    if (!pFault) {
        AppendCrc(m_reply);
        Send({});
        return true;
    }
    const size_t nAt = pFault->nAt;
    Clock::duration delay{};
    switch (pFault->kind) {
        case ReplyFault::silent:
            m_reply.clear();
            break;
        case ReplyFault::setByte:
            m_reply[nAt % m_reply.size()] = pFault->byValue;
            AppendCrc(m_reply);
            break;
        case ReplyFault::corruptByte:
            AppendCrc(m_reply);
            m_reply[nAt % m_reply.size()] = pFault->byValue;
            break;
        case ReplyFault::cutShort:
            AppendCrc(m_reply);
            m_reply.resize(std::min(nAt, m_reply.size()));
            break;
        case ReplyFault::lengthen:
            m_reply.insert(m_reply.end(), std::min(nAt, kMaxReplyBytes - m_reply.size()), pFault->byValue);
            AppendCrc(m_reply);
            break;
        case ReplyFault::exception:
            m_reply = {request[0], uint8_t(request[1] | 0x80), pFault->byValue};
            AppendCrc(m_reply);
            break;
        case ReplyFault::late:
            AppendCrc(m_reply);
            delay = nAt * kLateStep;
            break;
        case ReplyFault::garbage:
            m_reply.clear();
            TakeData(nAt);
            break;
        case ReplyFault::lineFails:
        case ReplyFault::kinds:
            m_reply.clear();
            m_bFailNextRead = true;
            break;
    }
    Send(delay);
    return true;
}

int ScriptedDevice::Read(uint8_t* buffer, int maxLength, int waitMs) {
    if (!m_bOpen) {
        m_nError = QSerialPort::NotOpenError;
        return -1;
    }
    if (m_bFailNextRead) {
        m_bFailNextRead = false;
        m_nError = QSerialPort::ResourceError;
        return -1;
    }
    // What has not all arrived is waited for, as long as a port would wait.
    const size_t nPending = m_reply.size() - m_nReplyRead;
    if (m_now < m_replyAt || nPending < size_t(maxLength)) m_now += std::chrono::milliseconds(waitMs);
    if (m_now < m_replyAt) return 0;
    const size_t n = std::min(nPending, size_t(maxLength));
    std::copy_n(m_reply.begin() + std::ptrdiff_t(m_nReplyRead), n, buffer);
    m_nReplyRead += n;
    return int(n);
}

}  // namespace fuzz
