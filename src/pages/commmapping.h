#pragma once

#include "pages/blockfamilymapping.h"

// The field mappings of the communication blocks: Modbus read and write
// (813, 814), the WiFi blocks (824 to 827) and the UDC block (855). Every
// field goes both ways except the block number, which only fills the page.
class CModbusMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// The source and the three list indexes are the WiFi block's four words.
class CWifiMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// The UDC characters fill the page as "%X" texts and as bytes; the bytes the
// page parsed go back.
class CUdcMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Order numbers of the communication rows of the family table.
namespace FamilyRow {
constexpr int kModbus = 30;
constexpr int kWifi = 31;
constexpr int kUdc = 34;
}  // namespace FamilyRow
