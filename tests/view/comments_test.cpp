// Comments: insert-comment mode, new comments, and the comment sheet with its results.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "model/blockcomment.h"
#include "model/commentdrawing.h"
#include "otherscreenprojects.h"
#include "platform/dc.h"
#include "view/commentsheet.h"
#include "view/dorvaview.h"
#include "view/inscommentsdata.h"
#include "viewopsfixture.h"

namespace {

// Width and cell height of a text in a comment's font, measured as the comment is drawn.
QSize Extent(const LogFontRecord& lf, const QString& strText) {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    DeviceContext dc(painter);
    dc.SelectFont(CommentFont(lf));
    return dc.GetTextExtent(strText);
}

class CommentsTest : public ViewOpsTest {
protected:
    // The size of "Comment" in a new comment's own font (12 points at 96 dots
    // per inch), as the comment draws it.
    static QSize NewCommentSize() {
        LogFontRecord lf = CBlockComment().m_logFont;
        lf.lfHeight = 16;
        return Extent(lf, QStringLiteral("Comment"));
    }
    // A sheet that types the text and presses OK (or Cancel).
    void ScriptSheet(const QString& strText, bool bOk = true) {
        ops.SetCommentSheetRunner([this, strText, bOk](CInsCommentsData& data) {
            ++nSheets;
            shown = data;
            data.OnInitDialog();
            data.m_strText = strText;
            if (bOk) data.OnOK();
            return bOk;
        });
    }
    CBlockComment* Insert(QPoint pt) {
        editor.m_nEditMode = MODE_INSERT_COMMENT;
        const size_t n = doc.m_listComments.size();
        ops.InsertComment(pt);
        return doc.m_listComments.size() > n ? doc.m_listComments.back().get() : nullptr;
    }

    int nSheets = 0;
    CInsCommentsData shown;
};

TEST_F(CommentsTest, InsertCommentsTogglesTheMode) {
    bool bEnabled = false, bChecked = true;
    ASSERT_TRUE(ops.OnUpdateCommand(cmd::InsertComments, bEnabled, bChecked));
    EXPECT_TRUE(bEnabled);
    EXPECT_FALSE(bChecked);
    ASSERT_TRUE(ops.OnCommand(cmd::InsertComments));
    EXPECT_EQ(editor.m_nEditMode, MODE_INSERT_COMMENT);
    EXPECT_EQ(host.nCursor, ViewCursor::kInsertComment);
    ops.OnUpdateCommand(cmd::InsertComments, bEnabled, bChecked);
    EXPECT_TRUE(bChecked);
    // Again: back to selection, without a repaint or a cursor change.
    const int nRepaints = host.nRepaints;
    host.nCursor = -1;
    ops.OnCommand(cmd::InsertComments);
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
    EXPECT_EQ(host.nCursor, -1);
    EXPECT_EQ(host.nRepaints, nRepaints);
    // From simulation: simulation is left first.
    editor.m_nEditMode = MODE_SIMULATION;
    ops.OnCommand(cmd::InsertComments);
    EXPECT_EQ(host.nSimulationToggles, 1);
    EXPECT_EQ(editor.m_nEditMode, MODE_INSERT_COMMENT);
    // F9 reaches the command through the view's queue.
    editor.OnKeyDown(Qt::Key_F9, false);
    EXPECT_EQ(host.viewCommands, std::vector<int>{cmd::InsertComments});
}

TEST_F(CommentsTest, ClicksInsertCommentsSizedAsTheWord) {
    AddBlock(doc, 300, {100, 100});
    editor.SelectBlock(*doc.m_listObjects.front());
    const int nSnapshots = Snapshots();
    editor.m_nEditMode = MODE_INSERT_COMMENT;
    editor.OnLButtonDown({500, 400}, MouseKeys{true, false});
    ASSERT_EQ(doc.m_listComments.size(), 1u);
    const CBlockComment& c = *doc.m_listComments.front();
    EXPECT_EQ(c.m_ptPos, QPoint(500, 400));
    EXPECT_EQ(c.m_ptOrigPos, QPoint(500, 400));
    EXPECT_EQ(c.m_sizeBox, NewCommentSize());
    EXPECT_EQ(c.m_strText, QStringLiteral("Comment"));
    EXPECT_EQ(c.m_logFont.lfHeight, 16);  // 12 points at 96 dots per inch
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(editor.SelectedBlocks().empty());
    EXPECT_EQ(editor.m_nEditMode, MODE_INSERT_COMMENT);
    // Each click inserts another.
    editor.OnLButtonDown({600, 400}, MouseKeys{true, false});
    EXPECT_EQ(doc.m_listComments.size(), 2u);
    EXPECT_EQ(Snapshots(), nSnapshots + 2);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CommentsTest, CommentsKeepInsideTheBaseAndOffBlocks) {
    const QSize s = NewCommentSize();
    // Near the edges the point is pulled into (w/2, h, 1000 - w - 5, 800 - h - 10),
    // at least 5 units from the left and 13 from the top: where the move rule
    // holds the comment inside.
    EXPECT_EQ(Insert({1, 1})->m_ptPos, QPoint(std::max(5, s.width() / 2), std::max(13, s.height())));
    EXPECT_EQ(Insert({999, 799})->m_ptPos, QPoint(1000 - s.width() - 5, 800 - s.height() - 10));
    // Outside: the beep and message 339, no comment and no snapshot.
    const int nSnapshots = Snapshots();
    EXPECT_EQ(Insert({1000, 400}), nullptr);
    EXPECT_EQ(ui.nBeeps, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText,
              QStringLiteral("ERROR: Block can not be placed out side of the FBD base"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::stop);
    // On a block or beside its pins: nothing.
    AddBlock(doc, 300, {300, 300});
    EXPECT_EQ(Insert({310, 310}), nullptr);
    EXPECT_EQ(Insert({293, 310}), nullptr);
    EXPECT_EQ(Snapshots(), nSnapshots);
    EXPECT_EQ(doc.m_listComments.size(), 2u);
    // A resolution of 120 dots per inch makes the font 16 * 120 / 96 = 20 high.
    class HiDpiHost : public FakeViewHost {
    public:
        int LogicalDpiY() const override { return 120; }
    } hiDpi;
    CViewEditOps hiDpiOps(editor, hiDpi, ui);
    EXPECT_EQ(hiDpiOps.CreateComment({500, 500})->m_logFont.lfHeight, 20);
}

TEST_F(CommentsTest, SheetTakesTwoLines) {
    CBlockComment* c = Insert({100, 100});
    c->m_crText = 0x0000FF;
    editor.m_pCurComment = c;
    const int nSnapshots = Snapshots();
    doc.SetModifiedFlag(false);
    ScriptSheet(QStringLiteral("ab\r\nabcdef"));
    ops.OpenCommentProperties(*c);
    // The page was filled from the comment.
    EXPECT_EQ(shown.m_strText, QStringLiteral("Comment"));
    EXPECT_EQ(shown.m_crColor, 0x0000FFu);
    EXPECT_EQ(shown.m_lfFont, c->m_logFont);
    // Two text heights high, as wide as the wider of "abcdef" and "Comment".
    const int nCell = Extent(c->m_logFont, QStringLiteral("ab")).height();
    const int nWide = std::max(Extent(c->m_logFont, QStringLiteral("abcdef")).width(),
                               Extent(c->m_logFont, QStringLiteral("Comment")).width());
    EXPECT_EQ(c->m_strText, QStringLiteral("ab\r\nabcdef"));
    EXPECT_EQ(c->m_nLineCount, 2);
    EXPECT_EQ(c->m_sizeBox, QSize(nWide, 2 * nCell));
    EXPECT_EQ(c->m_crText, 0x0000FFu);
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_nPageLayout[0], 1);
    EXPECT_EQ(host.nScrollSizeUpdates, 0);
    // A long line also widens past "Comment".
    ScriptSheet(QStringLiteral("a much longer line than the word"));
    ops.OpenCommentProperties(*c);
    EXPECT_EQ(c->m_sizeBox.width(), Extent(c->m_logFont, c->m_strText).width());
    EXPECT_EQ(c->m_nLineCount, 1);
}

TEST_F(CommentsTest, EmptyTextDeletesTheComment) {
    CBlockComment* c = Insert({100, 100});
    CBlockComment* other = Insert({300, 100});
    editor.SelectComment(*c);
    editor.m_pCurComment = c;
    doc.SetModifiedFlag(false);
    const int nSnapshots = Snapshots();
    ScriptSheet(QString());
    ops.OpenCommentProperties(*c);
    ASSERT_EQ(doc.m_listComments.size(), 1u);
    EXPECT_EQ(doc.m_listComments.front().get(), other);
    EXPECT_TRUE(editor.SelectedComments().empty());
    EXPECT_EQ(editor.m_pCurComment, nullptr);
    // An edit like any other: marked and undoable.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    // In simulation, the last thing on the diagram gone ends the simulation.
    editor.m_nEditMode = MODE_SIMULATION;
    ops.OpenCommentProperties(*other);
    EXPECT_TRUE(doc.m_listComments.empty());
    EXPECT_EQ(host.nSimulationToggles, 1);
}

TEST_F(CommentsTest, CancelAndUnchangedOkLeaveTheDocument) {
    CBlockComment* c = Insert({100, 100});
    const int nSnapshots = Snapshots();
    doc.SetModifiedFlag(false);
    ScriptSheet(QStringLiteral("changed"), false);
    ops.OpenCommentProperties(*c);
    EXPECT_EQ(nSheets, 1);
    EXPECT_EQ(c->m_strText, QStringLiteral("Comment"));
    // OK on the unchanged text (now measured in its own font) sizes the box once...
    ScriptSheet(QStringLiteral("Comment"));
    ops.OpenCommentProperties(*c);
    const int nAfterFirstOk = Snapshots();
    // ...and a second OK changes nothing: no step to undo.
    ops.OpenCommentProperties(*c);
    EXPECT_EQ(Snapshots(), nAfterFirstOk);
    EXPECT_LE(nAfterFirstOk, nSnapshots + 1);
}

TEST_F(CommentsTest, LongCommentGrowsThePages) {
    CBlockComment* c = Insert({900, 700});
    const QString strLong = QStringLiteral("a line long enough to pass the right edge of the page");
    ScriptSheet(strLong + QStringLiteral("\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8"));
    ops.OpenCommentProperties(*c);
    const int nRight = c->m_ptPos.x() + c->m_sizeBox.width();
    const int nBottom = c->m_ptPos.y() + c->m_sizeBox.height();
    ASSERT_GT(nRight, 1000);
    ASSERT_GT(nBottom, 800);
    EXPECT_EQ(doc.m_nPageLayout[0], nRight / 1000 + 1);
    EXPECT_EQ(doc.m_nPageLayout[1], nBottom / 800 + 1);
    EXPECT_EQ(doc.m_rcExtent.right, doc.m_nPageLayout[0] * 1000);
    EXPECT_EQ(doc.m_rcExtent.bottom, doc.m_nPageLayout[1] * 800);
    EXPECT_EQ(host.nScrollSizeUpdates, 1);
    // Pages never shrink.
    doc.m_nPageLayout[0] = 5;
    ScriptSheet(strLong + QStringLiteral("!"));
    ops.OpenCommentProperties(*c);
    EXPECT_EQ(doc.m_nPageLayout[0], 5);
    EXPECT_EQ(doc.m_rcExtent.right, 5000);
}

// A comment clicked in at the right edge ends 5 units inside the drawing
// area's edge; another comment grown past the bottom adds the rows it needs
// and no column.
TEST_F(CommentsTest, ACommentOnTheRightEdgeAddsNoColumnWhenAnotherGrowsPastTheBottom) {
    AddBlock(doc, 300, {100, 100});
    const CBlockComment* pEdge = Insert({997, 300});
    ASSERT_NE(pEdge, nullptr);
    ASSERT_EQ(pEdge->m_ptPos.x() + pEdge->m_sizeBox.width(), 995);
    CBlockComment* pLow = Insert({100, 700});
    ASSERT_NE(pLow, nullptr);
    ScriptSheet(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8"));
    ops.OpenCommentProperties(*pLow);
    const int nBottom = pLow->m_ptPos.y() + pLow->m_sizeBox.height();
    ASSERT_GT(nBottom, 800);
    EXPECT_EQ(doc.m_nPageLayout[0], 1);
    EXPECT_EQ(doc.m_nPageLayout[1], nBottom / 800 + 1);
    EXPECT_EQ(doc.m_rcExtent, (DiagramRect{0, 0, 1000, doc.m_nPageLayout[1] * 800}));
}

// A comment of a project made on another screen edited to reach below the
// last page, or below a drawing area smaller than one page: the pages grow
// over every placed object.
TEST_F(CommentsTest, GrowingPagesKeepsEveryObjectOfAProjectMadeOnAnotherScreenInside) {
    const struct {
        const OtherScreenProject& made;
        QPoint ptComment;
        int nAcross, nDown;
        DiagramRect rcAfter;
    } cases[] = {
        {kMadeOnLargerScreen, {100, 700}, 3, 2, {0, 0, 3000, 1600}},
        {kMadeOnSmallerScreen, {100, 500}, 1, 1, {0, 0, 1000, 800}},
    };
    for (const auto& c : cases) {
        editor.DeselectAll();
        doc.DeleteContents();
        c.made.GiveTo(doc);
        const CBlockObj* pBlock = AddBlock(doc, 300, c.made.ptBlock);
        CBlockComment* pComment = Insert(c.ptComment);
        ASSERT_NE(pComment, nullptr) << c.made.what;
        ScriptSheet(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8"));
        ops.OpenCommentProperties(*pComment);
        const int nBottom = pComment->m_ptPos.y() + pComment->m_sizeBox.height();
        ASSERT_GT(nBottom, std::min(c.made.rcMade.bottom, 800)) << c.made.what;
        EXPECT_EQ(doc.m_nPageLayout[0], c.nAcross) << c.made.what;
        EXPECT_EQ(doc.m_nPageLayout[1], c.nDown) << c.made.what;
        EXPECT_EQ(doc.m_rcExtent, c.rcAfter) << c.made.what;
        EXPECT_LT(pBlock->m_ptPos.x() + pBlock->m_nWidth, doc.m_rcExtent.right) << c.made.what;
        EXPECT_LT(nBottom, doc.m_rcExtent.bottom) << c.made.what;
    }
}

TEST(CommentFontTest, LogFontAndQFontRoundTrip) {
    TestApplication();
    LogFontRecord lf;
    lf.lfHeight = -20;
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    lf.SetFaceName(QStringLiteral("DejaVu Serif"));
    const QFont font = FontFromLogFont(lf, 96);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 15.0);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(LogFontFromFont(font, 96), lf);
    // A cell height (positive) comes back as the same number of pixels.
    lf.lfHeight = 16;
    EXPECT_EQ(LogFontFromFont(FontFromLogFont(lf, 120), 120).lfHeight, -16);
}

// ---- The sheet, offscreen

class CommentSheetTest : public ::testing::Test {
protected:
    CommentSheetTest() {
        TestApplication();
        data.m_strText = QStringLiteral("first\r\nsecond");
        data.m_crColor = 0x00FF00;
        data.m_lfFont = LogFontRecord{};
    }
    CInsCommentsData data;
};

TEST_F(CommentSheetTest, ShowsTheTextAndTypesTwoLines) {
    CInsCommentsPropSh sheet(QStringLiteral("Property"), nullptr, data);
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Property"));
    QPlainTextEdit* pEdit = sheet.Page().TextEdit();
    EXPECT_EQ(pEdit->toPlainText(), QStringLiteral("first\nsecond"));
    EXPECT_EQ(pEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(sheet.Button(1)->text(), QStringLiteral("OK"));
    EXPECT_EQ(sheet.Button(2)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(sheet.Button(9)->text(), QStringLiteral("Help"));
    EXPECT_EQ(sheet.Button(12321), nullptr);  // no Apply
    // Help does nothing.
    QTest::mouseClick(sheet.Button(9), Qt::LeftButton);
    EXPECT_TRUE(sheet.isVisible());
    pEdit->clear();
    QTest::keyClicks(pEdit, QStringLiteral("ab"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    QTest::keyClicks(pEdit, QStringLiteral("abcdef"));
    QTest::mouseClick(sheet.Button(1), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(data.m_strText, QStringLiteral("ab\r\nabcdef"));
    EXPECT_EQ(data.m_nLineCount, 2);
    EXPECT_EQ(data.m_nHeight, 2 * Extent(data.m_lfFont, QStringLiteral("ab")).height());
    EXPECT_EQ(data.m_nWidth, std::max(Extent(data.m_lfFont, QStringLiteral("abcdef")).width(),
                                      Extent(data.m_lfFont, QStringLiteral("Comment")).width()));
}

TEST_F(CommentSheetTest, EscInTheEditCancels) {
    CInsCommentsPropSh sheet(QStringLiteral("Property"), nullptr, data);
    sheet.show();
    QTest::keyClicks(sheet.Page().TextEdit(), QStringLiteral("more"));
    QTest::keyClick(sheet.Page().TextEdit(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(data.m_strText, QStringLiteral("first\r\nsecond"));
}

TEST_F(CommentSheetTest, FontButtonChoosesTheFontCommittedOnOk) {
    const LogFontRecord original = data.m_lfFont;
    for (const bool bOk : {false, true}) {
        SCOPED_TRACE(bOk);
        CInsCommentsPropSh sheet(QStringLiteral("Property"), nullptr, data);
        QFont shownFont;
        sheet.Page().SetFontChooser([&shownFont](QFont& font, QColor& colour, QWidget*) {
            shownFont = font;
            font.setPointSize(24);
            colour = QColor(255, 0, 0);
            return true;
        });
        sheet.show();
        QTest::mouseClick(sheet.Page().FontButton(), Qt::LeftButton);
        EXPECT_EQ(shownFont.family(), QStringLiteral("Arial"));
        QTest::mouseClick(sheet.Button(bOk ? 1 : 2), Qt::LeftButton);
        if (!bOk) {
            EXPECT_EQ(data.m_lfFont, original);
            EXPECT_EQ(data.m_crColor, 0x00FF00u);
        }
    }
    // 24 points at the sheet's resolution, red.
    const double dDpi = QApplication::primaryScreen()->logicalDotsPerInchY();
    EXPECT_EQ(data.m_lfFont.lfHeight, -int(std::lround(24.0 * dDpi / 72.0)));
    EXPECT_EQ(data.m_crColor, 0x0000FFu);
}

// ---- In the view: F9 and a double click on a comment

TEST(CommentViewTest, DoubleClickOpensTheSheetOfTheView) {
    TestApplication();
    ScriptedUiServices ui;
    CDorvaDoc doc{nullptr};
    CDorvaView view(doc);
    view.resize(800, 600);
    view.SetUiServices(&ui);
    view.show();
    ASSERT_TRUE(view.OnCommand(cmd::InsertComments));
    EXPECT_EQ(view.EditMode(), MODE_INSERT_COMMENT);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    ASSERT_EQ(doc.m_listComments.size(), 1u);
    view.OnCommand(cmd::InsertComments);
    EXPECT_EQ(view.EditMode(), MODE_SELECT);
    // The sheet opens modally; type a text and press OK.
    QTimer::singleShot(0, [] {
        auto* pSheet = qobject_cast<CInsCommentsPropSh*>(QApplication::activeModalWidget());
        ASSERT_NE(pSheet, nullptr);
        pSheet->Page().TextEdit()->setPlainText(QStringLiteral("from the view"));
        pSheet->accept();
    });
    const QPoint ptComment = doc.m_listComments.front()->m_ptPos + QPoint(2, 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, ptComment);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, ptComment);
    ASSERT_EQ(doc.m_listComments.size(), 1u);
    EXPECT_EQ(doc.m_listComments.front()->m_strText, QStringLiteral("from the view"));
}

}  // namespace
