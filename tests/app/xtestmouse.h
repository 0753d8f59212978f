#pragma once

// The mouse as a hand moves it: pointer motion and left-button presses made
// by the X server's XTEST extension, so that they reach the program as real
// input does, through the server, the window manager's grabs and Qt's own
// handling of native events.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

class XTestMouse {
public:
    explicit XTestMouse(xcb_connection_t* pConnection) : m_pConnection(pConnection) {}

    bool MoveTo(QPoint ptGlobal) { return FakeInput(kMotionNotify, 0, ptGlobal); }

    // Moves the pointer in steps from where it is onto a point of a widget
    // that tracks the mouse; true once the widget has seen it there.
    bool PointTo(QWidget& widget, QPoint pt) {
        if (!widget.hasMouseTracking()) return false;
        MoveWatch watch;
        widget.installEventFilter(&watch);
        const QPoint ptFrom = QCursor::pos();
        const QPoint ptTo = widget.mapToGlobal(pt);
        bool bSent = true;
        for (int i = 1; i <= 5 && bSent; ++i) {
            bSent = MoveTo(ptFrom + (ptTo - ptFrom) * i / 5);
            QCoreApplication::processEvents();
        }
        const bool bSeen = bSent && QTest::qWaitFor([&] { return watch.bMoved; }, kTimeoutMs);
        widget.removeEventFilter(&watch);
        return bSeen;
    }

    // Presses the left button at a point of a widget, moves the mouse in steps
    // to a point of the screen and releases it there.
    bool Drag(QWidget& from, QPoint ptFrom, QPoint ptToGlobal) {
        return PointTo(from, ptFrom) && DragTo(ptToGlobal);
    }
    // The same from a point of the screen where the pointer is now.
    bool DragTo(QPoint ptToGlobal) {
        if (!Press()) return false;
        const QPoint ptStart = QCursor::pos();
        for (int i = 1; i <= 10; ++i) {
            if (!MoveTo(ptStart + (ptToGlobal - ptStart) * i / 10)) return false;
            // A hand's pace: the program follows each step before the next.
            QTest::qWait(kStepMs);
        }
        return Release();
    }

    // One notch of the wheel where the pointer is, towards the user when
    // down; true once the server has taken it.
    bool Wheel(bool bDown) {
        const uint8_t nButton = bDown ? kWheelDown : kWheelUp;
        return FakeInput(kButtonPress, nButton, {}) && FakeInput(kButtonRelease, nButton, {});
    }

    // A click at a point of the screen; true once the program has seen its press and release.
    bool Click(QPoint ptGlobal) { return MoveTo(ptGlobal) && Press() && Release(); }

    // Two clicks at a point of a widget, quick and still; the program sees
    // each press and release before the next, as from a hand.
    bool DoubleClick(QWidget& widget, QPoint pt) {
        return PointTo(widget, pt) && Press() && Release() && Press() && Release();
    }

private:
    static constexpr uint8_t kButtonPress = XCB_BUTTON_PRESS;
    static constexpr uint8_t kButtonRelease = XCB_BUTTON_RELEASE;
    static constexpr uint8_t kMotionNotify = XCB_MOTION_NOTIFY;
    static constexpr uint8_t kLeftButton = XCB_BUTTON_INDEX_1;
    static constexpr uint8_t kWheelUp = XCB_BUTTON_INDEX_4;
    static constexpr uint8_t kWheelDown = XCB_BUTTON_INDEX_5;
    static constexpr int kTimeoutMs = 5000;
    static constexpr int kStepMs = 30;

    // Notes whether a widget received a mouse move.
    struct MoveWatch : QObject {
        bool bMoved = false;
        bool eventFilter(QObject*, QEvent* pEvent) override {
            bMoved = bMoved || pEvent->type() == QEvent::MouseMove;
            return false;
        }
    };

    // The left button down or up; true once the program has seen it.
    bool Press() {
        return FakeInput(kButtonPress, kLeftButton, {}) &&
               QTest::qWaitFor([] { return QGuiApplication::mouseButtons() == Qt::LeftButton; }, kTimeoutMs);
    }
    bool Release() {
        return FakeInput(kButtonRelease, kLeftButton, {}) &&
               QTest::qWaitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }, kTimeoutMs);
    }

    // Sends one event and waits for the server to take it; false on an error.
    bool FakeInput(uint8_t nType, uint8_t nDetail, QPoint ptGlobal) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data->root;
        xcb_generic_error_t* pError = xcb_request_check(
            m_pConnection, xcb_test_fake_input_checked(m_pConnection, nType, nDetail, XCB_CURRENT_TIME, root,
                                                       static_cast<int16_t>(ptGlobal.x()),
                                                       static_cast<int16_t>(ptGlobal.y()), 0));
        const bool bTaken = pError == nullptr;
        free(pError);
        return bTaken;
    }

    xcb_connection_t* m_pConnection;
};
