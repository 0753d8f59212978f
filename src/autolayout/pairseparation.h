#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "autolayout/connectorspot.h"
#include "autolayout/netroutes.h"
#include "containers/pointermap.h"
#include "containers/pointerset.h"

class CBlockObj;
class CConnectLineObj;
class CCrossingIndex;
class CNetClearance;
class ISeparationEditor;
struct ViewContext;

// An end of a line: its point, and its block and pin where the line's
// deletion leaves the block (a connector at the second end goes with it,
// taking its pair along).
struct LineEnd {
    QPoint pt;
    CBlockObj* pBlock = nullptr;
    int nPin = -1;
};

// The end of the line at an input pin (bInput) or at an output pin: the
// first end when its pin is one, else the second; none when neither is.
std::optional<LineEnd> EndAtPin(const CConnectLineObj& line, bool bInput);

// The separation of lines into connector pairs: the pass that replaces
// every line of a whole diagram that runs across a block, or finds no route
// that reads apart from other nets, by a pair (SeparateCrossingLines), and
// the spot search of each connector a cut makes (PlaceConnector). The
// editor cuts each line through ISeparationEditor; while a pass runs, the
// pass's indexes answer where blocks, lines and texts stand.
class CPairSeparation {
public:
    explicit CPairSeparation(ISeparationEditor& editor);
    ~CPairSeparation();

    CPairSeparation(const CPairSeparation&) = delete;
    CPairSeparation& operator=(const CPairSeparation&) = delete;

    // kChainedByNet: the pairs of one output follow one another, each new
    // Male fed by the Female the output's last pair left, so that no pile of
    // Males stands beside an output read all over a large diagram.
    enum class PairFeeding { kFromOutput, kChainedByNet };
    // Replaces every line that runs across a block by a connector pair; 0.
    // The routes of the laid-out lines try the verticals the search names.
    int SeparateCrossingLines(TrackSearch search = TrackSearch::kNearMiddle,
                              PairFeeding feeding = PairFeeding::kFromOutput);

    // ---- The spot search
    // Moves the connector to the first spot in try order that is free and
    // clear (or, when none is, to the first free one; or leaves it when
    // every spot is taken). A spot is free when the spot test finds it free
    // and the label the connector is to be drawn with (strLabel, once its
    // pair is connected) lies inside the drawing area there too. It is clear
    // when that label meets no block and no line as the spot test tells, and
    // the line the connector is to get (when NoteConnectorJoin noted it), routed
    // as it will be drawn, runs through neither the block it joins nor the
    // connector, nor over their labels, nor over the partner placed before;
    // nor does the partner's line run over this connector or its label. In a
    // separation pass the line also keeps apart from other nets' lines, a
    // Female stands in the order of the pins of its block that Females feed
    // and off the rows out of its other pins with lines, and where the line
    // through the middle between its pins keeps apart from neither nets nor
    // texts, another vertical between them may: that vertical is returned,
    // for the line once it is drawn. bHalfStepsToo:
    // where no spot of the table is clear, the spots half a step off them
    // are tried for a clear one before a spot less clear is taken.
    std::optional<int> PlaceConnector(CBlockObj& connector, const QString& strLabel = QString(),
                                      bool bHalfStepsToo = false);
    // The offset (in steps of 20 units) of try nTry (0..135); a Female tries leftwards.
    static QPoint NextSpotOffset(const CBlockObj& connector, int nTry);
    bool IsSpotBlocked(const CBlockObj& connector, QPoint offset) const;
    // A connector made for the line notes the pin of the block its line is
    // to begin at, for the spot search to route that line; none for the power rail.
    void NoteConnectorJoin(const CConnectLineObj& line, const CBlockObj& connector, const CBlockObj* pBlock,
                           int nPin);
    // The line just drawn to the connector runs down the vertical at x
    // instead of the middle one, where the spot search gave one.
    void RouteDownVertical(const CBlockObj& connector, std::optional<int> x);

    // ---- What the editor asks while a pass runs
    // A pass is running: its index knows where blocks and segments stand.
    bool IsRunning() const { return m_pCrossingIndex != nullptr; }
    // The pass looks at junction dots once, on the diagram it leaves: the
    // lines given now, and those at a pin that a removed line left.
    bool DefersPrune() const { return m_pCrossingIndex && !m_bPruningNow; }
    void DeferPrune(const CConnectLineObj* pLine) { m_deferredPrune.Insert(pLine); }
    void DeferPruneAtPin(const CBlockObj* pBlock, int nPin);
    // The line left the document: nothing is deferred for it.
    void ForgetDeferred(const CConnectLineObj* pLine) { m_deferredPrune.Erase(pLine); }
    // The lines through the point as the pass's index files them (a running pass only).
    int CountLinesAt(QPoint pt) const;
    // A route segment of the line meets a block's rectangle.
    bool LineCrossesBlock(const CConnectLineObj& line) const;

    // ---- Chained pairs (a pass with PairFeeding::kChainedByNet)
    // The output ends of the Females that may feed the Male of the output's
    // next pair, the last cut first, a few at most; none when not chaining.
    std::vector<LineEnd> FemalesToChainFrom(const std::pair<const CBlockObj*, int>& output) const;
    // Whether the line from the Female to the Male, as drawn (down the
    // vertical given), would run through a block, over a text or a
    // connector, or along another net.
    bool IsChainedLineUnclear(const CBlockObj& female, const CBlockObj& male, std::optional<int> vertical);
    // The pair cut from the output left this Female, which later pairs may chain from.
    void NoteFemaleCut(const std::pair<const CBlockObj*, int>& output, CBlockObj& female);

private:
    // The connector looks for its spot again, from beside the pin its line
    // begins at (the output that drives a Male, the input a Female feeds),
    // and moves there when that spot keeps its line off the texts (bClearOnly:
    // only when the spot is clear in every way the search judges, and a
    // Male whose line reads apart from other nets by then stays); where no
    // spot of the table is clear, the spots half a step off them are tried.
    // movedBefore: the lines of the connectors moved so far, to which it adds its own when it moves.
    void PlaceConnectorAgain(CBlockObj& connector, const ViewContext& view, CNetClearance& clearance,
                             std::vector<const CConnectLineObj*>& movedBefore, bool bClearOnly = false);
    // The route for the line a connector is to get, from the pin of the
    // block given, keeps more than nApart units from the lines of other nets
    // (outside a separation pass: always).
    bool KeepsNetsApart(const std::vector<QPoint>& route, const CBlockObj& connector, const CBlockObj* pBlock,
                        int nPin, int nApart) const;
    // The junction dots of the lines at each output that one of the lines leaves, marked anew.
    void RedrawJunctionDots(const std::vector<CConnectLineObj*>& lines);
    // The dots that a separation pass put off looking at, looked at on the lines still there.
    void PruneDeferredJunctions();

    ISeparationEditor& m_editor;
    CPairInPlacing m_pairInPlacing;
    // The line the spot search routes its candidate lines in, kept for the next search.
    std::unique_ptr<CConnectLineObj> m_pSpotRouting;
    SpotSearchStorage m_spotSearch;
    // While SeparateCrossingLines runs: the diagram's blocks and segments by place.
    std::unique_ptr<CCrossingIndex> m_pCrossingIndex;
    // While SeparateCrossingLines runs: the lines of each net, which the
    // lines of a connector placed keep apart from.
    CNetClearance* m_pNetClearance = nullptr;
    // The connectors that pass placed where no spot kept their lines off other nets.
    std::unordered_set<const CBlockObj*> m_connectorsNearNets;
    // The lines of pairs that pass routed down a vertical of their own, whose dots it marks anew.
    std::vector<CConnectLineObj*> m_pairsRoutedDown;
    // The connectors that pass placed where no spot kept their lines off the texts.
    std::vector<CBlockObj*> m_connectorsOverTexts;
    // And those it placed where their lines kept off the texts but no spot
    // kept them off the one unit beside other nets' lines.
    std::vector<CBlockObj*> m_connectorsAlongNets;
    // The lines whose junction dots the pass looks at again when it ends.
    CPointerSet m_deferredPrune;
    // The same for the lines at a pin, given as the pin and the number that
    // the next line added to the document got when the look was asked: the
    // lines at the pin that came before it.
    CPointerMap<std::pair<const CBlockObj*, int>, uint64_t> m_deferredPins;
    bool m_bPruningNow = false;
    // While a pass chains the pairs of each net: the Females of the pairs
    // cut from each output so far, the last one last; each may feed the Male
    // of a later pair.
    std::optional<std::map<std::pair<const CBlockObj*, int>, std::vector<CBlockObj*>>> m_femalesOfOutput;
};
