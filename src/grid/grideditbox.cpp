#include "grid/grideditbox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "grid/gridctrl.h"
#include "grid/gridineditkeys.h"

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
    if (GridInEdit::StartsWithoutCharacter(nFirstChar)) {
        end(false);
        return;
    }
    if (nFirstChar == VK_BACK) {
        end(false);
        home(true);
    } else {
        selectAll();
        if (GridInEdit::SelectsOnly(nFirstChar)) return;
    }
    // The character that opened the editor is typed into it.
    QCoreApplication::postEvent(this, GridInEdit::CharEvent(nFirstChar).release());
}

void CGridEditBox::OnChar(uint32_t nChar) {
    std::unique_ptr<QKeyEvent> pEvent = GridInEdit::CharEvent(nChar);
    keyPressEvent(pEvent.get());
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
            m_nLastKey = VK_RETURN;
            m_grid.setFocus();
            return;
        case Qt::Key_Escape:
            setText(m_strInit);
            m_nLastKey = VK_ESCAPE;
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
