#pragma once

#include "toolkit/editvalidator.h"

// Hexadecimal digits only: typed a-f become capitals, other characters are
// dropped, and pasted, dropped or program-set text keeps only its digits.
class CHexValidator : public CEditValidator {
public:
    QString GetValidText() const override;
    void OnChar(QChar ch, int nRepeat = 1, int nFlags = 0) override;

    // Whether the key filter of the hexadecimal fields lets a key press
    // through: on the numeric keypad only Enter and the digits; elsewhere
    // digits, A to F, Backspace, Tab, Esc, Page Up and Down, End, Home, the
    // arrows and Delete.
    static bool KeyPasses(int nKey, bool bKeypad);
};
