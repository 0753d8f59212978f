#pragma once

#include <QPoint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/diagramrect.h"
#include "view/rectgrid.h"
#include "view/segmentindex.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;
struct ViewContext;

// A text a block draws beside itself (its label, comment or legends), where it lies.
struct BlockText {
    const CBlockObj* pBlock;
    DiagramRect rc;
};

// The output a line leaves, which names its net: the lines from one output
// pin are one net. A line with no end on an output is a net of its own.
using NetKey = std::pair<const void*, int>;
NetKey NetOfLine(const CConnectLineObj& line);

// Whether a route keeps a diagram readable, for the routes the program
// draws itself: it runs across no block, over no text of a block it does
// not join, and apart from the lines of every other net: no stretch along
// one of theirs, none of its points (bends, ends and so junction dots) on
// one of their lines, nor one of theirs on it. Lines of the same net may
// share stretches. Blocks, texts and lines are looked up by place.
class CNetClearance {
public:
    // The document's blocks with the texts they draw (measured once by the
    // caller); its lines are added as their routes are settled.
    CNetClearance(const CDorvaDoc& doc, const std::vector<BlockText>& texts);

    // The line's present route among the lines kept apart from, or no more.
    void AddLine(const CConnectLineObj* pLine);
    void RemoveLine(const CConnectLineObj* pLine);
    // Takes in the blocks appended to the document since, with what they
    // draw beside themselves, and the lines appended since (those of
    // connector pairs).
    void Sync(const ViewContext& view);
    bool IsListed(const CConnectLineObj* pLine) const { return m_lines.count(pLine) != 0; }

    // Whether the route, drawn for the line, keeps clear of blocks (as the
    // crossing test widens them), of the texts of blocks other than its
    // ends, and of other nets' lines by more than nApart units.
    bool IsClearRoute(const CConnectLineObj& line, const std::vector<QPoint>& route, int nApart) const;
    // Whether a route for a line of the net, not drawn yet, keeps apart
    // from the lines of every other net by more than nApart units.
    bool IsApartFromOtherNets(const std::vector<QPoint>& route, const NetKey& net, int nApart) const;
    // Whether the line as it runs keeps apart from other nets' lines (by
    // any distance) and off the texts of blocks other than its ends.
    bool IsReadable(const CConnectLineObj& line) const;

private:
    void AddBlock(const CBlockObj* pBlock);
    void AddText(const BlockText& text);
    bool MeetsBlock(QPoint a, QPoint b) const;
    bool MeetsText(QPoint a, QPoint b, const CConnectLineObj& line, int nWiden) const;
    bool NearOtherNet(QPoint a, QPoint b, const NetKey& net, int nApart) const;

    const CDorvaDoc& m_doc;
    CRectGrid m_blocks{5, 9};
    std::unordered_set<const CBlockObj*> m_blockSet;
    CRectGrid m_texts;  // by the block that draws each
    CSegmentIndex m_segments;
    std::unordered_set<const CConnectLineObj*> m_lines;
};
