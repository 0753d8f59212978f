#pragma once

#include "comm/commdispatcher.h"
#include "comm/devicesettings.h"
#include "comm/devicesettingsexchange.h"
#include "dispatcherfakes.h"
#include "emulateddevice.h"

// The program's side of the device settings exchanges, over the emulated
// device: the dispatcher with its fake frame, message boxes and dialogs, and
// the settings exchange on it.
struct SettingsExchangeRig {
    EmulatedDevice m_device;
    FakeUiServices m_ui;
    FakeCommFrame m_frame;
    FakeDeviceDialogs m_dialogs;
    CCommDispatcher m_dispatcher{m_ui, m_frame, m_dialogs};
    DeviceSettings m_settings;
    CDeviceSettingsExchange m_exchange{m_dispatcher, m_settings};
};
