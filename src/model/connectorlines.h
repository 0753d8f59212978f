#pragma once

#include "containers/pointermap.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;

// The line into each connector as CDorvaDoc::FindLineIntoConnector answers
// it (the first of the list that ends at the connector), found in one walk
// over the lines for a caller that follows many pairs.
using ConnectorLines = CPointerMap<const CBlockObj*, CConnectLineObj*>;
ConnectorLines LinesIntoConnectors(const CDorvaDoc& doc);
