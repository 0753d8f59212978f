#include "autolayout/lineindex.h"

#include <algorithm>

#include "model/dorvadoc.h"

CLineIndex::CLineIndex(const CDorvaDoc& doc, const CConnectLineObj* pExtra) {
    bool bExtraListed = false;
    for (const auto& p : doc.m_listLines) bExtraListed = bExtraListed || p.get() == pExtra;
    // The lines in list order, and pExtra last when it is not among them. The
    // searches only read the line; the index hands out the same pointer type for all lines.
    const auto forEachLine = [&](const auto& visit) {
        for (const auto& p : doc.m_listLines) visit(p.get());
        if (pExtra && !bExtraListed) visit(const_cast<CConnectLineObj*>(pExtra));
    };
    // First pass: the number of each end's block, and how many ends each
    // block holds (in the place after its group's, for the sums below). A
    // line with both ends at one block (only bad input makes one) is listed once per end.
    const size_t nLines = doc.m_listLines.size() + 1;
    m_groupOf.Reserve(std::min(doc.m_listObjects.size(), 2 * nLines));
    std::vector<uint32_t> groupOfEnd;
    groupOfEnd.reserve(2 * nLines);
    m_groupStarts.reserve(std::min(doc.m_listObjects.size(), 2 * nLines) + 2);
    m_groupStarts.push_back(0);
    const auto count = [&](const CBlockObj* pBlock) {
        const uint32_t nGroup = *m_groupOf.TryEmplace(pBlock, uint32_t(m_groupStarts.size() - 1)).first;
        if (nGroup + 1 == m_groupStarts.size()) m_groupStarts.push_back(0);
        ++m_groupStarts[nGroup + 1];
        groupOfEnd.push_back(nGroup);
    };
    forEachLine([&](const CConnectLineObj* pLine) {
        if (pLine->m_pSrc) count(pLine->m_pSrc);
        if (pLine->m_pDst) count(pLine->m_pDst);
    });
    for (size_t g = 1; g < m_groupStarts.size(); ++g) m_groupStarts[g] += m_groupStarts[g - 1];
    // Second pass: each end at the next place of its block's group, so that
    // a group keeps list order. The group's start counts up as its places
    // fill, to where the next group starts, and is set back after.
    m_ends.resize(groupOfEnd.size());
    size_t nEnd = 0;
    forEachLine([&](CConnectLineObj* pLine) {
        if (pLine->m_pSrc) m_ends[m_groupStarts[groupOfEnd[nEnd++]]++] = {pLine, true};
        if (pLine->m_pDst) m_ends[m_groupStarts[groupOfEnd[nEnd++]]++] = {pLine, false};
    });
    for (size_t g = m_groupStarts.size() - 1; g > 0; --g) m_groupStarts[g] = m_groupStarts[g - 1];
    m_groupStarts[0] = 0;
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
