// Files of the user read at start: the settings file, the places file and the profile.
#include <QFileInfo>
#include <QSettings>

#include "pages/astrolocations.h"
#include "app/settingsfile.h"
#include "app/userprofile.h"
#include "comm/devicedefaults.h"
#include "commbench.h"
#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "platform/profiletexts.h"

namespace fuzz {

void SettingsFile(Bytes data) {
    const Process& process = TheProcess();
    ReadLanguageSetting(process.Write(QStringLiteral("VeltoEditor.ini"), data));
}

void PlacesFile(Bytes data) {
    const Process& process = TheProcess();
    const QString strPath = process.Write(QStringLiteral("Astro.Property"), data);
    LoadAstroCities(strPath);
    Require(g_arrAstroLocations.size() >= size_t(kBuiltInAstroPlaces), "the built-in places stay");
    // What was read is written back and reads the same.
    const std::vector<AstroLocation> read = g_arrAstroLocations;
    Require(SaveAstroCities(strPath).isEmpty(), "the places file is written");
    LoadAstroCities(strPath);
    Require(g_arrAstroLocations == read, "written places read back the same");
}

// The profile as the program reads it at start: the recent files (shown in
// the File menus), the Open dialog's folder and the device dialogs' defaults.
void Profile(Bytes data) {
    TheProcess();
    const ProfileTexts profile = ProfileTexts::FromBytes(QByteArrayView(data.data(), qsizetype(data.size())));
    const QStringList files = ReadRecentFiles(profile);
    Require(files.size() <= kMaxRecentFiles, "at most four recent files");
    for (const QString& strFile : files) QFileInfo(strFile).fileName();
    ReadOpenFolder(profile);
    DeviceSettings settings;
    ApplyDeviceDefaults(LoadDeviceDefaults(&profile), settings);
    UseDeviceSettings(settings);
}

// A text of the input, written into a profile as the program writes, reads back the same.
void ProfileWrite(Bytes data) {
    const Process& process = TheProcess();
    FuzzInput input(data);
    const QString strText = input.ShortText();
    // A lone surrogate has no UTF-8 form: QSettings writes something else for it.
    if (!strText.isValidUtf16()) return;
    const QString strPath = process.Write(QStringLiteral("written.conf"), Bytes());
    {
        QSettings written(strPath, QSettings::IniFormat);
        WriteRecentFiles(written, {strText});
    }
    Require(ReadRecentFiles(ProfileTexts::ReadFile(strPath)) ==
                (strText.isEmpty() ? QStringList() : QStringList{strText}),
            "a text the program writes into the profile reads back the same");
}

}  // namespace fuzz
