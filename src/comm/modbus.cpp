#include "comm/modbus.h"

#include "comm/commresult.h"
#include "platform/crc16.h"
#include "platform/runtimeclass.h"

namespace {

constexpr uint8_t kFnBeginDownload = 100;
constexpr uint8_t kFnEndDownload = 101;
constexpr uint8_t kFnBeginUpload = 102;
constexpr uint8_t kFnEndUpload = 103;
constexpr uint8_t kFnPassword = 110;
constexpr uint8_t kFnClock = 220;
constexpr uint8_t kFnSummerWinter = 233;
constexpr uint8_t kFnCalibration = 234;
constexpr uint8_t kFnMemoryRead = 0xF9;

// Largest n for which AppendCrc still fits the CRC into the frame.
constexpr int kMaxBytesBeforeCrc = kMaxModbusFrame - 2;

uint16_t Word(std::span<const uint8_t> reply, size_t at) {
    return static_cast<uint16_t>(reply[at] << 8 | reply[at + 1]);
}

void PutWord(ModbusFrame& out, int at, uint16_t value) {
    out[at] = static_cast<uint8_t>(value >> 8);
    out[at + 1] = static_cast<uint8_t>(value);
}

// The two bytes at crcOffset must equal the CRC of the bytes before them.
bool CrcMatches(std::span<const uint8_t> reply, size_t crcOffset) {
    if (crcOffset + 2 > reply.size() || crcOffset > 0xFFFF) return false;
    return CalcCrc16(reply.data(), static_cast<uint16_t>(crcOffset)) == Word(reply, crcOffset);
}

// address, function, 0, 0, 0, last
void FillBracketFrame(ModbusFrame& out, uint8_t address, uint8_t function, uint8_t last) {
    out[0] = address;
    out[1] = function;
    out[2] = out[3] = out[4] = 0;
    out[5] = last;
}

bool IsDownloadMarker(std::span<const uint8_t> reply) { return reply[3] == 0x88 && reply[4] == 0x99; }

// The byte count at byte 2 announces the data that precedes the CRC; it must
// agree with the bytes that actually arrived before the CRC is looked for.
bool ByteCountAgrees(std::span<const uint8_t> reply) { return reply.size() == size_t{reply[2]} + 5; }

}  // namespace

const CRuntimeClass& CModBus::classInfo() {
    static const CRuntimeClass info{"CModBus", 0xFFFF, false, nullptr, nullptr};
    return info;
}

CModBus::CModBus() { LoadErrorTexts(); }

void CModBus::LoadErrorTexts() {
    m_mapErrorText = {
        {COMM_OK, QStringLiteral("OK!")},
        {COMM_RECEIVE_LENGTH_ERROR, QStringLiteral("Receive Length Error!")},
        {COMM_DEVICE_ID_ERROR, QStringLiteral("Device ID Error!")},
        {COMM_FUNCTION_CODE_ERROR, QStringLiteral("Function Code Error!")},
        {COMM_ADDRESS_ERROR, QStringLiteral("Address Error!")},
        {COMM_REGISTER_NUMBER_ERROR, QStringLiteral("Register Number Error!")},
        {COMM_CHECK_SUM_ERROR, QStringLiteral("Check Sum Error!")},
        {COMM_MACHINE_TYPE_MISMATCH, QStringLiteral("Machine type mismatch Error!")},
        {COMM_MACHINE_VERSION_MISMATCH, QStringLiteral("Machine version mismatch Error!")},
        {COMM_NO_PROGRAM, QStringLiteral("No program!")},
        {COMM_INVALID_PASSWORD, QStringLiteral("Invalid password Error!")},
        {COMM_EXCEPTION_ERROR, QStringLiteral("Exception Error!")},
        {COMM_MEMORY_CARD_VERSION_MISMATCH, QStringLiteral("Memory Card version mismatch Error!")},
    };
}

QString CModBus::ErrorText(int code) const {
    const auto it = m_mapErrorText.find(code);
    return it == m_mapErrorText.end() ? QString() : it->second;
}

uint16_t CModBus::CalcCrc16(const uint8_t* data, uint16_t length) { return ::CalcCrc16(data, length); }

int CModBus::AppendCrc(ModbusFrame& frame, int n) {
    n &= 0xFF;  // the length is a byte: modulo 256, also for a negative n
    if (n > kMaxBytesBeforeCrc) return -1;
    PutWord(frame, n, CalcCrc16(frame.data(), static_cast<uint16_t>(n)));
    return 0;
}

int CModBus::FinishFrame(ModbusFrame& out, int n) const { return AppendCrc(out, n) == 0 ? n + 2 : 0; }

int CModBus::BuildReadFrame(uint16_t wRegister, uint16_t wCount, ModbusFrame& out, uint8_t byFunction) const {
    out[0] = m_bySlaveAddress;
    out[1] = byFunction;
    PutWord(out, 2, wRegister);
    PutWord(out, 4, wCount);
    return FinishFrame(out, 6);
}

int CModBus::BuildMemoryReadFrame(uint32_t dwMemoryAddress, uint8_t byByteCount, ModbusFrame& out) const {
    out[0] = m_bySlaveAddress;
    out[1] = kFnMemoryRead;
    PutWord(out, 2, static_cast<uint16_t>(dwMemoryAddress >> 16));
    PutWord(out, 4, static_cast<uint16_t>(dwMemoryAddress));
    out[6] = byByteCount;
    return FinishFrame(out, 7);
}

int CModBus::BuildWriteRegistersFrame(uint16_t wRegister, uint16_t wCount, std::span<const uint8_t> data,
                                      ModbusFrame& out, uint8_t byFunction) const {
    const int byteCount = 2 * wCount;
    // A frame that would not hold its data and the CRC is refused, not truncated.
    if (7 + byteCount > kMaxBytesBeforeCrc || data.size() < size_t(byteCount)) return 0;
    out[0] = m_bySlaveAddress;
    out[1] = byFunction;
    PutWord(out, 2, wRegister);
    PutWord(out, 4, wCount);
    out[6] = static_cast<uint8_t>(byteCount);
    std::copy_n(data.begin(), byteCount, out.begin() + 7);
    return FinishFrame(out, 7 + byteCount);
}

int CModBus::BuildWriteRegisterFrame(uint16_t wRegister, std::span<const uint8_t> data, ModbusFrame& out,
                                     uint8_t byFunction) const {
    if (data.size() < 2) return 0;
    out[0] = m_bySlaveAddress;
    out[1] = byFunction;
    PutWord(out, 2, wRegister);
    out[4] = data[0];
    out[5] = data[1];
    return FinishFrame(out, 6);
}

int CModBus::BuildBracketFrame(uint8_t byFunction, uint8_t byLast, ModbusFrame& out) const {
    FillBracketFrame(out, m_bySlaveAddress, byFunction, byLast);
    return FinishFrame(out, 6);
}

int CModBus::BuildBeginDownloadFrame(ModbusFrame& out) const {
    return BuildBracketFrame(kFnBeginDownload, 1, out);
}

int CModBus::BuildEndDownloadFrame(uint8_t byStatus, ModbusFrame& out) const {
    return BuildBracketFrame(kFnEndDownload, byStatus, out);
}

int CModBus::BuildBeginUploadFrame(ModbusFrame& out) const {
    return BuildBracketFrame(kFnBeginUpload, 1, out);
}

int CModBus::BuildEndUploadFrame(uint8_t byStatus, ModbusFrame& out) const {
    return BuildBracketFrame(kFnEndUpload, byStatus, out);
}

int CModBus::BuildPasswordFrame(std::span<const uint8_t> password, ModbusFrame& out) const {
    if (password.size() < 8) return 0;
    FillBracketFrame(out, m_bySlaveAddress, kFnPassword, 4);
    out[6] = 8;
    std::copy_n(password.begin(), 8, out.begin() + 7);
    return FinishFrame(out, 15);
}

int CModBus::BuildSettingsFrame(std::span<const uint8_t> data, ModbusFrame& out, uint8_t byFunction,
                                uint16_t wRegister) const {
    const int header = byFunction == kFnClock ? 7 : 2;
    if (header + data.size() > size_t(kMaxBytesBeforeCrc)) return 0;
    const int n = static_cast<int>(data.size());
    out[0] = m_bySlaveAddress;
    out[1] = byFunction;
    if (byFunction == kFnClock) {
        PutWord(out, 2, wRegister);
        out[4] = 0;
        out[5] = static_cast<uint8_t>(n / 2);
        out[6] = static_cast<uint8_t>(n);
    }
    std::copy(data.begin(), data.end(), out.begin() + header);
    return FinishFrame(out, header + n);
}

int CModBus::CheckReadReply(std::span<const uint8_t> reply, uint8_t byFunction) const {
    if (reply.size() < 5 || !ByteCountAgrees(reply)) return COMM_RECEIVE_LENGTH_ERROR;
    if (reply[0] != m_bySlaveAddress) return COMM_DEVICE_ID_ERROR;
    if (reply[1] != byFunction) return COMM_FUNCTION_CODE_ERROR;
    if (!CrcMatches(reply, reply.size() - 2)) return COMM_CHECK_SUM_ERROR;
    return COMM_OK;
}

int CModBus::CheckMemoryReadReply(std::span<const uint8_t> reply) const {
    // [address][0xF9][memory address, 4 bytes][byte count][data][CRC]
    if (reply.size() < 9) return COMM_RECEIVE_LENGTH_ERROR;
    if (reply[0] != m_bySlaveAddress) return COMM_DEVICE_ID_ERROR;
    if (reply[1] != kFnMemoryRead) return COMM_FUNCTION_CODE_ERROR;
    const uint32_t memoryAddress = uint32_t{Word(reply, 2)} << 16 | Word(reply, 4);
    if (memoryAddress != 0x200004B8 && memoryAddress != 0x100013E0) return COMM_ADDRESS_ERROR;
    if (reply.size() != size_t{reply[6]} + 9) return COMM_RECEIVE_LENGTH_ERROR;
    if (!CrcMatches(reply, reply.size() - 2)) return COMM_CHECK_SUM_ERROR;
    return COMM_OK;
}

int CModBus::CheckBeginDownloadReply(std::span<const uint8_t> reply,
                                     const BeginDownloadExpectation& expected) const {
    if (reply.size() < 5) return COMM_RECEIVE_LENGTH_ERROR;
    if (reply[0] != m_bySlaveAddress) return COMM_DEVICE_ID_ERROR;
    if (reply[1] != kFnBeginDownload) return COMM_FUNCTION_CODE_ERROR;
    if (IsDownloadMarker(reply)) {
        if (expected.nMode == 4) return COMM_OK;
        if (reply[2] == 12 && expected.wVersion >= 0xC100) return COMM_MEMORY_CARD_VERSION_MISMATCH;
    } else {
        if (reply.size() < 9) return COMM_RECEIVE_LENGTH_ERROR;
        if (reply[3] != expected.wHardwareType >> 8) return COMM_MACHINE_TYPE_MISMATCH;
        if (Word(reply, 7) < expected.wVersion) return COMM_MACHINE_VERSION_MISMATCH;
    }
    if (!ByteCountAgrees(reply)) return COMM_RECEIVE_LENGTH_ERROR;
    return CrcMatches(reply, 3 + size_t{reply[2]}) ? COMM_OK : COMM_CHECK_SUM_ERROR;
}

int CModBus::CheckBeginUploadReply(std::span<const uint8_t> reply) const {
    // The fields run up to byte 14, so 17 bytes is the shortest whole reply. Codes 1
    // and 2 are this check's good results, so a reply whose length disagrees with
    // its byte count fails as a checksum error: its CRC is not where it should be.
    if (reply.size() < 17 || !ByteCountAgrees(reply)) return COMM_CHECK_SUM_ERROR;
    if (!CrcMatches(reply, 3 + size_t{reply[2]})) return COMM_CHECK_SUM_ERROR;
    if (reply[0] != m_bySlaveAddress) return COMM_DEVICE_ID_ERROR;
    if (reply[1] != kFnBeginUpload) return COMM_FUNCTION_CODE_ERROR;
    if (!IsDownloadMarker(reply)) {
        const uint8_t type = reply[3];
        const uint16_t version = Word(reply, 7);
        if (type >= 0x51) {
            if (version < 0xC100) return COMM_MACHINE_VERSION_MISMATCH;
        } else if (type < 0x11) {
            return COMM_MACHINE_TYPE_MISMATCH;
        } else if (version < 0xB100) {
            return COMM_MACHINE_VERSION_MISMATCH;
        }
    }
    const uint16_t programWords = Word(reply, 13);
    if (programWords == 0 || programWords == 0xFFFF) return COMM_NO_PROGRAM;
    if (programWords % 64 != 0) return COMM_INVALID_PASSWORD;
    const uint16_t passwordWord = Word(reply, 11);
    return passwordWord == 0 || passwordWord == 0xFFFF ? 1 : 2;
}

bool CModBus::CheckEchoReply(std::span<const uint8_t> reply, uint8_t byFunction, uint8_t byStatus) const {
    return reply.size() == 8 && reply[0] == m_bySlaveAddress && reply[1] == byFunction && reply[2] == 0 &&
           reply[3] == 0 && reply[4] == 0 && reply[5] == byStatus && CrcMatches(reply, 6);
}

bool CModBus::CheckEndDownloadReply(std::span<const uint8_t> reply, uint8_t byStatus) const {
    return CheckEchoReply(reply, kFnEndDownload, byStatus);
}

bool CModBus::CheckEndUploadReply(std::span<const uint8_t> reply, uint8_t byStatus) const {
    return CheckEchoReply(reply, kFnEndUpload, byStatus);
}

bool CModBus::CheckPasswordReply(std::span<const uint8_t> reply) const {
    return reply.size() == 7 && reply[0] == m_bySlaveAddress && reply[1] == kFnPassword && reply[2] == 2 &&
           reply[3] == 0 && reply[4] == 0;
}

bool CModBus::CheckSettingsWriteReply(std::span<const uint8_t> reply, uint8_t byFunction) const {
    const size_t length = byFunction == kFnSummerWinter ? 16 : 8;
    if (byFunction != kFnClock && byFunction != kFnSummerWinter && byFunction != kFnCalibration) return false;
    if (reply.size() != length || reply[0] != m_bySlaveAddress || reply[1] != byFunction) return false;
    if (byFunction == kFnClock) {
        if (reply[4] != 0) return false;
        const uint8_t type = reply[2];
        if (type >= 0x51 && reply[5] != 7) return false;
        if (type >= 0x11 && type <= 0x50 && reply[5] != 6) return false;
    }
    return CrcMatches(reply, length - 2);
}

int DescribeModbusException(std::span<const uint8_t> reply, QString& text) {
    static const char* const kNames[] = {"ILLEGAL FUNCTION",
                                         "ILLIGAL DATA ADDRESS",
                                         "ILLIGAL DATA VALUE",
                                         "SLAVE DEVICE FAILURE",
                                         "ACKNOWLEDGE",
                                         "SLAVE DEVICE BUSY",
                                         "NEGATIVE ACKNOWLEDGE",
                                         "MEMORY PARITY ERROR",
                                         "UNDEFINED",
                                         "GATEWAY PATH UNAVAILABLE",
                                         "GATEWAY TARGET DEVICE FAILED TO RESPOND"};
    if (reply.size() < 3 || !(reply[1] & 0x80)) return 0;
    const int code = reply[2];
    text = QStringLiteral("No=%1->").arg(code);
    if (code >= 1 && code <= 11) text += QLatin1String(kNames[code - 1]);
    return code;
}
