#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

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

class CIconv;

// Decodes many short texts of one code page with one converter, for readers
// that decode character by character (opening a converter costs far more than
// decoding one character). Each Decode gives what CodePageToUnicode gives.
class CCodePageDecoder {
public:
    explicit CCodePageDecoder(CodePage cp);
    ~CCodePageDecoder();
    CCodePageDecoder(const CCodePageDecoder&) = delete;
    CCodePageDecoder& operator=(const CCodePageDecoder&) = delete;

    QString Decode(const char* pBytes, qsizetype nBytes);

private:
    std::unique_ptr<CIconv> m_pConv;
    QByteArray m_utf16;  // kept between calls so that its memory is reused
};
