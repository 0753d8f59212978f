#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A private temporary folder: created under the temp location with mode 0700
// and a unique name, removed with everything inside it when the object is
// destroyed. Undo snapshots and temporary display files live in one.
//
// Every file operation works relative to the folder's own descriptor and
// never follows a symbolic link found inside, so a link planted there cannot
// redirect a write, a read or the clean-up to a file elsewhere. One thread at
// a time may work on the files of a folder.
class CPrivateFolder {
public:
    // Creates "<temp>/<prefix>XXXXXX". Throws std::system_error when the folder
    // cannot be made, or std::invalid_argument for a prefix holding a '/'.
    explicit CPrivateFolder(const QString& prefix);
    ~CPrivateFolder();

    CPrivateFolder(CPrivateFolder&& other) noexcept;
    CPrivateFolder& operator=(CPrivateFolder&& other) noexcept;
    CPrivateFolder(const CPrivateFolder&) = delete;
    CPrivateFolder& operator=(const CPrivateFolder&) = delete;

    // Absolute path of the folder.
    const QString& Path() const { return m_path; }

    // Absolute path of the file `name` in the folder; empty for a name that is
    // not one plain path component.
    QString FilePath(const QString& name) const;

    // Writes `data` as the file `name` with mode 0600, replacing an old entry
    // of that name (a planted link is replaced, not followed) in one step.
    // False when it fails.
    bool WriteFile(const QString& name, const QByteArray& data);

    // The contents of the regular file `name`; nothing when it is missing, is
    // not a regular file (a link, for example) or cannot be read.
    std::optional<QByteArray> ReadFile(const QString& name) const;

    // Removes the entry `name` (a link is removed as a link). False when it
    // fails.
    bool RemoveFile(const QString& name);

    // Gives the entry `from` the name `to`, replacing an entry of that name
    // (links are renamed as links, never followed). False when it fails.
    bool RenameFile(const QString& from, const QString& to);

private:
    void RemoveFolder();

    QString m_path;
    int m_dirFd = -1;
};
