#include "app/settingsfile.h"

#include <QFile>
#include <QSaveFile>

namespace {
QByteArray ToUtf16Le(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QString FromUtf16Le(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<uint8_t>(bytes[i]);
        const auto hi = static_cast<uint8_t>(bytes[i + 1]);
        text.append(QChar(static_cast<char16_t>(lo | (hi << 8))));
    }
    return text;
}
}  // namespace

QString LanguageLine(bool bChinese) {
    return QStringLiteral("language=%1\n").arg(bChinese ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
}

LanguageSetting ReadLanguageSetting(const QString& strPath) {
    LanguageSetting setting;
    QFile file(strPath);
    if (!file.exists()) return setting;
    if (!file.open(QIODevice::ReadOnly)) {
        setting.strError =
            QStringLiteral("Cannot read the settings file %1: %2").arg(strPath, file.errorString());
        return setting;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setting.strError =
            QStringLiteral("Cannot read the settings file %1: %2").arg(strPath, file.errorString());
        return setting;
    }
    setting.bChinese = FromUtf16Le(bytes).contains(QStringLiteral("zh_CN"));
    return setting;
}

bool WriteLanguageSetting(const QString& strPath, bool bChinese, QString* pError) {
    QSaveFile file(strPath);
    const QByteArray bytes = ToUtf16Le(LanguageLine(bChinese));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (pError)
            *pError =
                QStringLiteral("Cannot write the settings file %1: %2").arg(strPath, file.errorString());
        return false;
    }
    return true;
}
