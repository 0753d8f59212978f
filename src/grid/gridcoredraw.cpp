// Painting of the whole grid, its background, single cells and the message-text fields.
#include <QPainter>
#include <algorithm>

#include "grid/gridcore.h"
#include "model/widget.h"

void CGridCore::FillBackground(DeviceContext& dc, const QRect& rcClip) {
    if (rcClip.isEmpty()) return;
    QPainter& painter = dc.Painter();
    const QColor corner = ColorFromRef(m_defaultCornerCell.GetBackColor());
    const QColor fixedRow = ColorFromRef(m_defaultFixedRowCell.GetBackColor());
    const QColor fixedCol = ColorFromRef(m_defaultFixedColumnCell.GetBackColor());
    const QColor cell = ColorFromRef(m_defaultCell.GetBackColor());
    const QColor background = ColorFromRef(m_crBackground);
    GridRect rcVisible;
    VisibleScrollRange(&rcVisible);
    const int nFixedColWidth = FixedColumnWidth();
    const int nFixedRowHeight = FixedRowHeight();
    auto fill = [&](const GridRect& rc, const QColor& colour) {
        const QRect area = rc.FillArea() & rcClip;
        if (!area.isEmpty()) painter.fillRect(area, colour);
    };
    const int left = rcClip.left();
    const int top = rcClip.top();
    const int right = rcClip.right() + 1;
    const int bottom = rcClip.bottom() + 1;
    fill({left, top, nFixedColWidth, nFixedRowHeight}, corner);
    fill({left, top, nFixedColWidth, rcVisible.bottom}, fixedCol);
    fill({nFixedColWidth - 1, top, rcVisible.right, nFixedRowHeight}, fixedRow);
    fill({std::max(nFixedColWidth, left), std::max(nFixedRowHeight, top), rcVisible.right, rcVisible.bottom},
         cell);
    fill({rcVisible.right, top, right, bottom}, background);
    fill({left, rcVisible.bottom, rcVisible.right, bottom}, background);
}

void CGridCore::OnDraw(DeviceContext& dc, const QRect& rcClip) {
    if (!m_bAllowDraw || rcClip.isEmpty()) return;
    FillBackground(dc, rcClip);

    const int nFixedRowHeight = FixedRowHeight();
    const int nFixedColWidth = FixedColumnWidth();
    GridRect rcVisible;
    const CCellRange visible = VisibleScrollRange(&rcVisible);
    if (m_bVirtualMode && m_pHost) m_pHost->OnGridCacheHint(visible);

    const int clipLeft = rcClip.left();
    const int clipTop = rcClip.top();
    const int clipRight = rcClip.right();
    const int clipBottom = rcClip.bottom();
    auto drawCell = [&](int row, int col, const GridRect& rc) {
        if (CGridCellBase* pCell = GetCellObject(row, col)) pCell->Draw(dc, row, col, rc, false);
    };
    // One pass over rows [firstRow, lastRow] starting at y and columns [firstCol, lastCol] starting at x.
    auto pass = [&](int firstRow, int lastRow, int y, int firstCol, int lastCol, int x) {
        GridRect rc;
        rc.bottom = y - 1;
        for (int row = firstRow; row <= lastRow; ++row) {
            const int h = RowHeightAt(row);
            if (h <= 0) continue;
            rc.top = rc.bottom + 1;
            rc.bottom = rc.top + h - 1;
            if (rc.top > clipBottom) break;
            if (rc.bottom < clipTop) continue;
            rc.right = x - 1;
            for (int col = firstCol; col <= lastCol; ++col) {
                const int w = ColumnWidthAt(col);
                if (w <= 0) continue;
                rc.left = rc.right + 1;
                rc.right = rc.left + w - 1;
                if (rc.left > clipRight) break;
                if (rc.right < clipLeft) continue;
                drawCell(row, col, rc);
            }
        }
    };
    pass(0, m_nFixedRows - 1, 0, 0, m_nFixedCols - 1, 0);
    pass(visible.minRow, visible.maxRow, nFixedRowHeight, 0, m_nFixedCols - 1, 0);
    pass(0, m_nFixedRows - 1, 0, visible.minCol, visible.maxCol, nFixedColWidth);
    pass(visible.minRow, visible.maxRow, nFixedRowHeight, visible.minCol, visible.maxCol, nFixedColWidth);

    // Double-width characters again, over the right halves drawn after them.
    for (int row = visible.minRow; row <= visible.maxRow && row >= 0; ++row)
        for (int col = visible.minCol; col <= visible.maxCol && col >= 0; ++col) {
            CGridCellBase* pCell = GetCellObject(row, col);
            if (!pCell || !(pCell->GetState() & GCS_WIDE_LEFT)) continue;
            GridRect rc;
            if (RowHeightAt(row) > 0 && ColumnWidthAt(col) > 0 && CellRect(row, col, rc))
                pCell->Draw(dc, row, col, rc, false);
        }

    DrawGridLines(dc, visible, rcVisible);
    if (m_bVirtualMode && m_pHost) m_pHost->OnGridCacheHint({-1, -1, -1, -1});
    DrawFields(dc);
    DrawOverlays(dc);
}

void CGridCore::DrawOverlays(DeviceContext& dc) {
    QPainter& painter = dc.Painter();
    // The outline of a field dragged over the grid, two pixels wide in the opposite of its colour.
    if (m_dragOutline) {
        const QColor fill = ColorFromRef(m_crDragOutline);
        const QColor pen(255 - fill.red(), 255 - fill.green(), 255 - fill.blue());
        const QRect& rc = *m_dragOutline;
        painter.fillRect(QRect(rc.left(), rc.top(), rc.width(), 2), pen);
        painter.fillRect(QRect(rc.left(), rc.bottom() - 1, rc.width(), 2), pen);
        painter.fillRect(QRect(rc.left(), rc.top(), 2, rc.height()), pen);
        painter.fillRect(QRect(rc.right() - 1, rc.top(), 2, rc.height()), pen);
    }
    // The moving edge of a row or column being sized, two pixels wide across the client area.
    if (m_nSizingLinePos >= 0) {
        const QSize client = ClientSize();
        const QColor line = m_sysColors.windowText;
        if (m_MouseMode == MOUSE_SIZING_COL)
            painter.fillRect(QRect(m_nSizingLinePos - 1, 0, 2, client.height()), line);
        else if (m_MouseMode == MOUSE_SIZING_ROW)
            painter.fillRect(QRect(0, m_nSizingLinePos - 1, client.width(), 2), line);
    }
}

void CGridCore::DrawGridLines(DeviceContext& dc, const CCellRange& visible, const GridRect& rcVisible) {
    const int nFixedRowHeight = FixedRowHeight();
    const int nFixedColWidth = FixedColumnWidth();
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(ColorFromRef(m_crGridLineColour)));
    if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
        // Cell by cell, so that no line splits a double-width character.
        int top = m_nFixedRows > 0 ? nFixedRowHeight : 1;
        for (int row = visible.minRow; row <= visible.maxRow && row >= 0; ++row) {
            const int h = RowHeightAt(row);
            if (h <= 0) continue;
            const int bottom = top + h;
            int x = nFixedColWidth;
            for (int col = visible.minCol; col <= visible.maxCol && col >= 0; ++col) {
                const int w = ColumnWidthAt(col);
                if (w <= 0) continue;
                x += w;
                if (!(GetCellState(row, col) & GCS_WIDE_LEFT)) dc.Line(x - 1, top - 1, x - 1, bottom - 1);
            }
            top = bottom;
        }
    }
    if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
        int y = nFixedRowHeight;
        for (int row = visible.minRow; row <= visible.maxRow && row >= 0; ++row) {
            const int h = RowHeightAt(row);
            if (h <= 0) continue;
            y += h;
            dc.Line(nFixedColWidth, y - 1, rcVisible.right, y - 1);
        }
    }
    dc.SelectPen(oldPen);
}

void CGridCore::DrawFields(DeviceContext& dc) {
    bool bAny = false;
    for (const FieldList& list : m_lineWidgets) bAny = bAny || !list.empty();
    if (!bAny || HostKind() == GridHostKind::ioStatus || !m_fieldPainter) return;
    const ViewContext* pView = m_pHost ? m_pHost->FieldView() : nullptr;
    const int nMode = m_pHost ? m_pHost->FieldMode() : 1;
    for (FieldList& list : m_lineWidgets)
        for (const std::unique_ptr<CWidget>& pField : list)
            if (pField) m_fieldPainter(*pField, pView, dc, nMode, pField->m_bSelected != 0);
}

int CGridCore::RepaintCell(int nRow, int nCol, DeviceContext* pDC) {
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol)) return 0;
    GridRect rc;
    if (!CellRect(nRow, nCol, rc)) return 0;
    CGridCellBase* pCell = GetCellObject(nRow, nCol);
    if (!pCell) return 0;
    const bool bWideLeft = pCell->GetState() & GCS_WIDE_LEFT;
    if (!pDC) {
        // Cells are drawn in the window's paint: the cell and its lines are invalidated.
        GridRect rcArea{rc.left, rc.top, rc.right + 2, rc.bottom + 2};
        if (bWideLeft) rcArea.right += std::max(0, ColumnWidthAt(nCol + 1));
        InvalidateArea(&rcArea);
        return 1;
    }
    if (pCell->IsFixed()) {
        pCell->Draw(*pDC, nRow, nCol, rc, true);
        return 1;
    }
    pCell->Draw(*pDC, nRow, nCol, rc, true);
    int right = rc.right;
    if (bWideLeft) {
        if (!IsCellValid(nRow, nCol + 1)) return 0;
        right += ColumnWidthAt(nCol + 1);
    }
    const QPen oldPen = pDC->SelectPen(DeviceContext::SolidPen(ColorFromRef(m_crGridLineColour)));
    if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH)
        pDC->Line(rc.left, rc.bottom, right + 1, rc.bottom);
    if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) pDC->Line(right, rc.top, right, rc.bottom + 1);
    pDC->SelectPen(oldPen);
    return 1;
}
