// Repainting a 1024-block diagram after a one-block change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/dorvaview.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char arg0[] = "bench_view";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *pApp;
}

// 32 x 32 blocks of mixed kinds (gates, timers, counters, analog blocks),
// each wired to its right neighbour.
void BuildDiagram(CDorvaDoc& doc) {
    doc.m_rcExtent = {0, 0, 32 * 90 + 60, 32 * 70 + 60};
    CBlockObj* pLeft = nullptr;
    for (int row = 0; row < 32; ++row) {
        pLeft = nullptr;
        for (int col = 0; col < 32; ++col) {
            static const int types[] = {300, 301, 305, 400, 401, 403, 800, 803, 809, 830};
            auto p = std::make_unique<CBlockObj>(types[(row * 32 + col) % 10], 4);
            p->m_ptPos = QPoint(40 + col * 90, 40 + row * 70);
            p->m_nWidth = 25;
            p->m_nHeight = 40;
            CBlockObj* pBlock = doc.AddObject(std::move(p));
            if (pLeft) {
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

void Repaint(benchmark::State& state, float fZoom) {
    App();
    CDorvaDoc doc(nullptr);
    BuildDiagram(doc);
    doc.m_fZoom = fZoom;
    CDorvaView view(doc);
    view.resize(1280, 800);
    view.UpdateScrollSizes();
    view.ScrollTo({600, 400});
    CBlockObj& block = *doc.m_listObjects[200];
    int n = 0;
    for (auto _ : state) {
        block.m_ptPos.rx() += (++n & 1) ? 1 : -1;
        benchmark::DoNotOptimize(view.RenderNow());
    }
}

void BM_RepaintAfterOneBlockChange(benchmark::State& state) { Repaint(state, 1.0f); }
// The whole diagram in the window: every block and line is drawn.
void BM_RepaintWholeDiagramAtQuarterZoom(benchmark::State& state) { Repaint(state, 0.25f); }

BENCHMARK(BM_RepaintAfterOneBlockChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintWholeDiagramAtQuarterZoom)->Unit(benchmark::kMillisecond);

}  // namespace
