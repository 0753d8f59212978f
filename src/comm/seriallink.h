#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "comm/commresult.h"
#include "platform/serialport.h"

class ISerialLinkHost;
class IUiServices;

// The program's one serial connection to the device: opens the chosen port with
// given line settings, writes one frame, reads one reply of an expected length
// within a time-out and closes the port. Frames are built and judged by CModBus;
// this layer only moves bytes, measures time and recognises an exception reply
// when a read times out. The main frame owns one link, so a second open closes
// the first port. Everything runs on the calling thread.
class CSerialLink {
public:
    CSerialLink(IUiServices& ui, ISerialLinkHost& host);
    CSerialLink(const CSerialLink&) = delete;
    CSerialLink& operator=(const CSerialLink&) = delete;

    // The port chosen by the user: "COMn" is entry n of SerialPort::AvailablePorts
    // when it was chosen, 0 until one is chosen. The port is kept by its device
    // path, so that a changed port list never sends to another device; without a
    // path, entry n of the list now is opened.
    int m_nComPort = 0;
    QString m_strDevicePath;
    bool m_bPortOpen = false;

    // The device path that m_nComPort and m_strDevicePath name now.
    QString PortPath() const;

    // Parity code 0 none, 1 odd, 2 even; stop-bits code 0 one, 2 two. On failure a
    // message box names it and no port stays open.
    bool CommOpen(int baudRate, int byteSize, int parityCode, int stopBitsCode);
    void CommClose();

    // Discards anything left from an earlier exchange, then sends the frame. A
    // write that does not send every byte fails with a port error code (commresult.h).
    bool CommWrite(std::span<const uint8_t> frame, CommResult& error);

    // Reads a reply of `expectedLength` bytes into `reply` (which then holds what
    // arrived, also on failure). A 17-byte start reply where 19 were expected is
    // complete when it is the short form, and `expectedLength` becomes 17. At the
    // time-out: exactly 5 bytes forming an exception reply give 9011; anything
    // else logs the time-out line and gives 9000. A port failure gives a port
    // error code (commresult.h).
    bool CommRead(std::vector<uint8_t>& reply, uint16_t& expectedLength, CommResult& error, int timeoutMs);

    // Reads and drops whatever arrives for `nMs`, and beyond that until the
    // line has been quiet for kDrainQuietMs (a reply under way is dropped
    // whole), at most for `nMs` more. A caller that sends a request again
    // after a failed read drains for the read's time-out first: the device's
    // late reply to the earlier send then cannot be taken for the reply to
    // the repeat. Stops early when the line fails (the next exchange reports it).
    void CommDrain(int nMs);

    // What the link has sent and taken from the line so far. A caller that
    // may send a request more than once takes the tally before the first send.
    struct LineTally {
        uint64_t nFramesSent = 0;
        uint64_t nBytesTaken = 0;  // read or dropped
    };
    LineTally Tally() const { return m_tally; }

    // Waits out the replies still owed to a request sent, once or more, since
    // `since`: each send is owed a reply of `nReplyBytes`, and every byte
    // taken since counts against them. A device may answer each send, the
    // first late and the others after it; read after the request is done,
    // such a reply would be taken for another request's. Reads and drops what
    // arrives until the owed bytes have come, or until the line has been
    // quiet for `nQuietMs` since the last send and the last byte. A device
    // that never answered costs no more wait: the read that gave up has
    // already waited that long since the last send. Stops early when the line
    // fails (the next exchange reports it).
    void CommDropOwedReplies(const LineTally& since, size_t nReplyBytes, int nQuietMs);

    // Runs between the slices of a read's wait when set (a caller that keeps
    // its windows painting while it waits).
    std::function<void()> m_pfnWhileWaiting;

    // The line the link talks on: this machine's serial port, unless a device
    // emulated in memory is put in its place (null: the port again).
    // The times of the last send and byte are on the line's own clock.
    void UseLine(ISerialLine* pLine) {
        m_pLine = pLine ? pLine : &m_port;
        m_lastSent = m_lastByte = {};
    }

    // Short enough for the windows to repaint smoothly while a reply is awaited.
    static constexpr int kReadSliceMs = 25;
    // Far longer than a device pauses between the bytes of one reply.
    static constexpr int kDrainQuietMs = 100;

private:
    using Clock = ISerialLine::Clock;
    // Counts bytes taken from the line and notes when they came.
    void Took(int nBytes);

    LineTally m_tally;
    Clock::time_point m_lastSent;  // when the last frame had been sent
    Clock::time_point m_lastByte;  // when bytes were last taken from the line

    IUiServices& m_ui;
    ISerialLinkHost& m_host;
    SerialPort m_port;
    ISerialLine* m_pLine = &m_port;
};
