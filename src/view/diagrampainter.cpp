#include "view/diagrampainter.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/commentdrawing.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/linedrawing.h"
#include "model/powerbusobj.h"
#include "platform/dc.h"
#include "view/vieweditor.h"

namespace {

const QColor kClipGrey(128, 128, 128);
const QColor kPageGrid(0, 200, 0);
const QColor kPageLines(0, 196, 98);
const QColor kBand(128, 0, 0);
// A line whose dragged end went back to its pin.
const QColor kSnapBackColour(255, 0, 255);

// How far the drawing of a block may reach beyond its body: pin stubs and
// inversion marks, parameter legends left of it, the label, name and comment
// lines above it (up to 14 units a character, so that wide characters fit),
// state and value texts below it. Blocks whose reach misses the clip box are
// not drawn; the margins are generous, since a block that is drawn needlessly
// only costs time.
// Positions and sizes come from the file: the reaches are computed in 64 bits
// and bounded.
QRect BlockReach(const CBlockObj& b) {
    const QString& strComment = b.m_strComment;
    const int64_t nLines = 1 + strComment.count(QLatin1Char('\n'));
    const int64_t nLongest = std::max(strComment.size(), b.m_strName.size() + 8);
    const int64_t nLeft = 300;
    const int64_t nRight = 300 + 14 * nLongest;
    const int64_t nTop = 80 + 14 * nLines;
    return BoundedRect(b.m_ptPos.x() - nLeft, b.m_ptPos.y() - nTop, nLeft + b.m_nWidth + nRight,
                       nTop + b.m_nHeight + 120);
}

QRect LineReach(const CConnectLineObj& line) {
    if (line.m_route.empty()) return QRect();
    int64_t l = line.m_route.front().x(), r = l, t = line.m_route.front().y(), btm = t;
    for (const QPoint& q : line.m_route) {
        l = std::min<int64_t>(l, q.x());
        r = std::max<int64_t>(r, q.x());
        t = std::min<int64_t>(t, q.y());
        btm = std::max<int64_t>(btm, q.y());
    }
    return BoundedRect(l - 8, t - 8, r - l + 17, btm - t + 17);
}

QRect CommentReach(const CBlockComment& c) {
    return BoundedRect(int64_t(c.m_ptPos.x()) - 8, int64_t(c.m_ptPos.y()) - 8,
                       int64_t(c.m_sizeBox.width()) + 400, int64_t(c.m_sizeBox.height()) + 40);
}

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

bool Visible(const QRect& rcClip, const QRect& rcReach) {
    return rcClip.isEmpty() || rcClip.intersects(rcReach);
}

void DrawLines(QPainter& painter, CViewEditor& editor, const QRect& rcClip) {
    for (const auto& p : editor.Doc().m_listLines) {
        if (!Visible(rcClip, LineReach(*p))) continue;
        if (editor.IsLineSelected(p.get()))
            DrawConnectLineSelected(*p, painter,
                                    p.get() == editor.m_pSnappedBackLine ? kSnapBackColour : editor.m_crWire);
        else
            DrawConnectLine(*p, painter, editor.m_crWire);
    }
}

void DrawComments(QPainter& painter, CViewEditor& editor, const QRect& rcClip) {
    for (const auto& p : editor.Doc().m_listComments) {
        if (!Visible(rcClip, CommentReach(*p))) continue;
        if (p->m_bSelected)
            DrawCommentSelected(*p, painter);
        else
            DrawComment(*p, painter);
    }
}

}  // namespace

namespace DiagramPainter {

void Draw(QPainter& painter, CViewEditor& editor, QSize extent, const QRect& rcClip, bool bPrinting,
          IDiagramScan* pScan) {
    painter.fillRect(rcClip, kClipGrey);
    DrawPages(painter, editor, extent);
    DrawDiagram(painter, editor, rcClip, bPrinting, pScan);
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
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint frame[5] = {{rc.left, rc.top},
                             {rc.right, rc.top},
                             {rc.right, rc.bottom - 2},
                             {rc.left, rc.bottom - 2},
                             {rc.left, rc.top}};
    painter.drawPolyline(frame, 5);
    painter.setPen(QPen(kPageLines, 1));
    EveryStep(rc.left, nPageWidth, doc.m_nPageLayout[0], rcReach.left(), rcReach.right(),
              [&](int x) { painter.drawLine(x, rc.top, x, rc.bottom); });
    EveryStep(rc.top, nPageHeight, doc.m_nPageLayout[1], rcReach.top(), rcReach.bottom(),
              [&](int y) { painter.drawLine(rc.left, y, rc.right, y); });
    painter.restore();
    DrawPowerRail(painter, editor, extent);
}

void DrawPowerRail(QPainter& painter, CViewEditor& editor, QSize extent) {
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
    rail.Draw(editor.MakeContext(), painter, 0, QColor(Qt::black));
}

void DrawDiagram(QPainter& painter, CViewEditor& editor, const QRect& rcClip, bool bPrinting,
                 IDiagramScan* pScan) {
    const ViewContext ctx = editor.MakeContext();
    if (editor.m_nEditMode == MODE_SIMULATION && pScan) {
        pScan->ScanAndDraw(painter, editor, ctx);
        return;
    }
    CDorvaDoc& doc = editor.Doc();
    for (const auto& p : doc.m_listObjects) {
        if (!Visible(rcClip, BlockReach(*p))) continue;
        if (p->m_bSelected && !bPrinting)
            p->DrawSelected(ctx, painter);
        else
            p->Draw(ctx, painter, 0, QColor(Qt::black));
    }
    // Printing shows no selection, the current block's handles included.
    if (editor.m_pCurBlock && !bPrinting) editor.m_pCurBlock->DrawSelected(ctx, painter);
    DrawLines(painter, editor, rcClip);
    DrawComments(painter, editor, rcClip);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (editor.m_nEditMode == MODE_RUBBER_BAND) {
        const DiagramRect rc = editor.m_rcBand.Normalized();
        const int w = rc.right - rc.left;
        const int h = rc.bottom - rc.top;
        if (w > 0 && h > 0) {
            painter.fillRect(rc.left, rc.top, w, 1, kBand);
            painter.fillRect(rc.left, rc.bottom - 1, w, 1, kBand);
            painter.fillRect(rc.left, rc.top, 1, h, kBand);
            painter.fillRect(rc.right - 1, rc.top, 1, h, kBand);
        }
    } else if ((editor.m_nEditMode == MODE_CONNECT || editor.m_bPinDrag) && editor.m_nConnectStep > 0) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(editor.m_lineInProgress.m_ptStart, editor.m_lineInProgress.m_ptEnd);
    }
    painter.restore();
}

}  // namespace DiagramPainter
