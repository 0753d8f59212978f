#pragma once

#include "pages/blockfamilymapping.h"

// The Boolean function block (830) and its page: name, protection (`P2`)
// and the truth table (`P24`).
class CBooleanMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

namespace FamilyRow {
constexpr int kBoolean = 32;
}  // namespace FamilyRow
