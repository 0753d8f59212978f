#include "platform/serialport.h"

#include <QSerialPort>

#include "platform/modulelibrary.h"

namespace {

constexpr const char* kSerialModule = "tamso_serialport";

}  // namespace

SerialPort::SerialPort() = default;
SerialPort::~SerialPort() = default;

QStringList SerialPort::AvailablePorts() {
    QStringList paths;
    using ListPorts = void (*)(QStringList*);
    if (auto pfnList =
            reinterpret_cast<ListPorts>(ResolveModuleFunction(kSerialModule, "TamsoListSerialPorts")))
        pfnList(&paths);
    return paths;
}

QString SerialPort::ComPortPath(int comPort) {
    const QStringList ports = AvailablePorts();
    return comPort >= 1 && comPort <= ports.size() ? ports[comPort - 1] : QString();
}

bool SerialPort::Open(const QString& devicePath) {
    m_nLocalError = 0;
    if (!m_line) {
        using NewLine = ISerialLine* (*)();
        if (auto pfnNew =
                reinterpret_cast<NewLine>(ResolveModuleFunction(kSerialModule, "TamsoNewSerialLine")))
            m_line.reset(pfnNew());
    }
    if (m_line) return m_line->Open(devicePath);
    m_nLocalError = QSerialPort::OpenError;
    return false;
}

bool SerialPort::IsOpen() const { return m_line && m_line->IsOpen(); }

void SerialPort::Close() {
    if (m_line) m_line->Close();
}

bool SerialPort::Configure(int baudRate, int byteSize, int parityCode, int stopBitsCode) {
    return m_line && m_line->Configure(baudRate, byteSize, parityCode, stopBitsCode);
}

void SerialPort::SetDtr(bool on) {
    if (m_line) m_line->SetDtr(on);
}

void SerialPort::Purge() {
    if (m_line) m_line->Purge();
}

void SerialPort::ClearError() {
    m_nLocalError = 0;
    if (m_line) m_line->ClearError();
}

int SerialPort::LastError() const {
    const int nLineError = m_line ? m_line->LastError() : 0;
    return nLineError != 0 ? nLineError : m_nLocalError;
}

bool SerialPort::Write(const uint8_t* data, int length, int timeoutMs) {
    if (m_line) return m_line->Write(data, length, timeoutMs);
    m_nLocalError = QSerialPort::NotOpenError;
    return false;
}

int SerialPort::Read(uint8_t* buffer, int maxLength, int waitMs) {
    if (m_line) return m_line->Read(buffer, maxLength, waitMs);
    m_nLocalError = QSerialPort::NotOpenError;
    return -1;
}
