// The project loader with the whole block library against damaged files:
// saved projects of every series are mutated with a fixed seed (bits flipped,
// bytes changed, inserted, deleted and copied, the file cut short, words set
// to the ends of their range) and opened into fresh documents. A load either
// fails with the framework's message, leaving the document empty, or gives a
// document that saves to a file that loads again to stable bytes, that
// the image builder compiles or refuses with a message, and that simulates.
// Under the sanitizers any bad index or overflow on the way stops the test.
#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "integrationdiagrams.h"
#include "model/undostore.h"

namespace {

using namespace integration;

class Mutator {
public:
    explicit Mutator(uint32_t nSeed) : m_rng(nSeed) {}

    // One to three mutations of the bytes.
    QByteArray Mutate(QByteArray bytes) {
        for (int n = Below(3) + 1; n > 0 && !bytes.isEmpty(); --n) MutateOnce(bytes);
        return bytes;
    }

private:
    int Below(int n) { return int(m_rng() % uint32_t(n)); }

    template <class T>
    void Put(QByteArray& bytes, T value) {
        if (bytes.size() < qsizetype(sizeof(T))) return;
        const int at = Below(int(bytes.size() - sizeof(T)) + 1);
        std::memcpy(bytes.data() + at, &value, sizeof(T));
    }

    // An extreme value into what looks like a stored int from a random place
    // on: four bytes whose upper half is 0000 or FFFF, as most fields are.
    void PutIntoField(QByteArray& bytes, int32_t nValue) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
        for (qsizetype at = Below(int(bytes.size())); at + 4 <= bytes.size(); ++at) {
            const bool bSmall =
                (p[at + 2] == 0 && p[at + 3] == 0) || (p[at + 2] == 0xFF && p[at + 3] == 0xFF);
            if (!bSmall) continue;
            std::memcpy(bytes.data() + at, &nValue, sizeof nValue);
            return;
        }
    }

    void MutateOnce(QByteArray& bytes) {
        static constexpr int32_t kInts[] = {0,      -1,     1,           INT_MIN, INT_MAX, 0x7FFF,
                                            0x8000, 0xFFFF, 0x10000,     52,      53,      1024,
                                            32,     33,     -2147483647, 9000,    100000,  0x7FFFFFFE};
        static constexpr uint16_t kWords[] = {0, 0xFFFF, 0xFFFE, 0x7FFF, 0x8000, 0x8001, 0x7FFF, 0x00FF};
        static constexpr double kDoubles[] = {std::numeric_limits<double>::quiet_NaN(),
                                              std::numeric_limits<double>::infinity(),
                                              -std::numeric_limits<double>::infinity(),
                                              1e308,
                                              -1e308,
                                              4294967296.0};
        const int size = int(bytes.size());
        switch (Below(9)) {
            case 0: {
                const int at = Below(size);
                bytes[at] = char(bytes[at] ^ char(1 << Below(8)));
                break;
            }
            case 1:
                bytes[Below(size)] = char(Below(256));
                break;
            case 2:
                bytes.truncate(Below(size));
                break;
            case 3:
                for (int i = Below(16) + 1, at = Below(size + 1); i > 0; --i)
                    bytes.insert(at, char(Below(256)));
                break;
            case 4:
                bytes.remove(Below(size), Below(64) + 1);
                break;
            case 5:
                PutIntoField(bytes, kInts[Below(std::size(kInts))]);
                break;
            case 6:
                Put(bytes, kWords[Below(std::size(kWords))]);
                break;
            case 7:
                Put(bytes, kDoubles[Below(std::size(kDoubles))]);
                break;
            default: {  // a piece of the file copied over another place
                const int from = Below(size), at = Below(size);
                const int n = std::min({Below(256) + 1, size - from, size - at});
                std::memmove(bytes.data() + at, bytes.data() + from, size_t(n));
                break;
            }
        }
    }

    std::mt19937 m_rng;
};

class LoaderFuzz : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEverything(); }

    // The image builder logs every message-text field it leaves out; thousands of damaged files say little.
    LoaderFuzz() {
        m_previousHandler =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    ~LoaderFuzz() override { qInstallMessageHandler(m_previousHandler); }

    // Loads one damaged file and puts what loaded through save, reload, compile and simulation.
    void Check(const QByteArray& bytes) {
        Project p;
        QString error;
        bool bLoaded = false;
        try {
            bLoaded = m_files.Load(bytes, p.doc, &error);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the loader let an exception out: " << e.what();
            return;
        }
        if (!bLoaded) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_TRUE(p.doc.m_listObjects.empty());
            ++m_nRefused;
            return;
        }
        ++m_nLoaded;

        // Whatever was opened can be saved, and the saved file opens again. A
        // reference to a block that is not in the file is dropped by that
        // second load (its number was saved as -1): from there on a save
        // and a load give the same bytes.
        QByteArray saved;
        try {
            saved = Save(p.doc);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "a loaded document could not be saved: " << e.what();
            return;
        }
        for (int nRound = 0; nRound < 2; ++nRound) {
            Project reloaded;
            ASSERT_TRUE(m_files.Load(saved, reloaded.doc, &error)) << error.toStdString();
            const QByteArray again = Save(reloaded.doc);
            if (nRound == 1) {
                ASSERT_TRUE(SameBytes(again, saved));
            }
            saved = again;
        }

        // Every tenth opened file also goes through the undo store as an edit would.
        if (m_nLoaded % 10 == 0) {
            Project stable;
            ASSERT_TRUE(m_files.Load(saved, stable.doc, &error)) << error.toStdString();
            stable.doc.TakeUndoSnapshot();
            stable.doc.ClearDiagramForUndo();
            stable.doc.TakeUndoSnapshot();
            ASSERT_TRUE(stable.doc.UndoStore().Undo()) << stable.doc.UndoStore().LastError().toStdString();
            ASSERT_TRUE(SameBytes(Save(stable.doc), saved));
        }

        const DownloadImage image = Compile(p.doc);
        if (image.IsBuilt())
            ++m_nCompiled;
        else
            EXPECT_FALSE(image.strError.isEmpty());
        Simulate(p, 3);
        Save(p.doc);
    }

    // TAMSO_FUZZ_SEED (added to the seed) and TAMSO_FUZZ_SCALE (multiplies
    // the count) make longer runs with other mutations on request.
    void Run(const QByteArray& original, uint32_t nSeed, int nCount) {
        nSeed += uint32_t(qEnvironmentVariableIntValue("TAMSO_FUZZ_SEED"));
        nCount *= std::max(1, qEnvironmentVariableIntValue("TAMSO_FUZZ_SCALE"));
        Mutator mutator(nSeed);
        for (int i = 0; i < nCount; ++i) {
            SCOPED_TRACE(i);
            Check(mutator.Mutate(original));
            if (HasFatalFailure()) return;
        }
        // The mutations reach past the header: some files load, some do not.
        EXPECT_GT(m_nLoaded, 0);
        EXPECT_GT(m_nRefused, 0);
    }

    // The input being loaded lies beside the test binary, where it stays when the test crashes.
    ProjectFiles m_files{
        QStringLiteral(TAMSO_TEST_BINARY_DIR "/loaderfuzz_%1_%2.vfb")
            .arg(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()))
            .arg(QCoreApplication::applicationPid())};
    QtMessageHandler m_previousHandler = nullptr;
    int m_nLoaded = 0;
    int m_nRefused = 0;
    int m_nCompiled = 0;
};

TEST_F(LoaderFuzz, WifiSeriesDiagramWithEveryBlockType) {
    auto p = MakeFullFbd(kWifiSeries);
    Run(Save(p->doc), 0x5288u, 1000);
    EXPECT_GT(m_nCompiled, 0);
}

TEST_F(LoaderFuzz, OlderSeriesDiagram) {
    auto p = MakeFullFbd(kOlderSeries);
    Run(Save(p->doc), 0x2188u, 700);
    EXPECT_GT(m_nCompiled, 0);
}

TEST_F(LoaderFuzz, LadderDiagram) {
    auto p = MakeFullLad(kNewerSeries);
    Run(Save(p->doc), 0x0700u, 700);
}

}  // namespace
