#include "model/drawingparts.h"

#include <QPoint>
#include <algorithm>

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

int CommentLineTop(const CBlockObj& block, int nLines, int k, int nFontHeight) {
    return block.m_ptPos.y() - 2 * nFontHeight - (nLines - 1 - k) * nFontHeight;
}

DiagramRect CommentRect(const CBlockObj& block, const QStringList& lines) {
    qsizetype nLongest = 0;
    for (const QString& line : lines) nLongest = std::max(nLongest, line.size());
    if (nLongest == 0) return {};
    const int n = int(lines.size());
    const int x = block.m_ptPos.x();
    return {x, CommentLineTop(block, n, 0), x + 6 * int(nLongest),
            CommentLineTop(block, n, n - 1) + kCommentFontHeight};
}

DiagramRect DrawnAboveRect(const CBlockObj& block, const ViewContext& view) {
    const DiagramRect label = LabelRect(block, LabelOfBlock(block, view));
    const DiagramRect comment = CommentRect(block, CommentLinesOfBlock(block, view));
    if (label.IsEmpty()) return comment;
    if (comment.IsEmpty()) return label;
    return {std::min(label.left, comment.left), std::min(label.top, comment.top),
            std::max(label.right, comment.right), std::max(label.bottom, comment.bottom)};
}
