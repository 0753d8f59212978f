#include "autolayout/pairresolution.h"

#include "autolayout/wiringpass.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/pairsource.h"

// Asked for every line a path search of the feedback rule walks: the blocks'
// connector tags are read, not their class records.
bool IsPairLine(const CConnectLineObj& line) {
    return (line.m_pSrc && IsConnectorBlock(*line.m_pSrc)) || (line.m_pDst && IsConnectorBlock(*line.m_pDst));
}

CBlockObj* ConnectorPartner(const CDorvaDoc& doc, const CBlockObj* pConnector) {
    if (!pConnector) return nullptr;
    const bool bFemale = pConnector->IsFemaleConnector();
    if (!bFemale && !pConnector->IsMaleConnector()) return nullptr;
    const int nPartner =
        pConnector->m_nNumber + (bFemale ? -kConnectorPartnerOffset : kConnectorPartnerOffset);
    CBlockObj* pPartner = doc.FindObjectByNumber(nPartner);
    // Only the other half of the pair counts as the partner.
    if (!pPartner) return nullptr;
    return (bFemale ? pPartner->IsMaleConnector() : pPartner->IsFemaleConnector()) ? pPartner : nullptr;
}

const CConnectLineObj* PairLineBeyond(const CDorvaDoc& doc, const CBlockObj* pConnector, CWiringPass* pPass) {
    const CBlockObj* pPartner = ConnectorPartner(doc, pConnector);
    if (!pPartner) return nullptr;
    const CConnectLineObj* pLine =
        pPass ? pPass->FindLineIntoConnector(pPartner) : doc.FindLineIntoConnector(pPartner);
    return pLine && pLine->m_pSrc ? pLine : nullptr;
}

CBlockObj* BlockBeyondPair(const CDorvaDoc& doc, CBlockObj* pBlock, int* pPin, CWiringPass* pPass) {
    // From a Female the block an input wired to it reads, through pairs that
    // feed pairs; from a Male the block and input its pair feeds.
    struct Links {
        const CDorvaDoc& doc;
        CWiringPass* pPass;
        CBlockObj* Find(int nNumber) const { return doc.FindObjectByNumber(nNumber); }
        const CConnectLineObj* LineInto(const CBlockObj* p) const {
            return pPass ? pPass->FindLineIntoConnector(p) : doc.FindLineIntoConnector(p);
        }
    };
    const CConnectLineObj* pLine = pBlock && PairSource::IsFemale(*pBlock)
                                       ? PairSource::LineFeeding(*pBlock, Links{doc, pPass})
                                       : PairLineBeyond(doc, pBlock, pPass);
    if (!pLine || !pLine->m_pSrc) return pBlock;
    if (pPin) *pPin = pLine->m_nSrcPin;
    return pLine->m_pSrc;
}

const CBlockObj* BlockBeyondPair(const CDorvaDoc& doc, const CBlockObj* pBlock, int* pPin,
                                 CWiringPass* pPass) {
    return BlockBeyondPair(doc, const_cast<CBlockObj*>(pBlock), pPin, pPass);
}

bool IsPairWhole(const CDorvaDoc& doc, const CBlockObj& connector, CWiringPass* pPass) {
    const CBlockObj* pPartner = ConnectorPartner(doc, &connector);
    if (!pPartner) return false;
    // A Male may be fed by the Female of a pair that carries a driver, as
    // an input wired to a Female reads through pairs that feed pairs.
    const auto wired = [&](const CBlockObj* p) {
        const CConnectLineObj* pLine = pPass ? pPass->FindLineIntoConnector(p) : doc.FindLineIntoConnector(p);
        if (!pLine || !pLine->m_pSrc) return false;
        const CBlockObj& from = *pLine->m_pSrc;
        return !IsConnectorBlock(from) ||
               (p->IsMaleConnector() && BlockBeyondPair(doc, &from, nullptr, pPass) != &from);
    };
    return wired(&connector) && wired(pPartner);
}
