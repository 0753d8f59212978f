#include "platform/privatefolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// One path component that stays inside the folder.
bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Owns a file descriptor.
class CFd {
public:
    explicit CFd(int fd) : m_fd(fd) {}
    ~CFd() {
        if (m_fd >= 0) close(m_fd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int Get() const { return m_fd; }
    // Closes now and reports whether closing succeeded.
    bool Close() { return close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A folder tree planted inside is removed down to this depth; anything deeper
// stays (and keeps its parents).
constexpr int kMaxDepth = 32;

// Removes every entry of the open folder `dirFd`, descending into subfolders
// without following links.
void RemoveContents(int dirFd, int depth) {
    std::vector<std::string> names;
    {
        // A fresh descriptor, so that reading the entries does not move the
        // position of `dirFd`.
        const int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listFd < 0) return;
        DIR* dir = fdopendir(listFd);
        if (!dir) {
            close(listFd);
            return;
        }
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    for (const std::string& name : names) {
        struct stat st {};
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (depth >= kMaxDepth) continue;
            CFd sub(openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (sub.Get() < 0) continue;
            RemoveContents(sub.Get(), depth + 1);
            unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
        } else {
            unlinkat(dirFd, name.c_str(), 0);
        }
    }
}

}  // namespace

CPrivateFolder::CPrivateFolder(const QString& prefix) {
    if (prefix.contains(QLatin1Char('/')) || prefix.contains(QChar(0))) {
        throw std::invalid_argument("folder prefix must be a plain name");
    }
    QByteArray templ = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + prefix) + "XXXXXX";
    if (!mkdtemp(templ.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot create a private temporary folder");
    }
    m_dirFd = open(templ.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_dirFd < 0) {
        const int err = errno;
        rmdir(templ.constData());
        throw std::system_error(err, std::generic_category(), "cannot open the private temporary folder");
    }
    m_path = QFile::decodeName(templ);
}

CPrivateFolder::~CPrivateFolder() { RemoveFolder(); }

CPrivateFolder::CPrivateFolder(CPrivateFolder&& other) noexcept
    : m_path(std::exchange(other.m_path, QString())), m_dirFd(std::exchange(other.m_dirFd, -1)) {}

CPrivateFolder& CPrivateFolder::operator=(CPrivateFolder&& other) noexcept {
    if (this != &other) {
        RemoveFolder();
        m_path = std::exchange(other.m_path, QString());
        m_dirFd = std::exchange(other.m_dirFd, -1);
    }
    return *this;
}

void CPrivateFolder::RemoveFolder() {
    if (m_dirFd < 0) return;
    RemoveContents(m_dirFd, 0);
    close(std::exchange(m_dirFd, -1));
    // rmdir removes only an empty folder and never follows a link.
    rmdir(QFile::encodeName(m_path).constData());
    m_path.clear();
}

QString CPrivateFolder::FilePath(const QString& name) const {
    if (m_dirFd < 0 || !IsPlainName(name)) return QString();
    return m_path + QLatin1Char('/') + name;
}

bool CPrivateFolder::WriteFile(const QString& name, const QByteArray& data) {
    if (m_dirFd < 0 || !IsPlainName(name)) return false;
    const QByteArray target = QFile::encodeName(name);
    // Written under a side name first and renamed over the target, so that a
    // reader never sees half a file and an entry planted under the target name
    // is replaced rather than written through.
    const QByteArray part = "." + target + ".part";
    unlinkat(m_dirFd, part.constData(), 0);
    CFd fd(openat(m_dirFd, part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() < 0) return false;
    const bool written =
        fchmod(fd.Get(), 0600) == 0 && WriteAll(fd.Get(), data.constData(), static_cast<size_t>(data.size()));
    if (!fd.Close() || !written || renameat(m_dirFd, part.constData(), m_dirFd, target.constData()) != 0) {
        unlinkat(m_dirFd, part.constData(), 0);
        return false;
    }
    return true;
}

std::optional<QByteArray> CPrivateFolder::ReadFile(const QString& name) const {
    if (m_dirFd < 0 || !IsPlainName(name)) return std::nullopt;
    // Non-blocking so that a planted FIFO cannot hang the open; the type check
    // below then refuses it.
    CFd fd(
        openat(m_dirFd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) return std::nullopt;
    struct stat st {};
    if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buffer, n);
    }
    return data;
}

bool CPrivateFolder::RemoveFile(const QString& name) {
    if (m_dirFd < 0 || !IsPlainName(name)) return false;
    return unlinkat(m_dirFd, QFile::encodeName(name).constData(), 0) == 0;
}

bool CPrivateFolder::RenameFile(const QString& from, const QString& to) {
    if (m_dirFd < 0 || !IsPlainName(from) || !IsPlainName(to)) return false;
    return renameat(m_dirFd, QFile::encodeName(from).constData(), m_dirFd,
                    QFile::encodeName(to).constData()) == 0;
}
