// Converting a ladder diagram of 500 rungs (2000 contacts with parallel
// branches, 500 coils) into a function block diagram, as every download of
// a ladder diagram does first.
#include <benchmark/benchmark.h>

#include "platform/uiservices.h"
#include "quietservices.h"
#include "view/ladconverter.h"
#include "view/laddertestsupport.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

// The new, empty function block diagram with its headless view.
struct TargetView {
    TargetView() : editor(doc, host), ops(editor, host, ui) {
        doc.m_nDiagramKind = DIAGRAM_FBD;
        doc.m_rcExtent = {0, 0, 1200, 900};
        editor.SetOperations(&ops);
        editor.OnInitialUpdate();
    }
    CDorvaDoc doc;
    QuietHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
};

void ConvertLadder(benchmark::State& state) {
    LadderBuilder ladder;
    BuildGeneratedLadder(ladder, 500);
    size_t nBlocks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pTarget = std::make_unique<TargetView>();
        state.ResumeTiming();
        if (!ConvertLadToFbd(pTarget->ops, ladder.doc, nullptr)) state.SkipWithError("refused");
        state.PauseTiming();
        nBlocks = pTarget->doc.m_listObjects.size();
        pTarget.reset();
        state.ResumeTiming();
    }
    state.counters["blocks"] = static_cast<double>(nBlocks);
}

}  // namespace

BENCHMARK(ConvertLadder)->Unit(benchmark::kMillisecond)->Iterations(3);
