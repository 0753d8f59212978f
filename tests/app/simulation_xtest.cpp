// The simulation's windows as a user meets them. Entering simulation in a
// maximised project window docks the Inputs, Outputs and Simulation bars
// below the diagram, none over another and all inside the window, with
// their captions and caption buttons where they can be read and clicked; a
// bar floated and docked again goes back to its place. The value popup of
// an analog input shows beside its block and stays above the editor, and
// closes when the main window or a block sheet is activated from it.
#include <QAbstractButton>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QStyleHints>

#include "messagetext/msgtxtsdisplayslot.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "platform/commandids.h"
#include "simulation/analogsliderdlg.h"
#include "simulation/simwindow.h"
#include "view/dorvaview.h"
#include "view/vieweditops.h"
#include "xeditorfixture.h"

namespace {

class SimulationWindows : public XEditor, public ::testing::WithParamInterface<bool> {
protected:
    // A maximised project with inputs, outputs and a gate, simulating.
    CSimWindow* Simulate() {
        Frame()->OnCommand(cmd::FileNew);
        Settle();
        CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
        if (!pWindow) return nullptr;
        EXPECT_TRUE(pWindow->isMaximized());
        auto* pView = static_cast<CDorvaView*>(pWindow->ViewWidget());
        // AND, three inputs, an analog input, two outputs, an analog output.
        const int kTypes[] = {300, 600, 600, 600, 608, 605, 605, 609};
        int x = 400;
        for (int nType : kTypes) {
            // Sized and placed as a click in place mode places it.
            std::unique_ptr<CBlockObj> pBlock = pView->EditOps()->PlaceBlock(nType, QPoint(x += 80, 100));
            if (!pBlock) return nullptr;
            CBlockObj* pAdded = pWindow->Document().AddObject(std::move(pBlock));
            if (nType == 608) m_pAnalogInput = pAdded;
            if (nType == 300) m_pGate = pAdded;
        }
        pWindow->Document().SetModifiedFlag(false);
        Frame()->OnCommand(cmd::Simulation);
        CSimWindow* pSim = CSimWindow::Of(pWindow->ViewWidget());
        if (!pSim || !WaitFor([&] { return pSim->Bars().Exists(); })) return nullptr;
        Settle();
        return pSim;
    }
    CBlockObj* m_pAnalogInput = nullptr;
    CBlockObj* m_pGate = nullptr;

    // Activation as a click on a window gives it: the window manager hands
    // the X input focus to the window; the program hears that the window is
    // active and finishes what that sets off.
    static bool Activate(QWidget& window) {
        xcb_set_input_focus(X11Connection(), XCB_INPUT_FOCUS_PARENT,
                            static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(X11Connection());
        const bool bActive = WaitFor([&] { return window.isActiveWindow(); });
        Settle();
        return bActive;
    }

    // Docked bars, captions and caption buttons: each bar lies inside the
    // project window's visible area, no bar overlaps another, and a bar's
    // caption and buttons lie within the bar itself.
    static void ExpectApart(CSimWindow& sim, QMainWindow& host) {
        const QRect rcHost = host.rect();
        QWidget* pArea = host.window()->findChild<QMdiArea*>()->viewport();
        const QRect rcArea(host.mapFromGlobal(pArea->mapToGlobal(QPoint(0, 0))), pArea->size());
        std::vector<std::pair<QDockWidget*, QRect>> shown;
        for (int nBar = 0; nBar < 3; ++nBar) {
            QDockWidget* pBar = sim.Bars().BarOf(nBar);
            ASSERT_NE(pBar, nullptr);
            if (pBar->isHidden() || pBar->isFloating()) continue;
            EXPECT_EQ(host.dockWidgetArea(pBar), Qt::BottomDockWidgetArea);
            EXPECT_TRUE(ShownOnScreen(*pBar)) << qPrintable(pBar->windowTitle());
            shown.emplace_back(pBar, pBar->geometry());
        }
        for (const auto& [pBar, rcBar] : shown) {
            const QString strTitle = pBar->windowTitle();
            EXPECT_TRUE(rcHost.contains(rcBar) && rcArea.contains(rcBar))
                << qPrintable(strTitle) << " at " << rcBar.x() << "," << rcBar.y() << " " << rcBar.width()
                << "x" << rcBar.height() << " in " << rcHost.width() << "x" << rcHost.height();
            // The caption: the bar above its panel.
            const QRect rcCaption(rcBar.topLeft(), QSize(rcBar.width(), pBar->widget()->geometry().top()));
            EXPECT_GT(rcCaption.height(), 0) << qPrintable(strTitle);
            std::vector<QRect> parts{rcBar, rcCaption};
            for (const QAbstractButton* pButton : pBar->findChildren<QAbstractButton*>()) {
                if (pButton->isHidden() || pButton->parentWidget() != pBar) continue;
                const QRect rcButton(pButton->mapTo(&host, QPoint(0, 0)), pButton->size());
                EXPECT_TRUE(rcCaption.contains(rcButton)) << qPrintable(strTitle) << " caption button";
                parts.push_back(rcButton);
            }
            for (const auto& [pOther, rcOther] : shown) {
                if (pOther == pBar) continue;
                for (const QRect& rcPart : parts)
                    EXPECT_FALSE(rcPart.intersects(rcOther))
                        << qPrintable(strTitle) << " over " << qPrintable(pOther->windowTitle());
            }
        }
    }
};

TEST_P(SimulationWindows, DockedBarsLieApartInsideTheWindow) {
    if (GetParam()) ChooseChinese();
    Start();
    CSimWindow* pSim = Simulate();
    ASSERT_NE(pSim, nullptr);
    CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
    ExpectApart(*pSim, *pWindow->DockHost());
    // Inputs, Outputs, Simulation in reading order.
    const QRect rcInputs = pSim->Bars().BarOf(CSimBars::BAR_INPUTS)->geometry();
    const QRect rcOutputs = pSim->Bars().BarOf(CSimBars::BAR_OUTPUTS)->geometry();
    const QRect rcControl = pSim->Bars().BarOf(CSimBars::BAR_CONTROL)->geometry();
    const auto before = [](const QRect& a, const QRect& b) {
        return a.top() == b.top() ? a.left() < b.left() : a.top() < b.top();
    };
    EXPECT_TRUE(before(rcInputs, rcOutputs));
    EXPECT_TRUE(before(rcOutputs, rcControl));

    // Hidden and shown again with the View menu, a bar finds its place again.
    Frame()->OnCommand(cmd::ViewOutputsBar);
    Settle();
    ExpectApart(*pSim, *pWindow->DockHost());
    Frame()->OnCommand(cmd::ViewOutputsBar);
    Settle();
    ExpectApart(*pSim, *pWindow->DockHost());

    // Floated, a bar shows on the screen and the others keep apart; docked
    // again with a double click on its caption, it goes back to its place.
    QDockWidget* pInputs = pSim->Bars().BarOf(CSimBars::BAR_INPUTS);
    pInputs->setFloating(true);
    ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(*pInputs); }));
    Settle();
    EXPECT_TRUE(pInputs->screen()->availableGeometry().intersects(pInputs->frameGeometry()));
    ExpectApart(*pSim, *pWindow->DockHost());
    QTest::mouseDClick(pInputs, Qt::LeftButton, {}, QPoint(pInputs->width() / 2, 6));
    ASSERT_TRUE(WaitFor([&] { return !pInputs->isFloating(); }));
    Settle();
    ExpectApart(*pSim, *pWindow->DockHost());
    EXPECT_TRUE(before(pInputs->geometry(), pSim->Bars().BarOf(CSimBars::BAR_OUTPUTS)->geometry()));

    // In a smaller project window too.
    pWindow->showNormal();
    pWindow->resize(Frame()->MdiArea()->viewport()->size() * 3 / 4);
    Settle();
    ExpectApart(*pSim, *pWindow->DockHost());
    Frame()->OnCommand(cmd::Simulation);
    Settle();
    EXPECT_FALSE(pSim->Bars().Exists());
}

// True when the screen shows the popup's picture at a place: nearly all the
// pixels there are the popup's. The X server's picture is what counts, not
// where the program believes its window is.
bool ShownAt(QWidget& popup, const QPoint& ptGlobal) {
    const QImage own = popup.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = popup.screen()
                              ->grabWindow(0, ptGlobal.x(), ptGlobal.y(), own.width(), own.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    if (screen.size() != own.size()) return false;
    int nSame = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) nSame += own.pixel(x, y) == screen.pixel(x, y);
    return nSame * 10 >= own.width() * own.height() * 9;
}

TEST_P(SimulationWindows, ValuePopupShowsBesideItsBlockAboveTheEditor) {
    if (GetParam()) ChooseChinese();
    Start();
    CSimWindow* pSim = Simulate();
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pAnalogInput, nullptr);
    auto* pView = static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
    // A click on the analog input opens its popup, eight block widths to
    // the left of the block and level with its top.
    const CBlockObj& block = *m_pAnalogInput;
    const QPoint ptBlock = block.m_ptPos - pView->ScrollPosition();
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, ptBlock + QPoint(block.m_nWidth / 2, 4));
    ASSERT_TRUE(
        WaitFor([&] { return pSim->ValuePopupWindow() && ShownOnScreen(*pSim->ValuePopupWindow()); }));
    QWidget* pPopup = pSim->ValuePopupWindow();
    const QPoint ptWanted = pView->viewport()->mapToGlobal(ptBlock - QPoint(8 * block.m_nWidth, 0));
    EXPECT_TRUE(WaitFor([&] { return ShownAt(*pPopup, ptWanted); }));

    // The editor's main window activated again: the popup, still open, is not hidden behind it.
    Frame()->activateWindow();
    EXPECT_TRUE(WaitFor([&] { return Frame()->isActiveWindow(); }));
    Settle();
    ASSERT_EQ(pSim->ValuePopupWindow(), pPopup);
    EXPECT_TRUE(ShownAt(*pPopup, ptWanted)) << "the open popup is hidden behind the main window";

    Frame()->OnCommand(cmd::Simulation);
    Settle();
    EXPECT_EQ(pSim->ValuePopupWindow(), nullptr);
}

// The main window activated from the value popup, or from a block sheet
// (a click on its toolbar, palette, menu bar or status bar does so), closes
// the popup, as a block sheet activated from the popup does; the main window
// activated from another window leaves the popup open.
TEST_P(SimulationWindows, ValuePopupClosesWhenTheMainWindowIsActivatedFromItOrASheet) {
    if (GetParam()) ChooseChinese();
    Start();
    CSimWindow* pSim = Simulate();
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pAnalogInput, nullptr);
    auto* pView = static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
    const auto openPopup = [&] {
        const QPoint ptBlock = m_pAnalogInput->m_ptPos - pView->ScrollPosition();
        // Clicks apart in time: not taken for a double click.
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, {},
                          ptBlock + QPoint(m_pAnalogInput->m_nWidth / 2, 4),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
        const bool bShown =
            WaitFor([&] { return pSim->ValuePopupWindow() && ShownOnScreen(*pSim->ValuePopupWindow()); });
        Settle();
        return bShown;
    };
    const auto popupCloses = [&] { return WaitFor([&] { return pSim->ValuePopupWindow() == nullptr; }); };

    ASSERT_TRUE(openPopup());
    ASSERT_TRUE(Activate(*pSim->ValuePopupWindow()));
    ASSERT_TRUE(Activate(*Frame()));
    EXPECT_TRUE(popupCloses()) << "activated from the popup";

    // The block sheet of the gate, open beside the diagram while it simulates.
    auto* pProps = pView->findChild<CBlockPropertiesUi*>();
    ASSERT_NE(pProps, nullptr);
    pProps->OpenBlockSheet(*m_pGate);
    ASSERT_EQ(pProps->OpenSheets().size(), 1u);
    CAllPropertySheet* pSheet = pProps->OpenSheets().front();
    ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(*pSheet); }));
    // Beside the popup, not over it.
    pSheet->move(pSheet->screen()->availableGeometry().topRight() -
                 QPoint(pSheet->frameGeometry().width(), 0));
    // The sheet activated from the popup closes it too.
    ASSERT_TRUE(Activate(*Frame()));
    ASSERT_TRUE(openPopup());
    ASSERT_TRUE(Activate(*pSim->ValuePopupWindow()));
    ASSERT_TRUE(Activate(*pSheet));
    EXPECT_TRUE(popupCloses()) << "the sheet activated from the popup";
    ASSERT_TRUE(Activate(*Frame()));
    ASSERT_TRUE(openPopup());
    ASSERT_TRUE(Activate(*pSheet));
    ASSERT_NE(pSim->ValuePopupWindow(), nullptr);
    ASSERT_TRUE(Activate(*Frame()));
    EXPECT_TRUE(popupCloses()) << "activated from a block sheet";

    // Another window of the program hands the activation on: the popup stays.
    ASSERT_TRUE(openPopup());
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.resize(200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(Activate(*Frame()));
    EXPECT_NE(pSim->ValuePopupWindow(), nullptr);
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

// The message display activated from the value popup closes the popup, as a
// block sheet does, once the activation has moved.
TEST_P(SimulationWindows, ValuePopupClosesWhenTheMessageDisplayIsActivatedFromIt) {
    if (GetParam()) ChooseChinese();
    Start();
    CSimWindow* pSim = Simulate();
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pAnalogInput, nullptr);
    auto* pView = static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
    auto* pSlot = pView->findChild<CMsgTxtsDisplaySlot*>();
    ASSERT_NE(pSlot, nullptr);
    pSlot->Open(QStringLiteral("Message texts"));
    CAllDisplayMsgTxts* pDisplay = pSlot->Sheet();
    ASSERT_NE(pDisplay, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(*pDisplay); }));
    // Beside the popup, not over it.
    pDisplay->move(pDisplay->screen()->availableGeometry().topRight() -
                   QPoint(pDisplay->frameGeometry().width(), 0));
    ASSERT_TRUE(Activate(*Frame()));

    const QPoint ptBlock = m_pAnalogInput->m_ptPos - pView->ScrollPosition();
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {},
                      ptBlock + QPoint(m_pAnalogInput->m_nWidth / 2, 4));
    ASSERT_TRUE(
        WaitFor([&] { return pSim->ValuePopupWindow() && ShownOnScreen(*pSim->ValuePopupWindow()); }));
    Settle();
    ASSERT_TRUE(Activate(*pSim->ValuePopupWindow()));
    ASSERT_TRUE(Activate(*pDisplay));
    EXPECT_TRUE(WaitFor([&] { return pSim->ValuePopupWindow() == nullptr; }));
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Languages, SimulationWindows, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace
