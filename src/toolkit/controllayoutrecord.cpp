#include "toolkit/controllayoutrecord.h"

namespace {
int Share(int nPercent, int nDelta) { return nPercent * nDelta / 100; }
}  // namespace

LayoutRect ComputeChildRect(const ControlLayoutRecord& record, const cdxCDynamicLayoutInfo& info) {
    LayoutRect rc = record.rect;
    const int dx = info.szDelta.width();
    const int dy = info.szDelta.height();
    bool bMoveX = true;
    bool bMoveY = true;
    if (info.bUseScrollPos) {
        rc.left -= info.ptScrollPos.x();
        rc.right -= info.ptScrollPos.x();
        rc.top -= info.ptScrollPos.y();
        rc.bottom -= info.ptScrollPos.y();
        bMoveX = dx >= 0;
        bMoveY = dy >= 0;
    }
    if (bMoveX) {
        rc.left += Share(record.nLeftPct, dx);
        rc.right += Share(record.nRightPct, dx);
    }
    if (bMoveY) {
        rc.top += Share(record.nTopPct, dy);
        rc.bottom += Share(record.nBottomPct, dy);
    }
    if (rc.left + record.nMinWidth >= rc.right) {
        rc.right = -10;
        rc.left = -10 - record.nMinWidth;
    }
    if (rc.top + record.nMinHeight >= rc.bottom) {
        rc.bottom = -10;
        rc.top = -10 - record.nMinHeight;
    }
    return rc;
}
