#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/editorsession.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"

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
        g_bChineseUi = false;
        g_bPropertiesOnNew = true;
        g_mapChineseText.clear();
        g_mapMenuTitles.clear();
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
        ASSERT_TRUE(WaitFor([&] { return Frame()->frameGeometry().size() != Frame()->size(); }))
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

    // True when the widget is shown on the screen: visible, its window
    // mapped and not minimised, and some of it uncovered by its ancestors'
    // edges.
    static bool ShownOnScreen(const QWidget& widget) {
        if (!widget.isVisible() || widget.visibleRegion().isEmpty()) return false;
        const QWidget* pWindow = widget.window();
        return pWindow->windowHandle() && pWindow->windowHandle()->isExposed() && !pWindow->isMinimized();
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
