#pragma once

#include <QByteArray>
#include <QString>

// The application's own small text files (the settings file and the places
// file): UTF-16 little-endian text without a byte-order mark.

QByteArray ToUtf16Le(const QString& text);
// A trailing odd byte is not a character and is dropped.
QString FromUtf16Le(const QByteArray& bytes);

// Reads the whole file into pText. A missing file reads as empty text. False
// with the reason in pError when the file exists but cannot be read.
bool ReadUtf16TextFile(const QString& strPath, QString* pText, QString* pError);

// Replaces the file by the text, creating its folder when missing. The text
// goes to a temporary file beside it first, so a failed write leaves the old
// file as it was. False with the reason in pError.
bool WriteUtf16TextFile(const QString& strPath, const QString& text, QString* pError);
