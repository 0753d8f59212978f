// Scrolling the diagram view while a connection is drawn or something is
// dragged near the edge of the window.
#include <algorithm>

#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

// How near an edge the point must be, and the largest step of one mouse move.
constexpr int kEdgeZone = 10;
constexpr int kMaxStep = 100;

// The step along one axis: towards the far edge when the picture goes on
// beyond it, towards the near edge when the view is scrolled away from it.
int EdgeStep(int nPoint, int nVisibleLow, int nVisibleHigh, int nExtent) {
    if (nExtent >= nVisibleHigh && nPoint >= nVisibleHigh - kEdgeZone)
        return std::min(nExtent - nVisibleHigh, kMaxStep);
    if (nVisibleLow >= 1 && nVisibleLow + kEdgeZone >= nPoint) return -std::min(nVisibleLow, kMaxStep);
    return 0;
}

}  // namespace

void CViewEditOps::AutoScroll(QPoint ptDevice) {
    const CViewEditor& ed = Editor();
    const int nMode = ed.m_nEditMode;
    const bool bActive = nMode == MODE_CONNECT || ed.m_bPinDrag || nMode == MODE_DRAG_BLOCKS ||
                         nMode == MODE_DRAG_LINE || nMode == MODE_RESIZE_BASE || nMode == MODE_DRAG_COMMENTS;
    if (!bActive) return;
    const DiagramRect rc = Host().VisibleArea();
    const QSize extent = Host().ScrollExtent();
    const int dx = EdgeStep(ptDevice.x(), rc.left, rc.right, extent.width());
    const int dy = EdgeStep(ptDevice.y(), rc.top, rc.bottom, extent.height());
    if (dx == 0 && dy == 0) return;
    Host().ScrollBy(dx, dy);
    Host().MoveCursorBy(-dx, -dy);
    Host().InvalidateView();
}
