// The live values of one 25 ms simulation tick: every block of a 256-block
// diagram reports its value while ten modeless sheets of different
// families are open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/blockpropertiesui.h"
#include "platform/commandids.h"
#include "quietservices.h"
#include "view/dorvaview.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char arg0[] = "bench_pages_livevalues";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *pApp;
}

void BM_LiveValuesOfOneTick(benchmark::State& state) {
    App();
    RegisterBlockLibrary();
    CDorvaDoc doc(nullptr);
    doc.m_hardware.wHardwareType = 0x5188;
    doc.m_sizePage = QSize(4000, 4000);
    doc.m_rcExtent = {0, 0, 4000, 4000};
    static const int types[] = {800, 801, 802, 803, 806, 832, 834, 402,
                                866, 864, 300, 301, 401, 807, 853, 844};
    std::vector<CBlockObj*> blocks;
    for (int i = 0; i < 256; ++i) {
        auto p = CreateBlockByType(types[i % 16], nullptr);
        p->m_ptPos = QPoint(40 + (i % 16) * 200, 40 + (i / 16) * 200);
        blocks.push_back(doc.AddObject(std::move(p)));
    }
    QuietUi ui;
    CDorvaView view(doc);
    view.SetUiServices(&ui);
    CBlockPropertiesUi* pUi = CBlockPropertiesUi::Install(view, {});
    view.Editor().m_nEditMode = MODE_SIMULATION;
    // Ten sheets of different families, spread over the diagram.
    for (int i = 0; i < 10; ++i) {
        view.Editor().m_pCurBlock = blocks[size_t(i * 17 % 256)];
        view.OnCommand(cmd::BlockProperties);
    }
    int nTick = 0;
    for (auto _ : state) {
        ++nTick;
        for (CBlockObj* pBlock : blocks) {
            pBlock->m_dCurrent = nTick / 40;  // values change about once a second
            pUi->RefreshLiveValues(*pBlock);
        }
    }
    state.counters["sheets"] = double(pUi->OpenSheets().size());
    pUi->CloseSheets();
    view.Editor().m_nEditMode = MODE_SELECT;
}
BENCHMARK(BM_LiveValuesOfOneTick)->Unit(benchmark::kMicrosecond);

}  // namespace
