#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

// The byte line to the device that the serial link drives: the serial port
// of this machine, or a device emulated in memory. Waits pass on the line's
// own clock, so that an emulated line can let a time-out run out at once.
// Error codes are the port's error numbers (QSerialPort::SerialPortError), 0
// when none is pending.
class ISerialLine {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~ISerialLine() = default;

    virtual bool Open(const QString& devicePath) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    // Parity code 0 none, 1 odd, 2 even, 3 mark, 4 space; stop-bits code 0 one,
    // 1 one and a half, 2 two. False when the line refuses any of them.
    virtual bool Configure(int baudRate, int byteSize, int parityCode, int stopBitsCode) = 0;
    virtual void SetDtr(bool on) = 0;
    // Drops everything not yet sent and everything received but not yet read.
    virtual void Purge() = 0;
    virtual void ClearError() = 0;
    virtual int LastError() const = 0;
    // Writes all `length` bytes within `timeoutMs`; false (with LastError set)
    // when not every byte was written.
    virtual bool Write(const uint8_t* data, int length, int timeoutMs) = 0;
    // Reads up to `maxLength` bytes, returning as soon as all of them have
    // arrived or after `waitMs` with what has arrived: the count read, or -1
    // when the line failed.
    virtual int Read(uint8_t* buffer, int maxLength, int waitMs) = 0;
    // The time on the clock the line's waits pass in.
    virtual Clock::time_point Now() const { return Clock::now(); }
};
