#include "pages/astrolocations.h"

#include <QFile>
#include <algorithm>
#include <array>

#include "platform/uitexts.h"
#include "platform/utf16textfile.h"

std::vector<AstroLocation> g_arrAstroLocations;

namespace {
const AstroLocation kBuiltIn[kBuiltInAstroPlaces] = {
    {QStringLiteral("User-defined"), 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {QStringLiteral("Germany - Berlin"), 0, 13, 24, 41, 0, 52, 31, 24, 1},
    {QStringLiteral("US - Washington"), 1, 77, 2, 10, 0, 38, 53, 42, 17},
    {QStringLiteral("UK - London"), 1, 0, 7, 34, 0, 51, 30, 1, 0},
    {QStringLiteral("France - Paris"), 0, 2, 21, 4, 0, 48, 51, 24, 1},
    {QStringLiteral("Russia - Moscow"), 0, 37, 37, 3, 0, 55, 45, 21, 3},
    {QStringLiteral("Netherland - Amsterdam"), 0, 4, 53, 32, 0, 52, 22, 23, 1},
    {QStringLiteral("China - Beijing"), 0, 116, 24, 27, 0, 39, 54, 15, 8},
    {QStringLiteral("Japan - Tokyo"), 0, 139, 41, 30, 0, 35, 41, 22, 9},
    {QStringLiteral("Turkey - Ankara"), 0, 32, 51, 15, 0, 39, 55, 15, 2},
    {QStringLiteral("Italy - Rome"), 0, 12, 28, 56, 0, 41, 53, 44, 1},
    {QStringLiteral("Spain - Madrid"), 1, 3, 42, 1, 0, 40, 25, 0, 1},
};

// The nine numbers of a record in file order with their ranges.
struct Field {
    int AstroLocation::*pMember;
    int nMax;
};
constexpr std::array<Field, 9> kFields{{
    {&AstroLocation::nEastWest, 1},
    {&AstroLocation::nLongDeg, 180},
    {&AstroLocation::nLongMin, 59},
    {&AstroLocation::nLongSec, 59},
    {&AstroLocation::nNorthSouth, 1},
    {&AstroLocation::nLatDeg, 90},
    {&AstroLocation::nLatMin, 59},
    {&AstroLocation::nLatSec, 59},
    {&AstroLocation::nTimeZone, 23},  // "GMT(+0)" .. "GMT(-11)"
}};

// A character that is not a hexadecimal digit counts as 0.
int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return 0;
}

}  // namespace

QString FormatAstroLine(const AstroLocation& place) {
    // A line feed inside a name would split the record.
    QString name = place.strName.left(kAstroNameLength);
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString line = name.leftJustified(kAstroNameLength, QLatin1Char(' '));
    for (const Field& field : kFields) {
        const int n = std::clamp(place.*field.pMember, 0, field.nMax);
        line += QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper();
    }
    line += QLatin1Char('\n');
    return line;
}

bool ParseAstroLine(QStringView line, AstroLocation* pPlace) {
    if (line.size() != kAstroLineLength || line.back() != QLatin1Char('\n')) return false;
    AstroLocation place;
    place.strName = line.left(kAstroNameLength).toString();
    while (place.strName.endsWith(QLatin1Char(' '))) place.strName.chop(1);
    qsizetype pos = kAstroNameLength;
    for (const Field& field : kFields) {
        // A number beyond its field's range is brought into it, as the writer
        // does: the time zone indexes a list of the clock's page.
        place.*field.pMember = std::min(HexDigit(line[pos]) * 16 + HexDigit(line[pos + 1]), field.nMax);
        pos += 2;
    }
    *pPlace = place;
    return true;
}

QString LoadAstroCities(const QString& strPath) {
    g_arrAstroLocations.assign(std::begin(kBuiltIn), std::end(kBuiltIn));
    QString text;
    QString strError;
    if (!ReadUtf16TextFile(strPath, &text, &strError)) return strError;
    // Every line feed ends one record; text after the last one is no record.
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(QLatin1Char('\n')); end >= 0;
         start = end + 1, end = text.indexOf(QLatin1Char('\n'), start)) {
        AstroLocation place;
        if (ParseAstroLine(QStringView(text).mid(start, end + 1 - start), &place))
            g_arrAstroLocations.push_back(place);
    }
    g_arrAstroLocations.shrink_to_fit();
    return {};
}

QString SaveAstroCities(const QString& strPath) {
    if (g_arrAstroLocations.size() <= static_cast<size_t>(kBuiltInAstroPlaces)) {
        if (QFile::exists(strPath) && !QFile::remove(strPath))
            return UiText(30193, QStringLiteral("Cannot remove the places file %1")).arg(strPath);
        return {};
    }
    QString text;
    for (size_t i = kBuiltInAstroPlaces; i < g_arrAstroLocations.size(); ++i)
        text += FormatAstroLine(g_arrAstroLocations[i]);
    QString strError;
    WriteUtf16TextFile(strPath, text, &strError);
    return strError;
}
