#pragma once

#include "pages/blockfamilymapping.h"

// The field mapping of the timers with one to four times (400 to 409) and
// their pages: name, protection, retentivity (not for the random generator,
// 407), each time's fields and reference slot, the pulse cycles of 405 and
// the standard-values flag of the lighting switches. The reference flags
// come from the presence of the referenced blocks, or, for the multiple
// function switch in a modal sheet, from the block's stored use flags.
class CTimerMapping : public IBlockFamilyMapping {
public:
    explicit CTimerMapping(bool bFlagsFromUseFlags = false) : m_bFlagsFromUseFlags(bFlagsFromUseFlags) {}
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;

private:
    bool m_bFlagsFromUseFlags;
};

// Order numbers of the timer rows of the family table.
namespace FamilyRow {
constexpr int kSingleTimeTimers = 6;
constexpr int kTwoTimeTimers = 7;
constexpr int kStairwaySwitch = 8;
constexpr int kMultipleFunctionSwitch = 9;
}  // namespace FamilyRow
