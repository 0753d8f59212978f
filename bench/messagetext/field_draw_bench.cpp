// Drawing of a full set of message-text fields, as every grid paint does and
// the simulated display does on its timer: three I/O status names on each of
// the four lines of one set, bar graphs, a scope and a graph (of the other
// set), in the editor look and in the display look, into a 24 x 4 cell image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>
#include <vector>

#include "blocks/blockregistration.h"
#include "model/widget.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/viewcontext.h"
#include "platform/dc.h"

namespace {

constexpr int kCellW = 24;
constexpr int kCellH = 36;

void App() {
    static int argc = 1;
    static char arg0[] = "bench_messagetext";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)pApp;
}

struct Scene {
    CDorvaDoc doc;
    ViewContext view;
    std::vector<std::unique_ptr<CWidget>> fields;

    std::unique_ptr<CWidget>& Add(int nKind, uint32_t cr, int nLine, int nColumn, int nWidth, int nLines,
                                  CBlockObj* pBlock, int nParam) {
        auto f =
            std::make_unique<CWidget>(nColumn * kCellW, nLine * kCellH, nWidth * kCellW, nLines * kCellH, cr);
        f->m_nKind = nKind;
        f->m_nLine = nLine;
        f->m_nColumn = nColumn;
        f->m_nWidth = nWidth;
        f->m_pBlock = pBlock;
        f->m_nNumber = pBlock ? pBlock->m_nNumber : -1;
        f->m_nParamIndex = nParam;
        f->m_strName =
            nParam >= 0 && nParam < g_arrParameterNames.size() ? g_arrParameterNames[nParam] : QString();
        fields.push_back(std::move(f));
        return fields.back();
    }

    Scene() {
        RegisterBlockLibrary();
        BuildParameterNameTable();
        view.pDoc = &doc;
        view.nEditMode = MODE_SIMULATION;
        CBlockObj& counter = *doc.AddObject(CreateBlockByType(800, &view));
        CBlockObj& timer = *doc.AddObject(CreateBlockByType(402, &view));
        CBlockObj& input = *doc.AddObject(CreateBlockByType(600, &view));
        counter.m_dCurrent = 1234;
        timer.m_dCurrent = 4567;
        // Three I/O status names on each line.
        for (int nLine = 1; nLine <= 4; ++nLine)
            for (int k = 0; k < 3; ++k)
                Add(WIDGET_IO_STATUS_NAME, WidgetColorRef(192, 192, 192), nLine, 1 + 8 * k, 8, 1,
                    k == 2 ? &timer : &input, 132);
        // Bar graphs, a scope and a graph of the other character set.
        Add(WIDGET_BAR_GRAPH, WidgetColorRef(128, 128, 255), 1, 1, 12, 1, &counter, 16);
        Add(WIDGET_BAR_GRAPH, WidgetColorRef(128, 128, 255), 1, 13, 12, 1, &timer, 0);
        Add(WIDGET_SCOPE, WidgetColorRef(128, 128, 255), 2, 1, 12, 3, &counter, 16);
        Add(WIDGET_GRAPH, WidgetColorRef(128, 128, 255), 1, 13, 12, 4, nullptr, -1);
    }
};

void DrawAll(benchmark::State& state, int nLook) {
    App();
    static Scene scene;
    QImage image(25 * kCellW, 5 * kCellH, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        DeviceContext dc(painter);
        for (const auto& f : scene.fields) f->Draw(&scene.view, dc, nLook);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FieldsEditorLook(benchmark::State& state) { DrawAll(state, 1); }
void BM_FieldsDisplayLook(benchmark::State& state) { DrawAll(state, 0); }

BENCHMARK(BM_FieldsEditorLook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldsDisplayLook)->Unit(benchmark::kMillisecond);

}  // namespace
