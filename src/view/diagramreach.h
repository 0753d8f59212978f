#pragma once

#include <QRect>

class CBlockComment;
class CBlockObj;
class CConnectLineObj;

// How far the drawing of an object may reach, in document units: an object
// whose reach misses the area being painted is not drawn. The margins are
// generous; an object drawn needlessly only costs time. Positions and sizes
// come from the file: the reaches are computed in 64 bits and bounded.
namespace DiagramReach {

// Pin stubs and inversion marks, parameter legends left of the block, the
// label, name and comment lines above it (up to 14 units a character, so
// that wide characters fit), state and value texts below it.
QRect Block(const CBlockObj& block);
// The route, with room for the junction dots.
QRect Line(const CConnectLineObj& line);
// The box, with room for text wider than it.
QRect Comment(const CBlockComment& comment);

}  // namespace DiagramReach
