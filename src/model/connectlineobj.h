#pragma once

#include <QPoint>
#include <array>
#include <vector>

#include "platform/object.h"
#include "platform/runtimeclass.h"

class CArchive;
class CBlockObj;
class CDorvaDoc;

// One wire of a diagram: joins a pin slot of the block at its first end to a
// pin slot of the block at its second end along an orthogonal route. The ends
// are kept in the order in which the wire was drawn, so the first ("source")
// end may be an input as well as an output.
class CConnectLineObj : public CObject {
    DECLARE_SERIAL(CConnectLineObj)
public:
    // Marks an unused entry of the junction array.
    static constexpr int kNoJunction = -9999;
    static constexpr int kJunctionSlots = 6;

    CConnectLineObj();

    // Connection record. On reading, the ends are resolved in the archive's
    // document (see CDorvaDoc::ResolveLineEnds).
    void Serialize(CArchive& ar) override;

    // Copies the end points, end blocks, end numbers and slots, m_bFlagA and the
    // route; junctions and the other flags stay. Null does nothing.
    void CopyFrom(const CConnectLineObj* other);

    // Whether (x, y) lies on a route segment within 4 units. `hint`, when given
    // as (0, non-zero) on a six-point route, accepts only segment 3.
    bool HitTestSegment(int x, int y, int& segment, int& orientation, const int* hint = nullptr) const;
    bool HitTestSegmentEx(int x, int y, int& segment, int& orientation, int tolerance) const;

    // The first line of the document that passes within 4 units of the point.
    static CConnectLineObj* FindLineAt(const CDorvaDoc& doc, QPoint pt);
    // The number of lines of the document that pass within 1 unit of the point.
    static int CountLinesAt(const CDorvaDoc& doc, QPoint pt);

    bool HasJunction(size_t i) const {
        return i < m_junctions.size() && m_junctions[i] != QPoint(kNoJunction, kNoJunction);
    }

    QPoint m_ptStart;
    QPoint m_ptEnd;
    int m_nSrcNumber = 0;
    int m_nDstNumber = 0;
    int m_nSrcPin = 0;
    int m_nDstPin = 0;
    std::vector<QPoint> m_route;
    CBlockObj* m_pSrc = nullptr;  // not owned
    CBlockObj* m_pDst = nullptr;  // not owned
    CDorvaDoc* m_pDoc = nullptr;  // not owned
    int m_bFlagA = 1;
    int m_bFlagB = 0;
    std::vector<QPoint> m_junctions;
    int m_nFlagC = 0;
    int m_bFromSource = 0;

private:
    bool HitTest(int x, int y, int& segment, int& orientation, int tolerance, const int* hint) const;
};
