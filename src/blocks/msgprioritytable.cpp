#include "blocks/msgprioritytable.h"

#include "model/dorvadoc.h"

void MsgPriorityTable::Mark(int nPriority) {
    if (IsValid(nPriority)) m_bUsed[size_t(nPriority)] = 1;
}

void MsgPriorityTable::Free(int nPriority) {
    if (IsValid(nPriority)) m_bUsed[size_t(nPriority)] = 0;
}

int MsgPriorityTable::LowestFree() const {
    for (int k = 0; k < kPriorities; ++k)
        if (!m_bUsed[size_t(k)]) return k;
    return -1;
}

void MsgPriorityTable::Rebuild(const CDorvaDoc& doc) {
    Clear();
    for (const auto& obj : doc.m_listObjects)
        if (obj->IsKindOfClass("CBlockMSGTEXT")) Mark(obj->m_nPar16);
}
