#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

#include "model/blockfemale.h"
#include "model/connectlineobj.h"

class CDorvaDoc;

// A CBlockMale and the CBlockFemale numbered 2000 above it stand for one
// wire: what enters the Male leaves the Female. An input wired to a Female
// therefore reads the block that feeds the Male (the first end of the line
// into the Male), never the connectors themselves; where that block is a
// Female again, the reading goes on through its pair. A pair without its
// Male or without that line, and pairs feeding each other in a ring, carry
// nothing: the input reads as an open one.
//
// Links finds the parts of a pair: Find (number) the object of a number,
// LineInto (connector) the line whose second end is that connector. The
// document, the scan's resolved links and the compiler's index each give one.
namespace PairSource {

inline bool IsFemale(const CBlockObj& block) { return block.IsFemaleConnector(); }

// The line that carries what the Female gives: the line into its Male,
// followed back through Females that feed Males; null when the pair carries
// nothing.
template <class Links>
const CConnectLineObj* LineFeeding(const CBlockObj& female, const Links& links) {
    const CBlockObj* pFemale = &female;
    // Brent's ring check: a mark moved to the walk's head at every power of two.
    const CBlockObj* pMark = pFemale;
    for (size_t nSinceMark = 1, nPower = 1;; ++nSinceMark) {
        const int64_t nMale = int64_t(pFemale->m_nNumber) - kConnectorPartnerOffset;
        const CBlockObj* pMale = nMale >= INT_MIN ? links.Find(int(nMale)) : nullptr;
        if (!pMale || !pMale->IsMaleConnector()) return nullptr;
        const CConnectLineObj* pLine = links.LineInto(pMale);
        if (!pLine) return nullptr;
        const CBlockObj* pFeed = pLine->m_pSrc ? pLine->m_pSrc : links.Find(pLine->m_nSrcNumber);
        if (!pFeed) return nullptr;
        if (!IsFemale(*pFeed)) return pLine;
        if (pFeed == pMark) return nullptr;
        if (nSinceMark == nPower) {
            pMark = pFeed;
            nPower *= 2;
            nSinceMark = 0;
        }
        pFemale = pFeed;
    }
}

// The block an input whose source is pSource reads: pSource itself, or
// through a Female the block that feeds its pair; null when nothing does.
template <class Links>
CBlockObj* BlockRead(CBlockObj* pSource, const Links& links) {
    if (!pSource || !IsFemale(*pSource)) return pSource;
    const CConnectLineObj* pLine = LineFeeding(*pSource, links);
    if (!pLine) return nullptr;
    return pLine->m_pSrc ? pLine->m_pSrc : links.Find(pLine->m_nSrcNumber);
}

// The same, finding the parts in the document's lists.
CBlockObj* BlockRead(const CDorvaDoc& doc, CBlockObj* pSource);
inline const CBlockObj* BlockRead(const CDorvaDoc& doc, const CBlockObj* pSource) {
    return BlockRead(doc, const_cast<CBlockObj*>(pSource));
}
const CConnectLineObj* LineFeeding(const CDorvaDoc& doc, const CBlockObj& female);

}  // namespace PairSource
