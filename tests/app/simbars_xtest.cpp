// The simulation bars as a user sees and handles them on the X server: the
// caption strip of each bar (docked at the bottom a vertical strip on the
// bar's left with its title and close button; floating the window's only
// title bar), a bar dragged out by its caption and back, a floated bar's
// size on the screen, and a project window narrower than a bar.
#include <algorithm>
#include <map>

#include "simulationxfixture.h"
#include "toolkit/sizingcontrolbarcf.h"
#include "xtestmouse.h"

namespace {

// Sum of the absolute differences of the colour components.
int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The most frequent colour of a line of pixels.
QRgb ModeOf(const QImage& image, const QRect& rcLine) {
    std::map<QRgb, int> counts;
    for (int y = rcLine.top(); y <= rcLine.bottom(); ++y)
        for (int x = rcLine.left(); x <= rcLine.right(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// What the screen shows of a caption strip: a gradient from the start colour
// (bottom, or left) to the end colour (top, or right) of the bar's active or
// inactive look, the title over it, and the close button's glyph.
void ExpectCaptionOnScreen(const CSizingControlBarCF& bar, const QImage& shown, const QString& strWhere) {
    const CCaptionStrip& strip = *bar.CaptionStrip();
    ASSERT_EQ(shown.size(), strip.size()) << qPrintable(strWhere);
    const bool bVertical = strip.IsVertical();
    const QRect rcClose = strip.CloseButtonRect();
    // The caption: beside the close button, a few pixels in from the strip's edges.
    const QRect rcCaption =
        bVertical ? QRect(2, rcClose.bottom() + 5, strip.width() - 4, strip.height() - rcClose.bottom() - 7)
                  : QRect(2, 2, rcClose.left() - 6, strip.height() - 4);
    ASSERT_GT(rcCaption.width() * rcCaption.height(), 100) << qPrintable(strWhere);
    const QRgb start = CSizingControlBarCF::CaptionStartColor(bar.IsActive()).rgb();
    const QRgb end = CSizingControlBarCF::CaptionEndColor(bar.IsActive()).rgb();
    // Each line across the strip has the colour of its band, running from start to end.
    const auto line = [&](int i) {
        return bVertical ? QRect(rcCaption.left(), rcCaption.bottom() - i, rcCaption.width(), 1)
                         : QRect(rcCaption.left() + i, rcCaption.top(), 1, rcCaption.height());
    };
    const int nLength = bVertical ? rcCaption.height() : rcCaption.width();
    const QRgb first = ModeOf(shown, line(0));
    const QRgb last = ModeOf(shown, line(nLength - 1));
    EXPECT_LT(Distance(first, start), Distance(first, end))
        << qPrintable(strWhere) << " start of the gradient";
    EXPECT_LT(Distance(last, end), Distance(last, start)) << qPrintable(strWhere) << " end of the gradient";
    // The title: pixels that stand out from their band.
    int nTitle = 0;
    for (int i = 0; i < nLength; ++i) {
        const QRect rc = line(i);
        const QRgb band = ModeOf(shown, rc);
        for (int y = rc.top(); y <= rc.bottom(); ++y)
            for (int x = rc.left(); x <= rc.right(); ++x) nTitle += Distance(shown.pixel(x, y), band) > 60;
    }
    EXPECT_GT(nTitle, 20) << qPrintable(strWhere) << " title";
    // The close button: its glyph in the button text colour on the strip's face.
    const QRgb glyph = bar.palette().color(QPalette::ButtonText).rgb();
    int nGlyph = 0;
    for (int y = rcClose.top(); y <= rcClose.bottom(); ++y)
        for (int x = rcClose.left(); x <= rcClose.right(); ++x)
            nGlyph += Distance(shown.pixel(x, y), glyph) < 200;
    EXPECT_GT(nGlyph, 6) << qPrintable(strWhere) << " close button";
}

class SimulationBars : public SimulationX, public ::testing::WithParamInterface<bool> {
protected:
    cdxCDynamicBar* Bar(CSimWindow& sim, int nBar) { return sim.Bars().BarOf(nBar); }
    QMainWindow& Host() { return *editor->App().ActiveProjectWindow()->DockHost(); }

    // A drag and a double click by hand, through the X server.
    static void Drag(QWidget* pFrom, QPoint ptFrom, QPoint ptToGlobal) {
        ASSERT_TRUE(XTestMouse(X11Connection()).Drag(*pFrom, ptFrom, ptToGlobal))
            << qPrintable(pFrom->window()->windowTitle());
        Settle();
    }

    // Floats a docked bar by dragging its caption to a point of the project window.
    void FloatByCaption(CSizingControlBarG& bar, QPoint ptInHost) {
        CCaptionStrip* pStrip = bar.CaptionStrip();
        ASSERT_NO_FATAL_FAILURE(
            Drag(pStrip, QPoint(pStrip->width() / 2, pStrip->height() - 8), Host().mapToGlobal(ptInHost)));
        ASSERT_TRUE(WaitFor([&] { return bar.isFloating() && ShownOnScreen(bar); }))
            << qPrintable(bar.windowTitle()) << " did not float";
        Settle();
    }
    // Docks a floating bar again by dragging its caption onto the bottom rows.
    void DockByDrag(CSizingControlBarG& bar) {
        CCaptionStrip* pStrip = bar.CaptionStrip();
        ASSERT_NO_FATAL_FAILURE(Drag(pStrip, QPoint(40, pStrip->height() / 2),
                                     Host().mapToGlobal(QPoint(Host().width() / 3, Host().height() - 20))));
        ASSERT_TRUE(WaitFor([&] { return !bar.isFloating() && ShownOnScreen(bar); }))
            << qPrintable(bar.windowTitle()) << " did not dock";
        Settle();
    }
    // Docks a floating bar again by a double click on its caption.
    static void DockByDoubleClick(CSizingControlBarG& bar) {
        CCaptionStrip* pStrip = bar.CaptionStrip();
        ASSERT_TRUE(XTestMouse(X11Connection()).DoubleClick(*pStrip, QPoint(40, pStrip->height() / 2)))
            << qPrintable(bar.windowTitle());
        ASSERT_TRUE(WaitFor([&] { return !bar.isFloating() && ShownOnScreen(bar); }))
            << qPrintable(bar.windowTitle()) << " did not dock";
        Settle();
    }

    // A bar's own height in a bottom row: the height its panel needs there.
    static int OwnHeight(const QDockWidget* pBar) {
        return static_cast<const CSizingControlBar*>(pBar)->MinHorzSize().height();
    }

    // Every docked bar is as high as the highest bar of its row, by the bars'
    // own heights, whichever bars float.
    void ExpectRowsOfTheBarsHeights(CSimWindow& sim, const QString& strWhen) {
        for (int nBar = 0; nBar < 3; ++nBar) {
            const cdxCDynamicBar* pBar = Bar(sim, nBar);
            if (pBar->isFloating() || pBar->isHidden()) continue;
            int nRowHeight = 0;
            for (int nOther = 0; nOther < 3; ++nOther) {
                const cdxCDynamicBar* pOther = Bar(sim, nOther);
                if (!pOther->isFloating() && !pOther->isHidden() &&
                    pOther->geometry().top() == pBar->geometry().top())
                    nRowHeight = std::max(nRowHeight, OwnHeight(pOther));
            }
            EXPECT_EQ(pBar->height(), nRowHeight) << qPrintable(pBar->windowTitle() + strWhen);
        }
    }
};

TEST_P(SimulationBars, CaptionStripsDockedAndFloating) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    for (int nBar : {CSimBars::BAR_INPUTS, CSimBars::BAR_OUTPUTS, CSimBars::BAR_CONTROL}) {
        CSizingControlBarCF* pBar = Bar(*pSim, nBar);
        const CCaptionStrip* pStrip = pBar->CaptionStrip();
        const QString strTitle = pBar->windowTitle();
        // Docked in the bottom row: a vertical strip down the bar's left side.
        EXPECT_TRUE(pStrip->IsVertical()) << qPrintable(strTitle);
        EXPECT_EQ(pStrip->geometry().left(), pBar->rect().left()) << qPrintable(strTitle);
        EXPECT_LT(pStrip->width(), 20) << qPrintable(strTitle);
        EXPECT_GT(pStrip->height(), pBar->height() * 3 / 4) << qPrintable(strTitle);
        ExpectCaptionOnScreen(*pBar, OnScreen(*pStrip), strTitle + QStringLiteral(" docked"));
    }

    // Floating, the strip runs along the window's top and is its only title bar.
    CSizingControlBarCF* pControl = Bar(*pSim, CSimBars::BAR_CONTROL);
    pControl->setFloating(true);
    ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(*pControl); }));
    Settle();
    const CCaptionStrip* pStrip = pControl->CaptionStrip();
    EXPECT_FALSE(pStrip->IsVertical());
    EXPECT_LE(pStrip->geometry().top(), 1);
    EXPECT_GE(pStrip->width(), pControl->width() - 2);
    EXPECT_EQ(pControl->frameGeometry(), pControl->geometry())
        << "the window manager framed the floating bar";
    ExpectCaptionOnScreen(*pControl, OnScreen(*pStrip), QStringLiteral("floating"));

    // The close button hides the bar; the others stay apart.
    const QPoint ptClose = pStrip->CloseButtonRect().center();
    QTest::mouseMove(const_cast<CCaptionStrip*>(pStrip), ptClose);
    QTest::mouseClick(const_cast<CCaptionStrip*>(pStrip), Qt::LeftButton, {}, ptClose);
    EXPECT_TRUE(WaitFor([&] { return pControl->isHidden(); }));
    CSizingControlBarCF* pOutputs = Bar(*pSim, CSimBars::BAR_OUTPUTS);
    const QPoint ptDockedClose = pOutputs->CaptionStrip()->CloseButtonRect().center();
    QTest::mouseMove(pOutputs->CaptionStrip(), ptDockedClose);
    QTest::mouseClick(pOutputs->CaptionStrip(), Qt::LeftButton, {}, ptDockedClose);
    EXPECT_TRUE(WaitFor([&] { return pOutputs->isHidden(); }));
    Settle();
    ExpectApart(*pSim, Host());
}

TEST_P(SimulationBars, FloatedBarTakesItsOwnSizeOnTheScreen) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    for (int nBar : {CSimBars::BAR_CONTROL, CSimBars::BAR_INPUTS}) {
        cdxCDynamicBar* pBar = Bar(*pSim, nBar);
        const QSize szPanel = pSim->Bars().BarOf(nBar)->Dialog()->InitialClientSize();
        pBar->setFloating(true);
        ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(*pBar); }));
        Settle();
        const QRect rcScreen = pBar->screen()->availableGeometry();
        const QRect rcBar = pBar->frameGeometry();
        EXPECT_TRUE(rcScreen.contains(rcBar)) << qPrintable(pBar->windowTitle()) << " at " << rcBar.x() << ","
                                              << rcBar.y() << " " << rcBar.width() << "x" << rcBar.height();
        // Its own floating size: the panel's, not the length of its docked row.
        EXPECT_GE(pBar->Dialog()->width(), szPanel.width()) << qPrintable(pBar->windowTitle());
        EXPECT_GE(pBar->Dialog()->height(), szPanel.height()) << qPrintable(pBar->windowTitle());
        EXPECT_LT(pBar->width(), szPanel.width() + 40) << qPrintable(pBar->windowTitle());
        ExpectApart(*pSim, Host());
    }
}

TEST_P(SimulationBars, BarDraggedOutAndBackDocksIntoTheFittedRows) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    QMainWindow& host = Host();
    const QRect rcBefore[3] = {Bar(*pSim, 0)->geometry(), Bar(*pSim, 1)->geometry(),
                               Bar(*pSim, 2)->geometry()};
    for (int nBar : {CSimBars::BAR_OUTPUTS, CSimBars::BAR_INPUTS}) {
        CSizingControlBarCF* pBar = Bar(*pSim, nBar);
        // Out by the caption, to the middle of the screen.
        ASSERT_NO_FATAL_FAILURE(FloatByCaption(*pBar, QPoint(host.width() / 2, host.height() / 3)));
        ExpectApart(*pSim, host);
        // Back by the caption, onto the bottom rows.
        ASSERT_NO_FATAL_FAILURE(DockByDrag(*pBar));
        QTest::qWait(400);
        Settle();
        ExpectApart(*pSim, host);
    }
    // Back in the rows and places of before, as a double click on the caption docks it.
    for (int nBar = 0; nBar < 3; ++nBar) {
        const QRect rc = Bar(*pSim, nBar)->geometry();
        EXPECT_EQ(rc.left(), rcBefore[nBar].left()) << nBar;
        for (int nOther = 0; nOther < 3; ++nOther)
            EXPECT_EQ(rc.top() == Bar(*pSim, nOther)->geometry().top(),
                      rcBefore[nBar].top() == rcBefore[nOther].top())
                << nBar << " and " << nOther << " in one row";
    }
}

TEST_P(SimulationBars, FloatedAgainAfterDockingKeepsItsFloatingSize) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    QMainWindow& host = Host();
    ExpectRowsOfTheBarsHeights(*pSim, QStringLiteral(" at the start"));
    const QRect rcBefore[3] = {Bar(*pSim, 0)->geometry(), Bar(*pSim, 1)->geometry(),
                               Bar(*pSim, 2)->geometry()};
    for (int nBar : {CSimBars::BAR_CONTROL, CSimBars::BAR_INPUTS}) {
        cdxCDynamicBar* pBar = Bar(*pSim, nBar);
        QSize szFloating;
        // Floated three times, each time docked again: by a double click on
        // its caption, by dragging it back onto the rows, by a double click.
        for (int nFloat = 1; nFloat <= 3; ++nFloat) {
            const QString strWhen = QStringLiteral(" floated %1 times").arg(nFloat);
            ASSERT_NO_FATAL_FAILURE(FloatByCaption(*pBar, QPoint(100, host.height() / 3)));
            const QRect rcFloating = pBar->frameGeometry();
            EXPECT_TRUE(pBar->screen()->availableGeometry().contains(rcFloating))
                << qPrintable(pBar->windowTitle() + strWhen) << " at " << rcFloating.x() << ","
                << rcFloating.y() << " " << rcFloating.width() << "x" << rcFloating.height();
            // Its own size, not the length of its row.
            if (nFloat == 1) szFloating = rcFloating.size();
            EXPECT_LT(rcFloating.width(), pBar->Dialog()->InitialClientSize().width() + 40)
                << qPrintable(pBar->windowTitle() + strWhen);
            EXPECT_EQ(rcFloating.width(), szFloating.width()) << qPrintable(pBar->windowTitle() + strWhen);
            EXPECT_EQ(rcFloating.height(), szFloating.height()) << qPrintable(pBar->windowTitle() + strWhen);
            ExpectRowsOfTheBarsHeights(*pSim, strWhen);
            ExpectApart(*pSim, host);
            if (nFloat == 2)
                ASSERT_NO_FATAL_FAILURE(DockByDrag(*pBar));
            else
                ASSERT_NO_FATAL_FAILURE(DockByDoubleClick(*pBar));
            ExpectRowsOfTheBarsHeights(*pSim, strWhen + QStringLiteral(" and docked again"));
            ExpectApart(*pSim, host);
        }
    }
    // The rows of the start.
    for (int nBar = 0; nBar < 3; ++nBar)
        EXPECT_TRUE(Bar(*pSim, nBar)->geometry() == rcBefore[nBar])
            << qPrintable(Bar(*pSim, nBar)->windowTitle()) << " not back in its place of the start";
}

TEST_P(SimulationBars, RowsTheUserMadeTallerStaySoWhenABarDocksAgain) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    QMainWindow& host = Host();
    // The splitter between the view and the bars' rows, dragged 30 pixels up.
    const int nRowsTop = std::min({Bar(*pSim, 0)->y(), Bar(*pSim, 1)->y(), Bar(*pSim, 2)->y()});
    const int nViewBottom = host.centralWidget()->geometry().bottom();
    const QPoint ptSplitter = host.mapToGlobal(QPoint(host.width() / 2, (nViewBottom + nRowsTop) / 2));
    XTestMouse mouse(X11Connection());
    ASSERT_TRUE(mouse.MoveTo(ptSplitter));
    Settle();
    ASSERT_TRUE(mouse.DragTo(ptSplitter - QPoint(0, 30)));
    ASSERT_TRUE(WaitFor([&] { return Bar(*pSim, 0)->y() < nRowsTop - 20; }));
    Settle();
    const int nSized[3] = {Bar(*pSim, 0)->height(), Bar(*pSim, 1)->height(), Bar(*pSim, 2)->height()};
    EXPECT_TRUE(nSized[0] > OwnHeight(Bar(*pSim, 0)) || nSized[2] > OwnHeight(Bar(*pSim, 2)));
    // Floated and docked again by a double click: the rows keep their heights.
    cdxCDynamicBar* pBar = Bar(*pSim, CSimBars::BAR_OUTPUTS);
    ASSERT_NO_FATAL_FAILURE(FloatByCaption(*pBar, QPoint(100, host.height() / 3)));
    ASSERT_NO_FATAL_FAILURE(DockByDoubleClick(*pBar));
    const auto sized = [&] {
        for (int nBar = 0; nBar < 3; ++nBar)
            if (Bar(*pSim, nBar)->height() != nSized[nBar]) return false;
        return true;
    };
    Settle();
    WaitFor(sized);
    for (int nBar = 0; nBar < 3; ++nBar) EXPECT_EQ(Bar(*pSim, nBar)->height(), nSized[nBar]) << nBar;
}

TEST_P(SimulationBars, ProjectWindowNarrowerThanABar) {
    if (GetParam()) ChooseChinese();
    Start();
    // The main window restored small, a project with 8 analog and 16 digital inputs.
    Frame()->showNormal();
    Frame()->resize(1000, 640);
    Settle();
    CSimWindow* pSim = Simulate({608, 608, 608, 608, 608, 608, 608, 608, 600, 600, 600, 600,
                                 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600});
    ASSERT_NE(pSim, nullptr);
    CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
    QWidget* pArea = Frame()->MdiArea()->viewport();
    // The Inputs bar does not fit the window: it is cut at the window's edge,
    // and the project window stays inside the workspace.
    ASSERT_GT(Bar(*pSim, CSimBars::BAR_INPUTS)->RowMinimumLength(), pWindow->DockHost()->width());
    EXPECT_LE(pWindow->width(), pArea->width());
    ExpectApart(*pSim, Host());
    // Leaving the simulation gives the view its whole area back at once.
    Frame()->OnCommand(cmd::Simulation);
    ASSERT_FALSE(pSim->Bars().Exists());
    Settle();
    QWidget* pView = pWindow->ViewWidget();
    EXPECT_EQ(pView->geometry(), pWindow->DockHost()->rect());
    EXPECT_LE(pWindow->width(), pArea->width());
    EXPECT_TRUE(QRect(QPoint(0, 0), pArea->size()).contains(pWindow->geometry()));
}

INSTANTIATE_TEST_SUITE_P(Languages, SimulationBars, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace
