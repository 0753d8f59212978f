#include "view/livelineindex.h"

#include <algorithm>

void CLiveLineIndex::Add(CConnectLineObj* pLine) {
    if (!pLine || m_lines.count(pLine)) return;
    Index(pLine, m_nNextAddition++);
}

void CLiveLineIndex::Index(CConnectLineObj* pLine, uint64_t nAddition) {
    m_lines.emplace(pLine, nAddition);
    // Both ends at one block (only bad input makes such a line) are listed once each.
    if (pLine->m_pSrc) m_byBlock[pLine->m_pSrc].push_back({pLine, true});
    if (pLine->m_pDst) m_byBlock[pLine->m_pDst].push_back({pLine, false});
}

void CLiveLineIndex::Remove(const CConnectLineObj* pLine) {
    if (!m_lines.erase(pLine)) return;
    Erase(pLine->m_pSrc, pLine);
    if (pLine->m_pDst != pLine->m_pSrc) Erase(pLine->m_pDst, pLine);
}

void CLiveLineIndex::Erase(const CBlockObj* pBlock, const CConnectLineObj* pLine) {
    if (!pBlock) return;
    const auto it = m_byBlock.find(pBlock);
    if (it != m_byBlock.end()) std::erase_if(it->second, [pLine](const End& e) { return e.pLine == pLine; });
}

void CLiveLineIndex::Reset(const std::vector<CConnectLineObj*>& lines) {
    std::unordered_map<const CConnectLineObj*, uint64_t> known;
    known.swap(m_lines);
    m_byBlock.clear();
    for (CConnectLineObj* p : lines) {
        if (m_lines.count(p)) continue;
        const auto it = known.find(p);
        Index(p, it != known.end() ? it->second : m_nNextAddition++);
    }
}

std::span<const CLineEnds::End> CLiveLineIndex::EndsAt(const CBlockObj* pBlock) const {
    const auto it = m_byBlock.find(pBlock);
    if (it == m_byBlock.end()) return {};
    return it->second;
}
