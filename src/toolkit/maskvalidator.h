#pragma once

#include <vector>

#include "toolkit/editvalidator.h"
#include "toolkit/masksymbol.h"

// Fixed-format text such as a time "##:##": one mask character a position,
// '#' for a decimal digit, any other character a literal. The edit works in
// overwrite mode and keeps the longest prefix that matches the mask.
class CMaskValidator : public CEditValidator {
public:
    explicit CMaskValidator(const QString& strMask = QString());

    QString GetValidText() const override;
    void OnChar(QChar ch, int nRepeat = 1, int nFlags = 0) override;
    void OnKeyDown(int nKey, int nRepeat = 1, int nFlags = 0) override;

    // A different mask is stored and the text re-validated.
    void SetMask(const QString& strMask);
    QString GetMask() const { return m_strMask; }
    // The window text without its non-digits ("01:00" gives "0100").
    QString GetDigits() const;

private:
    const CMaskSymbol* FindSymbol(QChar chMask) const;

    QString m_strMask;
    std::vector<CMaskSymbol> m_symbols;
};
