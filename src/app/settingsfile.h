#pragma once

#include <QString>

// The settings file "VeltoEditor.ini": UTF-16 little-endian text without a
// byte-order mark holding the one line "language=zh_CN\n" or
// "language=en_US\n".

// Result of reading the settings file.
struct LanguageSetting {
    bool bChinese = false;  // "zh_CN" occurs in the file (case-sensitive)
    QString strError;       // a read failure, to be shown; empty when none
};

// Reads the file at strPath. A missing or empty file means English without an error.
LanguageSetting ReadLanguageSetting(const QString& strPath);

// Rewrites the whole file with its one line for the language. False with a
// message in strError when the file cannot be written; the old file then stays.
bool WriteLanguageSetting(const QString& strPath, bool bChinese, QString* pError);

// The line the file holds for a language.
QString LanguageLine(bool bChinese);
