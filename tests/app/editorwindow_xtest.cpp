// The editor's main window under a real window manager: shown maximised
// within the screen, decorated, active, and a new project's window inside
// its workspace.
#include <QMdiSubWindow>

#include "app/dorvaapp.h"
#include "platform/commandids.h"
#include "xeditorfixture.h"

namespace {

TEST_F(XEditor, StartsMaximisedWithinTheScreenAndShowsANewProject) {
    Start();
    const QRect rcScreen = Frame()->screen()->availableGeometry();
    EXPECT_TRUE(Frame()->isMaximized());
    EXPECT_TRUE(rcScreen.contains(Frame()->geometry()))
        << "screen " << rcScreen.width() << "x" << rcScreen.height();
    EXPECT_GT(Frame()->width(), rcScreen.width() * 9 / 10);
    EXPECT_TRUE(WaitFor([&] { return Frame()->isActiveWindow(); }));

    Frame()->OnCommand(cmd::FileNew);
    Settle();
    CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(ShownOnScreen(*pWindow));
    EXPECT_TRUE(Frame()->MdiArea()->viewport()->rect().intersects(pWindow->geometry()));
}

}  // namespace
