#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/serialline.h"

// A serial port opened by device path, exclusively, for reading and writing.
// A thin layer over QSerialPort that the communication layer drives with the
// few operations it needs: line settings, DTR, purge, whole-frame writes and
// reads bounded by a wait. Error codes are the port's own error numbers
// (QSerialPort::SerialPortError), 0 when none is pending. The port itself
// lives in the serial module, loaded on the first Open or port list: until
// then the port is closed.
class SerialPort : public ISerialLine {
public:
    SerialPort();
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // The serial ports of this machine by device path, in natural order
    // ("/dev/ttyS2" before "/dev/ttyS10"). "COMn" is entry n - 1.
    static QStringList AvailablePorts();
    // The device path of "COMn", or an empty string when there is no such port.
    static QString ComPortPath(int comPort);

    bool Open(const QString& devicePath) override;
    bool IsOpen() const override;
    void Close() override;

    // Parity code 0 none, 1 odd, 2 even, 3 mark, 4 space; stop-bits code 0 one,
    // 1 one and a half, 2 two. False when the port refuses any of them.
    bool Configure(int baudRate, int byteSize, int parityCode, int stopBitsCode) override;

    // Raises or lowers DTR. A pseudo-terminal has no DTR line: failure is ignored.
    void SetDtr(bool on) override;

    // Drops everything not yet sent and everything received but not yet read.
    void Purge() override;
    void ClearError() override;
    int LastError() const override;

    // Writes all `length` bytes and waits until they have left, at most
    // `timeoutMs`. False (with LastError set) when not every byte was written.
    bool Write(const uint8_t* data, int length, int timeoutMs) override;

    // Reads up to `maxLength` bytes into `buffer`, returning as soon as all of
    // them have arrived or after `waitMs` with what has arrived. The count
    // read, or -1 when the port failed.
    int Read(uint8_t* buffer, int maxLength, int waitMs) override;

private:
    std::unique_ptr<ISerialLine> m_line;  // the module's port, made by the first Open
    int m_nLocalError = 0;                // a failure while no port was made (not open, no module)
};
