// A wire's end dragged off its pin in the running editor, and before the
// left button comes up a command arrives by its key (Select All, Paste, Save,
// Go To with its dialog) or the Edit menu opens from the keyboard: the drag
// ends first, the wire's end is back on its pin, the release does nothing,
// and the saved file holds the wire at rest.
#include <X11/keysym.h>

#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <string>
#include <vector>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/dorvaview.h"
#include "xprojectfixture.h"

namespace {

// An AND with four inputs and one output.
constexpr int kAnd = 300;

class XDragCommand : public XProjectEditor {
protected:
    // Two ANDs wired from the first's output into the second's input 0, in select mode.
    void TwoWiredBlocks() {
        if (!editor) {
            ASSERT_NO_FATAL_FAILURE(NewProject());
        } else {
            // The project of the case before goes: each case has a window of its own, placed alike.
            pDoc->SetModifiedFlag(false);
            Frame()->OnCommand(cmd::FileClose);
            Settle();
            Frame()->OnCommand(cmd::FileNew);
            Settle();
            ASSERT_NO_FATAL_FAILURE(TakeActiveWindow());
        }
        pDriver = PlaceBlockByX(kAnd, {200, 200});
        pDriven = PlaceBlockByX(kAnd, {450, 300});
        ASSERT_TRUE(pDriver && pDriven);
        ASSERT_NO_FATAL_FAILURE(EscapeToSelectMode());
        pLine = ConnectByX(*pDriver, *pDriven, 0);
        ASSERT_NE(pLine, nullptr);
        ASSERT_NO_FATAL_FAILURE(EscapeToSelectMode());
    }

    // The wire's end pressed on its pin and dragged, at a hand's pace, to
    // empty space; the left button stays down.
    void DragEndByX() {
        const QPoint ptPin = PinPoint(*pDriven, 0);
        XTestMouse mouse(X11Connection());
        ASSERT_TRUE(mouse.PointTo(Viewport(), ToViewport(ptPin)));
        ASSERT_TRUE(LeftButtonByX(true));
        for (int i = 1; i <= 10; ++i) {
            ASSERT_TRUE(mouse.MoveTo(Viewport().mapToGlobal(ToViewport(ptPin + (kEmpty - ptPin) * i / 10))));
            QTest::qWait(30);
        }
        ASSERT_TRUE(WaitFor([&] { return pLine->m_route.back() == kEmpty; }))
            << "the wire's end does not follow the mouse: " << RouteText(pLine->m_route);
    }

    // The wire lies with its end on its pin, out of any drag.
    void ExpectWireAtRest(const CConnectLineObj& line) {
        const QPoint ptPin = PinPoint(*line.m_pDst, line.m_nDstPin);
        EXPECT_EQ(line.m_nDstPin, 0);
        EXPECT_EQ(line.m_nFlagC, 0) << "the wire is still in its drag";
        EXPECT_EQ(PointText(line.m_ptEnd), PointText(ptPin));
        EXPECT_EQ(PointText(line.m_route.back()), PointText(ptPin))
            << "the route " << RouteText(line.m_route);
    }

    // Empty space right below the two blocks.
    static constexpr QPoint kEmpty{400, 450};
    CBlockObj* pDriver = nullptr;
    CBlockObj* pDriven = nullptr;
    CConnectLineObj* pLine = nullptr;
};

TEST_F(XDragCommand, ACommandByItsKeyDuringAWireEndDragPutsTheEndBackFirst) {
    const struct {
        const char* what;
        xcb_keysym_t key;
    } commands[] = {{"Ctrl+A (Select All)", XK_a}, {"Ctrl+V (Paste)", XK_v}, {"Ctrl+S (Save)", XK_s}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
        if (command.key == XK_v) {
            // A block on the clipboard to paste.
            ASSERT_TRUE(ClickByX(Viewport(), ToViewport(pDriver->m_ptPos + QPoint(12, 20))));
            Settle();
            KeyByX(XK_c, XK_Control_L);
            Settle();
        }
        const QString strPath = dir.filePath(QStringLiteral("dragged.vfb"));
        if (command.key == XK_s) {
            QFile::remove(strPath);
            ui.saveAnswers.push_back(strPath);
        }
        ASSERT_NO_FATAL_FAILURE(SelectWireByX(*pLine));
        ASSERT_NO_FATAL_FAILURE(DragEndByX());

        KeyByX(command.key, XK_Control_L);
        Settle();
        ASSERT_TRUE(LeftButtonByX(false));
        Settle();

        EXPECT_EQ(pView->Editor().m_nEditMode, MODE_SELECT);
        EXPECT_EQ(pLine->m_pDst, pDriven);
        ExpectWireAtRest(*pLine);
        if (command.key == XK_s) {
            ASSERT_EQ(ui.saveRequests.size(), 1u) << "Ctrl+S asks for no file name";
            CDorvaDoc readBack(nullptr);
            ASSERT_TRUE(readBack.OnOpenDocument(strPath));
            ASSERT_EQ(readBack.m_listLines.size(), 1u);
            const CConnectLineObj& saved = *readBack.m_listLines.front();
            DiagramRect rc;
            ASSERT_TRUE(readBack.GetObjectPinRect(rc, saved.m_pDst, saved.m_nDstPin));
            const QPoint ptPin((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            EXPECT_EQ(saved.m_nFlagC, 0) << "the file holds the wire in its drag";
            EXPECT_EQ(PointText(saved.m_route.back()), PointText(ptPin))
                << "the file's route " << RouteText(saved.m_route);
        }
    }
}

// Ctrl+G during the drag opens the Go To dialog; the left button comes up
// while the dialog is shown, and the dialog is closed.
TEST_F(XDragCommand, GoToWithItsDialogDuringAWireEndDragPutsTheEndBackFirst) {
    ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
    ASSERT_NO_FATAL_FAILURE(SelectWireByX(*pLine));
    ASSERT_NO_FATAL_FAILURE(DragEndByX());

    QTimer watch;
    bool bAnswered = false;
    AnswerOnScreen<QDialog>(watch, bAnswered, [](QDialog& dialog) {
        // The hand lets go of the button over the dialog; then Cancel.
        EXPECT_TRUE(LeftButtonByX(false));
        Settle();
        dialog.reject();
        return true;
    });
    KeyByX(XK_g, XK_Control_L);
    ASSERT_TRUE(WaitFor([&] { return bAnswered; })) << "Ctrl+G shows no dialog";
    Settle();
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);

    EXPECT_EQ(pView->Editor().m_nEditMode, MODE_SELECT);
    EXPECT_EQ(pLine->m_pDst, pDriven);
    ExpectWireAtRest(*pLine);
}

// Alt+E opens the Edit menu during the drag; the menu takes the left
// button's release, and Esc closes it.
TEST_F(XDragCommand, AMenuOpenedDuringAWireEndDragPutsTheEndBackFirst) {
    ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
    ASSERT_NO_FATAL_FAILURE(SelectWireByX(*pLine));
    ASSERT_NO_FATAL_FAILURE(DragEndByX());

    KeyByX(XK_e, XK_Alt_L);
    ASSERT_TRUE(WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        << "Alt+E opens no menu";
    Settle();
    ASSERT_TRUE(LeftButtonByX(false));
    Settle();
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) {
        KeyByX(XK_Escape);
        Settle();
    }
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

    EXPECT_EQ(pView->Editor().m_nEditMode, MODE_SELECT);
    EXPECT_EQ(pLine->m_pDst, pDriven);
    ExpectWireAtRest(*pLine);
}

}  // namespace
