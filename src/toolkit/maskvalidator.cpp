#include "toolkit/maskvalidator.h"

#include <Qt>
#include <algorithm>

namespace {
bool IsDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }
}  // namespace

CMaskValidator::CMaskValidator(const QString& strMask) : m_strMask(strMask) {
    m_symbols.emplace_back(u'#', &IsDigit);
}

const CMaskSymbol* CMaskValidator::FindSymbol(QChar chMask) const {
    for (const CMaskSymbol& symbol : m_symbols)
        if (symbol.GetChar() == chMask) return &symbol;
    return nullptr;
}

void CMaskValidator::SetMask(const QString& strMask) {
    if (strMask == m_strMask) return;
    m_strMask = strMask;
    Revalidate();
}

QString CMaskValidator::GetDigits() const {
    QString strDigits;
    if (!m_pEdit) return strDigits;
    for (QChar ch : m_pEdit->WindowText())
        if (IsDigit(ch)) strDigits += ch;
    return strDigits;
}

QString CMaskValidator::GetValidText() const {
    if (!m_pEdit) return {};
    const QString strText = m_pEdit->WindowText();
    if (m_strMask.isEmpty()) return strText;
    QString strValid;
    for (qsizetype i = 0; i < strText.size() && i < m_strMask.size(); ++i) {
        const QChar ch = strText[i];
        const QChar chMask = m_strMask[i];
        if (const CMaskSymbol* pSymbol = FindSymbol(chMask)) {
            if (!pSymbol->Test(ch)) break;
            strValid += pSymbol->Convert(ch);
        } else if (ch == chMask) {
            strValid += ch;
        } else {
            break;
        }
    }
    return strValid;
}

void CMaskValidator::OnChar(QChar ch, int nRepeat, int nFlags) {
    if (!m_pEdit || ReadOnly()) return;
    if (m_strMask.isEmpty()) {
        if (AllowChar(ch)) m_pEdit->DefaultChar(ch);
        return;
    }
    const int nMaskLength = static_cast<int>(m_strMask.size());
    const int nLength = static_cast<int>(m_pEdit->WindowText().size());
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    if (nStart >= nMaskLength && ch != u'\b') return;
    // Overwrite mode: one character, or to the selection end at the text's end.
    const int nOverwriteEnd = nEnd == nLength ? nEnd : std::min(nStart + 1, nLength);

    if (ch == u'\b') {
        const int nPos = nStart == nMaskLength ? nStart - 1 : nStart;
        const QString strText = m_pEdit->WindowText();
        if (nPos > 0 && nPos <= strText.size() && strText[nPos - 1] != u':') {
            OnKeyDown(Qt::Key_Left);
            OnChar(u'0');
        }
        OnKeyDown(Qt::Key_Left);
        return;
    }
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
        m_pEdit->DefaultChar(ch);
        return;
    }
    const QChar chMask = m_strMask[nStart];
    if (const CMaskSymbol* pSymbol = FindSymbol(chMask)) {
        if (pSymbol->Test(ch)) Replace(nStart, nOverwriteEnd, QString(pSymbol->Convert(ch)));
        return;
    }
    if (ch == chMask) {
        Replace(nStart, nOverwriteEnd, QString(ch));
        return;
    }
    // A character for a later placeholder: fill in the literals up to it.
    for (const CMaskSymbol& symbol : m_symbols) {
        if (!symbol.Test(ch)) continue;
        int nPos = nStart;
        while (nPos < nMaskLength && !FindSymbol(m_strMask[nPos])) ++nPos;
        if (nPos < nMaskLength && m_strMask[nPos] == symbol.GetChar()) {
            Replace(nStart, std::min(nPos, nLength), m_strMask.mid(nStart, nPos - nStart));
            OnChar(ch, nRepeat, nFlags);
            return;
        }
    }
}

void CMaskValidator::OnKeyDown(int nKey, int nRepeat, int nFlags) {
    if (!m_pEdit) return;
    if (nKey == Qt::Key_Delete) {
        int nStart = 0;
        int nEnd = 0;
        m_pEdit->GetSel(nStart, nEnd);
        const int nLength = static_cast<int>(m_pEdit->WindowText().size());
        // Only the end of the text may be deleted, so the rest keeps its places.
        if (nEnd != nLength && !(nStart == nEnd && nStart == nLength - 1)) return;
    }
    CEditValidator::OnKeyDown(nKey, nRepeat, nFlags);
}
