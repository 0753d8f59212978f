#pragma once

// What the spot search of a separation's connectors judges beyond the spot
// itself: the line each connector is to get, routed as a connection is
// drawn, and the label it is to be drawn with. A pair stands clear of the
// blocks it joins when its lines run through no block they join and over no
// label of theirs, and its labels meet no block and no line.

#include <QPoint>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "autolayout/stretchverdicts.h"
#include "model/blockobj.h"
#include "model/diagramrect.h"

class CConnectLineObj;
class CDorvaDoc;

// Units the line of a connector placed keeps from the lines of other nets.
constexpr int kConnectorLineApart = 2;
// Where a connector stands when it is made, from the end of the pin it is
// to be wired to: a Male right of an output, a Female left of an input.
constexpr QPoint kMaleBesideOutput(20, -5);
constexpr QPoint kFemaleBesideInput(-35, -5);

// Units a connector's line keeps from its pins before it turns, and from
// one vertical it tries to the next: one more than it keeps from other nets.
constexpr int kPairStub = 5;
constexpr int kPairTrackPitch = kConnectorLineApart + 1;

// The verticals other than the middle one that a line from an output at
// ptOutput to an input at ptInput right of it may run down, nearest the
// middle first, into xs; none where the pins are level or too close.
void VerticalsBesideMiddle(QPoint ptOutput, QPoint ptInput, std::vector<int>& xs);
// The first of them for which isWanted holds, each asked in that order
// until one does: a spot search takes the first clear one of many.
template <class Pred>
std::optional<int> FirstVerticalBesideMiddle(QPoint ptOutput, QPoint ptInput, Pred isWanted) {
    if (ptOutput.y() == ptInput.y()) return std::nullopt;
    const int nLow = ptOutput.x() + kPairStub;
    const int nHigh = ptInput.x() - kPairStub;
    const int nMiddle = ptOutput.x() + (ptInput.x() - ptOutput.x()) / 2;
    for (int k = 1; nMiddle - k * kPairTrackPitch >= nLow || nMiddle + k * kPairTrackPitch <= nHigh; ++k)
        for (const int x : {nMiddle - k * kPairTrackPitch, nMiddle + k * kPairTrackPitch})
            if (x >= nLow && x <= nHigh && isWanted(x)) return x;
    return std::nullopt;
}
// The verticals such a line may run down counted from the input, nearest it
// first: the lines into the pins of one block, which start at one x, find
// them a pitch apart.
void VerticalsFromInput(QPoint ptOutput, QPoint ptInput, std::vector<int>& xs);
// The route from the first point to the second down the vertical at x.
void RouteDown(QPoint ptFirst, QPoint ptSecond, int x, std::vector<QPoint>& route);

// A block as a line keeps clear of it: its body, the stubs of its pins
// (from the line end at the centre of a pin's rectangle to the body's
// edge) and the label drawn above it. A route runs through the body where
// it has a point inside it (not on its edge), over a stub where it touches
// it, and over the label where it meets it as RouteMeets tells.
struct BlockKeepOut {
    struct Stub {
        int nPin;
        QPoint ptFrom, ptTo;  // on one horizontal
    };
    // One for each pin at most: held in place, since a placement makes a
    // keep-out of the connector and of the block it joins, and copies them.
    class Stubs {
    public:
        void push_back(const Stub& stub) { m_stubs[m_nCount++] = stub; }
        Stub* begin() { return m_stubs.data(); }
        Stub* end() { return m_stubs.data() + m_nCount; }
        const Stub* begin() const { return m_stubs.data(); }
        const Stub* end() const { return m_stubs.data() + m_nCount; }

    private:
        std::array<Stub, kPinSlots> m_stubs{};
        size_t m_nCount = 0;
    };
    DiagramRect rcBody;
    Stubs stubs;
    DiagramRect rcLabel;  // empty when the block has no label
    // The body and the stubs within these bounds, edges included: a segment
    // outside them meets neither, and the stubs of a block of many pins are
    // not looked at one by one.
    DiagramRect rcReach;

    static BlockKeepOut Of(const CBlockObj& block, const DiagramRect& rcLabel);
    BlockKeepOut Moved(QPoint by) const;
    // The route runs through the body, over the stub of a pin other than
    // nOwnPin (the pin the route ends at; none: -1) or over the label, the
    // block moved by the shift: as Moved(by).IsMetBy tells, with no copy.
    bool IsMetBy(const std::vector<QPoint>& route, int nOwnPin = -1, QPoint by = {}) const;
};

// A segment of the route, widened by 2 across its direction, overlaps the rectangle.
bool RouteMeets(const std::vector<QPoint>& route, const DiagramRect& rc);

// The route a connection between two pins gets when it is drawn from the
// first to the second: the four-point route through the middle, then both
// ends routed off their pins (CDorvaDoc::MoveLineEnd), the first end first.
// Made in the line given, whose ends, pins and route it sets: a search that
// judges many routes makes them all in one line, reusing its storage.
const std::vector<QPoint>& RouteAsDrawn(CDorvaDoc& doc, CConnectLineObj& line, QPoint ptFirst, int nFirstPin,
                                        QPoint ptSecond, int nSecondPin);

// What a spot search fills as it judges the spots, kept with its storage
// for the next search: a pass places thousands of connectors, and a
// search then allocates nothing for them.
struct SpotSearchStorage {
    CStretchVerdicts stretches;
    std::vector<QPoint> stretch;  // the one stretch asked about
    std::vector<QPoint> apart;    // a route down another vertical
    std::vector<int8_t> pinRowVerdicts;
    std::vector<std::pair<int, int>> femalesBeside;
    std::vector<DiagramRect> rowsBeside;
    // Whether the spot last taken was clear in every way the search judges.
    bool bTookClear = false;
    std::vector<CConnectLineObj*> atPin;
    // What the lines keep clear of at each block other than a connector
    // that a pass's connectors join, kept for the pass: such a block keeps
    // its place and its label while connectors come beside it, and most
    // are joined by several. Forgotten when a pass begins and ends.
    std::unordered_map<const CBlockObj*, BlockKeepOut> joinedKeepOuts;
};

// The pair a separation is making, noted as its connectors are made and
// placed: for each connector the block pin its line is to begin at, and
// once the first of them stands, where it stands and the line it is to get,
// which the second keeps clear of as it keeps clear of its own.
class CPairInPlacing {
public:
    // The connector, made for the line, is to be wired to the pin of the block (none: not judged).
    void NoteConnector(const CConnectLineObj& line, const CBlockObj& connector, CDorvaDoc& doc,
                       const CBlockObj* pBlock, int nPin);

    // Where a connector of the pair is to be wired: the pin and its block
    // (which stays while the pair is placed; what its line keeps clear of is
    // worked out once a route is to be judged).
    struct Join {
        QPoint ptPin;
        int nPin = -1;
        const CBlockObj* pBlock = nullptr;
    };
    // The connector standing, with the route of its line.
    struct Placed {
        BlockKeepOut connector;
        std::vector<QPoint> route;
    };
    // The join noted for the connector, and its partner when that stands; none for another connector.
    const Join* JoinOf(const CBlockObj& connector) const;
    const Placed* PartnerOf(const CBlockObj& connector) const;
    // The connector stands: its partner is judged against it; once both stand the pair is done.
    void SetPlaced(const CBlockObj& connector, Placed placed);

private:
    std::optional<size_t> SlotOf(const CBlockObj& connector) const;

    // Compared only, never followed: the line being separated and its two connectors.
    const CConnectLineObj* m_pLine = nullptr;
    std::array<const CBlockObj*, 2> m_connectors{};
    std::array<std::optional<Join>, 2> m_joins;
    std::array<std::optional<Placed>, 2> m_placed;
};
