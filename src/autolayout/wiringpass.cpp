#include "autolayout/wiringpass.h"

#include <algorithm>
#include <span>
#include <utility>

#include "autolayout/feedbackorder.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/elementroom.h"

namespace {

constexpr int kPinAreaWiden = 9;

// The rectangle whose points CDorvaDoc::HitTestPinArea finds the block at.
DiagramRect PinAreaOf(const CBlockObj& block) {
    DiagramRect rc;
    block.GetBodyRect(rc);
    rc.left -= kPinAreaWiden;
    rc.right += kPinAreaWiden;
    return rc;
}

bool IsAtPin(const CConnectLineObj& line, const CBlockObj* pBlock, int nPin) {
    return (line.m_pSrc == pBlock && line.m_nSrcPin == nPin) ||
           (line.m_pDst == pBlock && line.m_nDstPin == nPin);
}

}  // namespace

CWiringPass::CWiringPass(const CDorvaDoc& doc) : m_doc(doc) { Reindex(); }

CWiringPass::~CWiringPass() = default;

void CWiringPass::Reindex() {
    std::vector<CConnectLineObj*> lines;
    for (const auto& p : m_doc.m_listLines) lines.push_back(p.get());
    const size_t nObjects = m_doc.m_listObjects.size();
    m_lines.Reset(lines, nObjects);
    m_linesAtPin.Clear();
    // Made at about the size a wired diagram takes (lines at about three
    // pins of each block, connectors for about every other block), not
    // grown and refilled on the way: a large diagram's tables outgrow the cache.
    m_linesAtPin.Reserve(std::max(3 * nObjects, 2 * lines.size()));
    for (const CConnectLineObj* p : lines) CountAtPins(*p, 1);
    if (m_pFeedback) m_pFeedback->Reset();
    m_nFeedbackFrom = m_lines.NextAddition();
    m_objects.Clear();
    m_objects.Reserve(2 * nObjects);
    m_nMaleRoom = m_nFemaleRoom = -1;
    m_maleNumbers = {};
    m_femaleNumbers = {};
    m_pendingPinAreas.clear();
    if (m_pPinAreas) m_pPinAreas = std::make_unique<CRectGrid>();
    for (const auto& p : m_doc.m_listObjects) TakeObject(p.get());
}

void CWiringPass::TakeObject(const CBlockObj* pBlock) {
    if (!m_objects.TryEmplace(pBlock, uint32_t(m_objects.size())).second) return;
    if (m_pPinAreas) m_pendingPinAreas.push_back(pBlock);
    if (m_nMaleRoom > 0 && pBlock->IsMaleConnector()) --m_nMaleRoom;
    if (m_nFemaleRoom > 0 && pBlock->IsFemaleConnector()) --m_nFemaleRoom;
    if (pBlock->m_nType == kTypeConnectorMale) m_maleNumbers.Mark(pBlock->m_nNumber);
    if (pBlock->m_nType == kTypeConnectorFemale) m_femaleNumbers.Mark(pBlock->m_nNumber);
}

void CWiringPass::TakeLine(CConnectLineObj* pLine) {
    m_lines.Add(pLine);
    CountAtPins(*pLine, 1);
    if (m_pFeedback) m_pFeedback->LineAdded(pLine);
}

void CWiringPass::CountAtPins(const CConnectLineObj& line, int nStep) {
    const auto count = [&](const CBlockObj* pBlock, int nPin) {
        if (!pBlock) return;
        uint32_t& nCount = m_linesAtPin[{pBlock, nPin}];
        nCount = nStep > 0 ? nCount + 1 : nCount - 1;
    };
    count(line.m_pSrc, line.m_nSrcPin);
    // A line with both ends at one pin (only bad input makes one) counts once there.
    if (line.m_pDst != line.m_pSrc || line.m_nDstPin != line.m_nSrcPin) count(line.m_pDst, line.m_nDstPin);
}

void CWiringPass::AddPinArea(const CBlockObj* pBlock) { m_pPinAreas->Add(PinAreaOf(*pBlock), pBlock); }

std::pair<const void*, const void*> CWiringPass::LastEntries() const {
    const auto& objects = m_doc.m_listObjects;
    const auto& lines = m_doc.m_listLines;
    return {objects.empty() ? nullptr : objects.back().get(), lines.empty() ? nullptr : lines.back().get()};
}

void CWiringPass::Sync() {
    // Most asks find the lists as the last one left them: as long, with the
    // same last entries. That look is made where the ask is; the catching up
    // is a call of its own.
    if (m_bSynced && m_doc.m_listObjects.size() == m_objects.size() &&
        m_doc.m_listLines.size() == m_lines.LineCount() && LastEntries() == m_syncedLast)
        return;
    CatchUp();
}

void CWiringPass::CatchUp() {
    const auto& objects = m_doc.m_listObjects;
    const auto& lines = m_doc.m_listLines;
    // Appended objects and lines are at the ends of the lists. Where the last
    // entry the pass caught up with still stands where it stood, those after
    // it are the new ones: the tables, which a large diagram's lists spill
    // out of the cache, are then not asked where the old ones end.
    const auto firstNew = [this](const auto& list, size_t nKnown, const void* pKnownLast,
                                 const auto& isHeld) {
        if (m_bSynced && nKnown <= list.size() && (nKnown == 0 || list[nKnown - 1].get() == pKnownLast))
            return nKnown;
        size_t nFirst = list.size();
        while (nFirst > 0 && !isHeld(list[nFirst - 1].get())) --nFirst;
        return nFirst;
    };
    const size_t nObject = firstNew(objects, m_objects.size(), m_syncedLast.first,
                                    [this](const CBlockObj* p) { return m_objects.Contains(p); });
    for (size_t i = nObject; i < objects.size(); ++i) TakeObject(objects[i].get());
    const size_t nLine = firstNew(lines, m_lines.LineCount(), m_syncedLast.second,
                                  [this](const CConnectLineObj* p) { return m_lines.Contains(p); });
    for (size_t i = nLine; i < lines.size(); ++i) TakeLine(lines[i].get());
    if (m_objects.size() != objects.size() || m_lines.LineCount() != lines.size()) Reindex();
    m_bSynced = true;
    m_syncedLast = LastEntries();
}

const CLineEnds& CWiringPass::Lines() {
    Sync();
    return m_lines;
}

bool CWiringPass::HoldsLine(const CConnectLineObj* pLine) {
    Sync();
    return m_lines.Contains(pLine);
}

void CWiringPass::LinesOfBlock(std::vector<CConnectLineObj*>& out, const CBlockObj* pBlock) {
    out.clear();
    for (const CLineEnds::End& e : Lines().EndsAt(pBlock))
        if (out.empty() || out.back() != e.pLine) out.push_back(e.pLine);
}

void CWiringPass::LinesOfPin(std::vector<CConnectLineObj*>& out, const CBlockObj* pBlock, int nPin) {
    const std::span<const CLineEnds::End> ends = Lines().EndsAt(pBlock);
    out.clear();
    // A block may hold many lines at one pin: room for all of them at once.
    out.reserve(ends.size());
    for (const CLineEnds::End& e : ends)
        if (IsAtPin(*e.pLine, pBlock, nPin) && (out.empty() || out.back() != e.pLine)) out.push_back(e.pLine);
}

size_t CWiringPass::CountLinesOfPin(const CBlockObj* pBlock, int nPin) {
    Sync();
    const uint32_t* pCount = m_linesAtPin.Find({pBlock, nPin});
    return pCount ? *pCount : 0;
}

bool CWiringPass::HoldsOtherLineAtPin(const CBlockObj* pBlock, int nPin, const CConnectLineObj* pLine) {
    const size_t nCount = CountLinesOfPin(pBlock, nPin);
    const bool bHeldThere = pLine && m_lines.Contains(pLine) && IsAtPin(*pLine, pBlock, nPin);
    return nCount > (bHeldThere ? 1 : 0);
}

void CWiringPass::ForgetLine(const CConnectLineObj* pLine) {
    if (!m_lines.Contains(pLine)) return;
    m_bSynced = false;
    if (m_pFeedback) m_pFeedback->LineRemoved(pLine, m_lines.AddedAs(pLine) >= m_nFeedbackFrom);
    CountAtPins(*pLine, -1);
    m_lines.Remove(pLine);
}

const CFeedbackOrder* CWiringPass::FeedbackOrder() {
    Sync();
    if (!m_pFeedback) m_pFeedback = std::make_unique<CFeedbackOrder>(m_doc, m_lines);
    const bool bOrdered = m_pFeedback->Update();
    m_nFeedbackFrom = m_lines.NextAddition();
    return bOrdered ? m_pFeedback.get() : nullptr;
}

std::unique_ptr<CConnectLineObj> CWiringPass::RemoveLine(CDorvaDoc& doc, CConnectLineObj* pLine) {
    auto& lines = doc.m_listLines;
    // Asked before the line is forgotten, while the pass holds the lines the list holds.
    const auto cameLoose = [&](size_t nFromEnd) {
        const CConnectLineObj* p = lines[lines.size() - nFromEnd].get();
        return p != pLine && m_lines.Contains(p) && m_lines.AddedAs(p) >= m_nLooseFrom;
    };
    const bool bFillFromEnd = m_bLooseOrder && lines.size() >= 3 && cameLoose(1) && cameLoose(2);
    ForgetLine(pLine);
    const auto isLine = [pLine](const auto& p) { return p.get() == pLine; };
    const auto from = lines.begin() + std::ptrdiff_t(std::min(m_nRemovedAt, lines.size()));
    auto it = std::find_if(from, lines.end(), isLine);
    if (it == lines.end()) {
        it = std::find_if(lines.begin(), from, isLine);
        if (it == from) return nullptr;
    }
    m_nRemovedAt = size_t(it - lines.begin());
    std::unique_ptr<CConnectLineObj> pRemoved = std::move(*it);
    doc.SetModifiedFlag(true);
    if (bFillFromEnd) {
        *it = std::move(lines.back());
        lines.pop_back();
        m_nFirstFilled = std::min(m_nFirstFilled, m_nRemovedAt);
        return pRemoved;
    }
    // The first filled place moves up with the lines after it.
    if (m_nRemovedAt < m_nFirstFilled && m_nFirstFilled != SIZE_MAX) --m_nFirstFilled;
    // The lines after the emptied place move one place up, in order. Each
    // place they come to is empty, and released before it takes the next
    // line, so no check for a line to delete is made there (erase makes one),
    // and the end is fixed: the compiler moves the pointers in blocks. A
    // pass over a large diagram moves a tail of thousands for each line it
    // removes: unrolled, the loop's own count and test cost little beside
    // the moves, and of the places emptied on the way most are filled again
    // in the same round, so no store empties them.
    std::unique_ptr<CConnectLineObj>* pPlace = lines.data() + m_nRemovedAt;
    std::unique_ptr<CConnectLineObj>* const pLast = lines.data() + lines.size() - 1;
#pragma GCC unroll 16
    for (; pPlace != pLast; ++pPlace) {
        (void)pPlace->release();
        pPlace->reset(pPlace[1].release());
    }
    lines.pop_back();
    return pRemoved;
}

void CWiringPass::RestoreLineOrder(CDorvaDoc& doc) {
    if (m_nFirstFilled == SIZE_MAX) return;
    const size_t nFrom = std::exchange(m_nFirstFilled, SIZE_MAX);
    // Each line's number of coming is its place in the list as removals
    // that move up the lines after them would have left it; the lines
    // before the first filled place stand where they stood. The numbers lie
    // close together (a line removed leaves a gap), so each line goes to
    // the slot of its number and the slots are read in order.
    Sync();
    auto& lines = doc.m_listLines;
    // Removals after the filled places may have taken them all.
    if (nFrom >= lines.size()) return;
    std::vector<uint64_t> numbers;
    numbers.reserve(lines.size() - nFrom);
    for (size_t i = nFrom; i < lines.size(); ++i) numbers.push_back(m_lines.AddedAs(lines[i].get()));
    const uint64_t nLowest = *std::min_element(numbers.begin(), numbers.end());
    std::vector<CConnectLineObj*> byComing(m_lines.NextAddition() - nLowest, nullptr);
    // The same lines in other places: each is let go of and taken again,
    // with nothing between that could fail.
    for (size_t i = nFrom; i < lines.size(); ++i) byComing[numbers[i - nFrom] - nLowest] = lines[i].release();
    size_t nPlace = nFrom;
    for (CConnectLineObj* p : byComing)
        if (p) lines[nPlace++].reset(p);
    m_bSynced = false;
}

CWiringPass::LooseLineOrder::LooseLineOrder(CWiringPass& pass, CDorvaDoc& doc) : m_pass(pass), m_doc(doc) {
    m_pass.m_bLooseOrder = true;
    m_pass.m_nLooseFrom = m_pass.NextLineAddition();
}

CWiringPass::LooseLineOrder::~LooseLineOrder() {
    m_pass.m_bLooseOrder = false;
    m_pass.RestoreLineOrder(m_doc);
}

uint64_t CWiringPass::LineAddedAs(const CConnectLineObj* pLine) {
    Sync();
    return m_lines.AddedAs(pLine);
}

uint64_t CWiringPass::NextLineAddition() {
    Sync();
    return m_lines.NextAddition();
}

bool CWiringPass::IsListed(const CBlockObj* pBlock) {
    Sync();
    return m_objects.Contains(pBlock);
}

CConnectLineObj* CWiringPass::FindLineIntoConnector(const CBlockObj* pConnector) {
    if (!pConnector || !pConnector->IsConnectorHalf()) return nullptr;
    for (const CLineEnds::End& e : Lines().EndsAt(pConnector))
        if (!e.bFirst) return e.pLine;
    return nullptr;
}

CBlockObj* CWiringPass::HitTestPinArea(QPoint pt) {
    Sync();
    if (!m_pPinAreas) {
        m_pPinAreas = std::make_unique<CRectGrid>();
        m_pPinAreas->Reserve(m_doc.m_listObjects.size(), m_doc.m_listObjects.size(), m_doc.m_rcExtent);
        for (const auto& p : m_doc.m_listObjects) AddPinArea(p.get());
    }
    // In the order the objects came, as the list holds them.
    for (const CBlockObj* pBlock : m_pendingPinAreas) AddPinArea(pBlock);
    m_pendingPinAreas.clear();
    // The grid takes the blocks in list order, so of blocks with the same pin
    // area the first it holds is the first in the list.
    const CBlockObj* pFirst = nullptr;
    size_t nFirst = 0;
    m_pPinAreas->FirstOwnersNear({pt.x(), pt.y(), pt.x(), pt.y()}, m_ownersAtPoint);
    for (const void* pOwner : m_ownersAtPoint) {
        const auto* pBlock = static_cast<const CBlockObj*>(pOwner);
        const size_t nPlace = *m_objects.Find(pBlock);
        if ((!pFirst || nPlace < nFirst) && PinAreaOf(*pBlock).PtInRect(pt)) {
            pFirst = pBlock;
            nFirst = nPlace;
        }
    }
    // The document owns the block; the grid only holds it for the search.
    return const_cast<CBlockObj*>(pFirst);
}

bool CWiringPass::CanAddConnector(int nType) {
    Sync();
    int& nRoom = nType == kTypeConnectorMale ? m_nMaleRoom : m_nFemaleRoom;
    // The most the document accepts at once, as a paste of that many would be judged.
    if (nRoom < 0) nRoom = ElementRoom(m_doc, nType);
    return nRoom > 0;
}

ElementNumbers& CWiringPass::ConnectorNumbers(int nType) {
    Sync();
    ElementNumbers& numbers = nType == kTypeConnectorMale ? m_maleNumbers : m_femaleNumbers;
    if (numbers.IsEmpty()) numbers = m_doc.ElementNumbersInUse(nType);
    return numbers;
}
