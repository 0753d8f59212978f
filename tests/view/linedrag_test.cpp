// Line drags through the edit-mode machine: a dragged end attached to another
// pin or snapping back (drawn magenta), segment drags by the mouse, and the
// undo snapshot of a line drag only when it changed the diagram.
#include <QImage>
#include <QPainter>

#include "connecttestsupport.h"
#include "view/diagrampainter.h"

namespace {

constexpr int kAnd = 300;
const QColor kMagenta(255, 0, 255);

struct LineDragFixture : ConnectFixture {
    LineDragFixture() {
        TestApplication();
        a = Place(kAnd, {100, 100});
        b = Place(kAnd, {400, 200});
        c = Place(kAnd, {400, 400});
        line = Connect(a, 10, b, 0);
    }

    // Press, moves in steps of at most 2 units, release, as the mouse makes them.
    void Drag(QPoint ptFrom, QPoint ptTo) {
        editor.OnLButtonDown(ptFrom, {});
        QPoint pt = ptFrom;
        while (pt != ptTo) {
            const QPoint d = ptTo - pt;
            pt += QPoint(std::clamp(d.x(), -2, 2), std::clamp(d.y(), -2, 2));
            editor.OnMouseMove(pt, pt, MouseKeys{true, false}, true);
        }
        editor.OnLButtonUp(ptTo, {true, false});
    }
    // Selects the line by a click on its middle segment.
    void SelectLine() {
        editor.OnLButtonDown(Middle(), {});
        editor.OnLButtonUp(Middle(), {true, false});
        ASSERT_TRUE(editor.IsLineSelected(line));
    }
    // A point on the vertical middle segment of the line's four-point route.
    QPoint Middle() const {
        return QPoint(line->m_route[1].x(), (line->m_route[1].y() + line->m_route[2].y()) / 2);
    }

    CBlockObj *a, *b, *c;
    CConnectLineObj* line;
};

TEST(LineDragTest, DraggedEndGoesOnAFreeInputWithOneSnapshot) {
    LineDragFixture f;
    ASSERT_NE(f.line, nullptr);
    f.SelectLine();
    const int nBefore = f.Snapshots();
    f.Drag(f.PinPoint(f.b, 0), f.PinPoint(f.c, 0));
    EXPECT_EQ(f.line->m_pDst, f.c);
    EXPECT_EQ(f.line->m_nDstPin, 0);
    EXPECT_EQ(f.line->m_ptEnd, f.PinPoint(f.c, 0));
    EXPECT_EQ(f.line->m_route.back(), f.PinPoint(f.c, 0));
    EXPECT_EQ(f.b->m_nSource[0], SLOT_OPEN);
    EXPECT_EQ(f.c->m_nSource[0], f.a->m_nNumber);
    EXPECT_EQ(f.Snapshots(), nBefore + 1);
    EXPECT_EQ(f.editor.m_pSnappedBackLine, nullptr);
    EXPECT_EQ(f.line->m_nFlagC, 0);
    EXPECT_EQ(f.editor.m_nEndSelector, 0);
    EXPECT_EQ(f.editor.m_nEditMode, MODE_SELECT);
}

TEST(LineDragTest, EndSnapsBackWhereItCannotGo) {
    struct Case {
        const char* pszWhy;
        int nTarget;  // 0 empty space, 1 its own pin, 2 an input with a source, 3 the first end's output
    };
    for (const Case k : {Case{"nothing there", 0}, Case{"its own pin", 1}, Case{"a driven input", 2},
                         Case{"an output like the fixed end", 3}}) {
        LineDragFixture f;
        CBlockObj* d = f.Place(kAnd, {700, 400});
        ASSERT_NE(f.Connect(d, 10, f.c, 0), nullptr);
        f.SelectLine();
        const QPoint ptTargets[] = {QPoint(700, 700), f.PinPoint(f.b, 0), f.PinPoint(f.c, 0),
                                    f.PinPoint(f.c, 10)};
        const std::vector<QPoint> route = f.line->m_route;
        const int nBefore = f.Snapshots();
        f.Drag(f.PinPoint(f.b, 0), ptTargets[k.nTarget]);
        EXPECT_EQ(f.line->m_pDst, f.b) << k.pszWhy;
        EXPECT_EQ(f.line->m_route, route) << k.pszWhy;
        EXPECT_EQ(f.b->m_nSource[0], f.a->m_nNumber) << k.pszWhy;
        EXPECT_EQ(f.Snapshots(), nBefore) << k.pszWhy;
        EXPECT_EQ(f.editor.m_pSnappedBackLine, f.line) << k.pszWhy;
        EXPECT_EQ(f.editor.m_nVerdict, 0) << k.pszWhy;
        // The next press ends the magenta mark.
        f.editor.OnLButtonDown({900, 800}, {});
        EXPECT_EQ(f.editor.m_pSnappedBackLine, nullptr) << k.pszWhy;
    }
}

TEST(LineDragTest, RefusedReattachClearsTheVerdictAndSnapsBack) {
    // Released without a hover pass before: the re-attachment itself refuses the driven input.
    LineDragFixture f;
    CBlockObj* d = f.Place(kAnd, {700, 400});
    ASSERT_NE(f.Connect(d, 10, f.c, 0), nullptr);
    f.editor.SelectLine(*f.line);
    f.editor.m_pCurLine = f.line;
    f.line->m_nFlagC = 1;
    f.editor.m_nEndSelector = 1;
    f.editor.m_nEditMode = MODE_DRAG_LINE;
    f.line->m_route.back() = f.PinPoint(f.c, 0);
    f.editor.OnLButtonUp(f.PinPoint(f.c, 0), {true, false});
    EXPECT_EQ(f.line->m_pDst, f.b);
    EXPECT_EQ(f.line->m_route.back(), f.line->m_ptEnd);
    EXPECT_EQ(f.editor.m_nVerdict, 0);
    EXPECT_EQ(f.editor.m_pSnappedBackLine, f.line);
}

TEST(LineDragTest, EndAtAConnectorSnapsBack) {
    ConnectFixture f;
    CBlockObj* a = f.Place(kAnd, {100, 100});
    CBlockObj* c = f.Place(kAnd, {100, 400});
    auto [pMale, pFemale] = f.PlacePair(0, {300, 110}, {500, 300});
    CConnectLineObj* pInto = f.Connect(a, 10, pMale, 0);
    ASSERT_NE(pInto, nullptr);
    f.editor.SelectLine(*pInto);
    f.editor.m_pCurLine = pInto;
    pInto->m_nFlagC = 1;
    f.editor.m_nEndSelector = pInto->m_pDst == pMale ? 1 : -1;
    f.editor.m_nEditMode = MODE_DRAG_LINE;
    f.editor.OnLButtonUp(f.PinPoint(c, 0), {true, false});
    EXPECT_TRUE(pInto->m_pDst == pMale || pInto->m_pSrc == pMale);
    EXPECT_EQ(f.editor.m_pSnappedBackLine, pInto);
}

TEST(LineDragTest, SnappedBackLineIsDrawnMagenta) {
    LineDragFixture f;
    f.SelectLine();
    f.Drag(f.PinPoint(f.b, 0), {700, 700});
    ASSERT_EQ(f.editor.m_pSnappedBackLine, f.line);
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DiagramPainter::DrawDiagram(painter, f.editor, QRect(), false);
    }
    EXPECT_EQ(image.pixelColor(f.Middle()), kMagenta);
    // After the next press it is an ordinary selected line again.
    f.editor.OnLButtonDown({900, 800}, {});
    f.editor.SelectLine(*f.line);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DiagramPainter::DrawDiagram(painter, f.editor, QRect(), false);
    }
    EXPECT_NE(image.pixelColor(f.Middle()), kMagenta);
}

TEST(LineDragTest, VerticalSegmentFollowsTheMouseAndTakesOneSnapshot) {
    LineDragFixture f;
    f.SelectLine();
    const std::vector<QPoint> route = f.line->m_route;
    ASSERT_EQ(route.size(), 4u);
    int nBefore = f.Snapshots();
    f.Drag(f.Middle(), f.Middle() + QPoint(20, 6));
    ASSERT_EQ(f.line->m_route.size(), 4u);
    EXPECT_EQ(f.line->m_route[1], route[1] + QPoint(20, 0));
    EXPECT_EQ(f.line->m_route[2], route[2] + QPoint(20, 0));
    EXPECT_EQ(f.line->m_route.front(), route.front());
    EXPECT_EQ(f.line->m_route.back(), route.back());
    EXPECT_EQ(f.Snapshots(), nBefore + 1);
    EXPECT_FALSE(f.editor.IsLineMarked(f.line));

    // Out and back again changes nothing: no snapshot.
    nBefore = f.Snapshots();
    const QPoint ptMiddle = f.Middle();
    f.editor.OnLButtonDown(ptMiddle, {});
    for (int dx : {2, 2, 2, -2, -2, -2})
        f.editor.OnMouseMove(f.Middle() + QPoint(dx, 0), {}, MouseKeys{true, false}, true);
    f.editor.OnLButtonUp(f.Middle(), {true, false});
    EXPECT_EQ(f.line->m_route[1].x(), ptMiddle.x());
    EXPECT_EQ(f.Snapshots(), nBefore);
}

TEST(LineDragTest, SegmentStopsShortOfTheEndItIsJoinedTo) {
    LineDragFixture f;
    f.SelectLine();
    const int xStart = f.line->m_ptStart.x();
    f.Drag(f.Middle(), QPoint(xStart - 40, f.Middle().y()));
    // The vertical stays more than 5 units right of the output it leaves.
    EXPECT_GT(f.line->m_route[1].x(), xStart + 5);
}

TEST(LineDragTest, EndSegmentMovesTheSelectionAndTheReleaseTidiesIt) {
    LineDragFixture f;
    f.SelectLine();
    f.editor.SelectBlock(*f.c);
    for (CBlockObj* p : f.editor.SelectedBlocks()) p->m_ptOrigPos = p->m_ptPos;
    const QPoint ptC = f.c->m_ptPos;
    const std::vector<QPoint> route = f.line->m_route;
    // On the first segment, away from the pin.
    const QPoint ptOnEnd((route[0].x() + route[1].x()) / 2, route[0].y());
    const int nBefore = f.Snapshots();
    f.editor.OnLButtonDown(ptOnEnd, {});
    ASSERT_EQ(f.editor.m_nEditMode, MODE_DRAG_LINE);
    f.editor.OnMouseMove(ptOnEnd + QPoint(0, 2), {}, MouseKeys{true, false}, true);
    EXPECT_EQ(f.c->m_ptPos, ptC + QPoint(0, 2));
    EXPECT_EQ(f.line->m_route[1], route[1] + QPoint(0, 2));
    f.editor.OnLButtonUp(ptOnEnd + QPoint(0, 2), {true, false});
    // The route is square again; the selected block moved: one snapshot.
    EXPECT_EQ(f.line->m_route, route);
    EXPECT_EQ(f.Snapshots(), nBefore + 1);
}

}  // namespace
