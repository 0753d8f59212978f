// The simulation of a drawn diagram as the program runs it: entering
// simulation through the frame, the 25 ms ticks each followed by the view's
// scan, inputs driven as the Inputs panel and the value popup drive them;
// and the state each block offers the blocks that read it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/blockio.h"
#include "drawndiagram.h"
#include "model/siminputdrive.h"
#include "simulation/simframe.h"
#include "simulation/simulatingviewslot.h"
#include "simulation/valuepopup.h"

namespace drawnsim {

inline bool IsConnector(const CBlockObj& b) {
    return b.m_nType == kTypeConnectorMale || b.m_nType == kTypeConnectorFemale;
}

// What a block offers those that read it after a scan: its output bit, its
// word, its current value and the family's actual value.
struct BlockState {
    int nType = 0;
    int nOutput = 0;
    int nWord = 0;
    double dCurrent = 0.0;
    int nActual = 0;
    bool operator==(const BlockState&) const = default;
};

inline std::string Describe(const BlockState& s) {
    std::ostringstream out;
    out << "type " << s.nType << " output " << s.nOutput << " word " << s.nWord << " current " << s.dCurrent
        << " actual " << s.nActual;
    return out.str();
}

// Every block that is not a connector, by number.
using DiagramState = std::map<int, BlockState>;

inline DiagramState StateOf(const CDorvaDoc& doc) {
    DiagramState state;
    for (const auto& p : doc.m_listObjects) {
        if (IsConnector(*p)) continue;
        BlockState s{p->m_nType, p->OutputValue(), p->m_nWordValue, p->m_dCurrent, 0};
        p->GetActualValue(s.nActual);
        state.emplace(p->m_nNumber, s);
    }
    return state;
}

// Every block of the variant is the whole diagram's block of its number and
// type, in its state after every step.
inline testing::AssertionResult SameStates(const std::vector<DiagramState>& whole,
                                           const std::vector<DiagramState>& variant) {
    if (whole.size() != variant.size()) return testing::AssertionFailure() << "steps differ";
    for (size_t nStep = 0; nStep < whole.size(); ++nStep)
        for (const auto& [nNumber, state] : variant[nStep]) {
            const auto it = whole[nStep].find(nNumber);
            if (it == whole[nStep].end() || it->second.nType != state.nType)
                return testing::AssertionFailure() << "block " << nNumber << " (type " << state.nType
                                                   << ") is not in the diagram as drawn";
            if (it->second != state)
                return testing::AssertionFailure()
                       << "block " << nNumber << " after step " << nStep + 1 << ": " << Describe(state)
                       << ", as drawn " << Describe(it->second);
        }
    return testing::AssertionSuccess();
}

// A diagram with its view's editing logic in simulation from a fixed clock time; leaves it when gone.
class Simulation {
public:
    explicit Simulation(rebuild::UploadTarget& d) : m_d(d), m_frame(d.editor, d.host, m_slot) {
        const SYSTEMTIME st{2026, 12, 2, 8, 9, 5, 3, 0};
        m_frame.Clock().m_stSimTime = st;
        m_frame.ToggleSimulation();
        m_frame.Clock().m_stSimTime = st;
        m_frame.Clock().m_stPrevSimTime = st;
    }
    ~Simulation() {
        if (m_frame.IsSimulating()) m_frame.ToggleSimulation();
    }
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // n ticks of the clock, each followed by a scan.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            m_frame.OnSimClockTick();
            m_frame.Scan().Scan(m_d.editor, m_d.editor.MakeContext());
        }
    }

    // Gives the input block the value: a digital input or function key is
    // switched (0 or 1), an analog or frequency input set as its slider sets it.
    void Drive(CBlockObj& input, int nValue) {
        if (input.m_nType == 608 || input.m_nPar25 == SIM_INPUT_FREQUENCY)
            ValuePopup::OnSliderMoved(m_d.doc, input, nValue, true);
        else
            SimInputDrive::DriveInputBlock(input, nValue != 0 ? 1 : 0);
    }

    DiagramState State() const { return StateOf(m_d.doc); }

private:
    rebuild::UploadTarget& m_d;
    CSimulatingViewSlot m_slot;
    CSimFrame m_frame;
};

}  // namespace drawnsim
