#include "grid/gridcelldatetime.h"

#include "grid/gridctrl.h"
#include "grid/griddatepicker.h"

bool CGridCellDateTime::Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) {
    if (IsEditing()) {
        if (IGridCellEditor* pEditor = GetEditWindow()) pEditor->OnChar(nChar);
        return true;
    }
    auto* pGrid = dynamic_cast<CGridCtrl*>(GetGrid());
    if (!pGrid) return false;
    // The picker belongs to the grid window and deletes itself when it ends.
    auto* pPicker = new CGridDatePicker(*pGrid, rc, m_nStyle, nRow, nCol, m_time, nChar);
    SetEditState(true, pPicker);
    return true;
}

QSize CGridCellDateTime::GetCellExtent(DeviceContext* pDC) const {
    const int nSize = GetGrid() ? GetGrid()->ScrollBarSize() : 17;
    QSize size = CGridCell::GetCellExtent(pDC);
    size.rwidth() += nSize;
    size.setHeight(std::max(size.height(), nSize));
    return size;
}
