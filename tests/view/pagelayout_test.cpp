// The Page Layout dialog: the page counts clamped while typing, the 1-to-100
// check, the shrink check against blocks, lines and comments, and the preview.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/scripteduiservices.h"
#include "model/dorvadoc.h"
#include "otherscreenprojects.h"
#include "view/pagelayoutdata.h"
#include "view/pagelayoutdlg.h"
#include "viewtestsupport.h"

namespace {

const char* const kNotEnough = "There are not enough pages to contain all Block(s),so size update fail!!!";
const char* const kNotEnoughHeight =
    "There are not enough pages to contain all Block(s),so size update fail!";

TEST(PageLayoutTest, CountsAreClampedToOneToHundredWhileTyping) {
    const struct {
        const char* text;
        int nCount;
        bool bChanged;
    } cases[] = {{"0", 1, true},      {"-3", 1, true},    {"-", 1, true},
                 {"", 1, true},       {"500", 100, true}, {"7", 7, false},
                 {"100", 100, false}, {"1", 1, false},    {"99999999999", 100, true}};
    for (const auto& c : cases) {
        bool bChanged = false;
        EXPECT_EQ(CPageLayoutData::ClampedCount(QString::fromLatin1(c.text), &bChanged), c.nCount) << c.text;
        EXPECT_EQ(bChanged, c.bChanged) << c.text;
    }
}

class PageLayoutOkTest : public ::testing::Test {
protected:
    PageLayoutOkTest() { SetTwoByTwoPages(doc, QSize(1000, 800)); }
    // OK with the counts: 1 closes with OK, 0 stays open, -1 closes as cancelled.
    int Ok(int nAcross, int nDown) { return OkOn(doc, nAcross, nDown); }
    int OkOn(const CDorvaDoc& on, int nAcross, int nDown) {
        data.m_nPagesAcross = nAcross;
        data.m_nPagesDown = nDown;
        bool bCancel = false;
        if (data.OnOK(on, ui, &bCancel)) return 1;
        return bCancel ? -1 : 0;
    }
    // OK on the document closes as nResult says (as Ok()), refused with the "fail!!!" text.
    void ExpectOkOn(const CDorvaDoc& on, int nAcross, int nDown, int nResult, const char* pszWhat) {
        EXPECT_EQ(OkOn(on, nAcross, nDown), nResult) << pszWhat;
        EXPECT_EQ(Texts(), nResult == 1 ? std::vector<std::string>{} : std::vector<std::string>{kNotEnough})
            << pszWhat;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& m : ui.messages) texts.push_back(m.strText.toStdString());
        ui.messages.clear();
        return texts;
    }
    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    CPageLayoutData data;
};

TEST_F(PageLayoutOkTest, TheProductOfTheCountsMustNotExceedHundred) {
    EXPECT_EQ(Ok(10, 11), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::exclamation);
    EXPECT_EQ(
        Texts()[0],
        "For the total number of pages(horizontal x vertical) only values between 1 and 100  are valid.");
    EXPECT_EQ(Ok(10, 10), 1);
    // A negative count compares as a huge one.
    EXPECT_EQ(Ok(-1, 1), 0);
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(PageLayoutOkTest, GrowingIsAlwaysAcceptedAndShrinkingChecksEveryKindOfObject) {
    AddBlock(doc, 300, {1500, 100});  // right edge 1525: needs 2 pages across
    EXPECT_EQ(Ok(3, 2), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Ok(2, 1), 1);  // fewer rows: the block lies on the first row
    EXPECT_EQ(Ok(1, 2), -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], kNotEnough);
}

TEST_F(PageLayoutOkTest, BlockMessageHasItsCaptionAndTheErrorIcon) {
    AddBlock(doc, 300, {100, 900});
    EXPECT_EQ(Ok(2, 1), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strCaption, "Page Size");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::stop);
}

TEST_F(PageLayoutOkTest, CommentsBeyondTheNewAreaRefuseAsBlocksDo) {
    AddComment(doc, {1200, 100}, {60, 14});
    EXPECT_EQ(Ok(1, 2), -1);
    EXPECT_EQ(Texts(), std::vector<std::string>{kNotEnough});
    EXPECT_EQ(Ok(2, 1), 1);
}

// A comment's box may end on the new area's edge, where its placement puts
// it at the drawing area's edge; one unit beyond, it does not fit. A block
// ending on the edge is refused.
TEST_F(PageLayoutOkTest, ACommentEndingOnTheNewAreasEdgeFits) {
    const struct {
        const char* what;
        bool bComment;  // else a block of 25 x 40
        QPoint pt;
        int nAcross, nDown;
        int nResult;  // as Ok()
    } cases[] = {
        {"comment ending on the right edge", true, {940, 100}, 1, 2, 1},
        {"comment ending on the bottom edge", true, {100, 786}, 2, 1, 1},
        {"comment ending on both edges", true, {940, 786}, 1, 1, 1},
        {"comment one unit beyond the right edge", true, {941, 100}, 1, 2, -1},
        {"comment one unit beyond the bottom edge", true, {100, 787}, 2, 1, -1},
        {"block ending on the right edge", false, {975, 100}, 1, 2, -1},
    };
    for (const auto& c : cases) {
        CDorvaDoc placed{nullptr};
        SetTwoByTwoPages(placed, QSize(1000, 800));
        if (c.bComment)
            AddComment(placed, c.pt, {60, 14});
        else
            AddBlock(placed, 300, c.pt);
        ExpectOkOn(placed, c.nAcross, c.nDown, c.nResult, c.what);
    }
}

TEST_F(PageLayoutOkTest, LinesRefuseByHeightAtOnceAndByWidthAfterTheOtherLines) {
    CBlockObj* a = AddBlock(doc, 300, {100, 100});
    CBlockObj* b = AddBlock(doc, 300, {300, 100});
    CConnectLineObj* pWide = AddLine(doc, a, b);
    pWide->m_route = {{100, 100}, {1100, 100}, {1200, 100}};
    CConnectLineObj* pTall = AddLine(doc, a, b, 1);
    pTall->m_route = {{100, 100}, {100, 900}};
    // Shrinking across: both wide points are reported, then the tall line is checked for height only.
    EXPECT_EQ(Ok(1, 2), -1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kNotEnough, kNotEnough}));
    // Shrinking down: the tall line refuses at once with the other text.
    EXPECT_EQ(Ok(2, 1), -1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kNotEnoughHeight}));
}

// A project made where pages were 1200 x 900 (two across: 2400 x 900) and
// opened where they are 1000 x 800: a grid whose area is narrower or lower
// than the drawing area is checked against the objects even when no count
// shrinks.
TEST_F(PageLayoutOkTest, AGridSmallerThanTheDrawingAreaIsCheckedWhenNoCountShrinks) {
    const struct {
        const char* what;
        QPoint ptBlock;  // a block of 25 x 40
        int nAcross, nDown;
        int nResult;  // as Ok()
    } cases[] = {
        {"block beyond the second page, one row more", {2300, 100}, 2, 2, -1},
        {"block beyond the second page, counts kept", {2300, 100}, 2, 1, -1},
        {"block on the third page, one row less high", {2300, 100}, 3, 1, 1},
        {"block on the third page, wider and higher", {2300, 100}, 3, 2, 1},
        {"block below the first page's height", {100, 820}, 3, 1, -1},
        {"everything within the smaller area", {1800, 700}, 2, 1, 1},
    };
    for (const auto& c : cases) {
        CDorvaDoc made{nullptr};
        made.m_sizePage = QSize(1000, 800);
        kMadeOnLargerScreen.GiveTo(made);
        AddBlock(made, 300, c.ptBlock);
        ExpectOkOn(made, c.nAcross, c.nDown, c.nResult, c.what);
    }
}

TEST(PageLayoutPreviewTest, ThreeByTwoPagesAreCentredWhiteCellsInTheGreyArea) {
    TestApplication();
    CPageLayoutData data;
    data.m_nPagesAcross = 3;
    data.m_nPagesDown = 2;
    const QImage image = data.DrawPreview();
    ASSERT_EQ(image.size(), CPageLayoutData::kPreviewSize);
    // Grid: left (253 - 72) / 2 + 2 = 92, top (165 - 32) / 2 + 2 = 68.
    const QColor grey(132, 130, 132);
    const QColor green(0, 196, 98);
    EXPECT_EQ(image.pixelColor(20, 20), grey);
    EXPECT_EQ(image.pixelColor(92 + 12, 68), green);       // top edge of the grid
    EXPECT_EQ(image.pixelColor(92 + 24, 68 + 8), green);   // between the first two columns
    EXPECT_EQ(image.pixelColor(92 + 12, 68 + 16), green);  // between the rows
    EXPECT_EQ(image.pixelColor(92 + 2, 68 + 13), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(92 + 72 + 3, 68 + 8), grey);  // right of the grid
    EXPECT_EQ(image.pixelColor(2, 100), QColor(Qt::black));  // the frame
    // Every cell holds a dark number: some pixel in its middle is not white.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            bool bInk = false;
            for (int y = 68 + r * 16 + 3; y < 68 + r * 16 + 13; ++y)
                for (int x = 92 + c * 24 + 8; x < 92 + c * 24 + 16; ++x)
                    bInk = bInk || qGray(image.pixel(x, y)) < 128;
            EXPECT_TRUE(bInk) << "cell " << r << "," << c;
        }
}

TEST(PageLayoutDialogTest, EditsClampAndOkClosesByTheChecks) {
    TestApplication();
    CDorvaDoc doc{nullptr};
    doc.m_sizePage = QSize(1000, 800);
    ScriptedUiServices ui;
    CPageLayoutData data;
    data.m_nPagesAcross = 0;  // from a damaged file
    data.m_nPagesDown = 4;
    CPageLayoutDlg dialog(data, doc, ui);
    EXPECT_EQ(dialog.AcrossEdit()->text(), "1");
    dialog.AcrossEdit()->setText("500");
    EXPECT_EQ(dialog.AcrossEdit()->text(), "100");
    EXPECT_EQ(data.m_nPagesAcross, 100);
    // 26 x 4 pages are too many: the dialog stays open.
    dialog.AcrossEdit()->setText("26");
    dialog.show();
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ui.messages.size(), 1u);
    dialog.AcrossEdit()->setText("5");
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(data.m_nPagesAcross, 5);
    EXPECT_EQ(data.m_nPagesDown, 4);
}

}  // namespace
