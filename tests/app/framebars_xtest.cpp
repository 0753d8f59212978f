// The main window's bars under a window manager: the Information Window,
// floated, keeps its docked size and lies on the screen, and a double click
// on its caption, by hand through the X server, docks it again at the bottom.
#include "app/infowndbar.h"
#include "platform/commandids.h"
#include "xeditorfixture.h"
#include "xtestmouse.h"

namespace {

TEST_F(XEditor, FloatingInformationWindowKeepsItsSizeOnTheScreenAndDocksAgain) {
    Start();
    Frame()->OnCommand(cmd::FileNew);
    Settle();
    CInfoWndBar* pBar = Frame()->InfoBar();
    ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(*pBar); }));
    const QSize docked = pBar->size();

    pBar->setFloating(true);
    ASSERT_TRUE(WaitFor([&] { return pBar->isFloating() && ShownOnScreen(*pBar); }));
    Settle();
    EXPECT_EQ(pBar->size(), docked);
    const QRect rcScreen = pBar->screen()->geometry();
    EXPECT_TRUE(rcScreen.contains(pBar->frameGeometry()))
        << pBar->frameGeometry().x() << "," << pBar->frameGeometry().y() << " "
        << pBar->frameGeometry().width() << "x" << pBar->frameGeometry().height();

    ASSERT_TRUE(XTestMouse(X11Connection())
                    .DoubleClick(*pBar->CaptionStrip(), QPoint(30, pBar->CaptionStrip()->height() / 2)));
    ASSERT_TRUE(WaitFor([&] { return !pBar->isFloating(); }));
    Settle();
    EXPECT_EQ(Frame()->dockWidgetArea(pBar), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(ShownOnScreen(*pBar));
    EXPECT_EQ(pBar->width(), docked.width());
}

}  // namespace
