#include "toolkit/editvalidator.h"

#include <Qt>

void CEditValidator::OnKeyDown(int nKey, int, int) {
    if (m_pEdit) m_pEdit->DefaultKeyDown(nKey);
}

void CEditValidator::OnKillFocus() {
    if (m_pEdit) m_pEdit->DefaultKillFocus();
}

void CEditValidator::OnPaste() {
    if (!m_pEdit) return;
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    m_pEdit->DefaultPaste();
    const QString strValid = GetValidText();
    if (strValid != m_pEdit->WindowText()) {
        m_pEdit->RawSetText(strValid);
        m_pEdit->SetSel(nStart, nEnd);
    }
}

void CEditValidator::Revalidate() {
    if (m_pEdit) m_pEdit->Revalidate();
}

bool CEditValidator::AllowChar(QChar ch) { return !m_pEdit || m_pEdit->AllowChar(ch); }

bool CEditValidator::ModifyFlags(unsigned dwAdd, unsigned dwRemove) {
    const unsigned dwFlags = dwAdd | (m_dwFlags & ~dwRemove);
    if (dwFlags == m_dwFlags) return false;
    m_dwFlags = dwFlags;
    Revalidate();
    return true;
}

void CEditValidator::RouteSetText(const QString& strText) {
    if (!m_pEdit) return;
    m_pEdit->RawSetText(strText);
    // The valid form of a valid text is itself, so one correction suffices.
    const QString strValid = GetValidText();
    if (strValid != strText) m_pEdit->RawSetText(strValid);
}

void CEditValidator::RouteCut() {
    if (!m_pEdit) return;
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    if (nStart == nEnd) return;
    m_pEdit->CopySelection();
    m_pEdit->ReplaceSel(QString());
    // What is left may break the rules (a cut decimal sign joins whole and
    // decimal digits); it is cut to its valid form like any other edit.
    RevalidateAfterEdit();
}

void CEditValidator::RouteClear() {
    if (!m_pEdit) return;
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    if (nStart != nEnd) OnKeyDown(Qt::Key_Delete);
}

void CEditValidator::Replace(int nStart, int nEnd, const QString& strText) {
    m_pEdit->SetSel(nStart, nEnd);
    m_pEdit->ReplaceSel(strText);
}

void CEditValidator::RevalidateAfterEdit() {
    if (!m_pEdit) return;
    int nStart = 0;
    int nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    const QString strValid = GetValidText();
    if (strValid != m_pEdit->WindowText()) m_pEdit->RawSetText(strValid);
    m_pEdit->SetSel(nStart, nEnd);
}
