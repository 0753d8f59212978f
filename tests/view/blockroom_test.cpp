// What a block draws above itself stays inside the drawing area: its label
// with its name and its comment lines, moved by the arrow keys, placed by a
// click, or changed by its property sheet's OK (which moves the block in as
// part of its one undo step).
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <string>

#include "app/scripteduiservices.h"
#include "arearule.h"
#include "blocks/blockregistration.h"
#include "drawnink.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"
#include "model/undostore.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "pages/comment.h"
#include "pages/parampage.h"
#include "platform/commandids.h"
#include "platform/dc.h"
#include "view/dorvaview.h"
#include "view/vieweditops.h"
#include "viewtestsupport.h"

namespace {

constexpr QSize kPage(1000, 800);
constexpr MouseKeys kLeftHeld{true, false};
constexpr int kBlockNameEdit = 1266;
constexpr int kCommentEdit = 1000;
constexpr int kFontHeight = 12;

// The comment a block shows above itself, by the drawing rule written out
// here: its lines from its left edge at six units a character, the last two
// font heights above the block, each earlier one a font height higher.
// Empty when the block shows none.
QString ShownComment(const CDorvaDoc& doc, const CBlockObj& b) {
    if (!b.m_bShowComment) return {};
    const bool bContact = b.m_nType == 700 || b.m_nType == 701;
    const bool bCoil = b.m_nType == 703 || b.m_nType == 704;
    if (bContact || bCoil) {
        const auto it = doc.m_mapOperandNames.find(b.m_nOperand);
        return it == doc.m_mapOperandNames.end() ? QString() : it->second;
    }
    return b.m_strComment;
}

// The first block whose comment does not lie inside the drawing area, told for a person.
std::string CommentOutside(const CDorvaDoc& doc) {
    const int nW = doc.m_rcExtent.right - doc.m_rcExtent.left;
    for (const auto& p : doc.m_listObjects) {
        const CBlockObj& b = *p;
        const QString strText = ShownComment(doc, b);
        if (strText.isEmpty()) continue;
        const QStringList lines = strText.split(QStringLiteral("\r\n"));
        qsizetype nLongest = 0;
        for (const QString& line : lines) nLongest = std::max(nLongest, line.size());
        const int nTop = b.m_ptPos.y() - 2 * kFontHeight - (int(lines.size()) - 1) * kFontHeight;
        const int nRight = b.m_ptPos.x() + 6 * int(nLongest);
        if (nTop >= 0 && b.m_ptPos.x() >= 0 && nRight <= nW) continue;
        return "comment of block " + std::to_string(b.m_nType) + " #" + std::to_string(b.m_nNumber) +
               " at (" + std::to_string(b.m_ptPos.x()) + "," + std::to_string(b.m_ptPos.y()) + "), " +
               std::to_string(lines.size()) + " line(s), drawn from y = " + std::to_string(nTop) +
               " to x = " + std::to_string(nRight) + " in the area " + std::to_string(nW) + " wide";
    }
    return {};
}

class BlockRoomTest : public ::testing::Test {
protected:
    BlockRoomTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_sizePage = kPage;
        doc.m_rcExtent = {0, 0, kPage.width(), kPage.height()};
    }
    // The view over the document as it now is (a ladder needs its rail first).
    void OpenView() {
        pView = std::make_unique<CDorvaView>(doc);
        pView->SetUiServices(&ui);
        pUi = CBlockPropertiesUi::Install(*pView, {});
        pUi->m_pfnRunModal = [this](CAllPropertySheet& sheet) {
            sheet.OnInitDialog();
            if (pfnUser) pfnUser(sheet);
            sheet.accept();
            return sheet.result() == QDialog::Accepted;
        };
        pUi->m_pfnRunLadderModal = [](CPropShLadIO&) { return false; };
    }
    void MakeLadder() {
        doc.m_nDiagramKind = DIAGRAM_LAD;
        auto pRail = std::make_unique<CPowerBusObj>(kTypePowerRail);
        pRail->m_nWidth = 4;
        pRail->m_nHeight = 700;
        pRail->m_ptPos = QPoint(20, 10);
        doc.m_listPowerRail.push_back(std::move(pRail));
    }
    CViewEditor& Editor() { return pView->Editor(); }
    CBlockObj* Add(int nType, QPoint pt) {
        std::unique_ptr<CBlockObj> p = pView->EditOps()->CreateBlockByType(nType);
        p->m_ptPos = p->m_ptOrigPos = pt;
        return doc.AddObject(std::move(p));
    }
    QPoint Centre(const CBlockObj& b) const { return b.m_ptPos + QPoint(b.m_nWidth / 2, b.m_nHeight / 2); }
    void Click(QPoint pt) {
        Editor().OnLButtonDown(pt, kLeftHeld);
        Editor().OnLButtonUp(pt, {});
    }
    // Selects the block by a click and presses the key until it moves no more.
    void KeyAsFarAsItGoes(const CBlockObj& b, int nKey) {
        Click(Centre(b));
        for (int i = 0; i < 1000; ++i) {
            const QPoint pt = b.m_ptPos;
            Editor().OnKeyDown(nKey, false);
            if (b.m_ptPos == pt) return;
        }
        ADD_FAILURE() << "the key moved the block on and on";
    }
    // Block Properties by a double click, with the user's edits before OK.
    void OkInSheet(const CBlockObj& b, std::function<void(CAllPropertySheet&)> pfnEdit) {
        pfnUser = std::move(pfnEdit);
        Editor().OnLButtonDblClk(Centre(b), {});
        pfnUser = nullptr;
    }
    // The user turns to the Comment tab and types.
    static void TypeComment(CAllPropertySheet& sheet, const QString& strText) {
        sheet.Tabs()->setCurrentWidget(sheet.CommentPage());
        sheet.CommentPage()->SetText(kCommentEdit, strText);
    }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }
    // Ink of the blocks as their drawing puts it on an image reaching past
    // the area on each side: the dark pixels outside the area, and all of them.
    struct Ink {
        int nOutside = 0;
        int nAll = 0;
        std::string where;
    };
    Ink PaintBlocks() {
        const QSize area = doc.m_rcExtent.Size();
        const QImage image = PaintedBlocks(doc, Editor().MakeContext());
        constexpr int kMargin = kInkMargin;
        Ink ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 128) continue;
                ++ink.nAll;
                const QPoint pt(x - kMargin, y - kMargin);
                if (pt.x() >= 0 && pt.y() >= 0 && pt.x() < area.width() && pt.y() < area.height()) continue;
                if (ink.nOutside++ == 0)
                    ink.where = "first at (" + std::to_string(pt.x()) + "," + std::to_string(pt.y()) + ")";
            }
        return ink;
    }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaView> pView;
    CBlockPropertiesUi* pUi = nullptr;
    std::function<void(CAllPropertySheet&)> pfnUser;
};

// A block with a one-line and one with a two-line comment keyed up as far as
// it goes, then left: the comments stay inside; drawn, nothing of them lies
// above or left of the area. A last line with descenders ("pump") reaches
// into the label's rows and stands two units higher than one without.
TEST_F(BlockRoomTest, ACommentedBlockKeyedToTheTopLeftKeepsItsCommentInside) {
    OpenView();
    const std::vector<std::pair<QString, int>> comments = {{QStringLiteral("Pump"), 2},
                                                           {QStringLiteral("Main\r\npump"), 2},
                                                           {QStringLiteral("Main\r\nTank"), 0}};
    for (const auto& [strComment, nLift] : comments) {
        SCOPED_TRACE(strComment.toStdString());
        doc.m_listObjects.Truncate(0);
        Editor().ForgetDocumentObjects();
        CBlockObj* pAnd = Add(300, QPoint(300, 300));
        pAnd->m_strComment = strComment;
        KeyAsFarAsItGoes(*pAnd, Qt::Key_Up);
        KeyAsFarAsItGoes(*pAnd, Qt::Key_Left);
        EXPECT_EQ(CommentOutside(doc), "");
        EXPECT_EQ(FirstOutside(doc), "");
        EXPECT_EQ(pAnd->m_ptPos.y(),
                  2 * kFontHeight + (int(strComment.count(QStringLiteral("\r\n")))) * kFontHeight + 1 + nLift)
            << "as far as the comment lets it";
        const Ink ink = PaintBlocks();
        EXPECT_GT(ink.nAll, 0) << "the block is drawn";
        EXPECT_EQ(ink.nOutside, 0) << ink.where;
    }
}

// A ladder contact keyed to the top of its room, and a coil placed by a
// click near the top: their symbol names (two lines for the coil) inside.
TEST_F(BlockRoomTest, ALadderElementsSymbolNameStaysInside) {
    MakeLadder();
    OpenView();
    doc.m_mapOperandNames[100] = QStringLiteral("Start");
    CBlockObj* pContact = Add(700, QPoint(200, 300));
    pContact->m_nOperand = 100;
    KeyAsFarAsItGoes(*pContact, Qt::Key_Up);
    EXPECT_EQ(CommentOutside(doc), "");

    const int nCoilOperand = CreateBlockByType(703, nullptr)->m_nOperand;
    doc.m_mapOperandNames[nCoilOperand] = QStringLiteral("Main\r\npump");
    Editor().m_nArmedType = 703;
    Editor().m_nEditMode = MODE_PLACE_BLOCK;
    const size_t nBefore = doc.m_listObjects.size();
    Click(QPoint(500, 20));
    ASSERT_EQ(doc.m_listObjects.size(), nBefore + 1) << "placed";
    EXPECT_EQ(CommentOutside(doc), "");
    EXPECT_EQ(FirstOutside(doc), "");
    Editor().m_nEditMode = MODE_SELECT;
    const Ink ink = PaintBlocks();
    EXPECT_EQ(ink.nOutside, 0) << ink.where;
}

// A block at the right or left end of its room named with eight characters
// in its sheet: OK moves it so that its label lies inside, in the one undo
// step of the OK; Undo gives back the block where it was with its old name.
TEST_F(BlockRoomTest, ANameGivenAtASideEdgeMovesTheBlockInAndUndoesInOneStep) {
    OpenView();
    for (const bool bRight : {true, false}) {
        SCOPED_TRACE(bRight ? "right edge" : "left edge");
        doc.m_listObjects.Truncate(0);
        Editor().ForgetDocumentObjects();
        CBlockObj* pAnd = Add(300, QPoint(500, 300));
        pAnd->m_strName = QStringLiteral("OLD");
        KeyAsFarAsItGoes(*pAnd, bRight ? Qt::Key_Right : Qt::Key_Left);
        const QPoint ptEdge = pAnd->m_ptPos;
        const int nNumber = pAnd->m_nNumber;
        doc.TakeUndoSnapshot();
        const int nBase = Snapshots();

        OkInSheet(*pAnd, [](CAllPropertySheet& sheet) {
            sheet.TypePageWidget()->SetText(kBlockNameEdit, QStringLiteral("ABCDEFGH"));
        });
        ASSERT_EQ(pAnd->m_strName, QStringLiteral("ABCDEFGH"));
        EXPECT_EQ(BreachText(FindLabelBreach(doc)), "");
        EXPECT_EQ(FirstOutside(doc), "");
        EXPECT_EQ(Snapshots(), nBase + 1) << "OK is one undo step";
        EXPECT_NE(pAnd->m_ptPos, ptEdge) << "moved in";
        EXPECT_EQ(pAnd->m_ptPos.y(), ptEdge.y());
        const Ink ink = PaintBlocks();
        EXPECT_EQ(ink.nOutside, 0) << ink.where;

        pView->OnCommand(cmd::EditUndo);
        const CBlockObj* pBack = doc.FindObjectByNumber(nNumber);
        ASSERT_NE(pBack, nullptr);
        EXPECT_EQ(pBack->m_ptPos, ptEdge);
        EXPECT_EQ(pBack->m_strName, QStringLiteral("OLD"));
    }
}

// A comment of three lines typed in the sheet of a block at the top of its
// room: kept as three lines, and the block moves down with its line in the
// OK's one undo step; an OK that changes nothing moves nothing.
TEST_F(BlockRoomTest, ACommentGivenAtTheTopMovesTheBlockDownWithItsLine) {
    OpenView();
    CBlockObj* pAnd = Add(300, QPoint(300, 300));
    CBlockObj* pOut = Add(605, QPoint(500, 300));
    CConnectLineObj* pLine = AddLine(doc, pAnd, pOut, 0);
    ASSERT_NE(pLine, nullptr);
    KeyAsFarAsItGoes(*pAnd, Qt::Key_Up);
    const QPoint ptTop = pAnd->m_ptPos;
    const int nSnapshots = Snapshots();
    OkInSheet(*pAnd, [](CAllPropertySheet&) {});
    EXPECT_EQ(pAnd->m_ptPos, ptTop) << "OK without a change";

    OkInSheet(*pAnd,
              [](CAllPropertySheet& sheet) { TypeComment(sheet, QStringLiteral("First\nSecond\nThird")); });
    ASSERT_EQ(pAnd->m_strComment, QStringLiteral("First\r\nSecond\r\nThird")) << "lines typed in the sheet";
    EXPECT_EQ(CommentOutside(doc), "");
    EXPECT_EQ(pAnd->m_ptPos.x(), ptTop.x());
    EXPECT_EQ(pAnd->m_ptPos.y(), 2 * kFontHeight + 2 * kFontHeight + 1);
    EXPECT_EQ(Snapshots(), nSnapshots + 2) << "one undo step per OK";
    DiagramRect rc;
    ASSERT_TRUE(doc.GetObjectPinRect(rc, pAnd, kFirstOutputSlot));
    EXPECT_TRUE(rc.PtInRect(pLine->m_route.front())) << "the line's end follows the block";
}

// A comment too wide for the area: the pages grow to hold it, and the text is kept.
TEST_F(BlockRoomTest, ACommentWiderThanTheAreaGrowsThePages) {
    OpenView();
    CBlockObj* pAnd = Add(300, QPoint(300, 300));
    const QString strLong(200, QLatin1Char('x'));
    OkInSheet(*pAnd, [&](CAllPropertySheet& sheet) { TypeComment(sheet, strLong); });
    EXPECT_EQ(pAnd->m_strComment, strLong);
    EXPECT_EQ(doc.m_nPageLayout[0], 2);
    EXPECT_EQ(CommentOutside(doc), "");
    EXPECT_EQ(FirstOutside(doc), "");
}

}  // namespace
