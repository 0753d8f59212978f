#pragma once

#include <span>

#include "model/nametables.h"

// What each block type can show or lend to others, by parameter index (the
// index into the 145 parameter names), and how many display columns the field
// of each parameter takes.

// Number of parameter names, and so of entries of the width table.
constexpr int kParamCount = kParameterNameCount;

// One row of the layout table: 30 ints. Column 0 the type code; 1 and 2 the
// parameter-list counts on the older and newer series; 3-14 the parameter
// list; 15 the count of stored values (-1 none) and 16-23 the values; 24 the
// count of actual values (-1 none) and 25-29 the values. Unused cells hold -1.
struct BlockParamLayoutRow {
    int nCells[30];
};

namespace BlockParamLayoutTable {
constexpr int kRows = 85;

// All rows in table order (the last two are all 0).
std::span<const BlockParamLayoutRow> Rows();
// The row of a type code, found by a linear search; null when the type has none.
const BlockParamLayoutRow* FindRow(int nType);
// The parameter list of a type on a series (bNewerSeries: series byte 0x51 or
// above); empty when the type has no row.
std::span<const int> ParameterList(int nType, bool bNewerSeries);
// The values a memory block or data log can take from a block of the type.
std::span<const int> StoredValues(int nType);
// The values that bar graphs, scale times, scopes and pointers show; a
// field's value selector is a position in this list.
std::span<const int> ActualValues(int nType);
}  // namespace BlockParamLayoutTable

namespace ParamWidthTable {
// A parameter index names a table entry.
constexpr bool IsValidIndex(int nParamIndex) { return nParamIndex >= 0 && nParamIndex < kParamCount; }
// Display columns of the field that shows the parameter (3 to 11); 0 for an
// index outside 0..144.
int WidthOf(int nParamIndex);
}  // namespace ParamWidthTable
