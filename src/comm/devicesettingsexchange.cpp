#include "comm/devicesettingsexchange.h"

#include "comm/commdispatcher.h"
#include "comm/devicerecords.h"
#include "comm/exchangeflags.h"

namespace {

constexpr uint8_t kFnClock = 220;
constexpr uint8_t kFnSummerWinter = 233;
constexpr uint8_t kFnCalibration = 234;
constexpr uint8_t kFnRead = 3;
constexpr uint8_t kFnWriteRegister = 6;
constexpr uint8_t kFnWriteRegisters = 16;
constexpr uint8_t kWifiSeries = 0x52;
constexpr uint8_t kRemoteWifiModule = 0x32;
constexpr uint32_t kSummerWinterMemory = 0x200004B8;
constexpr int kReplyTimeoutMs = 3000;
constexpr int kRemoteWifiTimeoutMs = 30000;

uint16_t SettingsRegisterOf(int nKind) {
    switch (nKind) {
        case XCHG_CLOCK_READ:
            return 301;
        case XCHG_CALIB_READ:
            return 262;
        case XCHG_WIFI_READ:
            return kWifiFirstRegister;
        default:
            return 0;
    }
}

// What a settings write sends and logs, by kind.
struct SettingsWrite {
    uint8_t byFunction;
    const char* pszStart;
    const char* pszRefused;
};

SettingsWrite SettingsWriteOf(int nKind, int nFlags) {
    switch (nKind) {
        case XCHG_CLOCK_WRITE:
            return {kFnClock, "Clock Setting Starts...\n", "Clock Setting(RTU Function Code 220) Error!\n"};
        case XCHG_CALIB_WRITE:
            return {kFnCalibration, "Clock Calibration Setting Starts...\n",
                    "Clock Calibration(RTU Function Code 234) Error!\n"};
        default:
            if (nFlags & XCHG_WIFI_WRITE)
                return {kFnSummerWinter, "WIFI Setup Setting Starts...\n",
                        "WIFI Config Setting(RTU Function Code 233) Error!\n"};
            return {kFnSummerWinter, "Summer/Winter Time Writing Starts...\n",
                    "Summer/Winter Time Setting(RTU Function Code 233) Error!\n"};
    }
}

}  // namespace

CDeviceSettingsExchange::CDeviceSettingsExchange(CCommDispatcher& comm, DeviceSettings& settings)
    : m_comm(comm), m_settings(settings) {}

int CDeviceSettingsExchange::DeviceSettingsExchange(int nFlags) {
    if (nFlags & XCHG_CLOCK_WRITE) return WriteClock();
    if (nFlags & XCHG_CALIB_WRITE) return WriteCalibration();
    if (nFlags & XCHG_WIFI_WRITE) return WriteWifi();
    if (nFlags & XCHG_DST_WRITE) return WriteSummerWinter(nFlags);
    if (nFlags & XCHG_RWIFI_WRITE) return WriteRemoteWifi();
    if (nFlags & XCHG_CLOCK_READ) return ReadClock();
    if (nFlags & XCHG_CALIB_READ) return ReadCalibration();
    if (nFlags & XCHG_DST_READ) return ReadSummerWinter();
    if (nFlags & XCHG_WIFI_READ) return ReadWifi();
    if (nFlags & XCHG_RWIFI_READ) return ReadRemoteWifi();
    return XCHG_DONE;
}

// ---- Shared steps

bool CDeviceSettingsExchange::SendAndReceive(std::span<const uint8_t> frame, std::vector<uint8_t>& reply,
                                             uint16_t wLength, int nTimeoutMs, CommResult& error) {
    uint16_t wExpected = wLength;
    return !frame.empty() && m_comm.Link().CommWrite(frame, error) &&
           m_comm.Link().CommRead(reply, wExpected, error, nTimeoutMs);
}

bool CDeviceSettingsExchange::Identify(uint8_t& byType, uint8_t& bySecond, uint8_t nRequiredType) {
    std::vector<uint8_t> ident;
    CommResult error = COMM_OK;
    if (!m_comm.ReadDeviceIdent(ident, error) || ident.size() < 5) return false;
    byType = ident[3];
    bySecond = ident[4];
    if (nRequiredType != 0 && byType != nRequiredType) {
        m_comm.AppendTransferLog(m_comm.m_modbus.ErrorText(COMM_MACHINE_TYPE_MISMATCH) + QLatin1Char('\n'));
        return false;
    }
    return true;
}

bool CDeviceSettingsExchange::ReadSettingsRecord(std::vector<uint8_t>& data, int nBytes, CommResult& error,
                                                 int nKind) {
    error = COMM_OK;
    data.clear();
    const CModBus& modbus = m_comm.m_modbus;
    ModbusFrame frame{};
    const bool bMemory = nKind == XCHG_DST_READ;
    const int nLength =
        bMemory ? modbus.BuildMemoryReadFrame(kSummerWinterMemory, uint8_t(nBytes), frame)
                : modbus.BuildReadFrame(SettingsRegisterOf(nKind), uint16_t(nBytes / 2), frame, kFnRead);
    const size_t nHeader = bMemory ? 7 : 3;
    std::vector<uint8_t> reply;
    if (!SendAndReceive(std::span(frame.data(), nLength), reply, uint16_t(nBytes + nHeader + 2),
                        kSettingsReadTimeoutMs, error))
        return false;
    const int nCode = bMemory ? modbus.CheckMemoryReadReply(reply) : modbus.CheckReadReply(reply, kFnRead);
    // The checks judge the frame; the data must also be as long as asked for.
    const int nResult =
        nCode == COMM_OK && reply.size() != nHeader + nBytes + 2 ? COMM_RECEIVE_LENGTH_ERROR : nCode;
    if (nResult != COMM_OK) {
        error = nResult;
        m_comm.AppendTransferLog(modbus.ErrorText(nResult) + QLatin1Char('\n'));
        return false;
    }
    data.assign(reply.begin() + nHeader, reply.begin() + nHeader + nBytes);
    return true;
}

bool CDeviceSettingsExchange::WriteSettingsRecord(std::span<const uint8_t> record, CommResult& error,
                                                  int nKind, int nFlags, uint16_t wRegister) {
    const SettingsWrite write = SettingsWriteOf(nKind, nFlags);
    ModbusFrame frame{};
    const int nLength = m_comm.m_modbus.BuildSettingsFrame(record, frame, write.byFunction, wRegister);
    if (nLength == 0 || !m_comm.Link().CommWrite(std::span(frame.data(), nLength), error)) return false;
    m_comm.AppendTransferLog(QString::fromLatin1(write.pszStart));
    std::vector<uint8_t> reply;
    uint16_t wExpected = write.byFunction == kFnSummerWinter ? 16 : 8;
    if (!m_comm.Link().CommRead(reply, wExpected, error, kReplyTimeoutMs)) return false;
    if (!m_comm.m_modbus.CheckSettingsWriteReply(reply, write.byFunction)) {
        m_comm.AppendTransferLog(QString::fromLatin1(write.pszRefused));
        return false;
    }
    return true;
}

// ---- Writes

int CDeviceSettingsExchange::WriteClock() {
    uint8_t byType = 0, bySecond = 0;
    if (!Identify(byType, bySecond)) return XCHG_FAILED;
    const std::vector<uint8_t> record = BuildClockRecord(m_settings.clock, byType);
    CommResult error = COMM_OK;
    const bool bDone = WriteSettingsRecord(record, error, XCHG_CLOCK_WRITE, XCHG_CLOCK_WRITE,
                                           static_cast<uint16_t>(byType << 8 | bySecond));
    return bDone ? XCHG_DONE : XCHG_FAILED;
}

int CDeviceSettingsExchange::WriteCalibration() {
    const auto record = BuildCalibrationRecord(m_settings.clock.m_nCalibration);
    CommResult error = COMM_OK;
    return WriteSettingsRecord(record, error, XCHG_CALIB_WRITE, XCHG_CALIB_WRITE) ? XCHG_DONE : XCHG_FAILED;
}

int CDeviceSettingsExchange::WriteSummerWinter(int nFlags) {
    const auto record = BuildSummerWinterRecord(m_settings.summerWinter);
    CommResult error = COMM_OK;
    return WriteSettingsRecord(record, error, XCHG_DST_WRITE, nFlags) ? XCHG_DONE : XCHG_FAILED;
}

int CDeviceSettingsExchange::WriteWifi() {
    uint8_t byType = 0, bySecond = 0;
    if (!Identify(byType, bySecond, kWifiSeries)) return XCHG_FAILED;
    const std::vector<uint16_t> regs = BuildWifiRegisters(m_settings.wifi);
    CommResult error = COMM_OK;
    for (size_t i = 0; i < regs.size(); ++i) {
        const uint8_t data[2] = {static_cast<uint8_t>(regs[i] >> 8), static_cast<uint8_t>(regs[i])};
        ModbusFrame frame{};
        const int nLength = m_comm.m_modbus.BuildWriteRegisterFrame(
            static_cast<uint16_t>(kWifiFirstRegister + i), data, frame, kFnWriteRegister);
        std::vector<uint8_t> reply;
        // The reply's contents are not examined; only its arrival counts.
        if (!SendAndReceive(std::span(frame.data(), nLength), reply, 8, kReplyTimeoutMs, error))
            return XCHG_FAILED;
    }
    // The module takes the summer/winter rule with its settings; a WiFi read
    // filled these fields from the device, so the write gives back what was read.
    return WriteSummerWinter(XCHG_WIFI_WRITE);
}

int CDeviceSettingsExchange::WriteRemoteWifi() {
    uint8_t byType = 0, bySecond = 0;
    if (!Identify(byType, bySecond, kRemoteWifiModule)) return XCHG_FAILED;
    const RemoteWifiBlock wire = SwapBytePairs(BuildRemoteWifiBlock(m_settings.remoteWifi));
    m_comm.ReportProgress(2, 0);
    ModbusFrame frame{};
    const int nLength = m_comm.m_modbus.BuildWriteRegistersFrame(0, kRemoteWifiBlockBytes / 2, wire, frame,
                                                                 kFnWriteRegisters);
    std::vector<uint8_t> reply;
    CommResult error = COMM_OK;
    if (!SendAndReceive(std::span(frame.data(), nLength), reply, 8, kRemoteWifiTimeoutMs, error)) {
        m_comm.ReportProgress(-1, 0);
        return XCHG_FAILED;
    }
    m_comm.ReportProgress(2, 100);
    m_comm.ReportProgress(-1, 0);
    return XCHG_DONE;
}

// ---- Reads

int CDeviceSettingsExchange::ReadClock() {
    std::vector<uint8_t> data;
    CommResult error = COMM_OK;
    if (!ReadSettingsRecord(data, 12, error, XCHG_CLOCK_READ)) return XCHG_FAILED;
    ApplyClockRead(data, m_settings.clock);
    if (m_pClockRefresh) m_pClockRefresh->OnClockFieldsRead(true);
    return XCHG_DONE;
}

int CDeviceSettingsExchange::ReadCalibration() {
    std::vector<uint8_t> data;
    CommResult error = COMM_OK;
    if (!ReadSettingsRecord(data, 4, error, XCHG_CALIB_READ)) return XCHG_FAILED;
    m_settings.clock.m_nCalibration = ParseCalibrationRead(data);
    if (m_pClockRefresh) m_pClockRefresh->OnClockFieldsRead(false);
    return XCHG_DONE;
}

bool CDeviceSettingsExchange::ReadSummerWinterInto(SummerWinterSettings& dst) {
    std::vector<uint8_t> data;
    CommResult error = COMM_OK;
    if (!ReadSettingsRecord(data, 12, error, XCHG_DST_READ)) return false;
    ApplySummerWinterRead(data, dst);
    return true;
}

int CDeviceSettingsExchange::ReadSummerWinter() {
    return ReadSummerWinterInto(m_settings.summerWinter) ? XCHG_DONE : XCHG_FAILED;
}

int CDeviceSettingsExchange::ReadWifi() {
    uint8_t byType = 0, bySecond = 0;
    if (!Identify(byType, bySecond, kWifiSeries)) return XCHG_FAILED;
    // Both reads land in copies first, so that a failure of the second leaves
    // the fields of the first as they were too.
    SummerWinterSettings dst = m_settings.summerWinter;
    if (!ReadSummerWinterInto(dst)) return XCHG_FAILED;
    std::vector<uint8_t> data;
    CommResult error = COMM_OK;
    if (!ReadSettingsRecord(data, 2 * kWifiReadRegisters, error, XCHG_WIFI_READ)) return XCHG_FAILED;
    m_settings.summerWinter = dst;
    ApplyWifiRead(data, m_settings.wifi);
    return XCHG_DONE;
}

int CDeviceSettingsExchange::ReadRemoteWifi() {
    uint8_t byType = 0, bySecond = 0;
    if (!Identify(byType, bySecond, kRemoteWifiModule)) return XCHG_FAILED;
    std::vector<uint8_t> data;
    CommResult error = COMM_OK;
    if (!ReadSettingsRecord(data, kRemoteWifiBlockBytes, error, XCHG_RWIFI_READ)) return XCHG_FAILED;
    ApplyRemoteWifiBlock(SwapBytePairs(data), m_settings.remoteWifi);
    return XCHG_DONE;
}
