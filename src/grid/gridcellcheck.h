#pragma once

#include "grid/gridcell.h"

// A cell with a check box in a square at its left; a click inside the square toggles it.
class CGridCellCheck : public CGridCell {
public:
    bool GetCheck() const { return m_bChecked; }
    void SetCheck(bool bChecked) { m_bChecked = bChecked; }

    bool Draw(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bEraseBkgnd) override;
    bool GetTextRect(GridRect& rc) const override;
    QSize GetCellExtent(DeviceContext* pDC = nullptr) const override;
    // ptCellRelative: the click point relative to the cell's top left corner.
    void OnClick(QPoint ptCellRelative) override;
    void SetPosition(int nRow, int nCol) override {
        m_nRow = nRow;
        m_nCol = nCol;
    }

    // The check box square for a cell drawn in rc.
    GridRect CheckBoxRect(const GridRect& rc) const;

private:
    int SquareSize() const;

    bool m_bChecked = false;
    int m_nRow = -1, m_nCol = -1;  // where the grid keeps the cell
};
