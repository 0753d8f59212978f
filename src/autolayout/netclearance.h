#pragma once

#include <QPoint>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "autolayout/netspanindex.h"
#include "autolayout/rectgrid.h"
#include "containers/pointermap.h"
#include "containers/pointerset.h"
#include "model/diagramrect.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;
struct ViewContext;

// A text a block draws beside itself (its label, comment or legends), where it lies.
struct BlockText {
    const CBlockObj* pBlock;
    DiagramRect rc;
    // Its parameter legends, which the lines into the block keep off too
    // but where they run into their pins.
    bool bLegend = false;
};

// Appends the texts the block draws beside itself, those it draws none of left out.
void AppendDrawnTexts(const CBlockObj& block, const ViewContext& view, std::vector<BlockText>& texts);

// The net a line belongs to (see NetKey).
NetKey NetOfLine(const CConnectLineObj& line);

// Whether a straight stretch and a route of another net would read as one:
// a stretch of the route along it within nApart across, or an end of
// either within nApart of the other (crossing square is fine).
bool ReadsAsOneWithRoute(QPoint a, QPoint b, const std::vector<QPoint>& route, int nApart);

// Units of free line kept between the lines of two nets on one horizontal
// or vertical: closer, the one reads as running on into the other.
constexpr int kFreeLine = 10;

// Whether a route keeps a diagram readable, for the routes the program
// draws itself: it runs across no block, over no connector it does not end
// at (its mark and pin stub count as a text of its own), over no text of a
// block it does not join nor over the legends of one it joins but in the row into its
// pin there, and apart from the lines of every other net: no stretch along
// one of theirs, none of its points (bends, ends and so junction dots) on
// one of their lines, nor one of theirs on it, and none on the line of one
// of theirs, across or down, within kFreeLine units of it (the two would
// read as one line continued). Lines of the same net may share stretches.
// Blocks, texts and lines are looked up by place.
class CNetClearance {
public:
    // The document's blocks with the texts they draw (measured once by the
    // caller); its lines are added as their routes are settled.
    CNetClearance(const CDorvaDoc& doc, const std::vector<BlockText>& texts);

    // The line's present route among the lines kept apart from, or no more.
    // Its net is taken as it is added: the ends of a listed line stay (a
    // change of one removes the line first and adds it after).
    void AddLine(const CConnectLineObj* pLine);
    void RemoveLine(const CConnectLineObj* pLine);
    // Takes in the blocks appended to the document since, with what they
    // draw beside themselves, and the lines appended since (those of
    // connector pairs).
    void Sync(const ViewContext& view);
    // Files the block again where it stands now, with what it draws beside
    // itself: a connector that moved.
    void TakeMoveOf(const CBlockObj& block, const ViewContext& view);
    bool IsListed(const CConnectLineObj* pLine) const { return m_lines.Contains(pLine); }

    // Whether the stretch of a route for the line runs into a block, over a
    // text of a block other than its ends or over the legend of one of its
    // ends away from its pin, as IsClearRoute finds it:
    // every stretch that takes it in does too.
    bool MeetsBlockOrText(const CConnectLineObj& line, QPoint a, QPoint b) const;
    // Whether the route, drawn for the line, keeps clear of blocks (as the
    // crossing test widens them), of the texts of blocks other than its
    // ends and the legends of its ends away from its pins, and of other
    // nets' lines by more than nApart units and off their lines by more than
    // kFreeLine units.
    bool IsClearRoute(const CConnectLineObj& line, const std::vector<QPoint>& route, int nApart) const;

    // A line tries many routes, and the stretches of each in one place (the
    // row out of its output, the row into its input) lie in one box: what
    // they could meet is gathered once for all of them and each is judged
    // as IsClearRoute judges it, without a search of the diagram each.
    // Here for stretches with both ends in the box from ptLow to ptHigh
    // (its edges included): the blocks, texts and other nets' segments near it.
    class Nearby {
    public:
        // Holds nothing until Near gathers into it; keeps the room of its
        // lists for the next gathering: a pass gathers for thousands of rows.
        Nearby() = default;
        // Whether IsClearRoute would pass the stretch from a to b.
        bool IsClearStretch(QPoint a, QPoint b) const;
        // Whether the stretch continues a line of another net on its own
        // line, as AnyOtherNetInLine finds it.
        bool ContinuesOtherNet(QPoint a, QPoint b) const;
        // Whether the two hold the same, the segments in any order: for the
        // tests that compare two ways of gathering.
        bool IsSameAs(const Nearby& other) const;

    private:
        friend class CNetClearance;

        const CNetClearance* m_pClearance = nullptr;
        const CConnectLineObj* m_pLine = nullptr;
        int m_nApart = 0;
        std::vector<DiagramRect> m_blocks;  // as the crossing test widens them
        std::vector<DiagramRect> m_texts;   // of blocks other than the line's ends
        // The legends of the line's ends, each with the line's end at its block.
        std::vector<std::pair<DiagramRect, QPoint>> m_ownLegends;
        std::vector<CNetSpanIndex::Segment> m_segments;  // of other nets
        // Where the box is one row: the x, in order and each once, of the
        // other nets' verticals that run more than nApart past it above and
        // below. A stretch along the row crosses such a one square unless an
        // end of the stretch comes within nApart of it; a row between two
        // columns of blocks may cross hundreds.
        std::vector<int> m_crossers;
        // A slanted segment of another net is near (only a damaged file has
        // one): each stretch is then judged by a search of the diagram.
        bool m_bSlantedNear = false;
        // Where the box is one row: the ranges of the other nets' segments
        // on the row that reach within kFreeLine of the box, which a stretch
        // along the row continues where they reach within kFreeLine of it.
        bool m_bRow = false;
        std::vector<std::pair<int, int>> m_inLine;
    };
    // The verticals a line tries between one top and one bottom: the other
    // nets' segments across near them, which a search for each would find
    // by reading every row the vertical passes, are gathered once for all
    // of them, and each is judged as IsClearRoute judges it.
    class Verticals {
    public:
        // Holds nothing until NearVerticals gathers into it; keeps the room
        // of its list for the next gathering.
        Verticals() = default;
        // Whether IsClearRoute would pass the stretch from (x, top) to (x,
        // bottom), in either way, for an x from the left to the right given.
        bool IsClearStretch(QPoint a, QPoint b) const;

    private:
        friend class CNetClearance;

        const CNetClearance* m_pClearance = nullptr;
        const CConnectLineObj* m_pLine = nullptr;
        NetKey m_net;
        int m_nApart = 0;
        CNetSpanIndex::AcrossNearVerticals m_across;
    };
    // Gathers into verticals, in place of what it held, what the line's
    // verticals from x nLeft to nRight between y nTop and nBottom could meet.
    void NearVerticals(const CConnectLineObj& line, int nLeft, int nRight, int nTop, int nBottom, int nApart,
                       Verticals& verticals) const;

    // Gathers into nearby, in place of what it held, what stretches of the line in the box could meet.
    void Near(const CConnectLineObj& line, QPoint ptLow, QPoint ptHigh, int nApart, Nearby& nearby) const;
    // The same gathering with the other nets' segments found by a look at
    // every segment of every listed line: for the tests that compare the two.
    void NearSegmentBySegment(const CConnectLineObj& line, QPoint ptLow, QPoint ptHigh, int nApart,
                              Nearby& nearby) const;

    // Whether a route for a line of the net, not drawn yet, keeps apart
    // from the lines of every other net by more than nApart units, and off
    // their lines by more than kFreeLine units.
    bool IsApartFromOtherNets(const std::vector<QPoint>& route, const NetKey& net, int nApart) const;
    // Whether the line as it runs keeps apart from other nets' lines (by
    // any distance) and off the texts of blocks other than its ends.
    bool IsReadable(const CConnectLineObj& line) const;

    // Whether the stretch from a to b comes within nApart of a line of
    // another net than the given one, as the tests above ask it.
    bool NearOtherNet(QPoint a, QPoint b, const NetKey& net, int nApart) const;
    // The same answer found by judging each segment that meets the stretch
    // widened, one by one: for the tests that compare the two.
    bool NearOtherNetSegmentBySegment(QPoint a, QPoint b, const NetKey& net, int nApart) const;

private:
    void AddBlock(const CBlockObj* pBlock);
    void AddText(const BlockText& text);
    bool MeetsBlock(QPoint a, QPoint b) const;
    bool MeetsText(QPoint a, QPoint b, const CConnectLineObj& line, int nWiden) const;
    // Whether the stretch, drawn over rc, crosses the legend of a block the
    // line joins other than in the row into the line's pin there.
    bool MeetsOwnLegend(QPoint a, QPoint b, const CConnectLineObj& line, const DiagramRect& rc) const;
    // The legends of the line's ends that meet the rectangle, into legends.
    void OwnLegendsMeeting(const CConnectLineObj& line, const DiagramRect& rc,
                           std::vector<std::pair<DiagramRect, QPoint>>& legends) const;
    // Whether a stretch of the line keeps clear as a route must: of the
    // other nets' lines, as isNearOtherNet() tells, then of blocks and texts.
    template <class IsNearOtherNet>
    bool IsClearStretchBy(QPoint a, QPoint b, const CConnectLineObj& line,
                          IsNearOtherNet isNearOtherNet) const;
    // Whether a slanted segment of another net reads as one with the stretch.
    // (Only a damaged file has one: the rectangle to look in is made only then.)
    bool NearOtherNetSlanted(QPoint a, QPoint b, const NetKey& net, int nApart) const;
    // Whether a slanted segment of another net may meet the rectangle.
    bool IsSlantedNear(const DiagramRect& rc, const NetKey& net) const;
    // What Near gathers, the other nets' segments meeting a rectangle
    // appended by appendSegments(rc, net, pRow) into nearby.m_segments
    // (for a row, its crossers into the row's list or among the segments).
    template <class AppendSegments>
    void Gather(const CConnectLineObj& line, QPoint ptLow, QPoint ptHigh, int nApart, Nearby& nearby,
                AppendSegments appendSegments) const;

    const CDorvaDoc& m_doc;
    // The blocks and the texts (by the block that draws each) in cells
    // narrow and tall, for stretches down, and once more in cells wide and
    // low, for stretches across and the rows Near gathers: a long stretch
    // reads the few cells along it, not many cells across it and what they hold.
    CRectGrid m_blocks{5, 9};
    CRectGrid m_texts{5, 9};
    CRectGrid m_blockRows{10, 5};
    CRectGrid m_textRows{10, 4};
    // What each connector is filed as, which a move of it takes out again:
    // its body as widened and its texts (its ink, label, comment and
    // legends). Without it a move would chain every entry of the grids by owner.
    struct FiledConnector {
        DiagramRect rcBody;
        std::array<DiagramRect, 4> texts;
        size_t nTexts = 0;
    };
    static constexpr uint32_t kNotConnector = UINT32_MAX;
    // The blocks taken in, each with the place of its filing in m_filedConnectors or kNotConnector.
    CPointerMap<const CBlockObj*, uint32_t> m_blocksTaken;
    std::vector<FiledConnector> m_filedConnectors;
    // What a block appended to the document draws, its room kept: a pass
    // syncs after each of hundreds of pairs.
    std::vector<BlockText> m_appendedTexts;
    // The parameter legends by the block that draws them, looked up for
    // every stretch judged: in one array, not a node each.
    CPointerMap<const CBlockObj*, DiagramRect> m_legends;
    // The slanted segments (only a damaged file has one) by their SegmentRect, with their lines.
    CRectGrid m_slantedSegments;
    // The segments across and down by net, for NearOtherNet and Near.
    CNetSpanIndex m_netSpans;
    CPointerSet m_lines;
    // The listed lines with a slanted segment (only a damaged file has one).
    CPointerSet m_slantedLines;
};
