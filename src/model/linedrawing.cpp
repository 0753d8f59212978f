#include "model/linedrawing.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "platform/dc.h"

namespace {

// The pin kind of a wire end; kinds come from the project file unchecked, and
// one outside the known kinds counts as none rather than choosing an absurd pen.
int PinKindAt(const CBlockObj* pBlock, int nSlot) {
    if (!pBlock || nSlot < 0 || nSlot >= kPinSlots) return PIN_NONE;
    const int nKind = pBlock->m_nPinKind[nSlot];
    return nKind >= PIN_NONE && nKind <= PIN_PARAM ? nKind : PIN_NONE;
}

// The larger kind of the two ends: 1 for a bit wire, 2 for a word wire.
int WireWidth(const CConnectLineObj& line) {
    return std::max({1, PinKindAt(line.m_pSrc, line.m_nSrcPin), PinKindAt(line.m_pDst, line.m_nDstPin)});
}

void DrawRoute(const CConnectLineObj& line, DeviceContext& dc) {
    if (line.m_route.size() >= 2) dc.Polyline(line.m_route.data(), int(line.m_route.size()));
}

}  // namespace

void DrawConnectLine(const CConnectLineObj& line, DeviceContext& dc, QColor colour) {
    const DeviceContext::FreshState fresh(dc);
    dc.SelectPen(DeviceContext::SolidPen(colour, WireWidth(line)));
    DrawRoute(line, dc);
    dc.SelectPen(DeviceContext::SolidPen(Qt::black, 8));
    const size_t nPoints = std::min(line.m_route.size(), line.m_junctions.size());
    for (size_t i = 0; i < nPoints; ++i)
        if (line.HasJunction(i))
            dc.Line(line.m_route[i].x(), line.m_route[i].y(), line.m_route[i].x(), line.m_route[i].y());
}

void DrawConnectLineSelected(const CConnectLineObj& line, DeviceContext& dc, QColor colour) {
    DrawConnectLine(line, dc, colour);
    const DeviceContext::FreshState fresh(dc);
    dc.SelectPen(DeviceContext::SolidPen(colour));
    DrawRoute(line, dc);
    const size_t n = line.m_route.size();
    for (size_t i = 0; i < n; ++i) {
        const QPoint pt = line.m_route[i];
        const QColor handle = (i == 0 || i + 1 == n) ? QColor(0, 0, 255) : QColor(255, 0, 0);
        dc.FillSolidRect(QRect(pt.x() - 3, pt.y() - 3, 8, 8), handle);
        dc.SelectPen(DeviceContext::SolidPen(Qt::black));
        dc.SelectBrush(handle);
        dc.Polygon({QPoint(pt.x() - 4, pt.y() - 4), QPoint(pt.x() - 4, pt.y() + 4),
                    QPoint(pt.x() + 4, pt.y() + 4), QPoint(pt.x() + 4, pt.y() - 4)});
    }
}
