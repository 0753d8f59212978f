#pragma once

#include "pages/blockfamilymapping.h"

// The field mapping of the mathematical instruction (815) and the analog
// multiplexer (816) with their page: name, protection, decimals, the four
// values and their references; the operators, priorities and the output
// while En is 0 only for the mathematical instruction. A reference is on
// when its block is there; its use flag takes the page's flag.
class CAMathMuxMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Order number of the row of the family table.
namespace FamilyRow {
constexpr int kAnalogMathMux = 18;
}  // namespace FamilyRow
