#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "comm/commresult.h"
#include "comm/iostatustable.h"

class CCommDispatcher;
class CDeviceSettingsExchange;

// Where a poll shows what it read: the device time and, as each area is
// complete, the cells of its values.
class IIoStatusSink {
public:
    virtual ~IIoStatusSink() = default;
    virtual void ShowDeviceTime(const QString& strTime) = 0;
    virtual void ShowCells(std::span<const IoStatusCell> cells) = 0;
};

// What one poll asks of the device: the slave address (frames carry its low
// byte), the wait before the clock read, between the clock and the areas and
// after the replies of the multi-request areas, and the view whose areas it reads.
struct IoPollSettings {
    int nDeviceAddress = 0;
    int nPollDelayMs = kMinPollDelayMs;
    IoStatusView view = IoStatusView::inputsOutputs;
};

// One poll of the I/O status overview on the program's serial link, which
// the caller has opened with the overview's line settings: the device clock
// (up to three attempts), then every area of the view with standard Modbus
// reads, each request read up to three times (sent again before each repeat).
// A reply is never taken for that of another request: before a repeat the
// line is drained for one more time-out, and a request sent more than once is
// owed a reply to every send, which is waited out before the poll sends a
// different request or ends (until the owed replies have come or the line has
// been quiet for a time-out).
// Replies are checked (length, address, function, CRC) before their bytes are
// used. The slave address is the polled device's only during the poll.
class CIOStatusPoll {
public:
    static constexpr int kClockAttempts = 3;
    static constexpr int kReadAttempts = 3;
    static constexpr int kReadTimeoutMs = 1000;

    CIOStatusPoll(CCommDispatcher& comm, CDeviceSettingsExchange& exchange);

    // The wait between steps; the dispatcher's unless replaced.
    std::function<void(int nMs)> m_pfnDelayMs;

    // False when the clock never answered or an area failed; an area's
    // failure logs "Read Data Error!" and what failed ("TimeOut!" for
    // time-outs and exception replies, "Connection Error!" for the port).
    // Areas shown before a failure stay shown.
    bool PollOnce(const IoPollSettings& settings, IIoStatusSink& sink);
    // Reads the view's areas in order and shows each one complete. False at
    // the first failure, with the port layer's last result code in `lastError`
    // (0 when a reply failed its check, whose text is then logged).
    bool ReadAreas(IoStatusView view, int nPollDelayMs, IIoStatusSink& sink, CommResult& lastError);

private:
    bool ReadArea(const IoStatusArea& area, int nPollDelayMs, IIoStatusSink& sink, CommResult& lastError);
    // Sends the request and reads its reply, up to kReadAttempts times.
    bool ReadReply(std::span<const uint8_t> request, uint16_t wReplyBytes, std::vector<uint8_t>& reply,
                   CommResult& lastError);
    void Delay(int nMs) const;

    CCommDispatcher& m_comm;
    CDeviceSettingsExchange& m_exchange;
};
