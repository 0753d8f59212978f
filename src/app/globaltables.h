#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Palette lists: the block type codes shown on each palette tab, in order.
extern std::vector<unsigned> g_arrPaletteBasic;
extern std::vector<unsigned> g_arrPaletteTimers;
extern std::vector<unsigned> g_arrPaletteLadIO;
extern std::vector<unsigned> g_arrPaletteIO;
extern std::vector<unsigned> g_arrPaletteIONew;
extern std::vector<unsigned> g_arrPaletteMisc;
extern std::vector<unsigned> g_arrPaletteMiscNew;
extern std::vector<unsigned> g_arrPaletteMiscWifi;
extern std::vector<unsigned> g_arrPaletteAux;
extern std::vector<unsigned> g_arrPaletteMath;
extern std::vector<unsigned> g_arrPaletteProfile;

// Fills g_mapBlockTypeNames (model/nametables.h) with the bracketed names of
// the 77 special functions.
void BuildBlockNameMap();
// Fills the eleven palette lists.
void BuildPaletteTables();

// Series of a hardware code: 1, 3, 5, 7 or 9 with the series text and the
// firmware version word; -1 with both outputs unchanged for an unknown series.
int GetSeriesInfo(uint16_t wHardwareType, QString& strText, int& nVersion);
