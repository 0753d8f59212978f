// Moving and deleting a whole 1024-block diagram with 1500 lines: one drag
// step of the full selection, and Delete of everything.
#include "viewbenchdiagram.h"

namespace {

using namespace viewbench;

void SelectEverything(Diagram& d) {
    for (const auto& p : d.doc.m_listObjects) d.editor.SelectBlock(*p);
    for (const auto& p : d.doc.m_listLines) d.editor.SelectLine(*p);
}

// One mouse-move step of a block drag: the move (with its junction merge) and the inside check.
void DragStep(benchmark::State& state) {
    Diagram d(DIAGRAM_FBD);
    SelectEverything(d);
    d.editor.m_nEditMode = MODE_DRAG_BLOCKS;
    int nStep = 1;
    for (auto _ : state) {
        d.editor.m_ptLast = QPoint(500, 500);
        d.editor.MoveSelectionInside(QPoint(500 + nStep, 500 + nStep), 0);
        nStep = -nStep;
    }
    if (d.doc.m_listLines.size() != 1500) state.SkipWithError("the diagram was not built as intended");
}

void DeleteAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<Diagram>(DIAGRAM_FBD);
        SelectEverything(*d);
        state.ResumeTiming();
        d->ops.DeleteSelection();
        state.PauseTiming();
        if (!d->doc.m_listObjects.empty() || !d->doc.m_listLines.empty())
            state.SkipWithError("something was left");
        d.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteAll)->Unit(benchmark::kMillisecond)->Iterations(5);
