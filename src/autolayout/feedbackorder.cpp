#include "autolayout/feedbackorder.h"

#include <algorithm>

#include "autolayout/feedbackpath.h"
#include "autolayout/lineindex.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

// Why the order can rule a walk out. The steps of a line with ends s and d
// (StepsOf) are s -> d when s's pin is an input and d -> s when d's pin is
// one, unless an end is an output, flag, analog output or analog flag (the
// walk passes over such lines), and, for a line into a connector d, a step
// from d's partner (the other kind, numbered 2000 away) to s, whatever s is
// (the walk takes the pair's line without asking). Every move of the walk
// follows steps:
// - from a block X over a line at one of its inputs to its far end O: X -> O;
// - from a Female on to the block feeding its pair (PairSource::LineFeeding:
//   the line into its Male, through pairs that feed pairs): Female -> first
//   block of that line, and on along the chain; from a Male to the first
//   block of the line into its Female: Male -> that block;
// - the line it judges at X is that line (ends X and O, so X or O is the
//   target) or, when that line ends at a connector C (C = O or C = X), the
//   line into C's partner, whose first block C's node leads to.
// So a walk from a block meets a line that answers "loop" only when steps
// lead from the block's node to the target's, and then the target's node is
// the same (the blocks of a loop of steps share a node) or a later one. A
// node no step touches leads nowhere and is led to from nowhere. Every block
// that a walk from a ruled-out block visits is ruled out too, so leaving
// ruled-out blocks out (also of the walk's visited set) changes neither the
// answer nor the order in which the rest is walked.

namespace {

bool IsInputPin(int nPin) { return nPin >= 0 && nPin < kFirstOutputSlot; }

// The gap between orders given anew, room for a chain of blocks placed one after another.
constexpr int64_t kSpacing = int64_t(1) << 32;
constexpr uint64_t kConnector = 1;
constexpr uint64_t kFemale = 2;

uint64_t ConnectorKey(int64_t nNumber, bool bFemale) {
    // Numbers a pair's offset away from any int stay apart; block addresses have bit 0 clear.
    return (uint64_t(nNumber + (int64_t(1) << 40)) << 2) | kConnector | (bFemale ? kFemale : 0);
}

}  // namespace

CFeedbackOrder::CFeedbackOrder(const CDorvaDoc& doc, const CLineEnds& index) : m_doc(doc), m_index(index) {}

CFeedbackOrder::NodeKey CFeedbackOrder::KeyOf(const CBlockObj& block) {
    if (block.IsMaleConnector()) return ConnectorKey(block.m_nNumber, false);
    if (block.IsFemaleConnector()) return ConnectorKey(block.m_nNumber, true);
    return reinterpret_cast<uintptr_t>(&block);
}

CFeedbackOrder::Steps CFeedbackOrder::StepsOf(const CConnectLineObj& line) {
    Steps out;
    const CBlockObj* s = line.m_pSrc;
    const CBlockObj* d = line.m_pDst;
    const bool bWalked = !EndsLoopSearch(s) && !EndsLoopSearch(d);
    if (bWalked && IsInputPin(line.m_nSrcPin)) out.steps[out.nCount++] = {KeyOf(*s), KeyOf(*d)};
    if (bWalked && IsInputPin(line.m_nDstPin)) out.steps[out.nCount++] = {KeyOf(*d), KeyOf(*s)};
    if (d->IsMaleConnector())
        out.steps[out.nCount++] = {ConnectorKey(int64_t(d->m_nNumber) + kConnectorPartnerOffset, true),
                                   KeyOf(*s)};
    else if (d->IsFemaleConnector())
        out.steps[out.nCount++] = {ConnectorKey(int64_t(d->m_nNumber) - kConnectorPartnerOffset, false),
                                   KeyOf(*s)};
    return out;
}

int CFeedbackOrder::NodeOf(NodeKey key) {
    const auto [pNode, bNew] = m_nodeOf.TryEmplace(key, int(m_nodes.size()));
    if (bNew) m_nodes.emplace_back().keys.push_back(key);
    return *pNode;
}

int CFeedbackOrder::FindNode(NodeKey key) const {
    const int* pNode = m_nodeOf.Find(key);
    return pNode ? *pNode : -1;
}

void CFeedbackOrder::TakeBlock(const CBlockObj* pBlock) {
    CFirstInPlaceList<const CBlockObj*>& blocks = m_nodes[size_t(NodeOf(KeyOf(*pBlock)))].blocks;
    if (std::find(blocks.begin(), blocks.end(), pBlock) == blocks.end()) blocks.push_back(pBlock);
}

void CFeedbackOrder::LineAdded(const CConnectLineObj* pLine) {
    if (m_bValid && !m_bStale) m_added.push_back(pLine);
}

void CFeedbackOrder::LineRemoved(const CConnectLineObj* pLine, bool bAddedSinceUpdate) {
    // A pass that separates lines removes thousands without asking for the
    // order, while the lines it adds pile up here.
    if (bAddedSinceUpdate) std::erase(m_added, pLine);
    // Fewer steps keep the order; a line without both ends may be gone.
    if (!m_bValid) m_bStale = true;
}

void CFeedbackOrder::Reset() {
    m_bStale = true;
    m_added.clear();
}

bool CFeedbackOrder::Update() {
    // The steps of lines not yet taken would mislead the searches that keep
    // the order, and a loop joins its nodes: both make the order anew.
    if (m_bStale || (m_bValid && m_added.size() > 1) ||
        (m_bValid && m_added.size() == 1 && !TakeLine(*m_added.front())))
        Rebuild();
    m_added.clear();
    return m_bValid;
}

bool CFeedbackOrder::CannotLead(const CBlockObj* pFrom, const CBlockObj* pTarget) const {
    if (!m_bValid || m_bStale || !m_added.empty() || !pFrom || !pTarget) return false;
    const NodeKey from = KeyOf(*pFrom);
    const NodeKey target = KeyOf(*pTarget);
    if (from == target) return false;
    const int nFrom = FindNode(from);
    const int nTarget = FindNode(target);
    if (nFrom < 0 || nTarget < 0 || !m_nodes[size_t(nFrom)].bPlaced || !m_nodes[size_t(nTarget)].bPlaced)
        return true;
    return m_nodes[size_t(nTarget)].nOrder < m_nodes[size_t(nFrom)].nOrder;
}

// All steps of the document's lines, their loops joined, in order.
void CFeedbackOrder::Rebuild() {
    // About one node for each block.
    m_nodes.clear();
    m_nodes.reserve(m_doc.m_listObjects.size());
    m_nodeOf.Clear();
    m_nodeOf.Reserve(m_doc.m_listObjects.size());
    m_byOrder.clear();
    m_added.clear();
    m_bStale = false;
    m_bValid = false;
    std::vector<std::pair<int, int>> steps;
    for (const auto& pLine : m_doc.m_listLines) {
        if (!pLine->m_pSrc || !pLine->m_pDst) return;
        TakeBlock(pLine->m_pSrc);
        TakeBlock(pLine->m_pDst);
        const Steps lineSteps = StepsOf(*pLine);
        for (int i = 0; i < lineSteps.nCount; ++i) {
            const int nFrom = NodeOf(lineSteps.steps[i].from);
            const int nTo = NodeOf(lineSteps.steps[i].to);
            if (nFrom != nTo) steps.emplace_back(nFrom, nTo);
        }
    }
    std::vector<std::vector<int>> next(m_nodes.size());
    for (const auto& [nFrom, nTo] : steps) next[size_t(nFrom)].push_back(nTo);
    JoinLoops(next);
    m_bValid = true;
}

// The strongly connected parts of the steps (Tarjan, without recursion)
// become the nodes. Tarjan finishes a part after every part it leads to, so
// the parts take orders from the last finished up.
void CFeedbackOrder::JoinLoops(const std::vector<std::vector<int>>& next) {
    const size_t nNodes = m_nodes.size();
    std::vector<int> index(nNodes, -1), low(nNodes, 0), part(nNodes, -1);
    std::vector<int> open;
    std::vector<bool> bOpen(nNodes, false);
    int nIndex = 0;
    int nParts = 0;
    struct Frame {
        int n;
        size_t nNext;
    };
    for (size_t nRoot = 0; nRoot < nNodes; ++nRoot) {
        if (index[nRoot] >= 0) continue;
        std::vector<Frame> frames{{int(nRoot), 0}};
        index[nRoot] = low[nRoot] = nIndex++;
        open.push_back(int(nRoot));
        bOpen[nRoot] = true;
        while (!frames.empty()) {
            const int n = frames.back().n;
            if (frames.back().nNext < next[size_t(n)].size()) {
                const int w = next[size_t(n)][frames.back().nNext++];
                if (index[size_t(w)] < 0) {
                    index[size_t(w)] = low[size_t(w)] = nIndex++;
                    open.push_back(w);
                    bOpen[size_t(w)] = true;
                    frames.push_back({w, 0});
                } else if (bOpen[size_t(w)]) {
                    low[size_t(n)] = std::min(low[size_t(n)], index[size_t(w)]);
                }
                continue;
            }
            frames.pop_back();
            if (!frames.empty())
                low[size_t(frames.back().n)] = std::min(low[size_t(frames.back().n)], low[size_t(n)]);
            if (low[size_t(n)] != index[size_t(n)]) continue;
            for (int w = -1; w != n;) {
                w = open.back();
                open.pop_back();
                bOpen[size_t(w)] = false;
                part[size_t(w)] = nParts;
            }
            ++nParts;
        }
    }
    std::vector<Node> parts(static_cast<size_t>(nParts));
    for (size_t n = 0; n < nNodes; ++n) {
        Node& joined = parts[size_t(part[n])];
        for (NodeKey key : m_nodes[n].keys) {
            joined.keys.push_back(key);
            m_nodeOf[key] = part[n];
        }
        for (const CBlockObj* pBlock : m_nodes[n].blocks) joined.blocks.push_back(pBlock);
    }
    m_nodes = std::move(parts);
    for (int p = 0; p < nParts; ++p) Place(p, int64_t(nParts - 1 - p) * kSpacing);
}

void CFeedbackOrder::Place(int nNode, int64_t nOrder) {
    m_nodes[size_t(nNode)].nOrder = nOrder;
    m_nodes[size_t(nNode)].bPlaced = true;
    m_byOrder[nOrder] = nNode;
}

void CFeedbackOrder::PlaceLowest(int nNode) {
    Place(nNode, m_byOrder.empty() ? 0 : m_byOrder.begin()->first - kSpacing);
}

// Between the node and the next one, the orders spread out again when no room is left there.
void CFeedbackOrder::PlaceAbove(int nNode, int nBelow) {
    auto next = m_byOrder.upper_bound(m_nodes[size_t(nBelow)].nOrder);
    if (next != m_byOrder.end() && next->first - m_nodes[size_t(nBelow)].nOrder < 2) {
        std::vector<int> nodes;
        for (const auto& [nOrder, n] : m_byOrder) nodes.push_back(n);
        m_byOrder.clear();
        for (size_t i = 0; i < nodes.size(); ++i) Place(nodes[i], int64_t(i) * kSpacing);
        next = m_byOrder.upper_bound(m_nodes[size_t(nBelow)].nOrder);
    }
    const int64_t nLow = m_nodes[size_t(nBelow)].nOrder;
    Place(nNode, next == m_byOrder.end() ? nLow + kSpacing : nLow + (next->first - nLow) / 2);
}

bool CFeedbackOrder::TakeLine(const CConnectLineObj& line) {
    if (!line.m_pSrc || !line.m_pDst) return false;
    TakeBlock(line.m_pSrc);
    TakeBlock(line.m_pDst);
    const Steps steps = StepsOf(line);
    m_pTaking = &line;
    bool bOrdered = true;
    for (int i = 0; i < steps.nCount && bOrdered; ++i) {
        m_nTakenSteps = i;
        bOrdered = AddStep(NodeOf(steps.steps[i].from), NodeOf(steps.steps[i].to));
    }
    m_pTaking = nullptr;
    return bOrdered;
}

// One step more (Pearce and Kelly): when it runs against the order, the nodes
// the step's end leads to and those that lead to its start, all within the
// orders between the two, take those orders again, the latter first. False
// when the step closes a loop.
bool CFeedbackOrder::AddStep(int nFrom, int nTo) {
    if (nFrom == nTo) return true;
    Node& from = m_nodes[size_t(nFrom)];
    Node& to = m_nodes[size_t(nTo)];
    // A block met for the first time goes before all others (the wiring of a
    // diagram meets its last blocks first), the block it leads to right after it.
    if (!from.bPlaced) {
        PlaceLowest(nFrom);
        if (!to.bPlaced) PlaceAbove(nTo, nFrom);
        return true;
    }
    if (!to.bPlaced) {
        PlaceAbove(nTo, nFrom);
        return true;
    }
    if (from.nOrder < to.nOrder) return true;
    const int64_t nLow = to.nOrder;
    const int64_t nHigh = from.nOrder;
    std::vector<int> ahead;
    std::vector<int> behind;
    bool bLoop = false;
    Collect(nTo, true, nHigh, nFrom, ahead, bLoop);
    if (bLoop) return false;
    Collect(nFrom, false, nLow, -1, behind, bLoop);
    const auto byOrder = [this](int a, int b) {
        return m_nodes[size_t(a)].nOrder < m_nodes[size_t(b)].nOrder;
    };
    std::sort(ahead.begin(), ahead.end(), byOrder);
    std::sort(behind.begin(), behind.end(), byOrder);
    std::vector<int64_t> orders;
    for (int n : behind) orders.push_back(m_nodes[size_t(n)].nOrder);
    for (int n : ahead) orders.push_back(m_nodes[size_t(n)].nOrder);
    std::sort(orders.begin(), orders.end());
    size_t i = 0;
    for (const std::vector<int>* pNodes : {&behind, &ahead})
        for (int n : *pNodes) Place(n, orders[i++]);
    return true;
}

// The nodes the steps lead to from nStart (bForward) or that lead to it,
// within orders below (forward) or above nBound; bLoop when nStopAt is met.
void CFeedbackOrder::Collect(int nStart, bool bForward, int64_t nBound, int nStopAt, std::vector<int>& found,
                             bool& bLoop) {
    m_seen.resize(m_nodes.size(), 0);
    const uint32_t nMark = ++m_nSearch;
    m_seen[size_t(nStart)] = nMark;
    found.push_back(nStart);
    std::vector<int> pending{nStart};
    while (!pending.empty() && !bLoop) {
        const int n = pending.back();
        pending.pop_back();
        ForEachNeighbour(n, bForward, [&](int w) {
            if (bLoop || m_seen[size_t(w)] == nMark) return;
            if (w == nStopAt) {
                bLoop = true;
                return;
            }
            const int64_t nOrder = m_nodes[size_t(w)].nOrder;
            if (bForward ? nOrder >= nBound : nOrder <= nBound) return;
            m_seen[size_t(w)] = nMark;
            found.push_back(w);
            pending.push_back(w);
        });
    }
}

// The nodes one step away from the node, forward or back, in the index's lines.
template <class Visit>
void CFeedbackOrder::ForEachNeighbour(int nNode, bool bForward, Visit visit) {
    const auto visitLinesAt = [&](int nHolder) {
        for (const CBlockObj* pBlock : m_nodes[size_t(nHolder)].blocks) {
            for (const CLineEnds::End& e : m_index.EndsAt(pBlock)) {
                const Steps steps = StepsOf(*e.pLine);
                const int nCount =
                    e.pLine == m_pTaking ? std::min(steps.nCount, m_nTakenSteps) : steps.nCount;
                for (int i = 0; i < nCount; ++i) {
                    const Step& step = steps.steps[i];
                    if (FindNode(bForward ? step.from : step.to) != nNode) continue;
                    const int w = FindNode(bForward ? step.to : step.from);
                    if (w >= 0 && w != nNode && m_nodes[size_t(w)].bPlaced) visit(w);
                }
            }
        }
    };
    visitLinesAt(nNode);
    if (!bForward) return;
    // Forward from a connector also along the lines into its partners.
    for (const NodeKey key : m_nodes[size_t(nNode)].keys) {
        if (!(key & kConnector)) continue;
        const bool bFemale = (key & kFemale) != 0;
        const int64_t nNumber = int64_t(key >> 2) - (int64_t(1) << 40);
        const int nPartner = FindNode(ConnectorKey(
            bFemale ? nNumber - kConnectorPartnerOffset : nNumber + kConnectorPartnerOffset, !bFemale));
        if (nPartner >= 0 && nPartner != nNode) visitLinesAt(nPartner);
    }
}
