// The hover pass of a connection in progress over a 1024-block diagram with
// 1500 lines, where the feedback search walks the whole diagram: it runs at
// every mouse move.
#include "viewbenchdiagram.h"

namespace {

using namespace viewbench;

void HoverPass(benchmark::State& state, int nKind) {
    Diagram d(nKind);
    // The connection starts at the chain's last output, so that the loop
    // search walks the whole chain back before it finds no loop.
    d.ops.m_bUndoOnConnect = 0;
    d.editor.m_nEditMode = MODE_CONNECT;
    d.ops.ConnectStep(PinCentre(d.doc, d.chain.back(), 10));
    const QPoint ptHover = PinCentre(d.doc, d.end, 0);
    if (d.doc.m_listLines.size() != 1500 || d.editor.m_nConnectStep != 1) {
        state.SkipWithError("the diagram was not built as intended");
        return;
    }
    for (auto _ : state) {
        d.ops.UpdateHoverTip(ptHover, ptHover);
        benchmark::DoNotOptimize(d.editor.m_nVerdict);
    }
    if (d.editor.m_nVerdict != 0) state.SkipWithError("the hovered pin was refused");
}

void HoverFbd(benchmark::State& state) { HoverPass(state, DIAGRAM_FBD); }
void HoverLadder(benchmark::State& state) { HoverPass(state, DIAGRAM_LAD); }

}  // namespace

BENCHMARK(HoverFbd)->Unit(benchmark::kMillisecond);
BENCHMARK(HoverLadder)->Unit(benchmark::kMillisecond);
