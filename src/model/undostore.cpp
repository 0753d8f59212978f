#include "model/undostore.h"

#include <QDateTime>
#include <new>
#include <stdexcept>
#include <utility>

#include "model/dorvadoc.h"
#include "model/frameworkmessages.h"
#include "platform/archive.h"
#include "platform/backgroundqueue.h"
#include "platform/privatefolder.h"

CUndoStore::CUndoStore() { MakeFolderSuffix(); }

CUndoStore::~CUndoStore() {
    // Writes not yet made are dropped; the private folder then removes itself and its files.
    m_pWriter.reset();
}

void CUndoStore::MakeFolderSuffix() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Wrapping 32-bit arithmetic, as the value was always computed.
    const uint32_t v = uint32_t(t.msec()) + 10u * uint32_t(t.second()) + 100u * uint32_t(t.minute()) +
                       1000u * uint32_t(t.hour()) + 10000u * uint32_t(d.day()) +
                       100000u * uint32_t(d.month()) + 1000000u * uint32_t(d.year());
    m_strSuffix = QStringLiteral(".%1").arg(int32_t(v));
}

QString CUndoStore::FolderPath() const { return m_pFolder ? m_pFolder->Path() : QString(); }

QString CUndoStore::SnapshotName(int n) const {
    return QStringLiteral("%1.tmp").arg(n, 3, 10, QLatin1Char('0')) + m_strSuffix;
}

bool CUndoStore::Fail(const QString& text) {
    m_strLastError = text;
    if (m_pDoc) m_pDoc->ReportError(text);
    return false;
}

bool CUndoStore::EnsureFolder() {
    if (m_pFolder) return true;
    try {
        m_pFolder =
            std::make_unique<CPrivateFolder>(QStringLiteral("SulenTemp") + m_strSuffix + QLatin1Char('.'));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool CUndoStore::SaveSnapshot(CDorvaDoc& doc) {
    m_pDoc = &doc;
    ReportWriteFailure();
    if (!EnsureFolder())
        return Fail(FileErrorText(FileFailure::ioError, QStringLiteral("SulenTemp") + m_strSuffix, true));

    QByteArray bytes;
    try {
        // A little room beyond the last snapshot: an edit seldom adds more.
        // The first one (of a converted or uploaded diagram too) takes room
        // for what its objects and lines are likely to need.
        const qsizetype nExpected = m_nLastBytes > 0 ? m_nLastBytes + m_nLastBytes / 8 + 4096
                                                     : qsizetype(doc.m_listObjects.size()) * 512 +
                                                           qsizetype(doc.m_listLines.size()) * 128 + 4096;
        bytes = doc.StoreFileBytes(nExpected);
    } catch (const CArchiveException& e) {
        return Fail(
            ArchiveErrorText(e, m_pFolder->FilePath(SnapshotName(std::min(m_nCurrent + 1, kMaxNumber)))));
    } catch (const std::bad_alloc&) {
        return Fail(FileErrorText(FileFailure::outOfMemory, QString(), true));
    }
    m_nLastBytes = bytes.size();

    // Only a store already at the top drops its oldest snapshot: after an undo
    // from the top, the next edit overwrites the abandoned top state instead.
    const bool rollOver = m_nCurrent == kMaxNumber;
    if (rollOver) m_bRolledOver = true;
    const int number = rollOver ? kMaxNumber : m_nCurrent + 1;
    if (!m_pWriter) m_pWriter = std::make_unique<CBackgroundQueue>();
    // Snapshots are made faster than a slow disk takes them: the UI waits
    // rather than holding many documents' worth of bytes.
    constexpr size_t kMaxPendingWrites = 4;
    if (m_pWriter->Pending() >= kMaxPendingWrites) m_pWriter->WaitUntilIdle();
    m_pWriter->Post([this, rollOver, number, bytes = std::move(bytes)] {
        if (rollOver) ShiftSnapshots();
        WriteSnapshot(number, bytes);
    });
    m_nCurrent = number;
    m_nHighest = number;  // a new edit after an undo ends the redo chain
    m_strLastError.clear();
    return true;
}

void CUndoStore::ShiftSnapshots() {
    m_pFolder->RemoveFile(SnapshotName(0));
    for (int a = 0; a < kMaxNumber; ++a) {
        if (m_pFolder->RenameFile(SnapshotName(a + 1), SnapshotName(a))) continue;
        // The snapshots not moved would stand one number too high: they go.
        for (int b = a + 1; b <= kMaxNumber; ++b) m_pFolder->RemoveFile(SnapshotName(b));
        break;
    }
}

void CUndoStore::WriteSnapshot(int nNumber, const QByteArray& bytes) {
    // The old file of the number goes first, so that a failed write leaves no
    // abandoned state under it.
    const QString name = SnapshotName(nNumber);
    m_pFolder->RemoveFile(name);
    if (m_pFolder->WriteFile(name, bytes)) return;
    std::lock_guard lock(m_failureMutex);
    m_strFailedPath = m_pFolder->FilePath(name);
}

void CUndoStore::ReportWriteFailure() {
    QString path;
    {
        std::lock_guard lock(m_failureMutex);
        path = std::exchange(m_strFailedPath, QString());
    }
    if (!path.isEmpty()) Fail(FileErrorText(FileFailure::ioError, path, true));
}

void CUndoStore::WaitForWrites() {
    if (m_pWriter) m_pWriter->WaitUntilIdle();
    ReportWriteFailure();
}

bool CUndoStore::Reload(int nNumber) {
    // Before the first roll-over number 0 stands for the empty diagram.
    if (nNumber == 0 && !m_bRolledOver) {
        m_pDoc->ClearDiagramForUndo();
        return true;
    }
    const QString name = SnapshotName(nNumber);
    const std::optional<QByteArray> bytes = m_pFolder ? m_pFolder->ReadFile(name) : std::nullopt;
    const QString path = m_pFolder ? m_pFolder->FilePath(name) : name;
    if (!bytes) return Fail(FileErrorText(FileFailure::notFound, path, false));

    // The diagram changes only when all of the snapshot was read. Settings
    // that a snapshot does not hold (those of the newer series in an
    // older-series project) keep their present values.
    try {
        m_pDoc->LoadFileBytes(*bytes, true);
    } catch (const CArchiveException& e) {
        return Fail(ArchiveErrorText(e, path));
    } catch (const std::bad_alloc&) {
        return Fail(FileErrorText(FileFailure::outOfMemory, path, false));
    }
    return true;
}

void CUndoStore::RefreshView(IUndoViewRefresh* pView) const {
    if (!pView) return;
    pView->SetDiagramSize(m_pDoc->m_rcExtent.right, m_pDoc->m_rcExtent.bottom);
    std::array<int, IUndoViewRefresh::kMessagePriorities> arrInUse{};
    for (const auto& pObj : m_pDoc->m_listObjects) {
        const int nPriority = pObj->m_nPar16;
        if (pObj->IsKindOfClass("CBlockMSGTEXT") && nPriority >= 0 && nPriority < int(arrInUse.size()))
            arrInUse[size_t(nPriority)] = 1;
    }
    pView->SetMessagePriorities(arrInUse);
}

bool CUndoStore::Undo(IUndoViewRefresh* pView) {
    if (!m_pDoc || m_nCurrent <= 0) return false;
    WaitForWrites();
    if (!Reload(m_nCurrent - 1)) return false;
    --m_nCurrent;
    m_strLastError.clear();
    RefreshView(pView);
    return true;
}

bool CUndoStore::Redo(IUndoViewRefresh* pView) {
    if (!m_pDoc || !CanRedo()) return false;
    WaitForWrites();
    if (!Reload(m_nCurrent + 1)) return false;
    ++m_nCurrent;
    m_strLastError.clear();
    RefreshView(pView);
    return true;
}
