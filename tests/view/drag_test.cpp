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
