#include "fuzzprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The folder of the files the readers open: in memory where the system has
// a memory file system, so that no input waits for the disk.
QString FolderTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString strBase = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return strBase + QStringLiteral("/tamso-fuzz-XXXXXX");
}

}  // namespace

Process::Process() : m_dir(FolderTemplate()) {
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
