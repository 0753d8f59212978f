#pragma once

#include <QColor>

class CConnectLineObj;
class DeviceContext;

// Drawing of a connection line: the route as a polyline, 1 wide between bit
// pins and 2 wide when either end is a word pin, and its junction dots.
void DrawConnectLine(const CConnectLineObj& line, DeviceContext& dc, QColor colour);
// The line, the route again 1 wide, and a handle on every route point (blue
// at the ends, red at the bends).
void DrawConnectLineSelected(const CConnectLineObj& line, DeviceContext& dc, QColor colour);
