#include "model/siminputdrive.h"

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/scanlinks.h"
#include "model/viewcontext.h"

namespace {

constexpr int kBreakContact = 701;

}  // namespace

namespace SimInputDrive {

void DriveInputBlock(CBlockObj& block, int nValue) {
    block.m_nValue[kFirstOutputSlot] = nValue;
    block.m_nValue[0] = nValue;
    block.m_bChanged[kFirstOutputSlot] = 1;
}

void DriveContactOperand(CDorvaDoc& doc, int nOperand, bool bOn) {
    for (const auto& p : doc.m_listObjects) {
        CBlockObj& c = *p;
        if (!c.IsKindOfClass("CBlockMake") || c.m_nOperand != nOperand) continue;
        const bool bBreak = c.m_nType == kBreakContact;
        c.m_nLadderState = bOn != bBreak ? 1 : 0;
        c.m_nValue[kFirstOutputSlot] = c.m_nLadderState ? c.m_nValue[0] : 0;
    }
}

bool IsContactOperandOn(const CBlockObj& contact) {
    const bool bClosed = contact.m_nLadderState != 0;
    return contact.m_nType == kBreakContact ? !bClosed : bClosed;
}

bool IsOperandOn(const ViewContext& view, int nOperand) {
    const auto isContact = [nOperand](const CBlockObj& o) {
        return o.m_nOperand == nOperand && o.IsKindOfClass("CBlockMake");
    };
    if (view.pLinks) {
        for (const CBlockObj* p : view.pLinks->WithOperand(nOperand))
            if (isContact(*p)) return IsContactOperandOn(*p);
        return false;
    }
    if (!view.pDoc) return false;
    for (const auto& p : view.pDoc->m_listObjects)
        if (isContact(*p)) return IsContactOperandOn(*p);
    return false;
}

}  // namespace SimInputDrive
