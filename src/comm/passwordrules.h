#pragma once

#include <QString>

// The device's program password: at most 8 capital letters A to Z.
constexpr int kMaxPasswordChars = 8;
// String 602: the refusal of any other character.
constexpr int kPasswordCharsText = 602;

// The text as the password edit shows it: small letters a to z become capitals as they are typed.
QString UppercasePasswordTyping(const QString& strText);
// Whether every character is a capital letter A to Z (an empty text is).
bool IsPasswordText(const QString& strText);
