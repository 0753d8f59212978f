#pragma once

#include "pages/blockfamilymapping.h"

// The average value block (822) and its page: name, retentivity (`P1`),
// protection (`P2`), number of samples (`P9`), sampling time (`P10`) and its
// unit (`P11`).
class CAvgValMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

namespace FamilyRow {
constexpr int kAverageValue = 19;
}  // namespace FamilyRow
