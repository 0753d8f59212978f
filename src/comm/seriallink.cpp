#include "comm/seriallink.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "comm/seriallinkhost.h"
#include "platform/uiservices.h"

namespace {
// Enough for the longest frame at the slowest line speed the program offers.
constexpr int kWriteTimeoutMs = 3000;
// Waits this long or longer move the progress bar.
constexpr int kProgressWaitMs = 10000;
}  // namespace

CSerialLink::CSerialLink(IUiServices& ui, ISerialLinkHost& host) : m_ui(ui), m_host(host) {}

QString CSerialLink::PortPath() const {
    return m_strDevicePath.isEmpty() ? SerialPort::ComPortPath(m_nComPort) : m_strDevicePath;
}

bool CSerialLink::CommOpen(int baudRate, int byteSize, int parityCode, int stopBitsCode) {
    if (m_bPortOpen || m_pLine->IsOpen()) {
        CommClose();
        m_bPortOpen = false;
    }
    if (!m_pLine->Open(PortPath())) {
        m_ui.Stop(QStringLiteral("This Port is not ready!, Error Code=[%1]").arg(m_pLine->LastError()));
        return false;
    }
    m_pLine->Purge();
    // Only the line settings change; flow control stays as the port has it.
    if (!m_pLine->Configure(baudRate, byteSize, parityCode, stopBitsCode)) {
        m_ui.Stop(QStringLiteral("Communication Port Connection Error, Pease Check!"));
        CommClose();
        return false;
    }
    m_pLine->SetDtr(true);
    m_bPortOpen = true;
    return true;
}

void CSerialLink::CommClose() {
    if (!m_pLine->IsOpen()) return;
    m_bPortOpen = false;
    m_pLine->SetDtr(false);
    m_pLine->Purge();
    m_pLine->Close();
}

bool CSerialLink::CommWrite(std::span<const uint8_t> frame, CommResult& error) {
    m_pLine->ClearError();
    // Nothing left over from an earlier exchange may be read as this frame's reply.
    m_pLine->Purge();
    if (!m_pLine->Write(frame.data(), static_cast<int>(frame.size()), kWriteTimeoutMs)) {
        error = PortErrorResult(m_pLine->LastError());
        return false;
    }
    ++m_tally.nFramesSent;
    m_lastSent = m_pLine->Now();
    return true;
}

void CSerialLink::Took(int nBytes) {
    if (nBytes <= 0) return;
    m_tally.nBytesTaken += static_cast<uint64_t>(nBytes);
    m_lastByte = m_pLine->Now();
}

bool CSerialLink::CommRead(std::vector<uint8_t>& reply, uint16_t& expectedLength, CommResult& error,
                           int timeoutMs) {
    const Clock::time_point start = m_pLine->Now();
    reply.assign(expectedLength, 0);
    size_t total = 0;
    for (;;) {
        const int n =
            m_pLine->Read(reply.data() + total, static_cast<int>(expectedLength - total), kReadSliceMs);
        if (n < 0) {
            error = PortErrorResult(m_pLine->LastError());
            m_pLine->ClearError();
            reply.resize(total);
            return false;
        }
        Took(n);
        total += static_cast<size_t>(n);
        if (total >= expectedLength) return true;
        // The short replies to the download and upload start frames are complete at 17 bytes.
        if (total == 17 && expectedLength == 19 &&
            ((reply[1] == 100 && reply[3] == 0x88 && reply[4] == 0x99) ||
             (reply[1] == 102 && (reply[3] < 0x22 || reply[3] == 0xFF)))) {
            expectedLength = 17;
            reply.resize(17);
            return true;
        }
        if (m_pfnWhileWaiting) m_pfnWhileWaiting();
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_pLine->Now() - start).count();
        if (timeoutMs >= kProgressWaitMs)
            m_host.ReportProgress(2, static_cast<int>(elapsed * 100 / timeoutMs));
        if (elapsed >= timeoutMs) {
            reply.resize(total);
            if (total == 5 && (reply[1] & 0x80) && reply[2] != 0) {
                error = COMM_EXCEPTION_REPLY;
                return false;
            }
            m_pLine->ClearError();
            m_host.AppendTransferLog(
                QStringLiteral("Time Out! Can't Read Data in %1 Seconds, Please check!\n")
                    .arg(timeoutMs / 1000));
            error = COMM_TIMEOUT;
            return false;
        }
    }
}

void CSerialLink::CommDrain(int nMs) {
    const Clock::time_point start = m_pLine->Now();
    const Clock::time_point end = start + std::chrono::milliseconds(nMs);
    const Clock::time_point latest = end + std::chrono::milliseconds(nMs);
    Clock::time_point lastArrival = start;
    std::array<uint8_t, 256> scrap;
    for (;;) {
        const int n = m_pLine->Read(scrap.data(), static_cast<int>(scrap.size()), kReadSliceMs);
        if (n < 0) return;
        Took(n);
        const Clock::time_point now = m_pLine->Now();
        if (n > 0) lastArrival = now;
        if (now >= latest || (now >= end && now - lastArrival >= std::chrono::milliseconds(kDrainQuietMs)))
            return;
        if (m_pfnWhileWaiting) m_pfnWhileWaiting();
    }
}

void CSerialLink::CommDropOwedReplies(const LineTally& since, size_t nReplyBytes, int nQuietMs) {
    const uint64_t nOwed = (m_tally.nFramesSent - since.nFramesSent) * nReplyBytes;
    const auto quiet = std::chrono::milliseconds(nQuietMs);
    std::array<uint8_t, 256> scrap;
    for (;;) {
        const uint64_t nTaken = m_tally.nBytesTaken - since.nBytesTaken;
        if (nTaken >= nOwed || m_pLine->Now() - std::max(m_lastSent, m_lastByte) >= quiet) return;
        // No more than is owed: what follows belongs to the next request.
        const int n = m_pLine->Read(
            scrap.data(), static_cast<int>(std::min<uint64_t>(nOwed - nTaken, scrap.size())), kReadSliceMs);
        if (n < 0) return;
        Took(n);
        if (m_pfnWhileWaiting) m_pfnWhileWaiting();
    }
}
