#include "autolayout/ladlineindex.h"

#include <algorithm>

#include "model/connectlineobj.h"

namespace {

bool IsAtPin(const CConnectLineObj& line, const CBlockObj* pBlock, int nPin) {
    return (line.m_pSrc == pBlock && line.m_nSrcPin == nPin) ||
           (line.m_pDst == pBlock && line.m_nDstPin == nPin);
}

}  // namespace

void CLadLineIndex::Add(CConnectLineObj* pLine) {
    if (!pLine || !m_order.try_emplace(pLine, m_nNext++).second) return;
    Attach(pLine);
}

void CLadLineIndex::Remove(CConnectLineObj* pLine) {
    if (!Contains(pLine)) return;
    Detach(pLine);
    m_order.erase(pLine);
}

void CLadLineIndex::Detach(CConnectLineObj* pLine) {
    if (pLine->m_pSrc) Erase(pLine->m_pSrc, pLine);
    if (pLine->m_pDst) Erase(pLine->m_pDst, pLine);
}

void CLadLineIndex::Attach(CConnectLineObj* pLine) {
    if (pLine->m_pSrc) Insert(pLine->m_pSrc, pLine);
    if (pLine->m_pDst && pLine->m_pDst != pLine->m_pSrc) Insert(pLine->m_pDst, pLine);
}

void CLadLineIndex::Clear() {
    m_byBlock.clear();
    m_order.clear();
}

void CLadLineIndex::Insert(const CBlockObj* pBlock, CConnectLineObj* pLine) {
    std::vector<CConnectLineObj*>& lines = m_byBlock[pBlock];
    const uint64_t nOrder = m_order.at(pLine);
    const auto it =
        std::upper_bound(lines.begin(), lines.end(), nOrder,
                         [this](uint64_t n, const CConnectLineObj* p) { return n < m_order.at(p); });
    lines.insert(it, pLine);
}

void CLadLineIndex::Erase(const CBlockObj* pBlock, const CConnectLineObj* pLine) {
    const auto it = m_byBlock.find(pBlock);
    if (it == m_byBlock.end()) return;
    std::erase(it->second, pLine);
}

std::vector<CConnectLineObj*> CLadLineIndex::LinesOfPin(const CBlockObj* pBlock, int nPin) const {
    std::vector<CConnectLineObj*> lines;
    for (CConnectLineObj* p : LinesOfBlock(pBlock))
        if (IsAtPin(*p, pBlock, nPin)) lines.push_back(p);
    return lines;
}

int CLadLineIndex::CountLinesOfPin(const CBlockObj* pBlock, int nPin) const {
    const std::vector<CConnectLineObj*>& lines = LinesOfBlock(pBlock);
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const CConnectLineObj* p) { return IsAtPin(*p, pBlock, nPin); }));
}

const std::vector<CConnectLineObj*>& CLadLineIndex::LinesOfBlock(const CBlockObj* pBlock) const {
    static const std::vector<CConnectLineObj*> kNone;
    const auto it = m_byBlock.find(pBlock);
    return it == m_byBlock.end() ? kNone : it->second;
}
