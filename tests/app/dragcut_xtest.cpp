// A wire's end dragged off its pin in the running editor, and the drag cut
// short by Esc before the mouse button is released: the end goes back on its
// pin, as a release on empty space puts it back, and the wire is not drawn
// ending in empty space.
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "xprojectfixture.h"

namespace {

// An AND with four inputs and one output.
constexpr int kAnd = 300;

using XDragCut = XProjectEditor;

TEST_F(XDragCut, AWireEndDraggedOffItsPinAndCutShortByEscGoesBack) {
    ASSERT_NO_FATAL_FAILURE(NewProject());
    CBlockObj* pDriver = PlaceBlockByX(kAnd, {200, 200});
    CBlockObj* pDriven = PlaceBlockByX(kAnd, {450, 300});
    ASSERT_TRUE(pDriver && pDriven);
    ASSERT_NO_FATAL_FAILURE(EscapeToSelectMode());
    CConnectLineObj* pLine = ConnectByX(*pDriver, *pDriven, 0);
    ASSERT_NE(pLine, nullptr);
    ASSERT_NO_FATAL_FAILURE(EscapeToSelectMode());
    ASSERT_NO_FATAL_FAILURE(SelectWireByX(*pLine));
    const std::vector<QPoint>& route = pLine->m_route;

    // The end pressed on its pin and dragged, at a hand's pace, to empty space.
    const QPoint ptPin = PinPoint(*pDriven, 0);
    const QPoint ptTo(400, 450);
    XTestMouse mouse(X11Connection());
    ASSERT_TRUE(mouse.PointTo(Viewport(), ToViewport(ptPin)));
    ASSERT_TRUE(LeftButtonByX(true));
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(mouse.MoveTo(Viewport().mapToGlobal(ToViewport(ptPin + (ptTo - ptPin) * i / 10))));
        QTest::qWait(30);
    }
    ASSERT_TRUE(WaitFor([&] { return route.back() == ptTo; }))
        << "the wire's end does not follow the mouse: " << RouteText(route);

    // Esc before the release, then the release.
    KeyByX(XK_Escape);
    ASSERT_TRUE(WaitFor([&] { return pView->Editor().m_nEditMode == MODE_SELECT; }));
    Settle();
    ASSERT_TRUE(LeftButtonByX(false));
    Settle();

    EXPECT_EQ(pLine->m_pDst, pDriven);
    EXPECT_EQ(pLine->m_nDstPin, 0);
    EXPECT_EQ(PointText(pLine->m_ptEnd), PointText(ptPin));
    EXPECT_EQ(PointText(route.back()), PointText(ptPin)) << "the route " << RouteText(route);
}

}  // namespace
