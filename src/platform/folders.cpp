#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

void SetApplicationNames() { QCoreApplication::setApplicationName(QStringLiteral("TamsoEditor")); }

QString ConfigFolderPath() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (path.isEmpty() || !QDir().mkpath(path)) return QString();
    return path;
}

namespace {
QString FileInConfigFolder(const QString& name) {
    const QString folder = ConfigFolderPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}
}  // namespace

QString SettingsFilePath() { return FileInConfigFolder(QStringLiteral("VeltoEditor.ini")); }

QString PlacesFilePath() { return FileInConfigFolder(QStringLiteral("Astro.Property")); }
