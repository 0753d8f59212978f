#pragma once

#include <QPoint>
#include <QSize>

// The largest coordinate, and the largest size, in diagram units that a
// diagram holds: far beyond any page layout, and small enough that positions
// plus sizes and their zoomed values stay within int. A file that places an
// object beyond it was not written by this program.
constexpr int kMaxDiagramCoordinate = 1 << 20;
inline bool IsDiagramCoordinate(int n) { return n >= -kMaxDiagramCoordinate && n <= kMaxDiagramCoordinate; }
inline bool IsDiagramPoint(QPoint pt) { return IsDiagramCoordinate(pt.x()) && IsDiagramCoordinate(pt.y()); }
// An object's position, original position and size as a diagram holds them.
inline bool IsDiagramPlacement(QPoint pos, QPoint origPos, QSize size) {
    return IsDiagramPoint(pos) && IsDiagramPoint(origPos) &&
           IsDiagramPoint(QPoint(size.width(), size.height()));
}
