// The one layout of the diagrams the program lays out itself (an upload's
// rebuild, a converted ladder): blocks in a grid of columns from the sinks
// (right) back to their sources (left), the columns and rows spread where
// what a block draws beside itself needs more room than a pitch, the page
// grid measured by what the blocks draw, and a grid beyond the page limit
// folded into one.
#pragma once

#include <vector>

class CDorvaDoc;

// Free room kept between what blocks draw beside themselves: across,
// between neighbouring columns (what a grid of gates leaves to lines and
// connector pairs between a block's output stub and the next input stub is
// more); down, in a column; and from the area's left and top edges.
constexpr int kColumnGap = 20;
constexpr int kRowGap = -2;
constexpr int kEdgeGap = 10;

// What became of the page grid.
enum class SpreadLayoutResult {
    GridKept,      // every block's drawing lies on the first page
    GridSet,       // the page counts and the drawing area were set to hold the blocks
    TooManyPages,  // no grid within the page limit holds the blocks, folded or not
};

// Room a layout keeps beyond what its blocks draw: element c of
// extraGapPitches widens the gap between columns c + 1 and c by that many
// pitches, and the blocks of column 1 keep nRightOfFirstColumn units clear
// right of them inside the page grid.
struct SpreadRoom {
    std::vector<int> extraGapPitches;
    int nRightOfFirstColumn = 0;
};

// Room right of an output for the Male of a line it feeds back: the Male
// (15 wide) a spot step off the output, its label (the partner's number,
// up to 30 wide, centred over it) clear of the block.
constexpr int kRoomForMale = 40;

// Places every object of the document by its layout column (1 to nMaxColumn,
// counted from the right) and row (1 to nRows, from the top), spread for
// what each draws beside itself: afterwards the layout marks hold the spread
// numbers and both position points the place. When the blocks' drawings
// reach past the first page the page grid is set to hold them, folded into
// the page limit where it would pass it. On TooManyPages the positions are
// the unfolded ones and the grid is left as it was. The room given is kept
// beyond what the blocks draw.
SpreadLayoutResult PlaceSpreadLayout(CDorvaDoc& doc, int nMaxColumn, int nRows, const SpreadRoom& room = {});
