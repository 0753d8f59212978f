#include "grid/griddroplist.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "grid/gridctrl.h"
#include "grid/gridineditkeys.h"

CGridDropList::CGridDropList(CGridCtrl& grid, const GridRect& rc, int nStyle, int nRow, int nCol,
                             const QStringList& options, const QString& strInit, uint32_t nFirstChar)
    : QComboBox(grid.viewport()),
      m_grid(grid),
      m_nRow(nRow),
      m_nCol(nCol),
      m_strInit(strInit),
      m_bExitOnArrows(nFirstChar != 1) {
    setEditable(nStyle != 3);
    // What the user types stays as typed: no completion from the options.
    if (lineEdit()) lineEdit()->setCompleter(nullptr);
    setFont(grid.font());
    setMaxVisibleItems(kVisibleLines);
    setGeometry(rc.FillArea());
    addItems(options);
    // The widest option plus one "0", at most 200 pixels.
    int nWidest = 0;
    for (const QString& strOption : options)
        nWidest = std::max(nWidest, fontMetrics().horizontalAdvance(strOption));
    view()->setMinimumWidth(std::min(nWidest + fontMetrics().horizontalAdvance(u'0'), 200));
    const int nIndex = findText(strInit, Qt::MatchExactly);
    if (nIndex >= 0)
        setCurrentIndex(nIndex);
    else if (isEditable())
        setEditText(strInit);
    show();
    setFocus();
    if (!isEditable()) return;
    // The edit part takes the first character as the one-character editor does.
    if (GridInEdit::StartsWithoutCharacter(nFirstChar)) {
        lineEdit()->end(false);
        return;
    }
    if (nFirstChar == VK_BACK) {
        lineEdit()->end(false);
        lineEdit()->home(true);
        return;
    }
    lineEdit()->selectAll();
    if (GridInEdit::SelectsOnly(nFirstChar)) return;
    QCoreApplication::postEvent(this, GridInEdit::CharEvent(nFirstChar).release());
}

void CGridDropList::OnChar(uint32_t nChar) {
    std::unique_ptr<QKeyEvent> pEvent = GridInEdit::CharEvent(nChar);
    keyPressEvent(pEvent.get());
}

void CGridDropList::Paste() {
    if (lineEdit()) lineEdit()->paste();
}

void CGridDropList::keyPressEvent(QKeyEvent* pEvent) {
    const uint32_t nKey = GridInEdit::EndingKey(*pEvent, m_bExitOnArrows);
    if (nKey == 0) {
        QComboBox::keyPressEvent(pEvent);
        return;
    }
    if (nKey == VK_ESCAPE) {
        const int nIndex = findText(m_strInit, Qt::MatchExactly);
        if (nIndex >= 0 || !isEditable()) setCurrentIndex(nIndex);
        if (isEditable()) setEditText(m_strInit);
    }
    m_nLastKey = nKey;
    EndEdit();
}

void CGridDropList::focusOutEvent(QFocusEvent* pEvent) {
    QComboBox::focusOutEvent(pEvent);
    // The list's own popup takes the focus for a while; that ends nothing.
    if (pEvent->reason() != Qt::PopupFocusReason && !view()->isVisible()) EndEdit();
}

void CGridDropList::EndEdit() {
    if (m_bExiting) return;
    m_bExiting = true;
    const QString strText = isEditable() || currentIndex() >= 0 ? currentText() : m_strInit;
    hide();
    m_grid.OnEndInPlaceEdit(m_nRow, m_nCol, strText, m_nLastKey);
    deleteLater();
}
