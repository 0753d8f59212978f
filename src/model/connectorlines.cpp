#include "model/connectorlines.h"

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

ConnectorLines LinesIntoConnectors(const CDorvaDoc& doc) {
    ConnectorLines lines;
    for (const auto& pLine : doc.m_listLines) {
        const CBlockObj* pDst = pLine->m_pDst;
        if (pDst && pDst->IsConnectorHalf()) lines.TryEmplace(pDst, pLine.get());
    }
    return lines;
}
