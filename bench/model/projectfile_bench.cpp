// Undo snapshot and project load of a large diagram: 1024 blocks, 1500 lines.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/projectfixtures.h"
#include "model/undostore.h"

using namespace fixtures;

namespace {

std::unique_ptr<CDorvaDoc> MakeLargeDiagram() {
    RegisterDiagramClasses();
    auto doc = std::make_unique<CDorvaDoc>();
    FillSettings(*doc, 0x5188);
    std::vector<CBlockObj*> blocks;
    for (int i = 0; i < 1024; ++i) {
        const QPoint pos(40 + (i % 32) * 60, 40 + (i / 32) * 60);
        std::unique_ptr<CBlockObj> block;
        if (i % 64 == 62)
            block = std::make_unique<CBlockMale>(900);
        else if (i % 64 == 63)
            block = std::make_unique<CBlockFemale>(901);
        else
            block = std::make_unique<CBlockObj>(811, 4);
        block->m_strComment = QStringLiteral("block %1").arg(i);
        const int number = i % 64 == 62 ? 5000 + i : i % 64 == 63 ? 7000 + i : 9000 + i;
        blocks.push_back(AddBlock(*doc, std::move(block), number, pos));
    }
    for (int i = 0; i < 1500; ++i) {
        CBlockObj* from = blocks[i % 1024];
        CBlockObj* to = blocks[(i * 7 + 1) % 1024];
        const QPoint a = from->m_ptPos + QPoint(27, 18), b = to->m_ptPos + QPoint(-2, 9 + i % 4 * 9);
        AddLine(*doc, from, 10, to, i % 4,
                {a,
                 {a.x() + 10, a.y()},
                 {a.x() + 10, b.y() - 20},
                 {b.x() - 12, b.y() - 20},
                 {b.x() - 12, b.y()},
                 b});
    }
    for (int i = 0; i < 20; ++i) AddComment(*doc, {i * 100, 2000}, QStringLiteral("comment %1").arg(i));
    return doc;
}

// The part of a snapshot that the UI thread waits for; the store's own thread
// writes the file meanwhile (waited for outside the measurement).
void BM_UndoSnapshot(benchmark::State& state) {
    auto doc = MakeLargeDiagram();
    for (int i = 0; i < 31; ++i) doc->TakeUndoSnapshot();  // steady state: every snapshot rolls over
    doc->UndoStore().WaitForWrites();
    for (auto _ : state) {
        doc->TakeUndoSnapshot();
        state.PauseTiming();
        doc->UndoStore().WaitForWrites();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(Store(*doc).size());
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

void BM_ProjectLoad(benchmark::State& state) {
    auto doc = MakeLargeDiagram();
    QTemporaryDir dir;
    const QString path = dir.filePath("large.vfb");
    if (!doc->WriteProjectFile(path, nullptr)) state.SkipWithError("cannot write the project");
    CDorvaDoc target;
    for (auto _ : state) {
        QString error;
        if (!target.ReadProjectFile(path, &error)) state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_ProjectLoad)->Unit(benchmark::kMillisecond);

}  // namespace
