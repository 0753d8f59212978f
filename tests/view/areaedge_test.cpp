// Objects at the drawing area's edge: every edit leaves blocks, comments,
// connectors and route points inside the area, and a Page Layout with the
// counts unchanged keeps them.
#include <QImage>
#include <QPainter>
#include <string>

#include "app/scripteduiservices.h"
#include "arearule.h"
#include "blocks/blockregistration.h"
#include "memoryclipboard.h"
#include "model/blockcomment.h"
#include "model/blockfactory.h"
#include "model/commentdrawing.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "platform/commandids.h"
#include "platform/dc.h"
#include "view/inscommentsdata.h"
#include "view/pagelayoutdata.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"

namespace {

constexpr QSize kPage(1000, 800);
constexpr MouseKeys kLeftHeld{true, false};

// The size of a text drawn in a comment's font.
QSize DrawnSize(const CBlockComment& comment) {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    DeviceContext dc(painter);
    dc.SelectFont(CommentFont(comment.m_logFont));
    return dc.GetTextExtent(comment.m_strText);
}

QPoint Centre(const CBlockObj& b) { return b.m_ptPos + QPoint(b.m_nWidth / 2, b.m_nHeight / 2); }
QPoint Centre(const CBlockComment& c) {
    return c.m_ptPos + QPoint(c.m_sizeBox.width() / 2, c.m_sizeBox.height() / 2);
}

class AreaEdgeTest : public ::testing::Test {
protected:
    AreaEdgeTest() : editor(doc, host), ops(editor, host, ui) {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_sizePage = kPage;
        doc.m_rcExtent = {0, 0, kPage.width(), kPage.height()};
        editor.SetOperations(&ops);
        editor.OnInitialUpdate();
        ops.SetDiagramClipboard(&clip);
    }

    CBlockObj* Place(int nType, QPoint pt) {
        std::unique_ptr<CBlockObj> p = ops.CreateBlockByType(nType);
        p->m_ptPos = p->m_ptOrigPos = pt;
        p->m_nWidth = 25;
        p->m_nHeight = p->m_nInputCount == 4 ? 40 : 36;
        return doc.AddObject(std::move(p));
    }
    QPoint PinPoint(const CBlockObj& b, int nPin) const {
        DiagramRect rc;
        EXPECT_TRUE(doc.GetObjectPinRect(rc, &b, nPin));
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    CConnectLineObj* Connect(const CBlockObj& from, const CBlockObj& to, int nInput) {
        const size_t n = doc.m_listLines.size();
        ops.ConnectStep(PinPoint(from, kFirstOutputSlot));
        ops.ConnectStep(PinPoint(to, nInput));
        return doc.m_listLines.size() > n ? doc.m_listLines.back().get() : nullptr;
    }
    CBlockComment* ClickComment(QPoint pt) {
        if (editor.m_nEditMode != MODE_INSERT_COMMENT) ops.OnCommand(cmd::InsertComments);
        const size_t n = doc.m_listComments.size();
        editor.OnLButtonDown(pt, kLeftHeld);
        editor.OnLButtonUp(pt, {});
        editor.OnSelection();
        return doc.m_listComments.size() > n ? doc.m_listComments.back().get() : nullptr;
    }
    void Click(QPoint pt) {
        editor.OnLButtonDown(pt, kLeftHeld);
        editor.OnLButtonUp(pt, {});
    }
    void Keys(int nKey, int nTimes) {
        for (int i = 0; i < nTimes; ++i) editor.OnKeyDown(nKey, false);
    }
    void EditComment(CBlockComment& comment, const QString& strText) {
        ops.SetCommentSheetRunner([strText](CInsCommentsData& data) {
            data.OnInitDialog();
            data.m_strText = strText;
            data.OnOK();
            return true;
        });
        ops.OpenCommentProperties(comment);
    }
    QSize Pages() const { return QSize(doc.m_nPageLayout[0], doc.m_nPageLayout[1]); }

    // OK in the Page Layout dialog with the counts as they are: accepted with
    // no message, and the grid and the drawing area stay.
    void ExpectPageLayoutKeeps(const std::string& strWhat) {
        const QSize pages = Pages();
        const DiagramRect extent = doc.m_rcExtent;
        ops.SetPageLayoutRunner([this](CPageLayoutData& data) {
            bool bCancel = false;
            return data.OnOK(doc, ui, &bCancel);
        });
        ops.OnPageLayout();
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{}) << strWhat;
        EXPECT_EQ(Pages(), pages) << strWhat;
        EXPECT_EQ(doc.m_rcExtent, extent) << strWhat;
    }

    CDorvaDoc doc{nullptr};
    FakeViewHost host;
    ScriptedUiServices ui;
    CViewEditor editor;
    CViewEditOps ops;
    MemoryClipboard clip;
};

// A comment clicked in at the right edge, and one saved with its box ending
// on the edge: its text fits inside, a click selects it with no message, the
// arrow keys move it, and its sheet's OK keeps one page.
TEST_F(AreaEdgeTest, ACommentAtTheRightEdgeShowsItsTextSelectsMovesAndKeepsOnePage) {
    for (const bool bSaved : {false, true}) {
        SCOPED_TRACE(bSaved ? "saved on the edge" : "clicked in at the edge");
        doc.m_listComments.clear();
        editor.ForgetDocumentObjects();
        doc.SetPageGrid(1, 1);
        CBlockComment* pComment = ClickComment({998, 300});
        ASSERT_NE(pComment, nullptr);
        CBlockComment& c = *pComment;
        EXPECT_EQ(c.m_sizeBox, DrawnSize(c));
        if (bSaved) c.m_ptPos.setX(kPage.width() - c.m_sizeBox.width());
        const int x = c.m_ptPos.x();
        const QSize box = c.m_sizeBox;
        if (!bSaved) EXPECT_LT(x + c.m_sizeBox.width() + 4, kPage.width());
        ui.nBeeps = 0;
        Click(Centre(c));
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});
        EXPECT_EQ(ui.nBeeps, 0);
        EXPECT_EQ(editor.SelectedComments(), std::vector<CBlockComment*>{&c});
        Keys(Qt::Key_Left, 10);
        EXPECT_EQ(c.m_ptPos.x(), x - 10);
        for (const QString& strText : {QStringLiteral("Comment"), QStringLiteral("Note")}) {
            EditComment(c, strText);
            EXPECT_EQ(Pages(), QSize(1, 1)) << strText.toStdString();
            EXPECT_EQ(c.m_sizeBox, box) << strText.toStdString();
        }
        EXPECT_EQ(FirstOutside(doc), "");
        ExpectPageLayoutKeeps("comment");
    }
}

// A block of a file made where the area was larger lies past the right edge:
// a click selects it with no message, a step back towards the area is kept,
// and only a step further out is undone.
TEST_F(AreaEdgeTest, ABlockPastTheEdgeSelectsAndMovesBackButNoFurther) {
    CBlockObj* pBlock = Place(300, {kPage.width() - 15, 300});
    Click(Centre(*pBlock));
    EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});
    EXPECT_EQ(ui.nBeeps, 0);
    EXPECT_EQ(editor.SelectedBlocks(), std::vector<CBlockObj*>{pBlock});
    Keys(Qt::Key_Right, 3);
    EXPECT_EQ(pBlock->m_ptPos.x(), kPage.width() - 15);
    Keys(Qt::Key_Down, 3);
    EXPECT_EQ(pBlock->m_ptPos, QPoint(kPage.width() - 15, 303));
    Keys(Qt::Key_Left, 40);
    EXPECT_EQ(pBlock->m_ptPos.x(), kPage.width() - 55);
    // Back inside, it keeps the move rule's margins again: a drag step out is undone.
    const QPoint pt = Centre(*pBlock);
    editor.OnLButtonDown(pt, kLeftHeld);
    editor.OnMouseMove(pt + QPoint(100, 0), pt, kLeftHeld, true);
    editor.OnLButtonUp(pt + QPoint(100, 0), {});
    EXPECT_EQ(pBlock->m_ptPos.x(), kPage.width() - 55);
    EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});
    EXPECT_EQ(FirstOutside(doc), "");
}

// A block dragged while a palette item is armed stops at the area's edge, as
// a drag in select mode does, whichever way it goes.
TEST_F(AreaEdgeTest, APlaceModeDragKeepsTheBlockInside) {
    const struct {
        QPoint step;
        const char* what;
    } cases[] = {
        {{-7, 0}, "left"}, {{0, -7}, "up"}, {{7, 0}, "right"}, {{0, 7}, "down"}, {{7, 7}, "down right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_listObjects.Truncate(0);
        editor.ForgetDocumentObjects();
        CBlockObj* pBlock = Place(300, {500, 400});
        editor.SelectBlock(*pBlock);
        editor.OnToolChanged(1, 304);
        QPoint pt = Centre(*pBlock);
        const QPoint ptStart = pt;
        editor.OnLButtonDown(pt, kLeftHeld);
        // The pointer stays on the block while it follows, and past the edge once it stops.
        for (int i = 0; i < 200; ++i) {
            pt += c.step;
            editor.OnMouseMove(pt, pt, kLeftHeld, true);
        }
        editor.OnLButtonUp(pt, {});
        EXPECT_EQ(FirstOutside(doc), "");
        EXPECT_NE(pBlock->m_ptPos, ptStart - QPoint(pBlock->m_nWidth / 2, pBlock->m_nHeight / 2));
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});
        EXPECT_EQ(doc.m_listObjects.size(), 1u);
    }
}

// Align to a block at the right edge: a comment wider than the block stops
// where it still lies inside, and the grid holds everything.
TEST_F(AreaEdgeTest, AlignToABlockAtTheRightEdgeLeavesNothingOutside) {
    CBlockObj* pEdge = Place(300, {kPage.width() - 25 - 6, 100});
    CBlockObj* pOther = Place(300, {200, 300});
    CBlockComment* pComment = AddComment(doc, {300, 500}, {80, 16});
    Connect(*pOther, *pEdge, 0);
    editor.SelectBlock(*pEdge);
    editor.SelectBlock(*pOther);
    editor.SelectComment(*pComment);
    ops.AlignSelection(0);
    EXPECT_EQ(pOther->m_ptPos.x(), pEdge->m_ptPos.x());
    EXPECT_GT(pComment->m_ptPos.x(), 300);
    EXPECT_EQ(FirstOutside(doc), "");
    ExpectPageLayoutKeeps("align");
}

// A line cut into a connector pair beside blocks at the right and the left
// edge: the connectors and their lines lie inside.
TEST_F(AreaEdgeTest, AConnectorPairBesideBlocksAtTheEdgesLiesInside) {
    CBlockObj* pDriver = Place(300, {kPage.width() - 25 - 6, 300});
    CBlockObj* pDriven = Place(300, {6, 500});
    CConnectLineObj* pLine = Connect(*pDriver, *pDriven, 0);
    ASSERT_NE(pLine, nullptr);
    editor.SelectLine(*pLine);
    editor.m_pCurLine = pLine;
    ops.SeparateConnection(*pLine);
    ASSERT_EQ(doc.m_listObjects.size(), 4u);
    EXPECT_EQ(doc.m_listLines.size(), 2u);
    EXPECT_EQ(FirstOutside(doc), "");
    ExpectPageLayoutKeeps("connectors");
}

// Connections between blocks placed by clicks at each edge of the area, and a
// block moved with its lines by the keys up to the right edge: every route
// point lies inside.
TEST_F(AreaEdgeTest, LinesOfBlocksAtTheEdgesStayInside) {
    editor.OnToolChanged(1, 300);
    const QPoint clicks[] = {{1, 400}, {999, 400}, {500, 1}, {500, 799},
                             {1, 1},   {999, 799}, {999, 1}, {1, 799}};
    for (const QPoint& pt : clicks) editor.OnLButtonDown(pt, kLeftHeld), editor.OnLButtonUp(pt, {});
    editor.OnSelection();
    ASSERT_EQ(doc.m_listObjects.size(), std::size(clicks));
    std::vector<CBlockObj*> blocks;
    for (const auto& p : doc.m_listObjects) blocks.push_back(p.get());
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t k = 0; k < blocks.size(); ++k)
            if (i != k) Connect(*blocks[i], *blocks[k], int(i % 4));
    EXPECT_GT(doc.m_listLines.size(), 4u);
    EXPECT_EQ(FirstOutside(doc), "");

    Click(Centre(*blocks[0]));
    Keys(Qt::Key_Right, 1100);
    Keys(Qt::Key_Down, 900);
    EXPECT_GT(blocks[0]->m_ptPos.x(), 900);
    EXPECT_EQ(FirstOutside(doc), "");
    EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});
    ExpectPageLayoutKeeps("lines");
}

// A paste clicked exactly one block width left of the right edge, or one
// block height above the bottom: what is pasted lies inside the grid after
// the paste, and Page Layout keeps the counts.
TEST_F(AreaEdgeTest, APasteEndingOnTheAreasEdgeEndsInside) {
    for (const bool bRight : {true, false}) {
        SCOPED_TRACE(bRight ? "right" : "bottom");
        doc.m_listObjects.Truncate(0);
        editor.ForgetDocumentObjects();
        doc.SetPageGrid(1, 1);
        CBlockObj* pBlock = Place(300, {100, 100});
        editor.SelectBlock(*pBlock);
        ops.OnEditCopy();
        editor.m_ptLastDown = bRight ? QPoint(kPage.width() - pBlock->m_nWidth, 300)
                                     : QPoint(300, kPage.height() - pBlock->m_nHeight);
        ops.OnEditPaste();
        ASSERT_EQ(doc.m_listObjects.size(), 2u);
        EXPECT_EQ(FirstOutside(doc), "");
        ExpectPageLayoutKeeps(bRight ? "right" : "bottom");
    }
}

// A comment whose box ends exactly on a page boundary of a diagram two pages
// wide, pasted there or edited to end there, needs no third page.
TEST_F(AreaEdgeTest, ACommentEndingOnAPageBoundaryAddsNoPage) {
    doc.SetPageGrid(2, 1);
    CBlockComment* pSource = AddComment(doc, {100, 100}, {60, 16});
    pSource->m_logFont.lfHeight = 16;
    editor.SelectComment(*pSource);
    ops.OnEditCopy();
    editor.m_ptLastDown = QPoint(2 * kPage.width() - 60, 300);
    ops.OnEditPaste();
    ASSERT_EQ(doc.m_listComments.size(), 2u);
    EXPECT_EQ(Pages(), QSize(2, 1));

    CBlockComment& edited = *pSource;
    EditComment(edited, QStringLiteral("Note"));
    edited.m_ptPos = QPoint(2 * kPage.width() - edited.m_sizeBox.width(), 500);
    EditComment(edited, QStringLiteral("Pump"));
    EXPECT_EQ(Pages(), QSize(2, 1));
    EXPECT_EQ(FirstOutside(doc), "");
}

}  // namespace
