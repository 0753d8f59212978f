#pragma once

#include <QStringList>

class CBlockObj;
class DeviceContext;

// The value box drawn under a word-output block in simulation: the rectangle
// from (x, y + h + 2) to (x + nWidth, y + h + 2 + 12 x lines) filled pale
// yellow (red 255, green 255, blue 204), line k written at y + h + 2 + 12 k in
// a fixed-pitch font 12 high and 6 wide. nWidth is nHalfWidths halves of the
// block's width (3: one and a half widths).
void DrawValueBox(DeviceContext& dc, const CBlockObj& block, int nHalfWidths, const QStringList& lines);
