#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>
#include <system_error>

#include "platform/privatefolder.h"

namespace {

mode_t ModeOf(const QString& path) {
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode;
}

bool WriteOutside(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray ReadOutside(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Scoped environment variable.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() { qputenv(m_name, m_old); }

private:
    const char* m_name;
    QByteArray m_old;
};

TEST(Folders, ConfigFolderIsCreatedUnderTheUserConfigLocation) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ScopedEnv env("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    SetApplicationNames();
    const QString folder = ConfigFolderPath();
    EXPECT_EQ(folder, home.path() + QStringLiteral("/TamsoEditor"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(SettingsFilePath(), folder + QStringLiteral("/VeltoEditor.ini"));
    EXPECT_EQ(PlacesFilePath(), folder + QStringLiteral("/Astro.Property"));
}

class PrivateFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.isValid());
        m_oldMask = umask(0);  // the modes must not depend on the caller's umask
    }
    void TearDown() override { umask(m_oldMask); }

    QTemporaryDir m_temp;
    ScopedEnv m_env{"TMPDIR", QFile::encodeName(m_temp.path())};
    mode_t m_oldMask = 0;
};

TEST_F(PrivateFolderTest, CreatedPrivateAndRemovedOnDestruction) {
    QString path;
    {
        CPrivateFolder folder(QStringLiteral("Undo"));
        path = folder.Path();
        EXPECT_TRUE(path.startsWith(m_temp.path() + QStringLiteral("/Undo"))) << path.toStdString();
        EXPECT_EQ(path.size(), m_temp.path().size() + 1 + 4 + 6);
        EXPECT_TRUE(S_ISDIR(ModeOf(path)));
        EXPECT_EQ(ModeOf(path) & 07777, 0700u);

        ASSERT_TRUE(folder.WriteFile(QStringLiteral("1.tmp"), "first"));
        EXPECT_EQ(ModeOf(folder.FilePath(QStringLiteral("1.tmp"))) & 07777, 0600u);
        EXPECT_EQ(folder.ReadFile(QStringLiteral("1.tmp")), QByteArray("first"));
        ASSERT_TRUE(folder.WriteFile(QStringLiteral("1.tmp"), QByteArray()));
        EXPECT_EQ(folder.ReadFile(QStringLiteral("1.tmp")), QByteArray());
        ASSERT_TRUE(folder.WriteFile(QStringLiteral("2.tmp"), QByteArray(200000, 'x')));
        EXPECT_EQ(folder.ReadFile(QStringLiteral("2.tmp"))->size(), 200000);
        EXPECT_EQ(ReadOutside(folder.FilePath(QStringLiteral("2.tmp"))).size(), 200000);

        EXPECT_TRUE(folder.RemoveFile(QStringLiteral("2.tmp")));
        EXPECT_FALSE(folder.RemoveFile(QStringLiteral("2.tmp")));
        EXPECT_FALSE(folder.ReadFile(QStringLiteral("2.tmp")).has_value());
        // Only what the writes left: no side files.
        EXPECT_EQ(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("1.tmp")});
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(m_temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(PrivateFolderTest, NamesLeavingTheFolderAreRefused) {
    CPrivateFolder folder(QStringLiteral("Display"));
    for (const QString& name : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../x"),
                                QStringLiteral("a/b"), QStringLiteral("/etc/passwd")}) {
        EXPECT_TRUE(folder.FilePath(name).isEmpty()) << name.toStdString();
        EXPECT_FALSE(folder.WriteFile(name, "x")) << name.toStdString();
        EXPECT_FALSE(folder.ReadFile(name).has_value()) << name.toStdString();
        EXPECT_FALSE(folder.RemoveFile(name)) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_temp.path() + QStringLiteral("/x")));
    EXPECT_THROW(CPrivateFolder(QStringLiteral("a/b")), std::invalid_argument);
}

TEST_F(PrivateFolderTest, PlantedLinksAreNeverFollowed) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString victim = outside.filePath(QStringLiteral("victim.txt"));
    const QString victimDir = outside.filePath(QStringLiteral("dir"));
    ASSERT_TRUE(WriteOutside(victim, "keep me"));
    ASSERT_TRUE(QDir().mkdir(victimDir));
    ASSERT_TRUE(WriteOutside(victimDir + QStringLiteral("/inner.txt"), "keep me too"));

    QString path;
    {
        CPrivateFolder folder(QStringLiteral("Undo"));
        path = folder.Path();
        ASSERT_TRUE(QFile::link(victim, folder.FilePath(QStringLiteral("snap"))));
        ASSERT_TRUE(QFile::link(victim, folder.FilePath(QStringLiteral("link"))));
        ASSERT_TRUE(QFile::link(victimDir, folder.FilePath(QStringLiteral("dirlink"))));
        ASSERT_TRUE(QFile::link(victim, folder.FilePath(QStringLiteral(".snap.part"))));
        ASSERT_TRUE(QDir().mkdir(folder.FilePath(QStringLiteral("sub"))));
        ASSERT_TRUE(QFile::link(victimDir, folder.FilePath(QStringLiteral("sub")) + QStringLiteral("/deep")));

        // Reading through a link is refused; writing replaces the link itself.
        EXPECT_FALSE(folder.ReadFile(QStringLiteral("link")).has_value());
        EXPECT_TRUE(folder.WriteFile(QStringLiteral("snap"), "snapshot"));
        EXPECT_FALSE(S_ISLNK(ModeOf(folder.FilePath(QStringLiteral("snap")))));
        EXPECT_EQ(folder.ReadFile(QStringLiteral("snap")), QByteArray("snapshot"));
        EXPECT_EQ(ReadOutside(victim), QByteArray("keep me"));
        // Removing a link removes the link.
        EXPECT_TRUE(folder.RemoveFile(QStringLiteral("link")));
        EXPECT_TRUE(QFileInfo::exists(victim));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadOutside(victim), QByteArray("keep me"));
    EXPECT_EQ(ReadOutside(victimDir + QStringLiteral("/inner.txt")), QByteArray("keep me too"));
}

TEST_F(PrivateFolderTest, MovedFolderIsRemovedOnce) {
    QString path;
    {
        CPrivateFolder first(QStringLiteral("A"));
        path = first.Path();
        ASSERT_TRUE(first.WriteFile(QStringLiteral("f"), "x"));
        CPrivateFolder second(std::move(first));
        EXPECT_EQ(second.Path(), path);
        EXPECT_EQ(second.ReadFile(QStringLiteral("f")), QByteArray("x"));
        CPrivateFolder third(QStringLiteral("B"));
        const QString thirdPath = third.Path();
        third = std::move(second);
        EXPECT_FALSE(QFileInfo::exists(thirdPath));
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(PrivateFolderTest, FolderThatCannotBeMadeThrows) {
    EXPECT_THROW(CPrivateFolder(QString(300, QLatin1Char('n'))), std::system_error);
}

}  // namespace
