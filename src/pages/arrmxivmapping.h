#pragma once

#include "pages/blockfamilymapping.h"

// The field mapping of the data array, motion and CRC blocks (844, 845, 849
// to 852, 856) with their page: name, protection, mode, data address,
// count, area or pin, steps and two references.
class CARRMXIVMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Order number of the row of the family table.
namespace FamilyRow {
constexpr int kDataArrayGroup = 33;
}  // namespace FamilyRow
