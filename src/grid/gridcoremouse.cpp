// The grid's mouse: selecting cells and message-text fields without cutting
// double-width characters in half, starting drags, sizing rows and columns
// from the header area, header clicks and the wheel.
#include <algorithm>

#include "grid/gridcore.h"
#include "model/widget.h"
#include "platform/uiservices.h"

namespace {

bool IsLeftHalf(const CGridCore& grid, CCellID cell) {
    return grid.IsCellIdValid(cell) && (grid.GetCellState(cell.row, cell.col) & GCS_WIDE_LEFT);
}

bool IsRightHalfCell(const CGridCore& grid, CCellID cell) {
    return grid.IsCellIdValid(cell) && (grid.GetCellState(cell.row, cell.col) & GCS_WIDE_RIGHT);
}

}  // namespace

QPoint CGridCore::PointInCell(int nRow, int nCol, QPoint pt) {
    QPoint origin;
    if (!IsCellVisible(nRow, nCol) || !CellOrigin(nRow, nCol, origin)) return QPoint(0, 0);
    return pt - origin;
}

bool CGridCore::IsOverRowDivider(QPoint pt) {
    if (pt.x() >= FixedColumnWidth()) return false;
    const CCellID cell = CellAtPoint(pt, true);
    QPoint origin;
    if (!IsCellIdValid(cell) || !CellOrigin(cell.row, cell.col, origin)) return false;
    const int h = RowHeightAt(cell.row);
    return (pt.y() - origin.y() < kResizeCaptureRange && cell.row != 0) ||
           origin.y() + h - pt.y() < kResizeCaptureRange;
}

bool CGridCore::IsOverColumnDivider(QPoint pt) {
    if (pt.y() >= FixedRowHeight()) return false;
    const CCellID cell = CellAtPoint(pt, true);
    QPoint origin;
    if (!IsCellIdValid(cell) || !CellOrigin(cell.row, cell.col, origin)) return false;
    const int w = ColumnWidthAt(cell.col);
    return (pt.x() - origin.x() < kResizeCaptureRange && cell.col != 0) ||
           origin.x() + w - pt.x() < kResizeCaptureRange;
}

void CGridCore::SelectFieldAt(QPoint pt) {
    CWidget* pHit = nullptr;
    for (FieldList& list : m_lineWidgets)
        for (const std::unique_ptr<CWidget>& pField : list) {
            if (pField->ContainsPoint(pt)) {
                pField->m_bSelected = 1;
                pHit = pField.get();  // the last field found becomes the selected one
            } else {
                pField->m_bSelected = 0;
            }
        }
    if (m_pParamEditor && pHit != m_pSelectedWidget) CloseParamEditor(true);
    m_pSelectedWidget = pHit;
    InvalidateArea(nullptr);
}

bool CGridCore::BeginSizing(QPoint pt, bool bColumns) {
    const QSize client = ClientSize();
    CCellID& press = m_idLastPressedCell;
    int& index = bColumns ? press.col : press.row;
    const int nLast = (bColumns ? m_nCols : m_nRows) - 1;
    auto sizeAt = [&](int i) { return bColumns ? ColumnWidthAt(i) : RowHeightAt(i); };
    const int nPointer = bColumns ? pt.x() : pt.y();
    GridRect rcVisible;
    VisibleScrollRange(&rcVisible);
    const int nVisibleEnd = bColumns ? rcVisible.right : rcVisible.bottom;
    // A last line narrower than the capture range is taken at the end of the visible area.
    if (sizeAt(nLast) < kResizeCaptureRange && std::abs(nPointer - nVisibleEnd) < kResizeCaptureRange)
        index = nLast;

    QPoint origin;
    CellOrigin(press.row, press.col, origin);
    int nStart = bColumns ? origin.x() : origin.y();
    const bool bNearStart = nPointer - nStart < kResizeCaptureRange;
    if (!(bColumns ? m_bHiddenColUnhide : m_bHiddenRowUnhide)) {
        // Hidden lines stay hidden: the next shown one to the left (or above) is sized.
        int i = bNearStart ? index - 1 : index;
        while (i >= 0 && sizeAt(i) <= 0) --i;
        if (i < 0) return false;
        index = i;
    }
    m_nSizingLinePos = nPointer;
    if (bNearStart && (index != nLast || sizeAt(nLast) >= kResizeCaptureRange) && index > 0 &&
        (bColumns ? m_bHiddenColUnhide : m_bHiddenRowUnhide))
        --index;
    if (CellOrigin(press.row, press.col, origin)) nStart = bColumns ? origin.x() : origin.y();
    // The pointer stays right of (below) the sized line's start, within the client area.
    if (bColumns)
        m_rcSizingClip =
            QRect(nStart + 1, 0, std::max(1, client.width() - FixedColumnWidth()), client.height());
    else
        m_rcSizingClip =
            QRect(0, nStart + 1, client.width(), std::max(1, client.height() - FixedRowHeight()));
    InvalidateArea(nullptr);
    return true;
}

void CGridCore::OnLButtonDown(QPoint pt, bool bShift, bool bCtrl) {
    SelectFieldAt(pt);
    TakeKeyboardFocus();

    m_LeftClickDownPoint = pt;
    m_nDragColumn = -1;
    m_bLMouseButtonDown = true;
    m_idLastPressedCell = CellAtPoint(pt, true);
    if (!IsCellIdValid(m_idLastPressedCell)) return;
    m_nDragStartRow = m_idLastPressedCell.row;
    CCellID& press = m_idLastPressedCell;
    CCellID& anchor = m_SelectionStartCell;

    // Both halves of a double-width character are pressed together.
    if (!bShift) {
        anchor = press;
        if (IsRightHalfCell(*this, press))
            --press.col;
        else if (IsLeftHalf(*this, press))
            ++anchor.col;
    } else if (IsCellIdValid(anchor)) {
        if (IsRightHalfCell(*this, anchor) && anchor.col <= press.col)
            --anchor.col;
        else if (IsLeftHalf(*this, anchor) && anchor.col >= press.col)
            ++anchor.col;
        if (IsRightHalfCell(*this, press) && press.col <= anchor.col)
            --press.col;
        else if (IsLeftHalf(*this, press) && press.col >= anchor.col)
            ++press.col;
    } else {
        anchor = m_idCurrentCell;
    }

    if (CGridCellBase* pCell = GetCellObject(press.row, press.col))
        pCell->OnClickDown(PointInCell(press.row, press.col, pt));

    if (IsCellSelected(press)) {
        MoveFocusTo(press.row, press.col);
        if (bCtrl) {
            SetFocusCell(press);
            if (m_bListMode)
                SelectRows(press, true, false);
            else
                SelectCells(press, true, false);
            return;
        }
        if (m_bAllowDragAndDrop) m_MouseMode = MOUSE_PREPARE_DRAG;
    } else if (m_MouseMode != MOUSE_OVER_COL_DIVIDE && m_MouseMode != MOUSE_OVER_ROW_DIVIDE) {
        if (press.row < m_nFixedRows || press.col < m_nFixedCols)
            SetFocusCell({-1, -1});
        else
            SetFocusCell(press);
    }

    SetMouseCapture(true);
    if (m_MouseMode == MOUSE_NOTHING) {
        if (m_bAllowColumnResize && IsOverColumnDivider(pt)) {
            SetGridCursor(GridCursor::sizeWE);
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        } else if (m_bAllowRowResize && IsOverRowDivider(pt)) {
            SetGridCursor(GridCursor::sizeNS);
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
    }

    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE) {
        m_MouseMode = MOUSE_SIZING_COL;
        if (!BeginSizing(pt, true)) return;
    } else if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE) {
        m_MouseMode = MOUSE_SIZING_ROW;
        if (!BeginSizing(pt, false)) return;
    } else if (m_MouseMode != MOUSE_PREPARE_DRAG) {
        SendCellNotify(press.row, press.col, GRIDN_SELECTION_CHANGING);
        m_PrevSelectedCellMap.clear();
        if (bCtrl) m_PrevSelectedCellMap = m_SelectedCellMap;
        if (press.row < m_nFixedRows) {
            HeaderRowClick(press);
            if (m_bAllowColumnReorder && press.col >= m_nFixedCols) {
                ClearSelection();
                m_MouseMode = MOUSE_PREPARE_DRAG;
                m_nDragColumn = press.col;
            }
        } else if (press.col < m_nFixedCols) {
            HeaderColumnClick(press);
        } else {
            m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
            TrackSelection(press);
            StartAutoScroll();
        }
    }
    m_LastMousePoint = pt;
}

void CGridCore::OnMouseMove(QPoint pt, bool bLeftButton) {
    const QSize client = ClientSize();
    if (!QRect(QPoint(0, 0), client).contains(pt) && m_MouseMode != MOUSE_DRAGGING) return;
    if (bLeftButton && m_bLMouseButtonDown && m_MouseMode != MOUSE_NOTHING) {
        if (!IsCellIdValid(m_idLastPressedCell)) {
            m_LastMousePoint = pt;
            return;
        }
        switch (m_MouseMode) {
            case MOUSE_SELECT_COL:
            case MOUSE_SELECT_ROW:
            case MOUSE_SELECT_CELLS: {
                const CCellID cell = CellAtPoint(pt, true);
                if (!IsCellIdValid(cell) || cell == m_idCurrentCell) break;
                const CCellID anchor = m_SelectionStartCell;
                CCellID widened = cell;
                WidenSelectionOverPairs(widened);
                TrackSelection(widened);
                m_SelectionStartCell = anchor;
                if ((cell.row >= m_nFixedRows && cell.col >= m_nFixedCols) ||
                    m_MouseMode == MOUSE_SELECT_COL || m_MouseMode == MOUSE_SELECT_ROW)
                    SetFocusCell(cell);
                break;
            }
            case MOUSE_SIZING_COL:
            case MOUSE_SIZING_ROW: {
                // The pointer is held inside the allowed band, as if the cursor were confined to it.
                const QPoint clamped(std::clamp(pt.x(), m_rcSizingClip.left(), m_rcSizingClip.right()),
                                     std::clamp(pt.y(), m_rcSizingClip.top(), m_rcSizingClip.bottom()));
                m_nSizingLinePos = m_MouseMode == MOUSE_SIZING_COL ? clamped.x() : clamped.y();
                InvalidateArea(nullptr);
                m_LastMousePoint = clamped;
                return;
            }
            case MOUSE_PREPARE_DRAG:
                StartDrag(pt);
                break;
            default:
                break;
        }
    } else if (m_bAllowColumnResize && IsOverColumnDivider(pt)) {
        if (m_MouseMode != MOUSE_OVER_COL_DIVIDE) {
            SetGridCursor(GridCursor::sizeWE);
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        }
    } else if (m_bAllowRowResize && IsOverRowDivider(pt)) {
        if (m_MouseMode != MOUSE_OVER_ROW_DIVIDE) {
            SetGridCursor(GridCursor::sizeNS);
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
    } else if (m_MouseMode != MOUSE_NOTHING) {
        SetGridCursor(GridCursor::arrow);
        m_MouseMode = MOUSE_NOTHING;
    }
    m_LastMousePoint = pt;
}

void CGridCore::OnLButtonUp(QPoint pt) {
    m_bLMouseButtonDown = false;
    SetMouseCapture(false);
    StopAutoScroll();
    const CCellID press = m_idLastPressedCell;
    auto clickFocusCell = [&] {
        if (CGridCellBase* pCell = GetCellObject(m_idCurrentCell.row, m_idCurrentCell.col))
            pCell->OnClick(PointInCell(m_idCurrentCell.row, m_idCurrentCell.col, pt));
    };

    switch (m_MouseMode) {
        case MOUSE_PREPARE_DRAG:
            // Pressed on the selection and released without moving: the selection goes.
            clickFocusCell();
            SendCellNotify(press.row, press.col, GRID_NM_CLICK);
            SendCellNotify(press.row, press.col, GRIDN_SELECTION_CHANGING);
            ClearSelection();
            SendCellNotify(m_idCurrentCell.row, m_idCurrentCell.col, GRIDN_SELECTION_CHANGED);
            break;
        case MOUSE_SIZING_COL:
        case MOUSE_SIZING_ROW: {
            const bool bColumns = m_MouseMode == MOUSE_SIZING_COL;
            m_nSizingLinePos = -1;
            const QPoint clamped(std::clamp(pt.x(), m_rcSizingClip.left(), m_rcSizingClip.right()),
                                 std::clamp(pt.y(), m_rcSizingClip.top(), m_rcSizingClip.bottom()));
            QPoint origin;
            if (clamped != m_LeftClickDownPoint && clamped != QPoint(0, 0) &&
                CellOrigin(press.row, press.col, origin)) {
                if (bColumns)
                    ResizeColumn(press.col, std::max(clamped.x() - origin.x(), m_bAllowColHide ? 0 : 1));
                else
                    ResizeRow(press.row, std::max(clamped.y() - origin.y(), m_bAllowRowHide ? 0 : 1));
                ResetScrollBars();
            }
            InvalidateArea(nullptr);
            break;
        }
        default:
            SendCellNotify(m_idCurrentCell.row, m_idCurrentCell.col, GRIDN_SELECTION_CHANGED);
            clickFocusCell();
            SendCellNotify(press.row, press.col, GRID_NM_CLICK);
            break;
    }
    m_MouseMode = MOUSE_NOTHING;
    SetGridCursor(GridCursor::arrow);
    if (IsCellIdValid(press)) PostGridCommand();
}

void CGridCore::PostGridCommand() {
    if (m_pHost) m_pHost->OnGridCommand();
}

void CGridCore::HeaderRowClick(CCellID cell) {
    if (!IsCellIdValid(cell)) return;
    if (m_bSortOnClick) {
        if (m_pHost && m_pHost->Ui()) m_pHost->Ui()->BeginWaitCursor();
        const bool bAscending = cell.col != m_nSortColumn ? true : !m_bAscending;
        SortByColumn(cell.col, bAscending);
        InvalidateArea(nullptr);
        if (m_pHost && m_pHost->Ui()) m_pHost->Ui()->EndWaitCursor();
    }
    if (m_bFixedRowSelection) {
        m_MouseMode = cell.col < m_nFixedCols ? MOUSE_SELECT_ALL : MOUSE_SELECT_COL;
        TrackSelection(cell);
    }
}

void CGridCore::HeaderColumnClick(CCellID cell) {
    if (!IsCellIdValid(cell) || !m_bFixedColumnSelection) return;
    m_MouseMode = cell.row < m_nFixedRows ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW;
    TrackSelection(cell);
}

void CGridCore::OnMouseWheel(int nDelta) {
    if (m_nWheelScrollLines == -1) {
        // Page scrolling.
        const int n = nDelta / 120;
        for (int i = 0; i < std::abs(n); ++i) PostScroll(SB_VERT, n > 0 ? SB_PAGEUP : SB_PAGEDOWN);
        return;
    }
    const int n = nDelta * m_nWheelScrollLines / 120;
    for (int i = 0; i < std::abs(n); ++i) PostScroll(SB_VERT, n > 0 ? SB_LINEUP : SB_LINEDOWN);
}

GridCursor CGridCore::OnSetCursor(QPoint pt) {
    switch (m_MouseMode) {
        case MOUSE_OVER_ROW_DIVIDE:
            return GridCursor::sizeNS;
        case MOUSE_OVER_COL_DIVIDE:
            return GridCursor::sizeWE;
        case MOUSE_DRAGGING:
            return GridCursor::keep;
        default:
            break;
    }
    if (m_bVirtualMode) return GridCursor::arrow;
    const CCellID cell = CellAtPoint(pt, true);
    CGridCellBase* pCell = GetCellObject(cell.row, cell.col);
    return pCell ? pCell->OnSetCursor(PointInCell(cell.row, cell.col, pt)) : GridCursor::arrow;
}

void CGridCore::CloseParamEditor(bool bApply) {
    if (!m_pParamEditor) return;
    // Taken out first: applying may come back here.
    std::unique_ptr<IGridParamEditor> pEditor = std::move(m_pParamEditor);
    pEditor->ApplyValue(bApply);
}
