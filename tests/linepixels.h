#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

// Where a picture lacks a line of one or a few units' width drawn from a to
// b (drawing units; the line sets the units it passes, its last point left
// out): the line is followed from the centre of its first unit to the
// centre of its last, dStep units at a time, each point mapped to the
// picture by toPixel, and every pixel it passes that has no pixel showing
// the line within nReach pixels of it is a gap. Points toPixel does not map
// are not shown and not looked at. Returns the gaps.
inline std::vector<QPoint> GapsAlongMappedLine(const QImage& image, QPoint a, QPoint b, double dStep,
                                               const std::function<std::optional<QPointF>(QPointF)>& toPixel,
                                               const std::function<bool(QRgb)>& showsLine, int nReach = 1) {
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const int nUnits = std::max(std::abs(dx), std::abs(dy));
    auto hasLineNear = [&](QPoint pt) {
        for (int y = pt.y() - nReach; y <= pt.y() + nReach; ++y)
            for (int x = pt.x() - nReach; x <= pt.x() + nReach; ++x)
                if (image.rect().contains(x, y) && showsLine(image.pixel(x, y))) return true;
        return false;
    };
    std::vector<QPoint> gaps;
    for (double t = 0; t <= nUnits - 1 + 1e-9; t += dStep) {
        const QPointF ptUnit(a.x() + (nUnits ? dx * t / nUnits : 0.0) + 0.5,
                             a.y() + (nUnits ? dy * t / nUnits : 0.0) + 0.5);
        const std::optional<QPointF> ptPixel = toPixel(ptUnit);
        if (!ptPixel) continue;
        const QPoint pt(int(std::floor(ptPixel->x())), int(std::floor(ptPixel->y())));
        if ((gaps.empty() || gaps.back() != pt) && !hasLineNear(pt)) gaps.push_back(pt);
    }
    return gaps;
}

// The same for a picture drawn at a scale from the scroll position (device
// pixels), the line in exactly its colour.
inline std::vector<QPoint> GapsAlongLine(const QImage& image, QPoint a, QPoint b, double dScale,
                                         QPoint ptScroll, QColor colour) {
    const QRgb rgb = colour.rgb();
    return GapsAlongMappedLine(
        image, a, b, std::min(1.0, 0.5 / dScale), [&](QPointF pt) { return std::optional(pt * dScale - QPointF(ptScroll)); },
        [rgb](QRgb pixel) { return pixel == rgb; });
}
