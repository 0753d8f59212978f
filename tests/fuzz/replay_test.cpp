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
    const QString strBase = qEnvironmentVariable("TAMSO_FUZZ_DIR", QStringLiteral(TAMSO_FUZZ_DIR));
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

TEST(FuzzReplay, Reproducers) { Replay("repro"); }

}  // namespace
