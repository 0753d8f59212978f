#include "comm/commport.h"

#include "platform/serialport.h"

namespace {
// The port numbers that the configuration dialog offers.
constexpr int kMaxComPort = 256;
}  // namespace

std::vector<CommPort> ListOpenablePorts() {
    std::vector<CommPort> ports;
    const QStringList paths = SerialPort::AvailablePorts();
    for (int i = 0; i < paths.size() && i < kMaxComPort; ++i) {
        SerialPort port;
        if (!port.Open(paths[i])) continue;
        port.Close();
        ports.push_back({i + 1, paths[i]});
    }
    return ports;
}

QString ComPortName(int nNumber) { return QStringLiteral("COM%1").arg(nNumber); }
