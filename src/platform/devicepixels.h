#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// Brings the part rcSource of a picture to exactly `target` pixels of the
// device that shows it, as an RGB32 picture to be drawn one to one.
//
// Along an axis where the target has fewer pixels, each target pixel is the
// average of the picture's area it covers, every picture pixel weighted by
// how much of it lies inside (an area filter). A line one pixel wide so
// grows lighter as it shrinks but never drops out, as it does where a
// painter samples a shrunk picture. Along an axis where the target has as
// many pixels or more, the picture is stretched smoothly, as a painter
// stretches it.
QImage ScaleToDevicePixels(const QImage& image, const QRect& rcSource, QSize target);
