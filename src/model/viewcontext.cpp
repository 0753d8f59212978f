#include "model/viewcontext.h"

#include "model/dorvadoc.h"
#include "model/scanlinks.h"

int ViewContext::DiagramKind() const { return pDoc ? pDoc->m_nDiagramKind : DIAGRAM_FBD; }

uint16_t ViewContext::HardwareType() const { return pDoc ? pDoc->HardwareType() : kDefaultHardwareType; }

CBlockObj* ViewContext::FindObject(int nNumber) const {
    if (pLinks) return pLinks->Find(nNumber);
    return pDoc ? pDoc->FindObjectByNumber(nNumber) : nullptr;
}

CConnectLineObj* ViewContext::FindLineIntoConnector(const CBlockObj* pConnector) const {
    if (pLinks) return pLinks->LineInto(pConnector);
    return pDoc ? pDoc->FindLineIntoConnector(pConnector) : nullptr;
}
