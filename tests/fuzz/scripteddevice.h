#pragma once

// The device as the fuzz entries of device communication play it: a device
// emulated in memory on the serial link's line. Every frame the program
// writes is answered at once, as the device answers it (identification,
// upload start and end, password, register, bit and memory reads, the
// settings writes), and a script read from the fuzz input makes chosen
// replies go wrong: silent, cut short, lengthened, wrong in one byte with or
// without a fitting CRC, an exception, late, garbage, or the line failing.
// Time passes on the line's own clock, so a time-out costs nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "fuzzinput.h"
#include "platform/serialline.h"

namespace fuzz {

// What the device does to its reply to request number nRequest (counted from 0).
struct ReplyFault {
    enum Kind : uint8_t {
        silent,       // no reply
        setByte,      // byte nAt of the reply := byValue, the CRC made to fit
        corruptByte,  // byte nAt := byValue, the CRC left as it was
        cutShort,     // only the first nAt bytes
        lengthen,     // nAt bytes of byValue before the CRC, the CRC made to fit
        exception,    // the exception reply with code byValue
        late,         // the reply arrives nAt x 50 ms after the request
        garbage,      // nAt bytes of the data stream in place of the reply
        lineFails,    // the line reports a failure on the next read
        kinds
    };
    uint16_t nRequest = 0;
    Kind kind = silent;
    uint8_t nAt = 0;
    uint8_t byValue = 0;
};

// The device's identity and its program, as the script and the entry give them.
struct DeviceIdentity {
    uint8_t byType = 0x52;  // the series byte of the identification and the upload start
    uint8_t bySecondId = 0;
    uint16_t wVersion = 0xC200;
    bool bPassword = false;         // a program password is set
    bool bPasswordAccepted = true;  // the password frame is answered as right
    uint16_t wProgramWords = 0;     // the upload start's sizes in 16-bit words
    uint16_t wMessageWords = 0;
};

class ScriptedDevice : public ISerialLine {
public:
    // The script: a fault count (at most 32) and that many faults of five
    // bytes (request number low and high byte, kind, position, value).
    // Missing bytes read as 0.
    void ReadFaults(FuzzInput& input);
    void AddFault(const ReplyFault& fault) { m_faults.push_back(fault); }

    DeviceIdentity identity;
    // The program the upload reads: the settings area and block code from
    // register 0x8C00 on, the message texts from register 0 of function 121,
    // each in working byte order (the device swaps the byte pairs on the
    // wire). Reads beyond them answer 0xFF. Not owned.
    Bytes program;
    Bytes messageTexts;
    // Every other read answers its data bytes from here, then zeros.
    std::span<const uint8_t> dataStream;

    int RequestCount() const { return m_nRequests; }

    // ISerialLine.
    bool Open(const QString&) override;
    bool IsOpen() const override { return m_bOpen; }
    void Close() override { m_bOpen = false; }
    bool Configure(int, int, int, int) override { return m_bOpen; }
    void SetDtr(bool) override {}
    void Purge() override { m_nReplyRead = m_reply.size(); }
    void ClearError() override { m_nError = 0; }
    int LastError() const override { return m_nError; }
    bool Write(const uint8_t* data, int length, int timeoutMs) override;
    int Read(uint8_t* buffer, int maxLength, int waitMs) override;
    Clock::time_point Now() const override { return m_now; }

private:
    // The reply body (without CRC) of a request into m_reply, empty for none.
    void Answer(std::span<const uint8_t> request);
    void AnswerRegisterRead(std::span<const uint8_t> request);
    void AnswerUploadStart(std::span<const uint8_t> request);
    void TakeData(size_t nBytes);
    // Registers nFirst.. of an area, nCount of them, as the wire carries them.
    void PushArea(Bytes area, size_t nFirst, size_t nCount);
    const ReplyFault* FaultOf(int nRequest) const;
    void Send(Clock::duration delay);

    std::vector<ReplyFault> m_faults;
    size_t m_nDataAt = 0;
    int m_nRequests = 0;
    bool m_bOpen = false;
    bool m_bFailNextRead = false;
    int m_nError = 0;
    Clock::time_point m_now{};
    Clock::time_point m_replyAt{};
    // The reply on its way and how much of it was read.
    std::vector<uint8_t> m_reply;
    size_t m_nReplyRead = 0;
};

}  // namespace fuzz
