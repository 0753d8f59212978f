#include "grid/grideditbox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "grid/gridctrl.h"

namespace {

constexpr uint32_t kEnter = 13;
constexpr uint32_t kEscape = 27;

bool IsNavigationChar(uint32_t nChar) { return nChar >= 0x21 && nChar <= 0x28; }  // PgUp to Down

}  // namespace

CGridEditBox::CGridEditBox(CGridCtrl& grid, const GridRect& rc, bool bNumeric, int nRow, int nCol,
                           const QString& strInit, uint32_t nFirstChar)
    : QLineEdit(grid.viewport()), m_grid(grid), m_nRow(nRow), m_nCol(nCol), m_strInit(strInit) {
    setFont(grid.font());
    setGeometry(rc.FillArea());
    setMaxLength(1);
    if (bNumeric) setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
    setText(strInit);
    show();
    setFocus();
    if (nFirstChar == 1 || nFirstChar == kEnter) {
        end(false);
        return;
    }
    if (nFirstChar == VK_BACK) {
        end(false);
        home(true);
    } else {
        selectAll();
        if (nFirstChar == VK_TAB || nFirstChar == ' ' || IsNavigationChar(nFirstChar)) return;
    }
    // The character that opened the editor is typed into it.
    const QString strChar = QString::fromUcs4(reinterpret_cast<const char32_t*>(&nFirstChar), 1);
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, strChar));
}

void CGridEditBox::OnChar(uint32_t nChar) {
    QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier,
                    QString::fromUcs4(reinterpret_cast<const char32_t*>(&nChar), 1));
    keyPressEvent(&event);
}

void CGridEditBox::keyPressEvent(QKeyEvent* pEvent) {
    switch (pEvent->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            m_nLastKey = VK_TAB;
            m_grid.setFocus();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_nLastKey = kEnter;
            m_grid.setFocus();
            return;
        case Qt::Key_Escape:
            setText(m_strInit);
            m_nLastKey = kEscape;
            m_grid.setFocus();
            return;
        default:
            break;
    }
    QLineEdit::keyPressEvent(pEvent);
    // Widen to the text, within the grid's client area.
    const int nWanted = fontMetrics().horizontalAdvance(text()) + 8;
    const int nRoom = m_grid.viewport()->width() - x();
    if (nWanted > width()) resize(std::min(nWanted, nRoom), height());
}

void CGridEditBox::focusOutEvent(QFocusEvent* pEvent) {
    QLineEdit::focusOutEvent(pEvent);
    EndEdit();
}

void CGridEditBox::EndEdit() {
    if (m_bExiting) return;
    m_bExiting = true;
    hide();
    m_grid.OnEndInPlaceEdit(m_nRow, m_nCol, text(), m_nLastKey);
    deleteLater();
}
