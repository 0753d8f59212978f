// One repaint of a page of the simulated message display, as its 53 ms timer
// asks for while a 1024-block diagram simulates: the 4 x 12 character grid
// with a full set of fields (every cell of the four lines covered), drawn in
// the editor look (Details) and in the display look.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "blocks/blockregistration.h"
#include "blocks/msgtextblock.h"
#include "grid/gridctrl.h"
#include "messagetext/msgtxtdisplay.h"
#include "model/widget.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/viewcontext.h"
#include "platform/dc.h"

namespace {

void App() {
    static int argc = 1;
    static char arg0[] = "bench_messagetext_display";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    (void)pApp;
}

struct Scene {
    CDorvaDoc doc;
    MsgTxtDisplayContext context;
    std::unique_ptr<CMsgTxtDisplay> page;

    Scene() {
        RegisterBlockLibrary();
        BuildParameterNameTable();
        // A diagram of 1024 blocks; the fields show some of them.
        std::vector<CBlockObj*> blocks;
        const int kTypes[] = {800, 801, 402, 410, 803, 870, 838, 600};
        for (int i = 0; i < 1023; ++i)
            blocks.push_back(doc.AddObject(CreateBlockByType(kTypes[i % 8], nullptr)));
        for (CBlockObj* p : blocks) p->m_dCurrent = 1234;
        auto* pText = static_cast<CBlockMSGTEXT*>(doc.AddObject(CreateBlockByType(810, nullptr)));
        pText->m_nPar16 = 0;
        struct FieldSpec {
            int nBlock, nParam, nKind, nColumn, nWidth;
        };
        // Every line filled: parameter fields, a bar graph and an I/O status name.
        const FieldSpec lines[4][2] = {
            {{0, 16, 0, 1, 6}, {0, 17, 1, 7, 6}},
            {{2, 6, 0, 1, 6}, {1, 19, 0, 7, 6}},
            {{0, 16, WIDGET_BAR_GRAPH, 1, 12}, {-1, 0, 0, 0, 0}},
            {{4, 24, 0, 1, 6}, {7, 132, WIDGET_IO_STATUS_NAME, 7, 6}},
        };
        for (int nLine = 0; nLine < 4; ++nLine)
            for (const FieldSpec& s : lines[nLine]) {
                if (s.nBlock < 0) continue;
                auto f = std::make_unique<CWidget>(0, 0, 10, 10, WidgetColorRef(192, 192, 192));
                f->m_nLine = nLine + 1;
                f->m_nColumn = s.nColumn;
                f->m_nWidth = s.nWidth;
                f->m_pBlock = blocks[size_t(s.nBlock)];
                f->m_nNumber = f->m_pBlock->m_nNumber;
                f->m_nParamIndex = s.nParam;
                f->m_strName = g_arrParameterNames[s.nParam];
                f->m_nKind = s.nKind;
                pText->AddField(nLine, std::move(f));
            }
        context.pDoc = &doc;
        context.pfnViewContext = [this] {
            ViewContext view;
            view.pDoc = &doc;
            view.nEditMode = MODE_SIMULATION;
            return view;
        };
        page = std::make_unique<CMsgTxtDisplay>(context);
        page->m_nBlockNumber = pText->m_nNumber;
        for (int c = 1; c < CMsgTxtDisplay::kColumns; ++c)
            for (int r = 1; r < CMsgTxtDisplay::kRows; ++r)
                page->m_strCells[size_t(r * CMsgTxtDisplay::kColumns + c)] = QString(QChar(u'A' + c));
        page->resize(420, 200);
        page->show();
        // The copied fields over the cells they cover.
        CGridCtrl& grid = page->Grid();
        for (auto& list : grid.LineWidgets())
            for (auto& f : list) {
                GridRect first, last;
                grid.CellRect(f->m_nLine, f->m_nColumn, first);
                grid.CellRect(f->m_nLine, f->m_nColumn + f->m_nWidth - 1, last);
                f->m_rect = {first.left, first.top, last.right + 1, last.bottom + 1};
            }
    }
};

void Repaint(benchmark::State& state, bool bDetails) {
    App();
    static Scene scene;
    g_bShowFieldDetails = bDetails;
    CGridCtrl& grid = scene.page->Grid();
    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    int nFields = 0;
    for (const auto& list : grid.LineWidgets()) nFields += int(list.size());
    state.counters["fields"] = nFields;
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
    for (auto _ : state) {
        QPainter painter(&image);
        DeviceContext dc(painter);
        grid.OnDraw(dc, image.rect());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DisplayPageRepaintEditorLook(benchmark::State& state) { Repaint(state, true); }
void BM_DisplayPageRepaintDisplayLook(benchmark::State& state) { Repaint(state, false); }

BENCHMARK(BM_DisplayPageRepaintEditorLook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayPageRepaintDisplayLook)->Unit(benchmark::kMillisecond);

}  // namespace
