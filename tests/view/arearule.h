#pragma once

// The one rule of what lies inside the drawing area, written apart from the
// production code's own checks.

#include <QPoint>
#include <QSize>
#include <optional>
#include <sstream>
#include <string>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

// Where an object of the diagram breaks the drawing-area rule, told for a person.
struct AreaBreach {
    std::string kind;    // the object and the edge it passes, e.g. "block past the right edge"
    std::string detail;  // which object, where and how large, against which area
};

// The drawing-area rule: with W and H the width and height of m_rcExtent, a
// block lies in [0, W) x [0, H) with its far edges (x + width, y + height)
// still before W and H; a comment's box, whose last pixel is x + width - 1,
// ends before W and H; every route point of every line lies in [0, W) x [0, H).
inline std::optional<AreaBreach> FindAreaBreach(const CDorvaDoc& doc) {
    const int nW = doc.m_rcExtent.right - doc.m_rcExtent.left;
    const int nH = doc.m_rcExtent.bottom - doc.m_rcExtent.top;
    const auto edgePassed = [nW, nH](int nLeft, int nTop, int nRight, int nBottom) -> const char* {
        if (nLeft < 0) return "left";
        if (nTop < 0) return "top";
        if (nRight >= nW) return "right";
        if (nBottom >= nH) return "bottom";
        return nullptr;
    };
    const auto area = [nW, nH] {
        std::ostringstream s;
        s << " in the area " << nW << "x" << nH;
        return s.str();
    };
    for (const auto& p : doc.m_listObjects) {
        const CBlockObj& b = *p;
        const QPoint pt = b.m_ptPos;
        if (const char* pszEdge = edgePassed(pt.x(), pt.y(), pt.x() + b.m_nWidth, pt.y() + b.m_nHeight)) {
            std::ostringstream s;
            s << "block " << b.m_nType << " #" << b.m_nNumber << " at (" << pt.x() << "," << pt.y()
              << ") size " << b.m_nWidth << "x" << b.m_nHeight << area();
            return AreaBreach{std::string("block past the ") + pszEdge + " edge", s.str()};
        }
    }
    for (const auto& p : doc.m_listComments) {
        const CBlockComment& c = *p;
        const QPoint pt = c.m_ptPos;
        const QSize size = c.m_sizeBox;
        if (const char* pszEdge =
                edgePassed(pt.x(), pt.y(), pt.x() + size.width() - 1, pt.y() + size.height() - 1)) {
            std::ostringstream s;
            s << "comment \"" << c.m_strText.toStdString() << "\" at (" << pt.x() << "," << pt.y()
              << ") size " << size.width() << "x" << size.height() << area();
            return AreaBreach{std::string("comment past the ") + pszEdge + " edge", s.str()};
        }
    }
    for (size_t i = 0; i < doc.m_listLines.size(); ++i) {
        const CConnectLineObj& line = *doc.m_listLines[i];
        for (const QPoint& pt : line.m_route) {
            if (const char* pszEdge = edgePassed(pt.x(), pt.y(), pt.x(), pt.y())) {
                std::ostringstream s;
                s << "line " << i << " from #" << line.m_nSrcNumber << " pin " << line.m_nSrcPin << " to #"
                  << line.m_nDstNumber << " pin " << line.m_nDstPin << ": route point (" << pt.x() << ","
                  << pt.y() << ") of";
                for (const QPoint& q : line.m_route) s << " (" << q.x() << "," << q.y() << ")";
                s << area();
                return AreaBreach{std::string("line point past the ") + pszEdge + " edge", s.str()};
            }
        }
    }
    return std::nullopt;
}
