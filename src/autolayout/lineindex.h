#pragma once

#include <span>
#include <vector>

#include "containers/pointermap.h"
#include "model/connectlineobj.h"

class CBlockObj;
class CDorvaDoc;

// The ends of a diagram's lines by the blocks they lie at, for the searches
// that walk the line network: a walk then costs the lines it meets instead
// of a pass over every line per pin.
class CLineEnds {
public:
    // One end of a line: the line and whether it is its first end.
    struct End {
        CConnectLineObj* pLine;
        bool bFirst;

        int Pin() const { return bFirst ? pLine->m_nSrcPin : pLine->m_nDstPin; }
        CBlockObj* OtherBlock() const { return bFirst ? pLine->m_pDst : pLine->m_pSrc; }
        int OtherPin() const { return bFirst ? pLine->m_nDstPin : pLine->m_nSrcPin; }
    };

    // The ends at the block, in the order of the document's line list (the
    // first end of a line before its second).
    virtual std::span<const End> EndsAt(const CBlockObj* pBlock) const = 0;
    // The ends at one pin of the block.
    std::vector<End> EndsAtPin(const CBlockObj* pBlock, int nPin) const;

protected:
    ~CLineEnds() = default;
};

// The line ends of a document built once, for a search or a drag step that
// asks for the lines at many pins. It may hold one more line that is not
// (yet) in the document's list.
class CLineIndex final : public CLineEnds {
public:
    // The document's lines, and pExtra when it is not among them.
    explicit CLineIndex(const CDorvaDoc& doc, const CConnectLineObj* pExtra = nullptr);

    std::span<const End> EndsAt(const CBlockObj* pBlock) const override;

private:
    // Every line end once, grouped by block and in line-list order within a
    // block, built once for a search that runs on every connect step: the
    // ends of the block numbered g in the map lie from m_groupStarts[g] up to
    // m_groupStarts[g + 1]. The groups are counted out in two passes over the
    // lines, not sorted: a sort's comparisons of addresses branch at random.
    CPointerMap<const CBlockObj*, uint32_t> m_groupOf;
    std::vector<uint32_t> m_groupStarts;
    std::vector<End> m_ends;
};
