// The simulation's windows as a user meets them. Entering simulation in a
// maximised project window docks the Inputs, Outputs and Simulation bars
// below the diagram, none over another and all inside the window, with
// their captions and caption buttons where they can be read and clicked; a
// bar floated and docked again goes back to its place. The value popup of
// an analog input shows beside its block and stays above the editor.
#include "simulation/analogsliderdlg.h"
#include "simulationxfixture.h"

namespace {

class SimulationWindows : public SimulationX, public ::testing::WithParamInterface<bool> {};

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

INSTANTIATE_TEST_SUITE_P(Languages, SimulationWindows, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace
