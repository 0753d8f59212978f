// Rebuilding the document of an uploaded image of 64, 256 and 1024 function
// blocks (about 1.5 connections each): the records, the layout, every line
// drawn through the view's connect steps and the connector pairs of crossing
// lines; the hard scene of blocks of every type, whose legends the layout
// makes room for, wide and as a deep chain; a full flag region fed by one input, whose lines nearly all
// become connector pairs; and the image reader's damaged-input reproducers.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "blocks/blockregistration.h"
#include "hardscene.h"
#include "image/downloadimage.h"
#include "image/imagechecksum.h"
#include "image/uploaddiagrams.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "platform/heapreuse.h"
#include "platform/uiservices.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"
#include "view/viewimagereader.h"

namespace {

void StartApplication() {
    static int argc = 1;
    static char arg0[] = "bench_image";
    static char* argv[] = {arg0, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // As the program does: the indexes one rebuild frees serve the next.
    KeepFreedMemoryForReuse();
    static QGuiApplication app(argc, argv);
    RegisterBlockLibrary();
    BuildParameterNameTable();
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

// An image as the upload leaves it in the builder: sections in working byte order.
struct UploadedImage {
    int nCodeSize = 0;
    std::vector<uint8_t> settings;
    std::vector<uint8_t> code;
};

// A digest of the rebuilt diagram: the type, number and place of every
// object and the route of every line, in list order. Two builds that give
// the same digest drew the same diagram: a change made for speed keeps it.
uint32_t DigestOf(const CDorvaDoc& doc) {
    uint32_t nHash = 2166136261u;
    const auto mix = [&](int n) {
        for (int nByte = 0; nByte < 4; ++nByte)
            nHash = (nHash ^ ((uint32_t(n) >> (8 * nByte)) & 0xFF)) * 16777619u;
    };
    for (const auto& p : doc.m_listObjects) {
        mix(p->m_nType);
        mix(p->m_nNumber);
        mix(p->m_ptPos.x());
        mix(p->m_ptPos.y());
    }
    for (const auto& p : doc.m_listLines) {
        mix(int(p->m_route.size()));
        for (const QPoint& pt : p->m_route) {
            mix(pt.x());
            mix(pt.y());
        }
    }
    return nHash;
}

// Times the rebuild of the image; partial rebuilds are timed too when bAnyOutcome is set.
void TimeRebuild(benchmark::State& state, const UploadedImage& image, bool bAnyOutcome) {
    size_t nLines = 0;
    size_t nObjects = 0;
    uint32_t nDigest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pTarget = std::make_unique<Target>();
        auto pUpload = std::make_unique<CDorvaCoreRule>();
        pUpload->m_nCodeSize = image.nCodeSize;
        pUpload->AllocBuffers(CDorvaCoreRule::ALLOC_UPLOAD, 0);
        std::copy_n(image.settings.begin(), std::min(image.settings.size(), pUpload->m_pSection[0].size()),
                    pUpload->m_pSection[0].begin());
        std::copy_n(image.code.begin(), std::min(image.code.size(), pUpload->m_pSection[1].size()),
                    pUpload->m_pSection[1].begin());
        state.ResumeTiming();
        const ImageRebuildOutcome outcome = RebuildUploadedDocument(*pUpload, pTarget->ops);
        state.PauseTiming();
        if (!bAnyOutcome && !outcome.IsComplete()) {
            // The harness takes no timing calls after a skip.
            state.SkipWithError(outcome.Describe(pTarget->doc).toStdString().c_str());
            break;
        }
        nLines = pTarget->doc.m_listLines.size();
        nObjects = pTarget->doc.m_listObjects.size();
        nDigest = DigestOf(pTarget->doc);
        pUpload.reset();
        pTarget.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(nObjects);
    state.counters["lines"] = double(nLines);
    // In halves, which the reports print exactly.
    state.counters["digest_hi"] = double(nDigest >> 16);
    state.counters["digest_lo"] = double(nDigest & 0xFFFF);
}

// Times the upload of the diagram's image.
void TimeUploadOf(benchmark::State& state, CDorvaDoc& source) {
    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    const DownloadImage sent = BuildDownloadImage(source, request);
    if (!sent.IsBuilt()) {
        state.SkipWithError("the diagram was refused");
        return;
    }
    UploadedImage image;
    image.nCodeSize = sent.pBuilder->m_nCodeSize;
    image.settings.resize(sent.SettingsWire().size());
    image.code.resize(sent.CodeWire().size());
    MakeWireCopy(sent.SettingsWire(), image.settings);
    MakeWireCopy(sent.CodeWire(), image.code);
    TimeRebuild(state, image, false);
}

void BM_RebuildUpload(benchmark::State& state) {
    StartApplication();
    TimeUploadOf(state, *upload::MakeGateDiagram(int(state.range(0))));
}
BENCHMARK(BM_RebuildUpload)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// Blocks of every type with their legends, inputs, outputs, flags, comments and many lines.
void BM_RebuildHardScene(benchmark::State& state) {
    StartApplication();
    benchscene::HeadlessScene scene(int(state.range(0)));
    TimeUploadOf(state, scene.doc);
}
BENCHMARK(BM_RebuildHardScene)
    ->Arg(benchscene::kMedium)
    ->Arg(benchscene::kLarge)
    ->Unit(benchmark::kMillisecond);

// The same blocks as a long chain, 32 to a row: deep where the hard scene is wide.
void BM_RebuildDeepChain(benchmark::State& state) {
    StartApplication();
    benchscene::HeadlessScene scene(int(state.range(0)), benchscene::Shape::kDeepChain);
    TimeUploadOf(state, scene.doc);
}
BENCHMARK(BM_RebuildDeepChain)
    ->Arg(benchscene::kSmall)
    ->Arg(benchscene::kMedium)
    ->Arg(benchscene::kLarge)
    ->Unit(benchmark::kMillisecond);

// Every flag fed by one input: a connector pair for nearly every line.
void BM_RebuildFlagFanOut(benchmark::State& state) {
    StartApplication();
    TimeUploadOf(state, *upload::MakeFlagFanOut(int(state.range(0))));
}
BENCHMARK(BM_RebuildFlagFanOut)->Arg(64)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

// A reproducer holds the settings area (0x2800 bytes), the code size (two
// bytes, low first, at most 0x6000) and the code, in working byte order.
UploadedImage ReadReproducer(const QByteArray& bytes) {
    constexpr qsizetype kSettingsBytes = 0x2800;
    UploadedImage image;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    const qsizetype nSettings = std::min(bytes.size(), kSettingsBytes);
    image.settings.assign(p, p + nSettings);
    qsizetype nAt = nSettings;
    if (bytes.size() >= nAt + 2) {
        image.nCodeSize = std::min(p[nAt] | p[nAt + 1] << 8, 0x6000);
        nAt += 2;
    }
    image.nCodeSize = int(std::min<qsizetype>(image.nCodeSize, bytes.size() - nAt));
    image.code.assign(p + nAt, p + nAt + image.nCodeSize);
    return image;
}

// Every damaged-input reproducer of the image reader, one benchmark each.
void RegisterReproducers() {
    const QDir dir(QStringLiteral(TAMSO_IMAGE_REPRODUCERS));
    for (const QString& strName : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(strName));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const UploadedImage image = ReadReproducer(file.readAll());
        benchmark::RegisterBenchmark(("BM_RebuildReproducer/" + strName).toStdString().c_str(),
                                     [image](benchmark::State& state) {
                                         StartApplication();
                                         TimeRebuild(state, image, true);
                                     })
            ->Unit(benchmark::kMillisecond);
    }
}

const int kReproducersRegistered = (RegisterReproducers(), 0);

}  // namespace
