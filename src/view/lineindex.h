#pragma once

#include <unordered_map>
#include <vector>

#include "model/connectlineobj.h"

class CBlockObj;
class CDorvaDoc;

// The lines of a diagram by the blocks at their ends, built once for a
// search that asks for the lines at many pins: a walk over a whole diagram
// then costs the lines it meets instead of a pass over every line per pin.
// It may hold one more line that is not (yet) in the document's list.
class CLineIndex {
public:
    // One end of a line: the line and whether it is its first end.
    struct End {
        CConnectLineObj* pLine;
        bool bFirst;

        int Pin() const { return bFirst ? pLine->m_nSrcPin : pLine->m_nDstPin; }
        CBlockObj* OtherBlock() const { return bFirst ? pLine->m_pDst : pLine->m_pSrc; }
        int OtherPin() const { return bFirst ? pLine->m_nDstPin : pLine->m_nSrcPin; }
    };

    // The document's lines, and pExtra when it is not among them.
    explicit CLineIndex(const CDorvaDoc& doc, const CConnectLineObj* pExtra = nullptr);

    // The ends at the block, in the order of the document's line list.
    const std::vector<End>& EndsAt(const CBlockObj* pBlock) const;
    // The ends at one pin of the block.
    std::vector<End> EndsAtPin(const CBlockObj* pBlock, int nPin) const;

private:
    void Add(CConnectLineObj* pLine);

    std::unordered_map<const CBlockObj*, std::vector<End>> m_ends;
};
