#include "blocks/blocksupport.h"

#include <stdexcept>
#include <string>

#include "model/dorvadoc.h"

namespace BlockSupport {

const BlockTypeInfo& TypeRow(int nType) {
    const BlockTypeInfo* pRow = FindBlockType(nType);
    if (!pRow) throw std::invalid_argument("no block class for type code " + std::to_string(nType));
    return *pRow;
}

void ApplyTypeConstants(CBlockObj& block) {
    const BlockTypeInfo& row = TypeRow(block.m_nType);
    block.m_nRecordSize = row.nRecordSizeOlder;
    block.m_nSlotCount = row.nSlotCount;
    for (const SlotCodeEntry& entry : row.SlotCodes()) block.m_nSource[entry.nSlot] = entry.nCode;
    block.m_nOutputCount = row.nOutputCount;
    block.m_byCapability = row.byCapability;
    block.m_nMinValue = row.nMinValue;
    block.m_nMaxValue = row.nMaxValue;
}

int SourceOutput(const ViewContext& view, const CBlockObj& block, int nSlot) {
    const CBlockObj* pSource = block.InputSource(view, nSlot);
    return pSource ? pSource->OutputValue() : 0;
}

void SetOutput(CBlockObj& block, const ViewContext& view, int nValue) {
    if (block.m_nValue[kFirstOutputSlot] == nValue) return;
    block.m_nValue[kFirstOutputSlot] = nValue;
    if (view.DiagramKind() == DIAGRAM_LAD) block.m_bChanged[kFirstOutputSlot] = 1;
}

void NotifyLinkedContacts(CBlockObj& block, const ViewContext& view) {
    if (!block.m_bChanged[kFirstOutputSlot]) return;
    block.UpdateLinkedContacts(view);
    block.m_bChanged[kFirstOutputSlot] = 0;
}

double MsSince(const ViewContext& view, const SYSTEMTIME& stStamp) {
    return static_cast<double>(SystemTimeToMs(view.stSimNow) - SystemTimeToMs(stStamp));
}

void ClearInputs(CBlockObj& block) {
    for (int i = 0; i < block.m_nInputCount && i < kFirstOutputSlot; ++i) {
        if (block.m_nSource[i] == SLOT_PARAM) continue;
        block.m_nValue[i] = 0;
        block.m_bChanged[i] = 0;
    }
}

}  // namespace BlockSupport
