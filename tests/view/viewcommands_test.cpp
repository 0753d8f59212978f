// The view commands over a headless view: undo and redo, select all,
// alignment, going to a block, page layout, colours, the enable rules and the
// context menu's choice of popup.
#include <gtest/gtest.h>

#include <QColor>
#include <QPoint>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "platform/commandids.h"
#include "view/pagelayoutdata.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"

namespace {

constexpr int kAnd = 300;
constexpr int kMessageText = 810;

// The window, recording scroll-size updates and centring.
class CommandsHost : public FakeViewHost {
public:
    void UpdateScrollSizes() override { ++nScrollSizeUpdates; }
    void CenterOnPoint(QPoint pt) override { centred.push_back(pt); }
    int nScrollSizeUpdates = 0;
    std::vector<QPoint> centred;
};

class ViewCommandsTest : public ::testing::Test {
protected:
    ViewCommandsTest() : editor(doc, host), ops(editor, host, ui) {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        editor.SetOperations(&ops);
        editor.OnInitialUpdate();
    }

    CBlockObj* Place(int nType, QPoint pt) {
        const ViewContext ctx = editor.MakeContext();
        std::unique_ptr<CBlockObj> p;
        if (nType == kTypeConnectorMale)
            p = std::make_unique<CBlockMale>(nType, &ctx);
        else if (nType == kTypeConnectorFemale)
            p = std::make_unique<CBlockFemale>(nType, &ctx);
        else
            p = CreateBlockByType(nType, &ctx);
        p->m_ptPos = pt;
        return doc.AddObject(std::move(p));
    }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }
    bool Enabled(int nId) {
        bool bEnabled = false;
        bool bChecked = false;
        EXPECT_TRUE(ops.OnUpdateCommand(nId, bEnabled, bChecked)) << nId;
        return bEnabled;
    }

    CDorvaDoc doc{nullptr};
    CommandsHost host;
    ScriptedUiServices ui;
    CViewEditor editor;
    CViewEditOps ops;
};

TEST_F(ViewCommandsTest, AlignVerticallyMovesTheLaterBlocksToTheFirstSelectedOnesEdgeWithTheirLines) {
    CBlockObj* a = Place(kAnd, {100, 100});
    CBlockObj* b = Place(kAnd, {300, 300});
    CBlockObj* c = Place(kAnd, {500, 100});
    CConnectLineObj* line = AddLine(doc, a, c);
    const QPoint ptLineEnd = line->m_ptEnd;
    doc.TakeUndoSnapshot();
    const int nBefore = Snapshots();
    // Selected in the order B, A, C: B's left edge is the reference.
    editor.SelectBlock(*b);
    editor.SelectBlock(*a);
    editor.SelectBlock(*c);
    editor.SelectLine(*line);
    ASSERT_TRUE(Enabled(cmd::AlignVertically));
    ASSERT_TRUE(ops.OnCommand(cmd::AlignVertically));
    EXPECT_EQ(a->m_ptPos, QPoint(300, 100));
    EXPECT_EQ(b->m_ptPos, QPoint(300, 300));
    EXPECT_EQ(c->m_ptPos, QPoint(300, 100));
    // The line's end at C followed C by C's move.
    EXPECT_EQ(line->m_ptEnd, ptLineEnd - QPoint(200, 0));
    EXPECT_EQ(Snapshots(), nBefore + 1);
    // The selection is as it was, in its order.
    EXPECT_EQ(editor.SelectedBlocks(), (std::vector<CBlockObj*>{b, a, c}));
    EXPECT_EQ(editor.SelectedLines().size(), 1u);
    EXPECT_TRUE(a->m_bSelected && b->m_bSelected && c->m_bSelected);

    // Already aligned: nothing moves, no snapshot.
    ops.AlignSelection(0);
    EXPECT_EQ(Snapshots(), nBefore + 1);
}

TEST_F(ViewCommandsTest, AlignHorizontallyTakesTheTopEdgeAndMovesSelectedCommentsToo) {
    CBlockObj* a = Place(kAnd, {100, 150});
    CBlockObj* b = Place(kAnd, {300, 250});
    CBlockComment* comment = AddComment(doc, {500, 400}, {60, 14});
    doc.TakeUndoSnapshot();
    const int nBefore = Snapshots();
    editor.SelectBlock(*a);
    editor.SelectBlock(*b);
    editor.SelectComment(*comment);
    ops.AlignSelection(1);
    EXPECT_EQ(b->m_ptPos, QPoint(300, 150));
    EXPECT_EQ(comment->m_ptPos, QPoint(500, 150));
    EXPECT_EQ(Snapshots(), nBefore + 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ViewCommandsTest, SelectAllSelectsEveryObjectLineAndComment) {
    CBlockObj* a = Place(kAnd, {100, 100});
    CBlockObj* b = Place(kAnd, {300, 100});
    AddLine(doc, a, b);
    AddComment(doc, {500, 400}, {60, 14});
    editor.m_pCurBlock = a;
    ASSERT_TRUE(ops.OnCommand(cmd::EditSelectAll));
    EXPECT_EQ(editor.SelectedBlocks().size(), 2u);
    EXPECT_EQ(editor.SelectedLines().size(), 1u);
    EXPECT_EQ(editor.SelectedComments().size(), 1u);
    EXPECT_EQ(editor.m_pCurBlock, nullptr);
}

TEST_F(ViewCommandsTest, UndoAndRedoRefreshTheMessageSlotsAndScrollSizes) {
    CBlockObj* pText = Place(kMessageText, {100, 100});
    pText->m_nPar16 = 3;
    doc.TakeUndoSnapshot();
    // The second state: another page, no message text.
    editor.SelectBlock(*pText);
    editor.m_pCurBlock = pText;
    ops.DeleteSelection();
    ops.ApplyPageLayout(2, 1);
    doc.TakeUndoSnapshot();
    editor.MsgPriorities().Clear();
    ASSERT_TRUE(Enabled(cmd::EditUndo));
    ASSERT_FALSE(Enabled(cmd::EditRedo));

    const int nUpdates = host.nScrollSizeUpdates;
    ASSERT_TRUE(ops.OnCommand(cmd::EditUndo));
    ASSERT_EQ(doc.m_listObjects.size(), 1u);
    EXPECT_EQ(doc.m_rcExtent.right, 1000);
    EXPECT_TRUE(editor.MsgPriorities().IsUsed(3));
    EXPECT_GT(host.nScrollSizeUpdates, nUpdates);
    EXPECT_EQ(editor.m_pCurBlock, nullptr);
    EXPECT_TRUE(editor.SelectedBlocks().empty());

    ASSERT_TRUE(Enabled(cmd::EditRedo));
    ASSERT_TRUE(ops.OnCommand(cmd::EditRedo));
    EXPECT_TRUE(doc.m_listObjects.empty());
    EXPECT_EQ(doc.m_rcExtent.right, 2000);
    EXPECT_FALSE(editor.MsgPriorities().IsUsed(3));
}

TEST_F(ViewCommandsTest, EditingCommandsAreDisabledWhileSimulatingAndTheOthersStay) {
    CBlockObj* a = Place(kAnd, {100, 100});
    CBlockObj* b = Place(kAnd, {300, 100});
    doc.TakeUndoSnapshot();
    a->m_ptPos = {120, 100};
    doc.TakeUndoSnapshot();
    editor.SelectBlock(*a);
    editor.SelectBlock(*b);
    for (int nId : {cmd::EditUndo, cmd::EditSelectAll, cmd::AlignVertically, cmd::AlignHorizontally})
        EXPECT_TRUE(Enabled(nId)) << nId;
    doc.m_bSimulating = 1;
    for (int nId :
         {cmd::EditUndo, cmd::EditRedo, cmd::EditSelectAll, cmd::AlignVertically, cmd::AlignHorizontally})
        EXPECT_FALSE(Enabled(nId)) << nId;
    for (int nId : {cmd::PageLayout, cmd::WireColor, cmd::ViewBgColor}) EXPECT_TRUE(Enabled(nId)) << nId;
    // A disabled command that still arrives changes nothing.
    EXPECT_TRUE(ops.OnCommand(cmd::EditUndo));
    EXPECT_EQ(a->m_ptPos, QPoint(120, 100));
    // Go To Block waits for its dialog.
    EXPECT_FALSE(Enabled(cmd::GoToBlock));
}

TEST_F(ViewCommandsTest, SelectAllNeedsAnObjectOtherThanConnectorsOrAComment) {
    EXPECT_FALSE(Enabled(cmd::EditSelectAll));
    Place(kTypeConnectorMale, {100, 100});
    EXPECT_FALSE(Enabled(cmd::EditSelectAll));
    AddComment(doc, {500, 400}, {60, 14});
    EXPECT_TRUE(Enabled(cmd::EditSelectAll));
}

TEST_F(ViewCommandsTest, CenterOnBlockSelectsAKnownBlockAndIgnoresAnUnknownNumber) {
    CBlockObj* a = Place(kAnd, {101, 203});
    CBlockObj* b = Place(kAnd, {300, 100});
    editor.SelectBlock(*b);
    editor.m_pCurBlock = b;
    doc.m_fZoom = 0.5f;
    ops.CenterOnBlock(a->m_nNumber);
    ASSERT_EQ(host.centred.size(), 1u);
    EXPECT_EQ(host.centred.back(), QPoint(50, 101));
    EXPECT_EQ(editor.SelectedBlocks(), (std::vector<CBlockObj*>{a}));
    EXPECT_FALSE(b->m_bSelected);
    EXPECT_EQ(editor.m_pCurBlock, nullptr);

    ops.CenterOnBlock(4242);
    EXPECT_EQ(host.centred.size(), 1u);
    EXPECT_EQ(editor.SelectedBlocks(), (std::vector<CBlockObj*>{a}));

    // Go To Block runs the Select Block dialog once it is connected.
    ops.SetSelectBlockRunner([b] { return b->m_nNumber; });
    EXPECT_TRUE(Enabled(cmd::GoToBlock));
    ops.OnCommand(cmd::GoToBlock);
    EXPECT_EQ(editor.SelectedBlocks(), (std::vector<CBlockObj*>{b}));
}

TEST_F(ViewCommandsTest, PageLayoutSetsTheBaseAndTheDocumentFromTheDialog) {
    doc.m_fZoom = 0.5f;
    int nShown = 0;
    ops.SetPageLayoutRunner([&](CPageLayoutData& data) {
        EXPECT_EQ(data.m_nPagesAcross, 1);
        EXPECT_EQ(data.m_nPagesDown, 1);
        ++nShown;
        data.m_nPagesAcross = 2;
        data.m_nPagesDown = 3;
        return true;
    });
    ASSERT_TRUE(ops.OnCommand(cmd::PageLayout));
    EXPECT_EQ(nShown, 1);
    EXPECT_EQ(doc.m_rcExtent.right, 2000);
    EXPECT_EQ(doc.m_rcExtent.bottom, 2400);
    EXPECT_EQ(doc.m_nPageLayout[0], 2);
    EXPECT_EQ(doc.m_nPageLayout[1], 3);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(host.nScrollSizeUpdates, 1);

    // Cancel changes nothing.
    doc.SetModifiedFlag(false);
    ops.SetPageLayoutRunner([](CPageLayoutData& data) {
        data.m_nPagesAcross = 5;
        return false;
    });
    ops.OnPageLayout();
    EXPECT_EQ(doc.m_nPageLayout[0], 2);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ViewCommandsTest, ColoursComeFromTheDialogWithTheirCaptionsAndCancelKeepsThem) {
    QString strCaption;
    QColor offered;
    bool bAccept = true;
    ops.SetColorRunner([&](const QString& strText, QColor& color) {
        strCaption = strText;
        offered = color;
        color = QColor(10, 20, 30);
        return bAccept;
    });
    ops.OnCommand(cmd::WireColor);
    EXPECT_EQ(strCaption, "Set the linked line color");
    EXPECT_EQ(offered, QColor(0, 0, 0));
    EXPECT_EQ(editor.m_crWire, QColor(10, 20, 30));
    ops.OnCommand(cmd::ViewBgColor);
    EXPECT_EQ(strCaption, "Set the logic view background color");
    EXPECT_EQ(offered, QColor(180, 180, 180));
    EXPECT_EQ(editor.m_crBackground, QColor(10, 20, 30));
    bAccept = false;
    editor.m_crWire = Qt::red;
    ops.OnWireColor();
    EXPECT_EQ(editor.m_crWire, QColor(Qt::red));
}

TEST_F(ViewCommandsTest, ContextMenuPopupFollowsTheHitAndTheSelection) {
    CBlockObj* a = Place(kAnd, {100, 100});
    CBlockObj* b = Place(kAnd, {300, 100});
    CBlockObj* c = Place(kAnd, {500, 100});
    CConnectLineObj* line = AddLine(doc, a, b);
    auto [pMale, pFemale] =
        std::pair(Place(kTypeConnectorMale, {200, 300}), Place(kTypeConnectorFemale, {400, 300}));
    pFemale->m_nNumber = pMale->m_nNumber + 2000;
    CConnectLineObj* intoMale = AddLine(doc, c, pMale);
    CBlockComment* comment = AddComment(doc, {500, 400}, {60, 14});

    const auto choose = [&](int bBlock, int bLine, int bComment) {
        editor.m_bHitBlock = bBlock;
        editor.m_bHitLine = bLine;
        editor.m_bHitComment = bComment;
        return ops.ChooseContextPopup().nIndex;
    };
    // An empty spot.
    editor.DeselectAll();
    EXPECT_EQ(choose(0, 0, 0), ContextMenu::kEdit2);
    // One of three selected blocks.
    for (CBlockObj* p : {a, b, c}) editor.SelectBlock(*p);
    editor.m_pCurBlock = b;
    EXPECT_EQ(choose(1, 0, 0), ContextMenu::kEdit1);
    // One block.
    editor.DeselectAll();
    editor.SelectBlock(*a);
    editor.m_pCurBlock = a;
    EXPECT_EQ(choose(1, 0, 0), ContextMenu::kEdit);
    editor.m_pCurBlock = nullptr;
    EXPECT_EQ(choose(1, 0, 0), -1);
    // A connector: the lines are deselected and there is no current line.
    editor.DeselectAll();
    editor.SelectBlock(*pMale);
    editor.m_pCurBlock = pMale;
    editor.m_pCurLine = line;
    EXPECT_EQ(choose(1, 0, 0), ContextMenu::kGoToPartner);
    EXPECT_EQ(editor.m_pCurLine, nullptr);
    // A comment.
    editor.DeselectAll();
    editor.SelectComment(*comment);
    editor.m_pCurComment = comment;
    EXPECT_EQ(choose(0, 0, 1), ContextMenu::kEdit);
    editor.m_pCurComment = nullptr;
    EXPECT_EQ(choose(0, 0, 1), -1);
    // A plain line, and a line into a connector (the blocks are deselected).
    editor.DeselectAll();
    editor.SelectLine(*line);
    editor.m_pCurLine = line;
    EXPECT_EQ(choose(0, 1, 0), ContextMenu::kClip);
    editor.DeselectAll();
    editor.SelectLine(*intoMale);
    editor.m_pCurLine = intoMale;
    editor.m_pCurBlock = c;
    EXPECT_EQ(choose(0, 1, 0), ContextMenu::kJoin);
    EXPECT_EQ(editor.m_pCurBlock, nullptr);
    editor.m_pCurLine = nullptr;
    EXPECT_EQ(choose(0, 1, 0), -1);
}

TEST(ContextMenuTest, PopupsCarryTheirItemsAndTheDrawnOnesTheFramesTexts) {
    const ContextPopup edit2 = ContextMenu::Popup(ContextMenu::kEdit2);
    ASSERT_EQ(edit2.items.size(), 3u);
    EXPECT_EQ(edit2.items[0].strText, "Selection\tEscape");
    EXPECT_EQ(edit2.items[1].nId, cmd::EditPaste);
    EXPECT_TRUE(edit2.items[1].bOwnerDrawn);
    EXPECT_EQ(edit2.items[2].nId, cmd::EditSelectAll);
    const ContextPopup edit1 = ContextMenu::Popup(ContextMenu::kEdit1);
    ASSERT_EQ(edit1.items.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(edit1.items[size_t(i)].bOwnerDrawn);
    // Delete is drawn by the frame in the connector's popup, not in the line popups.
    EXPECT_TRUE(ContextMenu::Popup(ContextMenu::kGoToPartner).items[2].bOwnerDrawn);
    EXPECT_FALSE(ContextMenu::Popup(ContextMenu::kClip).items[1].bOwnerDrawn);
    EXPECT_EQ(ContextMenu::Popup(ContextMenu::kClip).items[0].strText, "Seperate");
    EXPECT_EQ(ContextMenu::OwnerDrawnText(cmd::EditCut), "Cut             Ctrl+X");
    EXPECT_EQ(ContextMenu::OwnerDrawnText(cmd::EditClear), "Delete         Delete");
    EXPECT_TRUE(ContextMenu::Popup(6).IsNone());
}

}  // namespace
