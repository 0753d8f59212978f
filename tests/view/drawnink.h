#pragma once

// What blocks put on the page, painted by their own drawing as the view and
// the print draw them: whether any of it lies outside the drawing area, and
// whether a block at its place draws the very pixels it draws in the middle
// of the area.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"
#include "platform/dc.h"

// Far enough past each edge for any legend, label or comment.
constexpr int kInkMargin = 200;

// The blocks drawn (only them, or only pBlock) on a white image reaching
// kInkMargin past each side of the area; the image's (0, 0) is the area's
// (-kInkMargin, -kInkMargin).
inline QImage PaintedBlocks(const CDorvaDoc& doc, const ViewContext& view, CBlockObj* pBlock = nullptr) {
    const QSize area = doc.m_rcExtent.Size();
    QImage image(area + QSize(2 * kInkMargin, 2 * kInkMargin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(kInkMargin, kInkMargin);
    DeviceContext dc(painter);
    if (pBlock)
        pBlock->Draw(view, dc, 0, Qt::black);
    else
        for (const auto& p : doc.m_listObjects) p->Draw(view, dc, 0, Qt::black);
    return image;
}

// Pixels the blocks draw outside the area, and where the first one lies.
struct InkOutside {
    int nPixels = 0;
    std::string where;
};
inline InkOutside PaintedInkOutside(const CDorvaDoc& doc, const ViewContext& view) {
    const QImage image = PaintedBlocks(doc, view);
    const QRect inside(QPoint(kInkMargin, kInkMargin), doc.m_rcExtent.Size());
    InkOutside ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool bRowInside = y >= inside.top() && y <= inside.bottom();
        for (int x = 0; x < image.width(); ++x) {
            if (bRowInside && x == inside.left()) x = inside.right() + 1;
            if (x >= image.width() || (pRow[x] & 0xFFFFFF) == 0xFFFFFF) continue;
            if (ink.nPixels++ == 0)
                ink.where = "first at (" + std::to_string(x - kInkMargin) + "," +
                            std::to_string(y - kInkMargin) + ")";
        }
    }
    return ink;
}

// A block drawn where it stands, as the area shows it (cut at its edges),
// against the same block drawn in the middle of the area, moved back.
struct DrawnComparison {
    std::string strDifference;  // empty when every pixel is the same
    int nLegendPixels = 0;      // pixels of the legend colour, drawn in the middle
    int nRightmost = -1;        // the rightmost pixel drawn where it stands
};
inline DrawnComparison CompareWithMiddle(const CDorvaDoc& doc, CBlockObj& block, const ViewContext& view) {
    const QRect area(QPoint(0, 0), doc.m_rcExtent.Size());
    const QPoint ptAt = block.m_ptPos;
    const QImage at = PaintedBlocks(doc, view, &block);
    block.m_ptPos = QPoint(area.width() / 2, area.height() / 2);
    const QImage middle = PaintedBlocks(doc, view, &block);
    const QPoint shift = block.m_ptPos - ptAt;
    block.m_ptPos = ptAt;
    constexpr QRgb kLegend = 0x408040;  // the legends' colour
    constexpr QRgb kWhite = 0xFFFFFF;
    DrawnComparison c;
    int nDiffering = 0;
    for (int y = 0; y < middle.height(); ++y) {
        const QRgb* pMiddle = reinterpret_cast<const QRgb*>(middle.constScanLine(y));
        // The row of the block where it stands that this row shows, if the area has it.
        const int yArea = y - kInkMargin - shift.y();
        const QRgb* pAt = yArea >= 0 && yArea < area.height()
                              ? reinterpret_cast<const QRgb*>(at.constScanLine(yArea + kInkMargin))
                              : nullptr;
        for (int x = 0; x < middle.width(); ++x) {
            const QRgb m = pMiddle[x] & kWhite;
            if (m == kLegend) ++c.nLegendPixels;
            const int xArea = x - kInkMargin - shift.x();
            const bool bInside = pAt && xArea >= 0 && xArea < area.width();
            const QRgb a = bInside ? pAt[xArea + kInkMargin] & kWhite : kWhite;
            if (a != kWhite) c.nRightmost = std::max(c.nRightmost, xArea);
            if (a == m) continue;
            if (nDiffering++ == 0)
                c.strDifference =
                    "first differing pixel at (" + std::to_string(xArea) + "," + std::to_string(yArea) + ")";
        }
    }
    if (nDiffering > 0) c.strDifference += ", " + std::to_string(nDiffering) + " differ";
    return c;
}
