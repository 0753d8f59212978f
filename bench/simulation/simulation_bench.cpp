// The simulation on the hard scene at 64, 256 and 1024 function blocks: the
// scan alone, and one tick of the 25 ms clock (the clock advances and the
// simulating view paints, which scans and repaints) on a 1920 x 1080 view at
// 100 % and at 25 % zoom, with the longest tick seen; and the regularity of
// the 25 ms timer itself.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/simclock.h"
#include "sceneview.h"
#include "simulation/simframe.h"
#include "simulation/simulatingviewslot.h"

namespace {

using benchscene::BenchApp;

void BM_Scan(benchmark::State& state) {
    BenchApp();
    benchscene::HeadlessScene scene(int(state.range(0)));
    CSimulatingViewSlot slot;
    CSimFrame frame(scene.editor, scene.host, slot);
    frame.ToggleSimulation();
    for (auto _ : state) {
        frame.Clock().AdvanceTick();
        frame.Scan().Scan(scene.editor, scene.editor.MakeContext());
    }
    state.counters["objects"] = double(scene.doc.m_listObjects.size());
    frame.ToggleSimulation();
}

// range(0): function blocks; range(1): zoom in percent.
void BM_Tick(benchmark::State& state) {
    benchscene::SceneView scene(int(state.range(0)), double(state.range(1)) / 100.0);
    CSimulatingViewSlot slot;
    CSimFrame frame(scene.view.Editor(), scene.view, slot);
    scene.view.SetScan(&frame.Scan());
    frame.ToggleSimulation();
    // The first paint of a simulation draws the whole picture.
    scene.view.RenderNow();
    double dLongestMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame.Clock().AdvanceTick();
        benchmark::DoNotOptimize(scene.view.RenderNow());
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        dLongestMs = std::max(dLongestMs, took.count());
    }
    state.counters["longest_ms"] = dLongestMs;
    state.counters["width"] = scene.Area().width();
    state.counters["height"] = scene.Area().height();
    // Leaving before the frame goes: the view holds its scan while it simulates.
    frame.ToggleSimulation();
}

// A 25 ms precise timer on the UI thread for 10 s: how far each tick lands
// from the one before (mean and largest deviation from 25 ms), and how far
// the 400th tick lies from its due time.
void BM_TickDriftOverTenSeconds(benchmark::State& state) {
    BenchApp();
    for (auto _ : state) {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(CSimClock::kTickMs);
        std::vector<qint64> stamps;
        stamps.reserve(401);
        QElapsedTimer clock;
        QEventLoop loop;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            stamps.push_back(clock.nsecsElapsed());
            if (stamps.size() == 400) loop.quit();
        });
        clock.start();
        timer.start();
        loop.exec();
        double dSum = 0.0, dMax = 0.0;
        for (size_t i = 0; i < stamps.size(); ++i) {
            const double dGap = (stamps[i] - (i ? stamps[i - 1] : 0)) / 1e6;
            dSum += std::abs(dGap - 25.0);
            dMax = std::max(dMax, std::abs(dGap - 25.0));
        }
        state.counters["mean_jitter_ms"] = dSum / static_cast<double>(stamps.size());
        state.counters["max_jitter_ms"] = dMax;
        state.counters["drift_after_10s_ms"] =
            stamps.back() / 1e6 - 25.0 * static_cast<double>(stamps.size());
    }
}

BENCHMARK(BM_Scan)
    ->ArgName("blocks")
    ->Arg(benchscene::kSmall)
    ->Arg(benchscene::kMedium)
    ->Arg(benchscene::kLarge)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)
    ->ArgNames({"blocks", "zoom"})
    ->ArgsProduct({{benchscene::kSmall, benchscene::kMedium, benchscene::kLarge}, {100, 25}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickDriftOverTenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
