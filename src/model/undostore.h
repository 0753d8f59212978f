#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <mutex>

class CBackgroundQueue;
class CDorvaDoc;
class CPrivateFolder;

// What undo and redo refresh in the view that shows the document (the view
// implements it; null when there is no view).
class IUndoViewRefresh {
public:
    static constexpr int kMessagePriorities = 16;
    virtual ~IUndoViewRefresh() = default;
    // The drawing size, and the scroll sizes with it, from the document's extent.
    virtual void SetDiagramSize(int nWidth, int nHeight) = 0;
    // Entry k is 1 when a message-text block of the document has priority k.
    virtual void SetMessagePriorities(const std::array<int, kMessagePriorities>& arrInUse) = 0;
};

// Undo and redo of one document over whole-document snapshots: after each
// edit the document is written, as a project file would be, into a numbered
// file of a private folder; undo and redo read the previous or next file
// back. At most 30 steps are held behind the current one.
//
// The UI thread only serialises the document; a thread of the store's own
// writes the files and makes the renames of a full store, one snapshot after
// the other. Undo and redo wait for those writes before they read. A file is
// removed before it is written again and the renames that a failure leaves
// undone remove the files they would have moved, so that no step that fails
// leaves a file that reads back as another state: such a snapshot is missing
// and its undo fails with a message.
class CUndoStore {
public:
    static constexpr int kMaxNumber = 30;

    CUndoStore();
    // Deletes the snapshot files and the folder this store made.
    ~CUndoStore();
    CUndoStore(const CUndoStore&) = delete;
    CUndoStore& operator=(const CUndoStore&) = delete;

    // Takes the next snapshot of the document; false after a reported error.
    // The file is written on the store's thread; a failure there is reported
    // by the next call to the store.
    bool SaveSnapshot(CDorvaDoc& doc);
    // Returns when every snapshot taken so far is on disk (or has failed, which is then reported).
    void WaitForWrites();
    // Reloads the previous (next) snapshot into the remembered document and
    // refreshes the view, when one is given. A failed read leaves the document
    // and the position as they were; false after a reported error or when no
    // snapshot was ever taken.
    bool Undo(IUndoViewRefresh* pView = nullptr);
    bool Redo(IUndoViewRefresh* pView = nullptr);
    bool CanUndo() const { return m_nCurrent > 0; }
    bool CanRedo() const { return m_nCurrent >= 0 && m_nHighest > 0 && m_nCurrent < m_nHighest; }

    // ".%d" of a number made from the local time; the snapshot files end with it.
    void MakeFolderSuffix();

    int CurrentNumber() const { return m_nCurrent; }
    int HighestNumber() const { return m_nHighest; }
    // The folder, empty until the first snapshot made it.
    QString FolderPath() const;
    // File name of snapshot n inside the folder ("007.tmp" and the suffix).
    QString SnapshotName(int n) const;
    // The message of the last failure, as it was reported.
    const QString& LastError() const { return m_strLastError; }

private:
    bool EnsureFolder();
    bool Reload(int nNumber);
    void RefreshView(IUndoViewRefresh* pView) const;
    bool Fail(const QString& text);
    // On the store's thread: drops snapshot 0 and moves 1..30 one number down.
    void ShiftSnapshots();
    // On the store's thread: the file of snapshot nNumber with these bytes.
    void WriteSnapshot(int nNumber, const QByteArray& bytes);
    // Reports a write that failed on the store's thread since the last call.
    void ReportWriteFailure();

    int m_nCurrent = 0;
    CDorvaDoc* m_pDoc = nullptr;  // the document last snapshotted, not owned
    int m_nHighest = 0;
    QString m_strSuffix;
    bool m_bRolledOver = false;  // number 0 has a file
    std::unique_ptr<CPrivateFolder> m_pFolder;
    QString m_strLastError;
    qsizetype m_nLastBytes = 0;  // size of the last snapshot, the room made for the next one
    // The path of a snapshot file that the store's thread could not write.
    std::mutex m_failureMutex;
    QString m_strFailedPath;
    // Declared last: it stops, and finishes its running write, before the folder goes.
    std::unique_ptr<CBackgroundQueue> m_pWriter;
};
