// The seed corpus (corpus/<entry>/) and every reproducer of a damaged input
// found by fuzzing (repro/<entry>/) through the fuzz entries, a follow-on
// entry taking those of the entries it follows on from too (entries.txt),
// under the sanitizers of the test build: each returns, in bounded memory.
// A hang shows as the test run's time-out, a runaway allocation as the peak
// resident size of one input; undefined behaviour and bad indices stop the
// test.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "fuzzclipboard.h"
#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "image/integrationdiagrams.h"
#include "model/dorvadoc.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

constexpr long kMaxGrowthKiB = 400 * 1024;

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An entry of entries.txt and the folders whose inputs it takes: its own,
// then those of the entries it follows on from.
struct EntryLine {
    std::string name;
    QStringList folders;
};

std::vector<EntryLine> EntryLines() {
    std::vector<EntryLine> lines;
    QFile file(QStringLiteral(TAMSO_TEST_SOURCE_DIR "/entries.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
    while (!file.atEnd()) {
        const QString strLine = QString::fromUtf8(file.readLine()).trimmed();
        if (strLine.isEmpty() || strLine.startsWith(QLatin1Char('#'))) continue;
        const QStringList words = strLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        lines.push_back({words.front().toStdString(), words});
    }
    return lines;
}

// Every input of <base>/<folder>/<entry folder> through every entry that
// takes that entry folder; every entry folder names an entry.
void Replay(const char* pszFolder) {
    const std::vector<EntryLine> lines = EntryLines();
    ASSERT_FALSE(lines.empty());
    // TAMSO_FUZZ_DIR replays the folders of another place (new finds of a fuzz run).
    const QString strBase = qEnvironmentVariable("TAMSO_FUZZ_DIR", QStringLiteral(TAMSO_TEST_SOURCE_DIR));
    const QDir root(strBase + QLatin1Char('/') + QLatin1String(pszFolder));
    for (const QString& strFolder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        EXPECT_TRUE(
            std::ranges::any_of(lines, [&](const EntryLine& l) { return l.name == strFolder.toStdString(); }))
            << "no entry named " << strFolder.toStdString();
    int nInputs = 0;
    for (const EntryLine& line : lines) {
        const fuzz::Entry entry = fuzz::EntryByName(line.name);
        ASSERT_NE(entry, nullptr) << "no entry named " << line.name;
        for (const QString& strFolder : line.folders) {
            const QDir dir(root.filePath(strFolder));
            for (const QString& strFile : dir.entryList(QDir::Files, QDir::Name)) {
                const QString strPath = dir.filePath(strFile);
                SCOPED_TRACE(line.name + " <- " + strPath.toStdString());
                QFile file(strPath);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                const long nPeakBefore = PeakResidentKiB();
                entry(fuzz::Bytes(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
                EXPECT_LT(PeakResidentKiB() - nPeakBefore, kMaxGrowthKiB);
                ++nInputs;
            }
        }
    }
    EXPECT_GT(nInputs, 0);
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

// A copy of a whole diagram reads back as the clipboard entry reads it. With
// TAMSO_FUZZ_WRITE_SEEDS set the copies are written into corpus/clipboard.
TEST(FuzzReplay, CopiedDiagramsReadBackFromTheClipboard) {
    using namespace integration;
    RegisterEverything();
    struct Seed {
        const char* pszName;
        std::unique_ptr<integration::Project> pProject;
    };
    Seed seeds[] = {{"fbd-wifi-series.bin", MakeFullFbd(kWifiSeries)},
                    {"lad-newer-series.bin", MakeFullLad(kNewerSeries)}};
    for (Seed& seed : seeds) {
        SCOPED_TRACE(seed.pszName);
        CDorvaDoc& doc = seed.pProject->doc;
        QuietHost host;
        QuietUi ui;
        CViewEditor editor(doc, host);
        CViewEditOps ops(editor, host, ui);
        editor.SetOperations(&ops);
        fuzz::MemoryClipboard clipboard;
        ops.SetDiagramClipboard(&clipboard);
        for (const auto& p : doc.m_listObjects) editor.SelectBlock(*p);
        for (const auto& p : doc.m_listLines) editor.SelectLine(*p);
        for (const auto& p : doc.m_listComments) editor.SelectComment(*p);
        ops.OnEditCopy();
        ASSERT_TRUE(clipboard.HasDiagram());
        const DiagramClipData clip = *clipboard.GetDiagram();
        CViewEditOps::PastedLists pasted;
        QString strError;
        ASSERT_TRUE(CViewEditOps::ReadClipboardLists(clip, pasted, strError)) << strError.toStdString();
        EXPECT_FALSE(pasted.blocks.empty());
        EXPECT_FALSE(pasted.lines.empty());
        if (qEnvironmentVariableIsSet("TAMSO_FUZZ_WRITE_SEEDS")) {
            QFile file(QStringLiteral(TAMSO_TEST_SOURCE_DIR "/corpus/clipboard/") +
                       QLatin1String(seed.pszName));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(fuzz::MemoryClipboard::InputOf(clip));
        }
    }
}

TEST(FuzzReplay, Reproducers) { Replay("repro"); }

}  // namespace

// A fuzz process that libFuzzer ended leaves its folder; the next one removes
// it, but not those of running processes nor folders it did not make.
TEST(FuzzProcess, RemovesTheFoldersOfEndedProcesses) {
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const struct {
        QString strName;
        bool bStays;
    } cases[] = {
        {QStringLiteral("tamso-fuzz-%1-a1B2c3").arg(ended), false},
        {QStringLiteral("tamso-fuzz-%1-a1B2c3").arg(getpid()), true},
        {QStringLiteral("tamso-fuzz-a1B2c3"), true},
        {QStringLiteral("other-%1-a1B2c3").arg(ended), true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QDir(base.path()).mkpath(c.strName + QStringLiteral("/inner")));
        QFile file(base.filePath(c.strName + QStringLiteral("/inner/input.bin")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    fuzz::RemoveFoldersOfEndedProcesses(base.path());
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(base.filePath(c.strName)), c.bStays) << c.strName.toStdString();
}
