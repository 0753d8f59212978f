// Repainting the hard scene at 64, 256 and 1024 function blocks on a
// 1920 x 1080 view at 100 % and at 25 % zoom, after one edit: the block
// nearest the middle of the window moves one unit sideways with its lines,
// as an arrow key moves the selection. The edit itself is not timed.
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <limits>

#include "model/blockobj.h"
#include "sceneview.h"

namespace {

// The block whose body lies nearest the document point.
CBlockObj* NearestBlock(const std::vector<CBlockObj*>& blocks, QPoint pt) {
    CBlockObj* pNearest = nullptr;
    qint64 nBest = std::numeric_limits<qint64>::max();
    for (CBlockObj* p : blocks) {
        const QPoint d = p->m_ptPos - pt;
        const qint64 n = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (n < nBest) {
            nBest = n;
            pNearest = p;
        }
    }
    return pNearest;
}

// range(0): function blocks; range(1): zoom in percent.
void BM_RepaintAfterOneEdit(benchmark::State& state) {
    benchscene::SceneView scene(int(state.range(0)), double(state.range(1)) / 100.0);
    CViewEditor& editor = scene.view.Editor();
    const QSize area = scene.Area();
    const QPoint ptMiddle = scene.view.DeviceToDocument(QPoint(area.width() / 2, area.height() / 2));
    editor.SelectBlock(*NearestBlock(scene.objects.blocks, ptMiddle));
    scene.view.RenderNow();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.MoveSelection((++n & 1) ? 1 : -1, 0, 0);
        scene.view.InvalidateView();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene.view.RenderNow());
    }
    state.counters["width"] = area.width();
    state.counters["height"] = area.height();
}

BENCHMARK(BM_RepaintAfterOneEdit)
    ->ArgNames({"blocks", "zoom"})
    ->ArgsProduct({{benchscene::kSmall, benchscene::kMedium, benchscene::kLarge}, {100, 25}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
