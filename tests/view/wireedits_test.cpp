// Edits of wires away from the edges that must leave them where they belong:
// a pasted wire from an output back to an input left of it leaves its output
// to the right rather than through its own block, a click on a wire changes
// nothing, a wire's end moved to another pin is one undo step that gives
// the wire back at rest, and a wire between pins a few units apart keeps
// leaving its output to the right and entering its input from the left as
// the arrow keys move its blocks level and past each other.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

// Where a wire meets its pins from the wrong side: it must leave its output to
// the right and enter its input from the left; empty when it does.
std::string WrongSide(const CConnectLineObj& line) {
    const std::vector<QPoint>& r = line.m_route;
    if (r.size() < 2) return "no route";
    const bool bFromOutput = line.m_nSrcPin >= kFirstOutputSlot;
    const QPoint ptOut = bFromOutput ? r.front() : r.back();
    const QPoint ptOutNext = bFromOutput ? r[1] : r[r.size() - 2];
    const QPoint ptIn = bFromOutput ? r.back() : r.front();
    const QPoint ptInNext = bFromOutput ? r[r.size() - 2] : r[1];
    if (ptOutNext.x() <= ptOut.x()) return "leaves its output not to the right:" + RouteText(line);
    if (ptInNext.x() >= ptIn.x()) return "enters its input not from the left:" + RouteText(line);
    return "";
}

TEST(WireEditsTest, AWireBetweenPinsAFewUnitsApartKeepsItsSidesUnderArrowKeys) {
    // A timer's output a few units left of an input of a block far below.
    // The lower block is brought up to a few units below the upper one (by
    // Align with a third block there, or by the Up key), then the upper one
    // is keyed down past it: after every key the wire leaves the output to
    // the right, enters the input from the left and runs over no other pin
    // of its blocks.
    struct Case {
        int nApart;
        int nBelow;
        bool bAlign;
        int nSinkType;
        int nInput;
    };
    constexpr Case kCases[] = {
        {6, 10, true, kOffDelay, 0}, {6, 0, true, kAnd, 1},   {11, 0, true, kAnd, 1},
        {2, 0, false, kAnd, 1},      {6, 0, false, kAnd, 1},  {10, 0, false, kAnd, 1},
        {11, 0, false, kAnd, 1},     {16, 0, false, kAnd, 1}, {24, 0, false, kAnd, 1},
    };
    for (const Case& c : kCases) {
        const std::string strCase = std::to_string(c.nApart) + " units left of input " +
                                    std::to_string(c.nInput) + " of a " + std::to_string(c.nSinkType) +
                                    ", brought " + std::to_string(c.nBelow) + " below the upper block by " +
                                    (c.bAlign ? "Align" : "the Up key");
        AreaInvariantDriver d(kPage, 1, 1);
        CBlockObj* pSink = d.PlaceBlock(c.nSinkType, {600, 600});
        CBlockObj* pSource = d.PlaceBlock(kOffDelay, {450, 100});
        ASSERT_TRUE(pSource && pSink);
        d.SelectMode();
        d.Click(AreaInvariantDriver::BodyCentre(*pSource));
        const int nShift =
            d.PinPoint(*pSink, c.nInput)->x() - c.nApart - d.PinPoint(*pSource, kFirstOutputSlot)->x();
        ASSERT_GT(nShift, 0);
        for (int i = 0; i < nShift; ++i) d.Key(Qt::Key_Right);
        d.Connect(*d.PinPoint(*pSource, kFirstOutputSlot), *d.PinPoint(*pSink, c.nInput));
        d.SelectMode();
        ASSERT_EQ(d.doc.m_listLines.size(), 1u) << strCase;
        const CConnectLineObj& line = *d.doc.m_listLines.front();
        const auto expectSound = [&](const std::string& strStep) {
            EXPECT_EQ(WrongSide(line), "") << strCase << ", " << strStep;
            EXPECT_EQ(WireBreach(d.doc), "") << strCase << ", " << strStep;
        };
        expectSound("connected");
        const int yLevel = pSource->m_ptPos.y() + c.nBelow;
        if (c.bAlign) {
            CBlockObj* pLevel = d.PlaceBlock(kAnd, {800, 300});
            ASSERT_NE(pLevel, nullptr);
            d.SelectMode();
            d.Click(AreaInvariantDriver::BodyCentre(*pLevel));
            while (pLevel->m_ptPos.y() > yLevel) d.Key(Qt::Key_Up);
            d.Click(AreaInvariantDriver::BodyCentre(*pSink), true);
            d.Command(cmd::AlignHorizontally);
            expectSound("aligned");
        } else {
            d.Click(AreaInvariantDriver::BodyCentre(*pSink));
            for (int i = 0; pSink->m_ptPos.y() > yLevel; ++i) {
                d.Key(Qt::Key_Up);
                expectSound("lower block up x" + std::to_string(i + 1));
            }
        }
        d.Click(AreaInvariantDriver::BodyCentre(*pSource));
        for (int i = 0; i < 80; ++i) {
            d.Key(Qt::Key_Down);
            expectSound("upper block down x" + std::to_string(i + 1));
        }
    }
}

}  // namespace
