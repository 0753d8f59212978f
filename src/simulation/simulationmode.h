#pragma once

#include "platform/datetime.h"

class CViewEditor;
class ISimServices;

// Entering and leaving simulation as far as the view and the document go:
// the edit mode, the document's simulation flag, the selection, the ladder
// power rail, the scan order and the run-time state of every block. The
// frame adds the bars, the clock and the one-simulation rule around them.
namespace SimulationMode {

// now: the simulated time at which the clock last stopped (the blocks' start
// stamps take it).
void Enter(CViewEditor& editor, const SYSTEMTIME& now, ISimServices* pServices);
// Leaving, first step: the edit mode goes back to selection and the
// document's simulation flag is cleared.
void LeaveMode(CViewEditor& editor);
// Leaving, after the bars and sheets are gone: the power rail goes off and
// every block drops its run-time state.
void ResetAfterLeaving(CViewEditor& editor);

}  // namespace SimulationMode
