// The flat docking tab bar in a main window offscreen: its views and tabs,
// the tab change, and the splitter between it and the main window's interior.
#include "toolkit/cjtabctrlbar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include "app/apptestsupport.h"

class TabBar : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        pFrame = std::make_unique<QMainWindow>();
        pFrame->setCentralWidget(new QWidget);
        pFrame->resize(900, 600);
        pBar = new CCJTabCtrlBar(pFrame.get());
        ASSERT_TRUE(pBar->Create(pFrame.get(), 101, QStringLiteral("WorkBox"), 160, 200));
    }

    // Adds a tab whose view is a label; returns the view.
    QWidget* Add(const QString& strLabel) {
        QWidget* pMade = nullptr;
        const bool bAdded = pBar->AddView(strLabel, [&](QWidget* pParent) {
            pMade = new QLabel(strLabel, pParent);
            return pMade;
        });
        return bAdded ? pMade : nullptr;
    }

    void Dock() {
        pFrame->addDockWidget(Qt::LeftDockWidgetArea, pBar);
        pFrame->show();
        QApplication::setActiveWindow(pFrame.get());
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Drags the main window's separator right of the bar by dx pixels.
    void DragSplitter(int dx) {
        const int nExtent =
            pFrame->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, pFrame.get());
        const QPoint pt(pBar->geometry().right() + 1 + nExtent / 2, pBar->geometry().center().y());
        QTest::mousePress(pFrame.get(), Qt::LeftButton, {}, pt);
        // The main window applies separator moves from a zero timer.
        QTest::mouseMove(pFrame.get(), pt + QPoint(dx / 2, 0));
        QCoreApplication::processEvents();
        QTest::mouseMove(pFrame.get(), pt + QPoint(dx, 0));
        QCoreApplication::processEvents();
        QTest::mouseRelease(pFrame.get(), Qt::LeftButton, {}, pt + QPoint(dx, 0));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QMainWindow> pFrame;
    CCJTabCtrlBar* pBar = nullptr;
};

TEST_F(TabBar, ViewsAndTabsAsAdded) {
    QWidget* pFirst = Add(QStringLiteral("BSC"));
    QWidget* pSecond = Add(QStringLiteral("TMR"));
    QWidget* pLast = Add(QStringLiteral("ABCDEFGHIJKLMNO"));  // 15 characters fit
    ASSERT_TRUE(pFirst && pSecond && pLast);
    // Longer labels and factories that make nothing add no tab.
    EXPECT_EQ(Add(QStringLiteral("ABCDEFGHIJKLMNOP")), nullptr);
    EXPECT_FALSE(pBar->AddView(QStringLiteral("None"), [](QWidget*) { return nullptr; }));
    ASSERT_EQ(pBar->ViewCount(), 3);
    EXPECT_EQ(pBar->TabCtrl()->count(), 3);
    EXPECT_EQ(pBar->TabCtrl()->tabToolTip(2), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(pBar->TabCtrl()->shape(), QTabBar::RoundedSouth);
    Dock();

    // The last added view is the active one while the first is shown.
    EXPECT_EQ(pBar->GetActiveView(), pLast);
    EXPECT_EQ(pBar->CurrentTab(), 0);
    EXPECT_TRUE(pFirst->isVisible());
    EXPECT_TRUE(pFirst->isEnabled());
    EXPECT_FALSE(pSecond->isVisible());
    EXPECT_FALSE(pSecond->isEnabled());
    EXPECT_EQ(pBar->GetView(-1), nullptr);
    EXPECT_EQ(pBar->GetView(1), pSecond);
    EXPECT_EQ(pBar->GetView(3), nullptr);

    // Images go to the tabs by position.
    const ImageList previous = pBar->SetTabImageList({QPixmap(16, 16), QPixmap(16, 16)});
    EXPECT_TRUE(previous.empty());
    EXPECT_FALSE(pBar->TabCtrl()->tabIcon(1).isNull());
    EXPECT_TRUE(pBar->TabCtrl()->tabIcon(2).isNull());
    EXPECT_EQ(pBar->SetTabImageList({}).size(), 2u);
    EXPECT_EQ(pBar->SetBtnImageList({QPixmap(13, 13)}).size(), 0u);
}

TEST_F(TabBar, TabChangeShowsAndFocusesTheNewView) {
    QWidget* pFirst = Add(QStringLiteral("BSC"));
    QWidget* pSecond = Add(QStringLiteral("TMR"));
    QWidget* pThird = Add(QStringLiteral("I/O"));
    pSecond->setFocusPolicy(Qt::StrongFocus);
    Dock();
    QSignalSpy changes(pBar, &CCJTabCtrlBar::TabChanged);

    pBar->TabCtrl()->setCurrentIndex(1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(pBar->CurrentTab(), 1);
    EXPECT_EQ(pBar->GetActiveView(), pSecond);
    EXPECT_TRUE(pSecond->isVisible());
    EXPECT_TRUE(pSecond->isEnabled());
    EXPECT_TRUE(pSecond->hasFocus());
    EXPECT_FALSE(pFirst->isVisible());
    EXPECT_FALSE(pFirst->isEnabled());
    EXPECT_FALSE(pThird->isVisible());

    pBar->TabCtrl()->setCurrentIndex(0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(pBar->GetActiveView(), pFirst);
    EXPECT_TRUE(pFirst->isVisible());
    EXPECT_FALSE(pSecond->isVisible());
}

TEST_F(TabBar, SplitterDragKeepsWithinLimits) {
    Add(QStringLiteral("BSC"));
    Dock();
    EXPECT_EQ(pBar->DockBarId(), DOCKBAR_LEFT);
    EXPECT_FALSE(pBar->IsUndocked());
    EXPECT_EQ(pBar->width(), 160);
    DragSplitter(50);
    EXPECT_EQ(pBar->width(), 210);
    EXPECT_EQ(pBar->ColumnWidth(), 210);
    DragSplitter(-400);
    EXPECT_EQ(pBar->width(), CCJControlBar::kMinWidth);
    // The bar never takes the whole window from the interior.
    DragSplitter(2000);
    EXPECT_LT(pBar->width(), pFrame->width());

    pBar->setFloating(true);
    EXPECT_TRUE(pBar->IsUndocked());
}
