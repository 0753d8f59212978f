#include "grid/gridcellnumeric.h"

#include "grid/gridctrl.h"
#include "grid/grideditbox.h"

bool CGridCellNumeric::Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) {
    if (IsEditing()) {
        if (IGridCellEditor* pEditor = GetEditWindow()) pEditor->OnChar(nChar);
        return true;
    }
    auto* pGrid = dynamic_cast<CGridCtrl*>(GetGrid());
    if (!pGrid) return false;
    // The editor belongs to the grid window and deletes itself when it ends.
    auto* pEditor = new CGridEditBox(*pGrid, rc, true, nRow, nCol, GetText(), nChar);
    SetEditState(true, pEditor);
    return true;
}
