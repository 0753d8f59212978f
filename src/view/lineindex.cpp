#include "view/lineindex.h"

#include <algorithm>
#include <functional>

#include "model/dorvadoc.h"

namespace {

struct BlockEnd {
    const CBlockObj* pBlock;
    CLineIndex::End end;
};

void AddEnds(std::vector<BlockEnd>& ends, CConnectLineObj* pLine) {
    if (pLine->m_pSrc) ends.push_back({pLine->m_pSrc, {pLine, true}});
    // A line with both ends at one block (only bad input makes one) is listed once per end.
    if (pLine->m_pDst) ends.push_back({pLine->m_pDst, {pLine, false}});
}

}  // namespace

CLineIndex::CLineIndex(const CDorvaDoc& doc, const CConnectLineObj* pExtra) {
    std::vector<BlockEnd> ends;
    ends.reserve(2 * doc.m_listLines.size() + 2);
    bool bExtraListed = false;
    for (const auto& p : doc.m_listLines) {
        AddEnds(ends, p.get());
        bExtraListed = bExtraListed || p.get() == pExtra;
    }
    // The searches only read the line; the index hands out the same pointer type for all lines.
    if (pExtra && !bExtraListed) AddEnds(ends, const_cast<CConnectLineObj*>(pExtra));
    std::stable_sort(ends.begin(), ends.end(), [](const BlockEnd& a, const BlockEnd& b) {
        return std::less<const CBlockObj*>()(a.pBlock, b.pBlock);
    });
    m_blocks.reserve(ends.size());
    m_ends.reserve(ends.size());
    for (const BlockEnd& e : ends) {
        m_blocks.push_back(e.pBlock);
        m_ends.push_back(e.end);
    }
}

std::span<const CLineIndex::End> CLineIndex::EndsAt(const CBlockObj* pBlock) const {
    const auto [first, last] =
        std::equal_range(m_blocks.begin(), m_blocks.end(), pBlock, std::less<const CBlockObj*>());
    return std::span<const End>(m_ends).subspan(static_cast<size_t>(first - m_blocks.begin()),
                                                static_cast<size_t>(last - first));
}

std::vector<CLineEnds::End> CLineEnds::EndsAtPin(const CBlockObj* pBlock, int nPin) const {
    std::vector<End> out;
    for (const End& e : EndsAt(pBlock))
        if (e.Pin() == nPin) out.push_back(e);
    return out;
}
