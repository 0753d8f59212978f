#include "grid/gridcellcheck.h"

#include <algorithm>

#include "grid/gridcore.h"

int CGridCellCheck::SquareSize() const {
    const CGridCore* pGrid = GetGrid();
    return pGrid ? pGrid->ScrollBarSize() : 17;
}

GridRect CGridCellCheck::CheckBoxRect(const GridRect& rc) const {
    const int nSize = SquareSize();
    const int nMargin = int(GetMargin());
    GridRect box{rc.left + nMargin, rc.top, rc.left + nMargin + nSize, rc.top + nSize};
    // Centred when the cell is lower than the square with its margins.
    if (rc.Height() > nSize + 2 * nMargin) {
        box.top = rc.top + (rc.Height() - nSize) / 2;
        box.bottom = box.top + nSize;
    }
    return box;
}

bool CGridCellCheck::Draw(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bEraseBkgnd) {
    if (!CGridCell::Draw(dc, nRow, nCol, rc, bEraseBkgnd)) return false;
    const QRect box = CheckBoxRect(rc).FillArea();
    QPainter& painter = dc.Painter();
    painter.save();
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (m_bChecked) {
        const QRect inner = box.adjusted(3, 3, -4, -4);
        painter.drawLine(inner.left(), inner.center().y(), inner.center().x(), inner.bottom());
        painter.drawLine(inner.center().x(), inner.bottom(), inner.right(), inner.top());
    }
    painter.restore();
    return true;
}

bool CGridCellCheck::GetTextRect(GridRect& rc) const {
    const int nMargin = int(GetMargin());
    rc.left = std::min(rc.left + SquareSize() + 2 * nMargin, rc.right);
    return CGridCell::GetTextRect(rc);
}

QSize CGridCellCheck::GetCellExtent(DeviceContext* pDC) const {
    const int nSize = SquareSize();
    const int nMargin = int(GetMargin());
    QSize size = CGridCell::GetCellExtent(pDC);
    size.rwidth() += nSize + 2 * nMargin;
    size.setHeight(std::max(size.height(), nSize + 2 * nMargin));
    return size;
}

void CGridCellCheck::OnClick(QPoint ptCellRelative) {
    CGridCore* pGrid = GetGrid();
    GridRect rc;
    if (!pGrid || !pGrid->IsCellVisible(m_nRow, m_nCol) || !pGrid->CellRect(m_nRow, m_nCol, rc)) return;
    const GridRect box = CheckBoxRect(GridRect{0, 0, rc.Width(), rc.Height()});
    if (!box.FillArea().contains(ptCellRelative)) return;
    m_bChecked = !m_bChecked;
    pGrid->InvalidateCell(m_nRow, m_nCol);
}
