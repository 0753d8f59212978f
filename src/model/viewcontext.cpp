#include "model/viewcontext.h"

#include "model/dorvadoc.h"
#include "model/pairsource.h"
#include "model/scanlinks.h"

int ViewContext::DiagramKind() const { return pDoc ? pDoc->m_nDiagramKind : DIAGRAM_FBD; }

uint16_t ViewContext::HardwareType() const { return pDoc ? pDoc->HardwareType() : kDefaultHardwareType; }

CBlockObj* ViewContext::FindObject(int nNumber) const {
    if (pLinks) return pLinks->Find(nNumber);
    return pDoc ? pDoc->FindObjectByNumber(nNumber) : nullptr;
}

CBlockObj* ViewContext::FindSource(int nNumber) const {
    if (pLinks) return pLinks->Read(nNumber);
    return pDoc ? PairSource::BlockRead(*pDoc, pDoc->FindObjectByNumber(nNumber)) : nullptr;
}

int ViewContext::CountNonConnectorObjects() const {
    if (pLinks) return pLinks->NonConnectorCount();
    return pDoc ? pDoc->CountNonConnectorObjects() : 0;
}

CConnectLineObj* ViewContext::FindLineIntoConnector(const CBlockObj* pConnector) const {
    if (pLinks) return pLinks->LineInto(pConnector);
    if (pConnectorLines) return pConnectorLines->LineInto(pConnector);
    return pDoc ? pDoc->FindLineIntoConnector(pConnector) : nullptr;
}
