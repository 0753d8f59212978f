// A connector pair is the wire it stands for in the simulation: a block fed
// through a pair the user cut (F11, then a click on the line) reads what it
// reads wired directly, in the same scan: an analog value, a frequency, a
// bit that changes while another input of the reader changes too.
#include <functional>

#include "blocks/analogblocks.h"
#include "drawnsimulation.h"
#include "platform/commandids.h"

namespace {

using namespace integration;
using drawn::Drawing;

// The line at input nPin of the block.
CConnectLineObj* LineAtInput(CDorvaDoc& doc, const CBlockObj& block, int nPin) {
    for (const auto& p : doc.m_listLines)
        if ((p->m_pSrc == &block && p->m_nSrcPin == nPin) || (p->m_pDst == &block && p->m_nDstPin == nPin))
            return p.get();
    return nullptr;
}

// The middle of the line's longest segment, where a click meets the line alone.
QPoint PointOn(const CConnectLineObj& line) {
    QPoint ptBest = line.m_ptStart;
    int nLongest = -1;
    for (size_t i = 1; i < line.m_route.size(); ++i) {
        const QPoint a = line.m_route[i - 1], b = line.m_route[i];
        const int nLength = (b - a).manhattanLength();
        if (nLength > nLongest) {
            nLongest = nLength;
            ptBest = (a + b) / 2;
        }
    }
    return ptBest;
}

// F11 and a click on the line, as the user cuts a line into a pair.
void CutByF11(Drawing& d, CConnectLineObj& line) {
    d.ops.OnCommand(cmd::CutJoin);
    ASSERT_EQ(d.editor.m_nEditMode, MODE_CUT_JOIN);
    const QPoint pt = PointOn(line);
    d.editor.OnLButtonDown(pt, {true, false});
    d.editor.OnLButtonUp(pt, {false, false});
    d.ops.OnCommand(cmd::CutJoin);
}

bool HasPair(const CDorvaDoc& doc) {
    return std::any_of(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                       [](const auto& p) { return p->m_nType == kTypeConnectorFemale; });
}

// A diagram, the line a case cuts, and the input values of each step (input
// block number to value) with the ticks each step runs.
struct Case {
    const char* pszName;
    std::function<CConnectLineObj*(Drawing&)> build;
    std::vector<std::map<int, int>> steps;
    int nTicks;
};

// The states after each step, the diagram wired directly or with the case's line cut.
std::vector<drawnsim::DiagramState> RunCase(const Case& c, bool bCut) {
    Drawing d(kNewerSeries);
    CConnectLineObj* pLine = c.build(d);
    EXPECT_TRUE(pLine) << c.pszName;
    if (!pLine) return {};
    if (bCut) {
        CutByF11(d, *pLine);
        EXPECT_TRUE(HasPair(d.doc)) << c.pszName << ": the line was not cut";
    }
    drawnsim::Simulation sim(d);
    std::vector<drawnsim::DiagramState> states;
    for (const std::map<int, int>& step : c.steps) {
        for (const auto& [nNumber, nValue] : step) sim.Drive(*d.doc.FindObjectByNumber(nNumber), nValue);
        sim.Tick(c.nTicks);
        states.push_back(sim.State());
    }
    return states;
}

class PairSimulation : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEverything(); }
};

// An analog input into an amplifier into an analog output, the input's line cut.
CConnectLineObj* AmplifierChain(Drawing& d) {
    CBlockObj* pIn = d.Place(608, {40, 60});
    CBlockObj* pAmp = d.Place(805, {260, 60});
    CBlockObj* pOut = d.Place(609, {480, 60});
    if (!pIn || !pAmp || !pOut) return nullptr;
    EXPECT_TRUE(d.Wire(*pIn, kFirstOutputSlot, *pAmp, 0));
    EXPECT_TRUE(d.Wire(*pAmp, kFirstOutputSlot, *pOut, 0));
    return LineAtInput(d.doc, *pAmp, 0);
}

// A frequency input into a threshold trigger.
CConnectLineObj* FrequencyTrigger(Drawing& d) {
    CBlockObj* pIn = d.Place(600, {40, 60});
    CBlockObj* pTrigger = d.Place(802, {300, 60});
    if (!pIn || !pTrigger) return nullptr;
    pIn->m_nPar25 = SIM_INPUT_FREQUENCY;
    EXPECT_TRUE(d.Wire(*pIn, kFirstOutputSlot, *pTrigger, 0));
    return LineAtInput(d.doc, *pTrigger, 0);
}

// I1 AND I2 sets a latching relay through the cut line; I2 resets it directly.
CConnectLineObj* GatedLatch(Drawing& d) {
    CBlockObj* pI1 = d.Place(600, {40, 40});
    CBlockObj* pI2 = d.Place(600, {40, 160});
    CBlockObj* pAnd = d.Place(300, {200, 40});
    CBlockObj* pRelay = d.Place(808, {420, 40});
    CBlockObj* pQ = d.Place(605, {620, 40});
    if (!pI1 || !pI2 || !pAnd || !pRelay || !pQ) return nullptr;
    EXPECT_TRUE(d.Wire(*pI1, kFirstOutputSlot, *pAnd, 0));
    EXPECT_TRUE(d.Wire(*pI2, kFirstOutputSlot, *pAnd, 1));
    EXPECT_TRUE(d.Wire(*pAnd, kFirstOutputSlot, *pRelay, 0));
    EXPECT_TRUE(d.Wire(*pI2, kFirstOutputSlot, *pRelay, 1));
    EXPECT_TRUE(d.Wire(*pRelay, kFirstOutputSlot, *pQ, 0));
    return LineAtInput(d.doc, *pRelay, 0);
}

TEST_F(PairSimulation, ABlockFedThroughACutLineReadsWhatTheDirectWireGives) {
    // Inputs are numbered from 100 (I1), analog inputs from 4000 (AI1).
    const Case kCases[] = {
        {"analog input into an amplifier", AmplifierChain, {{{4000, 500}}, {{4000, 730}}}, 2},
        {"frequency input into a threshold trigger", FrequencyTrigger, {{{100, 300}}, {{100, 40}}}, 120},
        {"a gate setting a latching relay", GatedLatch, {{{100, 1}, {101, 1}}, {{100, 0}, {101, 0}}}, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const std::vector<drawnsim::DiagramState> direct = RunCase(c, false);
        const std::vector<drawnsim::DiagramState> cut = RunCase(c, true);
        ASSERT_EQ(direct.size(), c.steps.size());
        ASSERT_EQ(cut.size(), direct.size());
        for (size_t nStep = 0; nStep < direct.size(); ++nStep)
            for (const auto& [nNumber, state] : direct[nStep]) {
                const auto it = cut[nStep].find(nNumber);
                ASSERT_NE(it, cut[nStep].end()) << nNumber;
                EXPECT_EQ(drawnsim::Describe(it->second), drawnsim::Describe(state))
                    << "block " << nNumber << " after step " << nStep + 1;
            }
    }
}

// What the direct wires give in those cases, so that the comparison above
// compares something: the amplifier's value follows the analog input, the
// trigger counts the frequency, and the relay never latches.
TEST_F(PairSimulation, TheDirectWiresGiveTheInputsToTheReaders) {
    Drawing amp(kNewerSeries);
    ASSERT_TRUE(AmplifierChain(amp));
    {
        drawnsim::Simulation sim(amp);
        sim.Drive(*amp.doc.FindObjectByNumber(4000), 500);
        sim.Tick(2);
        const auto& block = dynamic_cast<const CBlockAnalog&>(*amp.doc.FindObjectByNumber(9000));
        EXPECT_EQ(amp.doc.FindObjectByNumber(4000)->m_nWordValue, 500);
        EXPECT_EQ(block.m_nAx, 500);
        EXPECT_NE(block.m_nActual, 0);
    }

    Drawing trigger(kNewerSeries);
    ASSERT_TRUE(FrequencyTrigger(trigger));
    {
        drawnsim::Simulation sim(trigger);
        sim.Drive(*trigger.doc.FindObjectByNumber(100), 300);
        sim.Tick(120);
        int nCount = 0;
        EXPECT_TRUE(trigger.doc.FindObjectByNumber(9000)->GetActualValue(nCount));
        EXPECT_GT(nCount, 0);
    }

    Drawing latch(kNewerSeries);
    ASSERT_TRUE(GatedLatch(latch));
    {
        drawnsim::Simulation sim(latch);
        for (const int nValue : {1, 0}) {
            sim.Drive(*latch.doc.FindObjectByNumber(100), nValue);
            sim.Drive(*latch.doc.FindObjectByNumber(101), nValue);
            sim.Tick();
            EXPECT_EQ(latch.doc.FindObjectByNumber(9001)->OutputValue(), 0);
        }
    }
}

}  // namespace
