// Focus cell and selection of the grid.
#include <algorithm>

#include "grid/gridcore.h"

void CGridCore::RepaintSelectedCell(int nRow, int nCol, bool bForce) {
    if (bForce)
        RepaintCell(nRow, nCol);
    else
        InvalidateCell(nRow, nCol);
}

void CGridCore::RepaintFixedCells(int nRow, int nCol, bool bColumnChanged, bool bRowChanged) {
    if (!m_bTrackFocusCell) return;
    if (bColumnChanged)
        for (int row = 0; row < m_nFixedRows; ++row) RepaintCell(row, nCol);
    if (bRowChanged)
        for (int col = 0; col < m_nFixedCols; ++col) RepaintCell(nRow, col);
}

CCellID CGridCore::SetFocusCell(CCellID cell) {
    if (cell == m_idCurrentCell) return m_idCurrentCell;
    const CCellID idPrev = m_idCurrentCell;
    if (cell.row != -1 && cell.row < m_nFixedRows) cell.row = m_nFixedRows;
    if (cell.col != -1 && cell.col < m_nFixedCols) cell.col = m_nFixedCols;
    m_idCurrentCell = cell;
    if (IsCellIdValid(idPrev)) {
        SetCellState(idPrev.row, idPrev.col, GetCellState(idPrev.row, idPrev.col) & ~uint32_t(GCS_FOCUSED));
        RepaintCell(idPrev.row, idPrev.col);
        RepaintFixedCells(idPrev.row, idPrev.col, idPrev.col != cell.col, idPrev.row != cell.row);
    }
    if (IsCellIdValid(cell)) {
        SetCellState(cell.row, cell.col, GetCellState(cell.row, cell.col) | GCS_FOCUSED);
        RepaintCell(cell.row, cell.col);
        RepaintFixedCells(cell.row, cell.col, idPrev.col != cell.col, idPrev.row != cell.row);
    }
    return idPrev;
}

void CGridCore::SelectRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, bool bForceRepaint,
                            bool bSelectCells) {
    if (!m_bEnableSelection) return;
    CCellRange visible, visibleFixed;
    const bool bWindow = HasWindow();
    if (bWindow) {
        visible = VisibleScrollRange();
        visibleFixed = VisibleFixedColumnRange();
    }
    auto onScreen = [&](int row, int col) {
        return bWindow && (visible.InRange(row, col) || visibleFixed.InRange(row, col));
    };

    if (nMinRow >= 0 && nMinRow < m_nFixedRows) nMinRow = m_nFixedRows;
    if (nMaxRow >= 0 && nMaxRow < m_nFixedRows) nMaxRow = m_nFixedRows;
    if (!m_bSelectFromColumnZero) {
        if (nMinCol >= 0 && nMinCol < m_nFixedCols) nMinCol = m_nFixedCols;
        if (nMaxCol >= 0 && nMaxCol < m_nFixedCols) nMaxCol = m_nFixedCols;
    }
    const CCellRange range{nMinRow, nMinCol, nMaxRow, nMaxCol};
    const bool bRangeSet = nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0;

    if (bSelectCells) {
        // Deselect what is selected now; cells outside the new range are repainted.
        const auto current = m_SelectedCellMap;
        for (const auto& [key, cell] : current) {
            if (!IsCellIdValid(cell)) {
                m_SelectedCellMap.erase(key);
                continue;
            }
            SetCellState(cell.row, cell.col, GetCellState(cell.row, cell.col) & ~uint32_t(GCS_SELECTED));
            if (!range.InRange(cell.row, cell.col) && onScreen(cell.row, cell.col))
                RepaintSelectedCell(cell.row, cell.col, bForceRepaint);
        }
        // Cells a Ctrl-press keeps, unless one row at a time is selected.
        if (!(m_bListMode && m_bSingleRowSelection) && bRangeSet) {
            for (const auto& [key, cell] : m_PrevSelectedCellMap) {
                if (!IsCellIdValid(cell)) continue;
                SetCellState(cell.row, cell.col, GetCellState(cell.row, cell.col) | GCS_SELECTED);
                if (onScreen(cell.row, cell.col)) RepaintSelectedCell(cell.row, cell.col, bForceRepaint);
            }
        }
    }

    if (bRangeSet && nMaxRow < m_nRows && nMaxCol < m_nCols && nMinCol <= nMaxCol) {
        for (int row = nMinRow; row <= nMaxRow; ++row)
            for (int col = nMinCol; col <= nMaxCol; ++col) {
                const uint32_t nState = GetCellState(row, col);
                const bool bSelected = nState & GCS_SELECTED;
                if (bSelected == bSelectCells) continue;
                SetCellState(row, col,
                             bSelectCells ? nState | GCS_SELECTED : nState & ~uint32_t(GCS_SELECTED));
                if (onScreen(row, col)) RepaintSelectedCell(row, col, bForceRepaint);
            }
    }
}

void CGridCore::SelectAllCells() {
    if (!m_bEnableSelection) return;
    SelectRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1);
}

void CGridCore::SelectColumns(CCellID cell, bool bForceRedraw, bool bSelectCells) {
    if (!m_bEnableSelection || cell.col < m_nFixedCols || !IsCellIdValid(cell)) return;
    if (m_bSingleColSelection)
        SelectRange(m_nFixedRows, cell.col, m_nRows - 1, cell.col, bForceRedraw, bSelectCells);
    else
        SelectRange(m_nFixedRows, std::min(m_SelectionStartCell.col, cell.col), m_nRows - 1,
                    std::max(m_SelectionStartCell.col, cell.col), bForceRedraw, bSelectCells);
}

void CGridCore::SelectRows(CCellID cell, bool bForceRedraw, bool bSelectCells) {
    if (!m_bEnableSelection || cell.row < m_nFixedRows || !IsCellIdValid(cell)) return;
    const int nFirstCol = m_bSelectFromColumnZero ? 0 : m_nFixedCols;
    if (m_bListMode && m_bSingleRowSelection)
        SelectRange(cell.row, nFirstCol, cell.row, m_nCols - 1, bForceRedraw, bSelectCells);
    else
        SelectRange(std::min(m_SelectionStartCell.row, cell.row), nFirstCol,
                    std::max(m_SelectionStartCell.row, cell.row), m_nCols - 1, bForceRedraw, bSelectCells);
}

void CGridCore::SelectCells(CCellID cell, bool bForceRedraw, bool bSelectCells) {
    if (!m_bEnableSelection || !IsCellIdValid(cell) || cell.row < m_nFixedRows || cell.col < m_nFixedCols)
        return;
    SelectRange(std::min(m_SelectionStartCell.row, cell.row), std::min(m_SelectionStartCell.col, cell.col),
                std::max(m_SelectionStartCell.row, cell.row), std::max(m_SelectionStartCell.col, cell.col),
                bForceRedraw, bSelectCells);
}

void CGridCore::TrackSelection(CCellID cell) {
    switch (m_MouseMode) {
        case MOUSE_SELECT_ALL:
            SelectAllCells();
            break;
        case MOUSE_SELECT_COL:
            SelectColumns(cell);
            break;
        case MOUSE_SELECT_ROW:
            SelectRows(cell);
            break;
        case MOUSE_SELECT_CELLS:
            SelectCells(cell);
            break;
        default:
            break;
    }
}

CCellRange CGridCore::SelectedBounds() const {
    CCellRange bounds{m_nRows, m_nCols, -1, -1};
    for (const auto& [key, cell] : m_SelectedCellMap) {
        bounds.minRow = std::min(bounds.minRow, cell.row);
        bounds.minCol = std::min(bounds.minCol, cell.col);
        bounds.maxRow = std::max(bounds.maxRow, cell.row);
        bounds.maxCol = std::max(bounds.maxCol, cell.col);
    }
    return bounds;
}

void CGridCore::ClearSelection() {
    m_PrevSelectedCellMap.clear();
    SelectRange(-1, -1, -1, -1);
    m_idCurrentCell = {-1, -1};
}

bool CGridCore::IsCellSelected(int nRow, int nCol) const {
    if (!m_bEnableSelection) return false;
    if (m_bVirtualMode) return m_SelectedCellMap.count(CellKey(nRow, nCol)) != 0;
    return GetCellState(nRow, nCol) & GCS_SELECTED;
}

void CGridCore::WidenSelectionOverPairs(CCellID& cell) {
    CCellID& anchor = m_SelectionStartCell;
    auto isLeft = [&](int row, int col) { return (GetCellState(row, col) & GCS_WIDE_LEFT) != 0; };
    auto isRight = [&](int row, int col) { return (GetCellState(row, col) & GCS_WIDE_RIGHT) != 0; };
    const int lo = std::min(anchor.row, cell.row);
    const int hi = std::max(anchor.row, cell.row);

    // The moving edge: the cell's column.
    const int nEntryCol = cell.col;
    int m = cell.col;
    for (int r = lo; r <= hi; ++r) {
        if (nEntryCol >= anchor.col) {
            if (isLeft(r, m)) {
                ++m;
                r = lo - 1;
            }
        } else {
            if (isLeft(anchor.row, anchor.col)) ++anchor.col;
            if (isRight(r, m)) {
                --m;
                r = lo - 1;
            }
        }
    }
    cell.col = m;

    // The anchored edge: the anchor's column.
    const int nAnchorCol = anchor.col;
    int a = anchor.col;
    for (int r = lo; r <= hi; ++r) {
        if (nAnchorCol >= cell.col) {
            if (isLeft(r, a)) {
                ++a;
                r = lo - 1;
            }
        } else {
            if (isLeft(cell.row, cell.col)) ++cell.col;
            if (isRight(r, a)) {
                --a;
                r = lo - 1;
            }
        }
    }
    anchor.col = a;
}
