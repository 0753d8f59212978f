// Files of the user read at start: the settings file and the places file.

#include "app/astrolocations.h"
#include "app/settingsfile.h"
#include "fuzzentries.h"
#include "fuzzprocess.h"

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

}  // namespace fuzz
