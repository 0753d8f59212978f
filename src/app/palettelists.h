#pragma once

#include <vector>

// Which blocks each tab of the block palette offers, by the active diagram's
// series byte (high byte of its hardware code) and diagram kind. Painting
// and hit testing both take their lists from here.

// Palette categories: the index of the palette view's tab.
enum PaletteCategory : int {
    PALETTE_BSC = 0,
    PALETTE_TMR = 1,
    PALETTE_IO = 2,
    PALETTE_MISC = 3,
    PALETTE_AUX = 4,
    PALETTE_MATH = 5,
    PALETTE_PROFILE = 6,
};
constexpr int kPaletteCategoryCount = 7;
// Rows of the name table: one per category, then the ladder I/O names.
constexpr int kPaletteNameRows = 8;
constexpr int kPaletteLadderIoRow = 7;
constexpr int kPaletteNameColumns = 30;

// The series byte and diagram kind the palette follows.
struct PaletteContext {
    int nSeriesByte = 0x51;
    int nDiagramKind = 1;  // 1 function block diagram, 2 ladder diagram
};

// Series bytes above this one are the newer series with more block types.
constexpr int kNewerSeriesAbove = 0x50;
constexpr int kWifiSeries = 0x52;

// The block type codes that a category shows, in list order.
std::vector<unsigned> PaletteCodes(int nCategory, const PaletteContext& context);

// Where item nIndex of a category's list takes its name: the row and column
// of the name table. The Misc list of the newer series has no row: nRow is
// -1 and nColumn is the position in PaletteMiscNameIds.
struct PaletteNameSlot {
    int nRow;
    int nColumn;
};
PaletteNameSlot PaletteNameOf(int nCategory, const PaletteContext& context, int nIndex);

// The string ids of a name-table row, in row order, English or Chinese.
std::vector<int> PaletteNameIds(int nRow, bool bChinese);
// The string ids of the newer series' Misc names, loaded while painting, in list order.
std::vector<int> PaletteMiscNameIds(bool bChinese);
