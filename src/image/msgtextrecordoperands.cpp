#include "image/msgtextrecordoperands.h"

#include "image/operandmaps.h"
#include "model/widget.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"

namespace {

struct OperandRange {
    int nArea;
    int nBase;
    int nCount;
};

constexpr OperandRange kRanges[] = {
    {AREA_INPUT, 100, 256},      {AREA_SHIFT_BIT, 1000, 64},    {AREA_OUTPUT, 600, 128},
    {AREA_FLAG, 1316, 512},      {AREA_FUNCTION_KEY, 1300, 5},  {AREA_BLOCK, kFirstFunctionBlock, 1025},
    {AREA_ANALOG_IN, 4000, 230}, {AREA_ANALOG_FLAG, 4288, 512},
};

const OperandRange* RangeOfNumber(int nNumber) {
    for (const OperandRange& range : kRanges)
        if (nNumber >= range.nBase && nNumber < range.nBase + range.nCount) return &range;
    return nullptr;
}

}  // namespace

std::optional<uint16_t> OperandWordOfNumber(int nNumber) {
    const OperandRange* pRange = RangeOfNumber(nNumber);
    if (!pRange) return std::nullopt;
    return uint16_t((pRange->nArea << 12) | (nNumber - pRange->nBase));
}

bool IsOperandOfArea(int nNumber, int nArea) {
    const OperandRange* pRange = RangeOfNumber(nNumber);
    return pRange && pRange->nArea == nArea;
}

int NumberOfIoNameOperandWord(uint16_t wWord) {
    const int nArea = wWord >> 12;
    if (nArea == AREA_ANALOG_IN || nArea == AREA_ANALOG_FLAG) return wWord;
    for (const OperandRange& range : kRanges)
        if (range.nArea == nArea) return range.nBase + (wWord & 0x0FFF);
    return wWord;
}

const char* ValueFieldMisfit(const CWidget& field, int nMaxBlockIndex, int nMaxValueIndex) {
    const CBlockObj* pBlock = field.m_pBlock;
    if (!pBlock) return "its block is missing";
    if (!OpcodeMapValue(pBlock->m_nType)) return "its block has no operation code";
    const int nIndex = pBlock->m_nNumber - kFirstFunctionBlock;
    if (nIndex < 0 || nIndex > nMaxBlockIndex) return "its block number is out of range";
    if (field.m_nKind < 0 || field.m_nKind > nMaxValueIndex) return "its value index is out of range";
    return nullptr;
}
