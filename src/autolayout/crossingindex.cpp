#include "autolayout/crossingindex.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "autolayout/connectorink.h"
#include "autolayout/pairresolution.h"
#include "autolayout/segmentrect.h"
#include "autolayout/spotlattice.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

namespace {

// Wider than this, the lines across under one coordinate may lie far apart
// from a connector's spots: they are filed by bands across as well.
constexpr int kWideDiagram = 4096;

DiagramRect BodyRect(const CBlockObj& block) {
    DiagramRect rc;
    block.GetBodyRect(rc);
    return rc;
}

// What a connector's ink is filed under among the drawn texts: an address
// inside the connector, told apart from the connector that its labels are
// filed under (an owner compared only, never followed: the connector may
// be gone).
const void* InkOwner(const CBlockObj* pConnector) {
    return pConnector ? reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(pConnector) + 1) : nullptr;
}

}  // namespace

CCrossingIndex::CCrossingIndex(const CDorvaDoc& doc)
    : m_doc(doc), m_segments(doc.m_rcExtent.right - doc.m_rcExtent.left > kWideDiagram) {
    // The callers add about two texts for each block: room made for them at once.
    const size_t nBlocks = doc.m_listObjects.size();
    m_drawnTexts.Reserve(2 * nBlocks, nBlocks, doc.m_rcExtent);
    Rebuild();
}

void CCrossingIndex::Rebuild() {
    m_crossBlocks.Clear();
    m_spotBlocks.Clear();
    m_segments.Clear();
    m_strayStarts.Clear();
    // The connectors' inks are filed again with their blocks; the texts added stay.
    m_blocks.AnyOf([this](const CBlockObj* pBlock, const DiagramRect&) {
        m_drawnTexts.Remove(InkOwner(pBlock));
        return false;
    });
    m_blocks.Clear();
    m_lines.Clear();
    const size_t nBlocks = m_doc.m_listObjects.size();
    m_blocks.Reserve(nBlocks);
    m_crossBlocks.Reserve(nBlocks, nBlocks, m_doc.m_rcExtent);
    m_spotBlocks.Reserve(nBlocks, nBlocks, m_doc.m_rcExtent);
    m_lines.Reserve(m_doc.m_listLines.size());
    size_t nSegments = 0;
    for (const auto& p : m_doc.m_listLines) nSegments += std::max<size_t>(p->m_route.size(), 1) - 1;
    // Room for twice the segments: a segment across a wide diagram may be
    // filed in two bands or more, and the pairs of a pass file more lines
    // than they remove (the places of those removed are taken again).
    m_segments.Reserve(2 * nSegments, m_doc.m_listLines.size());
    for (const auto& p : m_doc.m_listObjects) AddBlock(p.get());
    for (const auto& p : m_doc.m_listLines) AddLine(p.get());
}

void CCrossingIndex::Sync() {
    // Appended objects are at the ends of the lists.
    for (auto it = m_doc.m_listObjects.rbegin();
         it != m_doc.m_listObjects.rend() && !m_blocks.Contains(it->get()); ++it)
        AddBlock(it->get());
    for (auto it = m_doc.m_listLines.rbegin(); it != m_doc.m_listLines.rend() && !m_lines.Contains(it->get());
         ++it)
        AddLine(it->get());
    // A line taken out for a while and kept stands before the lines appended
    // since: a look at each block and line takes it in again, as a Rebuild
    // would, at a small part of the cost.
    if (m_blocks.size() == m_doc.m_listObjects.size() && m_lines.Size() < m_doc.m_listLines.size())
        TakeMoves();
    else if (m_blocks.size() != m_doc.m_listObjects.size() || m_lines.Size() != m_doc.m_listLines.size())
        Rebuild();
}

void CCrossingIndex::TakeMoves() {
    for (const auto& p : m_doc.m_listObjects) {
        if (m_blocks.Contains(p.get()))
            TakeMoveOf(p.get());
        else
            AddBlock(p.get());
    }
    for (const auto& p : m_doc.m_listLines) AddLine(p.get());
    // Blocks or lines it lists have left the document.
    if (m_blocks.size() != m_doc.m_listObjects.size() || m_lines.Size() != m_doc.m_listLines.size())
        Rebuild();
}

void CCrossingIndex::TakeMoveOf(const CBlockObj* pBlock) {
    const DiagramRect rc = BodyRect(*pBlock);
    DiagramRect* pFiled = m_blocks.Find(pBlock);
    if (!pFiled || *pFiled == rc) return;
    // Its entries stay in their cells, marked dead.
    ForEachFiling(pBlock, *pFiled, [](CRectGrid& grid, const DiagramRect& rcFiled, const void* pOwner) {
        grid.RemoveFiled(rcFiled, pOwner);
    });
    *pFiled = rc;
    FileBlock(pBlock, rc);
}

void CCrossingIndex::AddBlock(const CBlockObj* pBlock) {
    const DiagramRect rc = BodyRect(*pBlock);
    m_blocks.TryEmplace(pBlock, rc);
    FileBlock(pBlock, rc);
}

void CCrossingIndex::FileBlock(const CBlockObj* pBlock, const DiagramRect& rcBody) {
    ForEachFiling(pBlock, rcBody,
                  [](CRectGrid& grid, const DiagramRect& rc, const void* pOwner) { grid.Add(rc, pOwner); });
}

template <class Fn>
void CCrossingIndex::ForEachFiling(const CBlockObj* pBlock, const DiagramRect& rcBody, Fn fn) {
    const DiagramRect rcCross = rcBody.Normalized();
    fn(m_crossBlocks, {rcCross.left - 2, rcCross.top - 5, rcCross.right + 2, rcCross.bottom}, pBlock);
    const bool bConnector = IsConnectorBlock(*pBlock);
    const int nWiden = bConnector ? 2 : 5;
    const DiagramRect rcSpot = SpotRect(*pBlock, rcBody);
    fn(m_spotBlocks, {rcSpot.left - nWiden, rcSpot.top - 5, rcSpot.right + nWiden, rcSpot.bottom}, pBlock);
    if (bConnector) fn(m_drawnTexts, ConnectorInk(*pBlock, rcBody), InkOwner(pBlock));
}

void CCrossingIndex::AddLine(const CConnectLineObj* pLine) {
    if (!m_lines.Insert(pLine)) return;
    const std::vector<QPoint>& r = pLine->m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i) m_segments.Add(r[i], r[i + 1], pLine);
    // The hit test of a line measures its first segment from the line's first end.
    if (r.size() >= 2 && pLine->m_ptStart != r[0]) m_strayStarts.Add(pLine->m_ptStart, r[1], pLine);
}

void CCrossingIndex::RemoveLine(const CConnectLineObj* pLine) {
    if (!m_lines.Erase(pLine)) return;
    m_segments.Remove(pLine);
    m_strayStarts.Remove(pLine);
}

bool CCrossingIndex::LineCrossesBlock(const CConnectLineObj& line) const {
    const std::vector<QPoint>& r = line.m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        if (m_crossBlocks.AnyMeets(SegmentRect(r[i], r[i + 1]), nullptr)) return true;
    return false;
}

void CCrossingIndex::MarkBlockedSpots(CSpotLattice& lattice, const CBlockObj* pExcept) const {
    // The edges first: the searches of the index stop once every spot is taken.
    lattice.MarkBeyond(m_doc.m_rcExtent.right, m_doc.m_rcExtent.bottom);
    if (!lattice.IsFull()) m_spotBlocks.MarkSpots(lattice, pExcept);
    if (!lattice.IsFull()) m_segments.MarkSpots(lattice);
}

bool CCrossingIndex::IsMetByBlockOrLine(const DiagramRect& rc, const CBlockObj* pExcept) const {
    return m_spotBlocks.AnyMeets(rc, pExcept) || m_segments.AnyMeets(rc);
}

bool CCrossingIndex::AnyLineNear(const DiagramRect& rc,
                                 const std::function<bool(const CConnectLineObj&)>& fn) const {
    bool bFound = false;
    m_segments.ForEachOwnerMeeting(rc, [&](const void* pOwner) {
        bFound = fn(*static_cast<const CConnectLineObj*>(pOwner));
        return bFound;
    });
    return bFound;
}

void CCrossingIndex::AddDrawnText(const DiagramRect& rc, const CBlockObj* pBlock) {
    if (!rc.IsEmpty()) m_drawnTexts.Add(rc, pBlock);
}

bool CCrossingIndex::IsOverDrawnText(const DiagramRect& rc, const CBlockObj* pExcept) const {
    return m_drawnTexts.AnyMeets(rc, pExcept, InkOwner(pExcept));
}

int CCrossingIndex::CountLinesAt(QPoint pt, int nEnough) const {
    int nCount = 0;
    int nSegment = 0;
    int nOrientation = 0;
    std::vector<const void*>& seen = m_seenAtPoint;
    seen.clear();
    const auto countLine = [&](const void* pOwner) {
        if (std::find(seen.begin(), seen.end(), pOwner) != seen.end()) return false;
        seen.push_back(pOwner);
        if (static_cast<const CConnectLineObj*>(pOwner)->HitTestSegmentEx(pt.x(), pt.y(), nSegment,
                                                                          nOrientation, 1))
            ++nCount;
        return nCount >= nEnough;
    };
    // A segment within 1 unit of the point meets this box.
    const DiagramRect rcNear{pt.x() - 4, pt.y() - 4, pt.x() + 4, pt.y() + 4};
    // By reference: the function wrapping it then holds no copy on the heap.
    m_segments.ForEachOwnerMeeting(rcNear, std::cref(countLine));
    if (nCount < nEnough) m_strayStarts.ForEachOwnerMeeting(rcNear, std::cref(countLine));
    return nCount;
}
