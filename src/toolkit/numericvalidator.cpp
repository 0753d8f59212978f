#include "toolkit/numericvalidator.h"

#include <Qt>
#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

bool IsDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

// The first character of a locale sign that is not a direction mark.
QChar FirstSignChar(const QString& strSign, QChar chDefault) {
    for (QChar ch : strSign)
        if (ch.category() != QChar::Other_Format) return ch;
    return chDefault;
}

}  // namespace

CNumericValidator::CNumericValidator(int nMaxWholeDigits, int nMaxDecimalPlaces, const QLocale& locale)
    : m_nMaxWholeDigits(std::abs(nMaxWholeDigits)), m_nMaxDecimalPlaces(nMaxDecimalPlaces) {
    if (nMaxWholeDigits < 0) m_dwFlags |= numflag::NoNegative;
    m_chNegativeSign = FirstSignChar(locale.negativeSign(), m_chNegativeSign);
    m_chDecimalSign = FirstSignChar(locale.decimalPoint(), m_chDecimalSign);
    m_chThousandsSeparator = FirstSignChar(locale.groupSeparator(), m_chThousandsSeparator);
    if (m_chDecimalSign == m_chThousandsSeparator)
        m_chThousandsSeparator = m_chDecimalSign == u',' ? QChar(u'.') : QChar(u',');
}

QString CNumericValidator::GetValidText() const {
    if (!m_pEdit) return {};
    const QString strText = m_pEdit->WindowText();
    QString strValid;
    bool bNegative = false;
    int nWhole = 0;
    int nDecimals = 0;
    bool bDecimalSign = false;
    for (QChar ch : strText) {
        if (ch == m_chNegativeSign && IsNegativeAllowed()) {
            bNegative = true;
        } else if (IsDigit(ch)) {
            if (!bDecimalSign) {
                // Surplus whole digits are skipped; the walk goes on.
                if (nWhole < m_nMaxWholeDigits) {
                    strValid += ch;
                    ++nWhole;
                }
            } else if (nDecimals < m_nMaxDecimalPlaces) {
                strValid += ch;
                ++nDecimals;
            } else {
                break;
            }
        } else if (ch == m_chDecimalSign && !bDecimalSign) {
            if (m_nMaxDecimalPlaces == 0) break;
            strValid += ch;
            bDecimalSign = true;
        }
    }
    const bool bPad = (m_dwFlags & numflag::PadWithZerosAlways) ||
                      ((m_dwFlags & numflag::PadWithZerosAfterEdit) && !m_bBusy);
    if (bPad && !strValid.isEmpty() && m_nMaxDecimalPlaces > 0) {
        if (!bDecimalSign) strValid += m_chDecimalSign;
        strValid += QString(m_nMaxDecimalPlaces - nDecimals, u'0');
    }
    if (bNegative) strValid.prepend(m_chNegativeSign);
    return strValid;
}

void CNumericValidator::OnChar(QChar ch, int, int) {
    if (!m_pEdit || ReadOnly()) return;
    const QString strText = m_pEdit->WindowText();
    const int nLength = static_cast<int>(strText.size());
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    // The end of a one-character overwrite: to the selection end when that
    // is the end of the text.
    const auto overwriteEnd = [&](int nCount) { return nEnd == nLength ? nEnd : nStart + nCount; };
    const bool bSign = HasSign(strText);
    const int nDecimalPos = static_cast<int>(strText.indexOf(m_chDecimalSign));

    if (ch == m_chNegativeSign && IsNegativeAllowed()) {
        if (nStart == 0) {
            if (bSign)
                Replace(0, overwriteEnd(1), QString(ch));
            else
                m_pEdit->DefaultChar(ch);
        } else if (bSign) {
            Replace(0, 1, QString());
            m_pEdit->SetSel(nStart - 1, nEnd - 1);
        } else {
            Replace(0, 0, QString(ch));
            m_pEdit->SetSel(nStart + 1, nEnd + 1);
        }
        return;
    }
    if (ch == m_chDecimalSign && m_nMaxDecimalPlaces > 0) {
        if (nDecimalPos < 0 || (nDecimalPos >= nStart && nDecimalPos < nEnd)) {
            m_pEdit->DefaultChar(ch);
            RevalidateAfterEdit();
        } else {
            m_pEdit->SetSel(nDecimalPos + 1, nDecimalPos + 1);
        }
        return;
    }
    if (IsDigit(ch)) {
        if (nDecimalPos >= 0 && nStart > nDecimalPos) {
            const int nDecimals = nLength - nDecimalPos - 1;
            if (nDecimals < m_nMaxDecimalPlaces)
                m_pEdit->DefaultChar(ch);
            else if (nStart < nDecimalPos + 1 + m_nMaxDecimalPlaces)
                Replace(nStart, overwriteEnd(1), QString(ch));
            return;
        }
        const int nMaxWhole = m_nMaxWholeDigits + (bSign ? 1 : 0);
        const int nWholeLength = nDecimalPos >= 0 ? nDecimalPos : nLength;
        if (nStart == nMaxWhole) {
            if ((m_dwFlags & numflag::AddDecimalAfterMaxWhole) && m_nMaxDecimalPlaces > 0)
                Replace(nStart, overwriteEnd(2), QString(m_chDecimalSign) + ch);
        } else if (nWholeLength >= nMaxWhole) {
            Replace(nStart, overwriteEnd(1), QString(ch));
            // A digit written over the sign would leave one whole digit too many.
            RevalidateAfterEdit();
        } else {
            m_pEdit->DefaultChar(ch);
            RevalidateAfterEdit();
        }
        return;
    }
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
        m_pEdit->DefaultChar(ch);
        RevalidateAfterEdit();
    }
}

void CNumericValidator::OnKeyDown(int nKey, int nRepeat, int nFlags) {
    if (!m_pEdit) return;
    if (nKey != Qt::Key_Delete) {
        CEditValidator::OnKeyDown(nKey, nRepeat, nFlags);
        return;
    }
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    const bool bToEnd = nEnd == m_pEdit->WindowText().size();
    m_pEdit->DefaultKeyDown(nKey);
    RevalidateAfterEdit();
    if (bToEnd) m_pEdit->SetSel(nStart, nStart);
}

void CNumericValidator::RevalidateAfterEdit() {
    m_bBusy = true;
    CEditValidator::RevalidateAfterEdit();
    m_bBusy = false;
}

QString CNumericValidator::Normalize(const QString& strText, bool bStandardForm) const {
    QString strResult;
    bool bNegative = false;
    bool bDecimalSign = false;
    for (QChar ch : strText) {
        if (IsDigit(ch)) {
            strResult += ch;
        } else if (ch == m_chDecimalSign && !bDecimalSign) {
            strResult += bStandardForm ? QChar(u'.') : m_chDecimalSign;
            bDecimalSign = true;
        } else if (ch == m_chNegativeSign) {
            bNegative = true;
        }
    }
    if (bNegative) strResult.prepend(bStandardForm ? QChar(u'-') : m_chNegativeSign);
    return strResult;
}

QString CNumericValidator::FormatDouble(double dValue, bool bTrimZeros) const {
    QString strText = QString::asprintf("%lf", dValue);
    if (m_chDecimalSign != u'.') strText.replace(u'.', m_chDecimalSign);
    if (bTrimZeros) {
        while (strText.endsWith(u'0')) strText.chop(1);
        if (strText.endsWith(m_chDecimalSign)) strText.chop(1);
    }
    return strText;
}

void CNumericValidator::SetDouble(double dValue, bool bTrimZeros) {
    RouteSetText(FormatDouble(dValue, bTrimZeros));
}

double CNumericValidator::GetDouble() const {
    if (!m_pEdit) return 0;
    const QByteArray bytes = Normalize(m_pEdit->WindowText(), true).toLatin1();
    double dValue = 0;
    const auto [pEnd, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), dValue);
    (void)pEnd;
    return ec == std::errc() ? dValue : 0.0;
}

int CNumericValidator::GetInt() const {
    if (!m_pEdit) return 0;
    const QString strText = Normalize(m_pEdit->WindowText(), true);
    const bool bNegative = strText.startsWith(u'-');
    long long nValue = 0;
    for (qsizetype i = bNegative ? 1 : 0; i < strText.size() && IsDigit(strText[i]); ++i) {
        nValue = nValue * 10 + (strText[i].unicode() - u'0');
        if (nValue > 1LL << 32) break;  // saturates below
    }
    if (bNegative) nValue = -nValue;
    return static_cast<int>(
        std::clamp<long long>(nValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CNumericValidator::SetMaxWholeDigits(int nCount) {
    const int nAbs = std::abs(nCount);
    const bool bNoNegative = nCount < 0;
    const bool bCountChanged = nAbs != m_nMaxWholeDigits;
    m_nMaxWholeDigits = nAbs;
    if (bNoNegative != !IsNegativeAllowed())
        AllowNegative(!bNoNegative);
    else if (bCountChanged)
        Revalidate();
}

void CNumericValidator::SetMaxDecimalPlaces(int nCount) {
    if (nCount == m_nMaxDecimalPlaces) return;
    m_nMaxDecimalPlaces = nCount;
    Revalidate();
}

void CNumericValidator::AllowNegative(bool bAllow) {
    if (bAllow)
        ModifyFlags(0, numflag::NoNegative);
    else
        ModifyFlags(numflag::NoNegative, 0);
}

void CNumericValidator::SetRange(double dMin, double dMax) {
    m_dMin = dMin;
    m_dMax = dMax;
    Revalidate();
}

bool CNumericValidator::IsWithinRange() const {
    const double dValue = GetDouble();
    return dValue >= m_dMin && dValue <= m_dMax;
}

QString CNumericValidator::RangeErrorText() const {
    const bool bMin = m_dMin > std::numeric_limits<double>::lowest();
    const bool bMax = m_dMax < std::numeric_limits<double>::max();
    if (bMin && bMax)
        return QStringLiteral("Please specify a numeric value between ") + FormatDouble(m_dMin, true) +
               QStringLiteral(" and ") + FormatDouble(m_dMax, true) + u'.';
    if (bMin)
        return QStringLiteral("Please specify a numeric value greater than or equal to ") +
               FormatDouble(m_dMin, true) + u'.';
    if (bMax)
        return QStringLiteral("Please specify a numeric value less than or equal to ") +
               FormatDouble(m_dMax, true) + u'.';
    return QStringLiteral("Please specify a valid numeric value.");
}

void CNumericValidator::ShowRangeError() {
    if (IUiServices* pUi = m_pEdit ? m_pEdit->UiServices() : nullptr)
        pUi->MessageBox(RangeErrorText(), QString(), MsgIcon::exclamation, MsgButtons::ok);
}

void CNumericValidator::SetWindowTextKeepingSel(const QString& strText) {
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    RouteSetText(strText);
    m_pEdit->SetSel(nStart, nEnd);
}

void CNumericValidator::AdjustWithinRange() {
    if (IsWithinRange()) return;
    if (m_pEdit->WindowText().isEmpty())
        RouteSetText(QStringLiteral(" "));
    else
        Revalidate();
    const double dValue = GetDouble();
    if (dValue < m_dMin)
        SetDouble(m_dMin, true);
    else if (dValue > m_dMax)
        SetDouble(m_dMax, true);
}

void CNumericValidator::OnKillFocus() {
    if (!m_pEdit) return;
    CEditValidator::OnKillFocus();
    const QString strNormal = Normalize(m_pEdit->WindowText(), false);
    QString strResult = strNormal;
    if ((m_dwFlags & numflag::RemoveLeadingZeros) && !strResult.isEmpty()) {
        const bool bSign = HasSign(strResult);
        QString strBody = bSign ? strResult.mid(1) : strResult;
        qsizetype nZeros = 0;
        while (nZeros < strBody.size() && strBody[nZeros] == u'0') ++nZeros;
        strBody.remove(0, nZeros);
        if (nZeros > 0 && (strBody.isEmpty() || strBody.startsWith(m_chDecimalSign))) strBody.prepend(u'0');
        strResult = bSign ? m_chNegativeSign + strBody : strBody;
    }
    if (!(m_dwFlags & numflag::OnLeavingMask) || (strResult.isEmpty() && (m_dwFlags & numflag::KeepEmpty)))
        return;
    if ((m_dwFlags & numflag::PadWithZerosAfter) && m_nMaxDecimalPlaces > 0) {
        if (strResult.isEmpty() || strResult == QString(m_chNegativeSign)) strResult = QStringLiteral("0");
        qsizetype nDecimalPos = strResult.indexOf(m_chDecimalSign);
        if (nDecimalPos < 0) {
            nDecimalPos = strResult.size();
            strResult += m_chDecimalSign;
        }
        const qsizetype nDecimals = strResult.size() - nDecimalPos - 1;
        strResult += QString(std::max<qsizetype>(0, m_nMaxDecimalPlaces - nDecimals), u'0');
    }
    if (m_dwFlags & numflag::PadWithZerosBefore) {
        const qsizetype nSign = HasSign(strResult) ? 1 : 0;
        const qsizetype nDecimalPos = strResult.indexOf(m_chDecimalSign);
        const qsizetype nWhole = (nDecimalPos >= 0 ? nDecimalPos : strResult.size()) - nSign;
        if (nWhole < m_nMaxWholeDigits) strResult.insert(nSign, QString(m_nMaxWholeDigits - nWhole, u'0'));
    }
    if (strResult != strNormal) SetWindowTextKeepingSel(strResult);

    IUiServices* pUi = m_pEdit->UiServices();
    const auto beep = [pUi] {
        if (pUi) pUi->Beep(BeepKind::exclamation);
    };
    const auto all = [this](unsigned dwBits) { return (m_dwFlags & dwBits) == dwBits; };
    if (strResult.isEmpty()) {
        if (m_dwFlags & numflag::BeepIfEmpty) beep();
        if (m_dwFlags & numflag::AdjustIfEmpty) AdjustWithinRange();
        if (all(numflag::MessageIfEmpty | numflag::FocusBackIfEmpty)) ShowRangeError();
        if (m_dwFlags & numflag::FocusBackIfEmpty) m_pEdit->TakeFocusBack();
    } else if (!IsWithinRange()) {
        if (m_dwFlags & numflag::BeepOutOfRange) beep();
        if (m_dwFlags & numflag::AdjustOutOfRange) AdjustWithinRange();
        if (all(numflag::MessageOutOfRange | numflag::FocusBackOutOfRange)) ShowRangeError();
        if (m_dwFlags & numflag::FocusBackOutOfRange) m_pEdit->TakeFocusBack();
    }
}
