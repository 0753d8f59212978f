#include "fuzzprocess.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "blocks/blockregistration.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "view/dorvaview.h"

namespace fuzz {

void Broken(const char* pszPromise) {
    std::fprintf(stderr, "fuzz entry: %s\n", pszPromise);
    std::abort();
}

namespace {

constexpr char kFolderPrefix[] = "tamso-fuzz-";

// Where the folders of the files the readers open lie: in memory where the
// system has a memory file system, so that no input waits for the disk.
QString FolderBase() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// The folder's name carries the process id, so that a later process can tell
// the folder of one that ended without cleaning up.
QString FolderTemplate() {
    return FolderBase() + QLatin1Char('/') + QLatin1String(kFolderPrefix) + QString::number(getpid()) +
           QStringLiteral("-XXXXXX");
}

QString MadeFolder() {
    RemoveFoldersOfEndedProcesses(FolderBase());
    return FolderTemplate();
}

}  // namespace

void RemoveFoldersOfEndedProcesses(const QString& strBase) {
    const QStringList names = QDir(strBase).entryList({QLatin1String(kFolderPrefix) + QLatin1Char('*')},
                                                      QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& strName : names) {
        // tamso-fuzz-<process id>-<random>; a folder named otherwise is left alone.
        const QStringList parts =
            strName.mid(qsizetype(std::size(kFolderPrefix) - 1)).split(QLatin1Char('-'));
        bool bNumber = false;
        const pid_t pid = parts.size() == 2 ? pid_t(parts[0].toInt(&bNumber)) : 0;
        if (!bNumber || pid <= 0) continue;
        if (kill(pid, 0) != 0 && errno == ESRCH)
            QDir(strBase + QLatin1Char('/') + strName).removeRecursively();
    }
}

// libFuzzer ends a process whose input crashed, took too long or allocated
// too much without running the destructors; the next process removes the
// folder, as the destructor does on an ordinary exit.
Process::Process() : m_dir(MadeFolder()) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QApplication::instance()) {
        // The application lives until the process ends: destroyed at exit,
        // after Qt's own statics (the input devices of the key events), it
        // would crash.
        static int argc = 1;
        static char arg0[] = "tamso_fuzz";
        static char* argv[] = {arg0, nullptr};
        static QApplication* const pApp = new QApplication(argc, argv);
        (void)pApp;
    }
    // Messages of the readers about what they left out are not wanted by the thousand.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    RegisterBlockLibrary();
    BuildParameterNameTable();
    Require(m_dir.isValid(), "a temporary folder");
    // The fonts and the style are loaded once, by a view that draws an empty
    // diagram, not by the first input that draws.
    CDorvaDoc doc;
    CDorvaView view(doc);
    view.resize(400, 300);
    view.RenderNow();
}

QString Process::Write(const QString& strName, Bytes data) const {
    const QString strPath = m_dir.filePath(strName);
    // A new file each time: the file system flushes a file rewritten in
    // place when it is closed, which would cost more than the reader.
    QFile::remove(strPath);
    QFile file(strPath);
    Require(file.open(QIODevice::WriteOnly), "the input written to a file");
    file.write(reinterpret_cast<const char*>(data.data()), qint64(data.size()));
    return strPath;
}

QString Process::Write(const QString& strName, const QByteArray& bytes) const {
    return Write(strName, AsBytes(bytes));
}

void RunPostedEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Process& TheProcess() {
    static Process process;
    return process;
}

}  // namespace fuzz
