#include "platform/devicepixels.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The source pixels that one target pixel covers where nFrom source pixels
// of an axis shrink onto nTo. In units where a source pixel is nTo wide and
// a target pixel nFrom wide, target pixel i covers [i nFrom, (i + 1) nFrom):
// its first and last source pixels count with the part inside it, those
// between with all of theirs (nTo). The weights of a span add up to nFrom,
// so every source pixel gives all of its weight to the target pixels.
struct Span {
    int nFirst = 0;
    int nLast = 0;
    uint32_t nFirstWeight = 0;
    uint32_t nLastWeight = 0;
};

std::vector<Span> Spans(int nFrom, int nTo) {
    std::vector<Span> spans(nTo);
    for (int i = 0; i < nTo; ++i) {
        const int64_t nBegin = int64_t(i) * nFrom;
        const int64_t nEnd = nBegin + nFrom;
        Span& span = spans[i];
        span.nFirst = int(nBegin / nTo);
        span.nLast = int((nEnd - 1) / nTo);
        span.nFirstWeight = uint32_t(std::min((span.nFirst + 1) * int64_t(nTo), nEnd) - nBegin);
        span.nLastWeight = uint32_t(nEnd - int64_t(span.nLast) * nTo);
    }
    return spans;
}

// Weighted sums of the three colour channels; 255 times a weight total of
// up to 2^24 fits.
struct ChannelSums {
    uint32_t r = 0;
    uint32_t g = 0;
    uint32_t b = 0;

    void Add(QRgb c, uint32_t nWeight) {
        r += uint32_t(qRed(c)) * nWeight;
        g += uint32_t(qGreen(c)) * nWeight;
        b += uint32_t(qBlue(c)) * nWeight;
    }
    // The average, rounded to the nearest value.
    QRgb Average(uint32_t nTotal) const {
        const uint32_t nHalf = nTotal / 2;
        return qRgb(int((r + nHalf) / nTotal), int((g + nHalf) / nTotal), int((b + nHalf) / nTotal));
    }
};

// Each row of rc averaged onto nTo pixels.
QImage ShrinkAcross(const QImage& source, const QRect& rc, int nTo) {
    const std::vector<Span> spans = Spans(rc.width(), nTo);
    const auto nFrom = uint32_t(rc.width());
    QImage out(nTo, rc.height(), QImage::Format_RGB32);
    for (int y = 0; y < rc.height(); ++y) {
        const QRgb* pSrc = reinterpret_cast<const QRgb*>(source.constScanLine(rc.top() + y)) + rc.left();
        auto* pDst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int i = 0; i < nTo; ++i) {
            const Span& span = spans[i];
            ChannelSums sums;
            sums.Add(pSrc[span.nFirst], span.nFirstWeight);
            for (int j = span.nFirst + 1; j < span.nLast; ++j) sums.Add(pSrc[j], uint32_t(nTo));
            if (span.nLast > span.nFirst) sums.Add(pSrc[span.nLast], span.nLastWeight);
            pDst[i] = sums.Average(nFrom);
        }
    }
    return out;
}

// The rows of rc averaged onto nTo rows, a whole row at a time.
QImage ShrinkDown(const QImage& source, const QRect& rc, int nTo) {
    const std::vector<Span> spans = Spans(rc.height(), nTo);
    const auto nFrom = uint32_t(rc.height());
    const int nWidth = rc.width();
    QImage out(nWidth, nTo, QImage::Format_RGB32);
    std::vector<ChannelSums> row(nWidth);
    const auto addRow = [&](int y, uint32_t nWeight) {
        const QRgb* pSrc = reinterpret_cast<const QRgb*>(source.constScanLine(rc.top() + y)) + rc.left();
        for (int x = 0; x < nWidth; ++x) row[x].Add(pSrc[x], nWeight);
    };
    for (int i = 0; i < nTo; ++i) {
        const Span& span = spans[i];
        std::fill(row.begin(), row.end(), ChannelSums());
        addRow(span.nFirst, span.nFirstWeight);
        for (int j = span.nFirst + 1; j < span.nLast; ++j) addRow(j, uint32_t(nTo));
        if (span.nLast > span.nFirst) addRow(span.nLast, span.nLastWeight);
        auto* pDst = reinterpret_cast<QRgb*>(out.scanLine(i));
        for (int x = 0; x < nWidth; ++x) pDst[x] = row[x].Average(nFrom);
    }
    return out;
}

}  // namespace

QImage ScaleToDevicePixels(const QImage& image, const QRect& rcSource, QSize target) {
    QRect rc = rcSource & image.rect();
    if (rc.isEmpty() || target.isEmpty()) return QImage();
    QImage picture = image;
    if (picture.format() != QImage::Format_RGB32) {
        picture = image.copy(rc).convertToFormat(QImage::Format_RGB32);
        rc = picture.rect();
    }
    // Across first: the rows to average down are then already the narrower ones.
    if (target.width() < rc.width()) {
        picture = ShrinkAcross(picture, rc, target.width());
        rc = picture.rect();
    }
    if (target.height() < rc.height()) {
        picture = ShrinkDown(picture, rc, target.height());
        rc = picture.rect();
    }
    if (rc != picture.rect()) picture = picture.copy(rc);
    if (picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    return picture;
}
