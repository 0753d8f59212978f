#include "model/connectlineobj.h"

#include "model/blockobj.h"
#include "model/diagramlimits.h"
#include "model/diagramrect.h"
#include "model/dorvadoc.h"
#include "platform/archive.h"

IMPLEMENT_SERIAL(CConnectLineObj, nullptr, 0, false)

CConnectLineObj::CConnectLineObj() : m_junctions(kJunctionSlots, QPoint(kNoJunction, kNoJunction)) {}

namespace {

void WritePoints(CArchive& ar, const std::vector<QPoint>& points) {
    ar.WriteCount(static_cast<uint32_t>(points.size()));
    for (const QPoint& p : points) {
        ar.WriteInt32(p.x());
        ar.WriteInt32(p.y());
    }
}

// Into the vector as it is: a list of the size it already has (the six
// junction marks) needs no new memory.
void ReadPoints(CArchive& ar, std::vector<QPoint>& points) {
    points.resize(ar.ReadCountOf(8));  // two 32-bit coordinates each
    for (QPoint& p : points) {
        p.rx() = ar.ReadInt32();
        p.ry() = ar.ReadInt32();
        if (!IsDiagramPoint(p))
            throw CArchiveException(CArchiveException::badIndex, "line outside any diagram");
    }
}

// The route of a line at rest: an end that is being dragged lies where the
// pointer is, while its pin's point is the line's end point.
void PutEndsOnPins(std::vector<QPoint>& route, QPoint ptStart, QPoint ptEnd) {
    if (route.empty()) return;
    route.front() = ptStart;
    route.back() = ptEnd;
}

}  // namespace

void CConnectLineObj::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteInt32(m_ptStart.x());
        ar.WriteInt32(m_ptStart.y());
        ar.WriteInt32(m_ptEnd.x());
        ar.WriteInt32(m_ptEnd.y());
        ar.WriteInt32(m_nSrcNumber);
        ar.WriteInt32(m_nDstNumber);
        ar.WriteInt32(m_nSrcPin);
        ar.WriteInt32(m_nDstPin);
        ar.WriteInt32(m_bFlagA);
        ar.WriteInt32(m_bFlagB);
        // A drag of an end belongs to the view of the moment, never to the
        // diagram: the file, a snapshot or the clipboard get the line at rest.
        ar.WriteInt32(0);
        ar.WriteInt32(m_bFromSource);
        if (m_nFlagC) {
            std::vector<QPoint> route = m_route;
            PutEndsOnPins(route, m_ptStart, m_ptEnd);
            WritePoints(ar, route);
        } else {
            WritePoints(ar, m_route);
        }
        WritePoints(ar, m_junctions);
        return;
    }
    m_ptStart.rx() = ar.ReadInt32();
    m_ptStart.ry() = ar.ReadInt32();
    m_ptEnd.rx() = ar.ReadInt32();
    m_ptEnd.ry() = ar.ReadInt32();
    m_nSrcNumber = ar.ReadInt32();
    m_nDstNumber = ar.ReadInt32();
    m_nSrcPin = ar.ReadInt32();
    m_nDstPin = ar.ReadInt32();
    // The slots index the end blocks' pin arrays.
    if (m_nSrcPin < 0 || m_nSrcPin >= kPinSlots || m_nDstPin < 0 || m_nDstPin >= kPinSlots)
        throw CArchiveException(CArchiveException::badIndex, "connection to a pin slot that does not exist");
    m_bFlagA = ar.ReadInt32();
    m_bFlagB = ar.ReadInt32();
    m_nFlagC = ar.ReadInt32();
    m_bFromSource = ar.ReadInt32();
    ReadPoints(ar, m_route);
    if (m_nFlagC) {
        // Written during a drag by an older version: the line comes back at rest.
        PutEndsOnPins(m_route, m_ptStart, m_ptEnd);
        m_nFlagC = 0;
    }
    ReadPoints(ar, m_junctions);
    if (auto* doc = RuntimeCast<CDorvaDoc>(ar.m_pDocument)) doc->ResolveLineEnds(*this);
}

void CConnectLineObj::CopyFrom(const CConnectLineObj* other) {
    if (!other) return;
    m_ptStart = other->m_ptStart;
    m_ptEnd = other->m_ptEnd;
    m_pSrc = other->m_pSrc;
    m_pDst = other->m_pDst;
    m_nSrcNumber = other->m_nSrcNumber;
    m_nDstNumber = other->m_nDstNumber;
    m_nSrcPin = other->m_nSrcPin;
    m_nDstPin = other->m_nDstPin;
    m_bFlagA = other->m_bFlagA;
    m_route = other->m_route;
}

bool CConnectLineObj::HitTestSegment(int x, int y, int& segment, int& orientation, const int* hint) const {
    return HitTest(x, y, segment, orientation, 4, hint);
}

bool CConnectLineObj::HitTestSegmentEx(int x, int y, int& segment, int& orientation, int tolerance) const {
    return HitTest(x, y, segment, orientation, tolerance, nullptr);
}

bool CConnectLineObj::HitTest(int x, int y, int& segment, int& orientation, int t, const int* hint) const {
    const size_t n = m_route.size();
    if (n < 2) return false;
    // With the hint (0, non-zero) on a six-point route only the middle segment counts.
    const bool middleOnly = hint && hint[0] == 0 && hint[1] != 0 && n == 6;
    const QPoint pt(x, y);
    QPoint p = m_ptStart;
    for (size_t i = 1; i < n; p = m_route[i], ++i) {
        const QPoint c = m_route[i];
        DiagramRect r;
        int orient;
        if (c.x() == p.x()) {
            r = {p.x() - t, p.y(), p.x() + t, c.y()};
            orient = 0;
        } else if (c.y() == p.y()) {
            const bool widen = n == 2 || i == 1 || i == 3 || i == n - 1;
            const int w = widen ? t : 0;
            const int lo = std::min(p.x(), c.x()) - w, hi = std::max(p.x(), c.x()) + w;
            r = {lo, p.y() - t, hi, p.y() + t};
            orient = 1;
        } else {
            continue;  // not orthogonal: never hit
        }
        if (p == m_ptStart || c == m_ptEnd) orient = -1;
        if (!r.Normalized().PtInRect(pt)) continue;
        segment = int(i);
        orientation = orient;
        if (!middleOnly || i == 3) return true;
    }
    return false;
}

CConnectLineObj* CConnectLineObj::FindLineAt(const CDorvaDoc& doc, QPoint pt) {
    int segment, orientation;
    for (const auto& line : doc.m_listLines)
        if (line->HitTestSegment(pt.x(), pt.y(), segment, orientation)) return &*line;
    return nullptr;
}

int CConnectLineObj::CountLinesAt(const CDorvaDoc& doc, QPoint pt) {
    int segment, orientation, count = 0;
    for (const auto& line : doc.m_listLines)
        if (line->HitTestSegmentEx(pt.x(), pt.y(), segment, orientation, 1)) ++count;
    return count;
}
