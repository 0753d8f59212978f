#pragma once

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "model/shellservices.h"

// Puts back what the shell's start-up and a case's settings leave in the
// process-wide globals: the English interface, the default hardware code,
// the Properties sheet shown at a new file.
inline void ResetShellGlobals() {
    g_bChineseUi = false;
    g_wHardwareType = kDefaultHardwareType;
    g_bPropertiesOnNew = true;
    g_mapChineseText.clear();
    g_mapMenuTitles.clear();
}
