#pragma once

#include <QString>
#include <vector>

#include "model/blockobj.h"
#include "model/loadhooks.h"

// One value the device logs: an operand range or a block parameter.
struct DataLogItem {
    QString strName;              // the item as listed on the page; a block item begins with "B"
    QString strParam;             // parameter name of a block item, else empty
    int nOperand = 0;             // operand number, or block number (9000 + n)
    int nParamIndex = 0;          // parameter index in the type's list, 0 for operands
    CBlockObj* pBlock = nullptr;  // the block of a block item, not owned; not stored
};

// 911: the list of up to 32 values the device records in its data-log region.
// m_nPar9 always holds the number of items; the record tail depends on it.
class CBlockDataLog : public CBlockObj, public IDataLogItems {
    DECLARE_SERIAL(CBlockDataLog)

public:
    static constexpr int kType = 911;

    CBlockDataLog();
    explicit CBlockDataLog(int nType, const ViewContext* pView = nullptr);

    // Base record, then per item its name, parameter name, operand and
    // parameter index. Storing first sets m_nPar9 to the item count; loading
    // reads m_nPar9 items, and a count outside 0..32 fails the load.
    void Serialize(CArchive& ar) override;

    void ResizeItems(int nCount) override;
    int ItemCount() const override { return int(m_arrItems.size()); }
    QString ItemName(int i) const override { return m_arrItems[size_t(i)].strName; }
    int ItemOperand(int i) const override { return m_arrItems[size_t(i)].nOperand; }
    void SetItemBlock(int i, CBlockObj* pBlock) override { m_arrItems[size_t(i)].pBlock = pBlock; }

    std::vector<DataLogItem> m_arrItems;
};
