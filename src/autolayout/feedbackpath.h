#pragma once

#include <vector>

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;
class CFeedbackOrder;
class CLineEnds;
class CWiringPass;

// The path search of the feedback rule of function block diagrams: from a
// block upstream through the lines at its inputs (and through connector
// pairs) to a line at the target.

// Loops through these blocks are always allowed: the feedback rule does not follow them.
bool EndsLoopSearch(const CBlockObj* pBlock);

// The lines at the inputs of a block, one per driving block.
std::vector<CConnectLineObj*> InputLinesIn(const CDorvaDoc& doc, const CLineEnds& index,
                                           const CBlockObj* pBlock, CWiringPass* pPass);

// Whether a signal path leads upstream from (pCurrent, nCurrentPin) to a line
// at the target whose pins run against the direction from the start pin to
// the target pin. A wiring pass, when one is given, resolves connector pairs
// from its index; an order, when one is given, spares the walk the blocks
// that cannot lead to the target (the answer is the same without it).
struct ConnectorPathEnds {
    const CBlockObj* pTarget;
    int nTargetPin;
    const CBlockObj* pStart;
    int nStartPin;
};
bool FindConnectorPathIn(const CDorvaDoc& doc, const CLineEnds& index, CWiringPass* pPass,
                         const CFeedbackOrder* pOrder, const ConnectorPathEnds& ends,
                         const CBlockObj* pCurrent, int nCurrentPin);
