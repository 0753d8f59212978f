#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <span>

#include "platform/object.h"

struct CRuntimeClass;

// The longest frame the device accepts, CRC included.
constexpr int kMaxModbusFrame = 161;
using ModbusFrame = std::array<uint8_t, kMaxModbusFrame>;

// What a download or clear expects of the device's reply to function 100.
struct BeginDownloadExpectation {
    uint16_t wHardwareType = 0;  // high byte: the series byte the device must report
    uint16_t wVersion = 0;       // the lowest device version the project accepts
    int nMode = 1;               // 1 download, 4 clear
};

// Builds every frame sent to the device and judges every reply: Modbus RTU
// framing (slave address, function code, big-endian fields, CRC-16 low byte
// first) with the standard functions and the device's own function codes.
// It does no input or output itself.
//
// Builders write into `out` and return the frame length including the CRC, or
// 0 when the request would not fit into one frame or its data is missing.
// Checks look only at the bytes received (`reply`); a reply too short for a
// field it must hold fails with a length code instead of being read past.
class CModBus : public CObject {
public:
    CModBus();
    static const CRuntimeClass& classInfo();
    const CRuntimeClass* GetRuntimeClass() const override { return &classInfo(); }

    uint8_t m_bySlaveAddress = 0;
    std::map<int, QString> m_mapErrorText;

    // The text of a result code, empty for a code without one.
    QString ErrorText(int code) const;

    static uint16_t CalcCrc16(const uint8_t* data, uint16_t length);
    // Writes the CRC of the first n bytes (n modulo 256) at n and n + 1. Returns
    // -1 and writes nothing when n is above 159, else 0.
    static int AppendCrc(ModbusFrame& frame, int n);

    int BuildReadFrame(uint16_t wRegister, uint16_t wCount, ModbusFrame& out, uint8_t byFunction) const;
    int BuildMemoryReadFrame(uint32_t dwMemoryAddress, uint8_t byByteCount, ModbusFrame& out) const;
    int BuildWriteRegistersFrame(uint16_t wRegister, uint16_t wCount, std::span<const uint8_t> data,
                                 ModbusFrame& out, uint8_t byFunction) const;
    // Function 6: the first two bytes of `data` in buffer order.
    int BuildWriteRegisterFrame(uint16_t wRegister, std::span<const uint8_t> data, ModbusFrame& out,
                                uint8_t byFunction) const;
    int BuildBeginDownloadFrame(ModbusFrame& out) const;
    int BuildEndDownloadFrame(uint8_t byStatus, ModbusFrame& out) const;
    int BuildBeginUploadFrame(ModbusFrame& out) const;
    int BuildEndUploadFrame(uint8_t byStatus, ModbusFrame& out) const;
    // Function 110 with the first eight bytes of `password`.
    int BuildPasswordFrame(std::span<const uint8_t> password, ModbusFrame& out) const;
    // Function 220 carries the register field and the register count; 233 and
    // 234 carry the data bytes alone.
    int BuildSettingsFrame(std::span<const uint8_t> data, ModbusFrame& out, uint8_t byFunction,
                           uint16_t wRegister = 0) const;

    // Result codes: 0 good, else the failing test's code (see commresult.h).
    int CheckReadReply(std::span<const uint8_t> reply, uint8_t byFunction) const;
    int CheckMemoryReadReply(std::span<const uint8_t> reply) const;
    int CheckBeginDownloadReply(std::span<const uint8_t> reply,
                                const BeginDownloadExpectation& expected) const;
    // Codes 1 (no password) and 2 (password set) are the good results.
    int CheckBeginUploadReply(std::span<const uint8_t> reply) const;
    bool CheckEndDownloadReply(std::span<const uint8_t> reply, uint8_t byStatus) const;
    bool CheckEndUploadReply(std::span<const uint8_t> reply, uint8_t byStatus) const;
    bool CheckPasswordReply(std::span<const uint8_t> reply) const;
    bool CheckSettingsWriteReply(std::span<const uint8_t> reply, uint8_t byFunction) const;

private:
    void LoadErrorTexts();
    int FinishFrame(ModbusFrame& out, int n) const;
    // The 8-byte frames address, function, 0, 0, 0, last byte, CRC.
    int BuildBracketFrame(uint8_t byFunction, uint8_t byLast, ModbusFrame& out) const;
    bool CheckEchoReply(std::span<const uint8_t> reply, uint8_t byFunction, uint8_t byStatus) const;
};

// Names a Modbus exception reply: 0 when the function byte has its high bit
// clear (or the reply is too short to hold a code); otherwise the exception
// code in byte 2, with `text` set to "No=<code>->" and the exception's name.
int DescribeModbusException(std::span<const uint8_t> reply, QString& text);
