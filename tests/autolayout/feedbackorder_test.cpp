// The feedback rule's path search inside a wiring pass, which leaves out the
// blocks its order of the diagram rules out, answers as the plain walk over
// the whole diagram does: on random function block diagrams of blocks of
// every type, connector pairs, lines drawn from either end, loops the rule
// allows or forced steps make, line ends dragged, and lines removed while a
// pass lasts.
#include <random>
#include <string>

#include "autolayout/feedbackpath.h"
#include "autolayout/lineindex.h"
#include "autolayout/pairresolution.h"
#include "autolayout/wiringpass.h"
#include "blocks/blocktypetable.h"
#include "view/connecttestsupport.h"

namespace {

constexpr int kBlocks = 40;
constexpr int kPairs = 6;

struct PinOf {
    CBlockObj* pBlock;
    int nPin;
};

std::string Describe(const PinOf& p) {
    return std::to_string(p.pBlock->m_nType) + "#" + std::to_string(p.pBlock->m_nNumber) + " pin " +
           std::to_string(p.nPin);
}

// One judgement of a line by the feedback rule: of a line drawn from a pin,
// or of a line of the diagram whose end (nSelector) is dragged.
struct Judged {
    PinOf from;
    CConnectLineObj* pDragged;
    int nSelector;
    PinOf end;
    int nVerdict;
};

class RandomFeedbackDiagram : public ConnectFixture {
public:
    explicit RandomFeedbackDiagram(unsigned nSeed) : m_rng(nSeed) {
        doc.m_rcExtent = {0, 0, 4000, 3000};
        std::vector<int> types;
        for (const BlockTypeInfo& row : AllBlockTypes())
            if (row.nType < 700 || row.nType > 705) types.push_back(row.nType);
        // Consecutive seeds take consecutive runs of the types: a few seeds place every type.
        for (int i = 0; i < kBlocks; ++i) {
            const int nType = types[(size_t(nSeed) * kBlocks + size_t(i)) % types.size()];
            std::unique_ptr<CBlockObj> p = ops.CreateBlockByType(nType);
            if (!p) continue;
            p->m_ptPos = QPoint(100 + (i % 8) * 450, 100 + (i / 8) * 500);
            Take(doc.AddObject(std::move(p)));
        }
        for (int n = 0; n < kPairs; ++n) {
            auto [pMale, pFemale] = PlacePair(n, {300 + n * 450, 2700}, {300 + n * 450, 2850});
            Take(pMale);
            Take(pFemale);
        }
        // A Female whose Male is missing.
        Take(Place(kTypeConnectorFemale, {3500, 2850}));
        m_pins.back().pBlock->m_nNumber = 7000 + kPairs + 1;
    }

    // Random lines drawn through the view's connect steps, mostly from an
    // output to an input, from either end.
    void Connect(int nCount, int nForcedOneIn) {
        for (int i = 0; i < nCount; ++i) {
            PinOf a = AnyPin(), b = AnyPin();
            if (Roll(5) != 0) {
                // Often through a connector.
                a = PinOnSide(true, Roll(4) == 0);
                b = PinOnSide(false, Roll(4) == 0);
                if (Roll(2) != 0) std::swap(a, b);
            }
            const bool bForced = nForcedOneIn > 0 && Roll(nForcedOneIn) == 0;
            ops.ConnectStep(PinPoint(a.pBlock, a.nPin), a.pBlock, a.nPin, bForced);
            if (editor.m_nConnectStep != 0)
                ops.ConnectStep(PinPoint(b.pBlock, b.nPin), b.pBlock, b.nPin, bForced);
            if (editor.m_nConnectStep != 0) editor.CancelConnect();
            editor.m_nVerdict = 0;
        }
    }

    // Ends of random lines dragged onto random pins.
    void DragEnds(int nCount) {
        for (int i = 0; i < nCount && !doc.m_listLines.empty(); ++i) {
            CConnectLineObj* pLine = AnyLine();
            const PinOf to = AnyPin();
            StartDrag(pLine, Roll(2) != 0 ? 1 : -1);
            ops.ReattachLineEnd(PinPoint(to.pBlock, to.nPin), to.pBlock, to.nPin);
            EndDrag(pLine);
        }
    }

    // The search's answer (in a pass, the one that leaves blocks out) against
    // the plain walk's over an index of the whole document, for random ends.
    void ComparePaths(int nCount) {
        {
            CWiringPass probe(doc);
            ++(probe.FeedbackOrder() ? nOrdered : nUnordered);
        }
        for (int i = 0; i < nCount; ++i) {
            PinOf start = Roll(3) != 0 ? PinOnSide(true) : AnyPin();
            PinOf target = AnyPin();
            // Half the targets lie upstream of a block that lines drive, where loops are.
            if (!doc.m_listLines.empty() && Roll(2) != 0) {
                const CConnectLineObj* pLine = AnyLine();
                CBlockObj* pDriven = pLine->m_nSrcPin < kFirstOutputSlot ? pLine->m_pSrc : pLine->m_pDst;
                start = PinAt(pDriven, Roll(3) != 0);
                target = Upstream(pDriven);
            }
            const PinOf current = Roll(4) != 0 ? start : AnyPin();
            const bool bAnswer = ops.FindConnectorPath(target.pBlock, target.nPin, start.pBlock, start.nPin,
                                                       current.pBlock, current.nPin);
            const CLineIndex index(doc);
            const bool bPlain = FindConnectorPathIn(doc, index, nullptr, nullptr,
                                                    {target.pBlock, target.nPin, start.pBlock, start.nPin},
                                                    current.pBlock, current.nPin);
            ASSERT_EQ(bAnswer, bPlain) << "to " << Describe(target) << " from " << Describe(start) << " at "
                                       << Describe(current) << " with " << doc.m_listLines.size() << " lines";
            ++(bPlain ? nPaths : nNoPaths);
        }
    }

    // The rule's verdicts on random lines, drawn or dragged.
    std::vector<Judged> Judge(int nCount) {
        std::vector<Judged> judged;
        for (int i = 0; i < nCount; ++i) {
            Judged j{PinOnSide(Roll(2) != 0), nullptr, 0, AnyPin(), 0};
            if (!doc.m_listLines.empty() && Roll(2) != 0) {
                j.pDragged = AnyLine();
                j.nSelector = Roll(2) != 0 ? 1 : -1;
            }
            j.nVerdict = Verdict(j);
            judged.push_back(j);
        }
        return judged;
    }

    int Verdict(const Judged& j) {
        if (j.pDragged) {
            StartDrag(j.pDragged, j.nSelector);
            const int nVerdict = ops.CheckFeedbackRule(*j.pDragged, j.end.pBlock, j.end.nPin);
            EndDrag(j.pDragged);
            return nVerdict;
        }
        CConnectLineObj drawn;
        drawn.m_pSrc = j.from.pBlock;
        drawn.m_nSrcPin = j.from.nPin;
        drawn.m_nSrcNumber = j.from.pBlock->m_nNumber;
        return ops.CheckFeedbackRule(drawn, j.end.pBlock, j.end.nPin);
    }

    void RemoveLineBehindThePass() {
        if (!doc.m_listLines.empty()) doc.RemoveLine(AnyLine());
    }

    int nPaths = 0;
    int nNoPaths = 0;
    int nOrdered = 0;
    int nUnordered = 0;

private:
    void Take(CBlockObj* pBlock) {
        for (int nPin = 0; nPin < kPinSlots; ++nPin) {
            DiagramRect rc;
            if (doc.GetObjectPinRect(rc, pBlock, nPin)) m_pins.push_back({pBlock, nPin});
        }
    }
    // A pin of a block a few lines upstream of the block, through pairs.
    PinOf Upstream(CBlockObj* pBlock) {
        for (int nSteps = 1 + Roll(6); nSteps > 0; --nSteps) {
            std::vector<CConnectLineObj*> lines;
            ops.InputLinesOfBlock(lines, pBlock);
            if (lines.empty()) break;
            const CConnectLineObj* pLine = lines[size_t(Roll(int(lines.size())))];
            pBlock = BlockBeyondPair(doc, pLine->m_pSrc == pBlock ? pLine->m_pDst : pLine->m_pSrc, nullptr);
        }
        // Mostly an input: a line from the start's output to it would close the loop.
        return PinAt(pBlock, Roll(4) == 0);
    }
    // A pin of the block on the side, or any of its pins when it has none there.
    PinOf PinAt(CBlockObj* pBlock, bool bOutput) {
        std::vector<PinOf> all, side;
        for (const PinOf& p : m_pins) {
            if (p.pBlock != pBlock) continue;
            all.push_back(p);
            if ((p.nPin >= kFirstOutputSlot) == bOutput) side.push_back(p);
        }
        const std::vector<PinOf>& from = side.empty() ? all : side;
        return from.empty() ? AnyPin() : from[size_t(Roll(int(from.size())))];
    }
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    PinOf AnyPin() { return m_pins[size_t(Roll(int(m_pins.size())))]; }
    PinOf PinOnSide(bool bOutput, bool bConnector = false) {
        for (;;) {
            const PinOf p = AnyPin();
            if ((p.nPin >= kFirstOutputSlot) == bOutput && (!bConnector || IsConnectorBlock(*p.pBlock)))
                return p;
        }
    }
    CConnectLineObj* AnyLine() { return doc.m_listLines[size_t(Roll(int(doc.m_listLines.size())))].get(); }
    void StartDrag(CConnectLineObj* pLine, int nSelector) {
        editor.m_pCurLine = pLine;
        pLine->m_nFlagC = 1;
        editor.m_nEndSelector = nSelector;
    }
    void EndDrag(CConnectLineObj* pLine) {
        pLine->m_nFlagC = 0;
        editor.m_pCurLine = nullptr;
        editor.m_nEndSelector = 0;
        editor.m_nVerdict = 0;
    }

    std::mt19937 m_rng;
    std::vector<PinOf> m_pins;
};

TEST(FeedbackOrder, PassAnswersAsThePlainWalkOnRandomDiagrams) {
    int nPaths = 0;
    int nNoPaths = 0;
    int nOrdered = 0;
    int nUnordered = 0;
    for (unsigned nSeed = 1; nSeed <= 12; ++nSeed) {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        RandomFeedbackDiagram d(nSeed);
        for (int nRound = 0; nRound < 4; ++nRound) {
            SCOPED_TRACE("round " + std::to_string(nRound));
            // Outside a pass: lines, ends dragged, and at last lines the rule refuses forced in.
            d.Connect(20, nRound == 3 ? 3 : 0);
            if (nRound > 0) d.DragEnds(3);
            std::vector<Judged> judged;
            {
                const CViewEditOps::WiringPass pass(d.ops);
                d.ComparePaths(20);
                for (int nStep = 0; nStep < 30; ++nStep) {
                    d.Connect(1, 12);
                    d.ComparePaths(6);
                    if (::testing::Test::HasFatalFailure()) return;
                }
                // Lines the pass removes and the pairs it adds, then lines removed behind its back.
                if (nRound == 2) d.ops.SeparateCrossingLines();
                d.ComparePaths(20);
                for (int i = 0; i < 3; ++i) d.RemoveLineBehindThePass();
                d.Connect(3, 0);
                d.ComparePaths(20);
                if (::testing::Test::HasFatalFailure()) return;
                judged = d.Judge(40);
            }
            for (const Judged& j : judged)
                EXPECT_EQ(d.Verdict(j), j.nVerdict)
                    << Describe(j.from) << " to " << Describe(j.end) << (j.pDragged ? " dragged" : " drawn");
        }
        nPaths += d.nPaths;
        nOrdered += d.nOrdered;
        nUnordered += d.nUnordered;
        nNoPaths += d.nNoPaths;
    }
    // Both answers come often enough for a wrong leaving-out to show, and
    // the pass has its order also with the loops the diagrams hold.
    EXPECT_GT(nPaths, 400);
    EXPECT_GT(nNoPaths, 400);
    EXPECT_EQ(nUnordered, 0);
    EXPECT_GT(nOrdered, 1000);
}

// A chain wired from its end, as an upload wires a diagram, places each
// block between the last one and the rest until the order must spread out
// again; every loop along the chain is still found.
TEST(FeedbackOrder, LongChainWiredFromItsEndKeepsEveryLoop) {
    ConnectFixture f;
    f.doc.m_rcExtent = {0, 0, 4000, 3000};
    const auto connect = [&f](CBlockObj* pFrom, CBlockObj* pTo) {
        f.ops.ConnectStep(f.PinPoint(pTo, 0), pTo, 0, false);
        f.ops.ConnectStep(f.PinPoint(pFrom, 10), pFrom, 10, false);
        ASSERT_NE(f.LineBetween(pFrom, 10, pTo, 0), nullptr);
    };
    const CViewEditOps::WiringPass pass(f.ops);
    // Two blocks first: the chain's blocks go below them.
    CBlockObj* pAbove = f.Place(300, {3600, 2600});
    CBlockObj* pBelow = f.Place(300, {3600, 2800});
    connect(pAbove, pBelow);
    std::vector<CBlockObj*> chain;
    for (int i = 0; i < 48; ++i) chain.push_back(f.Place(300, {100 + (i % 8) * 400, 100 + (i / 8) * 400}));
    for (size_t i = chain.size() - 1; i > 0; --i) {
        connect(chain[i - 1], chain[i]);
        // Back from the block just wired to its driver's input closes a loop, the other way not.
        EXPECT_TRUE(f.ops.FindConnectorPath(chain[i - 1], 1, chain[i], 10, chain[i], 10));
        EXPECT_FALSE(f.ops.FindConnectorPath(chain[i], 1, chain[i - 1], 10, chain[i - 1], 10));
    }
    const CLineIndex index(f.doc);
    int nLoops = 0;
    for (CBlockObj* pStart : chain) {
        for (CBlockObj* pTarget : chain) {
            const bool bPlain =
                FindConnectorPathIn(f.doc, index, nullptr, nullptr, {pTarget, 1, pStart, 10}, pStart, 10);
            EXPECT_EQ(f.ops.FindConnectorPath(pTarget, 1, pStart, 10, pStart, 10), bPlain);
            nLoops += bPlain;
        }
    }
    EXPECT_EQ(nLoops, 48 * 47 / 2);
}

// A loop the walk can follow, closed inside the pass, joins its blocks into
// one place of the order: the rest of the diagram stays ordered, and every
// answer is the plain walk's.
TEST(FeedbackOrder, LoopClosedInAPassJoinsItsBlocks) {
    ConnectFixture f;
    f.doc.m_rcExtent = {0, 0, 4000, 3000};
    const auto connect = [&f](CBlockObj* pFrom, CBlockObj* pTo, int nPin, bool bForced) {
        f.ops.ConnectStep(f.PinPoint(pTo, nPin), pTo, nPin, bForced);
        f.ops.ConnectStep(f.PinPoint(pFrom, 10), pFrom, 10, bForced);
        ASSERT_NE(f.LineBetween(pFrom, 10, pTo, nPin), nullptr);
    };
    const CViewEditOps::WiringPass pass(f.ops);
    std::vector<CBlockObj*> chain;
    for (int i = 0; i < 12; ++i) chain.push_back(f.Place(300, {100 + (i % 6) * 400, 100 + (i / 6) * 400}));
    const auto expectPlainAnswers = [&f, &chain] {
        const CLineIndex index(f.doc);
        int nLoops = 0;
        for (CBlockObj* pStart : chain)
            for (CBlockObj* pTarget : chain) {
                const bool bPlain =
                    FindConnectorPathIn(f.doc, index, nullptr, nullptr, {pTarget, 1, pStart, 10}, pStart, 10);
                EXPECT_EQ(f.ops.FindConnectorPath(pTarget, 1, pStart, 10, pStart, 10), bPlain)
                    << "to " << pTarget->m_nNumber << " from " << pStart->m_nNumber;
                nLoops += bPlain;
            }
        return nLoops;
    };
    for (size_t i = chain.size() - 1; i > 0; --i) connect(chain[i - 1], chain[i], 0, false);
    EXPECT_EQ(expectPlainAnswers(), 12 * 11 / 2);
    // Back from the eighth block into the third: a loop the rule refuses, forced in.
    connect(chain[8], chain[3], 1, true);
    const int nLoops = expectPlainAnswers();
    EXPECT_GT(nLoops, 12 * 11 / 2);
    // Lines that come after the loop are kept line by line again.
    CBlockObj* pNext = f.Place(300, {100, 1200});
    connect(chain[11], pNext, 0, false);
    chain.push_back(pNext);
    EXPECT_EQ(expectPlainAnswers(), nLoops + 12);
    CWiringPass probe(f.doc);
    EXPECT_NE(probe.FeedbackOrder(), nullptr);
}

// The line into a Male leads on from its Female even when a flag drives it:
// the walk judges that line as the Female's, and so finds the flag.
TEST(FeedbackOrder, FlagDrivingAPairIsFoundBeyondThePair) {
    ConnectFixture f;
    CBlockObj* pFlag = f.Place(607, {100, 100});
    CBlockObj* pGate = f.Place(300, {500, 100});
    auto [pMale, pFemale] = f.PlacePair(1, {250, 110}, {400, 110});
    const CViewEditOps::WiringPass pass(f.ops);
    for (const bool bLineByLine : {true, false}) {
        SCOPED_TRACE(bLineByLine ? "order kept line by line" : "order made with the lines");
        f.doc.m_listLines.clear();
        // The pass makes its order on the first question and keeps it as lines come one by one.
        if (bLineByLine) EXPECT_FALSE(f.ops.FindConnectorPath(pFlag, 0, pGate, 10, pGate, 10));
        f.ops.CreateLineBetweenPins(f.PinPoint(pFlag, 10), pFlag, 10, f.PinPoint(pMale, 0), pMale, 0);
        if (bLineByLine) EXPECT_FALSE(f.ops.FindConnectorPath(pFlag, 0, pGate, 10, pGate, 10));
        f.ops.CreateLineBetweenPins(f.PinPoint(pGate, 0), pGate, 0, f.PinPoint(pFemale, 10), pFemale, 10);
        EXPECT_TRUE(f.ops.FindConnectorPath(pFlag, 0, pGate, 10, pGate, 10));
        const CLineIndex index(f.doc);
        EXPECT_TRUE(FindConnectorPathIn(f.doc, index, nullptr, nullptr, {pFlag, 0, pGate, 10}, pGate, 10));
    }
}

}  // namespace
