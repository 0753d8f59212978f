#include "toolkit/editbuffer.h"

#include <Qt>
#include <algorithm>

CEditBuffer::CEditBuffer(CEditValidator& validator, IUiServices* pUi) : m_validator(validator), m_pUi(pUi) {
    m_validator.SetEdit(this);
}

CEditBuffer::~CEditBuffer() { m_validator.SetEdit(nullptr); }

void CEditBuffer::TypeText(const QString& strText) {
    for (QChar ch : strText) TypeChar(ch);
}

void CEditBuffer::RawSetText(const QString& strText) {
    m_strText = strText;
    // Like the line edit, a set text leaves the caret at its end.
    m_nStart = m_nEnd = static_cast<int>(m_strText.size());
}

void CEditBuffer::GetSel(int& nStart, int& nEnd) const {
    nStart = m_nStart;
    nEnd = m_nEnd;
}

void CEditBuffer::SetSel(int nStart, int nEnd) {
    const int nLength = static_cast<int>(m_strText.size());
    m_nStart = std::clamp(nStart, 0, nLength);
    m_nEnd = std::clamp(nEnd, 0, nLength);
    if (m_nEnd < m_nStart) std::swap(m_nStart, m_nEnd);
}

void CEditBuffer::ReplaceSel(const QString& strText) {
    m_strText.replace(m_nStart, m_nEnd - m_nStart, strText);
    m_nStart = m_nEnd = m_nStart + static_cast<int>(strText.size());
}

void CEditBuffer::DefaultChar(QChar ch) {
    if (ch == u'\b') {
        if (m_nStart == m_nEnd && m_nStart > 0) --m_nStart;
        ReplaceSel(QString());
    } else if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F) {
        ReplaceSel(QString(ch));
    }
}

void CEditBuffer::DefaultKeyDown(int nKey) {
    const int nLength = static_cast<int>(m_strText.size());
    switch (nKey) {
        case Qt::Key_Delete:
            if (m_nStart == m_nEnd && m_nEnd < nLength) ++m_nEnd;
            ReplaceSel(QString());
            break;
        case Qt::Key_Left:
            SetSel(m_nStart == m_nEnd ? m_nStart - 1 : m_nStart,
                   m_nStart == m_nEnd ? m_nStart - 1 : m_nStart);
            break;
        case Qt::Key_Right:
            SetSel(m_nStart == m_nEnd ? m_nEnd + 1 : m_nEnd, m_nStart == m_nEnd ? m_nEnd + 1 : m_nEnd);
            break;
        case Qt::Key_Home:
            SetSel(0, 0);
            break;
        case Qt::Key_End:
            SetSel(nLength, nLength);
            break;
        default:
            break;
    }
}

void CEditBuffer::CopySelection() { m_strClipboard = m_strText.mid(m_nStart, m_nEnd - m_nStart); }

void CEditBuffer::Revalidate() {
    if (!m_bExists) return;
    const QString strValid = m_validator.GetValidText();
    if (strValid != m_strText) SetText(strValid);
}
