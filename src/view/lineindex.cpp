#include "view/lineindex.h"

#include "model/dorvadoc.h"

CLineIndex::CLineIndex(const CDorvaDoc& doc, const CConnectLineObj* pExtra) {
    // The lines in list order, and pExtra last when it is not among them.
    std::vector<CConnectLineObj*> lines;
    lines.reserve(doc.m_listLines.size() + 1);
    bool bExtraListed = false;
    for (const auto& p : doc.m_listLines) {
        lines.push_back(p.get());
        bExtraListed = bExtraListed || p.get() == pExtra;
    }
    // The searches only read the line; the index hands out the same pointer type for all lines.
    if (pExtra && !bExtraListed) lines.push_back(const_cast<CConnectLineObj*>(pExtra));
    // First pass: the number of each end's block, and how many ends each block holds.
    m_groupOf.Reserve(doc.m_listObjects.size());
    std::vector<uint32_t> groupOfEnd;
    groupOfEnd.reserve(2 * lines.size());
    std::vector<uint32_t> counts;
    const auto count = [&](const CBlockObj* pBlock) {
        const uint32_t nGroup = *m_groupOf.TryEmplace(pBlock, uint32_t(counts.size())).first;
        if (nGroup == counts.size()) counts.push_back(0);
        ++counts[nGroup];
        groupOfEnd.push_back(nGroup);
    };
    // A line with both ends at one block (only bad input makes one) is listed once per end.
    for (const CConnectLineObj* pLine : lines) {
        if (pLine->m_pSrc) count(pLine->m_pSrc);
        if (pLine->m_pDst) count(pLine->m_pDst);
    }
    m_groupStarts.resize(counts.size() + 1);
    for (size_t g = 0; g < counts.size(); ++g) m_groupStarts[g + 1] = m_groupStarts[g] + counts[g];
    // Second pass: each end at the next place of its block's group, so a group keeps list order.
    std::vector<uint32_t> next(m_groupStarts.begin(), m_groupStarts.end() - 1);
    m_ends.resize(groupOfEnd.size());
    size_t nEnd = 0;
    for (CConnectLineObj* pLine : lines) {
        if (pLine->m_pSrc) m_ends[next[groupOfEnd[nEnd++]]++] = {pLine, true};
        if (pLine->m_pDst) m_ends[next[groupOfEnd[nEnd++]]++] = {pLine, false};
    }
}

std::span<const CLineIndex::End> CLineIndex::EndsAt(const CBlockObj* pBlock) const {
    const uint32_t* pGroup = m_groupOf.Find(pBlock);
    if (!pGroup) return {};
    const uint32_t nFirst = m_groupStarts[*pGroup];
    return std::span<const End>(m_ends).subspan(nFirst, m_groupStarts[*pGroup + 1] - nFirst);
}

std::vector<CLineEnds::End> CLineEnds::EndsAtPin(const CBlockObj* pBlock, int nPin) const {
    std::vector<End> out;
    for (const End& e : EndsAt(pBlock))
        if (e.Pin() == nPin) out.push_back(e);
    return out;
}
