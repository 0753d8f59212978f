#include "platform/modulelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

QFunctionPointer ResolveModuleFunction(const char* pszModule, const char* pszSymbol) {
    QStringList folders;
    if (QCoreApplication::instance()) folders.append(QCoreApplication::applicationDirPath());
    folders.append(QStringLiteral(TAMSO_MODULE_DIR));
    const QString strFile = QStringLiteral("lib%1.so").arg(QLatin1String(pszModule));
    for (const QString& strFolder : folders) {
        const QString strPath = QDir(strFolder).filePath(strFile);
        if (!QLibrary::isLibrary(strPath) || !QDir().exists(strPath)) continue;
        // The library stays loaded when this QLibrary goes: the function stays valid.
        QLibrary library(strPath);
        if (QFunctionPointer pfn = library.resolve(pszSymbol)) return pfn;
    }
    return nullptr;
}
