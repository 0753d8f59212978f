// Random diagrams (digital, frequency and analog inputs, gates with edges,
// timers, counters, latches, analog, word and mathematical blocks, outputs
// and flags, with fan-out and the loops the editor accepts) drawn as a user
// draws them and simulated over random input values, whole and again after
// Separate on their lines, after the upload's rebuild of their program and
// after Select All / Copy / Paste of the separated diagram into a new
// project. A connector pair is the wire it stands for, so after every step of
// the same inputs every block that is not a connector is in the same state.
// Each case prints its seed when it fails.
#include <random>

#include "drawnsimulation.h"
#include "view/memoryclipboard.h"

namespace {

using namespace integration;
using drawn::Drawing;

constexpr int kColumns = 6;
constexpr int kColumnWidth = 140;
constexpr int kRowHeight = 100;

// The blocks between the inputs and the outputs; no random generator, whose
// values no two runs share.
std::vector<int> FunctionPalette() {
    std::vector<int> types;
    AppendRange(types, 300, 307);
    for (const int t :
         {400, 401, 403, 405, 800, 802, 803, 804, 805, 806, 807, 808, 809, 815, 816, 830, 845, 853, 854, 856})
        types.push_back(t);
    AppendRange(types, 832, 843);
    AppendRange(types, 860, 879);
    return types;
}

constexpr int kOutputTypes[] = {605, 607, 609, 610};

struct Input {
    int nNumber;
    int nType;
    bool bFrequency;
};

struct RandomDiagram {
    std::unique_ptr<Drawing> pDrawing;
    std::vector<Input> inputs;
};

RandomDiagram MakeRandomDiagram(std::mt19937& rng) {
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    const std::vector<int> palette = FunctionPalette();
    const int nInputs = 2 + pick(4);
    const int nFunctions = 2 + pick(20);
    const int nOutputs = 1 + pick(4);
    const int nBlocks = nInputs + nFunctions + nOutputs;
    const int nRows = (nBlocks + kColumns - 1) / kColumns;
    RandomDiagram r;
    r.pDrawing = std::make_unique<Drawing>(kNewerSeries,
                                           QSize(kColumns * kColumnWidth + 120, nRows * kRowHeight + 120));
    Drawing& d = *r.pDrawing;
    std::vector<CBlockObj*> blocks;
    const auto place = [&](int nType) {
        const int i = int(blocks.size());
        CBlockObj* p = d.Place(nType, {40 + kColumnWidth * (i % kColumns), 40 + kRowHeight * (i / kColumns)});
        if (p) blocks.push_back(p);
        return p;
    };
    for (int i = 0; i < nInputs; ++i) {
        const int nKind = pick(3);
        CBlockObj* p = place(nKind == 2 ? 608 : 600);
        if (!p) continue;
        if (nKind == 1) p->m_nPar25 = SIM_INPUT_FREQUENCY;
        r.inputs.push_back({p->m_nNumber, p->m_nType, nKind == 1});
    }
    for (int i = 0; i < nFunctions; ++i) place(palette[size_t(pick(int(palette.size())))]);
    for (int i = 0; i < nOutputs; ++i) place(kOutputTypes[pick(4)]);

    drawn::WireAtRandom(d, blocks, 5, rng);
    return r;
}

// A step of the inputs: each input's value and the ticks it runs.
struct Step {
    std::vector<int> values;
    int nTicks;
};

std::vector<Step> MakeSteps(const std::vector<Input>& inputs, std::mt19937& rng) {
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    std::vector<Step> steps(12);
    for (Step& s : steps) {
        for (const Input& in : inputs)
            s.values.push_back(in.nType == 608 ? pick(1001) : in.bFrequency ? pick(400) : pick(2));
        // Mostly a few scans; now and then long enough for gate times and delays.
        s.nTicks = pick(4) == 0 ? 30 + pick(30) : 1 + pick(3);
    }
    return steps;
}

std::vector<drawnsim::DiagramState> Simulate(rebuild::UploadTarget& d, const std::vector<Input>& inputs,
                                             const std::vector<Step>& steps) {
    // The simulation settings of the inputs are the user's, not the program's.
    for (const Input& in : inputs)
        if (CBlockObj* p = d.doc.FindObjectByNumber(in.nNumber); p && in.bFrequency)
            p->m_nPar25 = SIM_INPUT_FREQUENCY;
    drawnsim::Simulation sim(d);
    std::vector<drawnsim::DiagramState> states;
    for (const Step& s : steps) {
        for (size_t i = 0; i < inputs.size(); ++i)
            if (CBlockObj* p = d.doc.FindObjectByNumber(inputs[i].nNumber)) sim.Drive(*p, s.values[i]);
        sim.Tick(s.nTicks);
        states.push_back(sim.State());
    }
    return states;
}

bool IsPairLine(const CConnectLineObj& line) {
    return (line.m_pSrc && drawnsim::IsConnector(*line.m_pSrc)) ||
           (line.m_pDst && drawnsim::IsConnector(*line.m_pDst));
}

// Separate on the lines of the document, each with a chance of one in two
// or every one, one after another as the command does it; the number of pairs made.
int SeparateLines(Drawing& d, bool bEvery, std::mt19937& rng) {
    std::vector<const CConnectLineObj*> tried;
    int nPairs = 0;
    for (;;) {
        CConnectLineObj* pLine = nullptr;
        for (const auto& p : d.doc.m_listLines)
            if (!IsPairLine(*p) && std::find(tried.begin(), tried.end(), p.get()) == tried.end()) {
                pLine = p.get();
                break;
            }
        if (!pLine) return nPairs;
        tried.push_back(pLine);
        if (!bEvery && std::uniform_int_distribution<int>(0, 1)(rng) == 0) continue;
        const size_t nObjects = d.doc.m_listObjects.size();
        d.editor.DeselectAll();
        d.editor.m_pCurLine = pLine;
        d.editor.SelectLine(*pLine);
        d.ops.SeparateConnection(*pLine);
        if (d.doc.m_listObjects.size() > nObjects) ++nPairs;
    }
}

TEST(RandomPairSimulation, APairSimulatesAsTheWireItStandsFor) {
    RegisterEverything();
    constexpr int kCases = 40;
    int nSeparated = 0;
    int nUploadPairs = 0;
    for (int nCase = 0; nCase < kCases; ++nCase) {
        const uint32_t nSeed = 0x110A000u + uint32_t(nCase);
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        std::mt19937 rng(nSeed);
        RandomDiagram r = MakeRandomDiagram(rng);
        Drawing& whole = *r.pDrawing;
        const std::vector<Step> steps = MakeSteps(r.inputs, rng);
        const QByteArray bytes = whole.doc.StoreFileBytes();
        const QSize extent = whole.doc.m_rcExtent.Size();

        // The variants are made before the whole diagram is simulated: entering
        // simulation puts its objects in scan order.
        Drawing separated(kNewerSeries, extent);
        separated.doc.LoadFileBytes(bytes, true);
        nSeparated += SeparateLines(separated, nCase % 2 == 0, rng);

        const DownloadImage sent = Compile(whole.doc);
        ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
        drawn::Upload up(sent, extent);
        ASSERT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
        for (const auto& p : up.target.doc.m_listObjects) nUploadPairs += p->m_nType == kTypeConnectorMale;

        // The separated diagram, pairs and all, into a new project.
        MemoryClipboard clip;
        separated.ops.SetDiagramClipboard(&clip);
        separated.ops.OnEditSelectAll();
        separated.ops.OnEditCopy();
        Drawing pasted(kNewerSeries, extent);
        pasted.ops.SetDiagramClipboard(&clip);
        pasted.ops.OnEditPaste();
        ASSERT_EQ(pasted.doc.m_listObjects.size(), separated.doc.m_listObjects.size());

        const std::vector<drawnsim::DiagramState> asDrawn = Simulate(whole, r.inputs, steps);
        EXPECT_TRUE(drawnsim::SameStates(asDrawn, Simulate(separated, r.inputs, steps))) << "separated";
        EXPECT_TRUE(drawnsim::SameStates(asDrawn, Simulate(up.target, r.inputs, steps))) << "uploaded";
        EXPECT_TRUE(drawnsim::SameStates(asDrawn, Simulate(pasted, r.inputs, steps))) << "pasted";
    }
    // The cases did cut lines, and the uploads made pairs of their own.
    EXPECT_GT(nSeparated, kCases * 2);
    EXPECT_GT(nUploadPairs, 0);
}

}  // namespace
