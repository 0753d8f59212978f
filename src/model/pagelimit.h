// The most pages a diagram's grid may have, and the fold that keeps a laid-out
// diagram (an upload's, a converted ladder's) within them.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <span>
#include <vector>

class CBlockObj;

// Pages across x down that Page Layout accepts; no edit sets a grid beyond it.
constexpr int kMaxPageCount = 100;

// Whether Page Layout accepts the grid: 1 to kMaxPageCount pages.
bool IsAcceptedPageGrid(QSize pages);

// What Page Layout says of counts beyond the limit.
QString TooManyPagesText();

// The grid of the laid-out diagrams: columns 75 apart, counted from 1 at the
// right leftwards, rows 55 apart, counted from 1 at the top.
constexpr int kLayoutColumnWidth = 75;
constexpr int kLayoutRowHeight = 55;

// How far a laid-out block reaches right of and below its position: its body
// and the ends of the lines at its output pins.
QSize LaidOutReach(const CBlockObj& block);

// An object of such a layout: its column and row, and how far it reaches
// right of and below its position (its body and the ends of its output lines).
struct LayoutCell {
    int nColumn = 1;
    int nRow = 1;
    QSize reach;
};

// A layout folded into the page limit: a position for each cell, in order,
// and the page counts that hold them.
struct FoldedLayout {
    std::vector<QPoint> positions;
    QSize pages;
};

// Folds a layout too large for the page limit. Its rows are cut into bands
// as high as a whole number of pages, each band a run of whole sink groups
// where one fits (a group begins at a row with a cell in column 1: a sink and
// the rows of its sources below it), and the bands stand side by side, each
// as wide as its own columns and one empty column apart. Within a band the
// cells keep their places to each other. Of the band heights 1 to
// kMaxPageCount pages, the one that needs fewest pages (then the squarest
// grid) is taken. None when no height keeps to the limit.
std::optional<FoldedLayout> FoldIntoPageLimit(std::span<const LayoutCell> cells, QSize page);

// The rows of a band that end above the last of nDown pages, below which
// the cells reach nReachDown at most: the band height of nDown pages.
int64_t BandRowsWithin(int nDown, QSize page, int nReachDown);

// The fold into bands of nBandRows rows (at least 1), as FoldIntoPageLimit
// folds at that height, and the pages it takes.
FoldedLayout FoldIntoBands(std::span<const LayoutCell> cells, QSize page, int nBandRows);
