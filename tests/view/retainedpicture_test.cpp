// The view's retained picture: after every kind of edit, a paint that draws
// only what changed leaves exactly the pixels of a paint of the whole
// picture, at every zoom; a paint with nothing changed paints nothing.
#include "view/retainedpicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/diagrampainter.h"
#include "view/vieweditor.h"
#include "view/viewzoom.h"
#include "viewtestsupport.h"
#include "wireddiagram.h"
#include "wholepaint.h"

namespace {

class RetainedPictureTest : public testing::TestWithParam<float>, protected WiredDiagram {
protected:
    RetainedPictureTest() { SetTwoByTwoPages(doc, QSize(1000, 800)); }

    // Blocks of several families with their legends, wired, and a comment.
    void BuildDiagram() {
        inputs = {Place(600, {120, 100}), Place(600, {120, 200}), Place(608, {120, 300})};
        gate = Place(300, {320, 120});
        timer = Place(400, {520, 140});
        counter = Place(800, {320, 320});
        analog = Place(803, {520, 320});
        Connect(inputs[0], gate, 0);
        Connect(inputs[1], gate, 1);
        Connect(gate, timer, 0);
        Connect(inputs[0], counter, 1);
        Connect(inputs[2], analog, 0);
        Connect(inputs[2], analog, 1);
        auto pComment = ops.CreateComment({700, 60});
        pComment->m_strText = QStringLiteral("Pumps");
        doc.AddComment(std::move(pComment));
    }

    CRetainedPicture::Mapping Mapping() const { return MappingAt(GetParam()); }
    CRetainedPicture::Mapping MappingAt(float fZoom, QPoint ptScroll = {-1, -1}) const {
        if (ptScroll == QPoint(-1, -1)) ptScroll = fZoom < 1.0f ? QPoint(0, 0) : QPoint(150, 40);
        return {ptScroll, fZoom, ViewZoom::Extent(doc.m_rcExtent, fZoom)};
    }

    // The whole picture painted at once, as the reference.
    QImage WholePaint(const CRetainedPicture::Mapping& m, QSize size) {
        QImage whole(size, QImage::Format_RGB32);
        QPainter painter(&whole);
        DiagramPainter::Draw(painter, editor, m.extent, SetUpWholePaint(painter, whole, m), false);
        return whole;
    }
    QImage WholePaint() { return WholePaint(Mapping(), kSize); }

    // Paints the retained picture and checks it against a whole paint.
    void ExpectSameAsWholePaint(const char* pszAfter) { ExpectSameAsWholePaint(pszAfter, Mapping()); }
    void ExpectSameAsWholePaint(const char* pszAfter, const CRetainedPicture::Mapping& m) {
        picture.Paint(image, editor, m, nullptr);
        const QImage whole = WholePaint(m, image.size());
        EXPECT_EQ(image, whole) << "after " << pszAfter << " at zoom " << m.fZoom << ", scrolled to "
                                << m.ptScroll.x() << "," << m.ptScroll.y() << ", "
                                << DifferentPixels(image, whole) << " pixels differ";
    }

    static int DifferentPixels(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    // Wired blocks in rows and columns over a drawing base of sixteen pages,
    // larger than the view at every zoom: every scroll brings blocks into
    // view that lay just outside the picture before.
    void BuildWideDiagram() {
        doc.m_nPageLayout[0] = 4;
        doc.m_nPageLayout[1] = 4;
        doc.m_rcExtent = {0, 0, 4000, 3200};
        CBlockObj* pLeft = nullptr;
        for (int nRow = 0; nRow < 14; ++nRow) {
            pLeft = nullptr;
            for (int nColumn = 0; nColumn < 24; ++nColumn) {
                const int nType = nColumn == 0 ? 600
                                               : (nColumn % 3 == 1   ? 300
                                                  : nColumn % 3 == 2 ? 400
                                                                     : 307);
                CBlockObj* pBlock = Place(nType, {60 + nColumn * 160, 60 + nRow * 220});
                ASSERT_NE(pBlock, nullptr) << "block " << grid.size();
                if (pLeft) Connect(pLeft, pBlock, 0);
                pLeft = pBlock;
                grid.push_back(pBlock);
            }
        }
    }

    static constexpr QSize kSize{480, 360};
    CRetainedPicture picture;
    QImage image{kSize, QImage::Format_RGB32};
    std::vector<CBlockObj*> inputs;
    CBlockObj* gate = nullptr;
    CBlockObj* timer = nullptr;
    CBlockObj* counter = nullptr;
    CBlockObj* analog = nullptr;
    std::vector<CBlockObj*> grid;
};

TEST_P(RetainedPictureTest, EveryEditLeavesThePixelsOfAWholePaint) {
    BuildDiagram();
    image.fill(Qt::magenta);
    ExpectSameAsWholePaint("the first paint");
    EXPECT_TRUE(picture.Paint(image, editor, Mapping(), nullptr).empty()) << "nothing changed";

    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"selecting a block", [&] { editor.SelectBlock(*timer); }},
        {"moving the selection", [&] { editor.MoveSelection(7, 3, 0); }},
        {"moving it back", [&] { editor.MoveSelection(-7, -3, 0); }},
        {"making it the current block", [&] { editor.m_pCurBlock = timer; }},
        {"a new time parameter", [&] { timer->m_nPar9 = 1234; }},
        {"naming a block", [&] { gate->m_strName = QStringLiteral("Pump"); }},
        // Texts of their own (not shared) change in place, at the same address.
        {"a name of its own", [&] { gate->m_strName = QString::number(7) + QStringLiteral("Pump"); }},
        {"a name changed in place", [&] { gate->m_strName[1] = QLatin1Char('Q'); }},
        {"a block comment", [&] { counter->m_strComment = QStringLiteral("Level\r\nlow"); }},
        {"an inverted input", [&] { gate->m_bInvert[1] = 1; }},
        {"selecting a line", [&] { editor.SelectLine(*doc.m_listLines.front()); }},
        {"deselecting everything",
         [&] {
             editor.DeselectAll();
             editor.m_pCurBlock = nullptr;
         }},
        {"a new block",
         [&] {
             Place(307, {700, 300});
         }},
        {"a new line", [&] { Connect(counter, doc.m_listObjects.back().get(), 0); }},
        {"a changed comment", [&] { doc.m_listComments.front()->m_strText = QStringLiteral("Valves"); }},
        {"a comment text of its own",
         [&] { doc.m_listComments.front()->m_strText = QString::fromLatin1("Gates"); }},
        {"a comment text changed in place",
         [&] { doc.m_listComments.front()->m_strText[0] = QLatin1Char('M'); }},
        {"deleting a block with its lines",
         [&] {
             editor.SelectBlock(*gate);
             ops.DeleteSelection();
         }},
        {"a rubber band",
         [&] {
             editor.m_nEditMode = MODE_RUBBER_BAND;
             editor.m_rcBand = {100, 80, 400, 260};
         }},
        {"a larger rubber band",
         [&] {
             editor.m_rcBand = {100, 80, 460, 300};
         }},
        {"the pointer over a pin while connecting",
         [&] {
             editor.m_nEditMode = MODE_CONNECT;
             DiagramRect rc;
             doc.GetObjectPinRect(rc, timer, 0);
             doc.SetMousePos(rc.left + 1, rc.top + 1);
         }},
        {"the pointer moved on", [&] { doc.SetMousePos(10, 10); }},
        {"the selection mode again", [&] { editor.m_nEditMode = MODE_SELECT; }},
        {"another background colour", [&] { editor.m_crBackground = QColor(200, 220, 200); }},
    };
    for (const auto& [pszAfter, edit] : edits) {
        edit();
        ExpectSameAsWholePaint(pszAfter);
    }
}

TEST_P(RetainedPictureTest, AMovedBlockPaintsOnlyAroundItAndItsLines) {
    BuildDiagram();
    picture.Paint(image, editor, Mapping(), nullptr);
    // The first input shows at every zoom and scroll of the table.
    editor.SelectBlock(*inputs[0]);
    picture.Paint(image, editor, Mapping(), nullptr);
    editor.MoveSelection(4, 0, 0);
    int nArea = 0;
    for (const QRect& rc : picture.Paint(image, editor, Mapping(), nullptr))
        nArea += rc.width() * rc.height();
    EXPECT_GT(nArea, 0);
    EXPECT_LT(nArea, kSize.width() * kSize.height() / 4);
    EXPECT_EQ(image, WholePaint());
}

// After the picture moves over the document (scrolled, zoomed, the view
// resized) the kept drawings must be found where they now lie: the blocks
// that come into view are drawn, and the edits that follow damage and paint
// the right places.
TEST_P(RetainedPictureTest, ScrollZoomResizeAndTheEditsAfterLeaveThePixelsOfAWholePaint) {
    ASSERT_NO_FATAL_FAILURE(BuildWideDiagram());
    const float fZoom = GetParam();
    const float fOtherZoom = fZoom == 0.5f ? 0.25f : 0.5f;
    const QSize page = kSize;  // one scroll page: the view's size
    image.fill(Qt::magenta);
    ExpectSameAsWholePaint("the first paint", MappingAt(fZoom, {0, 0}));
    const std::vector<std::pair<const char*, CRetainedPicture::Mapping>> moves = {
        {"a page to the right", MappingAt(fZoom, {page.width(), 0})},
        {"a page down", MappingAt(fZoom, {page.width(), page.height()})},
        {"a line to the right", MappingAt(fZoom, {page.width() + 17, page.height()})},
        {"back to the left", MappingAt(fZoom, {5, page.height() + 9})},
        {"another zoom", MappingAt(fOtherZoom, {page.width() / 2, page.height() / 3})},
        {"the zoom again", MappingAt(fZoom, {page.width() / 2, page.height() / 3})},
    };
    for (const auto& [pszMove, m] : moves) ExpectSameAsWholePaint(pszMove, m);
    // The view made larger and then smaller, as a maximised and restored window.
    const CRetainedPicture::Mapping scrolled = moves.back().second;
    image = QImage(QSize(kSize.width() + 160, kSize.height() + 90), QImage::Format_RGB32);
    ExpectSameAsWholePaint("a larger view", scrolled);
    image = QImage(kSize, QImage::Format_RGB32);
    ExpectSameAsWholePaint("the view's size again", scrolled);

    // The block in the middle of the picture, and one whose lines reach out of it.
    auto blockInView = [&]() -> CBlockObj* {
        const QPoint ptCentre =
            ViewZoom::DeviceToDocument(image.rect().center(), scrolled.ptScroll, scrolled.fZoom);
        CBlockObj* pNearest = grid.front();
        for (CBlockObj* p : grid)
            if ((p->m_ptPos - ptCentre).manhattanLength() < (pNearest->m_ptPos - ptCentre).manhattanLength())
                pNearest = p;
        return pNearest;
    };
    CBlockObj* pBlock = blockInView();
    doc.TakeUndoSnapshot();
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"moving a block by one unit",
         [&] {
             editor.SelectBlock(*pBlock);
             editor.MoveSelection(1, 0, 0);
             ops.FinishMove();
         }},
        {"dragging it with its lines",
         [&] {
             editor.MoveSelection(-23, 31, 0);
             ops.FinishMove();
             editor.DeselectAll();
         }},
        {"a new time parameter",
         [&] {
             for (CBlockObj* p : grid) p->m_nPar9 = 4321;
         }},
        {"naming a block", [&] { pBlock->m_strName = QStringLiteral("Fan"); }},
        {"deleting a block with its lines",
         [&] {
             editor.SelectBlock(*pBlock);
             ops.DeleteSelection();
             std::erase(grid, pBlock);
         }},
        {"renumbering", [&] { ops.RenumberBlocks(); }},
        {"deleting a line",
         [&] {
             editor.SelectLine(*doc.m_listLines[doc.m_listLines.size() / 2]);
             ops.DeleteSelection();
         }},
        {"undo",
         [&] {
             ops.OnEditUndo();
             grid.clear();
         }},
        {"redo", [&] { ops.OnEditRedo(); }},
    };
    for (const auto& [pszAfter, edit] : edits) {
        edit();
        ExpectSameAsWholePaint(pszAfter, scrolled);
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, RetainedPictureTest, testing::Values(1.0f, 0.25f, 0.5f, 0.75f, 1.5f, 4.0f));

}  // namespace
