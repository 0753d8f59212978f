#pragma once

// Whether every text a block draws beside itself (its label, comment and
// parameter legends) keeps its place: inside the drawing area and off every
// other block, judged by the ink the view draws where they meet.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <sstream>
#include <string>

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

// The first text a block draws (its label, comment or legends) that passes
// the drawing area, or lies over another block: its ink inside the other's
// body, or where the other's text has ink too. Told for a person; empty when
// every text keeps its place. Connectors count as blocks.
inline std::string TextOutOfPlace(const CDorvaDoc& doc, const ViewContext& view) {
    constexpr const char* kWhat[] = {"label", "comment", "legend"};
    const DiagramRect& area = doc.m_rcExtent;
    for (const auto& pBlock : doc.m_listObjects) {
        const std::array<DiagramRect, 3> texts = DrawnTexts(*pBlock, view);
        for (size_t t = 0; t < texts.size(); ++t) {
            const DiagramRect& text = texts[t];
            if (text.IsEmpty()) continue;
            const std::string strText =
                std::string("the ") + kWhat[t] + " " + RectText(text) + " of " + Named(*pBlock);
            if (text.left < area.left || text.top < area.top || text.right > area.right ||
                text.bottom > area.bottom)
                return strText + " passes the drawing area " + RectText(area);
            for (const auto& pOther : doc.m_listObjects) {
                if (pOther == pBlock) continue;
                DiagramRect body;
                pOther->GetBodyRect(body);
                body = body.Normalized();
                if (text.Intersects(body) && DrawsInkIn(*pBlock, view, Common(text, body)))
                    return strText + " lies over the body " + RectText(body) + " of " + Named(*pOther);
                const std::array<DiagramRect, 3> others = DrawnTexts(*pOther, view);
                for (size_t o = 0; o < others.size(); ++o) {
                    if (others[o].IsEmpty() || !text.Intersects(others[o])) continue;
                    const DiagramRect both = Common(text, others[o]);
                    if (DrawsInkIn(*pBlock, view, both) && DrawsInkIn(*pOther, view, both))
                        return strText + " lies over the " + kWhat[o] + " " + RectText(others[o]) + " of " +
                               Named(*pOther);
                }
            }
        }
    }
    return "";
}

}  // namespace textplaces
