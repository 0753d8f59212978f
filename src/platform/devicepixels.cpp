#include "platform/devicepixels.h"

#include <algorithm>
#include <cstdint>
#include <thread>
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

// Divides sums of weights totalling nTotal (below 2^24) by the total,
// rounded to the nearest value. A multiplication by the reciprocal in place
// of three divisions a pixel: the quotient of sums up to 256 nTotal is either
// whole or at least 1 / nTotal from the next whole number, far more than the
// reciprocal's rounding, which the small nudge covers in the whole case.
class Averager {
public:
    explicit Averager(uint32_t nTotal) : m_nHalf(nTotal / 2), m_dReciprocal(1.0 / nTotal) {}
    int operator()(uint32_t nSum) const { return int((nSum + m_nHalf) * m_dReciprocal + 1e-9); }

private:
    uint32_t m_nHalf;
    double m_dReciprocal;
};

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
    QRgb Average(const Averager& average) const { return qRgb(average(r), average(g), average(b)); }
};

// Runs work(first, end) over bands of the rows [0, nCount) on the
// processor's cores: rows are independent of each other. nPixelsPerRow: the
// pixels a row reads, so that a small picture is not shared out at all.
template <class Work>
void InBands(int nCount, int64_t nPixelsPerRow, const Work& work) {
    constexpr int64_t kLeastBandPixels = 1 << 18;
    const int64_t nMostBands = std::min<int64_t>(nCount, nCount * nPixelsPerRow / kLeastBandPixels);
    const int nBands = int(std::clamp<int64_t>(std::min<int64_t>(std::thread::hardware_concurrency(), nMostBands), 1, 16));
    std::vector<std::jthread> helpers;
    for (int i = 1; i < nBands; ++i)
        helpers.emplace_back([&work, i, nBands, nCount] {
            work(int(int64_t(nCount) * i / nBands), int(int64_t(nCount) * (i + 1) / nBands));
        });
    work(0, nCount / nBands);
}

// Each row of rc averaged onto nTo pixels.
QImage ShrinkAcross(const QImage& source, const QRect& rc, int nTo) {
    const std::vector<Span> spans = Spans(rc.width(), nTo);
    const Averager average(uint32_t(rc.width()));
    QImage out(nTo, rc.height(), QImage::Format_RGB32);
    InBands(rc.height(), rc.width(), [&](int yFirst, int yEnd) {
        for (int y = yFirst; y < yEnd; ++y) {
            const QRgb* pSrc = reinterpret_cast<const QRgb*>(source.constScanLine(rc.top() + y)) + rc.left();
            auto* pDst = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int i = 0; i < nTo; ++i) {
                const Span& span = spans[i];
                ChannelSums sums;
                sums.Add(pSrc[span.nFirst], span.nFirstWeight);
                for (int j = span.nFirst + 1; j < span.nLast; ++j) sums.Add(pSrc[j], uint32_t(nTo));
                if (span.nLast > span.nFirst) sums.Add(pSrc[span.nLast], span.nLastWeight);
                pDst[i] = sums.Average(average);
            }
        }
    });
    return out;
}

// The rows of rc averaged onto nTo rows, a whole row at a time.
QImage ShrinkDown(const QImage& source, const QRect& rc, int nTo) {
    const std::vector<Span> spans = Spans(rc.height(), nTo);
    const Averager average(uint32_t(rc.height()));
    const int nWidth = rc.width();
    QImage out(nWidth, nTo, QImage::Format_RGB32);
    InBands(nTo, int64_t(nWidth) * rc.height() / nTo, [&](int iFirst, int iEnd) {
        std::vector<ChannelSums> row(nWidth);
        const auto addRow = [&](int y, uint32_t nWeight) {
            const QRgb* pSrc = reinterpret_cast<const QRgb*>(source.constScanLine(rc.top() + y)) + rc.left();
            for (int x = 0; x < nWidth; ++x) row[x].Add(pSrc[x], nWeight);
        };
        for (int i = iFirst; i < iEnd; ++i) {
            const Span& span = spans[i];
            std::fill(row.begin(), row.end(), ChannelSums());
            addRow(span.nFirst, span.nFirstWeight);
            for (int j = span.nFirst + 1; j < span.nLast; ++j) addRow(j, uint32_t(nTo));
            if (span.nLast > span.nFirst) addRow(span.nLast, span.nLastWeight);
            auto* pDst = reinterpret_cast<QRgb*>(out.scanLine(i));
            for (int x = 0; x < nWidth; ++x) pDst[x] = row[x].Average(average);
        }
    });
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
