#include "comm/iostatuspoll.h"

#include <algorithm>
#include <vector>

#include "comm/commdispatcher.h"
#include "comm/devicesettingsexchange.h"
#include "comm/exchangeflags.h"

namespace {
constexpr int kClockBytes = 12;  // year, month, day, hour, minute, second as big-endian words
// Address, function and byte count before the data, the CRC after it.
constexpr int kClockReplyBytes = 3 + kClockBytes + 2;

int ClockWord(const std::vector<uint8_t>& data, int nIndex) {
    return (int(data[size_t(2 * nIndex)]) << 8) | data[size_t(2 * nIndex + 1)];
}
}  // namespace

CIOStatusPoll::CIOStatusPoll(CCommDispatcher& comm, CDeviceSettingsExchange& exchange)
    : m_pfnDelayMs(comm.m_pfnDelayMs), m_comm(comm), m_exchange(exchange) {}

void CIOStatusPoll::Delay(int nMs) const {
    if (m_pfnDelayMs) m_pfnDelayMs(nMs);
}

bool CIOStatusPoll::PollOnce(const IoPollSettings& settings, IIoStatusSink& sink) {
    // Every other exchange of the program talks to address 0.
    struct AddressScope {
        CModBus& modbus;
        ~AddressScope() { modbus.m_bySlaveAddress = 0; }
    } address{m_comm.m_modbus};
    m_comm.m_modbus.m_bySlaveAddress = static_cast<uint8_t>(settings.nDeviceAddress & 0xFF);

    Delay(settings.nPollDelayMs);
    CSerialLink& link = m_comm.Link();
    const CSerialLink::LineTally beforeClock = link.Tally();
    std::vector<uint8_t> clock;
    bool bClock = false;
    for (int nAttempt = 0; nAttempt < kClockAttempts && !bClock; ++nAttempt) {
        // A late reply to the failed attempt is dropped, not read as the next one's.
        if (nAttempt > 0) link.CommDrain(CDeviceSettingsExchange::kSettingsReadTimeoutMs);
        CommResult error = COMM_OK;
        bClock = m_exchange.ReadSettingsRecord(clock, kClockBytes, error, XCHG_CLOCK_READ);
    }
    // Also when the clock failed: the next poll must not read them either.
    link.CommDropOwedReplies(beforeClock, kClockReplyBytes, CDeviceSettingsExchange::kSettingsReadTimeoutMs);
    if (!bClock || clock.size() < size_t(kClockBytes)) return false;
    sink.ShowDeviceTime(QStringLiteral("%1:%2:%3")
                            .arg(ClockWord(clock, 3))
                            .arg(ClockWord(clock, 4))
                            .arg(ClockWord(clock, 5)));

    Delay(settings.nPollDelayMs);
    CommResult lastError = COMM_OK;
    if (ReadAreas(settings.view, settings.nPollDelayMs, sink, lastError)) return true;
    m_comm.AppendTransferLog(QStringLiteral("Read Data Error!\n"));
    if (lastError >= COMM_TIMEOUT)
        m_comm.AppendTransferLog(QStringLiteral("TimeOut!\n"));
    else if (lastError != COMM_OK)
        m_comm.AppendTransferLog(QStringLiteral("Connection Error!\n"));
    return false;
}

bool CIOStatusPoll::ReadAreas(IoStatusView view, int nPollDelayMs, IIoStatusSink& sink,
                              CommResult& lastError) {
    lastError = COMM_OK;
    for (const IoStatusArea& area : IoStatusAreasOf(view))
        if (!ReadArea(area, nPollDelayMs, sink, lastError)) return false;
    return true;
}

bool CIOStatusPoll::ReadArea(const IoStatusArea& area, int nPollDelayMs, IIoStatusSink& sink,
                             CommResult& lastError) {
    CSerialLink& link = m_comm.Link();
    const CModBus& modbus = m_comm.m_modbus;
    std::vector<uint8_t> data;
    data.reserve(size_t(area.nDataBytes));
    uint16_t wRegister = area.wFirstRegister;
    while (data.size() < size_t(area.nDataBytes)) {
        ModbusFrame frame{};
        const int nLength = modbus.BuildReadFrame(wRegister, area.wQuantity, frame, area.byFunction);
        const std::span<const uint8_t> request(frame.data(), size_t(nLength));
        const CSerialLink::LineTally beforeRequest = link.Tally();
        std::vector<uint8_t> reply;
        const bool bRead = ReadReply(request, uint16_t(area.nReplyBytes), reply, lastError);
        // Whether or not the poll goes on, no later request may read them.
        link.CommDropOwedReplies(beforeRequest, size_t(area.nReplyBytes), kReadTimeoutMs);
        if (!bRead) return false;
        lastError = COMM_OK;
        if (const int nCode = modbus.CheckReadReply(reply, area.byFunction); nCode != COMM_OK) {
            m_comm.AppendTransferLog(modbus.ErrorText(nCode) + QLatin1Char('\n'));
            return false;
        }
        // The data bytes follow the count byte; the check has matched the count to the length.
        const size_t nCount = std::min<size_t>(reply[2], size_t(area.nDataBytes) - data.size());
        if (nCount == 0) return false;
        data.insert(data.end(), reply.begin() + 3, reply.begin() + 3 + std::ptrdiff_t(nCount));
        wRegister = uint16_t(wRegister + area.wRegisterStep);
        const bool bMissing = data.size() < size_t(area.nDataBytes);
        if (bMissing || area.bDelayAfterLast) Delay(nPollDelayMs);
    }
    const std::vector<IoStatusCell> cells = DecodeIoStatusArea(area, data);
    sink.ShowCells(cells);
    return true;
}

bool CIOStatusPoll::ReadReply(std::span<const uint8_t> request, uint16_t wReplyBytes,
                              std::vector<uint8_t>& reply, CommResult& lastError) {
    CSerialLink& link = m_comm.Link();
    if (!link.CommWrite(request, lastError)) return false;
    for (int nAttempt = 0; nAttempt < kReadAttempts; ++nAttempt) {
        if (nAttempt > 0) {
            // A late reply to the earlier send is dropped first, not read as the repeat's.
            link.CommDrain(kReadTimeoutMs);
            // The repeat's send is not judged: its read tells.
            CommResult ignored = COMM_OK;
            link.CommWrite(request, ignored);
        }
        uint16_t wExpected = wReplyBytes;
        if (link.CommRead(reply, wExpected, lastError, kReadTimeoutMs)) return true;
    }
    return false;
}
