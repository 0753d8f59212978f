#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

// A rectangle by its edges, the right and bottom edges exclusive.
struct LayoutRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static LayoutRect FromQRect(const QRect& rc) {
        return {rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1};
    }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const LayoutRect&) const = default;
};

// How one control follows its dialog's size: its rectangle at the initial
// client size and the share (in percent) of the size change that moves each
// edge. 0/0 keeps an edge pair fixed, 0/100 stretches, 100/100 moves with
// the far side, 50/50 keeps the control centred.
struct ControlLayoutRecord {
    LayoutRect rect;
    std::int8_t nLeftPct = 0;
    std::int8_t nTopPct = 0;
    std::int8_t nRightPct = 0;
    std::int8_t nBottomPct = 0;
    int nMinWidth = 0;
    int nMinHeight = 0;
};

// One layout pass's view of the dialog.
struct cdxCDynamicLayoutInfo {
    QSize szCurrent;
    QSize szInitial;
    QSize szDelta;  // current minus initial
    int nCtrlCount = 0;
    QPoint ptScrollPos;
    bool bUseScrollPos = false;
};

// The rectangle of a control for a layout pass. Without the scroll flag each
// edge moves by its percentage of the size change (truncated toward zero).
// With it, the rectangle first shifts by the scroll position and moves only
// in a direction that grew, so a dialog smaller than its initial size
// scrolls instead. A control left without width or height is parked out of
// sight at -10.
LayoutRect ComputeChildRect(const ControlLayoutRecord& record, const cdxCDynamicLayoutInfo& info);
