// The simulation's scan on a 1024-block diagram, alone and with the repaint
// of a simulating view at 100 % zoom, and the regularity of the 25 ms tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "platform/simclock.h"
#include "simulation/simframe.h"
#include "simulation/simulatingviewslot.h"
#include "view/dorvaview.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char arg0[] = "bench_simulation";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        RegisterBlockLibrary();
        return new QApplication(argc, argv);
    }();
    return *pApp;
}

// 32 x 32 blocks of mixed kinds (inputs, gates, timers, counters, analog and
// word blocks), each wired to its right neighbour; the first of a row reads
// a switched-on input.
void BuildDiagram(CDorvaDoc& doc) {
    doc.m_rcExtent = {0, 0, 32 * 90 + 60, 32 * 70 + 60};
    static const int types[] = {300, 301, 305, 400, 401, 403, 800, 803, 809, 830};
    for (int row = 0; row < 32; ++row) {
        CBlockObj* pLeft = nullptr;
        for (int col = 0; col < 32; ++col) {
            const int nType = col == 0 ? 600 : types[(row * 32 + col) % 10];
            std::unique_ptr<CBlockObj> p = CreateBlockByType(nType, nullptr);
            p->m_ptPos = QPoint(40 + col * 90, 40 + row * 70);
            CBlockObj* pBlock = doc.AddObject(std::move(p));
            if (col == 0) pBlock->m_nValue[kFirstOutputSlot] = 1;
            if (pLeft) {
                pBlock->m_nSource[0] = pLeft->m_nNumber;
                auto pLine = std::make_unique<CConnectLineObj>();
                const QPoint a(pLeft->m_ptPos.x() + 27, pLeft->m_ptPos.y() + 20);
                const QPoint b(pBlock->m_ptPos.x() - 4, pBlock->m_ptPos.y() + 8);
                pLine->m_ptStart = a;
                pLine->m_ptEnd = b;
                pLine->m_route = {a, QPoint((a.x() + b.x()) / 2, a.y()), QPoint((a.x() + b.x()) / 2, b.y()),
                                  b};
                pLine->m_pSrc = pLeft;
                pLine->m_pDst = pBlock;
                pLine->m_nSrcPin = 10;
                pLine->m_nDstPin = 0;
                doc.AddLine(std::move(pLine));
            }
            pLeft = pBlock;
        }
    }
}

void BM_Scan(benchmark::State& state) {
    App();
    CDorvaDoc doc(nullptr);
    BuildDiagram(doc);
    CDorvaView view(doc);
    CSimulatingViewSlot slot;
    CSimFrame frame(view.Editor(), view, slot);
    frame.ToggleSimulation();
    for (auto _ : state) {
        frame.Clock().AdvanceTick();
        frame.Scan().Scan(view.Editor(), view.Editor().MakeContext());
    }
    state.counters["blocks"] = static_cast<double>(doc.m_listObjects.size());
    frame.ToggleSimulation();
}

void BM_ScanAndRepaintAtFullZoom(benchmark::State& state) {
    App();
    CDorvaDoc doc(nullptr);
    BuildDiagram(doc);
    doc.m_fZoom = 1.0f;
    CDorvaView view(doc);
    view.resize(1280, 800);
    view.UpdateScrollSizes();
    view.ScrollTo({600, 400});
    CSimulatingViewSlot slot;
    CSimFrame frame(view.Editor(), view, slot);
    view.SetScan(&frame.Scan());
    frame.ToggleSimulation();
    for (auto _ : state) {
        frame.Clock().AdvanceTick();
        benchmark::DoNotOptimize(view.RenderNow());
    }
    // Leaving before the frame goes: the view holds its scan while it simulates.
    frame.ToggleSimulation();
}

// A 25 ms precise timer on the UI thread for 10 s: how far each tick lands
// from the one before (mean and largest deviation from 25 ms), and how far
// the 400th tick lies from its due time.
void BM_TickDriftOverTenSeconds(benchmark::State& state) {
    App();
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

BENCHMARK(BM_Scan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanAndRepaintAtFullZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickDriftOverTenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
