#pragma once

#include <QBrush>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <vector>

#include "platform/dc.h"

// The drawing calls a device context made while it recorded (see
// DeviceContext::StartRecording), each with the state it drew in, so that
// they can be drawn again (DeviceContext::Replay) with the very pixels they
// would have set, and compared with the calls of another drawing. It also
// knows, in drawing units, the extent of everything its calls may set and
// the parts it is made of (each call, each segment of a line through points),
// so that a change need not take the whole extent with it.
class DcDisplayList {
public:
    bool IsEmpty() const { return m_calls.empty(); }
    void Clear();
    // Every unit the calls may set lies inside (empty when there are none).
    const QRect& Extent() const { return m_extent; }
    // Every unit the calls may set lies inside one of these.
    const std::vector<QRect>& Parts() const { return m_parts; }
    // The same calls in the same states.
    friend bool operator==(const DcDisplayList& a, const DcDisplayList& b);
    // Where the pixels of two drawings made of the same sequence of calls
    // may differ: the parts of the calls that differ, and of a line through
    // points in the same pen only the segments that are not in both (its
    // segments set their units one by one). False when the drawings are not
    // made alike; then the whole of both may differ.
    static bool ChangedParts(const DcDisplayList& before, const DcDisplayList& after,
                             std::vector<QRect>& parts);

private:
    friend class DeviceContext;

    enum class Kind : uint8_t { Line, Polyline, Polygon, Ellipse, Arc, Text, ClippedText, Fill, Xor };
    struct Call {
        Kind kind;
        bool bFlag = false;       // Arc: clockwise; Text: transparent; Xor: on; Polyline: segments set apart
        uint16_t nPen = 0;        // index into m_pens
        uint16_t nBrush = 0;      // index into m_brushes
        uint16_t nFont = 0;       // index into m_fonts
        uint32_t nFirst = 0;      // first point in m_points
        uint32_t nCount = 0;      // number of points
        uint32_t nText = 0;       // index into m_texts
        QRect rect;               // ellipse and arc bounds, filled rectangle, text clip
        QRgb colour = 0;          // text or fill colour
        QRgb bkColour = 0;        // text background
        QRect extent;             // everything the call may set
        uint32_t nFirstPart = 0;  // its parts in m_parts
        uint32_t nParts = 0;
    };

    // Appending, for DeviceContext: the index of the state (the last one
    // when it is the same) and the call with its points.
    uint16_t PenIndex(const QPen& pen);
    uint16_t BrushIndex(const QBrush& brush);
    uint16_t FontIndex(const DcFont& font);
    Call& Add(Kind kind, const QPoint* pPoints, int nCount);
    // The call x of a and the call y of b draw alike.
    static bool SameCall(const DcDisplayList& a, const Call& x, const DcDisplayList& b, const Call& y);
    // The last call may set units within rc.
    void Extend(const QRect& rc) {
        m_extent |= rc;
        m_parts.push_back(rc);
        m_calls.back().extent |= rc;
        ++m_calls.back().nParts;
    }

    std::vector<Call> m_calls;
    std::vector<QPoint> m_points;
    std::vector<QPen> m_pens;
    std::vector<QBrush> m_brushes;
    std::vector<DcFont> m_fonts;
    std::vector<QString> m_texts;
    QRect m_extent;
    std::vector<QRect> m_parts;
};
