#include "view/lineindex.h"

#include "model/dorvadoc.h"

CLineIndex::CLineIndex(const CDorvaDoc& doc, const CConnectLineObj* pExtra) {
    m_ends.reserve(doc.m_listObjects.size() + 1);
    bool bExtraListed = false;
    for (const auto& p : doc.m_listLines) {
        Add(p.get());
        bExtraListed = bExtraListed || p.get() == pExtra;
    }
    // The searches only read the line; the index hands out the same pointer type for all lines.
    if (pExtra && !bExtraListed) Add(const_cast<CConnectLineObj*>(pExtra));
}

void CLineIndex::Add(CConnectLineObj* pLine) {
    if (pLine->m_pSrc) m_ends[pLine->m_pSrc].push_back({pLine, true});
    // A line with both ends at one block (only bad input makes one) is listed once per end.
    if (pLine->m_pDst) m_ends[pLine->m_pDst].push_back({pLine, false});
}

const std::vector<CLineIndex::End>& CLineIndex::EndsAt(const CBlockObj* pBlock) const {
    static const std::vector<End> kNone;
    const auto it = m_ends.find(pBlock);
    return it == m_ends.end() ? kNone : it->second;
}

std::vector<CLineIndex::End> CLineIndex::EndsAtPin(const CBlockObj* pBlock, int nPin) const {
    std::vector<End> out;
    for (const End& e : EndsAt(pBlock))
        if (e.Pin() == nPin) out.push_back(e);
    return out;
}
