#include "comm/devicedefaults.h"

#include <QSettings>

#include "platform/profiletexts.h"

static void InitDeviceDefaultsResource() { Q_INIT_RESOURCE(devicedefaults); }

namespace {
const char* const kGroup = "DeviceDefaults";
}  // namespace

DeviceDefaults LoadDeviceDefaults(const ProfileTexts* pProfile) {
    InitDeviceDefaultsResource();
    const QSettings builtIn(QStringLiteral(":/devicedefaults.ini"), QSettings::IniFormat);
    const auto value = [&](const char* pszKey) {
        const QString strKey = QStringLiteral("%1/%2").arg(QLatin1String(kGroup), QLatin1String(pszKey));
        const std::optional<QString> text = pProfile ? pProfile->Text(strKey) : std::nullopt;
        return text ? *text : builtIn.value(strKey).toString();
    };
    return {value("WifiPassword"), value("RemoteWifiPassword"), value("RemoteWifiKeyCode")};
}

void ApplyDeviceDefaults(const DeviceDefaults& defaults, DeviceSettings& settings) {
    settings.wifi.m_strPassword = defaults.strWifiPassword;
    settings.remoteWifi.m_strPassword = defaults.strRemoteWifiPassword;
    settings.remoteWifi.m_strKeyCode = defaults.strRemoteWifiKeyCode;
}
