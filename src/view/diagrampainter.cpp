#include "view/diagrampainter.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/commentdrawing.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/linedrawing.h"
#include "model/powerbusobj.h"
#include "platform/dc.h"
#include "view/diagramcanvas.h"
#include "view/vieweditor.h"

namespace {

const QColor kClipGrey(128, 128, 128);
const QColor kPageGrid(0, 200, 0);
const QColor kPageLines(0, 196, 98);
const QColor kBand(128, 0, 0);
// A line whose dragged end went back to its pin.
const QColor kSnapBackColour(255, 0, 255);

// The document units the painter's device shows (within its clip): page
// lines outside it are not drawn, so that page counts and sizes from a
// damaged file cost no time.
QRect ReachableRect(const QPainter& painter) {
    const QPaintDevice* pDevice = painter.device();
    QRectF rc = painter.transform().inverted().mapRect(QRectF(0, 0, pDevice->width(), pDevice->height()));
    if (painter.hasClipping()) rc &= painter.clipBoundingRect();
    const auto bound = [](double d) { return BoundedCoordinate(int64_t(std::clamp(d, -1e12, 1e12))); };
    return QRect(QPoint(bound(rc.left()) - 1, bound(rc.top()) - 1),
                 QPoint(bound(rc.right()) + 1, bound(rc.bottom()) + 1));
}

// Lines at first + k x step for k = 1 .. nCount - 1 that fall within [low, high].
template <class DrawAt>
void EveryStep(int64_t first, int64_t step, int64_t nCount, int64_t low, int64_t high, DrawAt drawAt) {
    if (step <= 0) return;
    const int64_t kFrom = std::max<int64_t>(1, low > first ? (low - first) / step : 1);
    const int64_t kTo = std::min<int64_t>(nCount - 1, high >= first ? (high - first) / step : 0);
    for (int64_t k = kFrom; k <= kTo; ++k) drawAt(int(first + k * step));
}

// What a block's drawing takes from the pointer: in the modes that mark the
// pin under it, where the pointer is when it lies near the block's pins.
uint64_t PinPointerKey(const CBlockObj& b, const ViewContext& ctx) {
    if (!ctx.ptCursor || !HighlightsPins(ctx)) return 0;
    const QPoint pt = *ctx.ptCursor;
    const QRect rcPins = BoundedRect(int64_t(b.m_ptPos.x()) - 12, int64_t(b.m_ptPos.y()) - 6,
                                     int64_t(b.m_nWidth) + 24, int64_t(b.m_nHeight) + 12);
    if (!rcPins.contains(pt)) return 0;
    return uint64_t(1) << 63 | uint64_t(uint32_t(pt.x()) & 0x7FFFFFFF) << 31 |
           (uint32_t(pt.y()) & 0x7FFFFFFF);
}

}  // namespace

namespace DiagramPainter {

void Draw(QPainter& painter, CViewEditor& editor, QSize extent, const QRect& rcClip, bool bPrinting,
          IDiagramScan* pScan) {
    DrawBackground(painter, editor, extent, rcClip);
    DrawDiagram(painter, editor, rcClip, bPrinting, pScan);
}

void DrawBackground(QPainter& painter, CViewEditor& editor, QSize extent, const QRect& rcClip) {
    painter.fillRect(rcClip, kClipGrey);
    DrawPages(painter, editor, extent);
}

void DrawPages(QPainter& painter, CViewEditor& editor, QSize extent) {
    CDorvaDoc& doc = editor.Doc();
    const int nPageWidth = doc.m_sizePage.width();
    const int nPageHeight = doc.m_sizePage.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Only what the device shows is drawn; the base and the page counts come
    // from the file and may reach far beyond it.
    const QRect rcReach = ReachableRect(painter);

    // Page grid over the whole scrollable area.
    painter.setPen(QPen(kPageGrid, 0));
    const int nColumns = nPageWidth > 0 && extent.width() > nPageWidth ? extent.width() / nPageWidth : 0;
    EveryStep(0, nPageWidth, nColumns, rcReach.left(), rcReach.right(),
              [&](int x) { painter.drawLine(x, 0, x, extent.height()); });
    const int nRows = nPageHeight > 0 && extent.height() > nPageHeight ? extent.height() / nPageHeight : 0;
    EveryStep(0, nPageHeight, nRows, rcReach.top(), rcReach.bottom(),
              [&](int y) { painter.drawLine(0, y, extent.width(), y); });

    // The drawing base, its frame and its page lines.
    const DiagramRect& base = doc.m_rcExtent;
    const DiagramRect rc{BoundedCoordinate(base.left), BoundedCoordinate(base.top),
                         BoundedCoordinate(base.right), BoundedCoordinate(base.bottom)};
    painter.fillRect(rc.ToQRect(), editor.m_crBackground);
    // Lines of the pages are no narrower than a pixel at any zoom, as the diagram's are.
    const QTransform transform = painter.transform();
    painter.setPen(DeviceContext::PenForTransform(
        QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin), transform));
    const QPoint frame[5] = {{rc.left, rc.top},
                             {rc.right, rc.top},
                             {rc.right, rc.bottom - 2},
                             {rc.left, rc.bottom - 2},
                             {rc.left, rc.top}};
    painter.drawPolyline(frame, 5);
    painter.setPen(DeviceContext::PenForTransform(QPen(kPageLines, 1), transform));
    EveryStep(rc.left, nPageWidth, doc.m_nPageLayout[0], rcReach.left(), rcReach.right(),
              [&](int x) { painter.drawLine(x, rc.top, x, rc.bottom); });
    EveryStep(rc.top, nPageHeight, doc.m_nPageLayout[1], rcReach.top(), rcReach.bottom(),
              [&](int y) { painter.drawLine(rc.left, y, rc.right, y); });
    painter.restore();
    DrawPowerRail(painter, editor, extent);
}

void PreparePowerRail(CViewEditor& editor, QSize extent) {
    // A ladder diagram's power rail runs down the whole scrollable height.
    CDorvaDoc& doc = editor.Doc();
    if (!doc.IsLadder()) return;
    if (doc.m_listPowerRail.empty()) {
        const ViewContext ctx = editor.MakeContext();
        doc.m_listPowerRail.push_back(std::make_unique<CPowerBusObj>(kTypePowerRail, &ctx));
    }
    CBlockObj& rail = *doc.m_listPowerRail.front();
    rail.m_nWidth = 4;
    rail.m_nHeight = extent.height() - 4;
}

void DrawPowerRail(QPainter& painter, CViewEditor& editor, QSize extent) {
    PreparePowerRail(editor, extent);
    CDorvaDoc& doc = editor.Doc();
    if (!doc.IsLadder()) return;
    DeviceContext dc(painter);
    doc.m_listPowerRail.front()->Draw(editor.MakeContext(), dc, 0, QColor(Qt::black));
}

void DrawContent(IDiagramCanvas& canvas, CViewEditor& editor, bool bPrinting, IDiagramScan* pScan) {
    const ViewContext ctx = editor.MakeContext();
    if (editor.m_nEditMode == MODE_SIMULATION && pScan) {
        pScan->ScanAndDraw(canvas, editor, ctx);
        return;
    }
    CDorvaDoc& doc = editor.Doc();
    for (const auto& p : doc.m_listObjects) {
        CBlockObj& b = *p;
        if (b.m_bSelected && !bPrinting)
            canvas.Block(b, PinPointerKey(b, ctx), [&](DeviceContext& dc) { b.DrawSelected(ctx, dc); });
        else
            canvas.Block(b, PinPointerKey(b, ctx),
                         [&](DeviceContext& dc) { b.Draw(ctx, dc, 0, QColor(Qt::black)); });
    }
    // Printing shows no selection, the current block's handles included.
    if (CBlockObj* pCurrent = editor.m_pCurBlock; pCurrent && !bPrinting)
        canvas.Block(*pCurrent, PinPointerKey(*pCurrent, ctx),
                     [&](DeviceContext& dc) { pCurrent->DrawSelected(ctx, dc); });
    for (const auto& p : doc.m_listLines) {
        const CConnectLineObj& line = *p;
        const bool bSelected = editor.IsLineSelected(&line);
        const QColor colour =
            bSelected && &line == editor.m_pSnappedBackLine ? kSnapBackColour : editor.m_crWire;
        canvas.Line(line, uint64_t(colour.rgba()) | (bSelected ? uint64_t(1) << 32 : 0),
                    [&](DeviceContext& dc) {
                        if (bSelected)
                            DrawConnectLineSelected(line, dc, colour);
                        else
                            DrawConnectLine(line, dc, colour);
                    });
    }
    for (const auto& p : doc.m_listComments) {
        const CBlockComment& comment = *p;
        canvas.Comment(comment, [&](DeviceContext& dc) {
            if (comment.m_bSelected)
                DrawCommentSelected(comment, dc);
            else
                DrawComment(comment, dc);
        });
    }
}

void DrawMarks(QPainter& painter, CViewEditor& editor) {
    if (editor.m_nEditMode == MODE_RUBBER_BAND) {
        // Each edge of the band is a one-unit line over its area, drawn as
        // lines are, so that it keeps a pixel at every zoom.
        DeviceContext dc(painter);
        dc.SelectPen(DeviceContext::SolidPen(kBand));
        for (const QRect& rc : MarkAreas(editor)) {
            if (rc.width() == 1)
                dc.Line(rc.left(), rc.top(), rc.left(), rc.bottom() + 1);
            else
                dc.Line(rc.left(), rc.top(), rc.right() + 1, rc.top());
        }
    } else if ((editor.m_nEditMode == MODE_CONNECT || editor.m_bPinDrag) && editor.m_nConnectStep > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(DeviceContext::PenForTransform(QPen(Qt::black, 1), painter.transform()));
        painter.drawLine(editor.m_lineInProgress.m_ptStart, editor.m_lineInProgress.m_ptEnd);
        painter.restore();
    }
}

std::vector<QRect> MarkAreas(const CViewEditor& editor) {
    if (editor.m_nEditMode == MODE_RUBBER_BAND) {
        const DiagramRect rc = editor.m_rcBand.Normalized();
        const int w = rc.right - rc.left;
        const int h = rc.bottom - rc.top;
        if (w <= 0 || h <= 0) return {};
        return {QRect(rc.left, rc.top, w, 1), QRect(rc.left, rc.bottom - 1, w, 1),
                QRect(rc.left, rc.top, 1, h), QRect(rc.right - 1, rc.top, 1, h)};
    }
    if ((editor.m_nEditMode == MODE_CONNECT || editor.m_bPinDrag) && editor.m_nConnectStep > 0) {
        const QPoint a = BoundedPoint(editor.m_lineInProgress.m_ptStart);
        const QPoint b = BoundedPoint(editor.m_lineInProgress.m_ptEnd);
        // The square cap of the pen reaches half a unit beyond the ends.
        return {QRect(a, b).normalized().adjusted(-1, -1, 1, 1)};
    }
    return {};
}

void DrawDiagram(QPainter& painter, CViewEditor& editor, const QRect& rcClip, bool bPrinting,
                 IDiagramScan* pScan) {
    {
        DeviceContext dc(painter);
        CDirectCanvas canvas(dc, rcClip);
        DrawContent(canvas, editor, bPrinting, pScan);
    }
    if (editor.m_nEditMode != MODE_SIMULATION || !pScan) DrawMarks(painter, editor);
}

}  // namespace DiagramPainter
