#include "app/userprofile.h"

#include <QSettings>

#include "platform/profiletexts.h"

namespace {
QString RecentFileKey(int n) { return QStringLiteral("Recent File List/File%1").arg(n); }
const QString kOpenFolderKey = QStringLiteral("File Dialogs/OpenFolder");
}  // namespace

QStringList ReadRecentFiles(const ProfileTexts& profile) {
    QStringList files;
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        const QString strPath = profile.Text(RecentFileKey(i)).value_or(QString());
        if (!strPath.isEmpty()) files << strPath;
    }
    return files;
}

void WriteRecentFiles(QSettings& profile, const QStringList& files) {
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        if (i <= files.size())
            profile.setValue(RecentFileKey(i), files[i - 1]);
        else
            profile.remove(RecentFileKey(i));
    }
}

QString ReadOpenFolder(const ProfileTexts& profile) {
    return profile.Text(kOpenFolderKey).value_or(QString());
}

void WriteOpenFolder(QSettings& profile, const QString& strFolder) {
    profile.setValue(kOpenFolderKey, strFolder);
}
