#include "platform/devicepixels.h"

#include <QThread>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The source pixels that one target pixel covers where the part [nBegin,
// nBegin + nLength) of an axis of a picture (its own pixels) shrinks onto
// nTo pixels, read from a copy of the picture in which each pixel stands for
// 2^nShift of them. In units of 1 / nTo of a picture pixel, target pixel i
// covers [nBegin nTo + i nLength, nBegin nTo + (i + 1) nLength) and source
// pixel j [j U, (j + 1) U), U = 2^nShift nTo: the first and last source
// pixels a target pixel touches count with the part inside it, those between
// with all of theirs (U). The weights of a span add up to nLength, so every
// part of the picture gives all of its weight to the target pixels.
struct Span {
    int nFirst = 0;
    int nLast = 0;
    uint32_t nFirstWeight = 0;
    uint32_t nLastWeight = 0;
};

struct Spans {
    std::vector<Span> spans;
    uint32_t nMiddleWeight = 0;
    uint32_t nTotal = 0;
};

Spans SpansOf(int nBegin, int nLength, int nTo, int nShift) {
    const int64_t nUnit = int64_t(nTo) << nShift;
    Spans result{std::vector<Span>(nTo), uint32_t(nUnit), uint32_t(nLength)};
    for (int i = 0; i < nTo; ++i) {
        const int64_t nFrom = int64_t(nBegin) * nTo + int64_t(i) * nLength;
        const int64_t nTill = nFrom + nLength;
        Span& span = result.spans[i];
        span.nFirst = int(nFrom / nUnit);
        span.nLast = int((nTill - 1) / nUnit);
        span.nFirstWeight = uint32_t(std::min((span.nFirst + 1) * nUnit, nTill) - nFrom);
        span.nLastWeight = uint32_t(nTill - span.nLast * nUnit);
    }
    return result;
}

// Divides sums of weights totalling nTotal (below 2^24) by the total,
// rounded to the nearest value: a multiplication by the reciprocal, scaled
// by 2^63 and rounded up, in place of a division. For sums below 2^32 the
// reciprocal's excess adds less than 2^-31, while a quotient that is not
// whole lies at least 1 / nTotal below the next whole number: the result is
// exact.
class Averager {
public:
    explicit Averager(uint32_t nTotal)
        : m_nHalf(nTotal / 2), m_nReciprocal((uint64_t(1) << 63) / nTotal + ((uint64_t(1) << 63) % nTotal != 0)) {}
    int operator()(uint32_t nSum) const {
        return int((static_cast<unsigned __int128>(nSum + m_nHalf) * m_nReciprocal) >> 63);
    }

private:
    uint32_t m_nHalf;
    uint64_t m_nReciprocal;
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

// Runs work(first, end) over bands of the rows [0, nCount), one thread a
// band on the cores the program may use: rows are independent of each
// other. nPixelsPerRow: the pixels a row reads, so that a small picture is
// not shared out at all.
template <class Work>
void InBands(int nCount, int64_t nPixelsPerRow, const Work& work) {
    constexpr int64_t kLeastBandPixels = 1 << 17;
    const int64_t nMostBands = std::min<int64_t>(nCount, nCount * nPixelsPerRow / kLeastBandPixels);
    const int nBands = int(std::clamp<int64_t>(std::min<int64_t>(QThread::idealThreadCount(), nMostBands), 1, 16));
    const auto band = [&work, nBands, nCount](int i) {
        work(int(int64_t(nCount) * i / nBands), int(int64_t(nCount) * (i + 1) / nBands));
    };
    std::vector<std::jthread> helpers;
    for (int i = 1; i < nBands; ++i) helpers.emplace_back(band, i);
    band(0);
}

// One row averaged across onto the spans' pixels; the spans count from pSrc.
void ShrinkRow(const QRgb* pSrc, const Spans& across, const Averager& average, QRgb* pDst) {
    for (size_t i = 0; i < across.spans.size(); ++i) {
        const Span& span = across.spans[i];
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
            AddPacked(sums, nRedBlue, nGreen, across.nMiddleWeight);
        }
        if (span.nLast > span.nFirst) sums.Add(pSrc[span.nLast], span.nLastWeight);
        pDst[i] = sums.Average(average);
    }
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

// The columns [nLeft, nLeft + nWidth) of the picture averaged down onto the
// rows of `down` (which count the picture's rows), a whole row at a time,
// and each row then across onto the pixels of `across` (counted from nLeft)
// unless it is null: a band of rows at a time, with no picture in between.
QImage Shrink(const QImage& source, int nLeft, int nWidth, const Spans& down, const Spans* pAcross) {
    const Averager averageDown(down.nTotal);
    const Averager averageAcross(pAcross ? pAcross->nTotal : 1);
    const int nTo = int(down.spans.size());
    QImage out(pAcross ? int(pAcross->spans.size()) : nWidth, nTo, QImage::Format_RGB32);
    const int64_t nRowsRead = down.spans.back().nLast - down.spans.front().nFirst + 1;
    InBands(nTo, int64_t(nWidth) * nRowsRead / nTo, [&](int iFirst, int iEnd) {
        RowSums sums(nWidth);
        std::vector<QRgb> row(nWidth);
        std::vector<const QRgb*> rows;
        const auto scanLine = [&](int y) { return reinterpret_cast<const QRgb*>(source.constScanLine(y)) + nLeft; };
        for (int i = iFirst; i < iEnd; ++i) {
            const Span& span = down.spans[i];
            sums.Clear();
            sums.AddRow(scanLine(span.nFirst), span.nFirstWeight);
            for (int j = span.nFirst + 1; j < span.nLast;) {
                rows.clear();
                for (const int jEnd = std::min(span.nLast, j + kMostPacked); j < jEnd; ++j)
                    rows.push_back(scanLine(j));
                sums.AddRows(rows, down.nMiddleWeight);
            }
            if (span.nLast > span.nFirst) sums.AddRow(scanLine(span.nLast), span.nLastWeight);
            auto* pDst = reinterpret_cast<QRgb*>(out.scanLine(i));
            if (!pAcross) {
                sums.Average(averageDown, pDst);
                continue;
            }
            sums.Average(averageDown, row.data());
            ShrinkRow(row.data(), *pAcross, averageAcross, pDst);
        }
    });
    return out;
}

// The rows of rc averaged across onto the pixels of `across` (counted from rc's left).
QImage ShrinkAcross(const QImage& source, const QRect& rc, const Spans& across) {
    const Averager average(across.nTotal);
    QImage out(int(across.spans.size()), rc.height(), QImage::Format_RGB32);
    InBands(rc.height(), rc.width(), [&](int yFirst, int yEnd) {
        for (int y = yFirst; y < yEnd; ++y)
            ShrinkRow(reinterpret_cast<const QRgb*>(source.constScanLine(rc.top() + y)) + rc.left(), across, average,
                      reinterpret_cast<QRgb*>(out.scanLine(y)));
    });
    return out;
}

// The picture at half its size, rounded up: each pixel the average of the
// 2 x 2 pixels it stands for (fewer at a right or bottom edge of odd size).
QImage Halved(const QImage& picture) {
    const int nWidth = (picture.width() + 1) / 2;
    const int nHeight = (picture.height() + 1) / 2;
    QImage out(nWidth, nHeight, QImage::Format_RGB32);
    // By the number of pixels averaged: 1, 2 or 4.
    const Averager byCount[] = {Averager(1), Averager(1), Averager(2), Averager(1), Averager(4)};
    InBands(nHeight, int64_t(picture.width()) * 2, [&](int yFirst, int yEnd) {
        for (int y = yFirst; y < yEnd; ++y) {
            const auto* pTop = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * y));
            const auto* pBottom =
                reinterpret_cast<const QRgb*>(picture.constScanLine(std::min(2 * y + 1, picture.height() - 1)));
            const uint32_t nRows = 2 * y + 1 < picture.height() ? 2 : 1;
            auto* pDst = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < nWidth; ++x) {
                const int xRight = std::min(2 * x + 1, picture.width() - 1);
                const uint32_t nCount = nRows * (xRight > 2 * x ? 2 : 1);
                ChannelSums sums;
                sums.Add(pTop[2 * x], 1);
                if (xRight > 2 * x) sums.Add(pTop[xRight], 1);
                if (nRows == 2) {
                    sums.Add(pBottom[2 * x], 1);
                    if (xRight > 2 * x) sums.Add(pBottom[xRight], 1);
                }
                pDst[x] = sums.Average(byCount[nCount]);
            }
        }
    });
    return out;
}

// The part rc of the picture (its own pixels) at target pixels, read from a
// copy in which each pixel stands for 2^nShift x 2^nShift of them. The copy
// has at least the target's pixels along an axis it is used for: an axis it
// shrinks, or with nShift 0 also one that keeps or grows.
QImage ScaleFromCopy(const QImage& copy, int nShift, const QRect& rc, QSize target) {
    const QRect rcCopy(QPoint(rc.left() >> nShift, rc.top() >> nShift),
                       QPoint(rc.right() >> nShift, rc.bottom() >> nShift));
    std::optional<Spans> across;
    if (target.width() < rc.width()) {
        // Counted from the copy's first column of rc.
        across = SpansOf(rc.left(), rc.width(), target.width(), nShift);
        for (Span& span : across->spans) {
            span.nFirst -= rcCopy.left();
            span.nLast -= rcCopy.left();
        }
    }
    QImage picture;
    if (target.height() < rc.height())
        picture = Shrink(copy, rcCopy.left(), rcCopy.width(), SpansOf(rc.top(), rc.height(), target.height(), nShift),
                         across ? &*across : nullptr);
    else if (across)
        picture = ShrinkAcross(copy, rcCopy, *across);
    else
        picture = copy.copy(rcCopy);
    if (picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    return picture;
}

}  // namespace

ShrinkablePicture::ShrinkablePicture(const QImage& picture)
    : m_copies{picture.format() == QImage::Format_RGB32 ? picture
                                                        : picture.convertToFormat(QImage::Format_RGB32)} {}

QImage ShrinkablePicture::ScaleToDevicePixels(const QRect& rcSource, QSize target) const {
    const QRect rc = rcSource & Picture().rect();
    if (rc.isEmpty() || target.isEmpty()) return QImage();
    // The smallest copy with at least the target's pixels along both axes.
    int nShift = 0;
    while (int64_t(target.width()) << (nShift + 1) <= rc.width() &&
           int64_t(target.height()) << (nShift + 1) <= rc.height())
        ++nShift;
    while (int(m_copies.size()) <= nShift) m_copies.push_back(Halved(m_copies.back()));
    return ScaleFromCopy(m_copies[nShift], nShift, rc, target);
}
