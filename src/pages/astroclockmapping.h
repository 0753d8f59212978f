#pragma once

#include "pages/blockfamilymapping.h"

// The astronomical clock (412) and its page: name, the coordinates
// (longitude `P15`, `P20`, `P22`; latitude `P14`, `P19`, `P21`), the place
// index (`P11`), the hemispheres (`P10` E/W, `P9` N/S), the place name (the
// block's extra text), the time zone (`P16`) and protection (`P2`).
class CAstroClockMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

namespace FamilyRow {
constexpr int kAstronomicalClock = 12;
}  // namespace FamilyRow
