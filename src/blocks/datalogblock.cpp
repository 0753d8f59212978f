#include "blocks/datalogblock.h"

#include <algorithm>

#include "blocks/blocksupport.h"
#include "platform/archive.h"

IMPLEMENT_SERIAL(CBlockDataLog, &CBlockObj::classInfo(), 1, true)

CBlockDataLog::CBlockDataLog() { m_byCapability = 0x00; }

CBlockDataLog::CBlockDataLog(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    BlockSupport::ApplyTypeConstants(*this);
    m_nSource[1] = SLOT_PARAM;
    m_nOutputCount = 0;
    m_byCapability = 0x00;
}

void CBlockDataLog::ResizeItems(int nCount) { m_arrItems.resize(size_t(std::clamp(nCount, 0, kMaxItems))); }

void CBlockDataLog::Serialize(CArchive& ar) {
    // The reader takes the item count from m_nPar9 of the base record: a
    // count that drifted from the list would make the saved file unreadable.
    if (ar.IsStoring()) m_nPar9 = int(m_arrItems.size());
    CBlockObj::Serialize(ar);
    if (ar.IsStoring()) {
        for (const DataLogItem& item : m_arrItems) {
            ar.WriteString(item.strName);
            ar.WriteString(item.strParam);
            ar.WriteInt32(item.nOperand);
            ar.WriteInt32(item.nParamIndex);
        }
        return;
    }
    // The item count travels in the base record only.
    if (m_nPar9 < 0 || m_nPar9 > kMaxItems)
        throw CArchiveException(CArchiveException::badIndex, "data log with an impossible number of items");
    m_arrItems.assign(size_t(m_nPar9), DataLogItem{});
    for (DataLogItem& item : m_arrItems) {
        item.strName = ar.ReadString();
        item.strParam = ar.ReadString();
        item.nOperand = ar.ReadInt32();
        item.nParamIndex = ar.ReadInt32();
    }
}
