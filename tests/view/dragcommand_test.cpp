// Drags met by a command before their release, in the whole application
// offscreen, driven through the view's mouse handlers and the frame's
// shortcuts: the drag ends as a release on nothing would before the command
// runs, the release then does nothing, and a saved file never holds a wire
// in the middle of a drag. So in place mode too: the rest of the mouse's way
// moves nothing. A quick drag of a wire's segment keeps the segment it took
// at the press; one that ends where it began changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "pagegridcheck.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "viewshell.h"
#include "wirerule.h"

static void PrintTo(const QPoint& pt, std::ostream* pOut) { *pOut << "(" << pt.x() << "," << pt.y() << ")"; }

namespace {

constexpr QSize kPage(1000, 800);
// An AND with four inputs and one output.
constexpr int kAnd = 300;

std::string RouteText(const std::vector<QPoint>& route) {
    std::ostringstream s;
    for (const QPoint& pt : route) s << "(" << pt.x() << "," << pt.y() << ") ";
    return s.str();
}

// The diagram as the user sees it: every block's type, number and place,
// every wire's ends and route.
std::string DiagramText(const CDorvaDoc& doc) {
    std::ostringstream s;
    for (const auto& p : doc.m_listObjects)
        s << "block " << p->m_nType << " #" << p->m_nNumber << " at " << p->m_ptPos.x() << ","
          << p->m_ptPos.y() << "\n";
    for (const auto& p : doc.m_listLines)
        s << "wire #" << p->m_nSrcNumber << "/" << p->m_nSrcPin << " - #" << p->m_nDstNumber << "/"
          << p->m_nDstPin << ": " << RouteText(p->m_route) << "\n";
    return s.str();
}

// A wire that is not at rest, described; empty when every wire of the
// document lies with both ends on their pins and no end in a drag.
std::string WireOffItsPins(const CDorvaDoc& doc) {
    for (const auto& p : doc.m_listLines) {
        const CConnectLineObj& line = *p;
        const std::optional<QPoint> ptSrc =
            line.m_pSrc ? PinCentre(doc, *line.m_pSrc, line.m_nSrcPin) : std::nullopt;
        const std::optional<QPoint> ptDst =
            line.m_pDst ? PinCentre(doc, *line.m_pDst, line.m_nDstPin) : std::nullopt;
        const bool bAtRest = ptSrc && ptDst && line.m_nFlagC == 0 && !line.m_route.empty() &&
                             line.m_route.front() == *ptSrc && line.m_route.back() == *ptDst &&
                             line.m_ptStart == *ptSrc && line.m_ptEnd == *ptDst;
        if (!bAtRest)
            return "wire #" + std::to_string(line.m_nSrcNumber) + " - #" + std::to_string(line.m_nDstNumber) +
                   " with drag flag " + std::to_string(line.m_nFlagC) + ": " + RouteText(line.m_route);
    }
    return {};
}

class DragCommandTest : public ::testing::Test, protected ViewShell {
protected:
    void SetUp() override {
        // The view reaches the frame as in the editor: the palette pick, and
        // the commands its keys post.
        ASSERT_NO_FATAL_FAILURE(StartShell([this](CDorvaView& v) {
            CMainFrame* pFrame = app->MainFrame();
            v.m_pfnPalettePick = [pFrame] {
                return std::pair(pFrame->PalettePickMode(), pFrame->PalettePickType());
            };
            v.m_pfnFrameCommand = [pFrame](int nId) { pFrame->OnCommand(nId); };
            // The context menu of a right click shows and is dismissed.
            v.m_pfnContextMenu = [](QMenu&, QPoint) -> QAction* { return nullptr; };
        }));
        app->MainFrame()->resize(1600, 1200);
        app->MainFrame()->show();
        ASSERT_NO_FATAL_FAILURE(NewProject());
    }
    // File New, the project's window maximised, its drawing area one page.
    void NewProject() {
        app->MainFrame()->OnCommand(cmd::FileNew);
        QCoreApplication::processEvents();
        ASSERT_FALSE(app->ProjectWindows().empty());
        CProjectWindow* pWindow = app->ProjectWindows().back();
        // The window shows the whole drawing area and grey beyond its right edge.
        pWindow->showMaximized();
        view = static_cast<CDorvaView*>(pWindow->ViewWidget());
        doc = &view->Document();
        doc->m_sizePage = kPage;
        doc->m_nPageLayout[0] = doc->m_nPageLayout[1] = 1;
        doc->m_rcExtent = {0, 0, kPage.width(), kPage.height()};
        view->UpdateScrollSizes();
        QCoreApplication::processEvents();
        ASSERT_GT(view->viewport()->width(), kPage.width() + 60);
        ASSERT_EQ(view->ScrollPosition(), QPoint(0, 0));
    }
    void TearDown() override {
        if (app)
            for (CProjectWindow* pWindow : app->ProjectWindows()) pWindow->Document().SetModifiedFlag(false);
        StopShell();
    }

    // ---- The mouse on the view (document points; zoom 1, not scrolled)
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pt) {
        QMouseEvent event(type, QPointF(pt), QPointF(view->viewport()->mapToGlobal(pt)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
        QCoreApplication::processEvents();
    }
    void Press(QPoint pt) { Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, pt); }
    void MoveHeld(QPoint pt) { Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, pt); }
    void Release(QPoint pt) { Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, pt); }
    void RightClick(QPoint pt) {
        Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, pt);
        Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, pt);
    }
    void Click(QPoint pt) {
        Press(pt);
        Release(pt);
    }
    // Press at ptFrom, the held mouse moved in steps of at most nStep units to ptTo.
    void PressAndDrag(QPoint ptFrom, QPoint ptTo, int nSteps) {
        Press(ptFrom);
        for (int i = 1; i <= nSteps; ++i) MoveHeld(ptFrom + (ptTo - ptFrom) * i / nSteps);
    }

    // ---- Keys: the frame's shortcuts and the view's own keys
    void Key(int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The frame enables its commands from the active view, as it does while idle.
        app->MainFrame()->UpdateCommandUi();
        view->setFocus();
        QTest::keyClick(view, Qt::Key(nKey), mods);
        QCoreApplication::processEvents();
    }
    void Ctrl(int nKey) { Key(nKey, Qt::ControlModifier); }

    // ---- Building the diagram as a user does
    CBlockObj* PlaceAnd(QPoint pt) {
        app->MainFrame()->PalettePick(1, kAnd);
        const size_t nBefore = doc->m_listObjects.size();
        Click(pt);
        Key(Qt::Key_Escape);
        return doc->m_listObjects.size() > nBefore ? doc->m_listObjects.back().get() : nullptr;
    }
    QPoint Pin(const CBlockObj& b, int nPin) const { return *PinCentre(*doc, b, nPin); }
    CConnectLineObj* Connect(const CBlockObj& from, const CBlockObj& to, int nPin) {
        Key(Qt::Key_F5);
        const size_t nBefore = doc->m_listLines.size();
        PressAndDrag(Pin(from, kFirstOutputSlot), Pin(to, nPin), 3);
        Release(Pin(to, nPin));
        Key(Qt::Key_Escape);
        return doc->m_listLines.size() > nBefore ? doc->m_listLines.back().get() : nullptr;
    }
    // A click on the middle of the wire's middle segment selects it alone.
    void SelectWire(const CConnectLineObj& line) {
        const std::vector<QPoint>& r = line.m_route;
        Click((r[r.size() / 2 - 1] + r[r.size() / 2]) / 2);
    }

    // Two ANDs wired output to input 0, the wire selected alone.
    void TwoWiredBlocks() {
        pDriver = PlaceAnd({300, 300});
        pDriven = PlaceAnd({600, 420});
        ASSERT_TRUE(pDriver && pDriven);
        pLine = Connect(*pDriver, *pDriven, 0);
        ASSERT_NE(pLine, nullptr);
        ASSERT_EQ(WireOffItsPins(*doc), "");
        SelectWire(*pLine);
        ASSERT_EQ(view->Editor().SelectedLines(), std::vector<CConnectLineObj*>{pLine});
    }

    CDorvaView* view = nullptr;
    CDorvaDoc* doc = nullptr;
    CBlockObj* pDriver = nullptr;
    CBlockObj* pDriven = nullptr;
    CConnectLineObj* pLine = nullptr;
};

// A selected wire's end pressed on its pin and dragged past the right edge of
// the area, then Select All, Paste or Go To by their keys before the release:
// the end is back on its pin, nothing lies outside, Page Layout with the
// counts unchanged keeps one page, and Undo then Redo gives the same diagram.
TEST_F(DragCommandTest, ACommandDuringAWireEndDragPutsTheEndBackOnItsPin) {
    const struct {
        const char* what;
        int nKey;
    } commands[] = {
        {"Select All (Ctrl+A)", Qt::Key_A}, {"Paste (Ctrl+V)", Qt::Key_V}, {"Go To (Ctrl+G)", Qt::Key_G}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
        if (command.nKey == Qt::Key_V) {
            // A block on the clipboard; then the wire selected again.
            Click(pDriver->m_ptPos + QPoint(12, 20));
            Ctrl(Qt::Key_C);
            SelectWire(*pLine);
        }
        if (command.nKey == Qt::Key_G)
            view->EditOps()->SetSelectBlockRunner([this] { return pDriver->m_nNumber; });
        const QPoint ptPin = Pin(*pDriven, 0);
        const QPoint ptPast(kPage.width() + 30, 450);
        PressAndDrag(ptPin, ptPast, 6);
        ASSERT_EQ(pLine->m_route.back(), ptPast) << "the end does not follow the mouse";

        Ctrl(command.nKey);
        Release(ptPast);

        EXPECT_EQ(view->EditMode(), MODE_SELECT);
        EXPECT_EQ(pLine->m_pDst, pDriven);
        EXPECT_EQ(pLine->m_nDstPin, 0);
        EXPECT_EQ(WireOffItsPins(*doc), "");
        EXPECT_EQ(FirstOutside(*doc), "");
        EXPECT_EQ(Pages(*doc), QSize(1, 1));
        bool bAccepted = false;
        EXPECT_EQ(PageLayoutUnchanged(*doc, &bAccepted), std::vector<std::string>{});
        EXPECT_TRUE(bAccepted);
        const std::string strBefore = DiagramText(*doc);
        Ctrl(Qt::Key_Z);
        Ctrl(Qt::Key_Y);
        EXPECT_EQ(DiagramText(*doc), strBefore) << "Undo then Redo";
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});

        // The next case has a project of its own.
        ASSERT_NO_FATAL_FAILURE(NewProject());
    }
}

// With a palette item armed, a block picked by the right button and dragged
// 60 units right and 40 down with the left; then Select All, Copy, Paste or
// Go To by their keys, and the mouse on its way as far again before the
// release: nothing moves after the command, the move before it is one undo
// step, and Undo then Redo gives the diagram back.
TEST_F(DragCommandTest, ACommandDuringAPlaceModeDragEndsIt) {
    const struct {
        const char* what;
        int nKey;
        // The undo steps back to the diagram before the drag: the move's,
        // and the paste's of its own.
        int nUndos;
    } commands[] = {{"Select All (Ctrl+A)", Qt::Key_A, 1},
                    {"Copy (Ctrl+C)", Qt::Key_C, 1},
                    {"Paste (Ctrl+V)", Qt::Key_V, 2},
                    {"Go To (Ctrl+G)", Qt::Key_G, 1}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
        CBlockObj* pOther = PlaceAnd({250, 600});
        ASSERT_NE(pOther, nullptr);
        if (command.nKey == Qt::Key_V) {
            // A block on the clipboard.
            Click(pOther->m_ptPos + QPoint(12, 20));
            Ctrl(Qt::Key_C);
        }
        if (command.nKey == Qt::Key_G)
            view->EditOps()->SetSelectBlockRunner([pOther] { return pOther->m_nNumber; });
        const std::string strBefore = DiagramText(*doc);

        app->MainFrame()->PalettePick(1, kAnd);
        ASSERT_EQ(view->EditMode(), MODE_PLACE_BLOCK);
        const QPoint ptPress = pDriver->m_ptPos + QPoint(12, 20);
        RightClick(ptPress);
        ASSERT_EQ(view->Editor().SelectedBlocks(), std::vector<CBlockObj*>{pDriver});
        const QPoint ptCut = ptPress + QPoint(60, 40);
        // Moves of 5 units keep the mouse over the block it carries.
        PressAndDrag(ptPress, ptCut, 12);
        ASSERT_EQ(pDriver->m_ptPos, ptCut - QPoint(12, 20)) << "the block does not follow the mouse";

        Ctrl(command.nKey);
        const std::string strAfterCommand = DiagramText(*doc);
        for (int i = 1; i <= 12; ++i) MoveHeld(ptCut + QPoint(60, 40) * i / 12);
        Release(ptCut + QPoint(60, 40));

        EXPECT_EQ(DiagramText(*doc), strAfterCommand) << "something moved after the command";
        EXPECT_EQ(view->EditMode(), MODE_PLACE_BLOCK);
        EXPECT_EQ(WireOffItsPins(*doc), "");
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});
        const std::string strAfter = DiagramText(*doc);
        for (int i = 0; i < command.nUndos; ++i) Ctrl(Qt::Key_Z);
        EXPECT_EQ(DiagramText(*doc), strBefore) << "Undo back to before the drag";
        for (int i = 0; i < command.nUndos; ++i) Ctrl(Qt::Key_Y);
        EXPECT_EQ(DiagramText(*doc), strAfter) << "Undo then Redo";

        // The next case has a project of its own.
        ASSERT_NO_FATAL_FAILURE(NewProject());
    }
}

// Ctrl+S while a wire's end is dragged to empty space: the file read back has
// every wire's end on its pin and no end in a drag.
TEST_F(DragCommandTest, SaveDuringAWireEndDragWritesTheWireAtRest) {
    ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
    const QString strPath = dir.filePath(QStringLiteral("dragged.vfb"));
    ui.saveAnswers.push_back(strPath);
    const QPoint ptTo(500, 650);
    PressAndDrag(Pin(*pDriven, 0), ptTo, 5);
    ASSERT_EQ(pLine->m_route.back(), ptTo);

    Ctrl(Qt::Key_S);
    Release(ptTo);

    ASSERT_EQ(ui.saveRequests.size(), 1u) << "Ctrl+S asks for no file name";
    CDorvaDoc readBack(nullptr);
    ASSERT_TRUE(readBack.OnOpenDocument(strPath));
    ASSERT_EQ(readBack.m_listLines.size(), 1u);
    EXPECT_EQ(WireOffItsPins(readBack), "");
    EXPECT_EQ(WireOffItsPins(*doc), "");
}

// A document serialized while a wire's end is in a drag (whatever asks for
// it) holds the wire at rest; so does one read from a file written so.
TEST_F(DragCommandTest, AWireInItsDragStateIsWrittenAtRest) {
    ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
    const QPoint ptTo(500, 650);
    PressAndDrag(Pin(*pDriven, 0), ptTo, 5);
    ASSERT_EQ(pLine->m_nFlagC, 1);
    ASSERT_EQ(pLine->m_route.back(), ptTo);

    CDorvaDoc readBack(nullptr);
    readBack.LoadFileBytes(doc->StoreFileBytes(), false);
    ASSERT_EQ(readBack.m_listLines.size(), 1u);
    EXPECT_EQ(WireOffItsPins(readBack), "");
    // The drag in the view goes on as it was.
    EXPECT_EQ(pLine->m_route.back(), ptTo);
    Release(Pin(*pDriven, 0));
    EXPECT_EQ(WireOffItsPins(*doc), "");
}

// The release of a drag goes to a window that opened meanwhile: the next
// mouse move, with no button held, ends the drag as that release would, and
// the view is back in select mode.
TEST_F(DragCommandTest, ADragWhoseReleaseWentElsewhereEndsAtTheNextMove) {
    ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
    const QPoint ptPin = Pin(*pDriven, 0);
    const QPoint ptTo(500, 650);
    PressAndDrag(ptPin, ptTo, 5);
    ASSERT_EQ(pLine->m_route.back(), ptTo);

    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, ptTo + QPoint(5, 5));

    EXPECT_EQ(view->EditMode(), MODE_SELECT);
    EXPECT_EQ(WireOffItsPins(*doc), "");
}

// A wire's middle segment pressed and dragged 100 units in moves of 20 units,
// across and down: the segment lies 100 units over; its neighbours stay.
TEST_F(DragCommandTest, AQuickSegmentDragMovesTheSegmentTakenAtThePress) {
    ASSERT_NO_FATAL_FAILURE(TwoWiredBlocks());
    const std::vector<QPoint> before = pLine->m_route;
    ASSERT_EQ(before.size(), 4u) << RouteText(before);
    ASSERT_EQ(before[1].x(), before[2].x()) << "the middle segment runs down: " << RouteText(before);
    const QPoint ptOn = (before[1] + before[2]) / 2;
    PressAndDrag(ptOn, ptOn + QPoint(100, 0), 5);
    Release(ptOn + QPoint(100, 0));

    const std::vector<QPoint>& after = pLine->m_route;
    ASSERT_EQ(after.size(), 4u) << RouteText(after);
    EXPECT_EQ(after[1], before[1] + QPoint(100, 0)) << RouteText(after);
    EXPECT_EQ(after[2], before[2] + QPoint(100, 0)) << RouteText(after);
    EXPECT_EQ(after.front(), before.front());
    EXPECT_EQ(after.back(), before.back());
}

// Two wires from one output near the right edge turn back to two ANDs on
// the left, one above and one below, and part at one bend, where the lower
// one draws the dot. Its vertical is pressed and dragged so that it ends
// where it began: out and back, or against the right edge, which refuses
// every step (ended by the release or by the right button). Such a drag
// changes nothing: the dot stays on its wire, the file stays as it was,
// byte for byte, without an undo step, and Undo then Redo gives it back.
TEST_F(DragCommandTest, ASegmentDragThatEndsWhereItBeganChangesNothing) {
    enum class Way { kOutAndBack, kAgainstTheEdge, kAgainstTheEdgeRightButton };
    const struct {
        const char* what;
        Way way;
    } drags[] = {
        {"out and back", Way::kOutAndBack},
        {"against the right edge", Way::kAgainstTheEdge},
        {"against the right edge, the right button pressed and released", Way::kAgainstTheEdgeRightButton}};
    const auto dotsText = [this] {
        std::ostringstream s;
        for (const auto& p : doc->m_listLines) {
            s << "wire to #" << p->m_nDstNumber << ":";
            for (size_t i = 0; i < p->m_route.size(); ++i)
                if (p->HasJunction(i))
                    s << " dot at (" << p->m_route[i].x() << "," << p->m_route[i].y() << ")";
            s << "\n";
        }
        return s.str();
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.what);
        CBlockObj* pSource = PlaceAnd({975, 400});
        CBlockObj* pUpper = PlaceAnd({300, 200});
        CBlockObj* pLower = PlaceAnd({300, 600});
        ASSERT_TRUE(pSource && pUpper && pLower);
        CConnectLineObj* pToLower = Connect(*pSource, *pLower, 0);
        ASSERT_TRUE(pToLower && Connect(*pSource, *pUpper, 0));
        SelectWire(*pToLower);
        ASSERT_EQ(view->Editor().SelectedLines(), std::vector<CConnectLineObj*>{pToLower});
        const std::vector<QPoint> route = pToLower->m_route;
        ASSERT_EQ(route.size(), 6u) << RouteText(route);
        ASSERT_EQ(route[1].x(), route[2].x()) << RouteText(route);
        ASSERT_GT(route[1].x(), kPage.width() - 5) << RouteText(route);
        ASSERT_TRUE(pToLower->HasJunction(1)) << dotsText();
        const std::string strDots = dotsText();
        const QByteArray before = doc->StoreFileBytes();
        const int nSnapshot = doc->UndoStore().CurrentNumber();

        const QPoint ptOn = (route[1] + route[2]) / 2;
        Press(ptOn);
        if (drag.way == Way::kOutAndBack) {
            for (const int dx : {-2, -4, -2, 0}) MoveHeld(ptOn + QPoint(dx, 0));
        } else {
            MoveHeld(QPoint(kPage.width() + 1, ptOn.y()));
            if (drag.way == Way::kAgainstTheEdgeRightButton) RightClick(ptOn);
        }
        Release(ptOn);

        EXPECT_EQ(pToLower->m_route, route) << RouteText(pToLower->m_route);
        EXPECT_EQ(dotsText(), strDots);
        EXPECT_TRUE(doc->StoreFileBytes() == before) << "the drag changed the file";
        EXPECT_EQ(doc->UndoStore().CurrentNumber(), nSnapshot) << "the drag took an undo step";
        Ctrl(Qt::Key_Z);
        Ctrl(Qt::Key_Y);
        EXPECT_EQ(dotsText(), strDots) << "Undo then Redo";
        EXPECT_TRUE(doc->StoreFileBytes() == before) << "Undo then Redo gives another file";
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});

        // The next case has a project of its own.
        ASSERT_NO_FATAL_FAILURE(NewProject());
    }
}

}  // namespace
