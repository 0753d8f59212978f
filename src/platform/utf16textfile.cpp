#include "platform/utf16textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/uitexts.h"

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

bool ReadUtf16TextFile(const QString& strPath, QString* pText, QString* pError) {
    pText->clear();
    QFile file(strPath);
    if (!file.exists()) return true;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (pError)
            *pError = UiText(30190, QStringLiteral("Cannot read %1: %2")).arg(strPath, file.errorString());
        return false;
    }
    *pText = FromUtf16Le(bytes);
    return true;
}

bool WriteUtf16TextFile(const QString& strPath, const QString& text, QString* pError) {
    const QString strFolder = QFileInfo(strPath).absolutePath();
    if (!QDir().mkpath(strFolder)) {
        if (pError) *pError = UiText(30191, QStringLiteral("Cannot create the folder %1")).arg(strFolder);
        return false;
    }
    QSaveFile file(strPath);
    const QByteArray bytes = ToUtf16Le(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (pError)
            *pError = UiText(30192, QStringLiteral("Cannot write %1: %2")).arg(strPath, file.errorString());
        return false;
    }
    return true;
}
