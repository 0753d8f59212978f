#pragma once

// The order in which a connector's spot search tries the spots around it:
// rows -8 .. +8, columns 0 .. 7 away from the line's end (mirrored for a
// Female), nearest first.

#include <array>

#include "autolayout/spotlattice.h"

constexpr int kLastSpotTry = 135;
constexpr int kSpotRowsAbove = 8;
static_assert(kSpotRowsAbove == CSpotLattice::kRowsAround && CSpotLattice::kColumns == 8);

// The try number of each offset: rows dy = -8 .. +8, columns dx = 0 .. 7.
constexpr int kSpotTryOrder[CSpotLattice::kRows][CSpotLattice::kColumns] = {
    {106, 108, 110, 112, 114, 116, 118, 134}, {79, 81, 83, 85, 87, 89, 103, 132},
    {56, 58, 60, 62, 64, 76, 101, 130},       {37, 39, 41, 43, 53, 74, 99, 128},
    {22, 24, 26, 34, 51, 72, 97, 126},        {11, 13, 19, 32, 49, 70, 95, 124},
    {4, 8, 17, 30, 47, 68, 93, 122},          {1, 6, 15, 28, 45, 66, 91, 120},
    {0, 3, 10, 21, 36, 55, 78, 105},          {2, 7, 16, 29, 46, 67, 92, 121},
    {5, 9, 18, 31, 48, 69, 94, 123},          {12, 14, 20, 33, 50, 71, 96, 125},
    {23, 25, 27, 35, 52, 73, 98, 127},        {38, 40, 42, 44, 54, 75, 100, 129},
    {57, 59, 61, 63, 65, 77, 102, 131},       {80, 82, 84, 86, 88, 90, 104, 133},
    {107, 109, 111, 113, 115, 117, 119, 135},
};

// The column and row (dy) of each try number, worked out when the program is
// built: asked for every spot of every connector's search.
struct SpotCell {
    int x, y;
};
constexpr std::array<SpotCell, kLastSpotTry + 1> kSpotCellOfTry = [] {
    std::array<SpotCell, kLastSpotTry + 1> cells{};
    for (int row = 0; row < CSpotLattice::kRows; ++row)
        for (int col = 0; col < CSpotLattice::kColumns; ++col)
            cells[size_t(kSpotTryOrder[row][col])] = {col, row - kSpotRowsAbove};
    return cells;
}();
