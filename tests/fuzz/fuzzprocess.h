#pragma once

// What every fuzz entry shares: the broken-promise abort and what a process
// sets up once (the block library, the parameter names, an application on
// the offscreen platform and a folder for the files the readers open), so
// that none of it is per-input work.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "fuzzinput.h"

namespace fuzz {

// A reader broke a promise: says which and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Broken(const char* pszPromise);
inline void Require(bool bHolds, const char* pszPromise) {
    if (!bHolds) Broken(pszPromise);
}

class Process {
public:
    Process();
    // The bytes as a file of the process's folder.
    QString Write(const QString& strName, Bytes data) const;
    QString Write(const QString& strName, const QByteArray& bytes) const;
    QString FolderPath() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Removes the folders under strBase that processes made which have ended.
void RemoveFoldersOfEndedProcesses(const QString& strBase);

// The one Process, made on first use; its folder is removed at the exit.
Process& TheProcess();

// What the event loop runs after a command: the posted events (timers of 0
// ms included) and the deletions asked for, so that an entry that works
// with widgets leaves nothing queued for the next input.
void RunPostedEvents();

inline QByteArray AsByteArray(Bytes data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}
inline Bytes AsBytes(const QByteArray& bytes) {
    return Bytes(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

}  // namespace fuzz
