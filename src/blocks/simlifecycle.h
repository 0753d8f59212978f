#pragma once

#include "model/blockobj.h"

// What a block does when the simulation is entered, left, stopped (or the
// simulated power fails) and started from the control bar. The simulation
// calls the free functions below for every object of the document; they do
// the part common to all blocks and then the part of the block's class, which
// a class with such duties provides by deriving from ISimLifecycle besides
// CBlockObj.
class ISimLifecycle {
public:
    virtual ~ISimLifecycle() = default;

    // Entering simulation: the class's preparation. Without it the elapsed
    // time (m_dCurrent) is cleared.
    virtual void OnEnterSimulation(const ViewContext& view) = 0;
    // Leaving simulation: what the class resets beyond the pins.
    virtual void OnLeaveSimulation(const ViewContext& view) {}
    // Stop or power failure of a block that is not retentive: the class's run
    // flags, before the inputs and the output are cleared.
    virtual void OnResetRunState(const ViewContext& view) {}
    // Start from the simulation control bar.
    virtual void OnControlStart(const ViewContext& view) {}
};

// Entering simulation: the first linked input (the first input whose source
// is a block, -1 when none), then the class's preparation.
void EnterSimulation(CBlockObj& block, const ViewContext& view);

// Leaving simulation: no linked input, no restart requests, the real inputs
// that are not parameter slots and the first output cleared with their change
// marks, the contact state cleared in a ladder document, then the class's part.
void LeaveSimulation(CBlockObj& block, const ViewContext& view);

// Stop and power failure (CSimControlBar::ResetBlockState): analog function
// blocks and message texts keep everything; a retentive block (m_nPar0 set)
// keeps its state and retains its elapsed time (m_dAux1 := m_dCurrent); any
// other block loses its elapsed and retained time and its class's run flags,
// and the inputs whose source is not a record code (53..75) and the output
// become 0. The caller decides which blocks Stop resets at all (the input
// elements and constants are left to the panel).
void ResetBlockState(CBlockObj& block, const ViewContext& view);

// Start from the control bar (CSimControlBar::OnStart): the class's part.
void StartFromControlBar(CBlockObj& block, const ViewContext& view);
