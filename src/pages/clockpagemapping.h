#pragma once

#include "pages/blockfamilymapping.h"

// The field mappings of the weekly and yearly timers and of the stopwatch
// page family with their pages.

// Weekly timer: the general page and the three cam pages. The block keeps a
// cam's days Sunday first, the pages Monday first. Filling cam 1 also sets
// `g_bWeeklyPulseOutput` from the block, modal and modeless.
class CWeeklyTimerMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Yearly timer: dates, years and the three flags.
class CYearlyTimerMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Stopwatch, analog filter and single-operand math: list index (P11), the
// amplification (the block's floating-point field) and the base's reference.
class CStopWatchMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Order numbers of these rows of the family table.
namespace FamilyRow {
constexpr int kWeeklyTimer = 10;
constexpr int kYearlyTimer = 11;
constexpr int kStopWatchFamily = 13;
}  // namespace FamilyRow
