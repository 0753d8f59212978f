// Converting a ladder diagram of 32 to 512 rungs (four contacts with a
// parallel branch and a coil each) into a function block diagram, as every
// download of a ladder diagram does first.
#include <benchmark/benchmark.h>

#include <algorithm>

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
    BuildGeneratedLadder(ladder, int(state.range(0)));
    // One conversion first, untimed: the memory the documents take is then
    // the allocator's already, as in a running editor.
    {
        TargetView warmUp;
        ConvertLadToFbd(warmUp.ops, ladder.doc, nullptr);
    }
    size_t nBlocks = 0;
    size_t nConnectors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pTarget = std::make_unique<TargetView>();
        state.ResumeTiming();
        if (!ConvertLadToFbd(pTarget->ops, ladder.doc, nullptr)) state.SkipWithError("refused");
        state.PauseTiming();
        const auto& objects = pTarget->doc.m_listObjects;
        nConnectors = size_t(std::count_if(objects.begin(), objects.end(), [](const auto& p) {
            return p->m_nType == kTypeConnectorMale || p->m_nType == kTypeConnectorFemale;
        }));
        nBlocks = objects.size() - nConnectors;
        pTarget.reset();
        state.ResumeTiming();
    }
    state.counters["blocks"] = static_cast<double>(nBlocks);
    state.counters["connectors"] = static_cast<double>(nConnectors);
}

}  // namespace

BENCHMARK(ConvertLadder)->Arg(32)->Arg(128)->Arg(500)->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(3);
