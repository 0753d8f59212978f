#pragma once

#include "pages/blockfamilymapping.h"

// The field mapping of the data log (911): protection and the block number;
// the page writes the items itself, and the block's item count follows them.
class CDataLogMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Order number of the row of the family table.
namespace FamilyRow {
constexpr int kDataLog = 35;
}  // namespace FamilyRow
