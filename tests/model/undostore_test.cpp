// Undo and redo over numbered snapshot files, to the limit of 30 steps.
#include "model/undostore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "fakeblocks.h"
#include "projectfixtures.h"

using namespace fixtures;

namespace {

class UndoStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterDiagramClasses();
        CRuntimeClassRegistry::Register(&fake::CMessageTextWithFields::classInfo());
    }

    // One edit: a block more, and the edit's name as the program name; then the snapshot.
    void Edit(const QString& name) {
        AddBlock(doc, std::make_unique<CBlockObj>(811, 4), 9000 + int(doc.m_listObjects.size()), {0, 0});
        doc.m_strProgramName = name;
        doc.TakeUndoSnapshot();
    }
    QString State() const { return doc.m_strProgramName + QString::number(doc.m_listObjects.size()); }
    static QString EditState(int i) { return QStringLiteral("E%1").arg(i) + QString::number(i); }

    CUndoStore& store() { return doc.UndoStore(); }

    FakeShell shell;
    CDorvaDoc doc{&shell};
};

TEST_F(UndoStoreTest, NewDocumentHasNothingToUndoAndOneEditUndoesToEmpty) {
    EXPECT_FALSE(store().CanUndo());
    EXPECT_FALSE(store().CanRedo());
    EXPECT_FALSE(store().Undo());
    EXPECT_FALSE(store().Redo());

    AddComment(doc, {0, 0}, QStringLiteral("note"));
    Edit("E1");
    EXPECT_TRUE(store().CanUndo());
    EXPECT_FALSE(store().CanRedo());
    ASSERT_TRUE(store().Undo());
    EXPECT_TRUE(doc.m_listObjects.empty());
    EXPECT_TRUE(doc.m_listComments.empty());
    EXPECT_TRUE(doc.m_listLines.empty());
    EXPECT_EQ(doc.m_strProgramName, QStringLiteral("E1"));  // settings stay: number 0 has no file
    EXPECT_FALSE(store().CanUndo());
    EXPECT_TRUE(store().CanRedo());
    ASSERT_TRUE(store().Redo());
    EXPECT_EQ(State(), EditState(1));
    EXPECT_EQ(doc.m_listComments.size(), 1u);
}

TEST_F(UndoStoreTest, ThirtyOneEditsThenUndoToTheLimit) {
    for (int i = 1; i <= 31; ++i) Edit(QStringLiteral("E%1").arg(i));
    EXPECT_EQ(store().CurrentNumber(), 30);
    EXPECT_EQ(store().HighestNumber(), 30);
    // Files 000..030 hold the 31 newest states, once the store's thread has written them.
    store().WaitForWrites();
    for (int n = 0; n <= 30; ++n)
        EXPECT_TRUE(QFileInfo::exists(QDir(store().FolderPath()).filePath(store().SnapshotName(n)))) << n;

    for (int k = 1; k <= 30; ++k) {
        ASSERT_TRUE(store().Undo()) << k;
        EXPECT_EQ(State(), EditState(31 - k)) << k;
    }
    EXPECT_EQ(store().CurrentNumber(), 0);
    EXPECT_FALSE(store().CanUndo());
    EXPECT_FALSE(store().Undo());
    EXPECT_EQ(State(), EditState(1));  // number 0 now has a file: the oldest kept state

    for (int k = 1; k <= 30; ++k) ASSERT_TRUE(store().Redo()) << k;
    EXPECT_EQ(State(), EditState(31));
    EXPECT_FALSE(store().CanRedo());
}

TEST_F(UndoStoreTest, UndoThenEditAtTheTopKeepsThePreEditState) {
    for (int i = 1; i <= 30; ++i) Edit(QStringLiteral("E%1").arg(i));
    ASSERT_TRUE(store().Undo());
    EXPECT_EQ(State(), EditState(29));
    Edit("X");  // replaces the abandoned state 30, drops nothing
    EXPECT_EQ(store().CurrentNumber(), 30);
    EXPECT_FALSE(store().CanRedo());
    ASSERT_TRUE(store().Undo());
    EXPECT_EQ(State(), EditState(29));
    ASSERT_TRUE(store().Undo());
    EXPECT_EQ(State(), EditState(28));
    // Back at the top, the next edit rolls the oldest kept state (empty) off.
    ASSERT_TRUE(store().Redo());
    ASSERT_TRUE(store().Redo());
    Edit("Y");
    EXPECT_EQ(store().CurrentNumber(), 30);
    ASSERT_TRUE(store().Undo());
    EXPECT_EQ(doc.m_strProgramName, QStringLiteral("X"));
    for (int k = 1; k < 30; ++k) ASSERT_TRUE(store().Undo());
    EXPECT_EQ(State(), EditState(1));
}

TEST_F(UndoStoreTest, AnEditAfterUndoEndsTheRedoChain) {
    Edit("E1");
    Edit("E2");
    Edit("E3");
    ASSERT_TRUE(store().Undo());
    ASSERT_TRUE(store().Undo());
    EXPECT_TRUE(store().CanRedo());
    Edit("N");
    EXPECT_EQ(store().CurrentNumber(), 2);
    EXPECT_EQ(store().HighestNumber(), 2);
    EXPECT_FALSE(store().CanRedo());
    EXPECT_FALSE(store().Redo());
    ASSERT_TRUE(store().Undo());
    EXPECT_EQ(State(), EditState(1));
}

TEST_F(UndoStoreTest, FailedReadLeavesTheDiagramAndThePosition) {
    Edit("E1");
    Edit("E2");
    Edit("E3");
    store().WaitForWrites();
    const QString file = QDir(store().FolderPath()).filePath(store().SnapshotName(2));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() / 2));
    f.close();

    const QByteArray before = Store(doc);
    EXPECT_FALSE(store().Undo());
    EXPECT_EQ(store().CurrentNumber(), 3);
    EXPECT_EQ(Store(doc), before);
    EXPECT_EQ(store().LastError(),
              QStringLiteral("An attempt was made to access %1 past its end.").arg(file));
    EXPECT_EQ(shell.errors, QStringList{store().LastError()});  // reported to the user

    QFile::remove(file);
    EXPECT_FALSE(store().Undo());
    EXPECT_EQ(store().CurrentNumber(), 3);
    EXPECT_EQ(Store(doc), before);
}

TEST_F(UndoStoreTest, FailedSnapshotKeepsThePosition) {
    Edit("E1");
    // A message-text block without its field arrays cannot be written.
    AddBlock(doc, std::make_unique<fake::CBlockMSGTEXT>(810, 2), 9001, {0, 0});
    const QString file = QDir(store().FolderPath()).filePath(store().SnapshotName(2));
    EXPECT_FALSE(store().SaveSnapshot(doc));
    EXPECT_EQ(store().CurrentNumber(), 1);
    EXPECT_EQ(store().HighestNumber(), 1);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(store().LastError(), QStringLiteral("An unknown error occurred while accessing %1.").arg(file));
    EXPECT_EQ(shell.errors, QStringList{store().LastError()});
}

// Makes the next write of snapshot n fail: a folder with a file in it stands
// where the snapshot is written before it takes its name.
void BlockWriteOf(CUndoStore& store, int n) {
    const QDir folder(store.FolderPath());
    const QString part = QLatin1Char('.') + store.SnapshotName(n) + QStringLiteral(".part");
    ASSERT_TRUE(folder.mkdir(part));
    QFile inside(folder.filePath(part + QStringLiteral("/x")));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
}

TEST_F(UndoStoreTest, FailedWriteLeavesNoStateThatIsNotItsOwn) {
    Edit("E1");
    Edit("E2");
    Edit("E3");
    ASSERT_TRUE(store().Undo());
    ASSERT_TRUE(store().Undo());
    store().WaitForWrites();
    BlockWriteOf(store(), 2);
    // The edit after the undos writes number 2 again, where E2 stood.
    Edit("N");
    store().WaitForWrites();
    const QString file = QDir(store().FolderPath()).filePath(store().SnapshotName(2));
    EXPECT_EQ(shell.errors,
              QStringList{QStringLiteral("An unexpected error occurred while writing %1.").arg(file)});
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(store().CurrentNumber(), 2);

    ASSERT_TRUE(store().Undo());
    EXPECT_EQ(State(), EditState(1));
    // The abandoned E2 is not brought back as the state of the edit.
    EXPECT_FALSE(store().Redo());
    EXPECT_EQ(State(), EditState(1));
    EXPECT_EQ(store().CurrentNumber(), 1);
}

TEST_F(UndoStoreTest, LostSnapshotStopsTheRollOverWithoutMisnumberingTheRest) {
    for (int i = 1; i <= 30; ++i) Edit(QStringLiteral("E%1").arg(i));
    store().WaitForWrites();
    const QDir folder(store().FolderPath());
    ASSERT_TRUE(QFile::remove(folder.filePath(store().SnapshotName(10))));
    Edit("E31");
    store().WaitForWrites();
    for (int n = 0; n <= 8; ++n)
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(store().SnapshotName(n)))) << n;
    for (int n = 9; n <= 29; ++n)
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(store().SnapshotName(n)))) << n;
    // Undo finds no state one step back rather than a wrong one.
    EXPECT_FALSE(store().Undo());
    EXPECT_EQ(State(), EditState(31));
    EXPECT_EQ(store().CurrentNumber(), 30);
}

TEST_F(UndoStoreTest, FolderThatCannotBeMadeIsReported) {
    // A temporary location that is a plain file: no folder can be made in it.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    doc.TakeUndoSnapshot();
    if (savedTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
    EXPECT_EQ(store().CurrentNumber(), 0);
    EXPECT_TRUE(store().FolderPath().isEmpty());
    EXPECT_TRUE(store().LastError().startsWith(
        QStringLiteral("An unexpected error occurred while writing SulenTemp.")));
    EXPECT_EQ(shell.errors, QStringList{store().LastError()});
    // Once the folder can be made, snapshots work.
    Edit("E1");
    EXPECT_EQ(store().CurrentNumber(), 1);
}

TEST_F(UndoStoreTest, LadderUndoAndRedoKeepExactlyOneRail) {
    auto lad = MakeLad();
    lad->TakeUndoSnapshot();
    AddBlock(*lad, std::make_unique<CBlockObj>(601, 4), 1283, {0, 0});
    lad->TakeUndoSnapshot();
    CUndoStore& s = lad->UndoStore();
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(lad->m_listPowerRail.size(), 1u);
    EXPECT_EQ(lad->m_listLines[0]->m_pSrc, lad->m_listPowerRail.front().get());
    EXPECT_EQ(lad->m_listLines[0]->m_pDoc, lad.get());
    ASSERT_TRUE(s.Undo());
    EXPECT_TRUE(lad->m_listObjects.empty());
    EXPECT_EQ(lad->m_listPowerRail.size(), 1u);
    ASSERT_TRUE(s.Redo());
    ASSERT_TRUE(s.Redo());
    EXPECT_EQ(lad->m_listPowerRail.size(), 1u);
    EXPECT_EQ(lad->m_listObjects.size(), 4u);
    EXPECT_EQ(lad->m_mapOperandNames.size(), 2u);
}

// What undo and redo hand to the view.
struct FakeViewRefresh : IUndoViewRefresh {
    void SetDiagramSize(int nWidth, int nHeight) override { size = QSize(nWidth, nHeight); }
    void SetMessagePriorities(const std::array<int, kMessagePriorities>& arr) override { priorities = arr; }
    QSize size;
    std::array<int, kMessagePriorities> priorities{};
};

TEST_F(UndoStoreTest, UndoAndRedoRefreshTheViewsSizeAndMessagePriorities) {
    doc.m_rcExtent = {0, 0, 1600, 1200};
    auto addMessageText = [&](int nNumber, int nPriority) {
        AddBlock(doc, std::make_unique<fake::CMessageTextWithFields>(810), nNumber, {0, 0})->m_nPar16 =
            nPriority;
        doc.TakeUndoSnapshot();
    };
    addMessageText(9000, 3);
    addMessageText(9001, 7);
    addMessageText(9002, 99);  // a priority outside the table marks nothing
    std::array<int, 16> expected{};
    expected[3] = 1;
    FakeViewRefresh view;
    ASSERT_TRUE(store().Undo(&view));
    ASSERT_TRUE(store().Undo(&view));
    EXPECT_EQ(view.size, QSize(1600, 1200));
    EXPECT_EQ(view.priorities, expected);
    ASSERT_TRUE(store().Redo(&view));
    expected[7] = 1;
    EXPECT_EQ(view.priorities, expected);
    ASSERT_TRUE(store().Redo(&view));
    EXPECT_EQ(view.priorities, expected);
    // Back to the empty diagram: no priority is in use.
    while (store().CanUndo()) ASSERT_TRUE(store().Undo(&view));
    EXPECT_EQ(view.priorities, (std::array<int, 16>{}));
    // A failed or refused step leaves the view alone.
    view.size = QSize();
    EXPECT_FALSE(store().Undo(&view));
    EXPECT_EQ(view.size, QSize());
}

TEST_F(UndoStoreTest, SnapshotsLiveInAPrivateFolderRemovedWithTheStore) {
    Edit("E1");
    store().WaitForWrites();
    const QString folder = store().FolderPath();
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("SulenTemp.")));
    const QString file = QDir(folder).filePath(store().SnapshotName(1));
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(store().SnapshotName(7).startsWith(QStringLiteral("007.tmp.")));

    // The snapshot is exactly the project file.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Store(doc));

    // Another document's store has its own folder; destroying one removes only its own.
    auto other = std::make_unique<CDorvaDoc>();
    other->TakeUndoSnapshot();
    const QString otherFolder = other->UndoStore().FolderPath();
    EXPECT_NE(otherFolder, folder);
    other.reset();
    EXPECT_FALSE(QFileInfo::exists(otherFolder));
    EXPECT_TRUE(QFileInfo::exists(file));
}

}  // namespace
