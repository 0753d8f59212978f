#include "emulateddevice.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "platform/crc16.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint16_t kIdentRegister = 210;
constexpr uint16_t kCalibrationRegister = 262;
constexpr uint16_t kClockRegister = 301;
constexpr uint16_t kProgramRegister = 0x8C00;
constexpr uint32_t kSummerWinterMemory = 0x200004B8;
// A request that stops arriving for this long is dropped as a broken frame (and
// an unknown function is answered). Far longer than a loaded machine ever
// pauses inside one frame written in one piece.
constexpr auto kFrameGap = std::chrono::milliseconds(100);

uint16_t Word(const std::vector<uint8_t>& frame, size_t at) {
    return static_cast<uint16_t>(frame[at] << 8 | frame[at + 1]);
}

void PushWord(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void AppendCrc(std::vector<uint8_t>& frame) {
    PushWord(frame, CalcCrc16(frame.data(), static_cast<uint16_t>(frame.size())));
}

// Length of the request that starts the buffer: > 0 when known, 0 when more
// header bytes are needed, -1 for a function the device does not know.
int RequestLength(const std::vector<uint8_t>& rx) {
    if (rx.size() < 2) return 0;
    switch (rx[1]) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 100:
        case 101:
        case 102:
        case 103:
        case 121:
        case 234:
            return 8;
        case 16:
        case 110:
        case 120:
        case 220:
            return rx.size() < 7 ? 0 : 9 + rx[6];
        case 233:
            return 16;
        case 0xF9:
            return 9;
        default:
            return -1;
    }
}

// The Modbus exception for a read of `count` items from `first`, 0 when it can be
// served: 3 (illegal data value) for a count outside 1..maxCount, 2 (illegal data
// address) for a range past the end of a space of `spaceSize` items.
uint8_t ReadRangeException(uint16_t first, uint16_t count, uint16_t maxCount, size_t spaceSize) {
    if (count < 1 || count > maxCount) return 3;
    if (size_t{first} + count > spaceSize) return 2;
    return 0;
}

// The first `length` bytes of the request, echoed as the reply body.
std::vector<uint8_t> Echo(const std::vector<uint8_t>& frame, size_t length) {
    return {frame.begin(), frame.begin() + length};
}

}  // namespace

EmulatedDevice::EmulatedDevice()
    : m_holding(kRegisterSpace),
      m_input(kRegisterSpace),
      m_messageText(kRegisterSpace),
      m_coils(kRegisterSpace),
      m_discreteInputs(kRegisterSpace) {
    SetDeviceType(m_byType);
    m_thread = std::thread([this] { Run(); });
}

EmulatedDevice::~EmulatedDevice() {
    m_bStop = true;
    m_thread.join();
}

void EmulatedDevice::SetAddress(uint8_t address) {
    std::lock_guard lock(m_mutex);
    m_byAddress = address;
}

void EmulatedDevice::SetDeviceType(uint8_t type, uint8_t secondId) {
    std::lock_guard lock(m_mutex);
    m_byType = type;
    m_holding[kIdentRegister] = static_cast<uint16_t>(type << 8 | secondId);
}

void EmulatedDevice::SetVersion(uint16_t version) {
    std::lock_guard lock(m_mutex);
    m_wVersion = version;
}

void EmulatedDevice::SetDownloadMarkerReply(bool on) {
    std::lock_guard lock(m_mutex);
    m_bMarkerReply = on;
}

void EmulatedDevice::SetPassword(std::vector<uint8_t> wireBytes) {
    std::lock_guard lock(m_mutex);
    m_password = std::move(wireBytes);
}

void EmulatedDevice::SetProgramSize(uint16_t programWords, uint16_t messageWords) {
    std::lock_guard lock(m_mutex);
    m_wProgramWords = programWords;
    m_wMessageWords = messageWords;
}

void EmulatedDevice::SetReplyDelay(int ms) {
    std::lock_guard lock(m_mutex);
    m_nReplyDelayMs = ms;
}

void EmulatedDevice::SetReplyChunks(int chunkBytes, int gapMs) {
    std::lock_guard lock(m_mutex);
    m_nChunkBytes = chunkBytes;
    m_nChunkGapMs = gapMs;
}

void EmulatedDevice::SetBaudRate(int baud) {
    std::lock_guard lock(m_mutex);
    m_nBaudRate = baud;
}

std::chrono::nanoseconds EmulatedDevice::WireTime(size_t bytes, int baud) {
    return baud > 0 ? std::chrono::nanoseconds(int64_t(bytes) * 10 * 1000000000 / baud)
                    : std::chrono::nanoseconds(0);
}

void EmulatedDevice::InjectFault(const FaultScript& fault) {
    std::lock_guard lock(m_mutex);
    m_faults.push_back(fault);
}

void EmulatedDevice::SetBeforeReply(std::function<void(const std::vector<uint8_t>&)> hook) {
    std::lock_guard lock(m_mutex);
    m_beforeReply = std::move(hook);
}

std::vector<uint16_t>& EmulatedDevice::Store(Space space) {
    return space == Space::Holding ? m_holding : space == Space::Input ? m_input : m_messageText;
}

const std::vector<uint16_t>& EmulatedDevice::Store(Space space) const {
    return space == Space::Holding ? m_holding : space == Space::Input ? m_input : m_messageText;
}

void EmulatedDevice::SetRegisters(Space space, uint16_t first, std::span<const uint16_t> values) {
    std::lock_guard lock(m_mutex);
    std::vector<uint16_t>& store = Store(space);
    for (size_t i = 0; i < values.size() && first + i < kRegisterSpace; ++i) store[first + i] = values[i];
}

std::vector<uint16_t> EmulatedDevice::Registers(Space space, uint16_t first, int count) const {
    std::lock_guard lock(m_mutex);
    const std::vector<uint16_t>& store = Store(space);
    std::vector<uint16_t> values;
    for (size_t i = first; i < kRegisterSpace && values.size() < size_t(count); ++i)
        values.push_back(store[i]);
    return values;
}

uint16_t EmulatedDevice::Register(Space space, uint16_t index) const {
    std::lock_guard lock(m_mutex);
    return Store(space)[index];
}

void EmulatedDevice::SetCoils(uint16_t first, const std::vector<bool>& values) {
    std::lock_guard lock(m_mutex);
    for (size_t i = 0; i < values.size() && first + i < kRegisterSpace; ++i) m_coils[first + i] = values[i];
}

void EmulatedDevice::SetDiscreteInputs(uint16_t first, const std::vector<bool>& values) {
    std::lock_guard lock(m_mutex);
    for (size_t i = 0; i < values.size() && first + i < kRegisterSpace; ++i)
        m_discreteInputs[first + i] = values[i];
}

bool EmulatedDevice::Coil(uint16_t index) const {
    std::lock_guard lock(m_mutex);
    return m_coils[index];
}

bool EmulatedDevice::DiscreteInput(uint16_t index) const {
    std::lock_guard lock(m_mutex);
    return m_discreteInputs[index];
}

void EmulatedDevice::SetMemory(uint32_t address, std::span<const uint8_t> bytes) {
    std::lock_guard lock(m_mutex);
    for (size_t i = 0; i < bytes.size(); ++i) m_memory[address + static_cast<uint32_t>(i)] = bytes[i];
}

std::vector<uint8_t> EmulatedDevice::Memory(uint32_t address, int count) const {
    std::lock_guard lock(m_mutex);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < count; ++i) {
        const auto it = m_memory.find(address + static_cast<uint32_t>(i));
        bytes.push_back(it == m_memory.end() ? 0 : it->second);
    }
    return bytes;
}

uint16_t EmulatedDevice::ClockDayOfWeek() const {
    std::lock_guard lock(m_mutex);
    return m_wDayOfWeek;
}

int EmulatedDevice::LastEndStatus() const {
    std::lock_guard lock(m_mutex);
    return m_nLastEndStatus;
}

std::vector<std::vector<uint8_t>> EmulatedDevice::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void EmulatedDevice::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

bool EmulatedDevice::WaitForRequests(size_t count, int timeoutMs) const {
    std::unique_lock lock(m_mutex);
    return m_lineActivity.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return m_requests.size() >= count; });
}

bool EmulatedDevice::WaitForReplies(size_t count, int timeoutMs) const {
    std::unique_lock lock(m_mutex);
    return m_lineActivity.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return m_nRepliesSent >= count; });
}

void EmulatedDevice::Run() {
    std::vector<uint8_t> rx;
    Clock::time_point lastByte = Clock::now();
    while (!m_bStop) {
        // A vanished line has no descriptor; poll then only waits.
        pollfd pfd{m_pty.MasterFd(), POLLIN, 0};
        if (poll(&pfd, 1, 5) > 0 && (pfd.revents & POLLIN)) {
            uint8_t chunk[512];
            const ssize_t n = read(m_pty.MasterFd(), chunk, sizeof chunk);
            if (n > 0) {
                rx.insert(rx.end(), chunk, chunk + n);
                lastByte = Clock::now();
            }
        }
        for (;;) {
            const int length = RequestLength(rx);
            if (length > 0 && rx.size() >= size_t(length)) {
                std::vector<uint8_t> frame(rx.begin(), rx.begin() + length);
                rx.erase(rx.begin(), rx.begin() + length);
                HandleFrame(frame);
                continue;
            }
            if (!rx.empty() && Clock::now() - lastByte >= kFrameGap) {
                // A silent line ends the frame: an unknown function is answered, a
                // partial frame of a known one is dropped.
                if (length < 0) HandleFrame(rx);
                rx.clear();
            }
            break;
        }
    }
}

void EmulatedDevice::HandleFrame(const std::vector<uint8_t>& frame) {
    const Clock::time_point received = Clock::now();
    std::vector<uint8_t> reply;
    int delayMs = 0, chunkBytes = 0, gapMs = 0, baud = 0;
    std::function<void(const std::vector<uint8_t>&)> beforeReply;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(frame);
        m_lineActivity.notify_all();
        if (frame.size() < 4 ||
            CalcCrc16(frame.data(), static_cast<uint16_t>(frame.size() - 2)) != Word(frame, frame.size() - 2))
            return;
        if (frame[0] != m_byAddress && frame[0] != 0) return;

        FaultScript fault;
        bool faulted = false;
        for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
            if (it->function >= 0 && it->function != frame[1]) continue;
            if (it->skip > 0) {
                --it->skip;
                break;
            }
            fault = *it;
            faulted = true;
            if (--it->times <= 0) m_faults.erase(it);
            break;
        }

        if (faulted && fault.kind == DeviceFault::Vanish) {
            m_pty.Close();
            return;
        }
        uint8_t exceptionCode = 0;
        if (faulted && fault.kind == DeviceFault::ExceptionReply) {
            exceptionCode = fault.exceptionCode;
        } else {
            reply = Answer(frame, exceptionCode);
        }
        if (exceptionCode != 0) reply = {frame[0], static_cast<uint8_t>(frame[1] | 0x80), exceptionCode};
        if (faulted && fault.kind == DeviceFault::WrongFunction)
            reply[1] = static_cast<uint8_t>(reply[1] + 1);
        // A read reply's data start after address, function and byte count.
        if (faulted && fault.kind == DeviceFault::AlterData && size_t(3 + fault.dataByte) < reply.size())
            reply[size_t(3 + fault.dataByte)] ^= 0x5A;
        AppendCrc(reply);
        if (faulted) {
            if (fault.kind == DeviceFault::NoReply) return;
            if (fault.kind == DeviceFault::CorruptCrc) reply.back() ^= 0xFF;
            if (fault.kind == DeviceFault::ShortReply)
                reply.resize(reply.size() - std::min<size_t>(reply.size(), fault.missingBytes));
        }
        delayMs = m_nReplyDelayMs + (faulted ? fault.delayMs : 0);
        chunkBytes = m_nChunkBytes;
        gapMs = m_nChunkGapMs;
        baud = m_nBaudRate;
        beforeReply = m_beforeReply;
    }
    // The request arrived whole at once on the pseudo-terminal; on a line it
    // would have taken its time, and so does the reply.
    if (baud > 0) std::this_thread::sleep_until(received + WireTime(frame.size() + reply.size(), baud));
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    if (beforeReply) beforeReply(frame);
    const size_t piece = chunkBytes > 0 ? size_t(chunkBytes) : reply.size();
    for (size_t at = 0; at < reply.size(); at += piece) {
        if (at > 0) std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        SendReply(
            std::vector<uint8_t>(reply.begin() + at, reply.begin() + std::min(reply.size(), at + piece)));
    }
    std::lock_guard lock(m_mutex);
    ++m_nRepliesSent;
    m_lineActivity.notify_all();
}

void EmulatedDevice::SendReply(const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(m_pty.MasterFd(), bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += size_t(n);
        } else {
            pollfd pfd{m_pty.MasterFd(), POLLOUT, 0};
            if (poll(&pfd, 1, 100) <= 0) return;
        }
    }
}

std::vector<uint8_t> EmulatedDevice::Answer(const std::vector<uint8_t>& frame, uint8_t& exceptionCode) {
    switch (frame[1]) {
        case 1:
        case 2:
            return AnswerBitRead(frame, exceptionCode);
        case 3:
        case 4:
        case 121:
            return AnswerRegisterRead(frame, exceptionCode);
        case 6:
        case 16:
        case 120:
            return AnswerRegisterWrite(frame, exceptionCode);
        case 100:
        case 102:
            return AnswerBeginTransfer(frame);
        case 101:
        case 103:
            return AnswerEndTransfer(frame);
        case 110:
            return AnswerPassword(frame);
        case 220:
            return AnswerClockWrite(frame, exceptionCode);
        case 233:
            return AnswerSummerWinterWrite(frame);
        case 234:
            return AnswerCalibrationWrite(frame);
        case 0xF9:
            return AnswerMemoryRead(frame);
        default:
            exceptionCode = 1;  // illegal function
            return {};
    }
}

std::vector<uint8_t> EmulatedDevice::AnswerBitRead(const std::vector<uint8_t>& frame,
                                                   uint8_t& exceptionCode) {
    const uint16_t first = Word(frame, 2), count = Word(frame, 4);
    exceptionCode = ReadRangeException(first, count, 2000, kRegisterSpace);
    if (exceptionCode != 0) return {};
    const std::vector<bool>& bits = frame[1] == 1 ? m_coils : m_discreteInputs;
    std::vector<uint8_t> reply{frame[0], frame[1], static_cast<uint8_t>((count + 7) / 8)};
    reply.resize(3 + reply[2], 0);
    for (int i = 0; i < count; ++i)
        if (bits[first + i]) reply[3 + i / 8] |= static_cast<uint8_t>(1 << (i % 8));
    return reply;
}

std::vector<uint8_t> EmulatedDevice::AnswerRegisterRead(const std::vector<uint8_t>& frame,
                                                        uint8_t& exceptionCode) {
    const uint16_t first = Word(frame, 2), count = Word(frame, 4);
    exceptionCode = ReadRangeException(first, count, 125, kRegisterSpace);
    if (exceptionCode != 0) return {};
    const std::vector<uint16_t>& store = Store(frame[1] == 3   ? Space::Holding
                                               : frame[1] == 4 ? Space::Input
                                                               : Space::MessageText);
    std::vector<uint8_t> reply{frame[0], frame[1], static_cast<uint8_t>(2 * count)};
    for (int i = 0; i < count; ++i) PushWord(reply, store[first + i]);
    return reply;
}

std::vector<uint8_t> EmulatedDevice::AnswerRegisterWrite(const std::vector<uint8_t>& frame,
                                                         uint8_t& exceptionCode) {
    const uint16_t first = Word(frame, 2);
    std::vector<uint16_t> values;
    if (frame[1] == 6) {
        values.push_back(Word(frame, 4));
    } else {
        const uint16_t count = Word(frame, 4);
        if (count < 1 || count > 123 || frame[6] != 2 * count) {
            exceptionCode = 3;
            return {};
        }
        for (int i = 0; i < count; ++i) values.push_back(Word(frame, 7 + 2 * i));
    }
    if (size_t{first} + values.size() > kRegisterSpace) {
        exceptionCode = 2;
        return {};
    }
    const Space space = frame[1] == 120 ? Space::MessageText : Space::Holding;
    std::vector<uint16_t>& store = Store(space);
    for (size_t i = 0; i < values.size(); ++i) {
        store[first + i] = values[i];
        if (values[i] != 0xFFFF) m_bOnlyErasedWritten = false;
    }
    const int last = first + static_cast<int>(values.size()) - 1;
    if (space == Space::MessageText)
        m_nHighestTextRegister = std::max(m_nHighestTextRegister, last);
    else if (first >= kProgramRegister)
        m_nHighestProgramRegister = std::max(m_nHighestProgramRegister, last);
    return Echo(frame, 6);
}

std::vector<uint8_t> EmulatedDevice::AnswerBeginTransfer(const std::vector<uint8_t>& frame) {
    const uint8_t secondId = static_cast<uint8_t>(m_holding[kIdentRegister]);
    std::vector<uint8_t> reply{frame[0], frame[1]};
    if (frame[1] == 100) {
        m_nHighestProgramRegister = m_nHighestTextRegister = -1;
        m_bOnlyErasedWritten = true;
        const bool longForm = !m_bMarkerReply && m_byType >= 0x51;
        reply.push_back(longForm ? 14 : 12);
        if (m_bMarkerReply) {
            reply.insert(reply.end(), {0x88, 0x99});
        } else {
            reply.insert(reply.end(), {m_byType, secondId});
        }
        reply.insert(reply.end(), {0, 0});
        PushWord(reply, m_wVersion);
    } else {
        const bool longForm = m_byType >= 0x22 && m_byType != 0xFF;
        reply.push_back(longForm ? 14 : 12);
        reply.insert(reply.end(), {m_byType, secondId, 0, 0});
        PushWord(reply, m_wVersion);
        reply.insert(reply.end(), {0, 0});
        PushWord(reply, m_password.empty() ? 0xFFFF : 0x0001);
        PushWord(reply, m_wProgramWords);
        if (longForm) PushWord(reply, m_wMessageWords);
    }
    reply.resize(3 + reply[2], 0);
    return reply;
}

std::vector<uint8_t> EmulatedDevice::AnswerEndTransfer(const std::vector<uint8_t>& frame) {
    m_nLastEndStatus = frame[5];
    if (frame[1] == 101 && frame[5] == 1) {
        // A completed download announces its sizes to the next upload; a clear
        // (only 0xFF written over the program) leaves no program and no password.
        if (m_nHighestProgramRegister >= 0) {
            m_wProgramWords = m_bOnlyErasedWritten
                                  ? 0
                                  : static_cast<uint16_t>(m_nHighestProgramRegister + 1 - kProgramRegister);
            if (m_bOnlyErasedWritten) m_password.clear();
        }
        if (m_nHighestTextRegister >= 0) m_wMessageWords = static_cast<uint16_t>(m_nHighestTextRegister + 1);
    }
    return Echo(frame, 6);
}

std::vector<uint8_t> EmulatedDevice::AnswerPassword(const std::vector<uint8_t>& frame) {
    const bool accepted =
        m_password.empty() || std::equal(m_password.begin(), m_password.end(), frame.begin() + 7,
                                         frame.begin() + 7 + std::min<size_t>(8, m_password.size()));
    return {frame[0], frame[1], 2, 0, static_cast<uint8_t>(accepted ? 0 : 1)};
}

std::vector<uint8_t> EmulatedDevice::AnswerClockWrite(const std::vector<uint8_t>& frame,
                                                      uint8_t& exceptionCode) {
    const int n = frame[6];
    if (n != 14 && n != 12) {
        exceptionCode = 3;
        return {};
    }
    size_t at = 7;
    m_wDayOfWeek = 0;
    if (n == 14) {
        m_wDayOfWeek = Word(frame, at);
        at += 2;
    }
    for (int i = 0; i < 6; ++i, at += 2) m_holding[kClockRegister + i] = Word(frame, at);
    return {frame[0], frame[1],
            m_byType, static_cast<uint8_t>(m_holding[kIdentRegister]),
            0,        static_cast<uint8_t>(n / 2)};
}

std::vector<uint8_t> EmulatedDevice::AnswerSummerWinterWrite(const std::vector<uint8_t>& frame) {
    // The record is written as mode, 0, 0, 0, end month, end day, start month,
    // start day, minutes; the device keeps it with one field per 16-bit word.
    const uint8_t* record = frame.data() + 2;
    const uint8_t stored[12] = {record[0], 0, record[4], 0, record[5], 0,
                                record[6], 0, record[7], 0, record[8], 0};
    for (uint32_t i = 0; i < 12; ++i) m_memory[kSummerWinterMemory + i] = stored[i];
    return Echo(frame, 14);
}

std::vector<uint8_t> EmulatedDevice::AnswerCalibrationWrite(const std::vector<uint8_t>& frame) {
    m_holding[kCalibrationRegister] = frame[3];
    m_holding[kCalibrationRegister + 1] = Word(frame, 4);
    return Echo(frame, 6);
}

std::vector<uint8_t> EmulatedDevice::AnswerMemoryRead(const std::vector<uint8_t>& frame) {
    const uint32_t address = uint32_t{Word(frame, 2)} << 16 | Word(frame, 4);
    std::vector<uint8_t> reply = Echo(frame, 7);
    for (uint32_t i = 0; i < frame[6]; ++i) {
        const auto it = m_memory.find(address + i);
        reply.push_back(it == m_memory.end() ? 0 : it->second);
    }
    return reply;
}
