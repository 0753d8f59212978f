// Scrolling while connecting or dragging near an edge of the window: the
// step at each edge, its limit of 100, the cursor moved back, and the modes
// in which it runs.
#include <gtest/gtest.h>

#include "platform/uiservices.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "viewtestsupport.h"

namespace {

class ScrollHost : public FakeViewHost {
public:
    DiagramRect VisibleArea() const override { return rcVisible; }
    QSize ScrollExtent() const override { return sizeExtent; }
    void ScrollBy(int dx, int dy) override { scrolled += QPoint(dx, dy); }
    void MoveCursorBy(int dx, int dy) override { cursorMoved += QPoint(dx, dy); }

    DiagramRect rcVisible;
    QSize sizeExtent{1000, 800};
    QPoint scrolled;
    QPoint cursorMoved;
};

struct AutoScrollFixture {
    AutoScrollFixture() : editor(doc, host), ops(editor, host, ui) {
        editor.SetOperations(&ops);
        editor.m_nEditMode = MODE_DRAG_BLOCKS;
    }
    // One mouse move at pt (scroll coordinates) with the visible area given; the step taken.
    QPoint Step(DiagramRect rcVisible, QPoint pt) {
        host.rcVisible = rcVisible;
        host.scrolled = host.cursorMoved = QPoint();
        const int nRepaints = host.nRepaints;
        ops.AutoScroll(pt);
        EXPECT_EQ(host.cursorMoved, -host.scrolled);
        EXPECT_EQ(host.nRepaints - nRepaints, host.scrolled.isNull() ? 0 : 1);
        return host.scrolled;
    }
    CDorvaDoc doc{nullptr};
    ScrollHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
};

TEST(AutoScrollTest, StepAtEachEdge) {
    struct Case {
        DiagramRect rcVisible;
        QPoint pt;
        QPoint step;
    };
    const DiagramRect mid{200, 100, 700, 500};  // a 500 x 400 window, scrolled
    const Case cases[] = {
        {mid, {450, 300}, {0, 0}},                    // in the middle
        {mid, {690, 300}, {100, 0}},                  // right edge: at most 100
        {mid, {689, 300}, {0, 0}},                    // 11 from the right edge
        {{450, 100, 950, 500}, {945, 300}, {50, 0}},  // only 50 more to the right
        {{500, 100, 1000, 500}, {995, 300}, {0, 0}},  // at the end of the picture
        {mid, {210, 300}, {-100, 0}},                 // left edge
        {mid, {211, 300}, {0, 0}},
        {{40, 100, 540, 500}, {45, 300}, {-40, 0}},  // only 40 back to the left
        {{0, 100, 500, 500}, {5, 300}, {0, 0}},      // not scrolled at all
        {mid, {450, 495}, {0, 100}},                 // bottom edge
        {{200, 350, 700, 750}, {450, 745}, {0, 50}},
        {mid, {450, 110}, {0, -100}},  // top edge
        {{200, 30, 700, 430}, {450, 35}, {0, -30}},
        {mid, {695, 495}, {100, 100}},  // a corner scrolls both ways
        {mid, {205, 105}, {-100, -100}},
    };
    for (const Case& c : cases) {
        AutoScrollFixture f;
        EXPECT_EQ(f.Step(c.rcVisible, c.pt), c.step) << c.pt.x() << "," << c.pt.y();
    }
}

TEST(AutoScrollTest, OnlyWhileConnectingOrDragging) {
    struct Case {
        int nMode;
        int bPinDrag;
        bool bScrolls;
    };
    for (const Case c :
         {Case{MODE_SELECT, 0, false}, Case{MODE_PLACE_BLOCK, 0, false}, Case{MODE_PLACE_BLOCK, 1, true},
          Case{MODE_CONNECT, 0, true}, Case{MODE_DRAG_BLOCKS, 0, true}, Case{MODE_DRAG_LINE, 0, true},
          Case{MODE_RESIZE_BASE, 0, true}, Case{MODE_RUBBER_BAND, 0, false},
          Case{MODE_INSERT_COMMENT, 0, false}, Case{MODE_DRAG_COMMENTS, 0, true},
          Case{MODE_CUT_JOIN, 0, false}}) {
        AutoScrollFixture f;
        f.editor.m_nEditMode = c.nMode;
        f.editor.m_bPinDrag = c.bPinDrag;
        EXPECT_EQ(f.Step({200, 100, 700, 500}, {695, 300}), c.bScrolls ? QPoint(100, 0) : QPoint())
            << c.nMode << " " << c.bPinDrag;
    }
}

TEST(AutoScrollTest, MouseMovesOfADragScroll) {
    AutoScrollFixture f;
    f.host.rcVisible = {200, 100, 700, 500};
    f.editor.OnMouseMove({600, 300}, {695, 300}, MouseKeys{true, false}, true);
    EXPECT_EQ(f.host.scrolled, QPoint(100, 0));
    EXPECT_EQ(f.host.cursorMoved, QPoint(-100, 0));
}

}  // namespace
