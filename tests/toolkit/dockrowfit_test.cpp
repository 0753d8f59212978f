// Docking bars in rows that fit their main window's width: the rule, and the
// fitter keeping a bottom area's bars apart as the window and the bars change.
#include "toolkit/dockrowfit.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMainWindow>
#include <QStyle>
#include <QTest>

#include "app/apptestsupport.h"
#include "toolkit/dockrowfitter.h"

TEST(DockRows, ABarThatDoesNotFitStartsTheNextRow) {
    struct Case {
        std::vector<int> minLengths;
        int nLength;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {{}, 100, {}},
        {{300, 200, 100}, 612, {0, 0, 0}},  // exactly: 300 + 6 + 200 + 6 + 100
        {{300, 200, 100}, 611, {0, 0, 1}},
        {{879, 435, 361}, 1434, {0, 0, 1}},
        {{879, 435, 361}, 1200, {0, 1, 1}},
        {{879, 435, 361}, 810, {0, 1, 1}},  // a bar longer than the row has a row of its own
        {{879, 435, 361}, 400, {0, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitRowsToLength(c.minLengths, c.nLength, 6), c.rows) << c.nLength;
}

namespace {
// Three bars with panels of fixed minimum widths at the bottom of a main
// window inside a window, which sizes it as a project window is sized in its
// workspace: below the width its bars' rows ask for, too.
class DockRowFitter : public ::testing::Test {
protected:
    void SetUp() override {
        frame.setWindowFlags(Qt::Widget);
        frame.setCentralWidget(new QWidget);
        for (int i = 0; i < 3; ++i) {
            auto* pPanel = new QWidget;
            pPanel->setMinimumSize(kPanelWidths[i], 40);
            bars[i] = new QDockWidget(QStringLiteral("Bar %1").arg(i), &frame);
            bars[i]->setAllowedAreas(Qt::BottomDockWidgetArea);
            bars[i]->setWidget(pPanel);
        }
        window.resize(1400, 700);
        frame.setGeometry(0, 0, 1400, 700);
        window.show();
        fitter.Dock({bars[0], bars[1], bars[2]});
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    void ResizeTo(int nWidth) {
        frame.setGeometry(0, 0, nWidth, 700);
        Settle();
    }
    // The shown bars' rows from the top; and no bar over another or past
    // the window's edge.
    std::vector<int> Rows() {
        std::vector<int> tops;
        for (QDockWidget* pBar : bars)
            if (!pBar->isHidden() && !pBar->isFloating()) tops.push_back(pBar->geometry().top());
        std::sort(tops.begin(), tops.end());
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        std::vector<int> rows;
        for (QDockWidget* pBar : bars) {
            if (pBar->isHidden() || pBar->isFloating()) continue;
            const QRect rc = pBar->geometry();
            // A bar wider than the window can only stand alone in its row.
            if (rc.width() <= frame.width())
                EXPECT_TRUE(frame.rect().contains(rc)) << qPrintable(pBar->windowTitle());
            for (QDockWidget* pOther : bars)
                if (pOther != pBar && !pOther->isHidden() && !pOther->isFloating())
                    EXPECT_FALSE(rc.intersects(pOther->geometry()))
                        << qPrintable(pBar->windowTitle()) << " over " << qPrintable(pOther->windowTitle());
            rows.push_back(static_cast<int>(std::find(tops.begin(), tops.end(), rc.top()) - tops.begin()));
        }
        return rows;
    }

    static constexpr int kPanelWidths[3] = {600, 300, 200};
    QApplication& application = TestApplication();  // before any widget
    QWidget window;
    QMainWindow frame{&window};
    QDockWidget* bars[3] = {};
    CDockRowFitter fitter{frame, Qt::BottomDockWidgetArea};
};
}  // namespace

TEST_F(DockRowFitter, RowsFollowTheWindowsWidth) {
    EXPECT_EQ(Rows(), (std::vector<int>{0, 0, 0}));
    ResizeTo(1000);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 0, 1}));
    EXPECT_LT(bars[0]->geometry().left(), bars[1]->geometry().left());
    ResizeTo(800);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 1}));
    ResizeTo(450);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2}));
    ResizeTo(1400);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 0, 0}));
}

TEST_F(DockRowFitter, HiddenFloatedAndDockedAgainBarsKeepTheOthersApart) {
    ResizeTo(1000);
    ASSERT_EQ(Rows(), (std::vector<int>{0, 0, 1}));
    // Without the middle bar the other two fit side by side.
    bars[1]->hide();
    Settle();
    EXPECT_EQ(Rows(), (std::vector<int>{0, 0}));
    bars[1]->show();
    Settle();
    EXPECT_EQ(Rows(), (std::vector<int>{0, 0, 1}));
    bars[0]->setFloating(true);
    Settle();
    EXPECT_EQ(Rows(), (std::vector<int>{0, 0}));
    // Docked again, the bar goes back to its place in front.
    bars[0]->setFloating(false);
    Settle();
    EXPECT_EQ(Rows(), (std::vector<int>{0, 0, 1}));
    EXPECT_LT(bars[0]->geometry().left(), bars[1]->geometry().left());
    // Forgotten bars are left where they are.
    fitter.Dock({});
    ResizeTo(800);
    EXPECT_EQ(frame.dockWidgetArea(bars[2]), Qt::BottomDockWidgetArea);
}
