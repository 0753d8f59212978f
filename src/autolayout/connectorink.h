#pragma once

// What a connector draws that no line but its own may run over, and the
// room its spot takes: its mark (the arrow of a Male, the notched box of a
// Female) and the stub of its pin, which reaches out of the Male's left
// side and out of the Female's right.
#include "model/diagramrect.h"

class CBlockObj;

// Units a connector's pin stub reaches out of its mark.
constexpr int kConnectorStub = 5;

// The units the connector's mark and stub cover, as one rectangle: a line
// that meets it runs over the connector.
DiagramRect ConnectorInk(const CBlockObj& connector);
// The rectangle a block's spot test takes: its body; a connector's with
// the stub of its pin, which keeps off lines and blocks as its mark does.
DiagramRect SpotRect(const CBlockObj& block);
// The same two of the block with its body at rcBody (where it stood when
// an index filed them).
DiagramRect ConnectorInk(const CBlockObj& connector, const DiagramRect& rcBody);
DiagramRect SpotRect(const CBlockObj& block, const DiagramRect& rcBody);
