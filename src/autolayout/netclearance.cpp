#include "autolayout/netclearance.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <tuple>

#include "autolayout/connectorink.h"
#include "autolayout/pairresolution.h"
#include "autolayout/segmentrect.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"

namespace {

// The box a straight stretch spans, its corners included.
struct Span {
    int left, top, right, bottom;
};

Span SpanOf(QPoint a, QPoint b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

// How far a point lies from a straight stretch, along the farther axis.
inline int Distance(QPoint p, const Span& s) {
    const int dx = std::max(std::max(s.left - p.x(), p.x() - s.right), 0);
    const int dy = std::max(std::max(s.top - p.y(), p.y() - s.bottom), 0);
    return std::max(dx, dy);
}

// Whether two stretches of different nets would read as one: parallel and
// within nApart across with their spans overlapping (or, apart by more than
// nothing, coming within nApart of one another lengthwise), or an end of
// either on or within nApart of the other. Crossing each other square is
// fine: neither turns nor ends there. Stretches along each other as told
// have an end within nApart of the other, so the ends tell it all.
inline bool ReadAsOne(QPoint a, QPoint b, QPoint c, QPoint d, int nApart) {
    const Span ab = SpanOf(a, b), cd = SpanOf(c, d);
    // An end within nApart brings the boxes within nApart: most stretches met are farther apart.
    if (cd.left > ab.right + nApart || ab.left > cd.right + nApart || cd.top > ab.bottom + nApart ||
        ab.top > cd.bottom + nApart)
        return false;
    return Distance(a, cd) <= nApart || Distance(b, cd) <= nApart || Distance(c, ab) <= nApart ||
           Distance(d, ab) <= nApart;
}

// Whether two straight stretches lie on one line, across or down, no more
// than nGap units apart along it.
inline bool ContinuesInLine(QPoint a, QPoint b, QPoint c, QPoint d, int nGap) {
    if (a == b || c == d) return false;
    const bool bDown = a.x() == b.x();
    if (bDown ? c.x() != d.x() || c.x() != a.x() : c.y() != d.y() || c.y() != a.y() || a.y() != b.y())
        return false;
    const Span ab = SpanOf(a, b), cd = SpanOf(c, d);
    return bDown ? cd.top <= ab.bottom + nGap && ab.top <= cd.bottom + nGap
                 : cd.left <= ab.right + nGap && ab.left <= cd.right + nGap;
}

// Whether the stretch from a to b is a row with an end at the point.
inline bool IsRowInto(QPoint a, QPoint b, QPoint pt) { return a.y() == b.y() && (a == pt || b == pt); }

// Whether the line that owns a segment is of the net.
bool IsOfNet(const void* pOwner, const NetKey& net) {
    return NetOfLine(*static_cast<const CConnectLineObj*>(pOwner)) == net;
}

// Calls fn(a, b) with each segment across or down of a line of a net other
// than the given one that meets the rectangle, widened by 2 across (as the
// net span index finds it), looking at every segment of every line, until
// fn returns true (then true).
template <class Fn>
bool AnyOtherNetSegmentMeeting(const CPointerSet& lines, const DiagramRect& rc, const NetKey& net, Fn fn) {
    return lines.AnyOf([&](const void* pListed) {
        const auto& line = *static_cast<const CConnectLineObj*>(pListed);
        if (NetOfLine(line) == net) return false;
        const std::vector<QPoint>& r = line.m_route;
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            const QPoint a = r[i], b = r[i + 1];
            const bool bDown = a.x() == b.x();
            if (a == b || (!bDown && a.y() != b.y())) continue;
            const int nKey = bDown ? a.x() : a.y();
            const int nFrom = bDown ? std::min(a.y(), b.y()) : std::min(a.x(), b.x());
            const int nTo = bDown ? std::max(a.y(), b.y()) : std::max(a.x(), b.x());
            const bool bMeets =
                bDown ? nKey >= rc.left - 1 && nKey <= rc.right + 1 && nTo > rc.top && nFrom < rc.bottom
                      : nKey >= rc.top - 1 && nKey <= rc.bottom + 1 && nTo > rc.left && nFrom < rc.right;
            if (bMeets && fn(a, b)) return true;
        }
        return false;
    });
}

}  // namespace

void AppendDrawnTexts(const CBlockObj& block, const ViewContext& view, std::vector<BlockText>& texts) {
    // Label, comment, legends.
    const std::array<DiagramRect, 3> drawn = DrawnTexts(block, view);
    for (size_t i = 0; i < drawn.size(); ++i)
        if (!drawn[i].IsEmpty()) texts.push_back({&block, drawn[i], i == 2});
}

bool ReadsAsOneWithRoute(QPoint a, QPoint b, const std::vector<QPoint>& route, int nApart) {
    for (size_t i = 0; i + 1 < route.size(); ++i)
        if (ReadAsOne(a, b, route[i], route[i + 1], nApart)) return true;
    return false;
}

NetKey NetOfLine(const CConnectLineObj& line) {
    if (line.m_nSrcPin >= kFirstOutputSlot) return {line.m_pSrc, line.m_nSrcPin};
    if (line.m_nDstPin >= kFirstOutputSlot) return {line.m_pDst, line.m_nDstPin};
    return {&line, -1};
}

CNetClearance::CNetClearance(const CDorvaDoc& doc, const std::vector<BlockText>& texts) : m_doc(doc) {
    const size_t nBlocks = doc.m_listObjects.size();
    m_blocksTaken.Reserve(nBlocks);
    m_blocks.Reserve(nBlocks, nBlocks, doc.m_rcExtent);
    m_blockRows.Reserve(nBlocks, nBlocks, doc.m_rcExtent);
    m_texts.Reserve(texts.size(), nBlocks, doc.m_rcExtent);
    m_textRows.Reserve(texts.size(), nBlocks, doc.m_rcExtent);
    // The document's lines come as their routes are settled.
    size_t nSegments = 0;
    for (const auto& p : doc.m_listLines) nSegments += std::max<size_t>(p->m_route.size(), 1) - 1;
    m_lines.Reserve(doc.m_listLines.size());
    m_netSpans.Reserve(nSegments, doc.m_listLines.size());
    for (const auto& p : doc.m_listObjects) AddBlock(p.get());
    for (const BlockText& t : texts) AddText(t);
}

void CNetClearance::AddBlock(const CBlockObj* pBlock) {
    uint32_t& nFiled = *m_blocksTaken.TryEmplace(pBlock, kNotConnector).first;
    DiagramRect rc;
    pBlock->GetBodyRect(rc);
    rc = rc.Normalized();
    // As the crossing test widens a block.
    const DiagramRect rcWidened{rc.left - 2, rc.top - 5, rc.right + 2, rc.bottom};
    m_blocks.Add(rcWidened, pBlock);
    m_blockRows.Add(rcWidened, pBlock);
    if (!IsConnectorBlock(*pBlock)) return;
    if (nFiled == kNotConnector) {
        nFiled = uint32_t(m_filedConnectors.size());
        m_filedConnectors.emplace_back();
    }
    m_filedConnectors[nFiled] = {rcWidened, {}, 0};
    // No line but the connector's own runs over it, as over another block's text.
    AddText({pBlock, ConnectorInk(*pBlock)});
}

void CNetClearance::AddText(const BlockText& text) {
    if (text.rc.IsEmpty()) return;
    if (text.bLegend) m_legends[text.pBlock] = text.rc;
    m_texts.Add(text.rc, text.pBlock);
    m_textRows.Add(text.rc, text.pBlock);
    if (!IsConnectorBlock(*text.pBlock)) return;
    FiledConnector& filed = m_filedConnectors[*m_blocksTaken.Find(text.pBlock)];
    assert(filed.nTexts < filed.texts.size());
    filed.texts[filed.nTexts++] = text.rc;
}

void CNetClearance::AddLine(const CConnectLineObj* pLine) {
    if (!m_lines.Insert(pLine)) return;
    const std::vector<QPoint>& r = pLine->m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        if (r[i].x() == r[i + 1].x() || r[i].y() == r[i + 1].y()) continue;
        m_slantedSegments.Add(SegmentRect(r[i], r[i + 1]), pLine);
        m_slantedLines.Insert(pLine);
    }
    m_netSpans.Add(r, NetOfLine(*pLine), pLine);
}

void CNetClearance::RemoveLine(const CConnectLineObj* pLine) {
    if (!m_lines.Erase(pLine)) return;
    m_netSpans.Remove(pLine);
    if (m_slantedLines.Erase(pLine)) m_slantedSegments.Remove(pLine);
}

void CNetClearance::Sync(const ViewContext& view) {
    // Appended objects are at the ends of the lists.
    for (auto it = m_doc.m_listObjects.rbegin();
         it != m_doc.m_listObjects.rend() && !m_blocksTaken.Contains(it->get()); ++it) {
        AddBlock(it->get());
        m_appendedTexts.clear();
        AppendDrawnTexts(**it, view, m_appendedTexts);
        for (const BlockText& text : m_appendedTexts) AddText(text);
    }
    for (auto it = m_doc.m_listLines.rbegin(); it != m_doc.m_listLines.rend() && !m_lines.Contains(it->get());
         ++it)
        AddLine(it->get());
}

void CNetClearance::TakeMoveOf(const CBlockObj& block, const ViewContext& view) {
    if (const uint32_t* pFiled = m_blocksTaken.Find(&block); pFiled && *pFiled != kNotConnector) {
        const FiledConnector& filed = m_filedConnectors[*pFiled];
        for (CRectGrid* pGrid : {&m_blocks, &m_blockRows}) pGrid->RemoveFiled(filed.rcBody, &block);
        for (size_t i = 0; i < filed.nTexts; ++i)
            for (CRectGrid* pGrid : {&m_texts, &m_textRows}) pGrid->RemoveFiled(filed.texts[i], &block);
    } else {
        for (CRectGrid* pGrid : {&m_blocks, &m_blockRows, &m_texts, &m_textRows}) pGrid->Remove(&block);
    }
    AddBlock(&block);
    m_appendedTexts.clear();
    AppendDrawnTexts(block, view, m_appendedTexts);
    for (const BlockText& text : m_appendedTexts) AddText(text);
}

bool CNetClearance::MeetsBlock(QPoint a, QPoint b) const {
    return (a.y() == b.y() ? m_blockRows : m_blocks).AnyMeets(SegmentRect(a, b), nullptr);
}

bool CNetClearance::MeetsText(QPoint a, QPoint b, const CConnectLineObj& line, int nWiden) const {
    const DiagramRect rcDrawn = DrawnUnits(a, b, nWiden);
    return (a.y() == b.y() ? m_textRows : m_texts).AnyMeets(rcDrawn, line.m_pSrc, line.m_pDst) ||
           MeetsOwnLegend(a, b, line, rcDrawn);
}

void CNetClearance::OwnLegendsMeeting(const CConnectLineObj& line, const DiagramRect& rc,
                                      std::vector<std::pair<DiagramRect, QPoint>>& legends) const {
    if (m_legends.empty()) return;
    const auto add = [&](const CBlockObj* pBlock, QPoint ptEnd) {
        if (!pBlock) return;
        const DiagramRect* pLegend = m_legends.Find(pBlock);
        if (pLegend && pLegend->Intersects(rc)) legends.emplace_back(*pLegend, ptEnd);
    };
    add(line.m_pSrc, line.m_ptStart);
    add(line.m_pDst, line.m_ptEnd);
}

bool CNetClearance::MeetsOwnLegend(QPoint a, QPoint b, const CConnectLineObj& line,
                                   const DiagramRect& rc) const {
    if (m_legends.empty()) return false;
    const auto meets = [&](const CBlockObj* pBlock, QPoint ptEnd) {
        if (!pBlock || IsRowInto(a, b, ptEnd)) return false;
        const DiagramRect* pLegend = m_legends.Find(pBlock);
        return pLegend && pLegend->Intersects(rc);
    };
    return meets(line.m_pSrc, line.m_ptStart) || meets(line.m_pDst, line.m_ptEnd);
}

bool CNetClearance::MeetsBlockOrText(const CConnectLineObj& line, QPoint a, QPoint b) const {
    return MeetsBlock(a, b) || MeetsText(a, b, line, 1);
}

bool CNetClearance::IsSlantedNear(const DiagramRect& rc, const NetKey& net) const {
    if (m_slantedLines.IsEmpty()) return false;
    const std::vector<const void*> owners = m_slantedSegments.OwnersNear(rc);
    return !std::all_of(owners.begin(), owners.end(),
                        [&](const void* pOwner) { return IsOfNet(pOwner, net); });
}

bool CNetClearance::NearOtherNetSlanted(QPoint a, QPoint b, const NetKey& net, int nApart) const {
    if (m_slantedLines.IsEmpty()) return false;
    for (const void* pOwner : m_slantedSegments.OwnersNear(DrawnUnits(a, b, nApart + 1))) {
        if (!IsOfNet(pOwner, net) &&
            ReadsAsOneWithRoute(a, b, static_cast<const CConnectLineObj*>(pOwner)->m_route, nApart))
            return true;
    }
    return false;
}

bool CNetClearance::NearOtherNet(QPoint a, QPoint b, const NetKey& net, int nApart) const {
    // The segments across and down by net: the lines of one net along one
    // vertical are asked about as one, the asking line's own not at all.
    return NearOtherNetSlanted(a, b, net, nApart) ||
           m_netSpans.AnyOtherNetNearOrInLine(a, b, net, nApart, kFreeLine);
}

bool CNetClearance::NearOtherNetSegmentBySegment(QPoint a, QPoint b, const NetKey& net, int nApart) const {
    const DiagramRect rc = DrawnUnits(a, b, nApart + 1);
    return NearOtherNetSlanted(a, b, net, nApart) ||
           AnyOtherNetSegmentMeeting(m_lines, rc, net,
                                     [&](QPoint c, QPoint d) { return ReadAsOne(a, b, c, d, nApart); }) ||
           (a != b && AnyOtherNetSegmentMeeting(
                          m_lines, DrawnUnits(a, b, kFreeLine + 1), net,
                          [&](QPoint c, QPoint d) { return ContinuesInLine(a, b, c, d, kFreeLine); }));
}

template <class IsNearOtherNet>
bool CNetClearance::IsClearStretchBy(QPoint a, QPoint b, const CConnectLineObj& line,
                                     IsNearOtherNet isNearOtherNet) const {
    // The other nets' lines first: they turn most routes away.
    return !isNearOtherNet() && !MeetsBlock(a, b) && !MeetsText(a, b, line, 1);
}

bool CNetClearance::IsClearRoute(const CConnectLineObj& line, const std::vector<QPoint>& route,
                                 int nApart) const {
    const NetKey net = NetOfLine(line);
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const QPoint a = route[i], b = route[i + 1];
        if (!IsClearStretchBy(a, b, line, [&] { return NearOtherNet(a, b, net, nApart); })) return false;
    }
    return true;
}

void CNetClearance::NearVerticals(const CConnectLineObj& line, int nLeft, int nRight, int nTop, int nBottom,
                                  int nApart, Verticals& verticals) const {
    verticals.m_pClearance = this;
    verticals.m_pLine = &line;
    verticals.m_net = NetOfLine(line);
    verticals.m_nApart = nApart;
    m_netSpans.GatherAcrossNearVerticals(nLeft, nRight, nTop, nBottom, verticals.m_net, nApart,
                                         verticals.m_across);
}

bool CNetClearance::Verticals::IsClearStretch(QPoint a, QPoint b) const {
    // As IsClearRoute with NearOtherNet, the rows read once for all verticals.
    const CNetClearance& c = *m_pClearance;
    return c.IsClearStretchBy(a, b, *m_pLine, [&] {
        return c.NearOtherNetSlanted(a, b, m_net, m_nApart) ||
               c.m_netSpans.AnyOtherNetNearDown(a, b, m_net, m_nApart, m_across) ||
               c.m_netSpans.AnyOtherNetInLine(a, b, m_net, kFreeLine);
    });
}

template <class AppendSegments>
void CNetClearance::Gather(const CConnectLineObj& line, QPoint ptLow, QPoint ptHigh, int nApart,
                           Nearby& nearby, AppendSegments appendSegments) const {
    nearby.m_pClearance = this;
    nearby.m_pLine = &line;
    nearby.m_nApart = nApart;
    nearby.m_blocks.clear();
    nearby.m_texts.clear();
    nearby.m_segments.clear();
    nearby.m_crossers.clear();
    // The rectangles the tests make of a stretch with its ends in the box,
    // each widened as its test widens it (SegmentRect by 2 at most), lie in these.
    m_blockRows.RectsMeeting(DrawnUnits(ptLow, ptHigh, 2), nearby.m_blocks, nullptr);
    m_textRows.RectsMeeting(DrawnUnits(ptLow, ptHigh, 1), nearby.m_texts, line.m_pSrc, line.m_pDst);
    nearby.m_ownLegends.clear();
    OwnLegendsMeeting(line, DrawnUnits(ptLow, ptHigh, 1), nearby.m_ownLegends);
    const DiagramRect rcSegments = DrawnUnits(ptLow, ptHigh, nApart + 1);
    const NetKey net = NetOfLine(line);
    nearby.m_bSlantedNear = IsSlantedNear(rcSegments, net);
    const bool bRow = ptLow.y() == ptHigh.y();
    nearby.m_bRow = bRow;
    nearby.m_inLine.clear();
    if (bRow)
        m_netSpans.AppendOtherNetRangesAcross(ptLow.y(), ptLow.y(), int64_t(ptLow.x()) - kFreeLine,
                                              int64_t(ptHigh.x()) + kFreeLine, net, nearby.m_inLine);
    const CNetSpanIndex::RowCrossers row{ptLow.y(), nApart, nearby.m_crossers};
    appendSegments(rcSegments, net, bRow ? &row : nullptr);
    // The crossers left among the segments (by a gathering that does not
    // tell them apart) join the others.
    if (bRow)
        std::erase_if(nearby.m_segments, [&](const CNetSpanIndex::Segment& s) {
            const bool bCrosser = s.a.x() == s.b.x() && std::min(s.a.y(), s.b.y()) < ptLow.y() - nApart &&
                                  std::max(s.a.y(), s.b.y()) > ptLow.y() + nApart;
            if (bCrosser) nearby.m_crossers.push_back(s.a.x());
            return bCrosser;
        });
    // The segments down come by their x, mostly in order already; only where they are counts.
    std::vector<int>& crossers = nearby.m_crossers;
    if (!std::is_sorted(crossers.begin(), crossers.end())) std::sort(crossers.begin(), crossers.end());
    crossers.erase(std::unique(crossers.begin(), crossers.end()), crossers.end());
}

void CNetClearance::Near(const CConnectLineObj& line, QPoint ptLow, QPoint ptHigh, int nApart,
                         Nearby& nearby) const {
    // By net: the lines of the asking line's net along one vertical, most
    // of what lies around it, are passed as one.
    Gather(line, ptLow, ptHigh, nApart, nearby,
           [&](const DiagramRect& rc, const NetKey& net, const CNetSpanIndex::RowCrossers* pRow) {
               m_netSpans.AppendOtherNetsMeeting(rc, net, nearby.m_segments, pRow);
           });
}

void CNetClearance::NearSegmentBySegment(const CConnectLineObj& line, QPoint ptLow, QPoint ptHigh, int nApart,
                                         Nearby& nearby) const {
    Gather(line, ptLow, ptHigh, nApart, nearby,
           [&](const DiagramRect& rc, const NetKey& net, const CNetSpanIndex::RowCrossers*) {
               AnyOtherNetSegmentMeeting(m_lines, rc, net, [&](QPoint a, QPoint b) {
                   nearby.m_segments.push_back({a, b});
                   return false;
               });
           });
}

bool CNetClearance::Nearby::IsSameAs(const Nearby& other) const {
    const auto ordered = [](const Nearby& nearby) {
        std::vector<std::tuple<int, int, int, int>> segments;
        for (const CNetSpanIndex::Segment& s : nearby.m_segments)
            segments.emplace_back(std::min(s.a.x(), s.b.x()), std::min(s.a.y(), s.b.y()),
                                  std::max(s.a.x(), s.b.x()), std::max(s.a.y(), s.b.y()));
        std::sort(segments.begin(), segments.end());
        return segments;
    };
    return m_blocks == other.m_blocks && m_texts == other.m_texts && m_ownLegends == other.m_ownLegends &&
           m_crossers == other.m_crossers && m_bSlantedNear == other.m_bSlantedNear &&
           ordered(*this) == ordered(other);
}

bool CNetClearance::Nearby::ContinuesOtherNet(QPoint a, QPoint b) const {
    if (!m_bRow) return m_pClearance->m_netSpans.AnyOtherNetInLine(a, b, NetOfLine(*m_pLine), kFreeLine);
    // A stretch in the box runs along its row, or is a point, which continues nothing.
    const int64_t nLow = int64_t(std::min(a.x(), b.x())) - kFreeLine;
    const int64_t nHigh = int64_t(std::max(a.x(), b.x())) + kFreeLine;
    return a != b && std::any_of(m_inLine.begin(), m_inLine.end(), [&](const std::pair<int, int>& range) {
               return range.first <= nHigh && range.second >= nLow;
           });
}

bool CNetClearance::Nearby::IsClearStretch(QPoint a, QPoint b) const {
    if (m_bSlantedNear) return m_pClearance->IsClearRoute(*m_pLine, {a, b}, m_nApart);
    const auto meets = [](const DiagramRect& rc) {
        return [rc](const DiagramRect& other) { return rc.Intersects(other); };
    };
    const DiagramRect rcDrawn = DrawnUnits(a, b, 1);
    const bool bOverOwnLegend =
        std::any_of(m_ownLegends.begin(), m_ownLegends.end(), [&](const auto& legend) {
            return legend.first.Intersects(rcDrawn) && !IsRowInto(a, b, legend.second);
        });
    if (bOverOwnLegend) return false;
    // Whether a crosser runs within nApart of the end's x.
    const auto crosses = [&](QPoint ptEnd) {
        const auto it = std::lower_bound(m_crossers.begin(), m_crossers.end(), ptEnd.x() - m_nApart);
        return it != m_crossers.end() && *it <= ptEnd.x() + m_nApart;
    };
    return std::none_of(m_blocks.begin(), m_blocks.end(), meets(SegmentRect(a, b))) &&
           std::none_of(m_texts.begin(), m_texts.end(), meets(rcDrawn)) && !crosses(a) && !crosses(b) &&
           std::none_of(
               m_segments.begin(), m_segments.end(),
               [&](const CNetSpanIndex::Segment& s) { return ReadAsOne(a, b, s.a, s.b, m_nApart); }) &&
           !ContinuesOtherNet(a, b);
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
