#include "toolkit/hexvalidator.h"

#include <Qt>

#include "model/hextext.h"

QString CHexValidator::GetValidText() const {
    return m_pEdit ? FilterHexText(m_pEdit->WindowText()) : QString();
}

void CHexValidator::OnChar(QChar ch, int, int) {
    if (!m_pEdit || ReadOnly()) return;
    if (ch.unicode() < 0x20) {
        m_pEdit->DefaultChar(ch);
        return;
    }
    if (IsHexDigit(ch) && AllowChar(ch)) m_pEdit->DefaultChar(ch.toUpper());
}

bool CHexValidator::KeyPasses(int nKey, bool bKeypad) {
    const bool bDigit = nKey >= Qt::Key_0 && nKey <= Qt::Key_9;
    if (bKeypad) return bDigit || nKey == Qt::Key_Enter;
    switch (nKey) {
        case Qt::Key_Backspace:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Delete:
            return true;
        default:
            return bDigit || (nKey >= Qt::Key_A && nKey <= Qt::Key_F);
    }
}
