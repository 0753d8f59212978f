// Page Layout as a user meets it after clicking a comment in at the drawing
// area's right edge: F9 and a click a few units left of the edge put the
// comment's box on the edge, and the counts typed into the Page Layout
// dialog (opened with its toolbar button, ended with Enter) become the
// document's pages exactly, growing across, down and both and back to one
// page, with no message.
#include <X11/keysym.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "model/blockcomment.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "view/pagelayoutdlg.h"
#include "xprojectfixture.h"

namespace {

class XPageLayout : public XProjectEditor {
protected:
    // A new project of one page with a block; its view scrolled to the
    // drawing area's right edge with clicks on the scroll bar.
    void StartOnePageWithABlock() {
        ASSERT_NO_FATAL_FAILURE(NewProject());
        ASSERT_EQ(pDoc->m_nPageLayout[0], 1);
        ASSERT_EQ(pDoc->m_nPageLayout[1], 1);
        std::unique_ptr<CBlockObj> pBlock = CreateBlockByType(300, nullptr);
        pBlock->m_ptPos = pBlock->m_ptOrigPos = QPoint(200, 200);
        pDoc->AddObject(std::move(pBlock));
        pView->viewport()->update();

        ASSERT_NO_FATAL_FAILURE(ScrollToRightEdge());
    }

    // F9, a click at a document point of the scrolled view, and F9 again.
    void ClickCommentInAndLeave(QPoint ptDocument) {
        ASSERT_NO_FATAL_FAILURE(ClickCommentIn(ptDocument));
        KeyByX(XK_F9);
        Settle();
    }

    // Page Layout's toolbar button, the counts typed into its two edits and Enter.
    void LayOutPages(int nAcross, int nDown) {
        QAction* pAction = Frame()->Action(cmd::PageLayout);
        auto* pButton = qobject_cast<QToolButton*>(Frame()->ToolBar()->widgetForAction(pAction));
        ASSERT_NE(pButton, nullptr);
        bool bAnswered = false;
        QTimer watch;
        AnswerOnScreen<CPageLayoutDlg>(watch, bAnswered, [nAcross, nDown](CPageLayoutDlg& dialog) {
            if (!TypeCount(*dialog.AcrossEdit(), nAcross) || !TypeCount(*dialog.DownEdit(), nDown))
                return false;
            KeyByX(XK_Return);
            return WaitFor([&dialog] { return !dialog.isVisible(); });
        });
        ASSERT_TRUE(ClickByX(*pButton, pButton->rect().center()));
        ASSERT_TRUE(WaitFor([&] { return !watch.isActive(); })) << "the button shows no Page Layout dialog";
        ASSERT_TRUE(bAnswered) << "the counts could not be typed and entered";
        Settle();
    }

    // A click into the edit, Ctrl+A and the count's digit typed over the text.
    static bool TypeCount(QLineEdit& edit, int nCount) {
        if (nCount < 1 || nCount > 9 || !ClickByX(edit, edit.rect().center())) return false;
        KeyByX(XK_a, XK_Control_L);
        KeyByX(XK_0 + nCount);
        return WaitFor([&] { return edit.text() == QString::number(nCount); });
    }
};

TEST_F(XPageLayout, ACommentAtTheRightEdgeKeepsTheCountsTyped) {
    ASSERT_NO_FATAL_FAILURE(StartOnePageWithABlock());
    const QSize page = pDoc->m_sizePage;
    ASSERT_NO_FATAL_FAILURE(ClickCommentInAndLeave(QPoint(page.width() - 3, 300)));
    const CBlockComment& comment = *pDoc->m_listComments.back();
    ASSERT_EQ(comment.m_ptPos.x() + comment.m_sizeBox.width() + 5, page.width())
        << "the comment's box ends 5 units inside the drawing area's right edge";

    const struct { int nAcross, nDown; } grids[] = {{1, 2}, {2, 1}, {2, 2}, {1, 1}};
    for (const auto& g : grids) {
        const std::string strGrid = std::to_string(g.nAcross) + " x " + std::to_string(g.nDown);
        LayOutPages(g.nAcross, g.nDown);
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{}) << strGrid;
        EXPECT_EQ(pDoc->m_nPageLayout[0], g.nAcross) << strGrid;
        EXPECT_EQ(pDoc->m_nPageLayout[1], g.nDown) << strGrid;
        EXPECT_EQ(pDoc->m_rcExtent, (DiagramRect{0, 0, g.nAcross * page.width(), g.nDown * page.height()}))
            << strGrid;
    }
}

}  // namespace
