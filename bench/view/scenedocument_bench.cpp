// The document's whole-diagram operations on the shared hard scene at 64,
// 256 and 1024 blocks: opening the project file, the undo snapshot of an edit
// (the part the user waits for), compiling the device image, and Delete of
// everything with its snapshot.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <memory>

#include "hardscene.h"
#include "image/downloadimage.h"
#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/undostore.h"

namespace {

using benchscene::HeadlessScene;

void EnsureApplication() {
    static int argc = 1;
    static char arg0[] = "bench_view_scenedocument";
    static char* argv[] = {arg0, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
}

// The scene of each size, built once per run.
HeadlessScene& Scene(int nBlocks) {
    EnsureApplication();
    static std::map<int, std::unique_ptr<HeadlessScene>> scenes;
    std::unique_ptr<HeadlessScene>& pScene = scenes[nBlocks];
    if (!pScene) pScene = std::make_unique<HeadlessScene>(nBlocks);
    return *pScene;
}

// Waits until the snapshots taken so far are on disk.
void WaitForSnapshotFiles(CDorvaDoc& doc) { doc.UndoStore().WaitForWrites(); }

void BM_SceneLoad(benchmark::State& state) {
    HeadlessScene& scene = Scene(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.vfb"));
    if (!scene.doc.WriteProjectFile(path, nullptr)) state.SkipWithError("cannot write the project");
    CDorvaDoc target;
    for (auto _ : state) {
        QString error;
        if (!target.ReadProjectFile(path, &error)) state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// One edit's snapshot at the steady state of a long session: the store is
// full, so each snapshot drops the oldest one.
void BM_SceneSnapshot(benchmark::State& state) {
    HeadlessScene& scene = Scene(int(state.range(0)));
    CDorvaDoc doc;
    doc.LoadFileBytes(scene.doc.StoreFileBytes(), false);
    for (int i = 0; i < CUndoStore::kMaxNumber + 1; ++i) doc.TakeUndoSnapshot();
    WaitForSnapshotFiles(doc);
    for (auto _ : state) {
        doc.TakeUndoSnapshot();
        state.PauseTiming();
        WaitForSnapshotFiles(doc);
        state.ResumeTiming();
    }
}

void BM_SceneCompile(benchmark::State& state) {
    HeadlessScene& scene = Scene(int(state.range(0)));
    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    for (auto _ : state) {
        DownloadImage image = BuildDownloadImage(scene.doc, request);
        if (!image.IsBuilt()) state.SkipWithError("the scene was refused");
        benchmark::DoNotOptimize(image.CodeWire().data());
    }
}

// Select All, then Delete: the deletion and its undo snapshot, in a document
// whose store is full.
void BM_SceneDeleteAll(benchmark::State& state) {
    const QByteArray bytes = Scene(int(state.range(0))).doc.StoreFileBytes();
    for (auto _ : state) {
        state.PauseTiming();
        auto pScene = std::make_unique<benchscene::HeadlessEditor>();
        CDorvaDoc& doc = pScene->doc;
        doc.LoadFileBytes(bytes, false);
        for (int i = 0; i < CUndoStore::kMaxNumber + 1; ++i) doc.TakeUndoSnapshot();
        WaitForSnapshotFiles(doc);
        for (const auto& p : doc.m_listObjects) pScene->editor.SelectBlock(*p);
        for (const auto& p : doc.m_listLines) pScene->editor.SelectLine(*p);
        for (const auto& p : doc.m_listComments) pScene->editor.SelectComment(*p);
        state.ResumeTiming();
        pScene->ops.OnEditDelete();
        state.PauseTiming();
        if (!doc.m_listObjects.empty() || !doc.m_listLines.empty() || !doc.m_listComments.empty())
            state.SkipWithError("something was left");
        pScene.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond)->Arg(64)->Arg(256)->Arg(1024);
BENCHMARK(BM_SceneSnapshot)->Unit(benchmark::kMillisecond)->Arg(64)->Arg(256)->Arg(1024);
BENCHMARK(BM_SceneCompile)->Unit(benchmark::kMillisecond)->Arg(64)->Arg(256)->Arg(1024);
BENCHMARK(BM_SceneDeleteAll)->Unit(benchmark::kMillisecond)->Arg(64)->Arg(256)->Arg(1024)->Iterations(10);
