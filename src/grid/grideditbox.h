#pragma once

#include <QLineEdit>

#include "grid/gridcellbase.h"

class CGridCtrl;

// The one-character in-place editor over a cell. It reports its text and
// the key that ended it to the grid (CGridCtrl::OnEndInPlaceEdit) when it
// loses the focus, on Tab, Enter and Escape (Escape puts the initial text
// back), and closes itself.
class CGridEditBox : public QLineEdit, public IGridCellEditor {
    Q_OBJECT

public:
    CGridEditBox(CGridCtrl& grid, const GridRect& rc, bool bNumeric, int nRow, int nCol,
                 const QString& strInit, uint32_t nFirstChar);

    void EndEdit() override;
    void OnChar(uint32_t nChar) override;
    void Paste() override { paste(); }
    uint32_t LastKey() const { return m_nLastKey; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    CGridCtrl& m_grid;
    int m_nRow, m_nCol;
    QString m_strInit;
    uint32_t m_nLastKey = 0;
    bool m_bExiting = false;
};
