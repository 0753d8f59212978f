// The simulation's windows as a user meets them. Entering simulation in a
// maximised project window docks the Inputs, Outputs and Simulation bars
// below the diagram, none over another and all inside the window, with
// their captions and caption buttons where they can be read and clicked; a
// bar floated and docked again goes back to its place. The value popup of
// an analog input shows beside its block, active with its keys, and stays
// above the editor; it closes when the main window, a block sheet or the
// message display is activated from it or from a property sheet, and when
// the user clicks an empty spot of the diagram.
#include <X11/keysym.h>

#include <QApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <QToolBar>

#include "app/chineseui.h"
#include "app/propertiespropsh.h"
#include "app/stringtable.h"
#include "messagetext/msgtxtsdisplayslot.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "simulation/analogsliderdlg.h"
#include "simulationxfixture.h"

namespace {

class SimulationWindows : public SimulationX, public ::testing::WithParamInterface<bool> {
protected:
    CDorvaView* ActiveDiagramView() const {
        return static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
    }
    // A window of the program that is neither the popup nor a sheet, kept
    // above the main window like them, at the screen's top left; true once
    // it is shown there.
    bool ShowOtherWindow(QWidget& other) {
        other.setParent(Frame(), Qt::Dialog);
        other.setWindowTitle(QStringLiteral("other"));
        other.resize(200, 100);
        other.show();
        return QTest::qWaitForWindowExposed(&other) && MoveToCorner(other, Qt::TopLeftCorner);
    }
};

TEST_P(SimulationWindows, DockedBarsLieApartInsideTheWindow) {
    CSimWindow* pSim = StartSimulating(GetParam());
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

// A point of the toolbar or menu bar right of its last item, where a click hits nothing.
QPoint EmptyPointOf(QWidget& bar) {
    QRect rcItems;
    for (QAction* pAction : bar.actions()) {
        if (auto* pMenuBar = qobject_cast<QMenuBar*>(&bar)) rcItems |= pMenuBar->actionGeometry(pAction);
        if (auto* pToolBar = qobject_cast<QToolBar*>(&bar)) rcItems |= pToolBar->actionGeometry(pAction);
    }
    return {std::min(rcItems.right() + 40, bar.width() - 4), bar.height() / 2};
}

TEST_P(SimulationWindows, ValuePopupShowsBesideItsBlockAboveTheEditor) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pAnalogInput, nullptr);
    CDorvaView* pView = ActiveDiagramView();
    // A click on the analog input opens its popup, eight block widths to
    // the left of the block and level with its top.
    ASSERT_TRUE(OpenValuePopup(*pSim, *pView));
    const CBlockObj& block = *m_pAnalogInput;
    const QPoint ptBlock = block.m_ptPos - pView->ScrollPosition();
    QWidget* pPopup = pSim->ValuePopupWindow();
    const QPoint ptWanted = pView->viewport()->mapToGlobal(ptBlock - QPoint(8 * block.m_nWidth, 0));
    EXPECT_TRUE(WaitFor([&] { return ShownAt(*pPopup, ptWanted); }));

    // The editor's main window clicked after another window: the popup, still
    // open, is not hidden behind it.
    QWidget other;
    ASSERT_TRUE(ShowOtherWindow(other));
    ClickByX(other, QPoint(4, 4));
    ASSERT_TRUE(WaitFor([&] { return other.isActiveWindow(); }));
    ClickByX(*Frame()->ToolBar(), EmptyPointOf(*Frame()->ToolBar()));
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
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pAnalogInput, nullptr);
    CDorvaView* pView = ActiveDiagramView();
    const auto openPopup = [&] { return OpenValuePopup(*pSim, *pView); };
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
    MoveAside(*pSheet);
    // The sheet activated from the popup closes it too.
    ASSERT_TRUE(Activate(*Frame()));
    ASSERT_TRUE(openPopup());
    ASSERT_TRUE(Activate(*pSim->ValuePopupWindow()));
    ASSERT_TRUE(Activate(*pSheet));
    EXPECT_TRUE(popupCloses()) << "the sheet activated from the popup";
    // From the popup to another window of the program, which leaves it
    // open, and on to the sheet: the main window activated from the sheet.
    QWidget other;
    ASSERT_TRUE(ShowOtherWindow(other));
    ASSERT_TRUE(Activate(*Frame()));
    ASSERT_TRUE(openPopup());
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(Activate(*pSheet));
    ASSERT_NE(pSim->ValuePopupWindow(), nullptr);
    ASSERT_TRUE(Activate(*Frame()));
    EXPECT_TRUE(popupCloses()) << "activated from a block sheet";

    // Another window of the program hands the activation on: the popup stays.
    ASSERT_TRUE(openPopup());
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(Activate(*Frame()));
    EXPECT_NE(pSim->ValuePopupWindow(), nullptr);
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

// The message display activated from the value popup closes the popup, as a
// block sheet does, once the activation has moved.
TEST_P(SimulationWindows, ValuePopupClosesWhenTheMessageDisplayIsActivatedFromIt) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pAnalogInput, nullptr);
    CDorvaView* pView = ActiveDiagramView();
    auto* pSlot = pView->findChild<CMsgTxtsDisplaySlot*>();
    ASSERT_NE(pSlot, nullptr);
    pSlot->Open(QStringLiteral("Message texts"));
    CAllDisplayMsgTxts* pDisplay = pSlot->Sheet();
    ASSERT_NE(pDisplay, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(*pDisplay); }));
    // Beside the popup, not over it.
    MoveAside(*pDisplay);
    ASSERT_TRUE(Activate(*Frame()));
    ASSERT_TRUE(OpenValuePopup(*pSim, *pView));
    ASSERT_TRUE(Activate(*pSim->ValuePopupWindow()));
    ASSERT_TRUE(Activate(*pDisplay));
    EXPECT_TRUE(WaitFor([&] { return pSim->ValuePopupWindow() == nullptr; }));
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

// Back in the main window from another program, which leaves the value
// popup open, a click on an empty spot of the diagram closes the popup and
// leaves the keyboard focus in the view: the keys that follow are the view's.
TEST_P(SimulationWindows, ValuePopupClosesOnAClickOnEmptyDiagramSpace) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pAnalogInput, nullptr);
    CDorvaView* pView = ActiveDiagramView();
    ASSERT_TRUE(OpenValuePopup(*pSim, *pView));
    QWidget other;
    ASSERT_TRUE(ShowOtherWindow(other));
    ASSERT_TRUE(ClickByX(other, QPoint(4, 4)));
    ASSERT_TRUE(WaitFor([&] { return other.isActiveWindow(); }));
    ASSERT_TRUE(ClickByX(*Frame()->ToolBar(), EmptyPointOf(*Frame()->ToolBar())));
    ASSERT_TRUE(WaitFor([&] { return Frame()->isActiveWindow(); }));
    Settle();
    ASSERT_NE(pSim->ValuePopupWindow(), nullptr) << "the main window activated from another closed the popup";

    // A spot of the diagram away from the blocks, the popup and the other window.
    QWidget& viewport = *pView->viewport();
    const QPoint ptEmpty(40, viewport.height() - 40);
    const QPoint ptDoc = pView->DeviceToDocument(ptEmpty);
    ASSERT_EQ(pView->Document().HitTestObject(ptDoc.x(), ptDoc.y()), nullptr);
    const QPoint ptGlobal = viewport.mapToGlobal(ptEmpty);
    ASSERT_FALSE(other.frameGeometry().contains(ptGlobal));
    ASSERT_FALSE(pSim->ValuePopupWindow()->frameGeometry().contains(ptGlobal));
    ASSERT_TRUE(ClickByX(viewport, ptEmpty));
    EXPECT_TRUE(WaitFor([&] { return pSim->ValuePopupWindow() == nullptr; })) << "the popup stayed open";
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == pView; }));

    // Page Down, a key of the view alone, scrolls the diagram by a page.
    const QScrollBar& scroll = *pView->verticalScrollBar();
    const int nTop = scroll.value();
    ASSERT_LT(nTop, scroll.maximum());
    KeyByX(XK_Next);
    EXPECT_TRUE(WaitFor([&] { return scroll.value() > nTop; })) << "the key did not reach the view";
    EXPECT_EQ(pView->EditMode(), MODE_SIMULATION);
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

// The popup opened by a click on the analog input is the active window
// with the keyboard focus on its slider: the arrows and Page Up move the
// slider by its line and page sizes, Esc closes only the popup while the
// diagram goes on simulating, and a click on the main window's toolbar or
// menu bar closes it.
TEST_P(SimulationWindows, ValuePopupOpensActiveAndTakesItsKeys) {
    CSimWindow* pSim = StartSimulating(GetParam());
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pAnalogInput, nullptr);
    CDorvaView* pView = ActiveDiagramView();
    ASSERT_TRUE(OpenValuePopup(*pSim, *pView));
    CAnalogSliderDlg* pPopup = pSim->ValuePopupWindow();
    ASSERT_TRUE(WaitFor([&] { return pPopup->isActiveWindow(); })) << "the main window kept the activation";
    EXPECT_EQ(QApplication::focusWidget(), pPopup->Slider());

    QSlider& slider = *pPopup->Slider();
    const int nStart = slider.value();
    ASSERT_LT(nStart + 1 + slider.pageStep(), slider.maximum());
    KeyByX(XK_Right);
    EXPECT_TRUE(WaitFor([&] { return slider.value() == nStart + 1; })) << slider.value();
    KeyByX(XK_Prior);  // Page Up
    EXPECT_TRUE(WaitFor([&] { return slider.value() == nStart + 1 + slider.pageStep(); })) << slider.value();
    EXPECT_EQ(m_pAnalogInput->m_nSimValue, slider.value());

    KeyByX(XK_Escape);
    EXPECT_TRUE(WaitFor([&] { return pSim->ValuePopupWindow() == nullptr; }));
    Settle();
    EXPECT_EQ(pView->EditMode(), MODE_SIMULATION) << "Esc in the popup ended the simulation";

    for (QWidget* pBar :
         {static_cast<QWidget*>(Frame()->ToolBar()), static_cast<QWidget*>(Frame()->menuBar())}) {
        ASSERT_TRUE(OpenValuePopup(*pSim, *pView));
        ASSERT_TRUE(WaitFor([&] { return pSim->ValuePopupWindow()->isActiveWindow(); }));
        ClickByX(*pBar, EmptyPointOf(*pBar));
        EXPECT_TRUE(WaitFor([&] { return pSim->ValuePopupWindow() == nullptr; }))
            << qPrintable(pBar->metaObject()->className());
    }
    Settle();
    EXPECT_EQ(pView->EditMode(), MODE_SIMULATION);
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

// The popup stays open while the user goes on to another window of the
// program and to a property sheet, and closes when from that sheet the user
// clicks a block sheet or the main window: the block sheet of the gate from
// the ladder element sheet, the message display or the project Properties
// sheet, the main window from the message display.
TEST_P(SimulationWindows, ValuePopupClosesWhenActivationComesFromAnySheet) {
    if (GetParam()) ChooseChinese();
    Start();
    CSimWindow* pSim = Simulate({300, 608, 703});
    ASSERT_NE(pSim, nullptr);
    ASSERT_NE(m_pCoil, nullptr);
    CDorvaView* pView = ActiveDiagramView();
    auto* pProps = pView->findChild<CBlockPropertiesUi*>();
    auto* pSlot = pView->findChild<CMsgTxtsDisplaySlot*>();
    ASSERT_NE(pProps, nullptr);
    ASSERT_NE(pSlot, nullptr);
    pProps->OpenBlockSheet(*m_pGate);
    ASSERT_EQ(pProps->OpenSheets().size(), 1u);
    CAllPropertySheet& blockSheet = *pProps->OpenSheets().front();
    ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(blockSheet); }));
    ASSERT_TRUE(MoveToCorner(blockSheet, Qt::BottomLeftCorner));
    QWidget other;
    ASSERT_TRUE(ShowOtherWindow(other));

    const auto openLadderSheet = [&]() -> QWidget* {
        pProps->OpenBlockSheet(*m_pCoil);
        return pProps->OpenLadderSheets().empty() ? nullptr : pProps->OpenLadderSheets().front();
    };
    const auto openDisplay = [&]() -> QWidget* {
        pSlot->Open(QStringLiteral("Message texts"));
        return pSlot->Sheet();
    };
    // The project Properties sheet as File/Properties makes it. The command
    // runs it modally, which shuts the other windows of the program off, so
    // here it is shown as a window of its own to be clicked and left.
    PageServices services;
    services.texts = {&LoadStringRes, &ChineseText, g_bChineseUi};
    services.pUi = &editor->App().Ui();
    std::unique_ptr<CPropertiesPropSh> pProperties;
    const auto openProperties = [&]() -> QWidget* {
        pProperties = std::make_unique<CPropertiesPropSh>(services, Frame());
        pProperties->show();
        return pProperties.get();
    };
    // A point near the outer top corner of a window in a bottom corner of the screen.
    const auto outerPoint = [](const QWidget& window, bool bLeft) {
        return bLeft ? QPoint(4, 4) : QPoint(window.width() - 5, 4);
    };
    const QPoint ptToolBar = EmptyPointOf(*Frame()->ToolBar());
    struct Case {
        const char* pszFrom;
        std::function<QWidget*()> open;
        bool bToMainWindow;  // else the block sheet
    };
    const Case kCases[] = {{"the ladder element sheet", openLadderSheet, false},
                           {"the message display", openDisplay, false},
                           {"the Properties sheet", openProperties, false},
                           {"the message display", openDisplay, true}};
    for (const Case& c : kCases) {
        const std::string strCase = std::string(c.pszFrom) + (c.bToMainWindow ? " to the main window" : "");
        QWidget* pFrom = c.open();
        ASSERT_NE(pFrom, nullptr) << strCase;
        ASSERT_TRUE(WaitFor([&] { return ShownOnScreen(*pFrom); })) << strCase;
        ASSERT_TRUE(MoveToCorner(*pFrom, Qt::BottomRightCorner)) << strCase;
        ASSERT_TRUE(OpenValuePopup(*pSim, *pView)) << strCase;

        for (QWidget* pWindow : {&other, pFrom}) {
            ClickByX(*pWindow, outerPoint(*pWindow, pWindow == &other));
            ASSERT_TRUE(WaitFor([&] { return pWindow->isActiveWindow(); })) << strCase;
            Settle();
            ASSERT_NE(pSim->ValuePopupWindow(), nullptr) << strCase;
        }
        if (c.bToMainWindow)
            ClickByX(*Frame()->ToolBar(), ptToolBar);
        else
            ClickByX(blockSheet, outerPoint(blockSheet, true));
        EXPECT_TRUE(WaitFor([&] { return pSim->ValuePopupWindow() == nullptr; })) << strCase;
        pFrom->close();
        Settle();
    }
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Languages, SimulationWindows, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace
