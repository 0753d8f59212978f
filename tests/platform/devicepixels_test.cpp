// Bringing a picture to a device's pixels: shrinking averages the area each
// device pixel covers, so that a line one pixel wide grows lighter but never
// drops out, and the result is the plain area average of the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/devicepixels.h"

namespace {

// The plain area average of one channel: each target pixel of the source
// rectangle's box, every source pixel weighted by its overlap with it.
double PlainAverage(const QImage& image, const QRect& rc, QSize target, int x, int y, int nShift) {
    const double dW = double(rc.width()) / target.width();
    const double dH = double(rc.height()) / target.height();
    const double x0 = x * dW, x1 = x0 + dW, y0 = y * dH, y1 = y0 + dH;
    double dSum = 0;
    for (int sy = int(y0); sy < rc.height() && sy < y1; ++sy)
        for (int sx = int(x0); sx < rc.width() && sx < x1; ++sx) {
            const double dArea = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) *
                                 (std::min<double>(sy + 1, y1) - std::max<double>(sy, y0));
            dSum += dArea * ((image.pixel(rc.left() + sx, rc.top() + sy) >> nShift) & 0xff);
        }
    return dSum / (dW * dH);
}

TEST(DevicePixelsTest, ShrinkingAveragesTheAreaEachPixelCovers) {
    // Noise, so that every weight shows; a part of the picture, so that
    // nothing outside it leaks in.
    QImage image(1237, 911, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random.generate() | 0xff000000u);
    const QRect rc(13, 29, 1201, 860);
    // Less than halved along one axis each: read from the picture itself.
    for (const QSize target : {QSize(300, 859), QSize(1200, 859), QSize(151, 860), QSize(1201, 107)}) {
        const QImage shrunk = ShrinkablePicture(image).ScaleToDevicePixels(rc, target);
        ASSERT_EQ(shrunk.size(), target);
        double dWorst = 0;
        for (int y = 0; y < target.height(); y += 3)
            for (int x = 0; x < target.width(); x += 3)
                for (int nShift : {0, 8, 16})
                    dWorst = std::max(dWorst, std::abs(((shrunk.pixel(x, y) >> nShift) & 0xff) -
                                                       PlainAverage(image, rc, target, x, y, nShift)));
        // Rounded once across and once down.
        EXPECT_LE(dWorst, 1.0) << "target " << target.width() << " x " << target.height();
    }
}

// How far a pixel is from white towards black, 0 to 1.
double Darkness(QRgb rgb) { return (255 - qRed(rgb)) / 255.0; }

TEST(DevicePixelsTest, AOnePixelLineKeepsAtLeastHalfItsShareAtEveryPlace) {
    // Source pixels onto target pixels: whole and broken ratios up to 8.
    const std::vector<std::pair<int, int>> ratios = {{800, 100}, {797, 100}, {801, 101}, {1403, 199},
                                                     {640, 300}, {1000, 999}, {517, 65}};
    for (const auto& [nFrom, nTo] : ratios) {
        // The line's share of a target pixel it lies in wholly; split over
        // two, one keeps at least half of it.
        const double dLeast = 0.5 * nTo / nFrom - 0.5 / 255;
        for (int nAt = 0; nAt < nFrom; ++nAt) {
            for (const bool bAcross : {true, false}) {
                // A line down the picture (shrunk across) or along it (shrunk down).
                const QSize size = bAcross ? QSize(nFrom, 3) : QSize(3, nFrom);
                QImage image(size, QImage::Format_RGB32);
                image.fill(Qt::white);
                for (int i = 0; i < 3; ++i) image.setPixel(bAcross ? nAt : i, bAcross ? i : nAt, qRgb(0, 0, 0));
                const QSize target = bAcross ? QSize(nTo, 3) : QSize(3, nTo);
                const QImage shrunk = ShrinkablePicture(image).ScaleToDevicePixels(image.rect(), target);
                const int nNear = int(double(nAt) * nTo / nFrom);
                double dDarkest = 0;
                for (int i = std::max(0, nNear - 1); i <= std::min(nTo - 1, nNear + 1); ++i)
                    dDarkest = std::max(dDarkest, Darkness(shrunk.pixel(bAcross ? i : 1, bAcross ? 1 : i)));
                EXPECT_GE(dDarkest, dLeast) << "line at " << nAt << (bAcross ? " across " : " down ") << nFrom
                                            << " pixels onto " << nTo;
            }
        }
    }
}

TEST(DevicePixelsTest, AnAxisThatGrowsIsStretchedWhileTheOtherShrinks) {
    // A line down a picture that shrinks across and grows down, and the
    // same line kept at its size down.
    QImage image(400, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 50; ++y) image.setPixel(201, y, qRgb(0, 0, 0));
    const ShrinkablePicture picture(image);
    const QImage stretched = picture.ScaleToDevicePixels(image.rect(), QSize(57, 173));
    const QImage kept = picture.ScaleToDevicePixels(image.rect(), QSize(57, 50));
    ASSERT_EQ(stretched.size(), QSize(57, 173));
    for (int y = 0; y < 173; ++y)
        for (int x = 0; x < 57; ++x)
            ASSERT_EQ(stretched.pixel(x, y), kept.pixel(x, 0)) << "at " << x << "," << y;
    EXPECT_GT(Darkness(kept.pixel(28, 0)), 0.07);
}

}  // namespace

namespace {

// Shrinking a part of a picture far, through its halved copies.
class ShrinkablePictureTest : public testing::TestWithParam<QSize> {};

TEST_P(ShrinkablePictureTest, AOnePixelLineKeepsAtLeastHalfItsShare) {
    // Lines down the picture at many columns, odd ones at the part's edges.
    const QRect rc(5, 3, 1191, 801);
    for (const bool bAcross : {true, false}) {
        const QSize size = bAcross ? QSize(1203, 811) : QSize(811, 1203);
        const QRect rcPart = bAcross ? rc : rc.transposed();
        const QSize target = bAcross ? GetParam() : GetParam().transposed();
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        std::vector<int> lines = {rc.left(), rc.left() + 1, rc.right() - 1, rc.right()};
        for (int n = rc.left() + 2; n < rc.right() - 1; n += 37) lines.push_back(n);
        for (const int n : lines)
            for (int i = 0; i < (bAcross ? size.height() : size.width()); ++i)
                image.setPixel(bAcross ? n : i, bAcross ? i : n, qRgb(0, 0, 0));
        const ShrinkablePicture picture(image);
        const QImage shrunk = picture.ScaleToDevicePixels(rcPart, target);
        ASSERT_EQ(shrunk.size(), target);
        const int nTo = GetParam().width();
        const double dRatio = double(rc.width()) / nTo;
        for (const int n : lines) {
            const int nNear = int((n - rc.left() + 0.5) / dRatio);
            double dDarkest = 0;
            for (int i = std::max(0, nNear - 1); i <= std::min(nTo - 1, nNear + 1); ++i)
                dDarkest = std::max(dDarkest, Darkness(shrunk.pixel(bAcross ? i : 5, bAcross ? 5 : i)));
            // Half its share, less the rounding of each copy on the way.
            EXPECT_GE(dDarkest, 0.5 / dRatio - 1.5 / 255)
                << "line at " << n << (bAcross ? " across" : " down") << ", shrunk " << dRatio << " times";
        }
    }
}

TEST_P(ShrinkablePictureTest, SquaresOfTheCopiesShrinkToThePlainAverage) {
    // Squares of 8 x 8 of one colour each and a part on their edges: every
    // copy down to an eighth holds them exactly, so the copies' shrink is
    // the plain average of the picture itself.
    QImage image(1600, 1040, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8) {
            const QRgb rgb = random.generate() | 0xff000000u;
            for (int i = 0; i < 64; ++i) image.setPixel(x + i % 8, y + i / 8, rgb);
        }
    const QRect rc(16, 8, 1192, 808);
    const QImage viaCopies = ShrinkablePicture(image).ScaleToDevicePixels(rc, GetParam());
    ASSERT_EQ(viaCopies.size(), GetParam());
    double dWorst = 0;
    for (int y = 0; y < viaCopies.height(); y += 3)
        for (int x = 0; x < viaCopies.width(); x += 3)
            for (int nShift : {0, 8, 16})
                dWorst = std::max(dWorst, std::abs(((viaCopies.pixel(x, y) >> nShift) & 0xff) -
                                                   PlainAverage(image, rc, GetParam(), x, y, nShift)));
    // Rounded in each copy on the way and once across and down.
    EXPECT_LE(dWorst, 2.0) << "target " << GetParam().width() << " x " << GetParam().height();
}

TEST_P(ShrinkablePictureTest, APictureOfOneColourKeepsItToItsOddEdges) {
    QImage image(1203, 811, QImage::Format_RGB32);
    image.fill(qRgb(90, 160, 221));
    const QImage shrunk = ShrinkablePicture(image).ScaleToDevicePixels(image.rect(), GetParam());
    ASSERT_EQ(shrunk.size(), GetParam());
    for (int y = 0; y < shrunk.height(); ++y)
        for (int x = 0; x < shrunk.width(); ++x) ASSERT_EQ(shrunk.pixel(x, y), image.pixel(0, 0)) << x << "," << y;
}

// Shrunk by 2, 3.3, 4, 5.7, just under 8 and 8: from the picture, its half and its quarter.
INSTANTIATE_TEST_SUITE_P(Shrinks, ShrinkablePictureTest,
                         testing::Values(QSize(595, 400), QSize(361, 243), QSize(298, 200), QSize(209, 140),
                                         QSize(150, 101), QSize(149, 100)));

}  // namespace
