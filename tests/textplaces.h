#pragma once

// Whether every text a block draws beside itself (its label, comment and
// parameter legends) keeps its place: inside the drawing area and off every
// other block, judged by the ink the view draws where they meet.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/viewcontext.h"
#include "platform/dc.h"

namespace textplaces {

inline std::string Named(const CBlockObj& b) {
    std::ostringstream s;
    s << "block " << b.m_nType << " #" << b.m_nNumber << " at (" << b.m_ptPos.x() << "," << b.m_ptPos.y()
      << ")";
    return s.str();
}

inline std::string RectText(const DiagramRect& rc) {
    std::ostringstream s;
    s << "(" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom << ")";
    return s.str();
}

// Where two rectangles that intersect overlap.
inline DiagramRect Common(const DiagramRect& a, const DiagramRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Whether the block, drawn as the view draws it, puts ink inside the rectangle.
inline bool DrawsInkIn(CBlockObj& block, const ViewContext& view, const DiagramRect& rc) {
    QImage image(rc.Size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-rc.left, -rc.top);
        DeviceContext dc(painter);
        block.Draw(view, dc, 0, Qt::black);
    }
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((pRow[x] & 0xFFFFFF) != 0xFFFFFF) return true;
    }
    return false;
}

// Each text a block draws (its label, comment or legends) that passes the
// drawing area, or lies over another block: its ink inside the other's body,
// or where the other's text has ink too. Told for a person, at most nMost of
// them; empty when every text keeps its place. Connectors count as blocks.
inline std::vector<std::string> TextsOutOfPlace(const CDorvaDoc& doc, const ViewContext& view,
                                                size_t nMost = SIZE_MAX) {
    constexpr const char* kWhat[] = {"label", "comment", "legend"};
    const DiagramRect& area = doc.m_rcExtent;
    // Measured once: a large diagram has thousands of blocks.
    std::vector<DiagramRect> bodies;
    std::vector<std::array<DiagramRect, 3>> drawn;
    for (const auto& p : doc.m_listObjects) {
        DiagramRect body;
        p->GetBodyRect(body);
        bodies.push_back(body.Normalized());
        drawn.push_back(DrawnTexts(*p, view));
    }
    std::vector<std::string> found;
    size_t b = 0;
    for (auto itBlock = doc.m_listObjects.begin(); itBlock != doc.m_listObjects.end(); ++itBlock, ++b) {
        CBlockObj& block = **itBlock;
        for (size_t t = 0; t < drawn[b].size() && found.size() < nMost; ++t) {
            const DiagramRect& text = drawn[b][t];
            if (text.IsEmpty()) continue;
            const std::string strText =
                std::string("the ") + kWhat[t] + " " + RectText(text) + " of " + Named(block);
            if (text.left < area.left || text.top < area.top || text.right > area.right ||
                text.bottom > area.bottom) {
                found.push_back(strText + " passes the drawing area " + RectText(area));
                continue;
            }
            size_t o = 0;
            for (auto itOther = doc.m_listObjects.begin(); itOther != doc.m_listObjects.end();
                 ++itOther, ++o) {
                if (o == b) continue;
                CBlockObj& other = **itOther;
                if (text.Intersects(bodies[o]) && DrawsInkIn(block, view, Common(text, bodies[o]))) {
                    found.push_back(strText + " lies over the body " + RectText(bodies[o]) + " of " +
                                    Named(other));
                    break;
                }
                const auto itOver =
                    std::find_if(drawn[o].begin(), drawn[o].end(), [&](const DiagramRect& rc) {
                        if (rc.IsEmpty() || !text.Intersects(rc)) return false;
                        const DiagramRect both = Common(text, rc);
                        return DrawsInkIn(block, view, both) && DrawsInkIn(other, view, both);
                    });
                if (itOver != drawn[o].end()) {
                    found.push_back(strText + " lies over the " + kWhat[itOver - drawn[o].begin()] + " " +
                                    RectText(*itOver) + " of " + Named(other));
                    break;
                }
            }
        }
    }
    return found;
}

// The first text out of place, as above; empty when every text keeps its place.
inline std::string TextOutOfPlace(const CDorvaDoc& doc, const ViewContext& view) {
    const std::vector<std::string> found = TextsOutOfPlace(doc, view, 1);
    return found.empty() ? "" : found.front();
}

}  // namespace textplaces
