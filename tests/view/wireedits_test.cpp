// Edits of wires away from the edges that must leave them where they belong:
// a pasted wire from an output back to an input left of it leaves its output
// to the right rather than through its own block, a click on a wire changes
// nothing, and a wire's end moved to another pin is one undo step that gives
// the wire back at rest.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "areainvariantdriver.h"
#include "platform/commandids.h"
#include "wirerule.h"

namespace {

constexpr QSize kPage(1000, 800);
// An AND with four inputs and one output.
constexpr int kAnd = 300;
// An off-delay timer: one input and one output.
constexpr int kOffDelay = 401;

std::string WireBreach(const CDorvaDoc& doc) { return BreachText(FindWireBreach(doc)); }

// Two ANDs side by side, the output of the right one wired back into input 0
// of the left one: a route that turns behind both blocks.
struct BackwardWire {
    AreaInvariantDriver d{kPage, 1, 1};
    CBlockObj* pLeft = d.PlaceBlock(kAnd, {300, 300});
    CBlockObj* pRight = d.PlaceBlock(kAnd, {600, 300});
    CConnectLineObj* pLine = nullptr;

    BackwardWire() {
        d.SelectMode();
        d.Connect(*d.PinPoint(*pRight, kFirstOutputSlot), *d.PinPoint(*pLeft, 0));
        d.SelectMode();
        if (!d.doc.m_listLines.empty()) pLine = d.doc.m_listLines.back().get();
    }
};

TEST(WireEditsTest, APastedBackwardWireRunsOverNoPinOfItsBlocks) {
    // Off-delay timers: one input, level with the output.
    AreaInvariantDriver d(kPage, 1, 1);
    CBlockObj* pLeft = d.PlaceBlock(kOffDelay, {300, 300});
    CBlockObj* pRight = d.PlaceBlock(kOffDelay, {600, 300});
    ASSERT_TRUE(pLeft && pRight);
    d.SelectMode();
    d.Connect(*d.PinPoint(*pRight, kFirstOutputSlot), *d.PinPoint(*pLeft, 0));
    d.SelectMode();
    ASSERT_EQ(d.doc.m_listLines.size(), 1u);
    ASSERT_EQ(WireBreach(d.doc), "");
    d.Command(cmd::EditSelectAll);
    d.Command(cmd::EditCopy);
    d.PasteAt({200, 550});
    ASSERT_EQ(d.doc.m_listLines.size(), 2u);
    EXPECT_EQ(WireBreach(d.doc), "");
}

TEST(WireEditsTest, AClickOnAWireAfterArrowKeysChangesNothing) {
    // A wire from a block at the right edge, whose first bend the edge holds
    // near its output, into a block far left; everything moved by the keys.
    AreaInvariantDriver d(kPage, 1, 1);
    CBlockObj* pSource = d.PlaceBlock(kAnd, {975, 100});
    CBlockObj* pSink = d.PlaceBlock(kAnd, {300, 300});
    ASSERT_TRUE(pSource && pSink);
    d.SelectMode();
    d.Click(AreaInvariantDriver::BodyCentre(*pSource));
    for (int i = 0; i < 40; ++i) d.Key(Qt::Key_Right);
    d.Connect(*d.PinPoint(*pSource, kFirstOutputSlot), *d.PinPoint(*pSink, 1));
    d.SelectMode();
    ASSERT_EQ(d.doc.m_listLines.size(), 1u);
    CConnectLineObj* pLine = d.doc.m_listLines.front().get();
    d.Command(cmd::EditSelectAll);
    for (int i = 0; i < 29; ++i) d.Key(Qt::Key_Left);
    const std::vector<QPoint> route = pLine->m_route;
    const std::string strBefore = RouteText(*pLine);
    d.Click((route[route.size() / 2 - 1] + route[route.size() / 2]) / 2);
    ASSERT_EQ(d.editor.SelectedLines(), std::vector<CConnectLineObj*>{pLine});
    EXPECT_EQ(RouteText(*pLine), strBefore);
}

TEST(WireEditsTest, AWireEndMovedToAnotherPinUndoesAndRedoesAtRest) {
    BackwardWire w;
    ASSERT_TRUE(w.pLine);
    CBlockObj* pThird = w.d.PlaceBlock(kAnd, {450, 550});
    ASSERT_NE(pThird, nullptr);
    w.d.SelectMode();
    const QByteArray before = w.d.doc.StoreFileBytes();
    const std::vector<QPoint>& route = w.pLine->m_route;
    w.d.Click((route[route.size() / 2 - 1] + route[route.size() / 2]) / 2);
    // The wire's second end, on input 0 of the left block, dragged to input 1 of the third.
    w.d.Drag(*w.d.PinPoint(*w.pLeft, 0), *w.d.PinPoint(*pThird, 1), 5);
    ASSERT_EQ(w.pLine->m_pDst, pThird);
    const QByteArray after = w.d.doc.StoreFileBytes();
    EXPECT_EQ(w.pLine->m_nFlagC, 0);
    w.d.Command(cmd::EditUndo);
    EXPECT_EQ(w.d.doc.StoreFileBytes(), before) << "one undo step takes the move back";
    w.d.Command(cmd::EditRedo);
    EXPECT_EQ(w.d.doc.StoreFileBytes(), after) << "redo gives the wire back at rest, not mid-drag";
}

}  // namespace
