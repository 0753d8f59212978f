#pragma once

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/editorsession.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/scripteduiservices.h"
#include "app/shellglobals.h"
#include "blocks/blockregistration.h"
#include "xtestmouse.h"

// The whole editor, started as the program starts it, under the X server and
// window manager that tests/run-under-x.sh provides: its main window is shown
// maximised and managed (placed, decorated, activated) by the window manager.
// Message boxes and file dialogs are scripted.
class XEditor : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run under tests/run-under-x.sh, which starts the X server and window manager";
        RegisterBlockLibrary();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir.filePath(QStringLiteral("profile")));
    }

    void TearDown() override {
        editor.reset();
        ResetShellGlobals();
    }

    // Starts the editor maximised, as a user's start does, and waits until the
    // window manager has mapped and sized it.
    void Start(const QStringList& args = {QStringLiteral("tamsoeditor")}) {
        editor = std::make_unique<CEditorSession>(
            CDorvaApp::Paths{dir.filePath(QStringLiteral("VeltoEditor.ini")),
                             dir.filePath(QStringLiteral("Astro.Property")), dir.path()},
            &ui);
        ASSERT_TRUE(editor->Start(args));
        // File/New opens the Properties sheet: cancelled here.
        Frame()->m_pfnRunPropertiesSheet = [](CPropertiesPropSh&) { return false; };
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
        ASSERT_TRUE(WaitFor([&] { return Framed(*Frame()); }))
            << "the window manager never decorated the main window";
        Settle();
    }

    // Makes the next Start choose the Chinese interface, as a settings file
    // holding language=zh_CN does.
    void ChooseChinese() {
        QFile file(dir.filePath(QStringLiteral("VeltoEditor.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Utf16(QStringLiteral("language=zh_CN\n")));
    }

    CMainFrame* Frame() const { return editor->App().MainFrame(); }

    // Lets the X server, the window manager and the event loop finish what is under way.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qWait(20);
        }
    }

    static bool WaitFor(const std::function<bool()>& done, int nTimeoutMs = 5000) {
        return QTest::qWaitFor(done, nTimeoutMs);
    }

    // True once the window manager has framed the window: its platform
    // window knows the frame's margins. The widget's own frameGeometry() can
    // lag behind: the widget takes the margins at a move or resize of its
    // window, and on a loaded machine the last of those can come before the
    // frame, which then stays unseen until the window next moves.
    static bool Framed(const QWidget& window) {
        const QWindow* pWindow = window.windowHandle();
        return pWindow && !pWindow->frameMargins().isNull();
    }

    // True when the widget is shown on the screen: visible, its window
    // mapped and not minimised, and some of it uncovered by its ancestors'
    // edges.
    static bool ShownOnScreen(const QWidget& widget) {
        if (!widget.isVisible() || widget.visibleRegion().isEmpty()) return false;
        const QWidget* pWindow = widget.window();
        return pWindow->windowHandle() && pWindow->windowHandle()->isExposed() && !pWindow->isMinimized();
    }

    // Once `watch` finds a modal Dialog active and shown on the screen, stops,
    // lets it settle and hands it to `answer`, from inside the dialog's own
    // loop; a dialog that `answer` could not answer is rejected. bAnswered
    // tells whether it was answered.
    template <class Dialog>
    static void AnswerOnScreen(QTimer& watch, bool& bAnswered, std::function<bool(Dialog&)> answer) {
        QObject::connect(&watch, &QTimer::timeout, [&watch, &bAnswered, answer = std::move(answer)] {
            auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!pDialog || !ShownOnScreen(*pDialog)) return;
            watch.stop();
            Settle();
            bAnswered = answer(*pDialog);
            if (!bAnswered) pDialog->reject();
        });
        watch.start(10);
    }

    // An atom of the X server, by name.
    static xcb_atom_t Atom(const char* pszName) {
        xcb_connection_t* pConnection = X11Connection();
        xcb_intern_atom_reply_t* pReply = xcb_intern_atom_reply(
            pConnection, xcb_intern_atom(pConnection, 0, static_cast<uint16_t>(strlen(pszName)), pszName),
            nullptr);
        const xcb_atom_t atom = pReply ? pReply->atom : XCB_ATOM_NONE;
        free(pReply);
        return atom;
    }

    // Asks the window manager to close a top-level window, as its close
    // button and Alt+F4 do: it sends the window its WM_DELETE_WINDOW request.
    static void CloseByWindowManager(const QWidget& window) {
        // Source 2: asked by the user through a pager or task bar.
        AskWindowManager(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
    }

    // Asks the window manager to give a top-level window this client size, as
    // a user's drag of its border does.
    static void SizeByWindowManager(const QWidget& window, QSize size) {
        // The width and height are given (bits 10 and 11), asked by the user (source 2).
        AskWindowManager(
            window, "_NET_MOVERESIZE_WINDOW",
            {(1u << 10) | (1u << 11) | (2u << 12), 0, 0, uint32_t(size.width()), uint32_t(size.height())});
    }

    // Sends the window manager a request about a top-level window.
    static void AskWindowManager(const QWidget& window, const char* pszRequest,
                                 std::initializer_list<uint32_t> data) {
        xcb_connection_t* pConnection = X11Connection();
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = static_cast<xcb_window_t>(window.winId());
        message.type = Atom(pszRequest);
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(pConnection, 0, X11Root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(pConnection);
    }

    // Moves the mouse pointer on the X server: the windows under it get real motion events.
    static void MovePointer(QPoint ptGlobal) { QCursor::setPos(ptGlobal); }

    // A click of the left button at a point of a widget as the user's mouse
    // makes it: through the X server, which with the window manager activates
    // the window clicked and then hands the click to the program; true once
    // the program has seen the press and the release.
    static bool ClickByX(const QWidget& widget, QPoint pt) {
        return XTestMouse(X11Connection()).Click(widget.mapToGlobal(pt));
    }

    // A horizontal scroll bar taken to its right end with clicks: a page at a
    // click into the trough right of the handle, a line at a click on the
    // right arrow once the handle covers that place.
    static void ScrollRightByX(const QScrollBar& bar) {
        for (int i = 0; i < 100 && bar.value() < bar.maximum(); ++i) {
            const int nBefore = bar.value();
            ASSERT_TRUE(ClickByX(bar, QPoint(bar.width() - 30, bar.height() / 2)));
            Settle();
            if (bar.value() == nBefore) {
                ASSERT_TRUE(ClickByX(bar, QPoint(bar.width() - 4, bar.height() / 2)));
                Settle();
            }
        }
        ASSERT_EQ(bar.value(), bar.maximum());
    }

    // A double click of the left button at a point of a widget, its four
    // button events handed to the X server at once: the program may answer
    // the second press with a modal dialog whose own loop then takes the last
    // release. True once the pointer is there; wait for what the double click does.
    static bool DoubleClickByX(const QWidget& widget, QPoint pt) {
        xcb_connection_t* pConnection = X11Connection();
        if (!XTestMouse(pConnection).MoveTo(widget.mapToGlobal(pt))) return false;
        for (const uint8_t type :
             {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE, XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE})
            xcb_test_fake_input(pConnection, type, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(pConnection);
        return true;
    }

    // A key pressed and released on the keyboard, with a modifier key (such
    // as XK_Control_L) held down around it when one is given: the X server
    // gives it to the window that has the input focus. The keys are X keysyms.
    static void KeyByX(xcb_keysym_t keysym, xcb_keysym_t modifier = 0) {
        const xcb_keycode_t key = KeycodeOf(keysym);
        const xcb_keycode_t held = modifier ? KeycodeOf(modifier) : 0;
        ASSERT_NE(key, 0) << "no key gives keysym " << keysym;
        ASSERT_TRUE(!modifier || held) << "no key gives keysym " << modifier;
        xcb_connection_t* pConnection = X11Connection();
        const auto fake = [pConnection](uint8_t type, xcb_keycode_t keycode) {
            xcb_test_fake_input(pConnection, type, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        };
        if (held) fake(XCB_KEY_PRESS, held);
        fake(XCB_KEY_PRESS, key);
        fake(XCB_KEY_RELEASE, key);
        if (held) fake(XCB_KEY_RELEASE, held);
        xcb_flush(pConnection);
    }

    // The keycode of the key that gives a keysym; 0 when none does.
    static xcb_keycode_t KeycodeOf(xcb_keysym_t keysym) {
        xcb_connection_t* pConnection = X11Connection();
        const xcb_setup_t* pSetup = xcb_get_setup(pConnection);
        const uint8_t nCount = pSetup->max_keycode - pSetup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* pMap = xcb_get_keyboard_mapping_reply(
            pConnection, xcb_get_keyboard_mapping(pConnection, pSetup->min_keycode, nCount), nullptr);
        if (!pMap) return 0;
        const xcb_keysym_t* pSyms = xcb_get_keyboard_mapping_keysyms(pMap);
        const int nSyms = xcb_get_keyboard_mapping_keysyms_length(pMap);
        xcb_keycode_t keycode = 0;
        for (int i = 0; i < nSyms && !keycode; ++i)
            if (pSyms[i] == keysym) keycode = pSetup->min_keycode + i / pMap->keysyms_per_keycode;
        free(pMap);
        return keycode;
    }

    static xcb_connection_t* X11Connection() {
        return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    }
    static xcb_window_t X11Root() {
        return xcb_setup_roots_iterator(xcb_get_setup(X11Connection())).data->root;
    }

    // What the X server shows of a widget now: the pixels of its area of its
    // window, as painted and mapped, not a fresh rendering.
    static QImage OnScreen(const QWidget& widget) {
        const QWidget* pWindow = widget.window();
        const QPoint pt = widget.mapTo(pWindow, QPoint(0, 0));
        return pWindow->screen()
            ->grabWindow(pWindow->winId(), pt.x(), pt.y(), widget.width(), widget.height())
            .toImage();
    }

    QTemporaryDir dir;
    ScriptedUiServices ui;
    std::unique_ptr<CEditorSession> editor;
};
