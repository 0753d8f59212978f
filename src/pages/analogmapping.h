#pragma once

#include "pages/blockfamilymapping.h"

// The field mapping of the analog ramp (817), PI controller (818), PWM
// (819) and the analog comparator family (803 to 807) and their pages: the
// scaling group, the two thresholds in the meaning of each page, the
// decimals, protection (and retentivity for the comparator family and the
// PI controller), the first run-time word both ways and the second to the
// page only, the pages' own settings and the reference slots. After OK of
// the comparator family, the PI controller and the PWM, the analog inputs
// that feed the block take their ranges again.
class CAnalogMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Order numbers of the analog rows of the family table.
namespace FamilyRow {
constexpr int kAnalogRamp = 22;
constexpr int kPIController = 23;
constexpr int kPWM = 24;
constexpr int kAnalogComparators = 25;
}  // namespace FamilyRow
