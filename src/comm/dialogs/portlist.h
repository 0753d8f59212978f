#pragma once

#include <vector>

#include "comm/commport.h"

class QComboBox;

// The port lists of the communication dialogs: one entry "COMn (device path)"
// per port, carrying its number and path.

// Fills `list` with `ports` and selects the entry of `chosen`, found by its
// device path (by its number when it has none); the first entry when it is
// not listed (as with number 0, no port chosen yet).
void FillPortList(QComboBox& list, const std::vector<CommPort>& ports, const CommPort& chosen);
// The port of the selected entry; number 0 when nothing is selected.
CommPort SelectedPortOf(const QComboBox& list);
