// The separation pass over a whole diagram: lines that run across blocks or
// find no route apart from other nets become connector pairs, their
// connectors look for spots again where their lines ran over texts, and the
// junction dots are looked at once on the diagram the pass leaves.
#include "autolayout/pairseparation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_set>
#include <utility>

#include "autolayout/crossingindex.h"
#include "autolayout/femaleorder.h"
#include "autolayout/junctiondots.h"
#include "autolayout/netclearance.h"
#include "autolayout/netroutes.h"
#include "autolayout/pairresolution.h"
#include "autolayout/segmentrect.h"
#include "autolayout/separationeditor.h"
#include "autolayout/wiringpass.h"
#include "containers/pointermap.h"
#include "containers/pointerset.h"
#include "model/blockmale.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/pincentre.h"
#include "platform/restoreonexit.h"

namespace {

constexpr QPoint kNoDot(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction);

// Units from a line's end within which its connectors try their first
// spots (six steps of the spot search across and down).
constexpr int kFirstSpotsReach = 120;

bool IsInputPin(int nPin) { return nPin >= 0 && nPin < kFirstOutputSlot; }
bool IsOutputPin(int nPin) { return nPin >= kFirstOutputSlot && nPin < kPinSlots; }

// The end of a line at an input pin, beside which its Female stands once it is separated.
QPoint InputEnd(const CConnectLineObj& line) {
    return IsInputPin(line.m_nSrcPin) ? line.m_ptStart : line.m_ptEnd;
}
// The other end, at the output, beside which its Male stands.
QPoint OutputEnd(const CConnectLineObj& line) {
    return IsInputPin(line.m_nSrcPin) ? line.m_ptEnd : line.m_ptStart;
}
bool IsWithinFirstSpots(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) <= kFirstSpotsReach && std::abs(a.y() - b.y()) <= kFirstSpotsReach;
}

}  // namespace

std::optional<LineEnd> EndAtPin(const CConnectLineObj& line, bool bInput) {
    const auto isWanted = [bInput](int nPin) { return (nPin < kFirstOutputSlot) == bInput; };
    if (isWanted(line.m_nSrcPin)) return LineEnd{line.m_ptStart, line.m_pSrc, line.m_nSrcPin};
    if (!isWanted(line.m_nDstPin)) return std::nullopt;
    CBlockObj* pBlock = line.m_pDst && !IsConnectorBlock(*line.m_pDst) ? line.m_pDst : nullptr;
    return LineEnd{line.m_ptEnd, pBlock, line.m_nDstPin};
}

CPairSeparation::CPairSeparation(ISeparationEditor& editor) : m_editor(editor) {}

CPairSeparation::~CPairSeparation() = default;

int CPairSeparation::SeparateCrossingLines(TrackSearch search, PairFeeding feeding) {
    CDorvaDoc& doc = m_editor.Doc();
    // Every separation runs connect steps and looks up connectors and lines.
    const std::unique_ptr<ISeparationEditor::WiringHold> pass = m_editor.BeginSeparationWiring();
    RestoreOnExit chaining(m_femalesOfOutput);
    if (feeding == PairFeeding::kChainedByNet) m_femalesOfOutput.emplace();
    CWiringPass& wiring = *m_editor.OpenWiringPass();
    std::vector<CConnectLineObj*> lines;
    for (const auto& p : doc.m_listLines) lines.push_back(p.get());
    // What the blocks draw beside themselves, measured once: the routes keep
    // off it, and so do the connectors placed later.
    const ViewContext view = m_editor.MakeContext();
    std::vector<BlockText> texts;
    for (const auto& p : doc.m_listObjects) AppendDrawnTexts(*p, view, texts);
    // The routes are drawn anew so that each net reads apart from the others;
    // a line that finds no clear route becomes a connector pair, as one that
    // runs across a block does.
    CNetClearance clearance(doc, texts);
    std::vector<CConnectLineObj*> routedApart;
    const std::vector<CConnectLineObj*> unclear =
        RouteNetsApart(lines, clearance, RouteJudgement::kGathered, search, &routedApart);
    // The connectors placed during the pass keep apart from other nets; none after it.
    RestoreOnExit clearanceInUse(m_pNetClearance);
    m_pNetClearance = &clearance;
    m_connectorsNearNets.clear();
    m_pairsRoutedDown.clear();
    m_connectorsOverTexts.clear();
    m_connectorsAlongNets.clear();
    m_spotSearch.joinedKeepOuts.clear();
    RedrawJunctionDots(lines);
    CPointerSet noClearRoute;
    noClearRoute.Reserve(unclear.size());
    for (const CConnectLineObj* pLine : unclear) noClearRoute.Insert(pLine);
    // A whole diagram may have thousands of lines to test and connectors to
    // place: the pass looks blocks and segments up by place.
    m_pCrossingIndex = std::make_unique<CCrossingIndex>(doc);
    for (const BlockText& t : texts) m_pCrossingIndex->AddDrawnText(t.rc, t.pBlock);
    // No connector is freed while the pass runs: once a pair no longer
    // fits, none will. The user is told once, the pass separates no more
    // lines, and those left stay as they are drawn.
    bool bOutOfConnectors = false;
    bool bAnySeparated = false;
    // A separation reads no more of the line list than its length and, from
    // its end back, the lines the indexes have not taken, and they take the
    // pair's lines before the next one: the pass may fill a removed line's
    // place with the last line until the loop ends. Not where each pair
    // takes an undo snapshot, which stores the whole list.
    std::optional<CWiringPass::LooseLineOrder> looseOrder;
    const auto loosenLineOrder = [&] {
        if (!m_editor.TakesUndoOnConnect()) looseOrder.emplace(wiring, doc);
    };
    const auto separate = [&](CConnectLineObj* pLine) {
        bAnySeparated = true;
        if (!m_editor.HasRoomForPair()) {
            bOutOfConnectors = true;
            looseOrder.reset();
            m_editor.RefuseForLackOfConnectors();
            return true;
        }
        m_editor.MakeLineCurrent(*pLine);
        // The line goes before its connectors look for their spots; a refused
        // separation leaves it. A line drawn since may have come where a
        // separated one was: only the same coming is the same line.
        const uint64_t nAddedAs = wiring.HoldsLine(pLine) ? wiring.LineAddedAs(pLine) : UINT64_MAX;
        m_pCrossingIndex->RemoveLine(pLine);
        clearance.RemoveLine(pLine);
        m_editor.SeparateConnection(*pLine);
        const bool bKept = wiring.HoldsLine(pLine) && wiring.LineAddedAs(pLine) == nAddedAs;
        if (bKept) m_pCrossingIndex->AddLine(pLine);
        m_pCrossingIndex->Sync();
        // The pair's lines and connectors, which the next pairs keep apart from.
        clearance.Sync(view);
        return bKept;
    };
    // The lines to separate, by their place in the document.
    // In one array, not a node for each: a large diagram has hundreds.
    CPointerMap<const CConnectLineObj*, size_t> pending;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!IsPairLine(*lines[i]) && (noClearRoute.Contains(lines[i]) || LineCrossesBlock(*lines[i])))
            pending.TryEmplace(lines[i], i);
    // Takes the line off the list; whether it is still to be separated. A
    // separation before may have removed it, and a pair's line come in its place.
    const auto takeOff = [&](const CConnectLineObj* pLine) {
        return pending.Erase(pLine) && m_pCrossingIndex->IsListed(pLine) && !IsPairLine(*pLine);
    };
    // Before a line is separated, those still to be separated that come
    // near its ends, where its connectors try their first spots, go first:
    // they would take those spots until they go (a line running back across
    // a deep diagram passes hundreds of pins). Those among them that come
    // out of an output near the input the line feeds, left of it, go after
    // it: their Males, which stand right of their output, would take the
    // few spots its Female has left of the input. A Male's line may run
    // along its own net's lines; a Female's leaves its pin along the pin's
    // row, where the lines of an output level with it run until they turn.
    std::vector<CConnectLineObj*> inWay;
    loosenLineOrder();
    const auto gatherInWay = [&](const CConnectLineObj& line) {
        if (pending.Contains(&line) && std::find(inWay.begin(), inWay.end(), &line) == inWay.end())
            inWay.push_back(const_cast<CConnectLineObj*>(&line));
        return false;
    };
    for (CConnectLineObj* pLine : lines) {
        if (bOutOfConnectors) break;
        if (!takeOff(pLine)) continue;
        inWay.clear();
        for (const QPoint pt : {pLine->m_ptStart, pLine->m_ptEnd})
            m_pCrossingIndex->AnyLineNear({pt.x() - kFirstSpotsReach, pt.y() - kFirstSpotsReach,
                                           pt.x() + kFirstSpotsReach, pt.y() + kFirstSpotsReach},
                                          gatherInWay);
        std::sort(inWay.begin(), inWay.end(), [&](const CConnectLineObj* a, const CConnectLineObj* b) {
            return *pending.Find(a) < *pending.Find(b);
        });
        const QPoint ptInput = InputEnd(*pLine);
        const auto itAfter = std::stable_partition(inWay.begin(), inWay.end(), [&](const CConnectLineObj* p) {
            const QPoint ptOutput = OutputEnd(*p);
            return ptOutput.x() >= ptInput.x() || !IsWithinFirstSpots(ptOutput, ptInput);
        });
        for (auto it = inWay.begin(); it != itAfter; ++it)
            if (!bOutOfConnectors && takeOff(*it)) separate(*it);
        if (!bOutOfConnectors) separate(pLine);
        for (auto it = itAfter; it != inWay.end(); ++it)
            if (!bOutOfConnectors && takeOff(*it)) separate(*it);
    }
    // A connector that found no free spot may stand across a line.
    for (CConnectLineObj* pLine : lines) {
        if (bOutOfConnectors) break;
        if (!m_pCrossingIndex->IsListed(pLine) || IsPairLine(*pLine)) continue;
        if (LineCrossesBlock(*pLine)) separate(pLine);
    }
    looseOrder.reset();
    PruneDeferredJunctions();
    // What still runs along another net, through its dots or over a text (a
    // route the pass did not draw) becomes a pair too, as does a route the
    // layout drew one unit beside another net's line, where the two draw as
    // one thick line. A route the pass drew was judged clear of all that,
    // more widely than here, and stays so while no pair has come since; a
    // pair's line that came beside it since takes another vertical at the
    // end of the pass.
    CPointerSet drawnByPass;
    drawnByPass.Reserve(routedApart.size());
    for (const CConnectLineObj* pLine : routedApart) drawnByPass.Insert(pLine);
    const auto isReadable = [&](const CConnectLineObj& line) {
        return clearance.IsReadable(line) &&
               (drawnByPass.Contains(&line) ||
                clearance.IsApartFromOtherNets(line.m_route, NetOfLine(line), 1));
    };
    lines.clear();
    for (const auto& p : doc.m_listLines)
        if (!IsPairLine(*p) && (bAnySeparated || !drawnByPass.Contains(p.get()))) lines.push_back(p.get());
    loosenLineOrder();
    for (CConnectLineObj* pLine : lines) {
        if (bOutOfConnectors) break;
        if (m_pCrossingIndex->IsListed(pLine) && !isReadable(*pLine) && separate(pLine))
            clearance.AddLine(pLine);
    }
    looseOrder.reset();
    PruneDeferredJunctions();
    // A connector whose line runs over a text, where every spot clear of it
    // was taken, looks again: the lines that took those spots have become
    // pairs by now (a line running back across the diagram is separated
    // late). So does one whose line runs along or beside another net's,
    // but it moves only to a spot clear in every way: its line may still
    // take another vertical below. The Females then stand in the order of
    // the pins they feed.
    std::vector<const CConnectLineObj*> movedAgain;
    for (CBlockObj* pConnector : std::exchange(m_connectorsOverTexts, {}))
        PlaceConnectorAgain(*pConnector, view, clearance, movedAgain);
    for (CBlockObj* pConnector : std::exchange(m_connectorsAlongNets, {}))
        PlaceConnectorAgain(*pConnector, view, clearance, movedAgain, true);
    // Females whose lines found no routes in the order of the pins from the
    // places the group held look for spots of their own in that order.
    for (CBlockObj* pFemale : OrderFemalesByPins(doc, view, clearance, *m_pCrossingIndex))
        PlaceConnectorAgain(*pFemale, view, clearance, movedAgain, true);
    // A pair's line runs along another net where no spot of its connector
    // kept it off: it takes another vertical where one is clear.
    lines.clear();
    const auto isNearNets = [this](const CBlockObj* p) { return p && m_connectorsNearNets.count(p); };
    for (const auto& p : doc.m_listLines)
        if (isNearNets(p->m_pSrc) || isNearNets(p->m_pDst)) lines.push_back(p.get());
    m_connectorsNearNets.clear();
    std::vector<CConnectLineObj*> routed = RoutePairLinesApart(lines, clearance);
    for (CConnectLineObj* pLine : routed) pLine->m_junctions.assign(pLine->m_route.size(), kNoDot);
    // The lines that took a vertical of their own as their pairs were made,
    // and are still there, are marked with the rest of their nets.
    for (CConnectLineObj* pLine : m_pairsRoutedDown)
        if (m_pCrossingIndex->IsListed(pLine)) routed.push_back(pLine);
    m_pairsRoutedDown.clear();
    RedrawJunctionDots(routed);
    m_pCrossingIndex.reset();
    m_spotSearch.joinedKeepOuts.clear();
    return 0;
}

bool CPairSeparation::KeepsNetsApart(const std::vector<QPoint>& route, const CBlockObj& connector,
                                     const CBlockObj* pBlock, int nPin, int nApart) const {
    if (!m_pNetClearance) return true;
    // A Male's line belongs to the net of the output that drives it; a Female's is a net of its own.
    const NetKey net = connector.m_nType == kTypeConnectorFemale ? NetKey(&connector, kFirstOutputSlot)
                                                                 : NetKey(pBlock, nPin);
    return m_pNetClearance->IsApartFromOtherNets(route, net, nApart);
}

void CPairSeparation::RedrawJunctionDots(const std::vector<CConnectLineObj*>& lines) {
    // The dots of each output's lines, as connecting them one after another
    // marks them. A line runs from one output, so the outputs' dots are
    // marked apart and in any order: each output is kept once in a pointer map.
    CPointerMap<std::pair<const CBlockObj*, int>, bool> outputs;
    outputs.Reserve(lines.size());
    for (const CConnectLineObj* pLine : lines) {
        if (IsOutputPin(pLine->m_nSrcPin)) outputs.TryEmplace({pLine->m_pSrc, pLine->m_nSrcPin});
        if (IsOutputPin(pLine->m_nDstPin)) outputs.TryEmplace({pLine->m_pDst, pLine->m_nDstPin});
    }
    std::vector<CConnectLineObj*> atPin;
    outputs.AnyOf([&](const std::pair<const CBlockObj*, int>& pin, bool) {
        m_editor.LinesOfPin(atPin, pin.first, pin.second);
        if (atPin.size() >= 2) {
            for (CConnectLineObj* p : atPin) p->m_junctions.assign(p->m_route.size(), kNoDot);
            MarkPartingDots(atPin, pin.second);
        }
        return false;
    });
}

void CPairSeparation::PruneDeferredJunctions() {
    CDorvaDoc& doc = m_editor.Doc();
    CWiringPass& wiring = *m_editor.OpenWiringPass();
    // The dots of the lines that lost a neighbour at a pin, on the lines still there.
    const auto deferredAtEnd = [&](const CConnectLineObj& line, bool bFirst) {
        const uint64_t* pAskedBefore =
            m_deferredPins.Find(bFirst ? std::pair<const CBlockObj*, int>(line.m_pSrc, line.m_nSrcPin)
                                       : std::pair<const CBlockObj*, int>(line.m_pDst, line.m_nDstPin));
        return pAskedBefore && wiring.LineAddedAs(&line) < *pAskedBefore;
    };
    std::vector<CConnectLineObj*> pruned;
    for (const auto& p : doc.m_listLines)
        if (m_deferredPrune.Contains(p.get()) || deferredAtEnd(*p, true) || deferredAtEnd(*p, false))
            pruned.push_back(p.get());
    m_deferredPrune.Clear();
    m_deferredPins.Clear();
    {
        RestoreOnExit pruning(m_bPruningNow);
        m_bPruningNow = true;
        m_editor.PruneJunctions(pruned);
    }
}

bool CPairSeparation::LineCrossesBlock(const CConnectLineObj& line) const {
    if (m_pCrossingIndex) {
        m_pCrossingIndex->Sync();
        return m_pCrossingIndex->LineCrossesBlock(line);
    }
    const std::vector<QPoint>& r = line.m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        const DiagramRect rcSegment = SegmentRect(r[i], r[i + 1]);
        for (const auto& p : m_editor.Doc().m_listObjects) {
            DiagramRect rc;
            p->GetBodyRect(rc);
            rc = rc.Normalized();
            if (rcSegment.Intersects({rc.left - 2, rc.top - 5, rc.right + 2, rc.bottom})) return true;
        }
    }
    return false;
}

void CPairSeparation::RouteDownVertical(const CBlockObj& connector, std::optional<int> x) {
    if (!x || m_editor.Doc().m_listLines.empty()) return;
    // The connect step appends the connector's line: the last one.
    CConnectLineObj& line = *m_editor.Doc().m_listLines.back();
    if (line.m_pDst != &connector || line.m_ptStart.y() == line.m_ptEnd.y()) return;
    const bool bIndexed = m_pCrossingIndex && m_pCrossingIndex->IsListed(&line);
    if (bIndexed) m_pCrossingIndex->RemoveLine(&line);
    RouteDown(line.m_ptStart, line.m_ptEnd, *x, line.m_route);
    line.m_junctions.assign(line.m_route.size(),
                            QPoint(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction));
    if (bIndexed) m_pCrossingIndex->AddLine(&line);
    m_pairsRoutedDown.push_back(&line);
}

void CPairSeparation::PlaceConnectorAgain(CBlockObj& connector, const ViewContext& view,
                                          CNetClearance& clearance,
                                          std::vector<const CConnectLineObj*>& movedBefore, bool bClearOnly) {
    const bool bFemale = connector.m_nType == kTypeConnectorFemale;
    const int nPin = bFemale ? kFirstOutputSlot : 0;
    std::vector<CConnectLineObj*> atPin;
    if (!m_pCrossingIndex || !m_editor.IsLiveBlock(&connector) ||
        m_editor.LinesOfPin(atPin, &connector, nPin) != 1)
        return;
    CConnectLineObj& line = *atPin.front();
    // The block pin the line begins at: the input a Female feeds, the output that drives a Male.
    const std::optional<LineEnd> joined = EndAtPin(line, bFemale);
    if (line.m_pDst != &connector || !joined || !joined->pBlock) return;
    // A Male whose line reads apart by now stays: the lines it ran along or
    // beside may have become pairs since. A Female looks all the same, for a
    // spot that also keeps the order of the pins.
    if (bClearOnly && !bFemale && clearance.IsReadable(line) &&
        clearance.IsApartFromOtherNets(line.m_route, NetOfLine(line), 1))
        return;
    // The search goes by every line as it runs now, the connector's own
    // among them: the lines of the connectors moved before are filed anew
    // where they run, and the connector's own line stays filed where it
    // ran, as after it moves (it is the index's picture of the document,
    // not of the line).
    for (const CConnectLineObj* pMoved : movedBefore) {
        m_pCrossingIndex->RemoveLine(pMoved);
        m_pCrossingIndex->AddLine(pMoved);
    }
    m_pCrossingIndex->AddLine(&line);
    clearance.RemoveLine(&line);
    const QPoint ptWas = connector.m_ptPos;
    const QPoint ptOrigWas = connector.m_ptOrigPos;
    connector.m_ptPos = connector.m_ptOrigPos =
        joined->pt + (bFemale ? kFemaleBesideInput : kMaleBesideOutput);
    NoteConnectorJoin(line, connector, joined->pBlock, joined->nPin);
    const size_t nOverTexts = m_connectorsOverTexts.size();
    const size_t nAlongNets = m_connectorsAlongNets.size();
    const std::optional<int> vertical =
        PlaceConnector(connector, LabelOfBlock(connector, view).strText, true);
    DiagramRect rcPin;
    const bool bMoved = (bClearOnly ? m_spotSearch.bTookClear : m_connectorsOverTexts.size() == nOverTexts) &&
                        m_editor.Doc().GetObjectPinRect(rcPin, &connector, nPin);
    m_connectorsOverTexts.resize(nOverTexts);
    m_connectorsAlongNets.resize(nAlongNets);
    if (bMoved) {
        RouteAsDrawn(m_editor.Doc(), line, joined->pt, joined->nPin,
                     QPoint((rcPin.left + rcPin.right) / 2, (rcPin.top + rcPin.bottom) / 2), nPin);
        if (vertical) RouteDown(line.m_ptStart, line.m_ptEnd, *vertical, line.m_route);
        line.m_junctions.assign(line.m_route.size(),
                                QPoint(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction));
        m_pairsRoutedDown.push_back(&line);
        // Only the connector moved; its line is filed anew when the next one looks.
        m_pCrossingIndex->TakeMoveOf(&connector);
        clearance.TakeMoveOf(connector, view);
        movedBefore.push_back(&line);
    } else {
        connector.m_ptPos = ptWas;
        connector.m_ptOrigPos = ptOrigWas;
    }
    clearance.AddLine(&line);
}

void CPairSeparation::DeferPruneAtPin(const CBlockObj* pBlock, int nPin) {
    m_deferredPins[{pBlock, nPin}] = m_editor.OpenWiringPass()->NextLineAddition();
}

int CPairSeparation::CountLinesAt(QPoint pt) const {
    m_pCrossingIndex->Sync();
    return m_pCrossingIndex->CountLinesAt(pt, 2);
}

// ---- Chained pairs

namespace {

// The most Females of an output a new Male of its net tries to be fed by, the last cut first.
constexpr size_t kChainTries = 16;

}  // namespace

std::vector<LineEnd> CPairSeparation::FemalesToChainFrom(
    const std::pair<const CBlockObj*, int>& output) const {
    std::vector<LineEnd> females;
    if (!m_femalesOfOutput) return females;
    const auto it = m_femalesOfOutput->find(output);
    if (it == m_femalesOfOutput->end()) return females;
    // A Female the pass is to place again, where its spot left its line
    // over a text or near other nets, feeds no Male: it could move no more.
    const auto isListed = [](const std::vector<CBlockObj*>& list, const CBlockObj* p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    for (auto itFemale = it->second.rbegin(); itFemale != it->second.rend() && females.size() < kChainTries;
         ++itFemale) {
        CBlockObj* pFemale = *itFemale;
        if (m_editor.IsLiveBlock(pFemale) && !isListed(m_connectorsOverTexts, pFemale) &&
            !isListed(m_connectorsAlongNets, pFemale) && !m_connectorsNearNets.count(pFemale))
            females.push_back(LineEnd{PinCentre(m_editor.Doc(), pFemale, kFirstOutputSlot).value_or(QPoint()),
                                      pFemale, kFirstOutputSlot});
    }
    return females;
}

bool CPairSeparation::IsChainedLineUnclear(const CBlockObj& female, const CBlockObj& male,
                                           std::optional<int> vertical) {
    CDorvaDoc& doc = m_editor.Doc();
    CConnectLineObj probe;
    RouteAsDrawn(doc, probe, PinCentre(doc, &female, kFirstOutputSlot).value_or(QPoint()), kFirstOutputSlot,
                 PinCentre(doc, &male, 0).value_or(QPoint()), 0);
    if (vertical) RouteDown(probe.m_ptStart, probe.m_ptEnd, *vertical, probe.m_route);
    probe.m_pSrc = const_cast<CBlockObj*>(&female);
    probe.m_pDst = const_cast<CBlockObj*>(&male);
    probe.m_nSrcPin = kFirstOutputSlot;
    probe.m_nDstPin = 0;
    return LineCrossesBlock(probe) ||
           (m_pNetClearance && !m_pNetClearance->IsClearRoute(probe, probe.m_route, 1));
}

void CPairSeparation::NoteFemaleCut(const std::pair<const CBlockObj*, int>& output, CBlockObj& female) {
    if (m_femalesOfOutput) (*m_femalesOfOutput)[output].push_back(&female);
}
