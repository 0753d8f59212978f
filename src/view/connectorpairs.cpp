// Connector pairs: cutting a connection into a Male and a Female, joining a
// pair back into one connection, and the jump between partners.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "autolayout/crossingindex.h"
#include "autolayout/netclearance.h"
#include "autolayout/pairresolution.h"
#include "autolayout/wiringpass.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectordrawing.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "platform/uiservices.h"
#include "view/connectorspot.h"
#include "view/restoreonexit.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewplacelimits.h"

namespace {

constexpr int kConnectorWidth = 15;
constexpr int kConnectorHeight = 10;
// The most Females of an output a new Male of its net tries to be fed by, the last cut first.
constexpr size_t kChainTries = 16;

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
std::optional<LineEnd> EndAtPin(const CConnectLineObj& line, bool bInput) {
    const auto isWanted = [bInput](int nPin) { return (nPin < kFirstOutputSlot) == bInput; };
    if (isWanted(line.m_nSrcPin)) return LineEnd{line.m_ptStart, line.m_pSrc, line.m_nSrcPin};
    if (!isWanted(line.m_nDstPin)) return std::nullopt;
    CBlockObj* pBlock = line.m_pDst && !IsConnectorBlock(*line.m_pDst) ? line.m_pDst : nullptr;
    return LineEnd{line.m_ptEnd, pBlock, line.m_nDstPin};
}

// The label a connector of the pair that replaces the line is drawn with,
// as ConnectorLabel finds it through the pair's lines: the Female names the
// block that drives the pair, the Male the block and input pin it feeds.
QString PairLabel(const CDorvaDoc& doc, const CConnectLineObj& line, bool bMale) {
    const std::optional<LineEnd> end = EndAtPin(line, bMale);
    return end && end->pBlock ? ConnectorLabelOf(doc, *end->pBlock, end->nPin, bMale) : QString();
}

// The end of each of the lines at a pin away from that pin.
std::vector<LineEnd> FarEnds(const std::vector<CConnectLineObj*>& lines, const CBlockObj& block, int nPin) {
    std::vector<LineEnd> ends;
    for (const CConnectLineObj* p : lines) {
        if (p->m_pSrc == &block && p->m_nSrcPin == nPin)
            ends.push_back({p->m_ptEnd, p->m_pDst, p->m_nDstPin});
        else
            ends.push_back({p->m_ptStart, p->m_pSrc, p->m_nSrcPin});
    }
    return ends;
}

// A pin without lines is open again: an output drives nothing, an input reads 52.
void ReopenPin(CBlockObj* pBlock, int nPin) {
    if (!pBlock || nPin < 0 || nPin >= kPinSlots) return;
    pBlock->m_nSource[size_t(nPin)] = nPin >= kFirstOutputSlot ? 0 : SLOT_OPEN;
}

QPoint PinCentreOf(const CDorvaDoc& doc, const CBlockObj& block, int nPin) {
    DiagramRect rc;
    doc.GetObjectPinRect(rc, &block, nPin);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

}  // namespace

std::vector<CBlockObj*> CViewEditOps::FemalesToChainFrom(
    const std::pair<const CBlockObj*, int>& output) const {
    std::vector<CBlockObj*> females;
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
        if (IsLiveBlock(pFemale) && !isListed(m_connectorsOverTexts, pFemale) &&
            !isListed(m_connectorsAlongNets, pFemale) && !m_connectorsNearNets.count(pFemale))
            females.push_back(pFemale);
    }
    return females;
}

bool CViewEditOps::IsChainedLineUnclear(const CBlockObj& female, const CBlockObj& male,
                                        std::optional<int> vertical) {
    CConnectLineObj probe;
    RouteAsDrawn(Doc(), probe, PinCentreOf(Doc(), female, kFirstOutputSlot), kFirstOutputSlot,
                 PinCentreOf(Doc(), male, 0), 0);
    if (vertical) RouteDown(probe.m_ptStart, probe.m_ptEnd, *vertical, probe.m_route);
    probe.m_pSrc = const_cast<CBlockObj*>(&female);
    probe.m_pDst = const_cast<CBlockObj*>(&male);
    probe.m_nSrcPin = kFirstOutputSlot;
    probe.m_nDstPin = 0;
    return LineCrossesBlock(probe) ||
           (m_pNetClearance && !m_pNetClearance->IsClearRoute(probe, probe.m_route, 1));
}

void CViewEditOps::OnCutJoinMode() {
    CViewEditor& editor = Editor();
    if (editor.m_nEditMode == MODE_CUT_JOIN) {
        editor.m_nEditMode = MODE_SELECT;
    } else {
        if (editor.m_nEditMode == MODE_SIMULATION) Host().ToggleSimulation();
        editor.m_nEditMode = MODE_CUT_JOIN;
        Host().SetViewCursor(ViewCursor::kCutJoin);
    }
    Host().InvalidateView();
}

void CViewEditOps::OnSeparate() { Editor().CutJoinClick(Editor().m_ptLastDown); }

void CViewEditOps::OnJoin() {
    CViewEditor& editor = Editor();
    CBlockObj* pConnector = nullptr;
    if (editor.m_pCurLine && editor.m_pCurLine->m_pDst && IsConnectorBlock(*editor.m_pCurLine->m_pDst))
        pConnector = editor.m_pCurLine->m_pDst;
    else if (editor.m_pCurBlock && IsConnectorBlock(*editor.m_pCurBlock))
        pConnector = editor.m_pCurBlock;
    if (pConnector) JoinConnectorPair(*pConnector);
}

void CViewEditOps::OnGoToPartner() {
    CViewEditor& editor = Editor();
    CBlockObj* pPartner = ConnectorPartner(Doc(), editor.m_pCurBlock);
    if (!pPartner) return;
    editor.DeselectAll();
    editor.SelectBlock(*pPartner);
    editor.m_pCurBlock = pPartner;
    Host().InvalidateView();
}

std::unique_ptr<CBlockObj> CViewEditOps::MakeConnector(int nType, const CConnectLineObj& line,
                                                       QPoint& ptEnd) {
    const ViewContext ctx = Editor().MakeContext();
    std::unique_ptr<CBlockObj> pConnector;
    QPoint ptCorner;
    ptEnd = QPoint();
    if (nType == kTypeConnectorFemale) {
        pConnector = std::make_unique<CBlockFemale>(nType, &ctx);
        if (const std::optional<LineEnd> driven = EndAtPin(line, true)) {
            ptEnd = driven->pt;
            ptCorner = ptEnd + kFemaleBesideInput;
            NoteConnectorJoin(line, *pConnector, driven->pBlock, driven->nPin);
        }
    } else if (nType == kTypeConnectorMale) {
        pConnector = std::make_unique<CBlockMale>(nType, &ctx);
        if (const std::optional<LineEnd> driving = EndAtPin(line, false)) {
            ptEnd = driving->pt;
            ptCorner = ptEnd + kMaleBesideOutput;
            NoteConnectorJoin(line, *pConnector, driving->pBlock, driving->nPin);
        }
    } else {
        pConnector = std::make_unique<CBlockObj>(nType, 4, &ctx);
    }
    pConnector->m_nWidth = kConnectorWidth;
    pConnector->m_nHeight = kConnectorHeight;
    pConnector->m_ptPos = ptCorner;
    pConnector->m_ptOrigPos = ptCorner;
    return pConnector;
}

void CViewEditOps::SeparateConnection(CConnectLineObj& line) {
    CDorvaDoc& doc = Doc();
    CViewEditor& editor = Editor();
    QPoint ptDriven;
    QPoint ptDriving;
    std::unique_ptr<CBlockObj> pFemale = MakeConnector(kTypeConnectorFemale, line, ptDriven);
    std::unique_ptr<CBlockObj> pMale = MakeConnector(kTypeConnectorMale, line, ptDriving);
    // What the connectors are wired to, and below what they are labelled
    // with, taken before the line goes.
    const std::optional<LineEnd> driven = EndAtPin(line, true);
    std::optional<LineEnd> driving = EndAtPin(line, false);
    // The pair stands for the line only when the driver may feed the input
    // beyond it, as the pair's connections are judged: a line the rules
    // would not draw (read from a file, or forced) stays as it is. A command
    // that separates many lines leaves it whole without a sound.
    if (!driven || !driven->pBlock || !driving || !driving->pBlock ||
        !CheckPinCompatibility(driving->pBlock, driven->pBlock, driven->nPin)) {
        if (!m_pPass) Ui().Beep(BeepKind::exclamation);
        return;
    }
    // Both connectors must fit before the line goes.
    if (!HasRoomForPair()) {
        RefuseForLackOfConnectors();
        return;
    }
    const QString strFemaleLabel = PairLabel(doc, line, false);
    const QString strMaleLabel = PairLabel(doc, line, true);
    // By hand the document is kept as it was, to be given back should the
    // pair not come out whole; a pass wires only lines the check above let through.
    const bool bModified = doc.IsModified();
    const QByteArray before = m_pPass ? QByteArray() : doc.StoreFileBytes();
    if (m_pPass && line.m_pSrc && line.m_pDst && !IsConnectorBlock(*line.m_pSrc) &&
        !IsConnectorBlock(*line.m_pDst)) {
        // What deleting the one selected line does, without a search of the whole document.
        DeselectForSeparation();
        RemoveSeparatedLine(line);
        DeselectForSeparation();
        editor.ForgetDocumentObjects();
        Host().InvalidateView();
    } else {
        editor.DeselectAll();
        editor.SelectLine(line);
        DeleteSelection();
    }
    // A pass numbers them from the numbers in use it keeps, as AddObject would.
    const auto add = [&](std::unique_ptr<CBlockObj> p, int nType) {
        return m_pPass ? doc.AddElement(std::move(p), m_pPass->ConnectorNumbers(nType))
                       : doc.AddObject(std::move(p));
    };
    const std::optional<int> femaleVertical = PlaceConnector(*pFemale, strFemaleLabel);
    CBlockObj* pF = add(std::move(pFemale), kTypeConnectorFemale);
    // Where a pass chains the pairs of a net, one of the output's last
    // Females feeds the new Male: the first from which the Male's line reads
    // clear (a Female stands close before the input it feeds, under its
    // texts); where none does, the output itself.
    const std::pair<const CBlockObj*, int> output(driving->pBlock, driving->nPin);
    const std::optional<LineEnd> fromOutput = driving;
    const auto feedMaleFrom = [&](const LineEnd& end) {
        driving = end;
        ptDriving = end.pt;
        pMale->m_ptPos = pMale->m_ptOrigPos = ptDriving + kMaleBesideOutput;
        NoteConnectorJoin(line, *pMale, end.pBlock, end.nPin);
    };
    std::optional<int> maleVertical;
    bool bMalePlaced = false;
    for (CBlockObj* pFeeding : FemalesToChainFrom(output)) {
        feedMaleFrom(LineEnd{PinCentreOf(doc, *pFeeding, kFirstOutputSlot), pFeeding, kFirstOutputSlot});
        maleVertical = PlaceConnector(*pMale, strMaleLabel);
        bMalePlaced = !IsChainedLineUnclear(*pFeeding, *pMale, maleVertical);
        if (bMalePlaced) break;
    }
    if (!bMalePlaced) {
        if (driving->pBlock != fromOutput->pBlock) feedMaleFrom(*fromOutput);
        maleVertical = PlaceConnector(*pMale, strMaleLabel);
    }
    CBlockObj* pM = add(std::move(pMale), kTypeConnectorMale);

    // One snapshot for the pair; none when a command that separates many
    // lines (the upload's wiring) has the switch off and takes its own.
    const int bUndo = m_bUndoOnConnect;
    m_bUndoOnConnect = 0;
    {
        RestoreOnExit pairGuard(m_bConnectingPair);
        m_bConnectingPair = true;
        // The steps name the pins they mean: the pin areas of connectors a
        // few units apart overlap, and a search by the point would find the
        // first of them in the list, not the one meant. The power rail is
        // met by the point, which gives a rung its height.
        const auto endStep = [&](QPoint pt, const std::optional<LineEnd>& end) {
            ConnectStepAtPin(pt, end ? end->pBlock : nullptr, end ? end->nPin : -1, false);
        };
        endStep(ptDriven, driven);
        ConnectStep(QPoint(pF->m_ptPos.x() + pF->m_nWidth, pF->m_ptPos.y() + pF->m_nHeight / 2), pF,
                    kFirstOutputSlot, false);
        RouteDownVertical(*pF, femaleVertical);
        endStep(ptDriving, driving);
        // A Male fed by a Female is no wire a user draws, but one the pair's
        // own connections were judged for above.
        const bool bChained = driving->pBlock && IsConnectorBlock(*driving->pBlock);
        ConnectStep(QPoint(pM->m_ptPos.x(), pM->m_ptPos.y() + pM->m_nHeight / 2), pM, 0, bChained);
        RouteDownVertical(*pM, maleVertical);
    }
    if (m_femalesOfOutput) (*m_femalesOfOutput)[output].push_back(pF);
    m_bUndoOnConnect = bUndo;
    if (!m_pPass && !IsPairWhole(doc, *pM)) {
        GiveBackDocument(before, bModified);
        Ui().Beep(BeepKind::exclamation);
        return;
    }
    if (bUndo) doc.TakeUndoSnapshot();
}

void CViewEditOps::RouteDownVertical(const CBlockObj& connector, std::optional<int> x) {
    if (!x || Doc().m_listLines.empty()) return;
    // The connect step appends the connector's line: the last one.
    CConnectLineObj& line = *Doc().m_listLines.back();
    if (line.m_pDst != &connector || line.m_ptStart.y() == line.m_ptEnd.y()) return;
    const bool bIndexed = m_pCrossingIndex && m_pCrossingIndex->IsListed(&line);
    if (bIndexed) m_pCrossingIndex->RemoveLine(&line);
    RouteDown(line.m_ptStart, line.m_ptEnd, *x, line.m_route);
    line.m_junctions.assign(line.m_route.size(),
                            QPoint(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction));
    if (bIndexed) m_pCrossingIndex->AddLine(&line);
    m_pairsRoutedDown.push_back(&line);
}

void CViewEditOps::PlaceConnectorAgain(CBlockObj& connector, const ViewContext& view,
                                       CNetClearance& clearance,
                                       std::vector<const CConnectLineObj*>& movedBefore, bool bClearOnly) {
    const bool bFemale = connector.m_nType == kTypeConnectorFemale;
    const int nPin = bFemale ? kFirstOutputSlot : 0;
    std::vector<CConnectLineObj*> atPin;
    if (!m_pCrossingIndex || !IsLiveBlock(&connector) || LinesOfPin(atPin, &connector, nPin) != 1) return;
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
                        Doc().GetObjectPinRect(rcPin, &connector, nPin);
    m_connectorsOverTexts.resize(nOverTexts);
    m_connectorsAlongNets.resize(nAlongNets);
    if (bMoved) {
        RouteAsDrawn(Doc(), line, joined->pt, joined->nPin,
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

bool CViewEditOps::HasRoomForPair() {
    const auto fits = [&](int nType) {
        return m_pPass ? m_pPass->CanAddConnector(nType) : Doc().CanAddElement(nType, nullptr);
    };
    return fits(kTypeConnectorFemale) && fits(kTypeConnectorMale);
}

void CViewEditOps::RefuseForLackOfConnectors() {
    Editor().m_nEditMode = MODE_SELECT;
    Host().ReleaseCapture();
    Host().ReleaseCursorClip();
    StopBox(LoadText(PlaceLimits::kStrNoResources, PlaceLimits::EnglishText(PlaceLimits::kStrNoResources)));
}

void CViewEditOps::RemoveSeparatedLine(CConnectLineObj& line) {
    CDorvaDoc& doc = Doc();
    // A separation pass looks at the junction dots at these pins again when
    // it ends: now it asks only whether lines stay at them, not which.
    const bool bDeferPrune = m_pCrossingIndex && !m_bPruningNow;
    // The lines that stay at each end's pin; a pin left without any reopens.
    std::vector<CConnectLineObj*> atFirst;
    std::vector<CConnectLineObj*> atSecond;
    const auto othersAt = [&](const CBlockObj* pBlock, int nPin, std::vector<CConnectLineObj*>& others) {
        if (bDeferPrune) return m_pPass->HoldsOtherLineAtPin(pBlock, nPin, &line);
        m_pPass->LinesOfPin(others, pBlock, nPin);
        std::erase(others, &line);
        return !others.empty();
    };
    const bool bFirstHeld = othersAt(line.m_pSrc, line.m_nSrcPin, atFirst);
    const bool bSecondHeld = othersAt(line.m_pDst, line.m_nDstPin, atSecond);
    if (!bFirstHeld) ReopenPin(line.m_pSrc, line.m_nSrcPin);
    if (!bSecondHeld) ReopenPin(line.m_pDst, line.m_nDstPin);
    const std::pair<const CBlockObj*, int> pins[] = {{line.m_pSrc, line.m_nSrcPin},
                                                     {line.m_pDst, line.m_nDstPin}};
    m_deferredPrune.Erase(&line);
    m_pPass->RemoveLine(doc, &line);
    doc.SetModifiedFlag();
    // Their junction dots are looked at again, as after any deletion; a
    // separation pass does so when it ends, for every line then at these
    // pins that was there now.
    if (!bFirstHeld && !bSecondHeld) return;
    if (bDeferPrune) {
        for (const auto& [pBlock, nPin] : pins) DeferPruneAtPin(pBlock, nPin);
        return;
    }
    std::vector<CConnectLineObj*> remaining = atFirst;
    const std::unordered_set<const CConnectLineObj*> inFirst(atFirst.begin(), atFirst.end());
    for (CConnectLineObj* p : atSecond)
        if (!inFirst.count(p)) remaining.push_back(p);
    PruneJunctions(remaining);
}

void CViewEditOps::DeferPruneAtPin(const CBlockObj* pBlock, int nPin) {
    m_deferredPins[{pBlock, nPin}] = m_pPass->NextLineAddition();
}

void CViewEditOps::DeselectForSeparation() {
    CViewEditor& editor = Editor();
    if (!m_bBlocksDeselected) {
        editor.DeselectAll();
        m_bBlocksDeselected = true;
        return;
    }
    for (CBlockObj* p : std::vector<CBlockObj*>(editor.SelectedBlocks())) editor.UnselectBlock(*p);
    editor.DeselectAll(1);
    editor.DeselectAll(3);
}

void CViewEditOps::ConnectStepAtPin(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced) {
    if (pBlock && pBlock != Editor().PowerRail())
        ConnectStep(pt, pBlock, nPin, bForced);
    else
        ConnectStep(pt);
}

void CViewEditOps::GiveBackDocument(const QByteArray& before, bool bModified) {
    CViewEditor& editor = Editor();
    editor.CancelConnect();
    editor.ForgetDocumentObjects();
    Doc().LoadFileBytes(before, true);
    Doc().SetModifiedFlag(bModified);
    Host().InvalidateView();
}

void CViewEditOps::JoinConnectorPair(CBlockObj& connector) {
    if (JoinPair(connector, false) == JoinOutcome::kRefused) Ui().Beep(BeepKind::exclamation);
}

CViewEditOps::JoinOutcome CViewEditOps::JoinPair(CBlockObj& connector, bool bAsWired) {
    CDorvaDoc& doc = Doc();
    CViewEditor& editor = Editor();
    CBlockObj* pPartner = ConnectorPartner(doc, &connector);
    if (!pPartner) return JoinOutcome::kNothingToJoin;
    const bool bMale = connector.IsKindOfClass("CBlockMale");
    const CBlockObj& male = bMale ? connector : *pPartner;
    const CBlockObj& female = bMale ? *pPartner : connector;
    // What drives the Male, and every input the Female feeds: a line may
    // have been drawn from either end.
    std::vector<CConnectLineObj*> lines;
    LinesOfPin(lines, &male, 0);
    const std::vector<LineEnd> drivers = FarEnds(lines, male, 0);
    LinesOfPin(lines, &female, kFirstOutputSlot);
    const std::vector<LineEnd> driven = FarEnds(lines, female, kFirstOutputSlot);
    if (drivers.empty() || driven.empty()) return JoinOutcome::kNothingToJoin;

    const QByteArray before = doc.StoreFileBytes();
    const bool bModified = doc.IsModified();
    editor.m_pCurLine = nullptr;
    editor.m_pCurBlock = nullptr;
    editor.DeselectAll();
    editor.SelectBlock(connector);
    DeleteSelection();

    // Every connection or none, with one snapshot for them all.
    const auto connect = [&](const LineEnd& from, const LineEnd& to) {
        if (!IsLiveBlock(from.pBlock) || !IsLiveBlock(to.pBlock)) return false;
        const size_t nLines = doc.m_listLines.size();
        editor.m_nVerdict = 0;
        ConnectStepAtPin(from.pt, from.pBlock, from.nPin, bAsWired);
        if (editor.m_nConnectStep != 0) ConnectStepAtPin(to.pt, to.pBlock, to.nPin, bAsWired);
        if (editor.m_nConnectStep != 0) editor.CancelConnect();
        editor.m_nVerdict = 0;
        return doc.m_listLines.size() > nLines;
    };
    const int bUndo = m_bUndoOnConnect;
    m_bUndoOnConnect = 0;
    bool bJoined = true;
    for (const LineEnd& from : drivers)
        for (const LineEnd& to : driven) bJoined = bJoined && connect(from, to);
    m_bUndoOnConnect = bUndo;
    if (!bJoined) {
        GiveBackDocument(before, bModified);
        return JoinOutcome::kRefused;
    }
    if (bUndo) doc.TakeUndoSnapshot();
    Host().InvalidateView();
    return JoinOutcome::kJoined;
}

bool CViewEditOps::IsPairSpanSelected(const CBlockObj& connector) const {
    const CViewEditor& editor = Editor();
    if (editor.SelectedBlocks().empty() || !IsConnectorBlock(connector)) return false;
    const CConnectLineObj* pInto = Doc().FindLineIntoConnector(&connector);
    const CConnectLineObj* pBeyond = PairLineBeyond(Doc(), &connector);
    return pInto && pBeyond && editor.IsBlockSelected(pInto->m_pSrc) &&
           editor.IsBlockSelected(pBeyond->m_pSrc);
}
