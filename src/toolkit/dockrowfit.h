#pragma once

#include <vector>

// The rows of docking bars laid side by side along a dock area of the given
// length, in their order, neighbours nSeparator apart: a bar whose minimum
// length does not fit after the bars before it in its row starts a new row,
// so no bar is pushed over its neighbour or past the area's end; a bar longer
// than the whole area has a row of its own. Returns each bar's row, from 0.
std::vector<int> FitRowsToLength(const std::vector<int>& minLengths, int nLength, int nSeparator);
