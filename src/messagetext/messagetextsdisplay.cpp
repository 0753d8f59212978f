#include "messagetext/messagetextsdisplay.h"

#include <algorithm>

#include "blocks/msgtextblock.h"
#include "model/dorvadoc.h"

namespace MessageTextsDisplay {

void Show(CDorvaDoc& doc, const ViewContext& view, IMessageTextsDisplay& display) {
    int nWentInactive = -1;
    for (const auto& pObj : doc.m_listObjects) {
        auto* pMsg = dynamic_cast<CBlockMSGTEXT*>(pObj.get());
        if (!pMsg) continue;
        pMsg->Simulate(view);
        if (!pMsg->m_bChanged[0]) continue;
        if (pMsg->OutputValue() == 1) {
            // The display draws the newly active text afresh; with Acknowledge
            // on the text waits to be acknowledged.
            pMsg->m_bRefresh1 = pMsg->m_bRefresh2 = pMsg->m_bRefresh3 = pMsg->m_bRefresh4 = 1;
            if (pMsg->m_nPar17 != 0) pMsg->m_bAckPending = 1;
            if (display.IsOpen())
                display.ActivateTopPriorityPage(1, pMsg->m_nNumber);
            else
                display.Open(Title());
            return;
        }
        nWentInactive = pMsg->m_nNumber;
    }
    if (nWentInactive < 0) return;
    const bool bAnyActive =
        std::any_of(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                    [](const auto& p) { return p->IsKindOfClass("CBlockMSGTEXT") && p->OutputValue() == 1; });
    if (bAnyActive) {
        if (display.IsOpen()) display.ActivateTopPriorityPage(2, nWentInactive);
    } else {
        display.Close();
    }
}

}  // namespace MessageTextsDisplay
