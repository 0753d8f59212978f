// One frame of a large diagram: 1024 blocks of every type and 1500 lines
// drawn into an offscreen image, as edited and as simulated (each block's
// scan step with its drawing). The simulated clock repaints every 25 ms, so a
// frame must stay well below that.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "blocks/blockregistration.h"
#include "blocks/blocktypetable.h"
#include "model/blockfactory.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/linedrawing.h"
#include "platform/dc.h"

namespace {

constexpr int kBlocks = 1024;
constexpr int kLines = 1500;
constexpr int kColumns = 32;
constexpr int kCellW = 110;
constexpr int kCellH = 80;

// The diagram, and two images to paint it into: one that holds all of it,
// and one of a maximised window's size, as the view's back buffer is.
struct Diagram {
    CDorvaDoc doc;
    ViewContext view;
    QImage image;
    QImage window;

    Diagram()
        : image(kColumns * kCellW + 40, (kBlocks / kColumns) * kCellH + 40, QImage::Format_RGB32),
          window(1920, 1080, QImage::Format_RGB32) {
        view.pDoc = &doc;
        std::vector<int> types;
        for (const BlockTypeInfo& row : AllBlockTypes())
            if (row.nType < 700 || row.nType > 705) types.push_back(row.nType);
        for (int i = 0; i < kBlocks; ++i) {
            std::unique_ptr<CBlockObj> pBlock = CreateBlockByType(types[i % types.size()], &view);
            pBlock->m_ptPos = QPoint(20 + (i % kColumns) * kCellW + 60, 20 + (i / kColumns) * kCellH + 20);
            pBlock->m_strComment = QStringLiteral("Pump %1").arg(i);
            doc.AddObject(std::move(pBlock));
        }
        // Lines as a diagram has them: from a block's output to an input of
        // its right-hand neighbour, and for every second block also to the
        // block below that one, each with two bends.
        for (int n = 0; n < kLines; ++n) {
            const int nSrc = n % kBlocks;
            const int nDst = n < kBlocks ? nSrc + 1 : nSrc + 1 + kColumns;
            CBlockObj& src = *doc.m_listObjects[nSrc];
            CBlockObj& dst = *doc.m_listObjects[nDst % kBlocks];
            auto line = std::make_unique<CConnectLineObj>();
            line->m_pSrc = &src;
            line->m_nSrcPin = kFirstOutputSlot;
            line->m_pDst = &dst;
            line->m_nDstPin = 0;
            const QPoint a(src.m_ptPos.x() + src.m_nWidth + 5, src.m_ptPos.y() + src.m_nHeight / 2);
            const QPoint b(dst.m_ptPos.x() - 5, dst.m_ptPos.y() + dst.m_nHeight / 5);
            const int xm = (a.x() + b.x()) / 2;
            line->m_route = {a, QPoint(xm, a.y()), QPoint(xm, b.y()), b};
            if (n % 5 == 0) line->m_junctions[1] = line->m_route[1];
            doc.AddLine(std::move(line));
        }
    }

    void Frame(bool bSimulating, QImage& target) {
        target.fill(Qt::white);
        QPainter painter(&target);
        DeviceContext dc(painter);
        view.nEditMode = bSimulating ? MODE_SIMULATION : MODE_SELECT;
        for (const auto& pLine : doc.m_listLines) {
            const QColor colour =
                bSimulating && pLine->m_pSrc->OutputValue() ? QColor(255, 0, 0) : QColor(Qt::black);
            DrawConnectLine(*pLine, dc, colour);
        }
        for (const auto& pObj : doc.m_listObjects) {
            if (bSimulating)
                pObj->SimulateAndDraw(view, &dc);
            else
                pObj->Draw(view, dc, 1, Qt::black);
        }
    }
};

Diagram& SharedDiagram() {
    static int argc = 1;
    static char arg0[] = "bench_drawing";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication app(argc, argv);
    RegisterBlockLibrary();
    static Diagram diagram;
    static const bool bWarm = [] {
        // Fonts are found and texts laid out once, on the first paint.
        diagram.Frame(false, diagram.image);
        return true;
    }();
    (void)bWarm;
    return diagram;
}

void BM_DrawDiagram(benchmark::State& state) {
    Diagram& diagram = SharedDiagram();
    for (auto _ : state) diagram.Frame(false, diagram.image);
    state.SetLabel("1024 blocks, 1500 lines, editing look, whole diagram image");
}
BENCHMARK(BM_DrawDiagram)->Unit(benchmark::kMillisecond);

void BM_SimulateAndDrawDiagram(benchmark::State& state) {
    Diagram& diagram = SharedDiagram();
    for (auto _ : state) diagram.Frame(true, diagram.image);
    state.SetLabel("1024 blocks, 1500 lines, one scan with the simulation look, whole diagram image");
}
BENCHMARK(BM_SimulateAndDrawDiagram)->Unit(benchmark::kMillisecond);

// Every object is still drawn; the window's image takes the part that shows.
void BM_DrawDiagramInWindow(benchmark::State& state) {
    Diagram& diagram = SharedDiagram();
    for (auto _ : state) diagram.Frame(false, diagram.window);
    state.SetLabel("1024 blocks, 1500 lines, editing look, 1920 x 1080 back buffer");
}
BENCHMARK(BM_DrawDiagramInWindow)->Unit(benchmark::kMillisecond);

void BM_SimulateAndDrawDiagramInWindow(benchmark::State& state) {
    Diagram& diagram = SharedDiagram();
    for (auto _ : state) diagram.Frame(true, diagram.window);
    state.SetLabel("1024 blocks, 1500 lines, one scan with the simulation look, 1920 x 1080 back buffer");
}
BENCHMARK(BM_SimulateAndDrawDiagramInWindow)->Unit(benchmark::kMillisecond);

// The floor under every frame: clearing the whole diagram's image.
void BM_ClearDiagramImage(benchmark::State& state) {
    Diagram& diagram = SharedDiagram();
    for (auto _ : state) diagram.image.fill(Qt::white);
}
BENCHMARK(BM_ClearDiagramImage)->Unit(benchmark::kMillisecond);

}  // namespace
