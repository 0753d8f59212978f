// The simulation in the running shell, offscreen: F3 with the three bars in
// rows that fit, the one-simulation rule across windows, the panel's keys, the
// clock button and its dialog, and the Power button held across the shell.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "blocks/blockregistry.h"
#include "iconpixels.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "simulation/analogsliderdlg.h"
#include "simulation/simclockdlg.h"
#include "simulation/simcontrolbar.h"
#include "simulation/simcontrolbardlg.h"
#include "simulation/simiopanel.h"
#include "simulation/simulatingviewslot.h"
#include "simulation/simwindow.h"
#include "toolkit/iconbutton.h"
#include "toolkit/integeredit.h"
#include "toolkit/maskedit.h"
#include "toolkit/sizingcontrolbar.h"
#include "view/dorvaview.h"

namespace {

class SimulationShell : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedUiServices ui;
    CSimulatingViewSlot slot;
    std::unique_ptr<CDorvaApp> app;

    static void SetUpTestSuite() { RegisterBlockLibrary(); }

    void SetUp() override {
        TestApplication();
        g_bPropertiesOnNew = false;
        app = std::make_unique<CDorvaApp>(&ui);
        app->ReadSettings({dir.filePath(QStringLiteral("VeltoEditor.ini")),
                           dir.filePath(QStringLiteral("Astro.Property")), dir.path()});
        // The view factory of the program.
        app->SetViewFactory([this](CDorvaDoc& doc, CProjectWindow& window) -> QWidget* {
            auto* pView = new CDorvaView(doc);
            pView->SetUiServices(&ui);
            pView->m_pfnFrameCommand = [this](int nId) { Frame()->OnCommand(nId); };
            CSimWindow::Attach(*pView, *window.DockHost(), slot, {});
            return pView;
        });
        ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
        Frame()->resize(1400, 800);
        Frame()->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        app.reset();
        g_bPropertiesOnNew = true;
    }

    CMainFrame* Frame() const { return app->MainFrame(); }

    // A new project with one AND block; its window becomes active.
    CProjectWindow* NewProject() {
        Frame()->OnCommand(cmd::FileNew);
        CProjectWindow* pWindow = app->ProjectWindows().back();
        std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(300, nullptr);
        pBlock->m_ptPos = QPoint(100, 100);
        pWindow->Document().AddObject(std::move(pBlock));
        pWindow->Document().SetModifiedFlag(false);
        QCoreApplication::processEvents();
        return pWindow;
    }
    static CDorvaView* ViewOf(CProjectWindow* pWindow) {
        return static_cast<CDorvaView*>(pWindow->ViewWidget());
    }
    static CSimWindow* SimOf(CProjectWindow* pWindow) { return CSimWindow::Of(pWindow->ViewWidget()); }
    static CSimControlBarDlg* PanelOf(CProjectWindow* pWindow) {
        return SimOf(pWindow)->Bars().ControlPanel();
    }

    void Key(QWidget* pTarget, int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(pTarget, static_cast<Qt::Key>(nKey), mods);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    bool SimulationEnabled() {
        Frame()->UpdateCommandUi();
        return Frame()->Action(cmd::Simulation)->isEnabled();
    }
};

TEST_F(SimulationShell, F3EntersWithTheBarsInRowsThatFitAndLeavesAgain) {
    CProjectWindow* pWindow = NewProject();
    CDorvaView* pView = ViewOf(pWindow);
    Key(pView, Qt::Key_F3);
    ASSERT_EQ(pView->EditMode(), MODE_SIMULATION);
    CSimBars& bars = SimOf(pWindow)->Bars();
    ASSERT_TRUE(bars.Exists());
    QMainWindow* pHost = pWindow->DockHost();
    QRect rc[3];
    for (int nBar = 0; nBar < 3; ++nBar) {
        CSizingControlBar* pBar = bars.BarOf(nBar);
        ASSERT_TRUE(pBar);
        EXPECT_TRUE(pBar->isVisible());
        EXPECT_EQ(pHost->dockWidgetArea(pBar), Qt::BottomDockWidgetArea);
        rc[nBar] = pBar->geometry();
    }
    // Inputs, Outputs, Simulation from the left, a bar that does not fit
    // beside the ones before it starting a row below; none over another.
    const auto before = [](const QRect& a, const QRect& b) {
        return a.top() == b.top() ? a.right() < b.left() : a.bottom() < b.top();
    };
    EXPECT_TRUE(before(rc[0], rc[1]));
    EXPECT_TRUE(before(rc[1], rc[2]));
    EXPECT_FALSE(rc[0].intersects(rc[2]));
    for (const QRect& rcBar : rc) EXPECT_TRUE(pHost->rect().contains(rcBar));
    EXPECT_GT(rc[0].top(), pView->geometry().top()) << "below the view";
    EXPECT_TRUE(SimOf(pWindow)->Frame().IsClockRunning());
    Frame()->UpdateCommandUi();
    EXPECT_TRUE(Frame()->Action(cmd::Simulation)->isChecked());

    // The View menu's switches hide and show a bar; a shown bar is repainted by the next tick.
    SimOf(pWindow)->ToggleBar(CSimBars::BAR_OUTPUTS);
    EXPECT_FALSE(SimOf(pWindow)->BarVisible(CSimBars::BAR_OUTPUTS));
    EXPECT_EQ(SimOf(pWindow)->Frame().m_bBarsPainted, 0);
    SimOf(pWindow)->ToggleBar(CSimBars::BAR_OUTPUTS);
    EXPECT_TRUE(SimOf(pWindow)->BarVisible(CSimBars::BAR_OUTPUTS));

    // The panel follows the clock.
    QTest::qWait(120);
    EXPECT_FALSE(PanelOf(pWindow)->DateTimeText()->text().isEmpty());

    Key(pView, Qt::Key_F3);
    EXPECT_EQ(pView->EditMode(), MODE_SELECT);
    EXPECT_FALSE(bars.Exists());
    EXPECT_TRUE(pHost->findChildren<CSizingControlBar*>().isEmpty());
    EXPECT_FALSE(SimOf(pWindow)->Frame().IsClockRunning());
    EXPECT_EQ(pWindow->Document().m_listObjects.size(), 1u) << "the diagram is intact";
    EXPECT_FALSE(slot.IsHeld());
}

TEST_F(SimulationShell, AnotherWindowsSimulationCommandIsDisabledMeanwhile) {
    CProjectWindow* pFirst = NewProject();
    CProjectWindow* pSecond = NewProject();
    EXPECT_TRUE(SimulationEnabled());
    Key(ViewOf(pSecond), Qt::Key_F3);
    ASSERT_EQ(ViewOf(pSecond)->EditMode(), MODE_SIMULATION);
    Frame()->MdiArea()->setActiveSubWindow(pFirst);
    QCoreApplication::processEvents();
    EXPECT_FALSE(SimulationEnabled());
    Frame()->OnCommand(cmd::Simulation);
    EXPECT_EQ(ViewOf(pFirst)->EditMode(), MODE_SELECT);
    Frame()->MdiArea()->setActiveSubWindow(pSecond);
    QCoreApplication::processEvents();
    EXPECT_TRUE(SimulationEnabled());
    Frame()->OnCommand(cmd::Simulation);
    EXPECT_EQ(ViewOf(pSecond)->EditMode(), MODE_SELECT);
    Frame()->MdiArea()->setActiveSubWindow(pFirst);
    QCoreApplication::processEvents();
    EXPECT_TRUE(SimulationEnabled());
}

TEST_F(SimulationShell, EscInThePanelLeavesSimulation) {
    CProjectWindow* pWindow = NewProject();
    Frame()->OnCommand(cmd::Simulation);
    ASSERT_EQ(ViewOf(pWindow)->EditMode(), MODE_SIMULATION);
    Key(PanelOf(pWindow)->CountEdit(), Qt::Key_Escape);
    EXPECT_EQ(ViewOf(pWindow)->EditMode(), MODE_SELECT);
    EXPECT_FALSE(SimOf(pWindow)->Bars().Exists());
}

TEST_F(SimulationShell, CtrlF4InThePanelLeavesAndCloses) {
    CProjectWindow* pWindow = NewProject();
    Frame()->OnCommand(cmd::Simulation);
    ASSERT_TRUE(slot.IsHeld());
    Key(PanelOf(pWindow), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(app->ProjectWindows().empty());
    EXPECT_FALSE(slot.IsHeld());
}

TEST_F(SimulationShell, TheClockDialogsOkAndCancelUncheckTheClockButton) {
    CProjectWindow* pWindow = NewProject();
    Frame()->OnCommand(cmd::Simulation);
    CSimControlBarDlg* pPanel = PanelOf(pWindow);
    CIconButton* pClock = pPanel->Button(1154);
    ASSERT_TRUE(pClock);
    for (bool bOk : {true, false}) {
        SCOPED_TRACE(bOk ? "OK" : "Cancel");
        EXPECT_TRUE(ShowsIcon(*pClock, 191));
        EXPECT_FALSE(ShowsIcon(*pClock, 192));
        pClock->click();
        EXPECT_TRUE(pClock->isChecked());
        EXPECT_TRUE(ShowsIcon(*pClock, 192)) << "the hot icon while checked";
        EXPECT_FALSE(ShowsIcon(*pClock, 191));
        CSimClockDlg* pDlg = pPanel->ClockDialog();
        ASSERT_TRUE(pDlg);
        EXPECT_TRUE(pDlg->isVisible());
        if (bOk)
            pDlg->accept();
        else
            pDlg->reject();
        EXPECT_FALSE(pClock->isChecked());
        EXPECT_FALSE(pDlg->isVisible());
    }
    // Unchecking the button destroys the dialog; leaving takes it along.
    pClock->click();
    pClock->click();
    EXPECT_EQ(pPanel->ClockDialog(), nullptr);
    pClock->click();
    QPointer<CSimClockDlg> pDlg = pPanel->ClockDialog();
    Frame()->OnCommand(cmd::Simulation);
    EXPECT_TRUE(pDlg.isNull()) << "no dialog outlives its clock";
}

TEST_F(SimulationShell, ThePowerButtonWorksWhileHeld) {
    CProjectWindow* pWindow = NewProject();
    Frame()->OnCommand(cmd::Simulation);
    CSimControlBarDlg* pPanel = PanelOf(pWindow);
    CIconButton* pPower = pPanel->Button(1147);
    EXPECT_TRUE(ShowsIcon(*pPower, 187));
    QTest::mousePress(pPower, Qt::LeftButton);
    EXPECT_TRUE(pPower->isChecked());
    EXPECT_TRUE(ShowsIcon(*pPower, 188)) << "the hot icon while held";
    EXPECT_FALSE(ShowsIcon(*pPower, 187));
    EXPECT_TRUE(ViewOf(pWindow)->IsPowerButtonHeld());
    EXPECT_EQ(ViewOf(pWindow)->SimulationState().nRunState, SIM_STOPPED);
    // Released anywhere in the frame: the shell's release path reaches the panel.
    QTest::mouseRelease(ViewOf(pWindow)->viewport(), Qt::LeftButton);
    EXPECT_FALSE(ViewOf(pWindow)->IsPowerButtonHeld());
    EXPECT_FALSE(pPower->isChecked());
    EXPECT_TRUE(ShowsIcon(*pPower, 187));
    EXPECT_FALSE(ShowsIcon(*pPower, 188));
    EXPECT_EQ(ViewOf(pWindow)->SimulationState().nRunState, SIM_RUNNING);
}

// The cycle count takes at most 4 digits and no sign; the step time is
// "##:##" in overwrite mode. Typed keys, Backspace and pasted text follow the
// validators, and the corrected text is what Step reads.
TEST_F(SimulationShell, TheStepEditsFollowTheirValidators) {
    CProjectWindow* pWindow = NewProject();
    Frame()->OnCommand(cmd::Simulation);
    CSimControlBarDlg* pPanel = PanelOf(pWindow);
    const CSimControlBar& bar = *SimOf(pWindow)->Frame().ControlBar();
    pPanel->Button(1149)->click();  // Stop: the step controls are usable
    CIntegerEdit* pCount = pPanel->CountEdit();
    CMaskEdit* pTime = pPanel->TimeEdit();
    EXPECT_EQ(pCount->text(), "1");
    EXPECT_EQ(pTime->text(), "01:00");
    EXPECT_EQ(pTime->GetMask(), "##:##");

    enum Action { TYPE, BACKSPACE, PASTE };
    const struct {
        bool bTime;
        const char* pszStart;
        int nCaret;  // -1: everything selected
        Action action;
        const char* pszInput;
        const char* pszExpected;
        int nCaretAfter;  // -1: not checked
    } rows[] = {
        {false, "1", 1, TYPE, "23456", "1234", 4},          {false, "1234", 0, TYPE, "-", "1234", -1},
        {false, "1234", 1, TYPE, "9", "1934", 2},           {false, "1234", 4, BACKSPACE, "", "123", 3},
        {false, "1234", -1, PASTE, "-12a345", "1234", -1},  {true, "01:00", 0, TYPE, "1234", "12:34", 5},
        {true, "12:34", 5, BACKSPACE, "", "12:30", 4},      {true, "12:30", 3, BACKSPACE, "", "12:30", 2},
        {true, "01:00", -1, PASTE, "12:345x", "12:34", -1}, {true, "01:00", -1, PASTE, "9:87", "9", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(row.pszStart)
                         .arg(int(row.action))
                         .arg(row.pszInput)
                         .toStdString());
        // The unit list shows the count edit with "Cycles", the time edit otherwise.
        emit pPanel->UnitList()->activated(row.bTime ? CSimControlBar::UNIT_SECONDS
                                                     : CSimControlBar::UNIT_CYCLES);
        CValidEdit* pEdit = row.bTime ? static_cast<CValidEdit*>(pTime) : pCount;
        ASSERT_TRUE(pEdit->isVisible() && pEdit->isEnabled());
        pEdit->SetText(QString::fromLatin1(row.pszStart));
        if (row.nCaret < 0)
            pEdit->selectAll();
        else
            pEdit->setCursorPosition(row.nCaret);
        if (row.action == TYPE)
            QTest::keyClicks(pEdit, QString::fromLatin1(row.pszInput));
        else if (row.action == BACKSPACE)
            QTest::keyClick(pEdit, Qt::Key_Backspace);
        else {
            QApplication::clipboard()->setText(QString::fromLatin1(row.pszInput));
            QTest::keySequence(pEdit, QKeySequence::Paste);
        }
        EXPECT_EQ(pEdit->text(), row.pszExpected);
        if (row.nCaretAfter >= 0) EXPECT_EQ(pEdit->cursorPosition(), row.nCaretAfter);
        EXPECT_EQ(row.bTime ? bar.m_strStepTime : bar.m_strCount, row.pszExpected) << "what Step reads";
    }
}

TEST_F(SimulationShell, PanelButtonsDriveTheRunState) {
    CProjectWindow* pWindow = NewProject();
    Frame()->OnCommand(cmd::Simulation);
    CSimControlBarDlg* pPanel = PanelOf(pWindow);
    EXPECT_FALSE(pPanel->Button(1148)->isEnabled()) << "Start is disabled at first";
    EXPECT_FALSE(pPanel->Button(1151)->isEnabled());
    EXPECT_FALSE(pPanel->CountEdit()->isEnabled());
    pPanel->Button(1149)->click();  // Stop
    EXPECT_EQ(ViewOf(pWindow)->SimulationState().nRunState, SIM_STOPPED);
    EXPECT_TRUE(pPanel->Button(1148)->isEnabled());
    EXPECT_FALSE(pPanel->Button(1150)->isEnabled());
    EXPECT_TRUE(pPanel->CountEdit()->isEnabled());
    pPanel->Button(1151)->click();  // Step
    EXPECT_EQ(ViewOf(pWindow)->SimulationState().nStepState, STEP_ACTIVE);
    EXPECT_TRUE(pPanel->Countdown()->isVisible());
    EXPECT_GT(pPanel->UnitList()->x(), pPanel->Countdown()->x() + pPanel->Countdown()->width() - 2)
        << "the controls right of the countdown move over";
    EXPECT_FALSE(pPanel->Button(1148)->isEnabled()) << "a step after Stop starts a run";
    pPanel->Button(1150)->click();  // Suspend
    pPanel->Button(1150)->click();  // Resume
    EXPECT_EQ(ViewOf(pWindow)->SimulationState().nStepState, STEP_DISABLED);
    EXPECT_FALSE(pPanel->Countdown()->isVisible());
}

TEST_F(SimulationShell, InputsAndOutputsPanelsDriveAndShowTheDiagram) {
    CProjectWindow* pWindow = NewProject();
    CDorvaDoc& doc = pWindow->Document();
    CBlockObj* pIn = doc.AddObject(CreateBlockOfType(600, nullptr));
    pIn->m_nNumber = 100;
    pIn->m_ptPos = QPoint(40, 40);
    CBlockObj* pOut = doc.AddObject(CreateBlockOfType(605, nullptr));
    pOut->m_nNumber = 600;
    pOut->m_ptPos = QPoint(300, 40);
    pOut->m_nSource[0] = pIn->m_nNumber;
    Frame()->OnCommand(cmd::Simulation);
    CSimWindow* pSim = SimOf(pWindow);
    ASSERT_TRUE(pSim->InputBar());
    ASSERT_TRUE(pSim->OutputBar());
    CIconButton* pButton = pSim->InputBar()->ControlOf(*pIn)->pButton;
    CIconButton* pLamp = pSim->OutputBar()->ControlOf(*pOut)->pButton;
    ASSERT_TRUE(pButton && pLamp);
    EXPECT_TRUE(pButton->isVisible());
    EXPECT_TRUE(ShowsIcon(*pButton, 209));
    EXPECT_TRUE(ShowsIcon(*pLamp, 209));
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_EQ(pIn->OutputValue(), 1);
    // The scans of the running view carry the input to the output and its lamp.
    EXPECT_TRUE(ShowsIcon(*pButton, 204));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsIcon(*pLamp, 204); }, 3000));
    EXPECT_EQ(pOut->OutputValue(), 1);
    Frame()->OnCommand(cmd::Simulation);
    EXPECT_FALSE(pSim->InputBar());
}

TEST_F(SimulationShell, ValuePopupIsOnePerViewAndClosesWithTheSimulation) {
    CProjectWindow* pWindow = NewProject();
    CDorvaDoc& doc = pWindow->Document();
    CBlockObj* pFirst = doc.AddObject(CreateBlockOfType(608, nullptr));
    pFirst->m_nNumber = 4000;
    CBlockObj* pSecond = doc.AddObject(CreateBlockOfType(608, nullptr));
    pSecond->m_nNumber = 4001;
    Frame()->OnCommand(cmd::Simulation);
    CSimWindow* pSim = SimOf(pWindow);
    CDorvaView* pView = ViewOf(pWindow);
    pView->ShowAnalogValuePopup(*pFirst);
    QPointer<CAnalogSliderDlg> pPopup = pSim->ValuePopupWindow();
    ASSERT_TRUE(pPopup);
    EXPECT_TRUE(pPopup->isVisible());
    EXPECT_TRUE(pPopup->windowFlags() & Qt::FramelessWindowHint);
    pView->ShowAnalogValuePopup(*pFirst);
    EXPECT_EQ(pSim->ValuePopupWindow(), pPopup.data()) << "the same block keeps its popup";

    pPopup->Slider()->setValue(pPopup->Slider()->maximum() / 2);
    EXPECT_EQ(pFirst->m_nSimValue, pPopup->Slider()->maximum() / 2);

    pView->ShowAnalogValuePopup(*pSecond);
    EXPECT_FALSE(pPopup) << "another block closes the first";
    pPopup = pSim->ValuePopupWindow();
    ASSERT_TRUE(pPopup);
    EXPECT_EQ(&pPopup->Block(), pSecond);
    QTest::keyClick(pPopup->Slider(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPopup.isNull(); }, 1000));

    pView->ShowAnalogValuePopup(*pFirst);
    pPopup = pSim->ValuePopupWindow();
    Frame()->OnCommand(cmd::Simulation);
    EXPECT_FALSE(pPopup) << "leaving simulation closes it";
}

TEST_F(SimulationShell, ValuePopupOfAContactWithoutRecordCreatesItOnTheFirstMove) {
    CProjectWindow* pWindow = NewProject();
    CDorvaDoc& doc = pWindow->Document();
    CBlockObj* pContact = doc.AddObject(CreateBlockOfType(702, nullptr));
    pContact->m_nOperand = 4002;
    Frame()->OnCommand(cmd::Simulation);
    ViewOf(pWindow)->ShowAnalogValuePopup(*pContact);
    CAnalogSliderDlg* pPopup = SimOf(pWindow)->ValuePopupWindow();
    ASSERT_TRUE(pPopup);
    EXPECT_EQ(pPopup->MinimumLabel()->text(), "0");
    EXPECT_EQ(pPopup->MaximumLabel()->text(), "1000");
    EXPECT_EQ(pPopup->Slider()->maximum(), 1000);
    EXPECT_EQ(pPopup->Slider()->value(), 0);
    EXPECT_EQ(doc.m_mapSimSettings.count(4002), 0u);
    pPopup->Slider()->setValue(250);
    ASSERT_EQ(doc.m_mapSimSettings.count(4002), 1u);
    const SimSettingRecord expected{1, 250, 0, 1000, 3};
    EXPECT_EQ(doc.m_mapSimSettings[4002], expected);
    EXPECT_EQ(pContact->m_nWordValue, 250);
}

TEST(ValuePopupKeys, KeysCloseOrLeaveSimulationFirst) {
    const struct {
        int nKey;
        bool bCtrl;
        bool bTaken;
        ValuePopup::KeyAction expected;
    } rows[] = {
        {Qt::Key_Escape, false, true, {true, 0, 0, false}},
        {Qt::Key_Return, false, true, {true, 0, 0, false}},
        {Qt::Key_F3, false, true, {false, cmd::Simulation, 0, false}},
        {Qt::Key_F9, false, true, {false, cmd::Simulation, cmd::InsertComments, false}},
        {Qt::Key_F4, true, true, {false, cmd::Simulation, cmd::FileClose, true}},
        {Qt::Key_O, true, true, {false, cmd::Simulation, cmd::FileOpen, true}},
        {Qt::Key_W, true, true, {false, cmd::Simulation, cmd::Download, false}},
        {Qt::Key_W, false, false, {}},
        {Qt::Key_Left, false, false, {}},
    };
    for (const auto& row : rows) {
        ValuePopup::KeyAction action;
        EXPECT_EQ(ValuePopup::ActionForKey(row.nKey, row.bCtrl, action), row.bTaken) << row.nKey;
        EXPECT_EQ(action.bClose, row.expected.bClose) << row.nKey;
        EXPECT_EQ(action.nViewCommand, row.expected.nViewCommand) << row.nKey;
        EXPECT_EQ(action.nSecondCommand, row.expected.nSecondCommand) << row.nKey;
        EXPECT_EQ(action.bSecondToMainFrame, row.expected.bSecondToMainFrame) << row.nKey;
    }
}

}  // namespace
