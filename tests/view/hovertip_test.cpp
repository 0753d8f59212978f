// Hover tips: the names of blocks and pins, the live verdict on a connection
// in progress or a dragged line end, and the balloon of the view widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "connecttestsupport.h"
#include "platform/commandids.h"
#include "toolkit/balloontip.h"
#include "view/dorvaview.h"

namespace {

class HoverBase : public ::testing::Test {
protected:
    explicit HoverBase(int nKind) : f(nKind) {}
    // One hover pass at the point, as a mouse move makes it.
    QString HoverAt(QPoint pt) {
        f.host.tips.clear();
        f.ops.UpdateHoverTip(pt, pt + QPoint(1000, 1000));
        return f.host.LastTip();
    }
    QPoint BodyPoint(const CBlockObj* p) const {
        return p->m_ptPos + QPoint(p->m_nWidth / 2, p->m_nHeight / 2);
    }

    ConnectFixture f;
};

class HoverFbd : public HoverBase {
protected:
    HoverFbd() : HoverBase(DIAGRAM_FBD) {}
};

class HoverLadder : public HoverBase {
protected:
    HoverLadder() : HoverBase(DIAGRAM_LAD) {}
};

TEST_F(HoverFbd, NamesTheBlockOverItsBodyAndTheInputOverItsPin) {
    CBlockObj* pCounter = f.Place(800, {100, 100});
    EXPECT_EQ(HoverAt(BodyPoint(pCounter)), QStringLiteral("Up/Down Counter(R,Cnt,Dir,Par)"));
    EXPECT_EQ(f.host.ptLastTip, BodyPoint(pCounter) + QPoint(1000, 1000));
    EXPECT_EQ(HoverAt(f.PinPoint(pCounter, 0)), QStringLiteral("R"));
    CBlockObj* pDelay = f.Place(400, {300, 100});
    EXPECT_EQ(HoverAt(f.PinPoint(pDelay, 1)), QStringLiteral("T"));
    // Output pins and connectors have no tip; nor has the empty drawing.
    EXPECT_EQ(HoverAt(f.PinPoint(pCounter, 10)), QString());
    auto [pMale, pFemale] = f.PlacePair(1, {500, 100}, {600, 100});
    EXPECT_EQ(HoverAt(BodyPoint(pMale)), QString());
    EXPECT_EQ(HoverAt({700, 700}), QString());
    EXPECT_TRUE(f.host.tips.empty());
}

TEST_F(HoverFbd, VerdictsWhileConnecting) {
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    CBlockObj* c = f.Place(300, {300, 300});
    ASSERT_NE(f.Connect(a, 10, c, 0), nullptr);
    f.editor.m_nEditMode = MODE_CONNECT;
    f.ops.ConnectStep(f.PinPoint(a, 10));
    ASSERT_EQ(f.editor.m_nConnectStep, 1);
    // Output onto output.
    EXPECT_EQ(HoverAt(f.PinPoint(b, 10)), CViewEditOps::IncompatibleText());
    EXPECT_EQ(f.editor.m_nVerdict, 1);
    // An input that has a source.
    EXPECT_EQ(HoverAt(f.PinPoint(c, 0)), CViewEditOps::IncompatibleText());
    // Back on the start pin: no tip.
    EXPECT_EQ(HoverAt(f.PinPoint(a, 10)), QString());
    EXPECT_EQ(f.editor.m_nVerdict, 1);
    // An open input: its name, and the verdict is cleared.
    EXPECT_EQ(HoverAt(f.PinPoint(b, 1)), QStringLiteral("In2"));
    EXPECT_EQ(f.editor.m_nVerdict, 0);
    // Releasing where the last pass refused creates nothing.
    HoverAt(f.PinPoint(b, 10));
    f.ops.ConnectStep(f.PinPoint(b, 10));
    EXPECT_EQ(f.doc.m_listLines.size(), 1u);
    EXPECT_EQ(f.editor.m_nVerdict, 0);
}

TEST_F(HoverFbd, ForbiddenLoopShowsTheRecursionText) {
    CBlockObj* pCounter = f.Place(800, {100, 100});
    CBlockObj* pAnd = f.Place(300, {300, 100});
    ASSERT_NE(f.Connect(pCounter, 10, pAnd, 0), nullptr);
    f.editor.m_nEditMode = MODE_CONNECT;
    f.ops.ConnectStep(f.PinPoint(pAnd, 10));
    EXPECT_EQ(HoverAt(f.PinPoint(pCounter, 1)), CViewEditOps::RecursionText());
    EXPECT_EQ(f.editor.m_nVerdict, 2);
    f.ops.ConnectStep(f.PinPoint(pCounter, 1));
    EXPECT_EQ(f.doc.m_listLines.size(), 1u);
}

TEST_F(HoverFbd, AConnectionStartedFromAMaleIsRefusedOnEveryFreePin) {
    auto [pMale, pFemale] = f.PlacePair(1, {100, 100}, {200, 300});
    CBlockObj* pAnd = f.Place(300, {300, 100});
    f.ops.ConnectStep({0, 0}, pMale, 0, true);
    f.editor.m_nEditMode = MODE_CONNECT;
    EXPECT_EQ(HoverAt(f.PinPoint(pAnd, 10)), CViewEditOps::IncompatibleText());
}

TEST_F(HoverFbd, VerdictsWhileDraggingALineEnd) {
    CBlockObj* a = f.Place(300, {100, 100});
    CBlockObj* b = f.Place(300, {300, 100});
    CBlockObj* c = f.Place(300, {300, 300});
    CConnectLineObj* pLine = f.Connect(a, 10, b, 0);
    ASSERT_NE(f.Connect(b, 10, c, 0), nullptr);
    f.editor.m_nEditMode = MODE_DRAG_LINE;
    f.editor.m_pCurLine = pLine;
    pLine->m_nFlagC = 1;
    f.editor.m_nEndSelector = 1;
    EXPECT_EQ(HoverAt(f.PinPoint(c, 10)), CViewEditOps::IncompatibleText());
    EXPECT_EQ(HoverAt(f.PinPoint(c, 1)), QStringLiteral("In2"));
    // Over the pin the end came from: a driven input, but no tip.
    EXPECT_EQ(HoverAt(f.PinPoint(b, 0)), QString());
    EXPECT_EQ(f.editor.m_nVerdict, 1);
    // The first end dragged onto the gate's own output closes a loop.
    f.editor.m_nEndSelector = -1;
    EXPECT_EQ(HoverAt(f.PinPoint(c, 10)), CViewEditOps::RecursionText());
    // The judgement left the line as it was.
    EXPECT_EQ(pLine->m_pSrc, a);
    EXPECT_EQ(pLine->m_pDst, b);
}

TEST_F(HoverFbd, SimulationShowsNoTip) {
    CBlockObj* pCounter = f.Place(800, {100, 100});
    f.editor.m_nEditMode = MODE_SIMULATION;
    f.editor.OnMouseMove(BodyPoint(pCounter), BodyPoint(pCounter), MouseKeys{}, true);
    EXPECT_TRUE(f.host.tips.empty());
    f.editor.m_nEditMode = MODE_SELECT;
    f.editor.OnMouseMove(BodyPoint(pCounter), BodyPoint(pCounter), MouseKeys{}, true);
    EXPECT_EQ(f.host.LastTip(), QStringLiteral("Up/Down Counter(R,Cnt,Dir,Par)"));
}

TEST_F(HoverLadder, DrivenInputsAcceptMoreLinesUnlessTheyHoldASlotCode) {
    CBlockObj* c1 = f.Place(700, {100, 100});
    CBlockObj* c2 = f.Place(700, {100, 300});
    CBlockObj* pCoil = f.Place(703, {300, 200});
    CBlockObj* pDelay = f.Place(400, {300, 400});
    ASSERT_NE(f.Connect(c1, 10, pCoil, 0), nullptr);
    f.editor.m_nEditMode = MODE_CONNECT;
    f.ops.ConnectStep(f.PinPoint(c2, 10));
    EXPECT_EQ(HoverAt(f.PinPoint(pCoil, 0)), QStringLiteral("In"));
    // The on-delay's time input holds a parameter code.
    ASSERT_GT(pDelay->m_nSource[1], SLOT_OPEN);
    EXPECT_EQ(HoverAt(f.PinPoint(pDelay, 1)), CViewEditOps::IncompatibleText());
}

TEST_F(HoverLadder, TheRailIsNamedAndALoopIsJudgedWithoutEnteringTheList) {
    CBlockObj* c1 = f.Place(700, {100, 100});
    CBlockObj* c2 = f.Place(700, {300, 100});
    const QPoint ptRail(f.Rail()->m_ptPos.x(), 400);
    EXPECT_EQ(HoverAt(ptRail), QStringLiteral("Left Power Bus"));
    ASSERT_NE(f.Connect(c1, 10, c2, 0), nullptr);
    f.editor.m_nEditMode = MODE_CONNECT;
    f.ops.ConnectStep(f.PinPoint(c2, 10));
    EXPECT_EQ(HoverAt(f.PinPoint(c1, 0)), CViewEditOps::RecursionText());
    EXPECT_EQ(f.doc.m_listLines.size(), 1u);
    EXPECT_EQ(f.editor.m_lineInProgress.m_pDst, nullptr);
}

// ---- The balloon of the view widget

// The application and the block library, which a view needs before it is made.
struct ApplicationReady {
    ApplicationReady() {
        TestApplication();
        RegisterBlockLibrary();
    }
};

// A shown view of a document whose drawing area reaches nRight x nBottom.
struct BalloonView : ApplicationReady {
    BalloonView(int nRight, int nBottom) {
        doc.m_rcExtent = {0, 0, nRight, nBottom};
        doc.m_sizePage = QSize(800, 600);
        view.SetUiServices(&ui);
        view.resize(600, 400);
        view.show();
    }
    CBlockObj* Place(int nType, QPoint pt) {
        auto pBlock = CreateBlockByType(nType, nullptr);
        pBlock->m_ptPos = pt;
        return doc.AddObject(std::move(pBlock));
    }
    CDorvaDoc doc;
    QuietUi ui;
    CDorvaView view{doc};
};

TEST(HoverBalloon, HoveringAPinShowsItsLabelAfterTheDelayAndAPressHidesIt) {
    BalloonView f(800, 600);
    CDorvaDoc& doc = f.doc;
    CDorvaView& view = f.view;
    CBlockObj* pCounter = f.Place(800, QPoint(100, 100));
    DiagramRect rc;
    ASSERT_TRUE(doc.GetObjectPinRect(rc, pCounter, 0));
    const QPoint ptPin((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);

    CBalloonTip& tip = view.BalloonTip();
    const QPoint ptGlobal = view.viewport()->mapToGlobal(ptPin);
    QPoint ptCursor = ptGlobal;
    tip.m_pfnCursorPos = [&ptCursor] { return ptCursor; };
    QMouseEvent move(QEvent::MouseMove, QPointF(ptPin), QPointF(ptGlobal), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    EXPECT_EQ(tip.Text(), QStringLiteral("R"));
    EXPECT_EQ(tip.Anchor(), ptGlobal);
    EXPECT_FALSE(tip.isVisible());
    // The delay's timer; a loaded machine may run it late.
    EXPECT_TRUE(QTest::qWaitFor([&tip] { return tip.isVisible(); }, 10 * tip.Delay()));
    EXPECT_EQ(tip.pos(), tip.CurrentShape().TopLeftFor(ptGlobal));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(ptPin), QPointF(ptGlobal), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    EXPECT_FALSE(tip.isVisible());
}

// The tip names a block; deleting another block leaves it, deleting that
// block (with the mouse still resting over where it was) closes it.
TEST(HoverBalloon, TheTipClosesWhenItsBlockIsDeleted) {
    BalloonView f(800, 600);
    CDorvaDoc& doc = f.doc;
    CDorvaView& view = f.view;
    CBlockObj* pCounter = f.Place(800, QPoint(100, 100));
    CBlockObj* pOther = f.Place(800, QPoint(300, 100));
    const QPoint ptBody = pCounter->m_ptPos + QPoint(pCounter->m_nWidth / 2, pCounter->m_nHeight / 2);
    const QPoint ptGlobal = view.viewport()->mapToGlobal(ptBody);
    CBalloonTip& tip = view.BalloonTip();
    tip.m_pfnCursorPos = [ptGlobal] { return ptGlobal; };
    QMouseEvent move(QEvent::MouseMove, QPointF(ptBody), QPointF(ptGlobal), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    ASSERT_FALSE(tip.Text().isEmpty());
    tip.OnTimer(CBalloonTip::kShowTimer);
    ASSERT_TRUE(tip.isVisible());

    view.Editor().SelectBlock(*pOther);
    view.OnCommand(cmd::EditClear);
    ASSERT_EQ(doc.m_listObjects.size(), 1u);
    EXPECT_TRUE(tip.isVisible()) << "the block it names is still there";

    view.Editor().SelectBlock(*pCounter);
    view.OnCommand(cmd::EditClear);
    ASSERT_TRUE(doc.m_listObjects.empty());
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.RunningTimer(), 0);
}

// The tip points at a place of the diagram: when the diagram moves or grows
// under the resting mouse (a wheel turn, a scroll bar, a zoom command) it
// closes, pending or shown, instead of pointing at what lies there now.
TEST(HoverBalloon, TheTipClosesOnAnyScrollOrZoom) {
    BalloonView f(2400, 1800);
    CDorvaView& view = f.view;
    view.OnInitialUpdate();
    const CBlockObj* pCounter = f.Place(800, QPoint(100, 100));
    const QPoint ptBody = pCounter->m_ptPos + QPoint(pCounter->m_nWidth / 2, pCounter->m_nHeight / 2);
    const QPoint ptGlobal = view.viewport()->mapToGlobal(ptBody);
    CBalloonTip& tip = view.BalloonTip();
    tip.m_pfnCursorPos = [ptGlobal] { return ptGlobal; };
    // The mouse rests on the counter at the top left, the view scrolled home
    // at 100 %; the tip is shown, or still waiting for its delay.
    const auto hover = [&](bool bShown) {
        tip.Dismiss();
        view.ZoomTo(1.0f);
        view.ScrollTo(QPoint(0, 0));
        QMouseEvent move(QEvent::MouseMove, QPointF(ptBody), QPointF(ptGlobal), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        ASSERT_FALSE(tip.Text().isEmpty());
        if (bShown) tip.OnTimer(CBalloonTip::kShowTimer);
        ASSERT_EQ(tip.isVisible(), bShown);
    };
    const auto wheel = [&](int nDelta) {
        QWheelEvent event(QPointF(ptBody), QPointF(ptGlobal), QPoint(), QPoint(0, nDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    const struct {
        const char* what;
        std::function<void()> act;
    } moves[] = {
        {"wheel down", [&] { wheel(-120); }},
        {"wheel up at the top, which moves nothing", [&] { wheel(120); }},
        {"vertical scroll bar", [&] { view.verticalScrollBar()->setValue(150); }},
        {"horizontal scroll bar",
         [&] { view.horizontalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd); }},
        {"Zoom In", [&] { view.OnCommand(cmd::ZoomIn); }},
        {"Zoom Out", [&] { view.OnCommand(cmd::ZoomOut); }},
    };
    for (const auto& m : moves) {
        for (bool bShown : {true, false}) {
            SCOPED_TRACE(std::string(m.what) + (bShown ? ", tip shown" : ", tip pending"));
            ASSERT_NO_FATAL_FAILURE(hover(bShown));
            m.act();
            EXPECT_FALSE(tip.isVisible());
            EXPECT_EQ(tip.RunningTimer(), 0) << "a pending tip would still appear";
        }
    }
}

}  // namespace
