#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "ptypair.h"

// What the emulated device does to its next reply instead of answering normally.
enum class DeviceFault {
    NoReply,         // stay silent
    CorruptCrc,      // flip the last CRC byte
    ShortReply,      // leave off the last `missingBytes` bytes
    ExceptionReply,  // answer [address][function | 0x80][exceptionCode][CRC]; nothing is changed
    WrongFunction,   // answer with function + 1 (valid CRC)
    Vanish,          // close the device's end of the line: the port disappears
    AlterData,       // change data byte `dataByte` of a read reply (the CRC stays valid)
    LateReply,       // answer normally, `delayMs` later (then those that arrived meanwhile, in turn)
};

struct FaultScript {
    DeviceFault kind = DeviceFault::NoReply;
    int function = -1;  // the request function it applies to, -1 for any
    int skip = 0;       // matching requests answered normally before it applies
    int times = 1;      // how many matching requests it affects
    uint8_t exceptionCode = 2;
    int missingBytes = 1;
    int dataByte = 0;
    int delayMs = 0;  // the reply leaves this much later, whatever the kind
};

// The programmable relay as seen from the serial line, for tests. It holds the
// master end of a pseudo-terminal pair and answers on its own thread every
// request the program sends: register and bit reads (functions 1 to 4),
// register writes (6, 16), the program bracket (100 to 103), the password (110),
// message-text registers (120, 121), clock (220), summer/winter time (233),
// calibration (234) and memory reads (0xF9). Registers keep what was written
// and read back as written. Requests with a bad CRC or another address get no
// reply, as on a real bus; unknown functions get exception 1. It starts as a
// device of type 0x52, version 0xC200, address 1, without program or password.
class EmulatedDevice {
public:
    EmulatedDevice();
    ~EmulatedDevice();
    EmulatedDevice(const EmulatedDevice&) = delete;
    EmulatedDevice& operator=(const EmulatedDevice&) = delete;

    // The device path the program opens.
    QString Path() const { return m_pty.SlavePath(); }

    // Identity. The device answers its own address and address 0.
    void SetAddress(uint8_t address);
    // Device type (series byte) and second identification byte: register 210.
    void SetDeviceType(uint8_t type, uint8_t secondId = 0);
    void SetVersion(uint16_t version);
    // Answer function 100 like a responder that puts 0x88 0x99 in bytes 3 and 4.
    void SetDownloadMarkerReply(bool on);
    // The program password as it arrives in the function-110 frame; empty for none.
    void SetPassword(std::vector<uint8_t> wireBytes);
    // What the upload start reports, in 16-bit words. A completed download or
    // clear sets both from the registers it wrote.
    void SetProgramSize(uint16_t programWords, uint16_t messageWords);

    // Reply timing: a delay before each reply, and replies sent in pieces of
    // `chunkBytes` with `gapMs` between them (0: in one piece).
    void SetReplyDelay(int ms);
    void SetReplyChunks(int chunkBytes, int gapMs);
    // Paces every exchange to a serial line of this speed (10 bits a byte):
    // the reply leaves when the request and the reply would have crossed the
    // line. 0: no pacing.
    void SetBaudRate(int baud);
    // The line time of `bytes` bytes at the paced speed.
    static std::chrono::nanoseconds WireTime(size_t bytes, int baud);
    void InjectFault(const FaultScript& fault);
    // Runs on the device's thread with every request that gets a reply, before
    // the reply leaves: a test acts there while the program waits for it.
    void SetBeforeReply(std::function<void(const std::vector<uint8_t>& request)> hook);

    // Storage. Holding registers serve functions 3, 6 and 16; message-text
    // registers 120 and 121; input registers 4; coils 1; discrete inputs 2.
    enum class Space { Holding, Input, MessageText };
    void SetRegisters(Space space, uint16_t first, std::span<const uint16_t> values);
    std::vector<uint16_t> Registers(Space space, uint16_t first, int count) const;
    uint16_t Register(Space space, uint16_t index) const;
    void SetCoils(uint16_t first, const std::vector<bool>& values);
    void SetDiscreteInputs(uint16_t first, const std::vector<bool>& values);
    bool Coil(uint16_t index) const;
    bool DiscreteInput(uint16_t index) const;
    void SetMemory(uint32_t address, std::span<const uint8_t> bytes);
    std::vector<uint8_t> Memory(uint32_t address, int count) const;
    // The day of week of the last function-220 clock write (0 when none or the
    // older 12-byte record was written).
    uint16_t ClockDayOfWeek() const;
    // The status byte of the last end frame (101 or 103), -1 before any.
    int LastEndStatus() const;

    // Every request frame received, in order, also those not answered.
    std::vector<std::vector<uint8_t>> Requests() const;
    void ClearRequests();
    // Waits until at least `count` requests have arrived.
    bool WaitForRequests(size_t count, int timeoutMs) const;
    // Waits until at least `count` replies have been written whole to the line.
    bool WaitForReplies(size_t count, int timeoutMs) const;

private:
    static constexpr size_t kRegisterSpace = 65536;
    void Run();
    void HandleFrame(const std::vector<uint8_t>& frame);
    // The reply body without CRC, or an exception code (empty body).
    std::vector<uint8_t> Answer(const std::vector<uint8_t>& frame, uint8_t& exceptionCode);
    std::vector<uint8_t> AnswerBitRead(const std::vector<uint8_t>& frame, uint8_t& exceptionCode);
    std::vector<uint8_t> AnswerRegisterRead(const std::vector<uint8_t>& frame, uint8_t& exceptionCode);
    std::vector<uint8_t> AnswerRegisterWrite(const std::vector<uint8_t>& frame, uint8_t& exceptionCode);
    std::vector<uint8_t> AnswerBeginTransfer(const std::vector<uint8_t>& frame);
    std::vector<uint8_t> AnswerEndTransfer(const std::vector<uint8_t>& frame);
    std::vector<uint8_t> AnswerPassword(const std::vector<uint8_t>& frame);
    std::vector<uint8_t> AnswerClockWrite(const std::vector<uint8_t>& frame, uint8_t& exceptionCode);
    std::vector<uint8_t> AnswerSummerWinterWrite(const std::vector<uint8_t>& frame);
    std::vector<uint8_t> AnswerCalibrationWrite(const std::vector<uint8_t>& frame);
    std::vector<uint8_t> AnswerMemoryRead(const std::vector<uint8_t>& frame);
    std::vector<uint16_t>& Store(Space space);
    const std::vector<uint16_t>& Store(Space space) const;
    void SendReply(const std::vector<uint8_t>& reply);

    PtyPair m_pty;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_lineActivity;  // a request arrived or a reply left
    std::atomic<bool> m_bStop{false};

    uint8_t m_byAddress = 1;
    uint8_t m_byType = 0x52;
    uint16_t m_wVersion = 0xC200;
    bool m_bMarkerReply = false;
    std::vector<uint8_t> m_password;
    uint16_t m_wProgramWords = 0;
    uint16_t m_wMessageWords = 0;
    int m_nReplyDelayMs = 0;
    int m_nChunkBytes = 0;
    int m_nChunkGapMs = 0;
    int m_nBaudRate = 0;
    std::deque<FaultScript> m_faults;
    std::function<void(const std::vector<uint8_t>&)> m_beforeReply;

    std::vector<uint16_t> m_holding, m_input, m_messageText;
    std::vector<bool> m_coils, m_discreteInputs;
    std::map<uint32_t, uint8_t> m_memory;
    uint16_t m_wDayOfWeek = 0;
    int m_nLastEndStatus = -1;

    // Registers written since the last start frame (function 100).
    int m_nHighestProgramRegister = -1;
    int m_nHighestTextRegister = -1;
    bool m_bOnlyErasedWritten = true;

    std::vector<std::vector<uint8_t>> m_requests;
    size_t m_nRepliesSent = 0;
    std::thread m_thread;  // last: starts after every member above exists
};
