// The keyboard of the grid: navigation over hidden lines and the halves of
// double-width characters, Tab wrapping, the keyboard selection step and the
// hand-over of typed characters to the focus cell.
#include <algorithm>

#include "grid/gridcore.h"
#include "model/widget.h"
#include "model/dorvadoc.h"

namespace {

constexpr uint32_t kEscape = 27;
constexpr uint32_t kTab = 9;

bool IsArrowKey(int nKey) { return nKey == VK_LEFT || nKey == VK_RIGHT || nKey == VK_UP || nKey == VK_DOWN; }

}  // namespace

void CGridCore::DeleteSelectedFields() {
    for (FieldList& line : m_lineWidgets)
        std::erase_if(line, [this](const std::unique_ptr<CWidget>& pField) {
            if (!pField || !pField->m_bSelected) return false;
            if (m_pSelectedWidget == pField.get()) m_pSelectedWidget = nullptr;
            return true;
        });
    m_pSelectedWidget = nullptr;
    InvalidateArea(nullptr);
}

bool CGridCore::NextCellForKey(int nKey, bool bShift, bool bCtrl, CCellID& next, bool& bWrapped,
                               bool& bHScrolled, bool& bVScrolled) {
    const int nLastRow = m_nRows - 1;
    const int nLastCol = m_nCols - 1;
    const bool bTab = nKey == VK_TAB;
    switch (nKey) {
        case VK_DELETE:
            ClearSelectedCells();
            return true;
        case VK_DOWN:
        case VK_UP: {
            const int step = nKey == VK_DOWN ? 1 : -1;
            for (int r = next.row + step; r >= m_nFixedRows && r <= nLastRow; r += step)
                if (IsRowShown(r)) {
                    next.row = r;
                    break;
                }
            if (IsRightHalf(next.row, next.col)) --next.col;
            return true;
        }
        case VK_RIGHT:
        case VK_TAB:
            if (nKey == VK_RIGHT || !bShift) {
                int col = next.col + 1;
                if (col <= nLastCol && IsRightHalf(next.row, col)) ++col;
                if (bTab && col > nLastCol) {
                    if (next.row == nLastRow) return false;
                    for (int r = next.row + 1; r <= nLastRow; ++r)
                        if (IsRowShown(r)) {
                            next.row = r;
                            break;
                        }
                    col = m_nFixedCols;
                    bWrapped = true;
                }
                for (; col <= nLastCol; ++col)
                    if (IsColumnShown(col)) break;
                if (col <= nLastCol || bWrapped) next.col = std::min(col, nLastCol);
                return true;
            }
            [[fallthrough]];
        case VK_LEFT:
        case VK_BACK: {
            int col = next.col - 1;
            if (col >= 0 && IsRightHalf(next.row, col)) --col;
            if (bTab && col <= m_nFixedCols - 1) {
                int r = next.row - 1;
                while (r >= m_nFixedRows && !IsRowShown(r)) --r;
                if (r < m_nFixedRows) return false;
                next.row = r;
                col = nLastCol;
                bWrapped = true;
            }
            for (; col >= m_nFixedCols; --col)
                if (IsColumnShown(col)) break;
            if (col >= m_nFixedCols || bWrapped) next.col = std::max(col, m_nFixedCols);
            return true;
        }
        case VK_HOME: {
            if (bCtrl) {
                OnScroll(SB_VERT, SB_TOP);
                bVScrolled = true;
                next.row = m_nFixedRows;
            }
            OnScroll(SB_HORZ, SB_LEFT);
            bHScrolled = true;
            int col = m_nFixedCols;
            while (col < nLastCol && !IsColumnShown(col)) ++col;
            int row = next.row;
            while (row < nLastRow && !IsRowShown(row)) ++row;
            next = {row, col};
            return true;
        }
        case VK_END: {
            if (bCtrl) {
                OnScroll(SB_VERT, SB_BOTTOM);
                bVScrolled = true;
                next.row = nLastRow;
            }
            OnScroll(SB_HORZ, SB_RIGHT);
            bHScrolled = true;
            int col = nLastCol;
            if (IsRightHalf(next.row, col)) --col;
            while (!IsColumnShown(col) && col > m_nFixedCols + 1) --col;
            int row = next.row;
            while (!IsRowShown(row) && row > m_nFixedRows + 1) --row;
            next = {row, col};
            return true;
        }
        default:
            return false;
    }
}

bool CGridCore::OnKeyDown(int nKey, bool bShift, bool bCtrl) {
    m_bShiftHeld = bShift;
    if (nKey == VK_DELETE) {
        // The display page shows texts only; its fields and cells stay.
        if (HostKind() == GridHostKind::display) return true;
        DeleteSelectedFields();
    }
    if (!IsCellIdValid(m_idCurrentCell)) return false;
    CCellID next = m_idCurrentCell;

    if (bCtrl) {
        if (nKey == VK_KEY_C || nKey == VK_INSERT) EditCopy();
        if (nKey == VK_KEY_X) EditCut();
        if (nKey == VK_KEY_V) EditPaste();
        if (nKey == VK_KEY_A) EditSelectAll();
        if (nKey == VK_ADD) {
            FitColumns(0);
            InvalidateArea(nullptr);
        }
    }
    if (bShift && nKey == VK_INSERT) {
        EditPaste();
        return false;
    }

    if (nKey == VK_TAB && !bShift && m_bTabLeavesGrid) {
        MoveToNextControl();
        return true;
    }
    bool bWrapped = false, bHScrolled = false, bVScrolled = false;
    if (!NextCellForKey(nKey, bShift, bCtrl, next, bWrapped, bHScrolled, bVScrolled)) return false;

    // A pair filling the last two columns: Right stays on it and selects it again.
    const uint32_t nFocusState = GetCellState(m_idCurrentCell.row, m_idCurrentCell.col);
    if (next == m_idCurrentCell && !((nFocusState & GCS_WIDE_LEFT) && m_idCurrentCell.col == m_nCols - 2))
        return true;

    const bool bTab = nKey == VK_TAB;
    if (m_MouseMode == MOUSE_NOTHING) {
        m_PrevSelectedCellMap.clear();
        m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        CCellID end = next;
        if (!bShift || bTab || m_bCharEntryPending) {
            m_SelectionStartCell = next;
            // Both halves of a double-width character are selected together.
            if (GetCellState(next.row, next.col) & GCS_WIDE_LEFT)
                end.col = next.col + 1;
            else
                m_bCharEntryPending = false;
        }
        const CCellID anchor = m_SelectionStartCell;
        if (bShift && IsArrowKey(nKey)) WidenSelectionOverPairs(end);
        SendCellNotify(end.row, end.col, GRIDN_SELECTION_CHANGING);
        TrackSelection(end);
        SendCellNotify(end.row, end.col, GRIDN_SELECTION_CHANGED);
        m_SelectionStartCell = anchor;
        m_MouseMode = MOUSE_NOTHING;
    }

    SetFocusCell(next);

    if (!IsCellVisible(next.row, next.col)) {
        switch (nKey) {
            case VK_LEFT:
                OnScroll(SB_HORZ, SB_LINELEFT);
                break;
            case VK_RIGHT:
                OnScroll(SB_HORZ, SB_LINERIGHT);
                break;
            case VK_UP:
                OnScroll(SB_VERT, SB_LINEUP);
                break;
            case VK_DOWN:
                OnScroll(SB_VERT, SB_LINEDOWN);
                break;
            case VK_TAB:
                if (bWrapped) {
                    OnScroll(SB_VERT, bShift ? SB_LINEUP : SB_LINEDOWN);
                    SetScrollPos32(SB_HORZ, bShift ? m_nHScrollMax : 0);
                } else {
                    OnScroll(SB_HORZ, bShift ? SB_LINELEFT : SB_LINERIGHT);
                }
                break;
            default:
                break;
        }
        EnsureCellVisible(next.row, next.col);
        InvalidateArea(nullptr);
    }
    EnsureCellVisible(next.row, next.col);
    return true;
}

void CGridCore::OnChar(uint32_t nChar, bool bCtrl) {
    if (bCtrl || m_MouseMode != MOUSE_NOTHING || nChar == kEscape || (nChar == kTab && m_bHandleTabKey))
        return;
    m_bCharEntryPending = true;
    BeginCellEdit(m_idCurrentCell.row, m_idCurrentCell.col, QPoint(-1, -1), nChar);
}

void CGridCore::OnImeChar(uint32_t nChar, bool bCtrl) {
    if (bCtrl || m_MouseMode != MOUSE_NOTHING || nChar == kEscape) return;
    m_bCharEntryPending = true;
    BeginCellEdit(m_idCurrentCell.row, m_idCurrentCell.col, QPoint(-1, -1), nChar);
}

bool CGridCore::IsNewerSeriesProject() const {
    const CDorvaDoc* pDoc = m_pHost ? m_pHost->Document() : nullptr;
    return pDoc && pDoc->IsNewerSeries();
}

int CGridCore::RequiredCharClass() const {
    switch (HostKind()) {
        case GridHostKind::twoSetEditor: {
            const CDorvaDoc* pDoc = m_pHost->Document();
            if (!pDoc) return -1;
            const int nLanguage = m_pHost->EditsSecondSet() ? pDoc->m_nCharSet2 : pDoc->m_nCharSet1;
            return nLanguage == 0 ? 1 : nLanguage;
        }
        case GridHostKind::ioStatusNames:
            return 0;
        default:
            return -1;
    }
}

void CGridCore::CommitCellText(int nRow, int nCol, const QString& strText) {
    if (!IsCellEditable(nRow, nCol) || SendCellNotify(nRow, nCol, GRIDN_EDIT_BEGIN) < 0) return;
    const QString strOld = GetCellText(nRow, nCol);
    if (strText == strOld) return;
    SetCellText(nRow, nCol, strText);
    if (ValidateCellEdit(nRow, nCol, strText) && SendCellNotify(nRow, nCol, GRIDN_EDIT_END) >= 0) {
        SetModified(true, nRow, nCol);
        RepaintCell(nRow, nCol);
    } else {
        SetCellText(nRow, nCol, strOld);
    }
}

void CGridCore::ClearSelectedCells() {
    if (!m_bEditable) return;
    // Copied first: committing a text may repaint and touch the selection.
    std::vector<CCellID> cells;
    for (const auto& [key, cell] : m_SelectedCellMap) cells.push_back(cell);
    for (const CCellID& cell : cells) {
        CommitCellText(cell.row, cell.col, QString());
        const uint32_t nState = GetCellState(cell.row, cell.col);
        if (nState & GCS_WIDE_LEFT)
            SetCellState(cell.row, cell.col, nState & ~GCS_WIDE_LEFT);
        else if (nState & GCS_WIDE_RIGHT)
            SetCellState(cell.row, cell.col, nState & ~GCS_WIDE_RIGHT);
    }
}

void CGridCore::EditSelectAll() {
    SendCellNotify(m_idLastPressedCell.row, m_idLastPressedCell.col, GRIDN_SELECTION_CHANGING);
    SelectAllCells();
    SendCellNotify(m_idCurrentCell.row, m_idCurrentCell.col, GRIDN_SELECTION_CHANGED);
}
