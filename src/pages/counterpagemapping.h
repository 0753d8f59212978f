#pragma once

#include "pages/blockfamilymapping.h"

// The field mappings of the counters, the hours counter, the threshold
// trigger and the relay and converter group with their pages.

// Up/down counter and encoder: thresholds, start value, source; both
// references keep their on flags in the block's use flags.
class CCounterMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Hours counter: interval MI and operating time OT, output flag; the
// reference's on flag is the presence of the referenced block.
class CHoursCounterMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Threshold trigger: thresholds and gate time.
class CThresholdTriggerMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Relays and converters: retentivity, output bit, priority, register index;
// the page gets the block itself.
class CMiscRelayMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Order numbers of these rows of the family table.
namespace FamilyRow {
constexpr int kCounters = 15;
constexpr int kHoursCounter = 16;
constexpr int kThresholdTrigger = 17;
constexpr int kRelayGroup = 26;
}  // namespace FamilyRow
