#pragma once

#include <span>

#include "autolayout/lineindex.h"

class CConnectLineObj;

// The junction dots where lines that leave one pin part. Two lines are
// followed from the pin point by point; where they stand at the same point
// and their next stretches run along one axis, they part: in opposite
// directions (or where a stretch is a point) the dot goes on the earlier
// line at that point, in one direction on the shorter line where its
// stretch ends. Lines that run on together are compared further on.

// The dot where the two lines part: existing is the earlier line.
void MarkPartingDot(CConnectLineObj& existing, CConnectLineObj& line, int nPin);

// The dots where the added line parts from each other line of the pin,
// each of them earlier than the added line.
void MarkPartingDotsWith(std::span<CConnectLineObj* const> lines, CConnectLineObj& added, int nPin);
// The same for the lines at the pin among the ends at its block, as an index
// of the lines holds them: the dots do not depend on the order of the lines.
void MarkPartingDotsWith(std::span<const CLineEnds::End> ends, CConnectLineObj& added, int nPin);

// The dots of every pair of the lines, each earlier in the list than the
// other, comparing pair by pair.
void MarkPartingDotsPairwise(std::span<CConnectLineObj* const> lines, int nPin);

// The dots MarkPartingDotsPairwise marks, found by following the lines
// together: lines that run on along the same points are followed as one
// group, and only lines that part without a dot (along different axes, or
// slanted) are compared pair by pair. One output may feed hundreds of inputs.
void MarkPartingDots(std::span<CConnectLineObj* const> lines, int nPin);
