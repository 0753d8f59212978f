// The main frame's WorkBox offscreen: its tabs, picks that arm placement in
// the active view, tab changes that cancel it, the palette following the
// active project, and the Power-button release over the palette.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/scripteduiservices.h"
#include "view/shellview.h"
#include "app/workspaceview.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"
#include "platform/commandids.h"
#include "toolkit/cjtabctrlbar.h"

namespace {
// A diagram view that records the commands the frame sends it.
class FakeView : public QWidget, public IShellView {
public:
    std::vector<int> commands;
    int nMode = 0;
    bool bPowerHeld = false;
    int nPowerUps = 0;

    int EditMode() const override { return nMode; }
    bool IsPowerButtonHeld() const override { return bPowerHeld; }
    void OnPowerButtonUp() override { ++nPowerUps; }
    bool OnCommand(int nId) override {
        commands.push_back(nId);
        return nId == cmd::ToolChanged;
    }
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) ++nPaints;
        return false;
    }
};
}  // namespace

class WorkBox : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaApp> app;
    std::vector<FakeView*> views;

    void SetUp() override {
        TestApplication();
        g_bPropertiesOnNew = false;
        app = std::make_unique<CDorvaApp>(&ui);
        app->ReadSettings({dir.filePath(QStringLiteral("VeltoEditor.ini")),
                           dir.filePath(QStringLiteral("Astro.Property")), dir.path()});
        app->SetViewFactory([this](CDorvaDoc&, CProjectWindow&) {
            auto* pView = new FakeView;
            views.push_back(pView);
            return pView;
        });
        ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
        Frame()->resize(1000, 700);
        Frame()->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        app.reset();
        g_wHardwareType = 0x5188;
        g_bPropertiesOnNew = true;
    }

    CMainFrame* Frame() const { return app->MainFrame(); }
    CCJTabCtrlBar* Bar() const { return Frame()->WorkBox(); }
    CWorkspaceView* View(int nTab) const { return Frame()->PaletteView(nTab); }
    void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(WorkBox, SevenTabsDockedOnTheLeft) {
    ASSERT_TRUE(Bar());
    EXPECT_EQ(Bar()->windowTitle(), QStringLiteral("WorkBox"));
    EXPECT_EQ(Bar()->ControlId(), 101);
    EXPECT_EQ(Frame()->dockWidgetArea(Bar()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(Bar()->width(), 160);
    const QStringList kLabels = {"BSC", "TMR", "I/O", "Misc", "Aux", "Math", "Profile"};
    ASSERT_EQ(Bar()->ViewCount(), kLabels.size());
    for (int i = 0; i < kLabels.size(); ++i) {
        EXPECT_EQ(Bar()->TabCtrl()->tabText(i), kLabels[i]);
        EXPECT_FALSE(Bar()->TabCtrl()->tabIcon(i).isNull()) << i;
        ASSERT_TRUE(View(i));
        EXPECT_EQ(View(i)->isVisible(), i == 0);
    }
    // Without a project the palette follows the current hardware code and the function block lists.
    EXPECT_EQ(Frame()->ActivePaletteContext().nSeriesByte, 0x51);
    EXPECT_EQ(Frame()->ActivePaletteContext().nDiagramKind, 1);
    g_wHardwareType = 0x2101;
    EXPECT_EQ(Frame()->ActivePaletteContext().nSeriesByte, 0x21);
}

TEST_F(WorkBox, SplitterDragStaysWithinItsLimits) {
    // The splitter is the frame's dock separator right of the WorkBox.
    auto drag = [this](int dx) {
        const int nExtent =
            Frame()->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, Frame());
        const QPoint pt(Bar()->geometry().right() + 1 + nExtent / 2, Bar()->geometry().center().y());
        QTest::mousePress(Frame(), Qt::LeftButton, {}, pt);
        QTest::mouseMove(Frame(), pt + QPoint(dx, 0));
        QCoreApplication::processEvents();  // separator moves are applied from a zero timer
        QTest::mouseRelease(Frame(), Qt::LeftButton, {}, pt + QPoint(dx, 0));
        Settle();
    };
    ASSERT_EQ(Bar()->width(), 160);
    drag(50);
    EXPECT_EQ(Bar()->width(), 210);
    drag(-500);
    EXPECT_EQ(Bar()->width(), CCJControlBar::kMinWidth);
}

TEST_F(WorkBox, ClickArmsPlacementAndATabChangeCancelsIt) {
    Frame()->OnCommand(cmd::FileNew);
    Settle();
    ASSERT_EQ(views.size(), 1u);
    FakeView* pView = views.back();
    pView->commands.clear();

    QTest::mouseClick(View(0)->viewport(), Qt::LeftButton, {}, QPoint(20, 46 + 30));
    ASSERT_EQ(pView->commands, std::vector<int>{cmd::ToolChanged});
    EXPECT_EQ(Frame()->PalettePickMode(), 1);
    EXPECT_EQ(Frame()->PalettePickType(), 301);
    EXPECT_EQ(View(0)->SelectedType(), 301u);

    // Another tab: its view starts without a selection and placement ends.
    View(3)->SetSelectedType(800);
    Bar()->TabCtrl()->setCurrentIndex(3);
    EXPECT_EQ(pView->commands.size(), 2u);
    EXPECT_EQ(Frame()->PalettePickMode(), 0);
    EXPECT_EQ(Frame()->PalettePickType(), 0);
    EXPECT_EQ(View(3)->Category(), 3);
    EXPECT_EQ(View(3)->SelectedType(), 0u);
    EXPECT_TRUE(View(3)->isVisible());
    EXPECT_FALSE(View(0)->isVisible());
    // The view left behind keeps its frame until its tab is selected again.
    EXPECT_EQ(View(0)->SelectedType(), 301u);
    Bar()->TabCtrl()->setCurrentIndex(0);
    EXPECT_EQ(View(0)->SelectedType(), 0u);
}

TEST_F(WorkBox, ActivatingALadderProjectRepaintsTheBscTab) {
    Frame()->OnCommand(cmd::FileNew);
    Frame()->OnCommand(cmd::FileNewLad);
    Settle();
    ASSERT_EQ(app->ProjectWindows().size(), 2u);
    CProjectWindow* pFbd = app->ProjectWindows()[0];
    CProjectWindow* pLad = app->ProjectWindows()[1];
    pLad->Document().m_hardware.wHardwareType = 0x2101;

    Frame()->MdiArea()->setActiveSubWindow(pFbd);
    Settle();
    EXPECT_EQ(Frame()->ActivePaletteContext().nDiagramKind, 1);
    PaintCounter counter;
    View(0)->viewport()->installEventFilter(&counter);
    Frame()->MdiArea()->setActiveSubWindow(pLad);
    Settle();
    EXPECT_GT(counter.nPaints, 0);
    const PaletteContext context = Frame()->ActivePaletteContext();
    EXPECT_EQ(context.nDiagramKind, 2);
    EXPECT_EQ(context.nSeriesByte, 0x21);
    // The BSC tab now offers the ladder list.
    int nPick = 0;
    unsigned nType = 0;
    ASSERT_TRUE(View(0)->HitTest({20, 46 + 30}, nPick, nType));
    EXPECT_EQ(nType, 303u);
    EXPECT_FALSE(View(0)->HitTest({20, 2 * 46 + 30}, nPick, nType));

    // The refresh for the Hardware page repaints the current tab.
    counter.nPaints = 0;
    Frame()->RefreshPalette();
    Settle();
    EXPECT_GT(counter.nPaints, 0);
    View(0)->viewport()->removeEventFilter(&counter);
}

TEST_F(WorkBox, PowerButtonComesUpOverThePalette) {
    Frame()->OnCommand(cmd::FileNew);
    Settle();
    FakeView* pView = views.back();
    pView->nMode = MODE_SIMULATION;
    pView->bPowerHeld = true;
    QTest::mouseRelease(View(0)->viewport(), Qt::LeftButton, {}, QPoint(80, 200));
    EXPECT_EQ(pView->nPowerUps, 1);
    QTest::mouseRelease(Bar()->TabCtrl(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(pView->nPowerUps, 2);
    // Not while the power is off.
    pView->bPowerHeld = false;
    QTest::mouseRelease(View(0)->viewport(), Qt::LeftButton, {}, QPoint(80, 200));
    EXPECT_EQ(pView->nPowerUps, 2);
}
