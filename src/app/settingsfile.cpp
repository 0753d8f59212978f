#include "app/settingsfile.h"

#include "platform/utf16textfile.h"

QString LanguageLine(bool bChinese) {
    return QStringLiteral("language=%1\n").arg(bChinese ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
}

LanguageSetting ReadLanguageSetting(const QString& strPath) {
    LanguageSetting setting;
    QString text;
    if (ReadUtf16TextFile(strPath, &text, &setting.strError))
        setting.bChinese = text.contains(QStringLiteral("zh_CN"));
    return setting;
}

bool WriteLanguageSetting(const QString& strPath, bool bChinese, QString* pError) {
    return WriteUtf16TextFile(strPath, LanguageLine(bChinese), pError);
}
