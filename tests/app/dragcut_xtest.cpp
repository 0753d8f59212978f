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

std::string PointText(QPoint pt) { return "(" + std::to_string(pt.x()) + "," + std::to_string(pt.y()) + ")"; }

std::string RouteText(const std::vector<QPoint>& route) {
    std::string text;
    for (const QPoint& pt : route) text += PointText(pt) + " ";
    return text;
}

class XDragCut : public XProjectEditor {
protected:
    // The centre of a pin's rectangle, in the document.
    QPoint PinPoint(const CBlockObj& b, int nPin) const {
        DiagramRect rc;
        EXPECT_TRUE(pDoc->GetObjectPinRect(rc, &b, nPin));
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // The AND armed as a pick in the palette does it, and placed by a click at a document point.
    CBlockObj* PlaceAnd(QPoint ptDocument) {
        pView->Editor().OnToolChanged(1, kAnd);
        const size_t nBefore = pDoc->m_listObjects.size();
        EXPECT_TRUE(ClickByX(Viewport(), ToViewport(ptDocument)));
        EXPECT_TRUE(WaitFor([&] { return pDoc->m_listObjects.size() == nBefore + 1; }))
            << "the click places no block";
        Settle();
        return pDoc->m_listObjects.size() > nBefore ? pDoc->m_listObjects.back().get() : nullptr;
    }

    // F5 and a drag from the first output of one block to input nPin of the other.
    CConnectLineObj* ConnectByX(const CBlockObj& from, const CBlockObj& to, int nPin) {
        KeyByX(XK_F5);
        EXPECT_TRUE(WaitFor([&] { return pView->Editor().m_nEditMode == MODE_CONNECT; }))
            << "F5 does not enter connect mode";
        const size_t nBefore = pDoc->m_listLines.size();
        EXPECT_TRUE(XTestMouse(X11Connection())
                        .Drag(Viewport(), ToViewport(PinPoint(from, kFirstOutputSlot)),
                              Viewport().mapToGlobal(ToViewport(PinPoint(to, nPin)))));
        EXPECT_TRUE(WaitFor([&] { return pDoc->m_listLines.size() == nBefore + 1; }))
            << "the drag from pin to pin draws no wire";
        Settle();
        return pDoc->m_listLines.size() > nBefore ? pDoc->m_listLines.back().get() : nullptr;
    }

    // The left button pressed or released where the pointer is; true once the program has seen it.
    static bool LeftButtonByX(bool bDown) {
        xcb_connection_t* pConnection = X11Connection();
        xcb_test_fake_input(pConnection, bDown ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1,
                            XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(pConnection);
        return WaitFor(
            [bDown] { return QGuiApplication::mouseButtons() == (bDown ? Qt::LeftButton : Qt::NoButton); });
    }
};

TEST_F(XDragCut, AWireEndDraggedOffItsPinAndCutShortByEscGoesBack) {
    ASSERT_NO_FATAL_FAILURE(NewProject());
    CBlockObj* pDriver = PlaceAnd({200, 200});
    CBlockObj* pDriven = PlaceAnd({450, 300});
    ASSERT_TRUE(pDriver && pDriven);
    ASSERT_NO_FATAL_FAILURE(EscapeToSelectMode());
    CConnectLineObj* pLine = ConnectByX(*pDriver, *pDriven, 0);
    ASSERT_NE(pLine, nullptr);
    ASSERT_NO_FATAL_FAILURE(EscapeToSelectMode());
    const std::vector<QPoint>& route = pLine->m_route;
    ASSERT_GE(route.size(), 3u);
    // A click on the wire's middle segment selects it.
    ASSERT_TRUE(
        ClickByX(Viewport(), ToViewport((route[route.size() / 2 - 1] + route[route.size() / 2]) / 2)));
    ASSERT_TRUE(WaitFor([&] {
        return pView->Editor().SelectedLines() == std::vector<CConnectLineObj*>{pLine};
    })) << "the click does not select the wire";
    Settle();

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
