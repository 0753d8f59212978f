// The edit protocol every text change of a cell goes through.
#include <algorithm>

#include "grid/gridcore.h"
#include "model/widget.h"

namespace {

bool FieldCovers(const CWidget& field, int nRow, int nCol) {
    if (nCol < field.m_nColumn || nCol - field.m_nColumn >= field.m_nWidth) return false;
    return nRow >= field.m_nLine && nRow - field.m_nLine < WidgetLines(field.m_nKind);
}

}  // namespace

bool CGridCore::IsFieldProtected(int nRow, int nCol, uint32_t nChar) const {
    // A character from U+0080 may take this cell and the next one; both must be free.
    const bool bWide = nChar >= 0x80;
    for (int line = 1; line <= std::min(nRow, kLines); ++line)
        for (const std::unique_ptr<CWidget>& pField : m_lineWidgets[size_t(line - 1)]) {
            // A field placed outside the grid (damaged file or upload) protects nothing.
            if (!pField || pField->m_nLine < 1 || pField->m_nLine >= m_nRows || pField->m_nColumn < 0 ||
                pField->m_nWidth <= 0 || pField->m_nColumn > m_nCols - pField->m_nWidth)
                continue;
            if (FieldCovers(*pField, nRow, nCol) || (bWide && FieldCovers(*pField, nRow, nCol + 1)))
                return true;
        }
    return false;
}

void CGridCore::BeginCellEdit(int nRow, int nCol, QPoint pt, uint32_t nChar) {
    if (!IsCellValid(nRow, nCol) || !IsCellEditable(nRow, nCol)) return;
    EnsureCellVisible(nRow, nCol);
    if (!IsCellVisible(nRow, nCol)) return;
    if (IsFieldProtected(nRow, nCol, nChar)) return;
    if (SendCellNotify(nRow, nCol, GRIDN_EDIT_BEGIN) < 0) return;
    GridRect rc;
    if (!CellRect(nRow, nCol, rc)) return;
    if (CGridCellBase* pCell = GetCellObject(nRow, nCol))
        pCell->Edit(nRow, nCol, rc, pt, kInPlaceEditId, nChar);
}

void CGridCore::CellEditDone(int nRow, int nCol, const QString& strText) {
    CGridCellBase* pCell = GetCellObject(nRow, nCol);
    if (!pCell) return;
    const QString strOld = pCell->GetText();
    if (strText != strOld) {
        SetCellText(nRow, nCol, strText);
        if (ValidateCellEdit(nRow, nCol, strText) && SendCellNotify(nRow, nCol, GRIDN_EDIT_END) >= 0) {
            SetModified(true, nRow, nCol);
            RepaintCell(nRow, nCol);
        } else {
            SetCellText(nRow, nCol, strOld);
        }
    }
    pCell->ClearEditState();
}

bool CGridCore::ValidateCellEdit(int nRow, int nCol, const QString& strText) {
    CGridCellBase* pCell = GetCellObject(nRow, nCol);
    return !pCell || pCell->ValidateEdit(strText);
}

void CGridCore::EndCellEdit() {
    if (CGridCellBase* pCell = GetCellObject(m_idCurrentCell.row, m_idCurrentCell.col)) pCell->EndEdit();
}
