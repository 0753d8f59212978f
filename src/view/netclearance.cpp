#include "view/netclearance.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "view/segmentrect.h"

namespace {

// The units a stretch of a route draws, its last one included, widened by n.
DiagramRect DrawnUnits(QPoint a, QPoint b, int n) {
    return {std::min(a.x(), b.x()) - n, std::min(a.y(), b.y()) - n, std::max(a.x(), b.x()) + 1 + n,
            std::max(a.y(), b.y()) + 1 + n};
}

// How far a point lies from a straight stretch, along the farther axis.
int Distance(QPoint p, QPoint a, QPoint b) {
    const int dx = std::max({std::min(a.x(), b.x()) - p.x(), p.x() - std::max(a.x(), b.x()), 0});
    const int dy = std::max({std::min(a.y(), b.y()) - p.y(), p.y() - std::max(a.y(), b.y()), 0});
    return std::max(dx, dy);
}

// Whether two stretches of different nets would read as one: parallel and
// within nApart across with their spans overlapping (or, apart by more than
// nothing, coming within nApart of one another lengthwise), or an end of
// either on or within nApart of the other. Crossing each other square is
// fine: neither turns nor ends there.
bool ReadAsOne(QPoint a, QPoint b, QPoint c, QPoint d, int nApart) {
    if (Distance(a, c, d) <= nApart || Distance(b, c, d) <= nApart || Distance(c, a, b) <= nApart ||
        Distance(d, a, b) <= nApart)
        return true;
    const auto along = [&](bool bVertical) {
        const auto across = [&](QPoint p) { return bVertical ? p.x() : p.y(); };
        const auto length = [&](QPoint p) { return bVertical ? p.y() : p.x(); };
        if (across(a) != across(b) || across(c) != across(d)) return false;
        if (std::abs(across(a) - across(c)) > nApart) return false;
        const int nFrom = std::max(std::min(length(a), length(b)), std::min(length(c), length(d)));
        const int nTo = std::min(std::max(length(a), length(b)), std::max(length(c), length(d)));
        return nApart == 0 ? nFrom < nTo : nFrom <= nTo + nApart;
    };
    return along(true) || along(false);
}

}  // namespace

NetKey NetOfLine(const CConnectLineObj& line) {
    if (line.m_nSrcPin >= kFirstOutputSlot) return {line.m_pSrc, line.m_nSrcPin};
    if (line.m_nDstPin >= kFirstOutputSlot) return {line.m_pDst, line.m_nDstPin};
    return {&line, -1};
}

CNetClearance::CNetClearance(const CDorvaDoc& doc, const std::vector<BlockText>& texts) : m_doc(doc) {
    for (const auto& p : doc.m_listObjects) AddBlock(p.get());
    for (const BlockText& t : texts) AddText(t);
}

void CNetClearance::AddBlock(const CBlockObj* pBlock) {
    m_blockSet.insert(pBlock);
    DiagramRect rc;
    pBlock->GetBodyRect(rc);
    rc = rc.Normalized();
    // As the crossing test widens a block.
    m_blocks.Add({rc.left - 2, rc.top - 5, rc.right + 2, rc.bottom}, pBlock);
}

void CNetClearance::AddText(const BlockText& text) {
    if (text.rc.IsEmpty()) return;
    m_texts.Add(text.rc, text.pBlock);
}

void CNetClearance::AddLine(const CConnectLineObj* pLine) {
    if (!m_lines.insert(pLine).second) return;
    const std::vector<QPoint>& r = pLine->m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i) m_segments.Add(r[i], r[i + 1], pLine);
}

void CNetClearance::RemoveLine(const CConnectLineObj* pLine) {
    if (m_lines.erase(pLine)) m_segments.Remove(pLine);
}

void CNetClearance::Sync(const ViewContext& view) {
    // Appended objects are at the ends of the lists.
    for (auto it = m_doc.m_listObjects.rbegin();
         it != m_doc.m_listObjects.rend() && !m_blockSet.count(it->get()); ++it) {
        AddBlock(it->get());
        for (const DiagramRect& rc : DrawnTexts(**it, view)) AddText({it->get(), rc});
    }
    for (auto it = m_doc.m_listLines.rbegin(); it != m_doc.m_listLines.rend() && !m_lines.count(it->get());
         ++it)
        AddLine(it->get());
}

bool CNetClearance::MeetsBlock(QPoint a, QPoint b) const {
    return m_blocks.AnyMeets(SegmentRect(a, b), nullptr);
}

bool CNetClearance::MeetsText(QPoint a, QPoint b, const CConnectLineObj& line, int nWiden) const {
    return m_texts.AnyMeets(DrawnUnits(a, b, nWiden), line.m_pSrc, line.m_pDst);
}

bool CNetClearance::NearOtherNet(QPoint a, QPoint b, const NetKey& net, int nApart) const {
    bool bNear = false;
    // Each stretch met is judged alone: a net's line crossing the rectangle
    // many times is not read whole for each.
    m_segments.ForEachSegmentMeeting(
        DrawnUnits(a, b, nApart + 1),
        [&](const void* pOwner, const std::optional<std::pair<QPoint, QPoint>>& ends) {
            const auto& other = *static_cast<const CConnectLineObj*>(pOwner);
            if (NetOfLine(other) == net) return false;
            if (ends) return bNear = ReadAsOne(a, b, ends->first, ends->second, nApart);
            const std::vector<QPoint>& r = other.m_route;
            for (size_t i = 0; i + 1 < r.size() && !bNear; ++i)
                bNear = ReadAsOne(a, b, r[i], r[i + 1], nApart);
            return bNear;
        });
    return bNear;
}

bool CNetClearance::IsClearRoute(const CConnectLineObj& line, const std::vector<QPoint>& route,
                                 int nApart) const {
    const NetKey net = NetOfLine(line);
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const QPoint a = route[i], b = route[i + 1];
        if (MeetsBlock(a, b) || MeetsText(a, b, line, 1) || NearOtherNet(a, b, net, nApart)) return false;
    }
    return true;
}

bool CNetClearance::IsApartFromOtherNets(const std::vector<QPoint>& route, const NetKey& net,
                                         int nApart) const {
    for (size_t i = 0; i + 1 < route.size(); ++i)
        if (NearOtherNet(route[i], route[i + 1], net, nApart)) return false;
    return true;
}

bool CNetClearance::IsReadable(const CConnectLineObj& line) const {
    const NetKey net = NetOfLine(line);
    const std::vector<QPoint>& r = line.m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        if (MeetsText(r[i], r[i + 1], line, 0) || NearOtherNet(r[i], r[i + 1], net, 0)) return false;
    return true;
}
