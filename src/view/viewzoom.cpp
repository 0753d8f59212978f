#include "view/viewzoom.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/dc.h"

namespace ViewZoom {

int Nearest(double x) {
    // Products of stored values may lie outside int (or be NaN): bounded before the conversion.
    if (std::isnan(x)) return 0;
    const double dRounded = std::trunc(x >= 0 ? x + 0.5 : x - 0.5);
    return static_cast<int>(std::clamp(dRounded, double(INT_MIN), double(INT_MAX)));
}

float Clamp(float fZoom) {
    if (!(fZoom > kMinZoom)) return kMinZoom;  // NaN too
    if (fZoom >= kMaxZoom) return kMaxZoom;
    return fZoom;
}

float ZoomInFactor(float fZoom) { return fZoom < 1.0f ? fZoom + 0.25f : fZoom + 0.5f; }

float ZoomOutFactor(float fZoom) { return fZoom <= 1.0f ? fZoom - 0.25f : fZoom - 0.5f; }

bool CanZoomIn(float fZoom) { return fZoom < kMaxZoom; }

bool CanZoomOut(float fZoom) { return fZoom > kMinZoom; }

double PaintScale(float fZoom) { return Nearest(100.0 * fZoom) / 100.0; }

QPoint DeviceToDocument(QPoint ptDevice, QPoint ptScroll, float fZoom) {
    const double z = fZoom > 0 ? fZoom : 1.0;
    return QPoint(static_cast<int>((ptDevice.x() + ptScroll.x()) / z),
                  static_cast<int>((ptDevice.y() + ptScroll.y()) / z));
}

QSize Extent(const DiagramRect& rcBase, float fZoom) {
    // The base comes from the file: its size is taken in 64 bits and the
    // extent bounded to what a scroll view and the painter work in.
    const auto scaled = [fZoom](int a, int b) {
        return BoundedExtent(Nearest(double(int64_t(b) - a) * static_cast<double>(fZoom)));
    };
    return QSize(scaled(rcBase.left, rcBase.right), scaled(rcBase.top, rcBase.bottom));
}

QPoint ScrollAfterZoom(QPoint ptScroll, QSize sizeClient, float fOld, float fNew) {
    if (fOld < 1.0f) return QPoint(0, 0);
    const QPoint ptCentre = ptScroll + QPoint(sizeClient.width() / 2, sizeClient.height() / 2);
    const double z0 = fOld;
    const double z1 = fNew;
    const QPoint ptNewCentre(Nearest(ptCentre.x() / z0 * z1), Nearest(ptCentre.y() / z0 * z1));
    return ptNewCentre - QPoint(sizeClient.width() / 2, sizeClient.height() / 2);
}

}  // namespace ViewZoom
