// Opening the reference page of a relay coil and the Select Block dialog on
// a ladder diagram of 1024 elements: 300 relay coils on flags, 24 analog
// outputs, and 700 make and break contacts on inputs and on the coils. Each
// pass makes the widget and fills its list as the sheet and the view do.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdlib>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "pages/proppageladio.h"
#include "pages/selectblockdlg.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char arg0[] = "bench_pages_ladder";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *pApp;
}

struct LadderDiagram {
    LadderDiagram() {
        RegisterBlockLibrary();
        BuildBlockNameTable(false);
        doc.m_nDiagramKind = DIAGRAM_LAD;
        for (int n = 0; n < 300; ++n) coils.push_back(Add(703, 1316 + n));
        for (int n = 0; n < 24; ++n) Add(705, 4288 + n);
        for (int n = 0; n < 700; ++n)
            Add(n % 2 ? 701 : 700, n % 3 ? 100 + n % 256 : coils[size_t(n % 300)]->m_nNumber);
    }
    CBlockObj* Add(int nType, int nOperand) {
        CBlockObj* p = doc.AddObject(CreateBlockByType(nType, nullptr));
        p->m_nOperand = nOperand;
        return p;
    }
    CDorvaDoc doc{nullptr};
    std::vector<CBlockObj*> coils;
};

LadderDiagram& Diagram() {
    static LadderDiagram diagram;
    return diagram;
}

void OpenCoilReferencePage(benchmark::State& state) {
    App();
    LadderDiagram& d = Diagram();
    if (d.doc.m_listObjects.size() != 1024) {
        state.SkipWithError("the diagram was not built as intended");
        return;
    }
    const CBlockObj& coil = *d.coils[150];
    int nRows = 0;
    for (auto _ : state) {
        CPropPageLadIO page;
        page.Data().m_members = {coil.m_nOperand, coil.m_nNumber, coil.m_nType};
        page.OnInitDialog(&d.doc);
        nRows = page.List()->count();
    }
    // Free flags and the coil's own, 64 outputs; no open connector while contacts read it.
    if (nRows != 212 + 1 + 64) state.SkipWithError("unexpected list");
}

void OpenSelectBlockDialog(benchmark::State& state) {
    App();
    LadderDiagram& d = Diagram();
    int nRows = 0;
    for (auto _ : state) {
        CSelectBlockDlg dialog;
        dialog.OnInitDialog(&d.doc);
        nRows = dialog.List()->count();
    }
    if (nRows != 1024) state.SkipWithError("unexpected list");
}

// The dialog's list without its window: the entries, their keys and the sort.
void FillSelectBlockList(benchmark::State& state) {
    LadderDiagram& d = Diagram();
    CSelectBlockData data;
    for (auto _ : state) {
        data.Fill(&d.doc);
        benchmark::DoNotOptimize(data.Texts().size());
    }
}

}  // namespace

BENCHMARK(FillSelectBlockList)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCoilReferencePage)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSelectBlockDialog)->Unit(benchmark::kMillisecond);
