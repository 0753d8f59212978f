#include "model/paramtables.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

constexpr int kColType = 0;
constexpr int kColOlderCount = 1;
constexpr int kColNewerCount = 2;
constexpr int kColParams = 3;
constexpr int kMaxParams = 12;
constexpr int kColStoredCount = 15;
constexpr int kColStored = 16;
constexpr int kMaxStored = 8;
constexpr int kColActualCount = 24;
constexpr int kColActual = 25;
constexpr int kMaxActual = 5;
constexpr int kNone = -1;

// One row: the parameter list, stored values and actual values; an empty
// stored or actual list is counted -1 ("none").
constexpr BlockParamLayoutRow Row(int nType, int nOlder, int nNewer, std::initializer_list<int> params,
                                  std::initializer_list<int> stored, std::initializer_list<int> actual) {
    BlockParamLayoutRow row{};
    for (int& c : row.nCells) c = kNone;
    row.nCells[kColType] = nType;
    row.nCells[kColOlderCount] = nOlder;
    row.nCells[kColNewerCount] = nNewer;
    int i = 0;
    for (int p : params) row.nCells[kColParams + i++] = p;
    row.nCells[kColStoredCount] = stored.size() ? int(stored.size()) : kNone;
    i = 0;
    for (int p : stored) row.nCells[kColStored + i++] = p;
    row.nCells[kColActualCount] = actual.size() ? int(actual.size()) : kNone;
    i = 0;
    for (int p : actual) row.nCells[kColActual + i++] = p;
    return row;
}

constexpr BlockParamLayoutRow ZeroRow() { return BlockParamLayoutRow{}; }

constexpr BlockParamLayoutRow kLayoutRows[] = {
    Row(400, 2, 3, {0, 4, 50}, {0}, {}),
    Row(401, 2, 3, {0, 5, 50}, {0}, {}),
    Row(402, 3, 4, {0, 6, 7, 50}, {0}, {}),
    Row(403, 2, 3, {0, 4, 50}, {0}, {}),
    Row(404, 2, 3, {0, 7, 50}, {0}, {}),
    Row(405, 3, 4, {0, 40, 39, 50}, {0}, {}),
    Row(406, 3, 4, {0, 40, 39, 50}, {0}, {}),
    Row(407, 2, 3, {10, 11, 50}, {}, {}),
    Row(408, 4, 5, {0, 5, 12, 13, 50}, {0}, {}),
    Row(409, 5, 6, {0, 41, 14, 12, 13, 50}, {0}, {}),
    Row(410, 9, 9, {15, 42, 43, 44, 45, 46, 47, 48, 49}, {}, {}),
    Row(411, 2, 2, {35, 36}, {}, {}),
    Row(412, 5, 5, {75, 76, 77, 78, 79}, {78, 79}, {}),
    Row(413, 4, 4, {80, 81, 82, 83}, {81, 82, 83}, {81, 82, 83}),
    Row(800, 3, 4, {16, 17, 18, 64}, {16}, {16}),
    Row(801, 3, 6, {19, 20, 21, 65, 66, 67}, {20, 21, 66, 67}, {20, 21}),
    Row(802, 4, 4, {22, 37, 38, 23}, {22}, {22}),
    Row(803, 7, 7, {24, 25, 26, 27, 28, 29, 30}, {28, 29, 30}, {28, 29, 30}),
    Row(804, 5, 5, {24, 25, 26, 27, 28}, {28}, {28}),
    Row(805, 3, 3, {26, 27, 28}, {28}, {28}),
    Row(806, 5, 6, {31, 26, 27, 32, 28, 68, 69}, {32, 28}, {32, 28}),
    Row(807, 6, 6, {24, 31, 26, 27, 28, 25}, {28, 25}, {28, 25}),
    Row(810, 4, 4, {34, 1, 2, 3}, {}, {}),
    Row(815, 5, 5, {70, 71, 72, 73, 74}, {70}, {70}),
    Row(816, 5, 5, {70, 84, 85, 86, 87}, {70}, {70}),
    Row(820, 3, 3, {88, 89, 98}, {89, 98}, {89, 98}),
    Row(822, 4, 4, {91, 92, 93, 94}, {93, 94}, {93, 94}),
    Row(821, 5, 5, {95, 89, 96, 97, 98}, {89, 96, 97, 98}, {89, 96, 97}),
    Row(823, 3, 3, {99, 100, 101}, {100, 101}, {100, 101}),
    Row(817, 8, 8, {26, 27, 102, 103, 104, 105, 106, 107}, {102}, {102}),
    Row(818, 10, 10, {26, 27, 108, 109, 110, 111, 112, 113, 114, 115}, {114, 115}, {114, 115}),
    Row(819, 4, 4, {116, 26, 27, 117}, {117}, {117}),
    Row(832, 0, 2, {89, 114}, {114}, {114}),
    Row(833, 0, 2, {89, 114}, {114}, {114}),
    Row(834, 0, 3, {89, 118, 114}, {118, 114}, {114}),
    Row(835, 0, 3, {89, 118, 114}, {118, 114}, {114}),
    Row(836, 0, 3, {89, 119, 114}, {119, 114}, {114}),
    Row(837, 0, 3, {89, 119, 114}, {119, 114}, {114}),
    Row(838, 0, 3, {89, 120, 114}, {120, 114}, {114}),
    Row(839, 0, 3, {89, 120, 114}, {120, 114}, {114}),
    Row(840, 0, 2, {89, 114}, {114}, {114}),
    Row(841, 0, 3, {89, 120, 114}, {120, 114}, {114}),
    Row(842, 0, 3, {89, 120, 114}, {120, 114}, {114}),
    Row(843, 0, 3, {89, 120, 114}, {120, 114}, {114}),
    Row(844, 0, 3, {95, 121, 114}, {95, 121, 114}, {114}),
    Row(845, 0, 4, {89, 90, 95, 114}, {95, 114}, {114}),
    Row(846, 0, 2, {122, 114}, {122, 114}, {114}),
    Row(848, 0, 5, {144, 140, 130, 141, 142}, {144, 140, 141, 142, 125}, {}),
    Row(849, 0, 1, {126}, {126}, {}),
    Row(850, 0, 2, {126, 127}, {126, 127}, {}),
    Row(851, 0, 1, {138}, {138}, {}),
    Row(852, 0, 2, {138, 143}, {138, 143}, {}),
    Row(853, 0, 1, {114}, {114}, {114}),
    Row(854, 0, 1, {124}, {124}, {}),
    Row(855, 0, 1, {128}, {128}, {}),
    Row(856, 0, 1, {129}, {129}, {}),
    Row(860, 0, 1, {89}, {}, {}),
    Row(861, 0, 1, {89}, {}, {}),
    Row(862, 0, 3, {89, 122, 114}, {122, 114}, {114}),
    Row(863, 0, 3, {89, 122, 114}, {122, 114}, {114}),
    Row(864, 0, 4, {89, 122, 123, 114}, {122, 123, 114}, {114}),
    Row(865, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(866, 0, 2, {89, 114}, {114}, {114}),
    Row(867, 0, 3, {89, 90, 114}, {114}, {114}),
    Row(868, 0, 3, {89, 90, 114}, {114}, {114}),
    Row(869, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(870, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(871, 0, 3, {89, 122, 114}, {122, 114}, {114}),
    Row(872, 0, 3, {89, 122, 114}, {122, 114}, {114}),
    Row(873, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(874, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(875, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(876, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(877, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(878, 0, 3, {89, 123, 114}, {123, 114}, {114}),
    Row(879, 0, 2, {123, 114}, {123, 114}, {114}),
    Row(608, 0, 1, {131}, {}, {}),
    Row(600, 0, 1, {132}, {}, {}),
    Row(605, 0, 1, {133}, {}, {}),
    Row(607, 0, 1, {134}, {}, {}),
    Row(611, 0, 1, {135}, {}, {}),
    Row(602, 0, 1, {136}, {}, {}),
    Row(610, 0, 1, {137}, {}, {}),
    ZeroRow(),
    ZeroRow(),
};
static_assert(std::size(kLayoutRows) == BlockParamLayoutTable::kRows);

constexpr std::array<int, kParamCount> kParamWidths = {
    6, 10, 8, 10, 7, 7,  7,  7, 6, 6,  // 0-9
    7, 7,  7, 7,  7, 7,  6,  6, 6, 5,  // 10-19
    5, 6,  7, 7,  7, 7,  6,  6, 7, 7,  // 20-29
    7, 7,  7, 3,  8, 5,  5,  4, 4, 7,  // 30-39
    7, 7,  5, 5,  7, 5,  5,  7, 5, 5,  // 40-49
    6, 6,  6, 6,  6, 6,  6,  6, 6, 7,  // 50-59
    6, 6,  6, 6,  6, 8,  8,  9, 7, 7,  // 60-69
    7, 7,  7, 7,  7, 11, 11, 4, 8, 8,  // 70-79
    7, 7,  7, 7,  7, 7,  7,  7, 7, 7,  // 80-89
    7, 6,  6, 6,  6, 7,  7,  7, 7, 5,  // 90-99
    4, 4,  7, 7,  7, 7,  6,  6, 7, 7,  // 100-109
    7, 5,  6, 7,  7, 7,  7,  7, 7, 7,  // 110-119
    7, 7,  7, 9,  7, 7,  8,  8, 7, 7,  // 120-129
    5, 4,  8, 8,  8, 8,  8,  7, 8, 8,  // 130-139
    7, 7,  7, 8,  7,                   // 140-144
};

// A list of `count` cells from `first`, bounded by the room the row has for it.
std::span<const int> ListOf(const BlockParamLayoutRow& row, int nFirst, int nCount, int nRoom) {
    if (nCount <= 0) return {};
    return std::span<const int>(row.nCells + nFirst, size_t(std::min(nCount, nRoom)));
}

}  // namespace

namespace BlockParamLayoutTable {

std::span<const BlockParamLayoutRow> Rows() { return kLayoutRows; }

const BlockParamLayoutRow* FindRow(int nType) {
    for (const BlockParamLayoutRow& row : kLayoutRows)
        if (row.nCells[kColType] == nType) return &row;
    return nullptr;
}

std::span<const int> ParameterList(int nType, bool bNewerSeries) {
    const BlockParamLayoutRow* row = FindRow(nType);
    if (!row) return {};
    // The watchdog's newer list leaves out its first (older-series) entry.
    const int nFirst = (bNewerSeries && nType == 806) ? kColParams + 1 : kColParams;
    const int nCount = row->nCells[bNewerSeries ? kColNewerCount : kColOlderCount];
    return ListOf(*row, nFirst, nCount, kColParams + kMaxParams - nFirst);
}

std::span<const int> StoredValues(int nType) {
    const BlockParamLayoutRow* row = FindRow(nType);
    return row ? ListOf(*row, kColStored, row->nCells[kColStoredCount], kMaxStored) : std::span<const int>{};
}

std::span<const int> ActualValues(int nType) {
    const BlockParamLayoutRow* row = FindRow(nType);
    return row ? ListOf(*row, kColActual, row->nCells[kColActualCount], kMaxActual) : std::span<const int>{};
}

}  // namespace BlockParamLayoutTable

namespace ParamWidthTable {

int WidthOf(int nParamIndex) { return IsValidIndex(nParamIndex) ? kParamWidths[size_t(nParamIndex)] : 0; }

}  // namespace ParamWidthTable
