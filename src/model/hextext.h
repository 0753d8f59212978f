#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Hexadecimal texts of the communication, mask and parameter fields: what
// the user types there and what the pages store. Only 0-9, A-F and a-f are
// digits; a text with any other character is no number.

// True for 0-9, A-F and a-f.
bool IsHexDigit(QChar ch);
// The text's value kept to its low 16 bits; an empty text gives 0, a text
// with a character that is no hexadecimal digit gives none.
std::optional<uint16_t> HexTextToWord(const QString& strText);
// The text's hexadecimal digits in capitals, every other character dropped:
// the form a hexadecimal field shows whatever way the text came in.
QString FilterHexText(const QString& strText);
