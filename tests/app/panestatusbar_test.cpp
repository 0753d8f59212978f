#include "app/panestatusbar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include "app/apptestsupport.h"

class PaneStatusBar : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        pFrame = std::make_unique<QMainWindow>();
        QMainWindow& frame = *pFrame;
        frame.resize(800, 400);
        bar = new CPaneStatusBar(&frame);
        frame.setStatusBar(bar);
        bar->SetIndicators({0, 59135, 59137, 59138, 59139});
        for (int i = 1; i < 5; ++i) {
            StatusPaneInfo info;
            bar->ReadPane(i, info);
            info.cxWidth = 40;
            bar->WritePane(i, info);
        }
        frame.show();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QMainWindow> pFrame;
    CPaneStatusBar* bar = nullptr;
};

TEST_F(PaneStatusBar, InsertAtTheEndAndRefusals) {
    EXPECT_TRUE(bar->InsertPane(5, 700));
    EXPECT_EQ(bar->CommandToIndex(700), 5);
    EXPECT_FALSE(bar->InsertPane(7, 701));
    EXPECT_FALSE(bar->InsertPane(-1, 701));
    EXPECT_FALSE(bar->InsertPane(1, 700));  // the id exists
    EXPECT_TRUE(bar->InsertPane(1, 701));
    EXPECT_EQ(bar->CommandToIndex(59135), 2);
    EXPECT_EQ(bar->PaneCount(), 7);
}

TEST_F(PaneStatusBar, DeleteKeepsTheOthersAndNeverTheLast) {
    StatusPaneInfo before;
    bar->ReadPane(2, before);
    EXPECT_TRUE(bar->InsertPane(1, 115));
    EXPECT_TRUE(bar->DeletePane(115));
    StatusPaneInfo after;
    bar->ReadPane(2, after);
    EXPECT_EQ(after.nId, before.nId);
    EXPECT_EQ(after.cxWidth, before.cxWidth);
    EXPECT_FALSE(bar->DeletePane(4242));
    for (int nId : {59135, 59137, 59138, 59139}) EXPECT_TRUE(bar->DeletePane(nId));
    EXPECT_FALSE(bar->DeletePane(0));
    EXPECT_EQ(bar->PaneCount(), 1);
    EXPECT_FALSE(bar->ReadPane(1, after));
}

TEST_F(PaneStatusBar, HostedWidgetsFollowTheirPane) {
    ASSERT_TRUE(bar->InsertPane(1, 115));
    StatusPaneInfo info;
    bar->ReadPane(1, info);
    info.cxWidth = 120;
    bar->WritePane(1, info);
    QPointer<QLabel> pOwned = new QLabel(QStringLiteral("series"));
    QPointer<QLabel> pKept = new QLabel(QStringLiteral("kept"));
    EXPECT_FALSE(bar->AttachControl(pOwned, 4242, true));
    ASSERT_TRUE(bar->AttachControl(pOwned, 115, true));
    ASSERT_TRUE(bar->AttachControl(pKept, 59139, false));

    for (int nWidth : {900, 500}) {
        pFrame->resize(nWidth, 400);
        QCoreApplication::processEvents();
        bar->LayoutControls();
        EXPECT_TRUE(bar->PaneRect(1).contains(pOwned->geometry())) << nWidth;
        EXPECT_TRUE(bar->PaneRect(bar->CommandToIndex(59139)).contains(pKept->geometry())) << nWidth;
    }

    // A pane written disabled disables its widget.
    bar->ReadPane(1, info);
    info.nStyle |= SBPS_DISABLED;
    bar->WritePane(1, info);
    EXPECT_FALSE(pOwned->isEnabled());
    info.nStyle &= ~SBPS_DISABLED;
    bar->WritePane(1, info);
    EXPECT_TRUE(pOwned->isEnabled());

    // Moving the pane moves the widget with it.
    ASSERT_TRUE(bar->InsertPane(1, 59581));
    QCoreApplication::processEvents();
    bar->LayoutControls();
    EXPECT_TRUE(bar->PaneRect(2).contains(pOwned->geometry()));

    EXPECT_TRUE(bar->DeletePane(115));
    EXPECT_TRUE(pOwned.isNull());
    EXPECT_TRUE(bar->DeletePane(59139));
    ASSERT_FALSE(pKept.isNull());
    EXPECT_FALSE(pKept->isVisible());
    delete pKept.data();
}
