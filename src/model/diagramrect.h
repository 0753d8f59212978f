#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

// A rectangle in diagram units with exclusive right and bottom edges, as the
// hit tests of the diagram use it: (left, top) is inside, (right, y) and
// (x, bottom) are not.
struct DiagramRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    QSize Size() const { return QSize(right - left, bottom - top); }
    bool PtInRect(QPoint pt) const {
        return pt.x() >= left && pt.x() < right && pt.y() >= top && pt.y() < bottom;
    }
    // The same rectangle with left <= right and top <= bottom.
    DiagramRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    // Two normalised rectangles share at least one point (an empty one shares none).
    bool Intersects(const DiagramRect& other) const {
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    // For painting: Qt's rectangle covering the same pixels.
    QRect ToQRect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }

    friend bool operator==(const DiagramRect&, const DiagramRect&) = default;
};
