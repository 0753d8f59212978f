// Rebuilding the document of an uploaded image of 1024 function blocks with
// about 1500 connections: the records, the layout, every line drawn through
// the view's connect steps and the connector pairs of crossing lines.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "blocks/blockregistration.h"
#include "image/downloadimage.h"
#include "image/imagechecksum.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/viewcontext.h"
#include "platform/uiservices.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"
#include "view/viewimagereader.h"

namespace {

// 1024 gates, each fed by one of 16 inputs and every other one also by the
// gate before it; every sixteenth feeds an output or a flag.
std::unique_ptr<CDorvaDoc> MakeDiagram() {
    auto pDoc = std::make_unique<CDorvaDoc>();
    ViewContext view;
    view.pDoc = pDoc.get();
    std::vector<CBlockObj*> inputs;
    for (int i = 0; i < 16; ++i) inputs.push_back(pDoc->AddObject(CreateBlockByType(600, &view)));
    CBlockObj* pPrevious = nullptr;
    for (int n = 0; n < 1024; ++n) {
        CBlockObj* pBlock = pDoc->AddObject(CreateBlockByType(n % 3 ? 300 : 304, &view));
        pBlock->m_nSource[0] = inputs[size_t(n % 16)]->m_nNumber;
        if (pPrevious && n % 2) pBlock->m_nSource[1] = pPrevious->m_nNumber;
        pPrevious = pBlock;
    }
    for (int i = 0; i < 64; ++i) {
        CBlockObj* pOut = pDoc->AddObject(CreateBlockByType(i % 2 ? 605 : 607, &view));
        pOut->m_nSource[0] = 9000 + 16 * i + 15;
    }
    return pDoc;
}

void BM_RebuildUpload1024(benchmark::State& state) {
    static int argc = 1;
    static char arg0[] = "bench_image";
    static char* argv[] = {arg0, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
    RegisterBlockLibrary();
    BuildParameterNameTable();
    auto pSource = MakeDiagram();
    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    const DownloadImage sent = BuildDownloadImage(*pSource, request);
    if (!sent.IsBuilt()) {
        state.SkipWithError("the diagram was refused");
        return;
    }
    // The new document of an upload and its view's editing logic.
    struct Target {
        Target() : editor(doc, host), ops(editor, host, ui) {
            editor.SetOperations(&ops);
            doc.m_sizePage = QSize(1100, 800);
            doc.m_rcExtent = {0, 0, 1100, 800};
        }
        CDorvaDoc doc;
        QuietHost host;
        QuietUi ui;
        CViewEditor editor;
        CViewEditOps ops;
    };
    size_t nLines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pTarget = std::make_unique<Target>();
        auto pUpload = std::make_unique<CDorvaCoreRule>();
        pUpload->m_nCodeSize = sent.pBuilder->m_nCodeSize;
        pUpload->AllocBuffers(CDorvaCoreRule::ALLOC_UPLOAD, 0);
        MakeWireCopy(sent.SettingsWire(), pUpload->m_pSection[0]);
        MakeWireCopy(sent.CodeWire(), pUpload->m_pSection[1]);
        state.ResumeTiming();
        const ImageRebuildOutcome outcome = RebuildUploadedDocument(*pUpload, pTarget->ops);
        state.PauseTiming();
        if (!outcome.IsComplete()) state.SkipWithError(outcome.Describe().toStdString().c_str());
        nLines = pTarget->doc.m_listLines.size();
        pUpload.reset();
        pTarget.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(nLines);
}
BENCHMARK(BM_RebuildUpload1024)->Unit(benchmark::kMillisecond);

}  // namespace
