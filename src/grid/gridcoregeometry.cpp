// Mapping between client pixels and cells, the scroll positions and the scroll-bar set-up.
#include <algorithm>

#include "grid/gridcore.h"

namespace {
constexpr int kBorder = 1;  // the window border a scroll bar is measured with

// The row or column at position n along one axis: a fixed one in the fixed
// band (when those may be hit), else a scrolling one counted from nFirst;
// -1 outside. sizeAt gives the size of an index along the axis.
template <class SizeAt>
int IndexAtPosition(int n, int nFixedExtent, int nFixed, int nFirst, int nCount, bool bAllowFixed,
                    SizeAt sizeAt) {
    if (n < 0) return -1;
    if (n < nFixedExtent) {
        if (!bAllowFixed) return -1;
        int pos = 0;
        for (int i = 0; i < nFixed; ++i) {
            pos += sizeAt(i);
            if (pos > n) return i;
        }
        return -1;
    }
    int pos = nFixedExtent;
    int i = nFirst;
    for (; i >= 0 && i < nCount; ++i) {
        pos += sizeAt(i);
        if (pos > n) break;
    }
    return i >= 0 && i < nCount ? i : -1;
}
}  // namespace

void CGridCore::SetClientSize(QSize size) {
    m_headlessClient = size;
    ResetScrollBars();
}

CCellID CGridCore::TopLeftScrollCell(bool bForceRecalculation) {
    if (m_idTopLeftCell.row == -1 || m_idTopLeftCell.col == -1 || bForceRecalculation) {
        const int nHorz = GetScrollPos32(SB_HORZ);
        const int nVert = GetScrollPos32(SB_VERT);
        int col = m_nFixedCols;
        for (int right = 0; right < nHorz && col < m_nCols - 1;) right += ColumnWidthAt(col++);
        int row = m_nFixedRows;
        for (int bottom = 0; bottom < nVert && row < m_nRows - 1;) bottom += RowHeightAt(row++);
        m_idTopLeftCell = {row, col};
    }
    return m_idTopLeftCell;
}

CCellID CGridCore::CellAtPoint(QPoint pt, bool bAllowFixedCellCheck) {
    const CCellID idTopLeft = TopLeftScrollCell();
    if (!bAllowFixedCellCheck && !IsCellIdValid(idTopLeft)) return {-1, -1};
    CCellID cell;

    cell.col = IndexAtPosition(pt.x(), FixedColumnWidth(), m_nFixedCols, idTopLeft.col, m_nCols,
                               bAllowFixedCellCheck, [this](int col) { return ColumnWidthAt(col); });
    cell.row = IndexAtPosition(pt.y(), FixedRowHeight(), m_nFixedRows, idTopLeft.row, m_nRows,
                               bAllowFixedCellCheck, [this](int row) { return RowHeightAt(row); });
    return cell;
}

CCellRange CGridCore::VisibleScrollRange(GridRect* pRect, bool bForceRecalculation) {
    const QSize client = ClientSize();
    const CCellID idTopLeft = TopLeftScrollCell(bForceRecalculation);

    int bottom = FixedRowHeight();
    int row = idTopLeft.row;
    for (; row < m_nRows; ++row) {
        bottom += RowHeightAt(row);
        if (bottom >= client.height()) {
            bottom = client.height();
            break;
        }
    }
    int right = FixedColumnWidth();
    int col = idTopLeft.col;
    for (; col < m_nCols; ++col) {
        right += ColumnWidthAt(col);
        if (right >= client.width()) {
            right = client.width();
            break;
        }
    }
    if (pRect) *pRect = {0, 0, right, bottom};
    return {idTopLeft.row, idTopLeft.col, std::min(row, m_nRows - 1), std::min(col, m_nCols - 1)};
}

CCellRange CGridCore::VisibleFixedColumnRange(GridRect* pRect, bool bForceRecalculation) {
    const QSize client = ClientSize();
    const CCellID idTopLeft = TopLeftScrollCell(bForceRecalculation);

    int bottom = FixedRowHeight();
    int row = idTopLeft.row;
    for (; row < m_nRows; ++row) {
        bottom += RowHeightAt(row);
        if (bottom >= client.height()) {
            bottom = client.height();
            break;
        }
    }
    int right = 0;
    int col = 0;
    for (; col < m_nFixedCols; ++col) {
        right += ColumnWidthAt(col);
        if (right >= client.width()) {
            right = client.width();
            break;
        }
    }
    if (pRect) *pRect = {0, 0, right, bottom};
    return {idTopLeft.row, 0, std::min(row, m_nRows - 1), std::min(col, m_nCols - 1)};
}

bool CGridCore::CellOrigin(int nRow, int nCol, QPoint& pt) {
    if (!IsCellValid(nRow, nCol)) return false;
    CCellID idTopLeft;
    if (nCol >= m_nFixedCols || nRow >= m_nFixedRows) idTopLeft = TopLeftScrollCell();
    if (nCol >= m_nFixedCols && nCol < idTopLeft.col) return false;
    if (nRow >= m_nFixedRows && nRow < idTopLeft.row) return false;

    int x = 0;
    if (nCol < m_nFixedCols) {
        for (int col = 0; col < nCol; ++col) x += ColumnWidthAt(col);
    } else {
        x = FixedColumnWidth();
        for (int col = idTopLeft.col; col < nCol; ++col) x += ColumnWidthAt(col);
    }
    int y = 0;
    if (nRow < m_nFixedRows) {
        for (int row = 0; row < nRow; ++row) y += RowHeightAt(row);
    } else {
        y = FixedRowHeight();
        for (int row = idTopLeft.row; row < nRow; ++row) y += RowHeightAt(row);
    }
    pt = QPoint(x, y);
    return true;
}

bool CGridCore::CellRect(int nRow, int nCol, GridRect& rc) {
    QPoint origin;
    if (!CellOrigin(nRow, nCol, origin)) return false;
    rc = {origin.x(), origin.y(), origin.x() + ColumnWidthAt(nCol) - 1, origin.y() + RowHeightAt(nRow) - 1};
    return true;
}

bool CGridCore::RangeRect(const CCellRange& range, GridRect& rc) {
    QPoint topLeft, bottomRight;
    if (!CellOrigin(range.minRow, range.minCol, topLeft) ||
        !CellOrigin(range.maxRow, range.maxCol, bottomRight))
        return false;
    rc = {topLeft.x(), topLeft.y(), bottomRight.x() + ColumnWidthAt(range.maxCol) - 1,
          bottomRight.y() + RowHeightAt(range.maxRow) - 1};
    return true;
}

bool CGridCore::IsCellVisible(int nRow, int nCol) {
    if (!HasWindow()) return false;
    const CCellID idTopLeft = TopLeftScrollCell();
    if (nCol >= m_nFixedCols && nCol < idTopLeft.col) return false;
    if (nRow >= m_nFixedRows && nRow < idTopLeft.row) return false;
    QPoint origin;
    if (!CellOrigin(nRow, nCol, origin)) return false;
    const QSize client = ClientSize();
    return origin.x() < client.width() && origin.y() < client.height();
}

bool CGridCore::InvalidateCell(int nRow, int nCol) {
    if (!HasWindow() || !m_bAllowDraw) return false;
    if (!IsCellValid(nRow, nCol) || !IsCellVisible(nRow, nCol)) return false;
    GridRect rc;
    if (!CellRect(nRow, nCol, rc)) return false;
    ++rc.right;
    ++rc.bottom;
    if (GetCellState(nRow, nCol) & GCS_WIDE_LEFT) rc.right += std::max(0, ColumnWidthAt(nCol + 1));
    InvalidateArea(&rc);
    return true;
}

void CGridCore::EnsureCellVisible(int nRow, int nCol) {
    if (!m_bAllowDraw || !IsCellValid(nRow, nCol)) return;
    SaveKeyboardFocus();
    const CCellRange visible = VisibleScrollRange();
    for (int col = visible.maxCol + 1; col <= nCol; ++col)
        if (ColumnWidthAt(col) > 0) OnScroll(SB_HORZ, SB_LINERIGHT);
    for (int col = visible.minCol - 1; col >= nCol && col >= m_nFixedCols; --col)
        if (ColumnWidthAt(col) > 0) OnScroll(SB_HORZ, SB_LINELEFT);
    for (int row = visible.maxRow + 1; row <= nRow; ++row)
        if (RowHeightAt(row) > 0) OnScroll(SB_VERT, SB_LINEDOWN);
    for (int row = visible.minRow - 1; row >= nRow && row >= m_nFixedRows; --row)
        if (RowHeightAt(row) > 0) OnScroll(SB_VERT, SB_LINEUP);

    // A partly shown cell at the right or bottom edge is scrolled into full view.
    const QSize client = ClientSize();
    GridRect rc;
    while (true) {
        if (!CellRect(nRow, nCol, rc)) break;
        if (!(rc.right > client.width() && rc.left > FixedColumnWidth() && (m_nBarState & 0x1))) break;
        const int nPos = GetScrollPos32(SB_HORZ);
        OnScroll(SB_HORZ, SB_LINERIGHT);
        if (GetScrollPos32(SB_HORZ) == nPos) break;
    }
    while (true) {
        if (!CellRect(nRow, nCol, rc)) break;
        if (!(rc.bottom > client.height() && rc.top > FixedRowHeight() && (m_nBarState & 0x2))) break;
        const int nPos = GetScrollPos32(SB_VERT);
        OnScroll(SB_VERT, SB_LINEDOWN);
        if (GetScrollPos32(SB_VERT) == nPos) break;
    }
    RestoreKeyboardFocus();
}

void CGridCore::ResetScrollBars() {
    m_idTopLeftCell.row = -1;
    if (!m_bAllowDraw || !HasWindow()) return;
    const QSize client = ClientSize();
    if (client.isEmpty()) return;

    // The client area as if no bar were shown.
    int nWidth = client.width();
    int nHeight = client.height();
    if (m_nBarState & 0x2) nWidth += ScrollBarExtent() + kBorder;
    if (m_nBarState & 0x1) nHeight += ScrollBarExtent() + kBorder;

    const int nFixedWidth = FixedColumnWidth();
    const int nFixedHeight = FixedRowHeight();
    int nAreaWidth = nWidth - nFixedWidth;
    int nAreaHeight = nHeight - nFixedHeight;
    if (nAreaWidth <= 0 || nAreaHeight <= 0) {
        m_nHScrollMax = m_nVScrollMax = 0;
        m_nScrollPage = {0, 0};
        m_nScrollPos = {0, 0};
        ShowScrollBars(SB_BOTH, false);
        ScrollBarsChanged();
        return;
    }

    const int nScrollHeight = TotalRowHeight() - nFixedHeight;
    const int nScrollWidth = TotalColumnWidth() - nFixedWidth;
    if (nAreaHeight < nScrollHeight) nAreaWidth -= ScrollBarExtent();
    if (nAreaWidth < nScrollWidth) nAreaHeight -= ScrollBarExtent();

    const bool bVert = nAreaHeight < nScrollHeight;
    const bool bHorz = nAreaWidth < nScrollWidth;
    m_nVScrollMax = bVert ? nScrollHeight - 1 : 0;
    m_nHScrollMax = bHorz ? nScrollWidth - 1 : 0;
    ShowScrollBars(SB_VERT, bVert);
    ShowScrollBars(SB_HORZ, bHorz);
    m_nScrollPage[SB_HORZ] = m_nHScrollMax < 1 ? 0 : nAreaWidth;
    m_nScrollPage[SB_VERT] = m_nVScrollMax < 1 ? 0 : nAreaHeight;
    for (int nBar : {int(SB_HORZ), int(SB_VERT)})
        m_nScrollPos[size_t(nBar)] = std::clamp(m_nScrollPos[size_t(nBar)], 0, ScrollLimit(nBar));
    ScrollBarsChanged();
}

int CGridCore::ScrollLimit(int nBar) const {
    return std::max(0, ScrollMax(nBar) - std::max(ScrollPage(nBar) - 1, 0));
}

void CGridCore::ShowScrollBars(int nBar, bool bShow) {
    auto change = [&](int nBit) {
        const bool bShown = m_nBarState & nBit;
        if (bShown == bShow) return;
        m_nBarState = bShow ? m_nBarState | nBit : m_nBarState & ~nBit;
        ScrollBarsChanged();
    };
    if (nBar == SB_HORZ || nBar == SB_BOTH) change(0x1);
    if (nBar == SB_VERT || nBar == SB_BOTH) change(0x2);
}

bool CGridCore::SetScrollPos32(int nBar, int nPos, bool bRedraw) {
    m_idTopLeftCell.row = -1;
    m_nScrollPos[size_t(nBar)] = std::clamp(nPos, 0, ScrollLimit(nBar));
    if (bRedraw) ScrollBarsChanged();
    return true;
}

void CGridCore::OnScroll(int nBar, int nSBCode, int nTrackPos) {
    if (nSBCode > SB_BOTTOM) return;
    EndCellEdit();
    const bool bHorz = nBar == SB_HORZ;
    const int nPos = GetScrollPos32(nBar);
    const CCellID idTopLeft = TopLeftScrollCell();
    const int nMax = ScrollMax(nBar);
    const int nFixedCount = bHorz ? m_nFixedCols : m_nFixedRows;
    const int nCount = bHorz ? m_nCols : m_nRows;
    const int nTopLeft = bHorz ? idTopLeft.col : idTopLeft.row;
    const QSize client = ClientSize();
    const int nPage = bHorz ? client.width() - FixedColumnWidth() : client.height() - FixedRowHeight();
    auto sizeAt = [&](int n) { return bHorz ? ColumnWidthAt(n) : RowHeightAt(n); };
    // The scrolled part of the client area (right of the fixed columns or below the fixed rows).
    GridRect rcScrolled = bHorz ? GridRect{FixedColumnWidth(), 0, client.width(), client.height()}
                                : GridRect{0, FixedRowHeight(), client.width(), client.height()};
    auto invalidateScrolled = [&] {
        if (m_bAllowDraw) InvalidateArea(&rcScrolled);
    };

    switch (nSBCode) {
        case SB_LINELEFT:
            if (nPos > 0 && nTopLeft > nFixedCount) {
                int n = nTopLeft - 1;
                while (n > nFixedCount && sizeAt(n) <= 0) --n;
                SetScrollPos32(nBar, std::max(0, nPos - sizeAt(n)));
                invalidateScrolled();
            }
            break;
        case SB_LINERIGHT:
            if (nPos < nMax) {
                int n = std::max(nTopLeft, nFixedCount);
                while (n < nCount - 1 && sizeAt(n) <= 0) ++n;
                if (n < 0 || n >= nCount) break;
                SetScrollPos32(nBar, nPos + sizeAt(n));
                if (GetScrollPos32(nBar) != nPos) invalidateScrolled();
            }
            break;
        case SB_PAGELEFT:
            if (nPos > 0) {
                SetScrollPos32(nBar, std::max(0, nPos - nPage));
                invalidateScrolled();
            }
            break;
        case SB_PAGERIGHT:
            if (nPos < nMax) {
                SetScrollPos32(nBar, std::min(nMax, nPos + nPage));
                invalidateScrolled();
            }
            break;
        case SB_LEFT:
            if (nPos > 0) {
                SetScrollPos32(nBar, 0);
                RefreshGrid();
            }
            break;
        case SB_RIGHT:
            if (nPos < nMax) {
                SetScrollPos32(nBar, nMax);
                RefreshGrid();
            }
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: {
            SetScrollPos32(nBar, nTrackPos);
            const CCellID idNewTopLeft = TopLeftScrollCell();
            if (!(idNewTopLeft == idTopLeft)) invalidateScrolled();
            break;
        }
        default:
            break;
    }
}
