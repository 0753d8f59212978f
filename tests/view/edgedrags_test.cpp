// Drags and moves at the drawing area's edge, driven as a user drives the
// editor: a step the edge refuses takes back only what it moved, a drag ends
// properly however it ends, a wire into a block at the left edge keeps clear
// of the block's other inputs, a block's number label stays inside at the top,
// a paste just over the edge needs no new page, and a block lying outside lets
// nothing else follow it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "areainvariantdriver.h"
#include "pagegridcheck.h"

// Points and sizes in the failure messages as numbers.
static void PrintTo(const QPoint& pt, std::ostream* pOut) { *pOut << "(" << pt.x() << "," << pt.y() << ")"; }
static void PrintTo(const QSize& size, std::ostream* pOut) {
    *pOut << size.width() << " x " << size.height();
}

namespace {

constexpr QSize kPage(1000, 800);
// An AND with four inputs and one output, 25 x 40, placed 12 left of the click.
constexpr int kAnd = 300;
// A block with an output and no inputs.
constexpr int kStatusHigh = 604;
// A block's number label is drawn this far above its top edge.
constexpr int kLabelAbove = 16;

std::string PointText(QPoint pt) {
    std::ostringstream s;
    s << "(" << pt.x() << "," << pt.y() << ")";
    return s.str();
}

std::string RouteText(const std::vector<QPoint>& route) {
    std::string text;
    for (const QPoint& pt : route) text += PointText(pt) + " ";
    return text;
}

// The diagram keeps its one page, and Page Layout's OK with the counts
// unchanged keeps it, with no message.
void ExpectOnePageKept(AreaInvariantDriver& d) {
    EXPECT_EQ(Pages(d.doc), QSize(1, 1));
    d.PageLayout(1, 1);
    EXPECT_EQ(Pages(d.doc), QSize(1, 1)) << "after Page Layout with 1 x 1";
    EXPECT_EQ(d.ui.TakeTexts(), std::vector<std::string>{});
}

CBlockObj* BlockNumbered(const CDorvaDoc& doc, int nNumber) {
    for (const auto& p : doc.m_listObjects)
        if (p->m_nNumber == nNumber) return p.get();
    return nullptr;
}

// The line drawn with F5 from the first output of one block into input nPin
// of the other; null when none was drawn.
CConnectLineObj* Connect(AreaInvariantDriver& d, const CBlockObj& from, const CBlockObj& to, int nPin) {
    const size_t nBefore = d.doc.m_listLines.size();
    d.Connect(*d.PinPoint(from, kFirstOutputSlot), *d.PinPoint(to, nPin));
    d.SelectMode();
    return d.doc.m_listLines.size() > nBefore ? d.doc.m_listLines.back().get() : nullptr;
}

// ---- A wire segment pushed against the edge

// Of the vertical segments between a route's first and last segment, the one
// furthest right (bRight) or left, told by the index of its second point.
std::optional<size_t> OuterVerticalSegment(const std::vector<QPoint>& route, bool bRight) {
    std::optional<size_t> found;
    for (size_t i = 2; i + 1 < route.size(); ++i) {
        if (route[i - 1].x() != route[i].x()) continue;
        if (!found || (bRight ? route[i].x() > route[*found].x() : route[i].x() < route[*found].x()))
            found = i;
    }
    return found;
}

// A press on the middle of the route's outer vertical segment, the held
// mouse moved 3 units at a time towards the edge until 20 units past it, and
// the release there.
void PushSegmentAgainstEdge(AreaInvariantDriver& d, const CConnectLineObj& line, bool bRight) {
    const std::optional<size_t> nSegment = OuterVerticalSegment(line.m_route, bRight);
    ASSERT_TRUE(nSegment) << RouteText(line.m_route);
    QPoint pt = (line.m_route[*nSegment - 1] + line.m_route[*nSegment]) / 2;
    d.Press(pt);
    const QPoint step(bRight ? 3 : -3, 0);
    while (bRight ? pt.x() < d.Width() + 20 : pt.x() > -20) {
        pt += step;
        d.MoveHeld(pt);
    }
    d.Release(pt);
}

// Two blocks joined by a wire from the output of the right one into an input
// of the left one: the route runs out beyond both blocks and turns behind
// them, with one vertical segment right of the right block and one left of
// the left block.
struct WireBehindBlocks {
    explicit WireBehindBlocks(AreaInvariantDriver& d) {
        pLeft = d.PlaceBlock(kAnd, {300, 300});
        pRight = d.PlaceBlock(kAnd, {700, 300});
        if (pLeft && pRight) pLine = Connect(d, *pRight, *pLeft, 1);
    }
    // Where the blocks and the wire's bends other than those of the segment
    // ending at route point nSegment lie.
    std::string RestText(size_t nSegment) const {
        std::string text = "left block " + PointText(pLeft->m_ptPos) + ", right block " +
                           PointText(pRight->m_ptPos) + ", bends";
        const std::vector<QPoint>& route = pLine->m_route;
        for (size_t i = 0; i < route.size(); ++i)
            text += i + 1 == nSegment || i == nSegment ? " -" : " " + PointText(route[i]);
        return text;
    }
    CBlockObj* pLeft = nullptr;
    CBlockObj* pRight = nullptr;
    CConnectLineObj* pLine = nullptr;
};

// The wire's outer vertical segment pushed hard against the right edge and
// against the left edge, eight tries each, with everything selected or only
// the wire: the edge stops the segment, and nothing else moves for it: no
// block and no other bend of the wire.
TEST(EdgeDragsTest, ASegmentPushedAgainstTheEdgeMovesNothingElse) {
    for (const bool bSelectAll : {true, false}) {
        for (const bool bRight : {true, false}) {
            SCOPED_TRACE(std::string(bSelectAll ? "everything selected" : "only the wire selected") +
                         (bRight ? ", against the right edge" : ", against the left edge"));
            AreaInvariantDriver d(kPage, 1, 1);
            const WireBehindBlocks wire(d);
            ASSERT_NE(wire.pLine, nullptr);
            const std::vector<QPoint> before = wire.pLine->m_route;
            ASSERT_EQ(before.size(), 6u) << RouteText(before);
            const size_t nSegment = *OuterVerticalSegment(before, bRight);
            const std::string strBefore = wire.RestText(nSegment);
            for (int nTry = 1; nTry <= 8; ++nTry) {
                if (bSelectAll) {
                    d.Command(cmd::EditSelectAll);
                } else {
                    // A click on the wire's middle segment selects it alone.
                    const std::vector<QPoint>& route = wire.pLine->m_route;
                    d.Click((route[route.size() / 2 - 1] + route[route.size() / 2]) / 2);
                    ASSERT_EQ(d.editor.SelectedLines(), std::vector<CConnectLineObj*>{wire.pLine});
                }
                PushSegmentAgainstEdge(d, *wire.pLine, bRight);
                EXPECT_EQ(FirstOutside(d.doc), "") << "try " << nTry;
            }
            EXPECT_EQ(wire.RestText(nSegment), strBefore) << "after eight tries";
            const int xEdge = bRight ? d.Width() : 0;
            EXPECT_LE(std::abs(wire.pLine->m_route[nSegment].x() - xEdge), 10)
                << "the segment stopped short of the edge: " << RouteText(wire.pLine->m_route);
            ExpectOnePageKept(d);
        }
    }
}

// ---- Drags cut short

// What ends a drag before the left button is released: a key, or the right button pressed.
struct DragEnder {
    const char* what;
    int nKey;  // 0: the right button
};
constexpr DragEnder kDragEnders[] = {
    {"Esc", Qt::Key_Escape}, {"F5", Qt::Key_F5},  {"F9", Qt::Key_F9},
    {"F11", Qt::Key_F11},    {"right button", 0},
};

void EndDragBy(AreaInvariantDriver& d, const DragEnder& ender, QPoint pt) {
    if (ender.nKey)
        d.Key(ender.nKey);
    else
        d.editor.OnRButtonDown(pt, MouseKeys{true, false});
}

// A selected wire's end pressed on its input pin and dragged to empty space
// inside the area or past its right edge, the drag ended by a key or the
// right button, then the left button released: the end is back on its pin.
TEST(EdgeDragsTest, AWireEndDragCutShortGoesBackToItsPin) {
    const struct {
        const char* what;
        QPoint ptTo;
    } targets[] = {{"empty space inside", {500, 600}}, {"past the right edge", {kPage.width() + 30, 450}}};
    for (const auto& target : targets) {
        for (const DragEnder& ender : kDragEnders) {
            SCOPED_TRACE(std::string(target.what) + ", then " + ender.what);
            AreaInvariantDriver d(kPage, 1, 1);
            CBlockObj* pDriver = d.PlaceBlock(kAnd, {300, 300});
            CBlockObj* pDriven = d.PlaceBlock(kAnd, {600, 400});
            ASSERT_TRUE(pDriver && pDriven);
            CConnectLineObj* pLine = Connect(d, *pDriver, *pDriven, 0);
            ASSERT_NE(pLine, nullptr);
            const QPoint ptPin = *d.PinPoint(*pDriven, 0);
            const std::vector<QPoint>& route = pLine->m_route;
            d.Click((route[route.size() / 2 - 1] + route[route.size() / 2]) / 2);
            ASSERT_EQ(d.editor.SelectedLines(), std::vector<CConnectLineObj*>{pLine});

            d.Press(ptPin);
            for (int i = 1; i <= 5; ++i) d.MoveHeld(ptPin + (target.ptTo - ptPin) * i / 5);
            ASSERT_EQ(route.back(), target.ptTo) << "the end does not follow the mouse";
            EndDragBy(d, ender, target.ptTo);
            d.Release(target.ptTo);

            EXPECT_EQ(pLine->m_pDst, pDriven);
            EXPECT_EQ(pLine->m_nDstPin, 0);
            EXPECT_EQ(pLine->m_ptEnd, ptPin);
            EXPECT_EQ(route.back(), ptPin) << RouteText(route);
            EXPECT_EQ(FirstOutside(d.doc), "");
            ExpectOnePageKept(d);
        }
    }
}

// A block dragged 40 units, the drag ended by a key or the right button, then
// the left button released: the block stays where it was dragged, and the
// move is one edit of its own that Undo takes back and Redo gives again.
TEST(EdgeDragsTest, ABlockDragCutShortKeepsItsPlaceAndUndoes) {
    for (const DragEnder& ender : kDragEnders) {
        SCOPED_TRACE(ender.what);
        AreaInvariantDriver d(kPage, 1, 1);
        const CBlockObj* pBlock = d.PlaceBlock(kAnd, {300, 300});
        ASSERT_NE(pBlock, nullptr);
        const int nNumber = pBlock->m_nNumber;
        const QPoint ptStart = pBlock->m_ptPos;
        const QPoint ptMoved = ptStart + QPoint(40, 0);
        d.SelectMode();
        const QPoint ptFrom = AreaInvariantDriver::BodyCentre(*pBlock);
        d.Press(ptFrom);
        for (int i = 1; i <= 4; ++i) d.MoveHeld(ptFrom + QPoint(10 * i, 0));
        EndDragBy(d, ender, ptFrom + QPoint(40, 0));
        d.Release(ptFrom + QPoint(40, 0));
        EXPECT_EQ(pBlock->m_ptPos, ptMoved);

        // Undo and Redo read the diagram anew: the block is found by its number.
        d.Command(cmd::EditUndo);
        const CBlockObj* pUndone = BlockNumbered(d.doc, nNumber);
        if (!pUndone) {
            ADD_FAILURE() << "Undo took the placement away too: the move was no edit of its own";
            continue;
        }
        EXPECT_EQ(pUndone->m_ptPos, ptStart) << "after Undo";
        d.Command(cmd::EditRedo);
        const CBlockObj* pRedone = BlockNumbered(d.doc, nNumber);
        if (!pRedone) {
            ADD_FAILURE() << "Redo gave no block";
            continue;
        }
        EXPECT_EQ(pRedone->m_ptPos, ptMoved) << "after Redo";
    }
}

// The same in place mode, where a block selected by the right button is
// dragged with the left: a key ends the drag at once, and its command ends
// it again; the move is still one undo step.
TEST(EdgeDragsTest, APlaceModeDragCutShortIsOneUndoStep) {
    for (const DragEnder& ender : kDragEnders) {
        SCOPED_TRACE(ender.what);
        AreaInvariantDriver d(kPage, 1, 1);
        const CBlockObj* pBlock = d.PlaceBlock(kAnd, {300, 300});
        ASSERT_NE(pBlock, nullptr);
        const int nNumber = pBlock->m_nNumber;
        const QPoint ptStart = pBlock->m_ptPos;
        const QPoint ptFrom = AreaInvariantDriver::BodyCentre(*pBlock);
        d.RightPress(ptFrom);
        d.RightRelease(ptFrom);
        ASSERT_EQ(d.editor.m_nEditMode, MODE_PLACE_BLOCK);
        ASSERT_EQ(d.editor.SelectedBlocks().size(), 1u);
        d.Press(ptFrom);
        for (int i = 1; i <= 4; ++i) d.MoveHeld(ptFrom + QPoint(10 * i, 0));
        EndDragBy(d, ender, ptFrom + QPoint(40, 0));
        d.Release(ptFrom + QPoint(40, 0));
        ASSERT_EQ(pBlock->m_ptPos, ptStart + QPoint(40, 0));

        d.Command(cmd::EditUndo);
        const CBlockObj* pUndone = BlockNumbered(d.doc, nNumber);
        ASSERT_NE(pUndone, nullptr) << "Undo took the placement away too";
        EXPECT_EQ(pUndone->m_ptPos, ptStart) << "one Undo takes the whole move back";
    }
}

// ---- A block at the left edge

// A segment of a route that runs over an input pin of the block other than
// the one it ends at, described; empty when there is none. A pin is the
// horizontal stub from its line end (the centre of its pin rectangle) to the
// block's left edge at the pin's height.
std::string RouteOverOtherInput(const AreaInvariantDriver& d, const CConnectLineObj& line,
                                const CBlockObj& b) {
    for (int nPin = 0; nPin < b.m_nInputCount; ++nPin) {
        if (line.m_pDst == &b && line.m_nDstPin == nPin) continue;
        const std::optional<QPoint> ptEnd = d.PinPoint(b, nPin);
        if (!ptEnd) continue;
        const int y = ptEnd->y();
        const int xFrom = ptEnd->x();
        const int xTo = b.m_ptPos.x();
        for (size_t i = 1; i < line.m_route.size(); ++i) {
            const QPoint p = line.m_route[i - 1];
            const QPoint q = line.m_route[i];
            const bool bOver = p.x() == q.x() ? p.x() >= xFrom && p.x() <= xTo &&
                                                    std::min(p.y(), q.y()) <= y && std::max(p.y(), q.y()) >= y
                                              : p.y() == y && std::max(std::min(p.x(), q.x()), xFrom) <=
                                                                  std::min(std::max(p.x(), q.x()), xTo);
            if (bOver)
                return "segment " + PointText(p) + "-" + PointText(q) + " over input " +
                       std::to_string(nPin) + " (" + std::to_string(xFrom) + ".." + std::to_string(xTo) +
                       " at y " + std::to_string(y) + ") of the route " + RouteText(line.m_route);
        }
    }
    return {};
}

// A four-input AND moved by the Left key as far as it goes, a block to its
// right above it or below it wired into one of its inputs: the route crosses
// none of the AND's other inputs.
TEST(EdgeDragsTest, AWireIntoABlockAtTheLeftEdgeCrossesNoOtherInput) {
    const struct {
        const char* what;
        QPoint ptClick;
    } drivers[] = {{"from above", {500, 100}}, {"from below", {500, 700}}};
    for (const auto& driver : drivers) {
        for (int nPin = 0; nPin < 4; ++nPin) {
            SCOPED_TRACE(std::string(driver.what) + " into input " + std::to_string(nPin));
            AreaInvariantDriver d(kPage, 1, 1);
            CBlockObj* pAnd = d.PlaceBlock(kAnd, {200, 400});
            ASSERT_NE(pAnd, nullptr);
            d.SelectMode();
            d.Click(AreaInvariantDriver::BodyCentre(*pAnd));
            for (int i = 0; i < 300; ++i) d.Key(Qt::Key_Left);
            ASSERT_LE(pAnd->m_ptPos.x(), 13) << "the AND did not reach the left edge";
            CBlockObj* pDriver = d.PlaceBlock(kAnd, driver.ptClick);
            ASSERT_NE(pDriver, nullptr);
            const CConnectLineObj* pLine = Connect(d, *pDriver, *pAnd, nPin);
            ASSERT_NE(pLine, nullptr);
            EXPECT_EQ(RouteOverOtherInput(d, *pLine, *pAnd), "") << "the AND at " << PointText(pAnd->m_ptPos);
            EXPECT_EQ(FirstOutside(d.doc), "");
        }
    }
}

// ---- A block at the top edge

// A block moved up by the Up key, or dragged up past the top edge, as far as
// it goes: its number label above it still lies inside the area.
TEST(EdgeDragsTest, ABlockAtTheTopKeepsItsLabelInside) {
    for (const bool bKey : {true, false}) {
        SCOPED_TRACE(bKey ? "Up key" : "drag");
        AreaInvariantDriver d(kPage, 1, 1);
        const CBlockObj* pBlock = d.PlaceBlock(kAnd, {300, 300});
        ASSERT_NE(pBlock, nullptr);
        d.SelectMode();
        const QPoint pt = AreaInvariantDriver::BodyCentre(*pBlock);
        if (bKey) {
            d.Click(pt);
            for (int i = 0; i < 400; ++i) d.Key(Qt::Key_Up);
        } else {
            d.Press(pt);
            for (int y = pt.y() - 1; y >= -20; --y) d.MoveHeld({pt.x(), y});
            d.Release({pt.x(), -20});
        }
        EXPECT_LT(pBlock->m_ptPos.y(), 30) << "the block did not reach the top edge";
        EXPECT_GE(pBlock->m_ptPos.y() - kLabelAbove, 0) << "the block at " << PointText(pBlock->m_ptPos);
        EXPECT_EQ(FirstOutside(d.doc), "");
    }
}

// ---- A paste at the right or bottom edge

// A block copied and pasted with a click one block width left of the right
// edge, or one block height above the bottom: it lands inside the one page.
TEST(EdgeDragsTest, APasteOneBlockFromTheEdgeKeepsOnePage) {
    for (const bool bRight : {true, false}) {
        SCOPED_TRACE(bRight ? "one block width from the right edge" : "one block height from the bottom");
        AreaInvariantDriver d(kPage, 1, 1);
        const CBlockObj* pBlock = d.PlaceBlock(kAnd, {500, 300});
        ASSERT_NE(pBlock, nullptr);
        const QSize size(pBlock->m_nWidth, pBlock->m_nHeight);
        d.SelectMode();
        d.Command(cmd::EditSelectAll);
        d.Command(cmd::EditCopy);
        d.PasteAt(bRight ? QPoint(d.Width() - size.width(), d.Height() / 2)
                         : QPoint(d.Width() / 2, d.Height() - size.height()));
        ASSERT_EQ(d.doc.m_listObjects.size(), 2u);
        EXPECT_EQ(Pages(d.doc), QSize(1, 1))
            << "the pasted block at " << PointText(d.doc.m_listObjects.back()->m_ptPos);
        EXPECT_EQ(FirstOutside(d.doc), "");
        ExpectOnePageKept(d);
    }
}

// ---- A move beside a block lying outside

// A block from an older file lies at x = -40, wired to a block inside; the
// inside block alone selected and moved by the Left key as far as it goes
// stops at its own margin, whatever the block outside allows.
TEST(EdgeDragsTest, ABlockOutsideLetsNoWiredBlockFollowItOut) {
    const struct {
        const char* what;
        int nType;
        int nLeftmost;  // the left end of the inside block's move room
    } cases[] = {{"the inside block with inputs", kAnd, 13},
                 {"the inside block without inputs", kStatusHigh, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AreaInvariantDriver d(kPage, 1, 1);
        CBlockObj* pInside = d.PlaceBlock(c.nType, {300, 300});
        ASSERT_NE(pInside, nullptr);
        // As an older file has it: the block and its wire read, not placed.
        std::unique_ptr<CBlockObj> pNew = d.ops.CreateBlockByType(kAnd);
        pNew->m_ptPos = pNew->m_ptOrigPos = QPoint(-40, 500);
        pNew->m_nWidth = 25;
        pNew->m_nHeight = 40;
        CBlockObj* pOutside = d.doc.AddObject(std::move(pNew));
        if (pInside->m_nInputCount > 0)
            AddLine(d.doc, pOutside, pInside, 0);
        else
            AddLine(d.doc, pInside, pOutside, 0);
        d.SelectMode();
        d.Click(AreaInvariantDriver::BodyCentre(*pInside));
        ASSERT_EQ(d.editor.SelectedBlocks(), std::vector<CBlockObj*>{pInside});
        int nLeftmost = pInside->m_ptPos.x();
        for (int i = 0; i < 400; ++i) {
            d.Key(Qt::Key_Left);
            nLeftmost = std::min(nLeftmost, pInside->m_ptPos.x());
        }
        EXPECT_GE(nLeftmost, c.nLeftmost);
        EXPECT_EQ(pOutside->m_ptPos, QPoint(-40, 500));
    }
}

}  // namespace
