#pragma once

// The route a connection drawn from pin to pin begins with, before
// CDorvaDoc::MoveLineEnd routes each end away from its block.
#include <QPoint>
#include <vector>

#include "model/blockobj.h"

// Route style of MoveLineEnd for the end at a pin: 2 enters an input, 1 leaves an output.
inline int LineEndStyle(int nPin) { return nPin >= kFirstOutputSlot && nPin < kPinSlots ? 1 : 2; }

// The four-point route through the vertical halfway between the ends, set
// into a route's own storage (a search reusing one route allocates nothing).
inline void SetFourPointRoute(std::vector<QPoint>& route, QPoint a, QPoint b) {
    const int m = (a.x() + b.x()) / 2;
    route.assign({a, QPoint(m, a.y()), QPoint(m, b.y()), b});
}

inline std::vector<QPoint> FourPointRoute(QPoint a, QPoint b) {
    std::vector<QPoint> route;
    SetFourPointRoute(route, a, b);
    return route;
}
