// The seed corpus (corpus/<entry>/) and every reproducer of a damaged input
// found by fuzzing (repro/<entry>/) through the fuzz entries, under the
// sanitizers of the test build: each returns in bounded time and memory. A
// hang or a runaway allocation shows as the time or the peak resident size
// of one input; undefined behaviour and bad indices stop the test.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <chrono>

#include "fuzzentries.h"
#include "image/integrationdiagrams.h"

namespace {

// Generous for a Debug build under the sanitizers on a busy machine; a
// release build takes a fraction of it.
constexpr auto kMaxTimePerInput = std::chrono::seconds(10);
constexpr long kMaxGrowthKiB = 400 * 1024;

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Input {
    std::string entry;
    QString strPath;
};

std::vector<Input> InputsOf(const char* pszFolder) {
    std::vector<Input> inputs;
    // TAMSO_FUZZ_DIR replays the folders of another place (new finds of a fuzz run).
    const QString strBase = qEnvironmentVariable("TAMSO_FUZZ_DIR", QStringLiteral(TAMSO_TEST_SOURCE_DIR));
    const QDir root(strBase + QLatin1Char('/') + QLatin1String(pszFolder));
    for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dir(root.filePath(entry));
        for (const QString& file : dir.entryList(QDir::Files, QDir::Name))
            inputs.push_back({entry.toStdString(), dir.filePath(file)});
    }
    return inputs;
}

void Replay(const char* pszFolder) {
    const std::vector<Input> inputs = InputsOf(pszFolder);
    ASSERT_FALSE(inputs.empty());
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.strPath.toStdString());
        const fuzz::Entry entry = fuzz::EntryByName(input.entry);
        ASSERT_NE(entry, nullptr) << "no entry named " << input.entry;
        QFile file(input.strPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const long nPeakBefore = PeakResidentKiB();
        const auto start = std::chrono::steady_clock::now();
        entry(fuzz::Bytes(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_LT(elapsed, kMaxTimePerInput);
        EXPECT_LT(PeakResidentKiB() - nPeakBefore, kMaxGrowthKiB);
    }
}

TEST(FuzzReplay, SeedCorpus) { Replay("corpus"); }

// Whole projects as the editor builds them open and save to the same bytes
// (the seed corpus puts them through the entries). With TAMSO_FUZZ_WRITE_SEEDS set
// they are written into corpus/projectfile, and the message-text records of
// the first into corpus/messagetext, as the seeds of fuzz runs.
TEST(FuzzReplay, SavedProjectsKeepTheirBytes) {
    using namespace integration;
    RegisterEverything();
    struct Seed {
        const char* pszName;
        std::unique_ptr<integration::Project> pProject;
    };
    Seed seeds[] = {{"fbd-wifi-series.vfb", MakeFullFbd(kWifiSeries)},
                    {"fbd-older-series.vfb", MakeFullFbd(kOlderSeries)},
                    {"lad-newer-series.vld", MakeFullLad(kNewerSeries)}};
    const bool bWrite = qEnvironmentVariableIsSet("TAMSO_FUZZ_WRITE_SEEDS");
    const QString strCorpus = QStringLiteral(TAMSO_TEST_SOURCE_DIR "/corpus/");
    const auto write = [](const QString& strPath, const QByteArray& bytes) {
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    ProjectFiles files;
    for (Seed& seed : seeds) {
        SCOPED_TRACE(seed.pszName);
        const QByteArray saved = Save(seed.pProject->doc);
        integration::Project reopened;
        QString error;
        ASSERT_TRUE(files.Load(saved, reopened.doc, &error)) << error.toStdString();
        EXPECT_TRUE(SameBytes(Save(reopened.doc), saved));
        if (bWrite) write(strCorpus + QStringLiteral("projectfile/") + QLatin1String(seed.pszName), saved);
    }
    if (bWrite) {
        // The uploads of the first two as the image reader's entry takes them:
        // the settings image, the code size and code, the message texts.
        for (size_t i = 0; i < 2; ++i) {
            const DownloadImage sent = Compile(seeds[i].pProject->doc);
            ASSERT_TRUE(sent.IsBuilt());
            const CDorvaCoreRule& b = *sent.pBuilder;
            QByteArray upload(reinterpret_cast<const char*>(b.m_pSection[0].data()),
                              qsizetype(b.m_pSection[0].size()));
            upload.append(char(b.m_nCodeSize & 0xFF)).append(char(b.m_nCodeSize >> 8));
            upload.append(reinterpret_cast<const char*>(b.m_pSection[1].data()),
                          qsizetype(b.m_pSection[1].size()));
            upload.append(reinterpret_cast<const char*>(b.m_pMsgText.data()), qsizetype(b.m_pMsgText.size()));
            write(strCorpus + QStringLiteral("imagereader/") + QLatin1String(seeds[i].pszName) +
                      QStringLiteral(".bin"),
                  upload);
        }
        const DownloadImage image = Compile(seeds[0].pProject->doc);
        ASSERT_TRUE(image.IsBuilt());
        const std::vector<uint8_t>& wire = image.MessageTextWire();
        write(strCorpus + QStringLiteral("messagetext/records.bin"),
              QByteArray(reinterpret_cast<const char*>(wire.data()), qsizetype(wire.size())));
    }
}

TEST(FuzzReplay, Reproducers) { Replay("repro"); }

}  // namespace
