// Connector pairs: cutting a connection into a Male and a Female, joining a
// pair back into one connection, and the jump between partners.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "autolayout/pairresolution.h"
#include "autolayout/pairseparation.h"
#include "autolayout/wiringpass.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectordrawing.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "platform/restoreonexit.h"
#include "platform/uiservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewplacelimits.h"

namespace {

constexpr int kConnectorWidth = 15;
constexpr int kConnectorHeight = 10;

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

}  // namespace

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
            m_separation.NoteConnectorJoin(line, *pConnector, driven->pBlock, driven->nPin);
        }
    } else if (nType == kTypeConnectorMale) {
        pConnector = std::make_unique<CBlockMale>(nType, &ctx);
        if (const std::optional<LineEnd> driving = EndAtPin(line, false)) {
            ptEnd = driving->pt;
            ptCorner = ptEnd + kMaleBesideOutput;
            m_separation.NoteConnectorJoin(line, *pConnector, driving->pBlock, driving->nPin);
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
    const std::optional<int> femaleVertical = m_separation.PlaceConnector(*pFemale, strFemaleLabel);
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
        m_separation.NoteConnectorJoin(line, *pMale, end.pBlock, end.nPin);
    };
    std::optional<int> maleVertical;
    bool bMalePlaced = false;
    for (const LineEnd& feeding : m_separation.FemalesToChainFrom(output)) {
        feedMaleFrom(feeding);
        maleVertical = m_separation.PlaceConnector(*pMale, strMaleLabel);
        bMalePlaced = !m_separation.IsChainedLineUnclear(*feeding.pBlock, *pMale, maleVertical);
        if (bMalePlaced) break;
    }
    if (!bMalePlaced) {
        if (driving->pBlock != fromOutput->pBlock) feedMaleFrom(*fromOutput);
        maleVertical = m_separation.PlaceConnector(*pMale, strMaleLabel);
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
        m_separation.RouteDownVertical(*pF, femaleVertical);
        endStep(ptDriving, driving);
        // A Male fed by a Female is no wire a user draws, but one the pair's
        // own connections were judged for above.
        const bool bChained = driving->pBlock && IsConnectorBlock(*driving->pBlock);
        ConnectStep(QPoint(pM->m_ptPos.x(), pM->m_ptPos.y() + pM->m_nHeight / 2), pM, 0, bChained);
        m_separation.RouteDownVertical(*pM, maleVertical);
    }
    m_separation.NoteFemaleCut(output, *pF);
    m_bUndoOnConnect = bUndo;
    if (!m_pPass && !IsPairWhole(doc, *pM)) {
        GiveBackDocument(before, bModified);
        Ui().Beep(BeepKind::exclamation);
        return;
    }
    if (bUndo) doc.TakeUndoSnapshot();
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
    const bool bDeferPrune = m_separation.DefersPrune();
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
    m_separation.ForgetDeferred(&line);
    m_pPass->RemoveLine(doc, &line);
    doc.SetModifiedFlag();
    // Their junction dots are looked at again, as after any deletion; a
    // separation pass does so when it ends, for every line then at these
    // pins that was there now.
    if (!bFirstHeld && !bSecondHeld) return;
    if (bDeferPrune) {
        for (const auto& [pBlock, nPin] : pins) m_separation.DeferPruneAtPin(pBlock, nPin);
        return;
    }
    std::vector<CConnectLineObj*> remaining = atFirst;
    const std::unordered_set<const CConnectLineObj*> inFirst(atFirst.begin(), atFirst.end());
    for (CConnectLineObj* p : atSecond)
        if (!inFirst.count(p)) remaining.push_back(p);
    PruneJunctions(remaining);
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
