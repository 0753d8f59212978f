#include "grid/gridcellcombo.h"

#include <QPainter>

#include "grid/gridctrl.h"
#include "grid/griddroplist.h"

bool CGridCellCombo::Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) {
    if (IsEditing()) {
        if (IGridCellEditor* pEditor = CGridCell::GetEditWindow()) pEditor->OnChar(nChar);
        return true;
    }
    auto* pGrid = dynamic_cast<CGridCtrl*>(GetGrid());
    if (!pGrid) return false;
    // The list belongs to the grid window and deletes itself when it ends.
    auto* pList = new CGridDropList(*pGrid, rc, m_nStyle, nRow, nCol, m_options, GetText(), nChar);
    SetEditState(true, pList);
    return true;
}

IGridCellEditor* CGridCellCombo::GetEditWindow() const {
    return m_nStyle == kDropList ? nullptr : CGridCell::GetEditWindow();
}

bool CGridCellCombo::Draw(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bEraseBkgnd) {
    CGridCore* pGrid = GetGrid();
    if (!pGrid) return false;
    if (IsEditing()) {
        // The list covers the cell: its text is not drawn under it.
        const QString strText = GetText();
        SetText(QString());
        const bool bDrawn = CGridCell::Draw(dc, nRow, nCol, rc, bEraseBkgnd);
        SetText(strText);
        return bDrawn;
    }
    if (!pGrid->IsCellEditable(nRow, nCol)) return CGridCell::Draw(dc, nRow, nCol, rc, bEraseBkgnd);
    // The drop-down button at the right.
    const int nSize = pGrid->ScrollBarSize();
    const int nButtonLeft = std::max(rc.left, rc.right + 1 - nSize);
    const bool bDrawn = CGridCell::Draw(dc, nRow, nCol, rc, bEraseBkgnd);
    if (!bDrawn) return false;
    const QRect button(nButtonLeft, rc.top, rc.right + 1 - nButtonLeft, std::min(nSize, rc.Height() + 1));
    QPainter& painter = dc.Painter();
    painter.save();
    painter.fillRect(button, pGrid->SystemColors().face);
    painter.setPen(pGrid->SystemColors().darkShadow);
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    const QPoint c = button.center();
    const int h = std::max(2, button.width() / 4);
    painter.setBrush(pGrid->SystemColors().windowText);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(c.x() - h, c.y() - h / 2), QPoint(c.x() + h, c.y() - h / 2),
                                  QPoint(c.x(), c.y() + h / 2 + 1)}));
    painter.restore();
    return true;
}

QSize CGridCellCombo::GetCellExtent(DeviceContext* pDC) const {
    const int nSize = GetGrid() ? GetGrid()->ScrollBarSize() : 17;
    QSize size = CGridCell::GetCellExtent(pDC);
    size.rwidth() += nSize;
    size.setHeight(std::max(size.height(), nSize));
    return size;
}
