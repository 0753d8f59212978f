#include "view/livelineindex.h"

#include <algorithm>

namespace {

constexpr size_t kFirstEndsRoom = 4;

}  // namespace

void CLiveLineIndex::Add(CConnectLineObj* pLine) {
    if (!pLine || m_lines.Contains(pLine)) return;
    Index(pLine, m_nNextAddition++);
}

void CLiveLineIndex::Index(CConnectLineObj* pLine, uint64_t nAddition) {
    m_lines.TryEmplace(pLine, nAddition);
    // A block mostly holds a few ends: its list is made with room for them,
    // not grown from one to two to four.
    const auto listEnd = [this](const CBlockObj* pBlock, End end) {
        const auto [pPlace, bNew] = m_blockPlaces.TryEmplace(pBlock, uint32_t(m_endsOfBlocks.size()));
        if (bNew) m_endsOfBlocks.emplace_back().reserve(kFirstEndsRoom);
        m_endsOfBlocks[*pPlace].push_back(end);
    };
    // Both ends at one block (only bad input makes such a line) are listed once each.
    if (pLine->m_pSrc) listEnd(pLine->m_pSrc, {pLine, true});
    if (pLine->m_pDst) listEnd(pLine->m_pDst, {pLine, false});
}

void CLiveLineIndex::Remove(const CConnectLineObj* pLine) {
    if (!m_lines.Erase(pLine)) return;
    Erase(pLine->m_pSrc, pLine);
    if (pLine->m_pDst != pLine->m_pSrc) Erase(pLine->m_pDst, pLine);
}

void CLiveLineIndex::Erase(const CBlockObj* pBlock, const CConnectLineObj* pLine) {
    if (!pBlock) return;
    if (const uint32_t* pPlace = m_blockPlaces.Find(pBlock))
        std::erase_if(m_endsOfBlocks[*pPlace], [pLine](const End& e) { return e.pLine == pLine; });
}

void CLiveLineIndex::Reset(const std::vector<CConnectLineObj*>& lines) {
    CPointerMap<const CConnectLineObj*, uint64_t> known;
    std::swap(known, m_lines);
    m_blockPlaces.Clear();
    m_endsOfBlocks.clear();
    for (CConnectLineObj* p : lines) {
        if (m_lines.Contains(p)) continue;
        const uint64_t* pKnown = known.Find(p);
        Index(p, pKnown ? *pKnown : m_nNextAddition++);
    }
}

std::span<const CLineEnds::End> CLiveLineIndex::EndsAt(const CBlockObj* pBlock) const {
    const uint32_t* pPlace = m_blockPlaces.Find(pBlock);
    if (!pPlace) return {};
    return m_endsOfBlocks[*pPlace];
}
