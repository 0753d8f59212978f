// Wiring passes: the indexes that the connect steps of a command wiring a
// whole diagram share answer as the document's own searches do, while lines
// and blocks come and go, and a separation inside a pass leaves the
// document that one outside leaves.
#include "autolayout/wiringpass.h"

#include <algorithm>
#include <memory>
#include <random>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "autolayout/feedbackorder.h"
#include "view/connecttestsupport.h"

namespace {

constexpr int kAnd = 300;
constexpr int kOr = 304;

// Blocks whose pin areas overlap, a connector pair with its lines, and an
// output that drives three inputs.
struct NetworkFixture : ConnectFixture {
    NetworkFixture() {
        a = Place(kAnd, {100, 100});
        b = Place(kOr, {112, 110});  // its pin area overlaps a's
        c = Place(kAnd, {400, 100});
        d = Place(kAnd, {400, 300});
        std::tie(pMale, pFemale) = PlacePair(0, {200, 300}, {330, 300});
        Connect(a, 10, c, 0);
        Connect(a, 10, d, 0);
        Connect(a, 10, c, 1);
        Connect(b, 10, pMale, 0);
        Connect(d, 1, pFemale, 10);
    }

    // Every answer of the pass against the document's own search.
    void ExpectSameAnswers(CWiringPass& pass) {
        for (int y = 80; y < 340; y += 3)
            for (int x = 60; x < 460; x += 3)
                ASSERT_EQ(pass.HitTestPinArea({x, y}), doc.HitTestPinArea(x, y)) << x << "," << y;
        // One buffer for all the pass's answers, as its callers keep one: each answer replaces the last.
        std::vector<CConnectLineObj*> passLines;
        for (const auto& p : doc.m_listObjects) {
            EXPECT_TRUE(pass.IsListed(p.get()));
            std::vector<CConnectLineObj*> lines;
            editor.LinesOfBlock(lines, p.get());
            pass.LinesOfBlock(passLines, p.get());
            EXPECT_EQ(passLines, lines) << p->m_nNumber;
            for (int nPin = 0; nPin < kPinSlots; ++nPin) {
                ops.LinesOfPin(lines, p.get(), nPin);
                pass.LinesOfPin(passLines, p.get(), nPin);
                EXPECT_EQ(passLines, lines) << p->m_nNumber << " pin " << nPin;
                EXPECT_EQ(pass.CountLinesOfPin(p.get(), nPin), lines.size())
                    << p->m_nNumber << " pin " << nPin;
                EXPECT_EQ(pass.HoldsOtherLineAtPin(p.get(), nPin, nullptr), !lines.empty());
                for (const CConnectLineObj* pLine : lines)
                    EXPECT_EQ(pass.HoldsOtherLineAtPin(p.get(), nPin, pLine), lines.size() > 1);
            }
            EXPECT_EQ(pass.FindLineIntoConnector(p.get()), doc.FindLineIntoConnector(p.get()))
                << p->m_nNumber;
        }
    }

    CBlockObj *a, *b, *c, *d, *pMale, *pFemale;
};

TEST(WiringPass, AnswersAsTheDocumentWhileLinesAndBlocksComeAndGo) {
    NetworkFixture f;
    CWiringPass pass(f.doc);
    f.ExpectSameAnswers(pass);

    // Appended: a block over another one's pin area (the first in the list still wins) and lines.
    f.Place(kAnd, {395, 105});
    f.Connect(f.b, 10, f.d, 1);
    f.ExpectSameAnswers(pass);
    // Blocks on one place, as connectors that found no free spot pile up: the first in the list wins.
    for (int i = 0; i < 3; ++i) f.Place(kTypeConnectorMale, {250, 200});
    f.Place(kAnd, {400, 100});
    f.ExpectSameAnswers(pass);

    // Removed as a pass removes a line, and behind its back.
    CConnectLineObj* pLine = f.LineBetween(f.a, 10, f.c, 1);
    pass.ForgetLine(pLine);
    f.doc.RemoveLine(pLine);
    f.ExpectSameAnswers(pass);
    f.doc.RemoveLine(f.LineBetween(f.a, 10, f.d, 0));
    f.ExpectSameAnswers(pass);
    EXPECT_FALSE(pass.IsListed(nullptr));
}

TEST(WiringPass, RemovesLinesAsTheDocumentDoes) {
    NetworkFixture f;
    for (int i = 0; i < 6; ++i) f.Connect(f.b, 10, f.c, 2 + i % 2);
    CWiringPass pass(f.doc);
    std::vector<CConnectLineObj*> expected;
    for (const auto& p : f.doc.m_listLines) expected.push_back(p.get());
    // In list order, back again, the last, the first: each leaves the others in their order.
    for (size_t nAt : {2u, 3u, 1u, 6u, 0u, 0u}) {
        CConnectLineObj* pLine = expected[std::min(nAt, expected.size() - 1)];
        f.doc.SetModifiedFlag(false);
        EXPECT_EQ(pass.RemoveLine(f.doc, pLine).get(), pLine);
        EXPECT_TRUE(f.doc.IsModified());
        std::erase(expected, pLine);
        std::vector<CConnectLineObj*> lines;
        for (const auto& p : f.doc.m_listLines) lines.push_back(p.get());
        ASSERT_EQ(lines, expected);
        f.ExpectSameAnswers(pass);
    }
    // A line not in the list is not found, and nothing changes.
    CConnectLineObj stray;
    f.doc.SetModifiedFlag(false);
    EXPECT_EQ(pass.RemoveLine(f.doc, &stray), nullptr);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_EQ(f.doc.m_listLines.size(), expected.size());
}

TEST(WiringPass, ConnectorRoomFollowsTheDocumentsLimit) {
    ConnectFixture f;
    for (int i = 0; i < 1898; ++i) f.Place(kTypeConnectorMale, {10, 10});
    CWiringPass pass(f.doc);
    EXPECT_TRUE(pass.CanAddConnector(kTypeConnectorMale));
    EXPECT_TRUE(pass.CanAddConnector(kTypeConnectorFemale));
    f.Place(kTypeConnectorMale, {10, 10});
    EXPECT_EQ(pass.CanAddConnector(kTypeConnectorMale), f.doc.CanAddElement(kTypeConnectorMale, nullptr));
    EXPECT_TRUE(pass.CanAddConnector(kTypeConnectorMale));
    f.Place(kTypeConnectorMale, {10, 10});
    EXPECT_EQ(pass.CanAddConnector(kTypeConnectorMale), f.doc.CanAddElement(kTypeConnectorMale, nullptr));
    EXPECT_FALSE(pass.CanAddConnector(kTypeConnectorMale));
    EXPECT_TRUE(pass.CanAddConnector(kTypeConnectorFemale));
}

// Asked after each connector appended, from far below the limit to past
// it, the pass answers as the document does (the room asked once, then
// counted down).
TEST(WiringPass, ConnectorRoomFollowsTheDocumentAsConnectorsAreAppended) {
    ConnectFixture f;
    for (int i = 0; i < 1700; ++i) f.Place(kTypeConnectorFemale, {10, 10});
    CWiringPass pass(f.doc);
    for (int i = 0; i < 205; ++i) {
        ASSERT_EQ(pass.CanAddConnector(kTypeConnectorFemale),
                  f.doc.CanAddElement(kTypeConnectorFemale, nullptr))
            << i << " appended";
        EXPECT_TRUE(pass.CanAddConnector(kTypeConnectorMale));
        f.Place(kTypeConnectorFemale, {10, 10});
    }
    EXPECT_FALSE(pass.CanAddConnector(kTypeConnectorFemale));
}

std::vector<CConnectLineObj*> ListedLines(const CDorvaDoc& doc) {
    std::vector<CConnectLineObj*> lines;
    for (const auto& p : doc.m_listLines) lines.push_back(p.get());
    return lines;
}

// Removals while the line order is loose, among lines appended at random,
// as a separation loop makes them: once it ends the list is the one that
// plain removals leave. While it lasts the list is as long, and a look from
// its end back to the lines it has seen finds the lines plain removals
// would have shown it, in their order: new ones, and old ones it never
// held (an index may hold only some of the lines it was made with).
TEST(WiringPass, LooseLineOrderEndsAsPlainRemovalsLeaveTheList) {
    for (unsigned nSeed = 1; nSeed <= 24; ++nSeed) {
        SCOPED_TRACE(nSeed);
        NetworkFixture f;
        std::mt19937 rng(nSeed);
        const auto append = [&] {
            auto pLine = std::make_unique<CConnectLineObj>();
            pLine->m_pSrc = f.b;
            pLine->m_nSrcPin = 10;
            pLine->m_pDst = f.c;
            pLine->m_nDstPin = 2 + int(rng() % 2);
            return f.doc.AddLine(std::move(pLine));
        };
        for (int i = 0; i < 12; ++i) append();
        CWiringPass pass(f.doc);
        std::vector<CConnectLineObj*> plain = ListedLines(f.doc);
        {
            const CWiringPass::LooseLineOrder loose(pass, f.doc);
            std::unordered_set<const CConnectLineObj*> seen;
            for (const CConnectLineObj* p : plain)
                if (rng() % 3 != 0) seen.insert(p);
            for (int nStep = 0; nStep < 80; ++nStep) {
                if (rng() % 2 != 0 && !plain.empty()) {
                    CConnectLineObj* pLine = plain[rng() % plain.size()];
                    ASSERT_EQ(pass.RemoveLine(f.doc, pLine).get(), pLine);
                    std::erase(plain, pLine);
                    seen.erase(pLine);
                } else {
                    for (unsigned n = rng() % 4; n > 0; --n) plain.push_back(append());
                }
                // The pass takes the new lines most times, as the steps between separations ask it.
                if (rng() % 2 != 0) pass.Lines();
                const std::vector<CConnectLineObj*> listed = ListedLines(f.doc);
                ASSERT_EQ(listed.size(), plain.size());
                const auto unseenAtEnd = [&](const std::vector<CConnectLineObj*>& lines) {
                    std::vector<CConnectLineObj*> unseen;
                    for (auto it = lines.rbegin(); it != lines.rend() && !seen.count(*it); ++it)
                        unseen.push_back(*it);
                    return unseen;
                };
                const std::vector<CConnectLineObj*> unseen = unseenAtEnd(plain);
                ASSERT_EQ(unseenAtEnd(listed), unseen);
                seen.insert(unseen.begin(), unseen.end());
            }
        }
        EXPECT_EQ(ListedLines(f.doc), plain);
        f.ExpectSameAnswers(pass);
    }
}

// The line from an output that drives three inputs, separated alone and
// inside a pass: the same pins reopen, the same junction dots stay, the
// same connectors stand in the same places, and the view forgets the same.
TEST(WiringPass, SeparationInsideAPassLeavesWhatOneOutsideLeaves) {
    NetworkFixture alone;
    NetworkFixture inPass;
    alone.ops.SeparateConnection(*alone.LineBetween(alone.a, 10, alone.d, 0));
    {
        const CViewEditOps::WiringPass pass(inPass.ops);
        inPass.ops.SeparateConnection(*inPass.LineBetween(inPass.a, 10, inPass.d, 0));
    }
    EXPECT_EQ(inPass.doc.StoreFileBytes(), alone.doc.StoreFileBytes());
    EXPECT_EQ(inPass.Snapshots(), alone.Snapshots());
    EXPECT_TRUE(inPass.editor.SelectedLines().empty());
    EXPECT_TRUE(inPass.editor.SelectedBlocks().empty());
    EXPECT_EQ(inPass.editor.m_pCurLine, nullptr);
    EXPECT_EQ(inPass.editor.m_nConnectStep, 0);
}

// Lines appended after the feedback order last took lines, then removed
// before it is asked again: it takes only the lines still there, and answers
// as an order made for the document as it is.
TEST(WiringPass, FeedbackOrderLeavesOutLinesRemovedBeforeItTookThem) {
    NetworkFixture f;
    CWiringPass pass(f.doc);
    ASSERT_NE(pass.FeedbackOrder(), nullptr);
    for (int nAdded : {1, 2, 3}) {
        SCOPED_TRACE(nAdded);
        // A removal leaves its input driven: each round feeds a new block.
        const CBlockObj* e = f.Place(kAnd, {400, 400 + 100 * nAdded});
        std::vector<CConnectLineObj*> added;
        for (int i = 0; i < nAdded; ++i) {
            added.push_back(f.Connect(f.c, 10, e, i));
            ASSERT_NE(added.back(), nullptr);
        }
        pass.Lines();
        pass.RemoveLine(f.doc, added.front());
        const CFeedbackOrder* pOrder = pass.FeedbackOrder();
        ASSERT_NE(pOrder, nullptr);
        CWiringPass fresh(f.doc);
        const CFeedbackOrder* pFresh = fresh.FeedbackOrder();
        ASSERT_NE(pFresh, nullptr);
        for (const auto& from : f.doc.m_listObjects)
            for (const auto& to : f.doc.m_listObjects)
                EXPECT_EQ(pOrder->CannotLead(from.get(), to.get()), pFresh->CannotLead(from.get(), to.get()))
                    << from->m_nNumber << " to " << to->m_nNumber;
        for (size_t i = 1; i < added.size(); ++i) pass.RemoveLine(f.doc, added[i]);
    }
}

}  // namespace
