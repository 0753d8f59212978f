#include "model/drawingparts.h"

#include <QPoint>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/viewcontext.h"
#include "platform/dc.h"

bool IsNewerSeries(const ViewContext& view) { return (view.HardwareType() >> 8) >= 0x51; }

bool HighlightsPins(const ViewContext& view) {
    return view.nEditMode == MODE_PLACE_BLOCK || view.nEditMode == MODE_CONNECT ||
           (view.nEditMode == MODE_DRAG_LINE && view.pCurLine && view.pCurLine->m_nFlagC != 0);
}

void DrawPinMarkOutline(DeviceContext& dc, const DiagramRect& rc) {
    dc.Polyline({QPoint(rc.left, rc.top), QPoint(rc.left, rc.bottom), QPoint(rc.right, rc.bottom),
                 QPoint(rc.right, rc.top), QPoint(rc.left, rc.top)});
}

void DrawHandleSquares(DeviceContext& dc, const std::array<DiagramRect, 4>& rects) {
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(Qt::black));
    const QBrush oldBrush = dc.SelectBrush(QColor(255, 0, 0));
    for (const DiagramRect& rc : rects)
        dc.Polygon({QPoint(rc.left, rc.top), QPoint(rc.left, rc.bottom), QPoint(rc.right, rc.bottom),
                    QPoint(rc.right, rc.top)});
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

DiagramRect LabelRect(const CBlockObj& block, const AboveLabel& label) {
    if (label.strText.isEmpty()) return {};
    const int nWidth = 6 * int(label.strText.size());
    const int x = block.m_ptPos.x() + (block.m_nWidth - nWidth) / 2;
    const int y = block.m_ptPos.y() - label.nAbove;
    return {x, y, x + nWidth, y + 12};
}

void DrawLabelAbove(DeviceContext& dc, const CBlockObj& block, const AboveLabel& label) {
    if (label.strText.isEmpty()) return;
    const DiagramRect rc = LabelRect(block, label);
    dc.TextOut(rc.left, rc.top, label.strText);
}
