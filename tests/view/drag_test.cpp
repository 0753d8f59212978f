// Finishing a move: the undo-snapshot rule, the drawing-base check with its
// restore, and the lines that move with one or both of their blocks.
#include "connecttestsupport.h"
#include "model/blockcomment.h"

namespace {

constexpr int kAnd = 300;

struct DragFixture : ConnectFixture {
    // A drag of the selection by (dx, dy) from its start, then the release.
    void Drag(int dx, int dy) {
        for (CBlockObj* p : editor.SelectedBlocks()) p->m_ptOrigPos = p->m_ptPos;
        for (CBlockComment* p : editor.SelectedComments()) p->m_ptOrigPos = p->m_ptPos;
        editor.m_nEditMode = MODE_DRAG_BLOCKS;
        editor.MoveSelection(dx, dy, 0);
        editor.m_nEditMode = MODE_SELECT;
        ops.FinishMove();
    }
};

TEST(DragTest, SnapshotOnlyFromTenUnitsAndOneForBlocksAndComments) {
    struct Case {
        int dx, dy, nSnapshots;
    };
    for (const Case c : {Case{9, 0, 0}, Case{0, 9, 0}, Case{-9, 9, 0}, Case{10, 0, 1}, Case{0, -10, 1}}) {
        DragFixture f;
        CBlockObj* a = f.Place(kAnd, {300, 300});
        CBlockComment* pComment = f.doc.AddComment(std::make_unique<CBlockComment>());
        pComment->m_ptPos = {400, 400};
        pComment->m_sizeBox = {40, 12};
        f.editor.SelectBlock(*a);
        f.editor.SelectComment(*pComment);
        const int nBefore = f.Snapshots();
        f.Drag(c.dx, c.dy);
        EXPECT_EQ(f.Snapshots() - nBefore, c.nSnapshots) << c.dx << "," << c.dy;
        EXPECT_EQ(a->m_ptPos, QPoint(300 + c.dx, 300 + c.dy));
        EXPECT_EQ(f.ui.nBeeps, 0);
    }
}

TEST(DragTest, BlockLeavingTheBaseGoesBackWithBeepAndMessage) {
    DragFixture f;
    CBlockObj* a = f.Place(kAnd, {1100, 300});
    CBlockObj* b = f.Place(kAnd, {300, 300});
    CConnectLineObj* pLine = f.Connect(b, 10, a, 0);
    ASSERT_NE(pLine, nullptr);
    const QPoint ptEnd = pLine->m_ptEnd;
    f.editor.SelectBlock(*a);
    f.Drag(200, 0);  // the bottom-right corner leaves the 1200-wide base
    EXPECT_EQ(a->m_ptPos, QPoint(1100, 300));
    EXPECT_EQ(pLine->m_ptEnd, ptEnd);
    EXPECT_EQ(pLine->m_route.back(), ptEnd);
    EXPECT_EQ(f.ui.nBeeps, 1);
    EXPECT_EQ(f.ui.strLastText, QStringLiteral("ERROR: Block can not be placed out side of the FBD base"));
    EXPECT_EQ(f.editor.SelectedBlocks(), std::vector<CBlockObj*>{a});
}

TEST(DragTest, CommentLeavingTheBaseGoesBack) {
    DragFixture f;
    CBlockComment* pComment = f.doc.AddComment(std::make_unique<CBlockComment>());
    pComment->m_ptPos = {100, 100};
    pComment->m_sizeBox = {40, 12};
    f.editor.SelectComment(*pComment);
    f.Drag(-150, 0);
    EXPECT_EQ(pComment->m_ptPos, QPoint(100, 100));
    EXPECT_EQ(f.ui.nBeeps, 1);
}

TEST(DragTest, LineMovesWholeWithBothBlocksAndAtOneEndWithOne) {
    DragFixture f;
    CBlockObj* a = f.Place(kAnd, {100, 100});
    CBlockObj* b = f.Place(kAnd, {400, 200});
    CConnectLineObj* pLine = f.Connect(a, 10, b, 0);
    ASSERT_NE(pLine, nullptr);
    const std::vector<QPoint> route = pLine->m_route;
    f.editor.SelectBlock(*a);
    f.editor.SelectBlock(*b);
    f.Drag(20, 40);
    ASSERT_EQ(pLine->m_route.size(), route.size());
    for (size_t i = 0; i < route.size(); ++i) EXPECT_EQ(pLine->m_route[i], route[i] + QPoint(20, 40)) << i;

    f.editor.DeselectAll();
    f.editor.SelectBlock(*b);
    const QPoint ptStart = pLine->m_ptStart;
    f.Drag(0, 60);
    EXPECT_EQ(pLine->m_ptStart, ptStart);
    EXPECT_EQ(pLine->m_ptEnd, f.PinPoint(b, 0));
    EXPECT_EQ(pLine->m_route.front(), ptStart);
    EXPECT_EQ(pLine->m_route.back(), f.PinPoint(b, 0));
    EXPECT_FALSE(f.editor.IsLineMarked(pLine));
}

}  // namespace

namespace {

// A line from an output at (100, 100) to an input at (300, 200) with a given route.
CConnectLineObj MakeLine(std::vector<QPoint> route) {
    CConnectLineObj line;
    line.m_ptStart = route.front();
    line.m_ptEnd = route.back();
    line.m_nSrcPin = 10;
    line.m_nDstPin = 0;
    line.m_route = std::move(route);
    return line;
}

TEST(SegmentDragTest, SlantedDragMovesTheInnerPointsPerRouteLength) {
    struct Case {
        std::vector<QPoint> route, expected;
    };
    const QPoint s(100, 100), e(300, 200);
    const std::vector<Case> cases = {
        {{s, e}, {s, QPoint(200, 150), e}},
        {{s, {200, 100}, e}, {s, {205, 107}, e}},
        {{s, {200, 100}, {200, 200}, e}, {s, {205, 107}, {205, 207}, e}},
        {{s, {150, 100}, {150, 150}, {250, 150}, {250, 200}, e},
         {s, {155, 107}, {155, 157}, {255, 157}, {255, 207}, e}},
        {{s, {120, 100}, {120, 150}, {300, 150}, e},
         {s, {120, 100}, {120, 150}, {300, 150}, e}},  // 5 points stay
    };
    for (const Case& c : cases) {
        ConnectFixture f;
        f.editor.m_nEditMode = MODE_DRAG_BLOCKS;
        CConnectLineObj line = MakeLine(c.route);
        f.ops.DragLineSegment(5, 7, line, 0);
        EXPECT_EQ(line.m_route, c.expected) << c.route.size() << " points";
    }
}

TEST(SegmentDragTest, ArrowKeysMoveTheInnerSegmentsUnlessTooCloseToAnEnd) {
    ConnectFixture f;
    f.editor.m_nEditMode = MODE_SELECT;
    f.editor.m_nSegmentKind = 0;
    CConnectLineObj line = MakeLine({{100, 100}, {200, 100}, {200, 200}, {300, 200}});
    f.ops.DragLineSegment(20, 0, line, Qt::Key_Right);
    EXPECT_EQ(line.m_route[1], QPoint(220, 100));
    EXPECT_EQ(line.m_route[2], QPoint(220, 200));
    // 96 would leave only a 4-unit stub after the output at x 100.
    f.ops.DragLineSegment(-124, 0, line, Qt::Key_Left);
    EXPECT_EQ(line.m_route[1].x(), 220);
    f.ops.DragLineSegment(-114, 0, line, Qt::Key_Left);
    EXPECT_EQ(line.m_route[1].x(), 106);
    // An up key on a 4-point route does nothing; on 6 points the middle segment moves.
    f.editor.m_nSegmentKind = 1;
    f.ops.DragLineSegment(0, -10, line, Qt::Key_Up);
    EXPECT_EQ(line.m_route[1], QPoint(106, 100));
    CConnectLineObj six = MakeLine({{100, 100}, {150, 100}, {150, 150}, {250, 150}, {250, 200}, {300, 200}});
    f.ops.DragLineSegment(0, -10, six, Qt::Key_Up);
    EXPECT_EQ(six.m_route[2], QPoint(150, 140));
    EXPECT_EQ(six.m_route[3], QPoint(250, 140));
    EXPECT_EQ(f.editor.m_nSegment, 3);
}

TEST(SegmentDragTest, TooCloseOnThePinSideOfEitherEnd) {
    ConnectFixture f;
    CConnectLineObj line = MakeLine({{100, 100}, {200, 100}, {200, 200}, {300, 200}});
    f.editor.m_nSegment = 2;
    EXPECT_TRUE(f.ops.IsSegmentTooClose(105, line));  // output end at x 100
    EXPECT_FALSE(f.ops.IsSegmentTooClose(106, line));
    EXPECT_TRUE(f.ops.IsSegmentTooClose(295, line));  // input end at x 300
    EXPECT_FALSE(f.ops.IsSegmentTooClose(294, line));
}

}  // namespace
