#pragma once

#include <QPoint>
#include <QSize>

#include "model/diagramrect.h"

// The zoom of a diagram view and its mapping between device points (pixels
// of the window, scroll position included) and document points (the units in
// which blocks, lines and comments are stored).
namespace ViewZoom {

constexpr float kMinZoom = 0.25f;
constexpr float kMaxZoom = 4.0f;

// Rounds halves away from zero: x + 0.5 for x >= 0, else x - 0.5, truncated;
// beyond the range of int the nearest end of it, NaN 0.
int Nearest(double x);
// The stored factor of a requested one: 0.25 for anything not above 0.25,
// 4.0 for 4.0 and more, else the value.
float Clamp(float fZoom);
// Zoom In adds 0.25 below 1.0 and 0.5 from 1.0 upward; Zoom Out subtracts
// 0.25 up to 1.0 and 0.5 above it.
float ZoomInFactor(float fZoom);
float ZoomOutFactor(float fZoom);
bool CanZoomIn(float fZoom);
bool CanZoomOut(float fZoom);
// Scale of the painter: the isotropic mapping of window extent 100 onto
// viewport extent nearest(100 x zoom).
double PaintScale(float fZoom);

// Device point plus scroll position, divided by the zoom, truncated toward zero.
QPoint DeviceToDocument(QPoint ptDevice, QPoint ptScroll, float fZoom);
// Size of the scrollable area: the drawing base scaled and rounded, each side
// bounded (kMaxDrawExtent) for a base from a damaged file.
QSize Extent(const DiagramRect& rcBase, float fZoom);
// Scroll position after a zoom from z0 to z1 that keeps the point at the
// centre of the window there; (0, 0) when z0 was below 1.0.
QPoint ScrollAfterZoom(QPoint ptScroll, QSize sizeClient, float fOld, float fNew);

}  // namespace ViewZoom
