#pragma once

#include <QImage>
#include <QPainter>

#include "view/retainedpicture.h"
#include "view/viewzoom.h"

// Sets a painter on an image of the view up as the view's paint does for the
// mapping (clip, scroll, zoom), for a whole paint to compare the retained
// picture with; returns the document area the image shows, one unit larger
// on every side.
inline QRect SetUpWholePaint(QPainter& painter, const QImage& image, const CRetainedPicture::Mapping& m) {
    painter.setClipRect(image.rect());
    painter.translate(-m.ptScroll);
    const double dScale = ViewZoom::PaintScale(m.fZoom);
    painter.scale(dScale, dScale);
    const QPoint tl = ViewZoom::DeviceToDocument(QPoint(0, 0), m.ptScroll, m.fZoom);
    const QPoint br = ViewZoom::DeviceToDocument(image.rect().bottomRight(), m.ptScroll, m.fZoom);
    return QRect(tl - QPoint(1, 1), br + QPoint(1, 1));
}
