// A comment at the drawing area's right edge as a user meets it: clicked in
// with F9 a few units left of the edge, or opened from a project file whose
// comment box ends on the edge. Its whole text lies inside the area in the
// font it is drawn in; a plain click selects it without a message, the Left
// arrow key moves it, and OK in its sheet, with the text kept or changed,
// leaves the one page and the area as they are.
#include <X11/keysym.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/blockcomment.h"
#include "model/commentdrawing.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "platform/dc.h"
#include "toolkit/standardbuttons.h"
#include "view/commentsheet.h"
#include "view/dorvaview.h"
#include "xprojectfixture.h"

namespace {

// The move rule keeps a comment's box this far inside the area's edges.
constexpr int kMoveMargin = 4;
// A pixel of a glyph of black text: drawn over the grey of the page and of
// the comment's background, only glyphs are this dark.
bool IsInk(QColor colour) { return qGray(colour.rgb()) < 100; }

// A new comment's font height: 12 points at the screen's resolution.
int TwelvePoints() {
    return int(std::lround(12.0 * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72.0));
}

// A comment's text as it is drawn: each line in the comment's own font.
QSize DrawnTextSize(const CBlockComment& comment) {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    DeviceContext dc(painter);
    dc.SelectFont(CommentFont(comment.m_logFont));
    const QStringList lines = comment.m_strText.split(QStringLiteral("\r\n"));
    int nWidth = 0;
    for (const QString& strLine : lines) nWidth = std::max(nWidth, dc.GetTextExtent(strLine).width());
    return QSize(nWidth, int(lines.size()) * dc.GetTextExtent(comment.m_strText).height());
}

// The ink in a rectangle of an image: the count of its pixels and the
// rightmost column holding one.
struct Ink {
    int nCount = 0;
    int nRight = -1;
};

Ink InkIn(const QImage& image, const QRect& rc) {
    Ink ink;
    const QRect inside = rc & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (IsInk(image.pixelColor(x, y))) {
                ++ink.nCount;
                ink.nRight = std::max(ink.nRight, x);
            }
    return ink;
}

// The ink of the comment's whole text: the comment drawn alone, as the view
// draws it, on an image of the page's grey.
int InkOfWholeText(const CBlockComment& comment) {
    constexpr int kPad = 4;
    CBlockComment alone = comment;
    alone.m_ptPos = QPoint(kPad, kPad);
    QImage image(DrawnTextSize(comment) + QSize(2 * kPad, 2 * kPad), QImage::Format_RGB32);
    image.fill(QColor(180, 180, 180));
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        DrawComment(alone, dc);
    }
    return InkIn(image, image.rect()).nCount;
}

std::string Describe(const CBlockComment& comment) {
    return "comment \"" + comment.m_strText.toStdString() + "\" at x " + std::to_string(comment.m_ptPos.x()) +
           ", box " + std::to_string(comment.m_sizeBox.width()) + " x " +
           std::to_string(comment.m_sizeBox.height());
}

class XCommentEdge : public XProjectEditor {
protected:
    static QPoint Centre(const CBlockComment& comment) {
        return comment.m_ptPos + QPoint(comment.m_sizeBox.width() / 2, comment.m_sizeBox.height() / 2);
    }

    // A comment clicked in at a document point of the scrolled view, and Esc back to select mode.
    void InsertCommentAt(QPoint ptDocument) {
        ASSERT_NO_FATAL_FAILURE(ClickCommentIn(ptDocument));
        ASSERT_NO_FATAL_FAILURE(EscapeToSelectMode());
    }

    // A project of one page across and down whose one comment, "Comment" in
    // 12 points, has a box of the given size ending on the area's right edge.
    QString SaveCommentOnTheEdge(const QString& strName, QSize sizeBox) {
        CDorvaDoc made{nullptr};
        auto pComment = std::make_unique<CBlockComment>();
        pComment->m_logFont.lfHeight = TwelvePoints();
        pComment->m_sizeBox = sizeBox;
        pComment->m_ptPos = pComment->m_ptOrigPos = QPoint(made.m_rcExtent.right - sizeBox.width(), 300);
        made.AddComment(std::move(pComment));
        const QString strPath = dir.filePath(strName);
        EXPECT_TRUE(made.OnSaveDocument(strPath));
        return strPath;
    }

    // File Open with the path chosen in its dialog.
    void OpenProject(const QString& strPath) {
        ui.openAnswers.push_back({strPath});
        Frame()->OnCommand(cmd::FileOpen);
        Settle();
        ASSERT_NO_FATAL_FAILURE(TakeActiveWindow());
        ASSERT_EQ(pDoc->m_strPathName, strPath) << "File Open did not open the project";
    }

    // The dark pixels of the comment's text on the screen: in the rows of
    // its text from its left up to the line the view draws on the area's
    // last column, their count and the rightmost column of the view holding one.
    Ink InkOnScreen(const CBlockComment& comment) const {
        const QImage shown = OnScreen(*pView->viewport());
        const QPoint ptTop = ToViewport(comment.m_ptPos);
        const int nBorder = ToViewport(QPoint(AreaWidth() - 1, 0)).x();
        return InkIn(shown,
                     QRect(ptTop, QPoint(nBorder - 1, ptTop.y() + DrawnTextSize(comment).height() - 1)));
    }

    // The comment's text, measured in its own font, lies in its box, and the
    // box inside the area by the move rule's margin.
    void ExpectTextInsideTheArea(const CBlockComment& comment, const std::string& strWhen) {
        const QSize text = DrawnTextSize(comment);
        EXPECT_GE(comment.m_sizeBox.width(), text.width())
            << strWhen << ": the box is narrower than the text drawn in the comment's font, " << text.width()
            << " units (" << Describe(comment) << ")";
        EXPECT_GE(comment.m_sizeBox.height(), text.height())
            << strWhen << ": the box is lower than the text drawn in the comment's font, " << text.height()
            << " units (" << Describe(comment) << ")";
        EXPECT_LT(comment.m_ptPos.x() + comment.m_sizeBox.width() + kMoveMargin, AreaWidth())
            << strWhen << ": the box reaches into the move rule's margin of the area's right edge "
            << AreaWidth() << " (" << Describe(comment) << ")";
    }

    // A plain left click on the comment: no message, and it is selected.
    void ClickToSelect(CBlockComment& comment, const std::string& strCase) {
        const int nBeeps = ui.nBeeps;
        const QPoint pt = ToViewport(Centre(comment));
        ASSERT_TRUE(pView->viewport()->rect().contains(pt)) << strCase;
        ASSERT_TRUE(ClickByX(*pView->viewport(), pt)) << strCase;
        Settle();
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{}) << strCase << ": a plain click on the comment";
        EXPECT_EQ(ui.nBeeps, nBeeps) << strCase << ": a plain click on the comment beeps";
        const std::vector<CBlockComment*>& selected = pView->Editor().SelectedComments();
        EXPECT_TRUE(std::ranges::find(selected, &comment) != selected.end())
            << strCase << ": the click does not select the comment";
    }

    // Ten presses of the Left arrow key move the comment ten units left.
    void MoveTenLeft(const CBlockComment& comment, const std::string& strCase) {
        const QPoint ptBefore = comment.m_ptPos;
        for (int i = 0; i < 10; ++i) {
            KeyByX(XK_Left);
            Settle();
        }
        EXPECT_EQ(comment.m_ptPos.x(), ptBefore.x() - 10)
            << strCase << ": ten presses of Left move the comment from x " << ptBefore.x() << " to x "
            << comment.m_ptPos.x();
        EXPECT_EQ(comment.m_ptPos.y(), ptBefore.y()) << strCase << ": Left x10 moves the comment up or down";
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{}) << strCase << ": Left x10";
    }

    // A double click on the comment opens its sheet; with a text given, it
    // is typed over the sheet's text; then OK.
    void OkInSheet(const CBlockComment& comment, const std::optional<QString>& strTyped) {
        bool bAnswered = false;
        QTimer watch;
        AnswerOnScreen<CInsCommentsPropSh>(watch, bAnswered, [&strTyped](CInsCommentsPropSh& sheet) {
            if (strTyped && !TypeText(*sheet.Page().TextEdit(), *strTyped)) return false;
            QPushButton* pOk = sheet.Button(SheetButton::kOk);
            if (!pOk || !ClickByX(*pOk, pOk->rect().center())) return false;
            return WaitFor([&sheet] { return !sheet.isVisible(); });
        });
        ASSERT_TRUE(DoubleClickByX(*pView->viewport(), ToViewport(Centre(comment))));
        ASSERT_TRUE(WaitFor([&] { return !watch.isActive(); })) << "the double click shows no comment sheet";
        ASSERT_TRUE(bAnswered) << "the sheet could not be answered with OK";
        Settle();
    }

    // A click into the edit, Ctrl+A and the text typed over it, in lower
    // case letters with Shift for capitals.
    static bool TypeText(QPlainTextEdit& edit, const QString& strText) {
        if (!ClickByX(edit, edit.rect().center())) return false;
        KeyByX(XK_a, XK_Control_L);
        for (const QChar c : strText) {
            const xcb_keysym_t key = c.toLower().unicode();
            KeyByX(key, c.isUpper() ? xcb_keysym_t(XK_Shift_L) : 0);
        }
        return WaitFor([&] { return edit.toPlainText() == strText; });
    }

    // OK in the sheet with the text kept, then with it changed to "Note":
    // one page across and down, the area as it was and the text inside it;
    // with the text kept, a box that held the text keeps its size.
    void ExpectSheetKeepsThePage(const CBlockComment& comment, const std::string& strCase) {
        const DiagramRect area = pDoc->m_rcExtent;
        const bool bBoxHeldText = comment.m_sizeBox.width() >= DrawnTextSize(comment).width() &&
                                  comment.m_sizeBox.height() >= DrawnTextSize(comment).height();
        const QSize sizeBefore = comment.m_sizeBox;
        struct Step {
            std::optional<QString> strTyped;
            const char* pszWhat;
        };
        for (const Step& step : {Step{std::nullopt, "OK with the text unchanged"},
                                 Step{QStringLiteral("Note"), "OK with the text changed to \"Note\""}}) {
            const std::string strWhen = strCase + ", " + step.pszWhat;
            ASSERT_NO_FATAL_FAILURE(OkInSheet(comment, step.strTyped)) << strWhen;
            EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{}) << strWhen;
            EXPECT_EQ(comment.m_strText.toStdString(),
                      step.strTyped.value_or(QStringLiteral("Comment")).toStdString())
                << strWhen;
            EXPECT_EQ(pDoc->m_nPageLayout[0], 1) << strWhen << ": pages across (" << Describe(comment) << ")";
            EXPECT_EQ(pDoc->m_nPageLayout[1], 1) << strWhen << ": pages down";
            EXPECT_EQ(pDoc->m_rcExtent, area)
                << strWhen << ": the drawing area is now " << pDoc->m_rcExtent.right << " x "
                << pDoc->m_rcExtent.bottom << ", was " << area.right << " x " << area.bottom;
            EXPECT_LE(comment.m_ptPos.x() + comment.m_sizeBox.width(), AreaWidth())
                << strWhen << ": the box runs out of the area (" << Describe(comment) << ")";
            if (!step.strTyped && bBoxHeldText)
                EXPECT_EQ(comment.m_sizeBox, sizeBefore)
                    << strWhen << ": the box size (" << Describe(comment) << ")";
        }
    }

    int AreaWidth() const { return pDoc->m_rcExtent.right - pDoc->m_rcExtent.left; }
};

TEST_F(XCommentEdge, ACommentClickedInAtTheRightEdgeLiesInsideAndMoves) {
    ASSERT_NO_FATAL_FAILURE(NewProject());
    ASSERT_EQ(pDoc->m_nPageLayout[0], 1);
    ASSERT_EQ(pDoc->m_nPageLayout[1], 1);
    ASSERT_NO_FATAL_FAILURE(ScrollToRightEdge());
    const DiagramRect area = pDoc->m_rcExtent;
    ASSERT_NO_FATAL_FAILURE(InsertCommentAt(QPoint(AreaWidth() - 3, 300)));
    CBlockComment& comment = *pDoc->m_listComments.back();
    const std::string strCase = "a comment clicked in 3 units left of the right edge";

    ExpectTextInsideTheArea(comment, strCase);
    // On the screen: every pixel of the text's glyphs shows, inside its box.
    const int nWholeInk = InkOfWholeText(comment);
    ASSERT_GT(nWholeInk, 0);
    ASSERT_TRUE(WaitFor([&] { return InkOnScreen(comment).nCount > 0; }))
        << "the comment is not drawn on the screen";
    const Ink shown = InkOnScreen(comment);
    EXPECT_EQ(shown.nCount, nWholeInk)
        << strCase << ": the text on the screen is cut at the area's right edge (view column "
        << ToViewport(QPoint(AreaWidth(), 0)).x() << "); " << shown.nCount << " of the " << nWholeInk
        << " pixels of its glyphs show (" << Describe(comment) << ")";
    EXPECT_LT(shown.nRight, ToViewport(comment.m_ptPos + QPoint(comment.m_sizeBox.width(), 0)).x())
        << strCase << ": the text on the screen runs out of the comment's box (" << Describe(comment) << ")";
    EXPECT_EQ(pDoc->m_rcExtent, area) << strCase << ": clicking the comment in changes the drawing area";

    ASSERT_NO_FATAL_FAILURE(ClickToSelect(comment, strCase));
    ASSERT_NO_FATAL_FAILURE(MoveTenLeft(comment, strCase));
    ASSERT_NO_FATAL_FAILURE(ExpectSheetKeepsThePage(comment, strCase));
}

// Project files holding a comment whose box ends on the right edge: one
// sized as "Comment" in the window's font, smaller than its text drawn in
// 12 points, and one sized to hold that text.
TEST_F(XCommentEdge, ACommentSavedOnTheRightEdgeSelectsMovesAndKeepsThePage) {
    Start();
    const QFontMetrics windowFont(QApplication::font());
    CBlockComment measured;
    measured.m_logFont.lfHeight = TwelvePoints();
    const struct {
        const char* pszCase;
        QString strFile;
        QSize sizeBox;
    } cases[] = {
        {"a saved box measured in the window's font", QStringLiteral("windowfont.vfb"),
         QSize(windowFont.horizontalAdvance(QStringLiteral("Comment")), windowFont.height())},
        {"a saved box holding its text", QStringLiteral("holding.vfb"), DrawnTextSize(measured)},
    };
    for (const auto& c : cases) {
        const std::string strCase = c.pszCase;
        ASSERT_NO_FATAL_FAILURE(OpenProject(SaveCommentOnTheEdge(c.strFile, c.sizeBox))) << strCase;
        ASSERT_EQ(pDoc->m_listComments.size(), 1u) << strCase;
        CBlockComment& comment = *pDoc->m_listComments.front();
        ASSERT_EQ(pDoc->m_nPageLayout[0], 1) << strCase;
        ASSERT_EQ(pDoc->m_nPageLayout[1], 1) << strCase;
        ASSERT_NO_FATAL_FAILURE(ScrollToRightEdge()) << strCase;

        ClickToSelect(comment, strCase);
        MoveTenLeft(comment, strCase);
        ExpectSheetKeepsThePage(comment, strCase);
    }
}

}  // namespace
