#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

// A picture brought to the pixels of the devices that show it, parts of it
// at a time, each part to exactly a target's pixels as an RGB32 picture to
// be drawn one to one.
//
// Along an axis where the target has fewer pixels, each target pixel is the
// average of the picture's area it covers, every picture pixel weighted by
// how much of it lies inside (an area filter). A line one pixel wide so
// grows lighter as it shrinks but never drops out, as it does where a
// painter samples a shrunk picture. Along an axis where the target has as
// many pixels or more, the picture is stretched smoothly, as a painter
// stretches it.
//
// The picture is kept with copies of itself halved again and again (each
// pixel the average of the 2 x 2 it stands for), each made when first
// needed, and a part is read from the smallest copy that still has at least
// the target's pixels along both axes: shrinking a large picture far reads a
// small copy instead of every pixel of the picture. Each copy's pixels stand
// for whole squares of the picture, so a line of the picture keeps its share
// in one pixel of the copy, and at least half of it in the target.
class ShrinkablePicture {
public:
    ShrinkablePicture() = default;
    explicit ShrinkablePicture(const QImage& picture);

    const QImage& Picture() const { return m_copies.front(); }
    QImage ScaleToDevicePixels(const QRect& rcSource, QSize target) const;

private:
    // The picture, then its halved copies made so far.
    mutable std::vector<QImage> m_copies{QImage()};
};
