#include "app/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtChineseTranslation(QTranslator& translator, const QString& strFolder) {
    const QString strFrom =
        strFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : strFolder;
    return translator.load(QStringLiteral("qtbase_zh_CN"), strFrom) &&
           QCoreApplication::installTranslator(&translator);
}
