#pragma once

#include <QString>

#include "comm/devicesettings.h"

class ProfileTexts;

// The network passwords and the key code the device dialogs start with. They
// live in settings, not in code: the program's built-in settings file, which a
// user's profile group "DeviceDefaults" can override.
struct DeviceDefaults {
    QString strWifiPassword;
    QString strRemoteWifiPassword;
    QString strRemoteWifiKeyCode;
};

// The built-in values, each replaced by the profile's text when `pProfile` has one.
DeviceDefaults LoadDeviceDefaults(const ProfileTexts* pProfile = nullptr);
// Puts the defaults into fresh dialog fields.
void ApplyDeviceDefaults(const DeviceDefaults& defaults, DeviceSettings& settings);
