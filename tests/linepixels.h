#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// Where a picture lacks a line of one or a few units' width drawn from a to
// b (drawing units; the line sets the units it passes, its last point left
// out), shown at the scale from the scroll position (device pixels): the
// line is followed from the centre of its first unit to the centre of its
// last, at most half a pixel at a time, and every pixel it passes that has
// no pixel of the colour within one pixel of it is a gap. Returns the gaps.
inline std::vector<QPoint> GapsAlongLine(const QImage& image, QPoint a, QPoint b, double dScale,
                                         QPoint ptScroll, QColor colour) {
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const int nUnits = std::max(std::abs(dx), std::abs(dy));
    const QRgb rgb = colour.rgb();
    auto hasColourNear = [&](QPoint pt) {
        for (int y = pt.y() - 1; y <= pt.y() + 1; ++y)
            for (int x = pt.x() - 1; x <= pt.x() + 1; ++x)
                if (image.rect().contains(x, y) && image.pixel(x, y) == rgb) return true;
        return false;
    };
    std::vector<QPoint> gaps;
    const double dStep = std::min(1.0, 0.5 / dScale);
    for (double t = 0; t <= nUnits - 1 + 1e-9; t += dStep) {
        const double x = a.x() + (nUnits ? dx * t / nUnits : 0.0) + 0.5;
        const double y = a.y() + (nUnits ? dy * t / nUnits : 0.0) + 0.5;
        const QPoint pt(int(std::floor(x * dScale)) - ptScroll.x(),
                        int(std::floor(y * dScale)) - ptScroll.y());
        if ((gaps.empty() || gaps.back() != pt) && !hasColourNear(pt)) gaps.push_back(pt);
    }
    return gaps;
}
