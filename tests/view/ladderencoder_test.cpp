// An encoder in a ladder counts the inputs it names from the contacts that
// name them, as the Inputs panel switches them: the ladder simulated and its
// conversion simulated count alike for any sequence of input changes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "connecttestsupport.h"
#include "laddertestsupport.h"
#include "platform/simclock.h"
#include "simulation/simpanelcontents.h"
#include "simulation/simulationmode.h"
#include "simulation/simulationscan.h"
#include "view/ladconverter.h"

namespace {

constexpr int kEncoder = 848;
constexpr int kMake = 700;
constexpr int kBreak = 701;
constexpr int kCoil = 703;

// A document in simulation, its inputs switched through the Inputs panel's
// controls, scanned until nothing changes.
class Simulated {
public:
    Simulated(CDorvaDoc& doc, CViewEditor& editor)
        : m_doc(doc), m_editor(editor), m_scan(m_clock, [] { return nullptr; }) {
        SimulationMode::Enter(m_editor, m_clock.GetSimTime(), nullptr);
        Settle();
    }
    ~Simulated() {
        SimulationMode::LeaveMode(m_editor);
        SimulationMode::ResetAfterLeaving(m_editor);
    }
    Simulated(const Simulated&) = delete;
    Simulated& operator=(const Simulated&) = delete;

    // The Inputs panel's control of input I<n> clicked; false when it has none.
    bool Toggle(int nInput) {
        for (const SimPanelEntry& e : SimPanel::CollectInputBlocks(m_doc))
            if (e.nNumber == 100 + nInput) {
                SimPanel::ToggleInput(m_doc, e);
                Settle();
                return true;
            }
        return false;
    }

    // The count of the encoder that counts the pair (0 for I0 & I1, 1 for I2 & I3).
    double Count(int nPair) const {
        for (const auto& p : m_doc.m_listObjects)
            if (p->m_nType == kEncoder && (p->m_nPar19 != 0) == (nPair != 0)) return p->m_dCurrent;
        ADD_FAILURE() << "no encoder of pair " << nPair;
        return -1;
    }

private:
    void Settle() {
        std::vector<double> before;
        for (int nScan = 0; nScan < 16; ++nScan) {
            m_scan.Scan(m_editor, m_editor.MakeContext());
            std::vector<double> now;
            for (const auto& p : m_doc.m_listObjects) {
                now.push_back(p->OutputValue());
                now.push_back(p->m_dCurrent);
            }
            if (now == before) return;
            before = std::move(now);
        }
        ADD_FAILURE() << "the diagram does not settle";
    }

    CDorvaDoc& m_doc;
    CViewEditor& m_editor;
    CSimClock m_clock;
    CSimulationScan m_scan;
};

// The view of a ladder document without widgets.
struct LadderView {
    explicit LadderView(CDorvaDoc& doc) : editor(doc, host), ops(editor, host, ui) {
        editor.SetOperations(&ops);
        editor.OnInitialUpdate();
    }
    FakeViewHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
};

// Inputs I0..I5 on contacts of rungs of their own (I2 only on a break
// contact, I3 on a make and a break contact); an encoder of I0 & I1 reset by
// I4 and one of I2 & I3 reset by I5, each at the end of its rung.
void BuildEncoderLadder(LadderBuilder& ladder) {
    ladder.doc.m_hardware.wHardwareType = 0x5288;
    const struct {
        int nType, nOperand;
    } contacts[] = {{kMake, 100}, {kMake, 101}, {kBreak, 102}, {kMake, 103}, {kBreak, 103}};
    int nContact = 12000, nCoil = 21000;
    for (const auto& c : contacts) {
        ladder.Element(c.nType, nContact, c.nOperand);
        ladder.Element(kCoil, nCoil, 600 + nCoil - 21000);
        ladder.Line(kRail, nContact);
        ladder.Line(nContact++, nCoil++);
    }
    for (int nPair = 0; nPair < 2; ++nPair) {
        const int nReset = ladder.Element(kMake, nContact++, 104 + nPair);
        const int nEncoder = ladder.Element(kEncoder, 9000 + nPair, 0);
        CBlockObj& encoder = *ladder.doc.FindObjectByNumber(nEncoder);
        encoder.m_nPar19 = nPair;
        ladder.Line(kRail, nReset);
        ladder.Line(nReset, nEncoder, 0);
    }
}

TEST(LadderEncoder, CountsTheInputsItNamesAsItsConversionDoes) {
    LadderBuilder ladder;
    BuildEncoderLadder(ladder);
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    LadderView view(ladder.doc);
    Simulated lad(ladder.doc, view.editor);
    Simulated converted(fbd.doc, fbd.editor);

    // I0 on, then I1 on: one count in both.
    for (Simulated* p : {&lad, &converted}) {
        ASSERT_TRUE(p->Toggle(0));
        ASSERT_TRUE(p->Toggle(1));
    }
    EXPECT_EQ(converted.Count(0), 1);
    EXPECT_EQ(lad.Count(0), 1) << "the ladder's encoder counts I0 & I1 as its conversion does";

    // Any sequence of input changes, the resets included, counts alike.
    std::mt19937 rng(124);
    std::string strSequence;
    for (int nStep = 0; nStep < 400; ++nStep) {
        const int nInput = std::uniform_int_distribution<int>(0, 5)(rng);
        strSequence += "I" + std::to_string(nInput) + " ";
        ASSERT_TRUE(lad.Toggle(nInput));
        ASSERT_TRUE(converted.Toggle(nInput));
        for (int nPair = 0; nPair < 2; ++nPair)
            ASSERT_EQ(lad.Count(nPair), converted.Count(nPair))
                << "pair " << nPair << " after the changes " << strSequence;
    }
    EXPECT_GT(converted.Count(0) + converted.Count(1), 0) << "the sequence counts something";
}

}  // namespace
