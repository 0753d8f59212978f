#include "view/livelineindex.h"

#include <algorithm>

void CLiveLineIndex::Add(CConnectLineObj* pLine) {
    if (!pLine || m_lines.Contains(pLine)) return;
    Index(pLine, m_nNextAddition++);
}

void CLiveLineIndex::Index(CConnectLineObj* pLine, uint64_t nAddition) {
    m_lines.TryEmplace(pLine, nAddition);
    // Both ends at one block (only bad input makes such a line) are listed once each.
    if (pLine->m_pSrc) m_byBlock[pLine->m_pSrc].push_back({pLine, true});
    if (pLine->m_pDst) m_byBlock[pLine->m_pDst].push_back({pLine, false});
}

void CLiveLineIndex::Remove(const CConnectLineObj* pLine) {
    if (!m_lines.Erase(pLine)) return;
    Erase(pLine->m_pSrc, pLine);
    if (pLine->m_pDst != pLine->m_pSrc) Erase(pLine->m_pDst, pLine);
}

void CLiveLineIndex::Erase(const CBlockObj* pBlock, const CConnectLineObj* pLine) {
    if (!pBlock) return;
    if (std::vector<End>* pEnds = m_byBlock.Find(pBlock))
        std::erase_if(*pEnds, [pLine](const End& e) { return e.pLine == pLine; });
}

void CLiveLineIndex::Reset(const std::vector<CConnectLineObj*>& lines) {
    CPointerMap<const CConnectLineObj*, uint64_t> known;
    std::swap(known, m_lines);
    m_byBlock.Clear();
    for (CConnectLineObj* p : lines) {
        if (m_lines.Contains(p)) continue;
        const uint64_t* pKnown = known.Find(p);
        Index(p, pKnown ? *pKnown : m_nNextAddition++);
    }
}

std::span<const CLineEnds::End> CLiveLineIndex::EndsAt(const CBlockObj* pBlock) const {
    const std::vector<End>* pEnds = m_byBlock.Find(pBlock);
    if (!pEnds) return {};
    return *pEnds;
}
