// A block's hover tip in the running editor: the mouse rests on a block until
// its tip shows, then the diagram moves under the resting mouse, by a turn of
// the wheel, the keyboard, the scroll bar or a zoom; the tip is gone instead
// of pointing at whatever lies under it now.
#include <X11/keysym.h>

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <functional>
#include <string>

#include "model/blockobj.h"
#include "toolkit/balloontip.h"
#include "view/dorvaview.h"
#include "xprojectfixture.h"

namespace {

// An up/down counter: a tip over its body, and blocks of its size below it.
constexpr int kCounter = 800;

class XHoverTip : public XProjectEditor {
protected:
    // A column of counters down the viewport, the view scrolled home.
    void CountersInAColumn() {
        ASSERT_NO_FATAL_FAILURE(NewProject());
        for (int y = 40; y + 80 < Viewport().height(); y += 90)
            ASSERT_NE(PlaceBlockByX(kCounter, {200, y}), nullptr);
        ASSERT_NO_FATAL_FAILURE(EscapeToSelectMode());
        ASSERT_GT(pView->verticalScrollBar()->maximum(), 0) << "the diagram does not scroll";
    }

    // The mouse brought to rest on the first counter at 100 %, scrolled home,
    // until its tip shows.
    void TipShown() {
        if (pDoc->m_fZoom != 1.0f) pView->ZoomTo(1.0f);
        pView->ScrollTo(QPoint(0, 0));
        Settle();
        const CBlockObj& counter = *pDoc->m_listObjects.front();
        const QPoint ptBody = counter.m_ptPos + QPoint(counter.m_nWidth / 2, counter.m_nHeight / 2);
        XTestMouse mouse(X11Connection());
        // From empty space, so that the rest on the block arms a new tip.
        ASSERT_TRUE(mouse.PointTo(Viewport(), ToViewport(ptBody + QPoint(200, 0))));
        ASSERT_TRUE(mouse.PointTo(Viewport(), ToViewport(ptBody)));
        CBalloonTip& tip = pView->BalloonTip();
        ASSERT_TRUE(WaitFor([&] { return tip.isVisible(); })) << "no tip over the counter";
        ASSERT_EQ(tip.Text(), QStringLiteral("Up/Down Counter(R,Cnt,Dir,Par)"));
    }
};

TEST_F(XHoverTip, TheTipClosesWhenTheDiagramMovesUnderTheMouse) {
    ASSERT_NO_FATAL_FAILURE(CountersInAColumn());
    CBalloonTip& tip = pView->BalloonTip();
    QScrollBar& vertical = *pView->verticalScrollBar();
    const struct {
        const char* what;
        std::function<void()> move;
        std::function<bool()> moved;
    } moves[] = {
        {"a turn of the wheel down", [] { ASSERT_TRUE(XTestMouse(X11Connection()).Wheel(true)); },
         [&] { return vertical.value() > 0; }},
        {"Page Down", [] { KeyByX(XK_Next); }, [&] { return vertical.value() > 0; }},
        {"Zoom In from the View menu by its keys",
         [] {
             KeyByX(XK_v, XK_Alt_L);
             ASSERT_TRUE(WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
                 << "Alt+V opens no menu";
             auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
             for (int i = 0; i < 10 && !(menu.activeAction() && menu.activeAction()->text() == "Zoom In");
                  ++i) {
                 KeyByX(XK_Down);
                 Settle();
             }
             ASSERT_TRUE(menu.activeAction() && menu.activeAction()->text() == "Zoom In");
             KeyByX(XK_Return);
         },
         [&] { return pDoc->m_fZoom > 1.0f; }},
        {"a click into the scroll bar's trough",
         [&] { ASSERT_TRUE(ClickByX(vertical, QPoint(vertical.width() / 2, vertical.height() - 30))); },
         [&] { return vertical.value() > 0; }},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        ASSERT_NO_FATAL_FAILURE(TipShown());
        ASSERT_NO_FATAL_FAILURE(m.move());
        ASSERT_TRUE(WaitFor(m.moved)) << "the diagram does not move";
        // Longer than the tip's own watch of the cursor, which would hide it
        // once the pointer has left its anchor.
        QTest::qWait(2 * CBalloonTip::kWatchIntervalMs);
        Settle();
        EXPECT_FALSE(tip.isVisible())
            << "the tip \"" << tip.Text().toStdString() << "\" stays where the diagram has moved";
    }
}

}  // namespace
