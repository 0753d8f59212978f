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

// Plain sums of pixels that all count with the same weight, the weight
// applied once for all of them: red and blue share a word 16 bits apart,
// green has its own. Up to kMostPacked pixels fit without a channel
// spilling into the next.
constexpr int kMostPacked = 257;
constexpr uint32_t kRedBlue = 0x00ff00ffu;
constexpr uint32_t kGreen = 0x0000ff00u;

void AddPacked(ChannelSums& sums, uint32_t nRedBlue, uint32_t nGreen, uint32_t nWeight) {
    sums.r += (nRedBlue >> 16) * nWeight;
    sums.g += (nGreen >> 8) * nWeight;
    sums.b += (nRedBlue & 0xffffu) * nWeight;
}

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
                for (int j = span.nFirst + 1; j < span.nLast;) {
                    const int jEnd = std::min(span.nLast, j + kMostPacked);
                    uint32_t nRedBlue = 0;
                    uint32_t nGreen = 0;
                    for (; j < jEnd; ++j) {
                        nRedBlue += pSrc[j] & kRedBlue;
                        nGreen += pSrc[j] & kGreen;
                    }
                    AddPacked(sums, nRedBlue, nGreen, uint32_t(nTo));
                }
                if (span.nLast > span.nFirst) sums.Add(pSrc[span.nLast], span.nLastWeight);
                pDst[i] = sums.Average(average);
            }
        }
    });
    return out;
}

// Weighted sums of a row's pixels, channel by channel, each channel in an
// array of its own so that whole rows add up in vector instructions.
class RowSums {
public:
    explicit RowSums(int nWidth) : m_r(nWidth), m_g(nWidth), m_b(nWidth), m_redBlue(nWidth), m_green(nWidth) {}

    void Clear() {
        for (auto* pSums : {&m_r, &m_g, &m_b}) std::fill(pSums->begin(), pSums->end(), 0u);
    }
    void AddRow(const QRgb* __restrict pSrc, uint32_t nWeight) {
        uint32_t* __restrict pR = m_r.data();
        uint32_t* __restrict pG = m_g.data();
        uint32_t* __restrict pB = m_b.data();
        for (size_t x = 0; x < m_r.size(); ++x) {
            pR[x] += ((pSrc[x] >> 16) & 0xffu) * nWeight;
            pG[x] += ((pSrc[x] >> 8) & 0xffu) * nWeight;
            pB[x] += (pSrc[x] & 0xffu) * nWeight;
        }
    }
    // Adds up to kMostPacked rows that all count with the same weight: their
    // plain sums first, packed, then the weight once.
    void AddRows(const std::vector<const QRgb*>& rows, uint32_t nWeight) {
        std::fill(m_redBlue.begin(), m_redBlue.end(), 0u);
        std::fill(m_green.begin(), m_green.end(), 0u);
        uint32_t* __restrict pRedBlue = m_redBlue.data();
        uint32_t* __restrict pGreen = m_green.data();
        for (const QRgb* __restrict pSrc : rows)
            for (size_t x = 0; x < m_r.size(); ++x) {
                pRedBlue[x] += pSrc[x] & kRedBlue;
                pGreen[x] += pSrc[x] & kGreen;
            }
        uint32_t* __restrict pR = m_r.data();
        uint32_t* __restrict pG = m_g.data();
        uint32_t* __restrict pB = m_b.data();
        for (size_t x = 0; x < m_r.size(); ++x) {
            pR[x] += (pRedBlue[x] >> 16) * nWeight;
            pG[x] += (pGreen[x] >> 8) * nWeight;
            pB[x] += (pRedBlue[x] & 0xffffu) * nWeight;
        }
    }
    void Average(const Averager& average, QRgb* pDst) const {
        for (size_t x = 0; x < m_r.size(); ++x) pDst[x] = qRgb(average(m_r[x]), average(m_g[x]), average(m_b[x]));
    }

private:
    std::vector<uint32_t> m_r;
    std::vector<uint32_t> m_g;
    std::vector<uint32_t> m_b;
    std::vector<uint32_t> m_redBlue;
    std::vector<uint32_t> m_green;
};

// The rows of rc averaged onto nTo rows, a whole row at a time.
QImage ShrinkDown(const QImage& source, const QRect& rc, int nTo) {
    const std::vector<Span> spans = Spans(rc.height(), nTo);
    const Averager average(uint32_t(rc.height()));
    const int nWidth = rc.width();
    QImage out(nWidth, nTo, QImage::Format_RGB32);
    InBands(nTo, int64_t(nWidth) * rc.height() / nTo, [&](int iFirst, int iEnd) {
        RowSums sums(nWidth);
        std::vector<const QRgb*> rows;
        const auto scanLine = [&](int y) {
            return reinterpret_cast<const QRgb*>(source.constScanLine(rc.top() + y)) + rc.left();
        };
        for (int i = iFirst; i < iEnd; ++i) {
            const Span& span = spans[i];
            sums.Clear();
            sums.AddRow(scanLine(span.nFirst), span.nFirstWeight);
            for (int j = span.nFirst + 1; j < span.nLast;) {
                rows.clear();
                for (const int jEnd = std::min(span.nLast, j + kMostPacked); j < jEnd; ++j)
                    rows.push_back(scanLine(j));
                sums.AddRows(rows, uint32_t(nTo));
            }
            if (span.nLast > span.nFirst) sums.AddRow(scanLine(span.nLast), span.nLastWeight);
            sums.Average(average, reinterpret_cast<QRgb*>(out.scanLine(i)));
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
    // Down first: averaging whole rows runs down the picture's memory in
    // order and leaves fewer rows to average across.
    if (target.height() < rc.height()) {
        picture = ShrinkDown(picture, rc, target.height());
        rc = picture.rect();
    }
    if (target.width() < rc.width()) {
        picture = ShrinkAcross(picture, rc, target.width());
        rc = picture.rect();
    }
    if (rc != picture.rect()) picture = picture.copy(rc);
    if (picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    return picture;
}
