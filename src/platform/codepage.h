#pragma once

#include <QByteArray>
#include <QString>

// Conversions go through the C library's iconv; they throw std::runtime_error
// only when the system lacks the converter.

// The double-byte code pages of the device's character sets.
enum class CodePage {
    Gbk = 936,   // Simplified Chinese
    Big5 = 950,  // Traditional Chinese
};

// UTF-16 text to the code page's bytes. A character the code page lacks (and
// an unpaired surrogate) becomes one '?' byte.
QByteArray UnicodeToCodePage(const QString& text, CodePage cp);

// Code page bytes to UTF-16 text. A byte that does not start a valid character
// becomes U+FFFD and decoding resumes at the next byte; a lead byte cut off at
// the end becomes U+FFFD.
QString CodePageToUnicode(const QByteArray& bytes, CodePage cp);
