#pragma once

#include <QString>

#include "comm/devicesettings.h"

class QSettings;

// The network passwords and the key code the device dialogs start with. They
// live in settings, not in code: the program's built-in settings file, which a
// user's profile group "DeviceDefaults" can override.
struct DeviceDefaults {
    QString strWifiPassword;
    QString strRemoteWifiPassword;
    QString strRemoteWifiKeyCode;
};

// The built-in values, each replaced by the profile's when `pProfile` has it.
DeviceDefaults LoadDeviceDefaults(const QSettings* pProfile = nullptr);
// Puts the defaults into fresh dialog fields.
void ApplyDeviceDefaults(const DeviceDefaults& defaults, DeviceSettings& settings);
