#pragma once

// Installs the reader through which the model's block drawing shows the
// family settings (analog thresholds and gains, time block states and week
// cams, Modbus and WiFi settings) in legends and time texts. Part of the
// block library's registration; calling it again is harmless.
void RegisterBlockDrawing();
