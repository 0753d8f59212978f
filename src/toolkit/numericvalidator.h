#pragma once

#include <QLocale>
#include <limits>

#include "toolkit/editvalidator.h"

// Flags of the numeric validator (CEditValidator::ModifyFlags).
namespace numflag {
constexpr unsigned BeepOutOfRange = 0x0001;
constexpr unsigned BeepIfEmpty = 0x0002;
constexpr unsigned AdjustOutOfRange = 0x0004;
constexpr unsigned AdjustIfEmpty = 0x0008;
constexpr unsigned FocusBackOutOfRange = 0x0010;
constexpr unsigned FocusBackIfEmpty = 0x0020;
constexpr unsigned MessageOutOfRange = 0x0040;  // with FocusBackOutOfRange
constexpr unsigned MessageIfEmpty = 0x0080;     // with FocusBackIfEmpty
constexpr unsigned PadWithZerosBefore = 0x0100;
constexpr unsigned PadWithZerosAfter = 0x0200;
constexpr unsigned KeepEmpty = 0x0400;
constexpr unsigned RemoveLeadingZeros = 0x0800;
constexpr unsigned NoNegative = 0x1000;
constexpr unsigned AddDecimalAfterMaxWhole = 0x2000;
constexpr unsigned PadWithZerosAlways = 0x4000;
constexpr unsigned PadWithZerosAfterEdit = 0x8000;
constexpr unsigned OnLeavingMask = 0x0FFF;
}  // namespace numflag

// Decimal numbers with a limit on whole digits and decimal places, an
// optional sign and an optional range. Signs come from the user's locale;
// conversions use these signs, never the process's C locale.
class CNumericValidator : public CEditValidator {
public:
    // A negative whole-digit count forbids negative values.
    explicit CNumericValidator(int nMaxWholeDigits = 9, int nMaxDecimalPlaces = 4,
                               const QLocale& locale = QLocale::system());

    QString GetValidText() const override;
    void OnChar(QChar ch, int nRepeat = 1, int nFlags = 0) override;
    void OnKeyDown(int nKey, int nRepeat = 1, int nFlags = 0) override;
    void OnKillFocus() override;
    virtual bool IsWithinRange() const;
    virtual void ShowRangeError();

    void SetMaxWholeDigits(int nCount);
    int GetMaxWholeDigits() const { return m_nMaxWholeDigits; }
    void SetMaxDecimalPlaces(int nCount);
    int GetMaxDecimalPlaces() const { return m_nMaxDecimalPlaces; }
    void AllowNegative(bool bAllow);
    bool IsNegativeAllowed() const { return !(m_dwFlags & numflag::NoNegative); }
    void SetRange(double dMin, double dMax);
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }

    QChar GetNegativeSign() const { return m_chNegativeSign; }
    QChar GetDecimalSign() const { return m_chDecimalSign; }
    QChar GetThousandsSeparator() const { return m_chThousandsSeparator; }

    // Sets the value as window text ("%lf" in the locale's decimal sign),
    // trimming trailing zeros and a bare decimal sign when asked.
    void SetDouble(double dValue, bool bTrimZeros = true);
    double GetDouble() const;
    int GetInt() const;

    // The text of a value as SetDouble writes it.
    QString FormatDouble(double dValue, bool bTrimZeros) const;
    // The digits, the first decimal sign and one leading negative sign of a
    // text; in standard form with '.' and '-', else with the locale's signs.
    QString Normalize(const QString& strText, bool bStandardForm) const;
    // The message ShowRangeError shows.
    QString RangeErrorText() const;

protected:
    void RevalidateAfterEdit() override;

private:
    bool HasSign(const QString& strText) const { return strText.startsWith(m_chNegativeSign); }
    void AdjustWithinRange();
    void SetWindowTextKeepingSel(const QString& strText);

    int m_nMaxWholeDigits = 9;
    int m_nMaxDecimalPlaces = 4;
    QChar m_chNegativeSign = u'-';
    QChar m_chDecimalSign = u'.';
    QChar m_chThousandsSeparator = u',';
    double m_dMin = std::numeric_limits<double>::lowest();
    double m_dMax = std::numeric_limits<double>::max();
    bool m_bBusy = false;  // a re-validation after an edit is running
};
