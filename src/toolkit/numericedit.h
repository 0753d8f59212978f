#pragma once

#include "toolkit/numericvalidator.h"
#include "toolkit/validedit.h"

// A line edit for decimal numbers; the validator part holds its rules.
class CNumericEdit : public CValidEdit, public CNumericValidator {
    Q_OBJECT
public:
    explicit CNumericEdit(int nMaxWholeDigits = 9, int nMaxDecimalPlaces = 4, QWidget* pParent = nullptr);

    QString GetValidText() const override { return CNumericValidator::GetValidText(); }
    void Revalidate() override { CValidEdit::Revalidate(); }
    bool AllowChar(QChar ch) override { return CValidEdit::AllowChar(ch); }
};
