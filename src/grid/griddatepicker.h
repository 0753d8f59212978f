#pragma once

#include <QDateTimeEdit>

#include "grid/gridcellbase.h"

class CGridCtrl;

// The date picker over a date-time cell, with up and down buttons. It edits
// the cell's time value, takes the first character unless it is 1, Enter or
// a navigation key, and on Tab, Enter, Escape, page and arrow keys with Ctrl
// (or when arrows end the edit) and on losing the focus stores the time into
// the cell and reports its text and the ending key to the grid.
class CGridDatePicker : public QDateTimeEdit, public IGridCellEditor {
    Q_OBJECT

public:
    CGridDatePicker(CGridCtrl& grid, const GridRect& rc, int nStyle, int nRow, int nCol, QDateTime& time,
                    uint32_t nFirstChar);

    void EndEdit() override;
    void OnChar(uint32_t nChar) override;
    uint32_t LastKey() const { return m_nLastKey; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    CGridCtrl& m_grid;
    int m_nRow, m_nCol;
    QDateTime& m_time;
    uint32_t m_nLastKey = 0;
    bool m_bExitOnArrows;
    bool m_bExiting = false;
};
