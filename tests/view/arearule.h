#pragma once

// The one rule of what lies inside the drawing area, written apart from the
// production code's own checks: the objects, and the labels and comments
// drawn above the blocks.

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "model/blockcomment.h"
#include "model/blockmale.h"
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

// A breach told for a person; empty for none.
inline std::string BreachText(const std::optional<AreaBreach>& breach) {
    return breach ? breach->kind + ": " + breach->detail : std::string();
}

// The first object outside the drawing area, described; empty when everything lies inside.
inline std::string FirstOutside(const CDorvaDoc& doc) { return BreachText(FindAreaBreach(doc)); }

// The number label drawn above a block: its text and how far above the
// block's top its own top lies.
struct BlockLabel {
    QString strText;
    int nAbove = 0;
};

// The label of the blocks the edits place, as the drawing makes it: a
// function block's "B" and its number (and name), 16 above it; a
// connector's the name of the block that feeds its pair (with "/" and that
// block's pin for the male half), 12 above it. None for other blocks, and
// for a connector whose pair lost its line.
inline std::optional<BlockLabel> LabelOfBlock(const CDorvaDoc& doc, const CBlockObj& b) {
    const bool bMale = b.IsKindOfClass("CBlockMale");
    if (bMale || b.IsKindOfClass("CBlockFemale")) {
        const int nPartner =
            bMale ? b.m_nNumber + kConnectorPartnerOffset : b.m_nNumber - kConnectorPartnerOffset;
        const CBlockObj* pPartner = doc.FindObjectByNumber(nPartner);
        const CConnectLineObj* pLine = pPartner ? doc.FindLineIntoConnector(pPartner) : nullptr;
        const CBlockObj* pFeed =
            pLine ? (pLine->m_pSrc ? pLine->m_pSrc : doc.FindObjectByNumber(pLine->m_nSrcNumber)) : nullptr;
        if (!pFeed) return std::nullopt;
        const QString strName = doc.FormatOperandName(pFeed);
        return BlockLabel{bMale ? strName + QStringLiteral("/%1").arg(pLine->m_nSrcPin) : strName, 12};
    }
    const int t = b.m_nType;
    if ((t >= 300 && t <= 599) || (t >= 800 && t <= 910)) {
        const QString strName = b.m_strName.isEmpty() ? QString() : QLatin1Char(' ') + b.m_strName;
        return BlockLabel{QStringLiteral("B%1").arg(b.m_nNumber - 9000) + strName, 16};
    }
    return std::nullopt;
}

// The first block whose label, 12 high and 6 wide a character, centred on
// the block, does not lie inside the drawing area.
inline std::optional<AreaBreach> FindLabelBreach(const CDorvaDoc& doc) {
    const int nW = doc.m_rcExtent.right - doc.m_rcExtent.left;
    const int nH = doc.m_rcExtent.bottom - doc.m_rcExtent.top;
    for (const auto& p : doc.m_listObjects) {
        const CBlockObj& b = *p;
        const std::optional<BlockLabel> label = LabelOfBlock(doc, b);
        if (!label || label->strText.isEmpty()) continue;
        const int nTextWidth = 6 * int(label->strText.size());
        const int nLeft = b.m_ptPos.x() + (b.m_nWidth - nTextWidth) / 2;
        const int nTop = b.m_ptPos.y() - label->nAbove;
        const char* pszEdge = nLeft < 0                 ? "left"
                              : nTop < 0                ? "top"
                              : nLeft + nTextWidth > nW ? "right"
                              : nTop + 12 > nH          ? "bottom"
                                                        : nullptr;
        if (!pszEdge) continue;
        std::ostringstream s;
        s << "label \"" << label->strText.toStdString() << "\" of block " << b.m_nType << " #" << b.m_nNumber
          << " at (" << b.m_ptPos.x() << "," << b.m_ptPos.y() << ") size " << b.m_nWidth << "x" << b.m_nHeight
          << " drawn at (" << nLeft << "," << nTop << ") size " << nTextWidth << "x12 in the area " << nW
          << "x" << nH;
        return AreaBreach{std::string("label past the ") + pszEdge + " edge", s.str()};
    }
    return std::nullopt;
}

// The first block whose comment, drawn above it, does not lie inside the
// drawing area. A block shows its comment from its left edge, 6 wide a
// character of its longest line, each line 12 high: the last line 24 above
// the block's top, each earlier line (the text breaks at "\r\n") 12 higher.
inline std::optional<AreaBreach> FindCommentBreach(const CDorvaDoc& doc) {
    const int nW = doc.m_rcExtent.right - doc.m_rcExtent.left;
    const int nH = doc.m_rcExtent.bottom - doc.m_rcExtent.top;
    for (const auto& p : doc.m_listObjects) {
        const CBlockObj& b = *p;
        if (!b.m_bShowComment || b.m_strComment.isEmpty()) continue;
        const QStringList lines = b.m_strComment.split(QStringLiteral("\r\n"));
        qsizetype nLongest = 0;
        for (const QString& line : lines) nLongest = std::max(nLongest, line.size());
        const int nLeft = b.m_ptPos.x();
        const int nRight = nLeft + 6 * int(nLongest);
        const int nTop = b.m_ptPos.y() - 24 - 12 * int(lines.size() - 1);
        const int nBottom = b.m_ptPos.y() - 12;
        const char* pszEdge = nLeft < 0      ? "left"
                              : nTop < 0     ? "top"
                              : nRight > nW  ? "right"
                              : nBottom > nH ? "bottom"
                                             : nullptr;
        if (!pszEdge) continue;
        QString strText = b.m_strComment;
        strText.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
        strText.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
        std::ostringstream s;
        s << "comment \"" << strText.toStdString() << "\" (" << lines.size() << " lines) of block "
          << b.m_nType << " #" << b.m_nNumber << " at (" << b.m_ptPos.x() << "," << b.m_ptPos.y()
          << ") drawn at (" << nLeft << "," << nTop << ")-(" << nRight << "," << nBottom << ") in the area "
          << nW << "x" << nH;
        return AreaBreach{std::string("block comment past the ") + pszEdge + " edge", s.str()};
    }
    return std::nullopt;
}
