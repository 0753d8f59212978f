#pragma once

#include <QPoint>

#include "model/diagramrect.h"

// A route segment widened by 2 across its direction: the area in which the
// segment meets a block or a candidate spot.
DiagramRect SegmentRect(QPoint a, QPoint b);

// The units a stretch of a route draws, its last one included, widened by nWiden.
DiagramRect DrawnUnits(QPoint a, QPoint b, int nWiden);
