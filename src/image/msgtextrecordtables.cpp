#include "image/msgtextrecordtables.h"

#include <array>

#include "model/nametables.h"

namespace {

struct SymbolCode {
    char16_t ch;
    uint8_t byCode;
};

constexpr SymbolCode kSymbols[] = {
    {u'\u20AC', 14},  // euro sign
    {u'\u2109', 15},  // degree Fahrenheit
    {u'\u25BA', 16},  // right-pointing pointer
    {u'\u25C4', 17},  // left-pointing pointer
    {u'\u25BC', 18},  // down-pointing triangle
    {u'\u25B2', 19},  // up-pointing triangle
    {u'\u00B1', 20},  // plus-minus sign
    {u'\u2103', 21},  // degree Celsius
    {u'\u2551', 22},  // double vertical line
    {u'\u25A0', 23},  // black square
};

struct ValueLocationRow {
    int nFirstType;
    int nLastType;
    std::array<ValueLocation, 3> pairs;
    int nCount;
};

constexpr ValueLocationRow kValueLocations[] = {
    {413, 413, {{{8, 0}, {14, 0}, {10, 0}}}, 3},
    {800, 800, {{{10, 1}}}, 1},
    {802, 802, {{{10, 1}}}, 1},
    {801, 801, {{{8, 0}, {2, 1}}}, 2},
    {803, 803, {{{14, 0}, {16, 0}, {10, 0}}}, 3},
    {804, 805, {{{10, 0}}}, 1},
    {806, 806, {{{8, 0}, {10, 0}}}, 2},
    {807, 807, {{{10, 0}, {16, 0}}}, 2},
    {815, 816, {{{6, 0}}}, 1},
    {817, 817, {{{8, 0}}}, 1},
    {818, 818, {{{6, 0}, {8, 0}}}, 2},
    {819, 819, {{{4, 1}}}, 1},
    {820, 820, {{{8, 0}, {6, 0}}}, 2},
    {821, 821, {{{8, 0}, {16, 0}, {18, 0}}}, 3},
    {822, 822, {{{14, 0}, {6, 0}}}, 2},
    {823, 823, {{{16, 0}, {14, 0}}}, 2},
    {832, 846, {{{6, 0}}}, 1},
    {853, 853, {{{6, 0}}}, 1},
    {862, 879, {{{6, 0}}}, 1},
};

}  // namespace

std::optional<uint8_t> OwnTimeDateFieldCode(int nParamIndex) {
    switch (nParamIndex) {
        case 34:
            return MSGFIELD_OWN_TIME;
        case 1:
            return MSGFIELD_OWN_DATE;
        case 2:
            return MSGFIELD_ENABLE_TIME;
        case 3:
            return MSGFIELD_ENABLE_DATE;
        default:
            return std::nullopt;
    }
}

std::optional<uint8_t> DeviceSymbolCode(char16_t ch) {
    for (const SymbolCode& symbol : kSymbols)
        if (symbol.ch == ch) return symbol.byCode;
    return std::nullopt;
}

std::optional<char16_t> DeviceSymbolOfCode(uint16_t wCode) {
    for (const SymbolCode& symbol : kSymbols)
        if (symbol.byCode == wCode) return symbol.ch;
    return std::nullopt;
}

std::span<const ValueLocation> ValueLocationsOf(int nType) {
    for (const ValueLocationRow& row : kValueLocations)
        if (nType >= row.nFirstType && nType <= row.nLastType)
            return std::span<const ValueLocation>(row.pairs.data(), size_t(row.nCount));
    return {};
}

QString MsgTextFieldName(int nParamIndex) {
    switch (nParamIndex) {
        case 12:
            return QStringLiteral("Pre-warning time");
        case 13:
            return QStringLiteral("Pre-warning period");
        case 19:
            return QStringLiteral("Maintenance...");
        case 30:
            return QStringLiteral("Ax(Amplified) - Ay...");
        case 33:
            return QStringLiteral("...");
        case 37:
            return QStringLiteral("On...");
        case 38:
            return QStringLiteral("Off...");
        default:
            break;
    }
    return g_arrParameterNames.value(nParamIndex);
}
