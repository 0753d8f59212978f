// The serial module: the serial line over QSerialPort, loaded by the program
// when it first opens or lists a port, so that start-up never loads
// QtSerialPort and the device libraries under it.
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/serialline.h"

namespace {

using Clock = std::chrono::steady_clock;

// Natural order: runs of digits compare by value, so ttyS2 sorts before ttyS10.
bool NaturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit()) ++ei;
            while (ej < b.size() && b[ej].isDigit()) ++ej;
            const QString na = a.mid(i, ei - i), nb = b.mid(j, ej - j);
            const QString ta = na.size() < nb.size() ? QString(nb.size() - na.size(), u'0') + na : na;
            const QString tb = nb.size() < na.size() ? QString(na.size() - nb.size(), u'0') + nb : nb;
            if (ta != tb) return ta < tb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return (a.size() - i) < (b.size() - j);
}

int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A serial port opened by device path, exclusively, for reading and writing.
class QtSerialLine final : public ISerialLine {
public:
    ~QtSerialLine() override { Close(); }

    bool Open(const QString& devicePath) override;
    bool IsOpen() const override;
    void Close() override;
    bool Configure(int baudRate, int byteSize, int parityCode, int stopBitsCode) override;
    // A pseudo-terminal has no DTR line: failure is ignored.
    void SetDtr(bool on) override;
    void Purge() override;
    void ClearError() override;
    int LastError() const override;
    // Waits until the bytes have left, at most `timeoutMs`.
    bool Write(const uint8_t* data, int length, int timeoutMs) override;
    int Read(uint8_t* buffer, int maxLength, int waitMs) override;

private:
    std::unique_ptr<QSerialPort> m_port;
    int m_nLocalError = 0;  // a failure the port itself did not record (short write, not open)
};

bool QtSerialLine::Open(const QString& devicePath) {
    Close();
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(devicePath);
    m_nLocalError = 0;
    if (m_port->open(QIODevice::ReadWrite)) return true;
    if (m_port->error() == QSerialPort::NoError) m_nLocalError = QSerialPort::OpenError;
    return false;
}

bool QtSerialLine::IsOpen() const { return m_port && m_port->isOpen(); }

void QtSerialLine::Close() {
    if (m_port && m_port->isOpen()) m_port->close();
}

bool QtSerialLine::Configure(int baudRate, int byteSize, int parityCode, int stopBitsCode) {
    // The codes are the positions in these lists.
    static constexpr QSerialPort::Parity kParities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                        QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                        QSerialPort::SpaceParity};
    static constexpr QSerialPort::StopBits kStopBits[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                          QSerialPort::TwoStop};
    if (!IsOpen() || parityCode < 0 || parityCode > 4 || stopBitsCode < 0 || stopBitsCode > 2 ||
        byteSize < 5 || byteSize > 8 || baudRate <= 0)
        return false;
    return m_port->setBaudRate(baudRate) &&
           m_port->setDataBits(static_cast<QSerialPort::DataBits>(byteSize)) &&
           m_port->setParity(kParities[parityCode]) && m_port->setStopBits(kStopBits[stopBitsCode]);
}

void QtSerialLine::SetDtr(bool on) {
    if (!IsOpen()) return;
    m_port->setDataTerminalReady(on);
    m_port->clearError();
}

void QtSerialLine::Purge() {
    if (IsOpen()) m_port->clear(QSerialPort::AllDirections);
}

void QtSerialLine::ClearError() {
    m_nLocalError = 0;
    if (m_port) m_port->clearError();
}

int QtSerialLine::LastError() const {
    const int portError = m_port ? static_cast<int>(m_port->error()) : 0;
    return portError != 0 ? portError : m_nLocalError;
}

bool QtSerialLine::Write(const uint8_t* data, int length, int timeoutMs) {
    if (IsOpen() && m_port->write(reinterpret_cast<const char*>(data), length) == length) {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (m_port->bytesToWrite() > 0) {
            const int left = RemainingMs(deadline);
            if (left == 0 || !m_port->waitForBytesWritten(left)) break;
        }
        if (m_port->bytesToWrite() == 0) return true;
    }
    // Not every byte left: a failure with an error code even when the port set none.
    m_nLocalError = IsOpen() ? QSerialPort::WriteError : QSerialPort::NotOpenError;
    return false;
}

int QtSerialLine::Read(uint8_t* buffer, int maxLength, int waitMs) {
    if (!IsOpen()) {
        m_nLocalError = QSerialPort::NotOpenError;
        return -1;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    int total = 0;
    for (;;) {
        const qint64 n = m_port->read(reinterpret_cast<char*>(buffer) + total, maxLength - total);
        if (n < 0) {
            // A failed read always carries an error code, even when the port set none.
            if (m_port->error() == QSerialPort::NoError) m_nLocalError = QSerialPort::ReadError;
            return -1;
        }
        total += static_cast<int>(n);
        if (total >= maxLength) return total;
        const int left = RemainingMs(deadline);
        if (left == 0) return total;
        if (!m_port->waitForReadyRead(left)) {
            // Running out of time is the normal end of a wait, not a port failure.
            if (m_port->error() != QSerialPort::TimeoutError && m_port->error() != QSerialPort::NoError)
                return -1;
            m_port->clearError();
        }
    }
}

}  // namespace

// The module's entry points, looked up by name.
extern "C" Q_DECL_EXPORT ISerialLine* TamsoNewSerialLine() { return new QtSerialLine; }

// The serial ports of this machine by device path, in natural order.
extern "C" Q_DECL_EXPORT void TamsoListSerialPorts(QStringList* pPaths) {
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        pPaths->append(info.systemLocation());
    std::sort(pPaths->begin(), pPaths->end(), NaturalLess);
}
