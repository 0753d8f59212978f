#include "autolayout/feedbackpath.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "autolayout/feedbackorder.h"
#include "autolayout/lineindex.h"
#include "autolayout/pairresolution.h"
#include "blocks/blockio.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

namespace {

bool IsInputPin(int nPin) { return nPin >= 0 && nPin < kFirstOutputSlot; }

bool IsAtPin(const CConnectLineObj& line, const CBlockObj* pBlock, int nPin) {
    return (line.m_pSrc == pBlock && line.m_nSrcPin == nPin) ||
           (line.m_pDst == pBlock && line.m_nDstPin == nPin);
}

// The walk over one index, with the blocks it has already searched from: a
// loop in the diagram itself (which files, paste or forced steps can bring)
// ends the walk instead of recursing.
class ConnectorPathSearch {
public:
    ConnectorPathSearch(const CDorvaDoc& doc, const CLineEnds& index, CWiringPass* pPass,
                        const CFeedbackOrder* pOrder, const ConnectorPathEnds& ends)
        : m_doc(doc), m_index(index), m_pPass(pPass), m_pOrder(pOrder), m_ends(ends) {}

    bool Search(const CBlockObj* pCurrent, int nCurrentPin) {
        if (!pCurrent) return false;
        // No walk from a block the order rules out finds the target's line
        // (feedbackorder.cpp says why): the answer is the plain walk's.
        if (m_pOrder && m_pOrder->CannotLead(pCurrent, m_ends.pTarget)) return false;
        if (!m_visited.insert(pCurrent).second) return false;
        const CBlockObj* pTarget = m_ends.pTarget;
        const int nDirection = m_ends.nTargetPin - m_ends.nStartPin;
        for (CConnectLineObj* pLine : InputLinesIn(m_doc, m_index, pCurrent, m_pPass)) {
            if (IsAtPin(*pLine, pCurrent, nCurrentPin)) continue;
            if (EndsOnStartSide(*pLine)) continue;
            if (EndsLoopSearch(pLine->m_pSrc) || EndsLoopSearch(pLine->m_pDst)) continue;
            // Through a pair, the line that leaves the target is the pair's other line.
            const CConnectLineObj* pExamined = pLine;
            if (pLine->m_pDst && IsConnectorBlock(*pLine->m_pDst)) {
                const CConnectLineObj* pPairLine = PairLineBeyond(m_doc, pLine->m_pDst, m_pPass);
                if (pPairLine && pPairLine->m_pSrc == pTarget) pExamined = pPairLine;
            }
            if (pExamined->m_pDst == pTarget) {
                if ((pExamined->m_nDstPin - pExamined->m_nSrcPin) * nDirection < 0) return true;
                continue;
            }
            if (pExamined->m_pSrc == pTarget) {
                if ((pExamined->m_nSrcPin - pExamined->m_nDstPin) * nDirection < 0) return true;
                continue;
            }
            const bool bCurrentFirst = pLine->m_pSrc == pCurrent;
            int nNextPin = bCurrentFirst ? pLine->m_nDstPin : pLine->m_nSrcPin;
            const CBlockObj* pNext =
                BlockBeyondPair(m_doc, bCurrentFirst ? pLine->m_pDst : pLine->m_pSrc, &nNextPin, m_pPass);
            if (Search(pNext, nNextPin)) return true;
        }
        return false;
    }

private:
    // The line's end at the start block lies on the side of the start pin.
    bool EndsOnStartSide(const CConnectLineObj& line) const {
        const auto sameSide = [this](int nPin) { return (m_ends.nStartPin - 9) * (nPin - 9) > 0; };
        return (line.m_pSrc == m_ends.pStart && sameSide(line.m_nSrcPin)) ||
               (line.m_pDst == m_ends.pStart && sameSide(line.m_nDstPin));
    }

    const CDorvaDoc& m_doc;
    const CLineEnds& m_index;
    CWiringPass* m_pPass;
    const CFeedbackOrder* m_pOrder;
    ConnectorPathEnds m_ends;
    std::unordered_set<const CBlockObj*> m_visited;
};

}  // namespace

bool EndsLoopSearch(const CBlockObj* pBlock) {
    // Asked for both ends of every line a search walks: class records, not names.
    static const std::array<const CRuntimeClass*, 4> kEnds = {
        &CBlockOut::classInfo(), &CBlockFlag::classInfo(), &CBlockAnalogOut::classInfo(),
        &CBlockAnalogFlag::classInfo()};
    return pBlock && std::any_of(kEnds.begin(), kEnds.end(),
                                 [pBlock](const CRuntimeClass* pClass) { return pBlock->IsKindOf(pClass); });
}

std::vector<CConnectLineObj*> InputLinesIn(const CDorvaDoc& doc, const CLineEnds& index,
                                           const CBlockObj* pBlock, CWiringPass* pPass) {
    std::vector<CConnectLineObj*> lines;
    std::vector<const CBlockObj*> drivers;
    for (const CLineEnds::End& e : index.EndsAt(pBlock)) {
        if (!IsInputPin(e.Pin())) continue;
        const CBlockObj* pDriver = BlockBeyondPair(doc, e.OtherBlock(), nullptr, pPass);
        if (std::find(drivers.begin(), drivers.end(), pDriver) != drivers.end()) continue;
        drivers.push_back(pDriver);
        lines.push_back(e.pLine);
    }
    return lines;
}

bool FindConnectorPathIn(const CDorvaDoc& doc, const CLineEnds& index, CWiringPass* pPass,
                         const CFeedbackOrder* pOrder, const ConnectorPathEnds& ends,
                         const CBlockObj* pCurrent, int nCurrentPin) {
    ConnectorPathSearch search(doc, index, pPass, pOrder, ends);
    return search.Search(pCurrent, nCurrentPin);
}
