// No edit sets a page grid beyond the 100 pages Page Layout accepts: a
// comment edited longer at the edge of a full grid stays inside it with its
// text, a text no grid can hold keeps its sheet open, and a ladder whose
// function block diagram needs more than 100 pages is folded into them.
#include "model/pagelimit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/scripteduiservices.h"
#include "areainvariantdriver.h"
#include "arearule.h"
#include "blocks/blockregistration.h"
#include "connecttestsupport.h"
#include "laddertestsupport.h"
#include "model/blockcomment.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "pagegridcheck.h"
#include "view/commentsheet.h"
#include "view/inscommentsdata.h"
#include "view/ladconverter.h"
#include "view/pagelayoutdata.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"

namespace {

// What a comment's text and a conversion beyond the page limit are refused with.
const std::string kCommentTooLarge = "The diagram would need more than 100 pages to hold the comment's text.";
const std::string kConversionTooLarge =
    "The converted diagram would need more than 100 pages: nothing is converted.";
constexpr QSize kPage(1000, 800);

class CommentPageLimitTest : public ::testing::Test {
protected:
    // A comment clicked in with F9, back in select mode.
    CBlockComment* ClickComment(QPoint pt) {
        CBlockComment* pComment = d.InsertComment(pt);
        d.SelectMode();
        return pComment;
    }
    // The sheet's OK on the text, taken whatever the sheet's own check says.
    void EditComment(CBlockComment& comment, const QString& strText) {
        ops.SetCommentSheetRunner([strText](CInsCommentsData& data) {
            data.OnInitDialog();
            data.m_strText = strText;
            data.m_pfnAccepts = nullptr;
            data.OnOK();
            return true;
        });
        ops.OpenCommentProperties(comment);
    }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }

    AreaInvariantDriver d{kPage, 1, 1};
    CDorvaDoc& doc = d.doc;
    ScriptedUiServices& ui = d.ui;
    CViewEditor& editor = d.editor;
    CViewEditOps& ops = d.ops;
};

QString Lines(int nLines, const QString& strLine) {
    QStringList lines;
    for (int i = 0; i < nLines; ++i) lines << strLine;
    return lines.join(QStringLiteral("\r\n"));
}

// A comment at the right or bottom edge of a grid edited to reach past it:
// where the grown grid would pass 100 pages the comment moves left or up
// into the grid it has, with the text typed; where it would not, the grid
// grows as before and the comment stays. Either way Page Layout with the
// counts unchanged keeps them.
TEST_F(CommentPageLimitTest, ACommentEditedLongerAtTheEdgeKeepsToAHundredPagesWithItsText) {
    const QString strWide = QStringLiteral("a comment edited to run on well past the edge of its page");
    const QString strTall = Lines(12, QStringLiteral("line"));
    const struct {
        const char* what;
        QSize grid;
        QPoint ptClick;
        QString strText;
        QSize gridAfter;
        bool bMoves;
    } cases[] = {
        {"right edge of 10 x 10", {10, 10}, {9998, 3000}, strWide, {10, 10}, true},
        {"bottom edge of 10 x 10", {10, 10}, {3000, 7998}, strTall, {10, 10}, true},
        {"corner of 10 x 10",
         {10, 10},
         {9998, 7998},
         strWide + QStringLiteral("\r\n") + strTall,
         {10, 10},
         true},
        {"right edge of 4 x 25", {4, 25}, {3998, 3000}, strWide, {4, 25}, true},
        {"right edge of 9 x 10: grows", {9, 10}, {8998, 3000}, strWide, {10, 10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor.ForgetDocumentObjects();
        doc.m_listComments.clear();
        doc.m_nPageLayout[0] = doc.m_nPageLayout[1] = 1;
        doc.m_rcExtent = {0, 0, kPage.width(), kPage.height()};
        doc.SetPageGrid(c.grid.width(), c.grid.height());
        CBlockComment* pComment = ClickComment(c.ptClick);
        ASSERT_NE(pComment, nullptr);
        const QPoint ptBefore = pComment->m_ptPos;
        const int nSnapshots = Snapshots();
        ui.TakeTexts();

        EditComment(*pComment, c.strText);
        EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});
        EXPECT_EQ(pComment->m_strText.toStdString(), c.strText.toStdString());
        EXPECT_EQ(Grid(Pages(doc)), Grid(c.gridAfter));
        EXPECT_EQ(doc.m_rcExtent, (DiagramRect{0, 0, c.gridAfter.width() * kPage.width(),
                                               c.gridAfter.height() * kPage.height()}));
        EXPECT_EQ(FirstOutside(doc), "");
        EXPECT_EQ(pComment->m_ptPos != ptBefore, c.bMoves);
        EXPECT_LE(pComment->m_ptPos.x(), ptBefore.x());
        EXPECT_LE(pComment->m_ptPos.y(), ptBefore.y());
        EXPECT_EQ(Snapshots(), nSnapshots + 1);

        bool bAccepted = false;
        EXPECT_EQ(PageLayoutUnchanged(doc, &bAccepted), std::vector<std::string>{});
        EXPECT_TRUE(bAccepted);
    }
}

// A comment on a grid of 100 pages in one row edited to more lines than a
// page is high: no grid within 100 pages holds it. The sheet says so and
// stays open with the text typed; a shorter text is then taken. An OK that
// comes past the sheet's check leaves the comment as it was.
TEST_F(CommentPageLimitTest, ATextNoGridHoldsKeepsTheSheetOpenWithIt) {
    doc.m_rcExtent = {0, 0, kPage.width(), kPage.height()};
    doc.SetPageGrid(100, 1);
    CBlockComment* pComment = ClickComment({500, 300});
    ASSERT_NE(pComment, nullptr);
    const QString strTall = Lines(80, QStringLiteral("a line"));
    const QString strShorter = Lines(3, QStringLiteral("a line"));

    bool bOpenAfterFirstOk = false;
    QString strLeftInEdit;
    std::vector<std::string> firstOkTexts;
    ops.SetCommentSheetRunner([&](CInsCommentsData& data) {
        CInsCommentsPropSh sheet(QStringLiteral("Property"), nullptr, data);
        sheet.show();
        sheet.Page().TextEdit()->setPlainText(
            QString(strTall).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        sheet.Button(1)->click();
        bOpenAfterFirstOk = sheet.isVisible();
        strLeftInEdit = sheet.Page().TextEdit()->toPlainText();
        firstOkTexts = ui.TakeTexts();
        sheet.Page().TextEdit()->setPlainText(
            QString(strShorter).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        sheet.Button(1)->click();
        return sheet.result() == QDialog::Accepted;
    });
    ops.OpenCommentProperties(*pComment);
    EXPECT_TRUE(bOpenAfterFirstOk);
    EXPECT_EQ(strLeftInEdit.count(QLatin1Char('\n')), 79);
    EXPECT_EQ(firstOkTexts, std::vector<std::string>{kCommentTooLarge});
    EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{});
    EXPECT_EQ(pComment->m_strText.toStdString(), strShorter.toStdString());
    EXPECT_EQ(Grid(Pages(doc)), "100 x 1");

    // Past the check: the message, and nothing changes.
    const QByteArray before = doc.StoreFileBytes();
    const int nSnapshots = Snapshots();
    EditComment(*pComment, strTall);
    EXPECT_EQ(ui.TakeTexts(), std::vector<std::string>{kCommentTooLarge});
    EXPECT_EQ(pComment->m_strText.toStdString(), strShorter.toStdString());
    EXPECT_EQ(Grid(Pages(doc)), "100 x 1");
    EXPECT_EQ(doc.StoreFileBytes(), before);
    EXPECT_EQ(Snapshots(), nSnapshots);
    bool bAccepted = false;
    EXPECT_EQ(PageLayoutUnchanged(doc, &bAccepted), std::vector<std::string>{});
    EXPECT_TRUE(bAccepted);
}

// A rung of 40 make contacts in series from the rail, each on an input of
// its own, then rungs of one make contact without a feed (a constant 0),
// every rung on a coil of its own (the flags, then the outputs, then the
// open connectors). No element feeds two rungs.
constexpr int kLongRung = 40;
void BuildLongAndTallLadder(LadderBuilder& ladder, int nRungs) {
    ladder.doc.m_listPowerRail.front()->m_nHeight = 40 + 50 * nRungs;
    int nContact = 12000;
    for (int r = 0; r < nRungs; ++r) {
        const int y = 30 + 50 * r;
        const int nCoilOperand = r < 512 ? 1316 + r : r < 640 ? 600 + r - 512 : 4800 + r - 640;
        int nPrevious = r == 0 ? kRail : 0;
        for (int k = 0; k < (r == 0 ? kLongRung : 1); ++k, ++nContact) {
            ladder.Element(700, nContact, 100 + k, QPoint(80 + 60 * k, y));
            if (nPrevious) ladder.Line(nPrevious, nContact);
            nPrevious = nContact;
        }
        ladder.Element(703, 21000 + r, nCoilOperand, QPoint(80 + 60 * kLongRung, y));
        ladder.Line(nPrevious, 21000 + r);
    }
}

// Each block of a converted diagram but the connector pairs: its type and
// the sources of its inputs, a connector pair standing for the line it
// replaces.
using Wiring = std::map<int, std::array<int, 5>>;
Wiring WiringOf(const CDorvaDoc& doc) {
    const auto source = [&doc](int nSource) {
        for (const CBlockObj* p = doc.FindObjectByNumber(nSource); p && p->m_nType == kTypeConnectorFemale;
             p = doc.FindObjectByNumber(nSource)) {
            const CBlockObj* pMale = doc.FindObjectByNumber(p->m_nNumber - 2000);
            if (!pMale) break;
            nSource = pMale->m_nSource[0];
        }
        return nSource;
    };
    Wiring wiring;
    for (const auto& p : doc.m_listObjects)
        if (p->m_nType != kTypeConnectorMale && p->m_nType != kTypeConnectorFemale)
            wiring[p->m_nNumber] = {p->m_nType, source(p->m_nSource[0]), source(p->m_nSource[1]),
                                    source(p->m_nSource[2]), source(p->m_nSource[3])};
    return wiring;
}

// A ladder of 700 rungs converts to a diagram whose grid of columns needs
// 2 x 53 pages at 1024 x 768: it is folded into at most 100 pages with every
// block, gate and connection of the conversion, all inside, and Page Layout
// with the counts unchanged keeps them. On pages too small for any fold the
// conversion is refused with the grid's message and the ladder kept.
TEST(LadConvertPageLimit, ADiagramTooLargeForAHundredPagesIsFoldedIntoThem) {
    TestApplication();
    LadderBuilder ladder;
    BuildLongAndTallLadder(ladder, 700);
    const QByteArray ladderBefore = ladder.doc.StoreFileBytes();

    ConnectFixture spread;  // pages large enough for the grid of columns as it is
    spread.doc.m_sizePage = QSize(100000, 100000);
    ASSERT_TRUE(ConvertLadToFbd(spread.ops, ladder.doc, nullptr));
    const QSize page(1024, 768);
    ASSERT_GT(PagesNeeded(spread.doc, page), 100);

    ConnectFixture fbd;
    fbd.doc.m_sizePage = page;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    EXPECT_TRUE(IsAcceptedPageGrid(Pages(fbd.doc))) << Grid(Pages(fbd.doc));
    EXPECT_EQ(fbd.doc.m_rcExtent, (DiagramRect{0, 0, Pages(fbd.doc).width() * page.width(),
                                               Pages(fbd.doc).height() * page.height()}));
    EXPECT_EQ(WiringOf(fbd.doc), WiringOf(spread.doc));
    EXPECT_EQ(FirstOutside(fbd.doc), "");
    for (const auto& p : fbd.doc.m_listObjects)
        for (int i = 0; i < p->m_nInputCount && i < 10; ++i)
            if (p->m_nSource[i] < SLOT_OPEN || p->m_nSource[i] > 75)
                EXPECT_EQ(fbd.ops.CountLinesAtPin(p.get(), i), 1) << p->m_nNumber << " input " << i;
    // No two blocks share a place.
    std::set<std::pair<int, int>> places;
    for (const auto& p : fbd.doc.m_listObjects)
        if (p->m_nType != kTypeConnectorMale && p->m_nType != kTypeConnectorFemale)
            EXPECT_TRUE(places.emplace(p->m_ptPos.x(), p->m_ptPos.y()).second) << p->m_nNumber;
    bool bAccepted = false;
    EXPECT_EQ(PageLayoutUnchanged(fbd.doc, &bAccepted), std::vector<std::string>{});
    EXPECT_TRUE(bAccepted);

    ConnectFixture tiny;
    tiny.doc.m_sizePage = QSize(160, 120);
    EXPECT_FALSE(ConvertLadToFbd(tiny.ops, ladder.doc, &strError)) << Grid(Pages(tiny.doc));
    EXPECT_EQ(strError.toStdString(), kConversionTooLarge);
    EXPECT_EQ(ladder.doc.StoreFileBytes(), ladderBefore);
}

}  // namespace
