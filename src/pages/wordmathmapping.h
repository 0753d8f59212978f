#pragma once

#include "pages/blockfamilymapping.h"

// The field mappings of the quadratic equation, the max/min page family,
// the mask blocks, the math error detection and the memory block. Each
// reference flag comes from the presence of the referenced block; the block
// number goes to the page only.

// Quadratic equation (879): protection P2, direction P11, A P10, B P15, C
// P20, the amplification in the block's floating-point field.
class CQuadMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Max/min page family: the value P10, the reset flag P18 and retentivity
// P1 (both neither filled nor written for RAND), protection P2, reference 1.
class CMaxMinMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Mask blocks: the mask P10 (its text, "%04X" of the low 16 bits, goes to
// the page only), protection P2, reference 1.
class CMaskMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Math error detection: automatic reset P18, protection P2, retentivity P1,
// list index P10, error kind P9, the watched block in reference 1.
class CMathErrMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Memory block: retentivity P1, block entry index P10, value index P9, the
// source block in reference 1.
class CMemMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Order numbers of these rows of the family table.
namespace FamilyRow {
constexpr int kQuadratic = 14;
constexpr int kMaxMinFamily = 20;
constexpr int kMasks = 21;
constexpr int kMathError = 28;
constexpr int kMemory = 29;
}  // namespace FamilyRow
