#pragma once

#include <vector>

// A line of a diagram laid out on a grid, by grid places: columns counted
// from the right, rows from the top, and the net (its source) it belongs to.
struct GridLink {
    const void* pNet = nullptr;
    int nSourceColumn = 0;
    int nSourceRow = 0;
    int nConsumerColumn = 0;
    int nConsumerRow = 0;
};

// The pitches each gap between two columns needs beyond the layout's own
// spacing, so that the trunks of the nets that may run down it stand side
// by side, nTrackPitch apart: element c for the gap between columns c + 1
// and c (0 and nMaxColumn unused). A net may take its trunk in any gap its
// lines pass, so it counts in each over the rows its lines there span; a
// gap needs room for the most such spans that meet at one row.
std::vector<int> TrunkRoomPitches(const std::vector<GridLink>& links, int nMaxColumn, int nTrackPitch,
                                  int nColumnWidth);
