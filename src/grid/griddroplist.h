#pragma once

#include <QComboBox>

#include "grid/gridcellbase.h"

class CGridCtrl;

// The drop-down list over a combo cell. It shows the options with the one
// equal to the cell text chosen (else the text itself), takes the first
// character like the one-character editor, and reports its text and the key
// that ended it to the grid (CGridCtrl::OnEndInPlaceEdit) on Tab, Enter,
// Escape (which puts the initial text back), on page and arrow keys when they
// end the edit or Ctrl is held, and when the focus goes to another window.
class CGridDropList : public QComboBox, public IGridCellEditor {
    Q_OBJECT

public:
    static constexpr int kVisibleLines = 4;

    CGridDropList(CGridCtrl& grid, const GridRect& rc, int nStyle, int nRow, int nCol,
                  const QStringList& options, const QString& strInit, uint32_t nFirstChar);

    void EndEdit() override;
    void OnChar(uint32_t nChar) override;
    void Paste() override;
    uint32_t LastKey() const { return m_nLastKey; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    CGridCtrl& m_grid;
    int m_nRow, m_nCol;
    QString m_strInit;
    uint32_t m_nLastKey = 0;
    bool m_bExitOnArrows;
    bool m_bExiting = false;
};
