#include "autolayout/livelineindex.h"

#include <algorithm>

void CLiveLineIndex::Add(CConnectLineObj* pLine) {
    if (!pLine || m_lines.Contains(pLine)) return;
    Index(pLine, m_nNextAddition++);
}

void CLiveLineIndex::Index(CConnectLineObj* pLine, uint64_t nAddition) {
    m_lines.TryEmplace(pLine, nAddition);
    const auto listEnd = [this](const CBlockObj* pBlock, End end) {
        const auto [pPlace, bNew] = m_blockPlaces.TryEmplace(pBlock, uint32_t(m_endsOfBlocks.size()));
        if (bNew) m_endsOfBlocks.emplace_back();
        m_ends.Append(m_endsOfBlocks[*pPlace], end);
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
        m_ends.EraseIf(m_endsOfBlocks[*pPlace], [pLine](const End& e) { return e.pLine == pLine; });
}

void CLiveLineIndex::Reset(const std::vector<CConnectLineObj*>& lines, size_t nBlocks) {
    CPointerMap<const CConnectLineObj*, uint64_t> known;
    std::swap(known, m_lines);
    m_blockPlaces.Clear();
    m_endsOfBlocks.clear();
    m_ends.Clear();
    // A first row at each block, and two ends a line in rows up to twice as
    // long as their lists. The tables are made at about the size the wired
    // diagram takes (about two lines a block, and a connector for about
    // every other block), not grown and refilled on the way. The rows are
    // only reserved, not filled: room for the rows a pass's lines take with
    // those they leave behind as they move to longer ones, about three lines a
    // block, costs no more than the growth to them would, and no copy.
    m_blockPlaces.Reserve(2 * nBlocks);
    m_lines.Reserve(std::max(2 * nBlocks, lines.size()));
    m_endsOfBlocks.reserve(nBlocks);
    m_ends.Reserve(4 * (nBlocks + std::max(3 * nBlocks, lines.size())));
    for (CConnectLineObj* p : lines) {
        if (m_lines.Contains(p)) continue;
        const uint64_t* pKnown = known.Find(p);
        Index(p, pKnown ? *pKnown : m_nNextAddition++);
    }
}

std::span<const CLineEnds::End> CLiveLineIndex::EndsAt(const CBlockObj* pBlock) const {
    const uint32_t* pPlace = m_blockPlaces.Find(pBlock);
    if (!pPlace) return {};
    return m_ends.Items(m_endsOfBlocks[*pPlace]);
}
