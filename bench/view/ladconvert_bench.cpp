// Converting a ladder diagram of 32 to 512 rungs (four contacts with a
// parallel branch and a coil each) into a function block diagram, as every
// download of a ladder diagram does first; and a random ladder of 150
// networks whose inputs feed many rungs, on a laptop screen's pages, where
// its first layout passes the page limit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "headlesseditor.h"
#include "view/ladconverter.h"
#include "view/laddertestsupport.h"
#include "view/randomladder.h"

namespace {

// The new, empty function block diagram with its headless view.
struct TargetView : benchscene::HeadlessEditor {
    TargetView() : HeadlessEditor(DiagramRect{0, 0, 1200, 900}) {}
};

// Times the conversion of the ladder into new diagrams on pages of the
// size given (the new document's own where none), and counts their blocks
// and connectors.
void TimeConversions(benchmark::State& state, const CDorvaDoc& ladder, std::optional<QSize> page) {
    const auto newTarget = [&] {
        auto pTarget = std::make_unique<TargetView>();
        if (page) {
            pTarget->doc.m_sizePage = *page;
            pTarget->doc.m_rcExtent = {0, 0, page->width(), page->height()};
        }
        return pTarget;
    };
    // One conversion first, untimed: the memory the documents take is then
    // the allocator's already, as in a running editor.
    ConvertLadToFbd(newTarget()->ops, ladder, nullptr);
    size_t nBlocks = 0;
    size_t nConnectors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pTarget = newTarget();
        state.ResumeTiming();
        if (!ConvertLadToFbd(pTarget->ops, ladder, nullptr)) state.SkipWithError("refused");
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

void ConvertLadder(benchmark::State& state) {
    LadderBuilder ladder;
    BuildGeneratedLadder(ladder, int(state.range(0)));
    TimeConversions(state, ladder.doc, std::nullopt);
}

// A ladder as the download sends it: every contact leads on, up to twelve
// contacts a network, 150 networks; converted on 1366 x 768 pages.
void ConvertLargeLadderOnLaptopPages(benchmark::State& state) {
    LadderMix mix;
    mix.bEveryContactLeadsOn = true;
    mix.nMostContacts = 12;
    mix.nFewestNetworks = mix.nMostNetworks = 150;
    RandomLadder random(1, mix);
    LadderBuilder ladder;
    random.Build(ladder);
    TimeConversions(state, ladder.doc, QSize(1366, 768));
}

}  // namespace

BENCHMARK(ConvertLargeLadderOnLaptopPages)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ConvertLadder)->Arg(32)->Arg(128)->Arg(500)->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(3);
