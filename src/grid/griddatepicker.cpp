#include "grid/griddatepicker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>

#include "grid/gridctrl.h"
#include "grid/gridineditkeys.h"

CGridDatePicker::CGridDatePicker(CGridCtrl& grid, const GridRect& rc, int nStyle, int nRow, int nCol,
                                 QDateTime& time, uint32_t nFirstChar)
    : QDateTimeEdit(time, grid.viewport()),
      m_grid(grid),
      m_nRow(nRow),
      m_nCol(nCol),
      m_time(time),
      m_bExitOnArrows(nFirstChar != 1) {
    // Style 0 is the short date form.
    if (nStyle == 0) setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    setFont(grid.font());
    setGeometry(rc.FillArea());
    show();
    setFocus();
    if (GridInEdit::StartsWithoutCharacter(nFirstChar) || GridInEdit::IsNavigationKey(nFirstChar)) return;
    QCoreApplication::postEvent(this, GridInEdit::CharEvent(nFirstChar).release());
}

void CGridDatePicker::OnChar(uint32_t nChar) {
    std::unique_ptr<QKeyEvent> pEvent = GridInEdit::CharEvent(nChar);
    keyPressEvent(pEvent.get());
}

void CGridDatePicker::keyPressEvent(QKeyEvent* pEvent) {
    const uint32_t nKey = GridInEdit::EndingKey(*pEvent, m_bExitOnArrows);
    if (nKey == 0) {
        QDateTimeEdit::keyPressEvent(pEvent);
        return;
    }
    m_nLastKey = nKey;
    EndEdit();
}

void CGridDatePicker::focusOutEvent(QFocusEvent* pEvent) {
    QDateTimeEdit::focusOutEvent(pEvent);
    if (pEvent->reason() != Qt::PopupFocusReason) EndEdit();
}

void CGridDatePicker::EndEdit() {
    if (m_bExiting) return;
    m_bExiting = true;
    m_time = dateTime();
    const QString strText = text();
    hide();
    m_grid.OnEndInPlaceEdit(m_nRow, m_nCol, strText, m_nLastKey);
    deleteLater();
}
