// The simulation bars made without their panels: each bar takes the size of
// its panel's template, so that the three fit side by side where the
// templates do.
#include "simulation/simbars.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "view/viewtestsupport.h"

namespace {

TEST(SimBars, BarsWithoutPanelsTakeTheTemplatesSizesInOneRow) {
    TestApplication();
    QMainWindow host;
    host.setCentralWidget(new QWidget);
    host.resize(1800, 700);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    CSimBars bars(host, {});
    bars.Create(nullptr);
    ASSERT_TRUE(bars.Exists());
    QCoreApplication::processEvents();
    const struct {
        int nBar;
        QSize szTemplate;
    } cases[] = {{CSimBars::BAR_INPUTS, {869, 44}},
                 {CSimBars::BAR_OUTPUTS, {425, 46}},
                 {CSimBars::BAR_CONTROL, {353, 39}}};
    QRect rcBefore;
    for (const auto& c : cases) {
        const cdxCDynamicBar* pBar = bars.BarOf(c.nBar);
        ASSERT_NE(pBar, nullptr);
        const QSize szPanel = pBar->Dialog()->InitialClientSize();
        EXPECT_EQ(szPanel.width(), c.szTemplate.width()) << qPrintable(pBar->windowTitle());
        EXPECT_EQ(szPanel.height(), c.szTemplate.height()) << qPrintable(pBar->windowTitle());
        // Inputs, Outputs and Simulation from left to right in the one bottom row.
        const QRect rc = pBar->geometry();
        EXPECT_EQ(host.dockWidgetArea(const_cast<cdxCDynamicBar*>(pBar)), Qt::BottomDockWidgetArea);
        if (rcBefore.isValid()) {
            EXPECT_EQ(rc.top(), rcBefore.top()) << qPrintable(pBar->windowTitle()) << " in the row";
            EXPECT_GT(rc.left(), rcBefore.right()) << qPrintable(pBar->windowTitle());
        }
        EXPECT_TRUE(host.rect().contains(rc)) << qPrintable(pBar->windowTitle());
        rcBefore = rc;
    }
}

}  // namespace
