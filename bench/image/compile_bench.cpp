// Compiling a generated diagram of 1024 function blocks into the download
// image: sorting, all records, the settings regions, checksum and wire copies.
#include <benchmark/benchmark.h>

#include <memory>

#include "blocks/blockregistration.h"
#include "image/downloadimage.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"

namespace {

// 1024 blocks of the common families, each fed by an input and the block
// before it, with named blocks, outputs and flags at the end of the chains.
std::unique_ptr<CDorvaDoc> MakeDiagram() {
    RegisterBlockLibrary();
    auto pDoc = std::make_unique<CDorvaDoc>();
    ViewContext view;
    view.pDoc = pDoc.get();
    constexpr int kTypes[] = {300, 400, 800, 803, 834, 830, 401, 306, 805, 862};
    std::vector<CBlockObj*> inputs;
    for (int i = 0; i < 16; ++i) inputs.push_back(pDoc->AddObject(CreateBlockByType(600, &view)));
    CBlockObj* pPrevious = nullptr;
    for (int n = 0; n < 1024; ++n) {
        CBlockObj* pBlock = pDoc->AddObject(CreateBlockByType(kTypes[n % 10], &view));
        pBlock->m_nSource[0] = inputs[size_t(n % 16)]->m_nNumber;
        if (pPrevious && pBlock->m_nInputCount > 1 && pBlock->m_nSource[1] == SLOT_OPEN)
            pBlock->m_nSource[1] = pPrevious->m_nNumber;
        if (n % 8 == 0) pBlock->m_strName = QStringLiteral("B%1").arg(n);
        pPrevious = pBlock;
    }
    for (int i = 0; i < 64; ++i) {
        CBlockObj* pOut = pDoc->AddObject(CreateBlockByType(i % 2 ? 605 : 607, &view));
        pOut->m_nSource[0] = 9000 + 16 * i;
    }
    return pDoc;
}

void BM_CompileDiagram1024(benchmark::State& state) {
    auto pDoc = MakeDiagram();
    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    for (auto _ : state) {
        DownloadImage image = BuildDownloadImage(*pDoc, request);
        if (!image.IsBuilt()) state.SkipWithError("the diagram was refused");
        benchmark::DoNotOptimize(image.CodeWire().data());
    }
}
BENCHMARK(BM_CompileDiagram1024)->Unit(benchmark::kMillisecond);

}  // namespace
