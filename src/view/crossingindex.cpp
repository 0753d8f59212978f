#include "view/crossingindex.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/pairresolution.h"
#include "view/segmentrect.h"

namespace {

constexpr int kCellShift = 6;              // cells of 64 x 64 units
constexpr int64_t kMaxCellsPerRect = 256;  // larger rectangles are tested every time

DiagramRect BodyRect(const CBlockObj& block) {
    DiagramRect rc;
    block.GetBodyRect(rc);
    return rc;
}

}  // namespace

// ---- The grid

template <class Fn>
bool CCrossingIndex::RectGrid::ForEachCell(const DiagramRect& rc, Fn fn) {
    const DiagramRect n = rc.Normalized();
    const int64_t x0 = int64_t(n.left) >> kCellShift, x1 = int64_t(n.right) >> kCellShift;
    const int64_t y0 = int64_t(n.top) >> kCellShift, y1 = int64_t(n.bottom) >> kCellShift;
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerRect) return false;
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x)
            if (fn((y << 32) ^ (x & 0xFFFFFFFF))) return true;
    return true;
}

void CCrossingIndex::RectGrid::Add(const DiagramRect& rc, const void* pOwner) {
    const auto nEntry = static_cast<uint32_t>(m_entries.size());
    m_entries.push_back({rc, pOwner, true});
    m_byOwner[pOwner].push_back(nEntry);
    const bool bFits = ForEachCell(rc, [&](int64_t nCell) {
        m_cells[nCell].push_back(nEntry);
        return false;
    });
    if (!bFits) m_large.push_back(nEntry);
}

void CCrossingIndex::RectGrid::Remove(const void* pOwner) {
    const auto it = m_byOwner.find(pOwner);
    if (it == m_byOwner.end()) return;
    // Out of its cells as well, so that busy cells do not fill up with dead entries.
    for (uint32_t nEntry : it->second) {
        Entry& e = m_entries[nEntry];
        e.bLive = false;
        const bool bFits = ForEachCell(e.rc, [&](int64_t nCell) {
            if (const auto cell = m_cells.find(nCell); cell != m_cells.end())
                std::erase(cell->second, nEntry);
            return false;
        });
        if (!bFits) std::erase(m_large, nEntry);
    }
    m_byOwner.erase(it);
}

void CCrossingIndex::RectGrid::Clear() {
    m_entries.clear();
    m_cells.clear();
    m_large.clear();
    m_byOwner.clear();
}

bool CCrossingIndex::RectGrid::AnyMeets(const DiagramRect& rc, const void* pExcept) const {
    const auto meets = [&](uint32_t nEntry) {
        const Entry& e = m_entries[nEntry];
        return e.bLive && e.pOwner != pExcept && rc.Intersects(e.rc);
    };
    if (std::any_of(m_large.begin(), m_large.end(), meets)) return true;
    bool bMeets = false;
    const bool bFits = ForEachCell(rc, [&](int64_t nCell) {
        const auto it = m_cells.find(nCell);
        bMeets = it != m_cells.end() && std::any_of(it->second.begin(), it->second.end(), meets);
        return bMeets;
    });
    if (bFits) return bMeets;
    // A query rectangle over too many cells looks at every entry.
    for (uint32_t i = 0; i < m_entries.size(); ++i)
        if (meets(i)) return true;
    return false;
}

std::vector<const void*> CCrossingIndex::RectGrid::OwnersNear(const DiagramRect& rc) const {
    std::vector<const void*> owners;
    const auto take = [&](uint32_t nEntry) {
        if (m_entries[nEntry].bLive) owners.push_back(m_entries[nEntry].pOwner);
    };
    for (uint32_t nEntry : m_large) take(nEntry);
    ForEachCell(rc, [&](int64_t nCell) {
        if (const auto it = m_cells.find(nCell); it != m_cells.end())
            for (uint32_t nEntry : it->second) take(nEntry);
        return false;
    });
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    return owners;
}

// ---- The diagram

CCrossingIndex::CCrossingIndex(const CDorvaDoc& doc) : m_doc(doc) { Rebuild(); }

void CCrossingIndex::Rebuild() {
    m_crossBlocks.Clear();
    m_spotBlocks.Clear();
    m_segments.Clear();
    m_blocks.clear();
    m_lines.clear();
    for (const auto& p : m_doc.m_listObjects) AddBlock(p.get());
    for (const auto& p : m_doc.m_listLines) AddLine(p.get());
}

void CCrossingIndex::Sync() {
    // Appended objects are at the ends of the lists.
    for (auto it = m_doc.m_listObjects.rbegin();
         it != m_doc.m_listObjects.rend() && !m_blocks.count(it->get()); ++it)
        AddBlock(it->get());
    for (auto it = m_doc.m_listLines.rbegin(); it != m_doc.m_listLines.rend() && !m_lines.count(it->get());
         ++it)
        AddLine(it->get());
    if (m_blocks.size() != m_doc.m_listObjects.size() || m_lines.size() != m_doc.m_listLines.size())
        Rebuild();
}

void CCrossingIndex::AddBlock(const CBlockObj* pBlock) {
    m_blocks.insert(pBlock);
    const DiagramRect rcCross = BodyRect(*pBlock).Normalized();
    m_crossBlocks.Add({rcCross.left - 2, rcCross.top - 5, rcCross.right + 2, rcCross.bottom}, pBlock);
    const DiagramRect rcSpot = BodyRect(*pBlock);
    const int nWiden = IsConnectorBlock(*pBlock) ? 2 : 5;
    m_spotBlocks.Add({rcSpot.left - nWiden, rcSpot.top - 5, rcSpot.right + nWiden, rcSpot.bottom}, pBlock);
}

void CCrossingIndex::AddLine(const CConnectLineObj* pLine) {
    if (!m_lines.insert(pLine).second) return;
    const std::vector<QPoint>& r = pLine->m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i) m_segments.Add(SegmentRect(r[i], r[i + 1]), pLine);
}

void CCrossingIndex::RemoveLine(const CConnectLineObj* pLine) {
    if (m_lines.erase(pLine)) m_segments.Remove(pLine);
}

bool CCrossingIndex::LineCrossesBlock(const CConnectLineObj& line) const {
    const std::vector<QPoint>& r = line.m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        if (m_crossBlocks.AnyMeets(SegmentRect(r[i], r[i + 1]), nullptr)) return true;
    return false;
}

bool CCrossingIndex::IsSpotBlocked(const DiagramRect& rc, const CBlockObj* pExcept) const {
    return m_spotBlocks.AnyMeets(rc, pExcept) || m_segments.AnyMeets(rc, nullptr);
}

int CCrossingIndex::CountLinesAt(QPoint pt) const {
    int nCount = 0;
    int nSegment = 0;
    int nOrientation = 0;
    // A segment within 1 unit of the point lies in cells of this box.
    for (const void* pOwner : m_segments.OwnersNear({pt.x() - 4, pt.y() - 4, pt.x() + 4, pt.y() + 4}))
        if (static_cast<const CConnectLineObj*>(pOwner)->HitTestSegmentEx(pt.x(), pt.y(), nSegment,
                                                                          nOrientation, 1))
            ++nCount;
    return nCount;
}
