#include "view/crossingindex.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/pairresolution.h"
#include "view/segmentrect.h"

namespace {

DiagramRect BodyRect(const CBlockObj& block) {
    DiagramRect rc;
    block.GetBodyRect(rc);
    return rc;
}

}  // namespace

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
