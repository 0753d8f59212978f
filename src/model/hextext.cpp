#include "model/hextext.h"

bool IsHexDigit(QChar ch) {
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

std::optional<uint16_t> HexTextToWord(const QString& strText) {
    uint32_t nValue = 0;
    for (const QChar ch : strText) {
        if (!IsHexDigit(ch)) return std::nullopt;
        const char16_t c = ch.toUpper().unicode();
        const uint32_t nDigit = c <= u'9' ? c - u'0' : c - u'A' + 10;
        nValue = ((nValue << 4) | nDigit) & 0xFFFFu;
    }
    return static_cast<uint16_t>(nValue);
}

QString FilterHexText(const QString& strText) {
    QString strHex;
    for (const QChar ch : strText)
        if (IsHexDigit(ch)) strHex += ch.toUpper();
    return strHex;
}
