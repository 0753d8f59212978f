#pragma once

#include <QString>
#include <vector>

// A place of the astronomical clock.
struct AstroLocation {
    QString strName;
    int nEastWest = 0;  // 0 east of Greenwich, 1 west
    int nLongDeg = 0;
    int nLongMin = 0;
    int nLongSec = 0;
    int nNorthSouth = 0;  // 0 north of the equator, 1 south
    int nLatDeg = 0;
    int nLatMin = 0;
    int nLatSec = 0;
    int nTimeZone = 0;  // index into the time-zone list of the astronomical clock page

    friend bool operator==(const AstroLocation&, const AstroLocation&) = default;
};

// Number of built-in places at the head of g_arrAstroLocations.
constexpr int kBuiltInAstroPlaces = 12;
// Characters of a name in the places file.
constexpr int kAstroNameLength = 25;
// Characters of one line of the places file, the line feed included.
constexpr int kAstroLineLength = 44;

// Entries 0..11 are the built-in places, 12 and up the user's.
extern std::vector<AstroLocation> g_arrAstroLocations;

// Fills g_arrAstroLocations with the built-in places and the user's places of
// the places file at strPath. A missing or empty file gives the built-in
// places only; a line of the wrong length is skipped, a character that is not
// a hexadecimal digit reads as 0 and a number beyond its field's range as
// that range's end. Returns the text
// of a read failure (empty when none); the places read so far stay.
QString LoadAstroCities(const QString& strPath);

// Writes the user's places (index 12 and up) to strPath, or removes the file
// when there are none. Names are cut to 25 characters and numbers clamped to
// their ranges. Returns the text of a failure (empty when none); a failed
// write leaves the old file as it was.
QString SaveAstroCities(const QString& strPath);

// One line of the places file for a place (names cut, numbers clamped).
QString FormatAstroLine(const AstroLocation& place);
// Parses one 44-character line (the line feed included); false when its shape is not a record's.
bool ParseAstroLine(QStringView line, AstroLocation* pPlace);
