#pragma once

#include <QString>
#include <vector>

// One serial port as the user chooses it: "COMn" (n counts from 1 in the sorted
// port list) with the device path it stood for when it was listed.
struct CommPort {
    int nNumber = 0;  // 0: none chosen
    QString strPath;
};

// The ports of this machine that open now, as "COMn" with their device paths.
// Each is opened exclusively for reading and writing and closed at once; ports
// that do not open are left out silently.
std::vector<CommPort> ListOpenablePorts();

// The entry text of a port in a list: "COMn".
QString ComPortName(int nNumber);
