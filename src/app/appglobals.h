#pragma once

#include <cstdint>

// Settings of the whole run that many windows read.

// The Chinese user interface is on (the settings file named it at start-up).
extern bool g_bChineseUi;
// Hardware code of the active project; 0x5188 until a project sets it.
extern uint16_t g_wHardwareType;
// File/New opens the project properties of the new project.
extern bool g_bPropertiesOnNew;
