#include "app/appglobals.h"

#include "model/shellservices.h"

bool g_bChineseUi = false;
uint16_t g_wHardwareType = kDefaultHardwareType;
bool g_bPropertiesOnNew = true;
