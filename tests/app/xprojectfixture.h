#pragma once

// The running editor with one project window taken as the test's: its view
// and document, points of the document shown in the view's viewport, and
// every project left unmodified at the end so that closing asks nothing.

#include <X11/keysym.h>

#include <QPoint>
#include <QWidget>
#include <string>
#include <vector>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "xeditorfixture.h"

// A point and a route as a failure message shows them.
inline std::string PointText(QPoint pt) {
    return "(" + std::to_string(pt.x()) + "," + std::to_string(pt.y()) + ")";
}

inline std::string RouteText(const std::vector<QPoint>& route) {
    std::string text;
    for (const QPoint& pt : route) text += PointText(pt) + " ";
    return text;
}

class XProjectEditor : public XEditor {
protected:
    // The editor started and File New's project taken.
    void NewProject() {
        Start();
        Frame()->OnCommand(cmd::FileNew);
        Settle();
        ASSERT_NO_FATAL_FAILURE(TakeActiveWindow());
    }

    // The active project window's view and document, shown at 100 %.
    void TakeActiveWindow() {
        CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
        ASSERT_NE(pWindow, nullptr);
        pView = static_cast<CDorvaView*>(pWindow->ViewWidget());
        pDoc = &pWindow->Document();
        ASSERT_EQ(pDoc->m_fZoom, 1.0f) << "the view's points are the document's at 100 %";
    }

    QWidget& Viewport() const { return *pView->viewport(); }
    QPoint ToViewport(QPoint ptDocument) const { return ptDocument - pView->ScrollPosition(); }

    // The view scrolled to the drawing area's right edge with clicks on its scroll bar.
    void ScrollToRightEdge() { ScrollRightByX(*pView->horizontalScrollBar()); }

    // F9 and a click at a document point of the scrolled view; the view stays
    // in insert-comment mode.
    void ClickCommentIn(QPoint ptDocument) {
        KeyByX(XK_F9);
        ASSERT_TRUE(WaitFor([&] { return pView->Editor().m_nEditMode == MODE_INSERT_COMMENT; }))
            << "F9 does not enter insert-comment mode";
        const size_t nComments = pDoc->m_listComments.size();
        const QPoint ptViewport = ToViewport(ptDocument);
        ASSERT_TRUE(Viewport().rect().contains(ptViewport));
        ASSERT_TRUE(ClickByX(Viewport(), ptViewport));
        ASSERT_TRUE(WaitFor([&] { return pDoc->m_listComments.size() == nComments + 1; }))
            << "the click inserts no comment";
    }

    // The centre of a pin's rectangle, in the document.
    QPoint PinPoint(const CBlockObj& b, int nPin) const {
        DiagramRect rc;
        EXPECT_TRUE(pDoc->GetObjectPinRect(rc, &b, nPin));
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // A block type armed as a pick in the palette does it, and placed by a click at a document point.
    CBlockObj* PlaceBlockByX(int nType, QPoint ptDocument) {
        pView->Editor().OnToolChanged(1, nType);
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

    void EscapeToSelectMode() {
        KeyByX(XK_Escape);
        ASSERT_TRUE(WaitFor([&] { return pView->Editor().m_nEditMode == MODE_SELECT; }))
            << "Esc does not return to select mode";
        Settle();
    }

    // A click on a wire's middle segment selects it alone.
    void SelectWireByX(CConnectLineObj& line) {
        const std::vector<QPoint>& route = line.m_route;
        ASSERT_GE(route.size(), 3u);
        ASSERT_TRUE(
            ClickByX(Viewport(), ToViewport((route[route.size() / 2 - 1] + route[route.size() / 2]) / 2)));
        ASSERT_TRUE(WaitFor([&] {
            return pView->Editor().SelectedLines() == std::vector<CConnectLineObj*>{&line};
        })) << "the click does not select the wire";
        Settle();
    }

    void TearDown() override {
        if (editor)
            for (CProjectWindow* pWindow : editor->App().ProjectWindows())
                pWindow->Document().SetModifiedFlag(false);
        XEditor::TearDown();
    }

    CDorvaView* pView = nullptr;
    CDorvaDoc* pDoc = nullptr;
};
