#pragma once

#include <QPoint>
#include <QSize>
#include <array>
#include <climits>

class CBlockObj;
struct ViewContext;

// Where the move rule lets an object lie in a drawing area of a given size:
// the inclusive range of its position that keeps a block's pins, a comment's
// box and a line's bends their margins from the area's edges. A selection
// that a step takes past these margins is moved back; placements, alignment
// and connectors keep to them, so that everything placed can still be moved.
struct MoveRoom {
    // The widest margin the room keeps from the right and the bottom edge.
    static constexpr int kEdgeMargin = 6;

    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;

    // A block's room keeps everything it draws inside too: its label with its
    // name, its comment lines and its parameter legends (DrawnExtent).
    static MoveRoom OfBlock(const CBlockObj& block, QSize area, const ViewContext& view);
    static MoveRoom OfComment(QSize box, QSize area);
    static MoveRoom OfRoutePoint(QSize area);

    // How far a position lies past the room on each side (left, top, right,
    // bottom): positive past that side, zero or less inside.
    std::array<int, 4> Overrun(QPoint pt) const;
    // Overruns (as above, or CDorvaDoc::AreaOverrun) that are further out
    // than before on some side where they lie past it.
    static bool IsFurtherOut(const std::array<int, 4>& after, const std::array<int, 4>& before);
    // Side by side the larger of two overruns: how far two objects together lie past each side.
    static std::array<int, 4> Worse(const std::array<int, 4>& a, const std::array<int, 4>& b);
    // An overrun below any real one, to start Worse from.
    static constexpr std::array<int, 4> kNoOverrun{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    // The nearest position inside; the left or top bound where the room is
    // narrower than nothing (an area smaller than the object).
    QPoint Nearest(QPoint pt) const;
};
