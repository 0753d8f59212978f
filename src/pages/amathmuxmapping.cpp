#include "pages/amathmuxmapping.h"

#include "blocks/analogblocks.h"
#include "model/dorvadoc.h"
#include "pages/amathmuxdata.h"
#include "pages/blocksheet.h"

namespace {

// The block fields of values V1..V4, operators 1..3 and priorities 1..3 (P10,
// P15, P20, P22; P9, P14, P19; P11, P16, P21).
constexpr std::array<int CBlockObj::*, 4> kValueFields{&CBlockObj::m_nPar9, &CBlockObj::m_nPar14,
                                                       &CBlockObj::m_nPar19, &CBlockObj::m_nPar21};
constexpr std::array<int CBlockObj::*, 3> kOperatorFields{&CBlockObj::m_nPar8, &CBlockObj::m_nPar13,
                                                          &CBlockObj::m_nPar18};
constexpr std::array<int CBlockObj::*, 3> kPriorityFields{&CBlockObj::m_nPar10, &CBlockObj::m_nPar15,
                                                          &CBlockObj::m_nPar20};

}  // namespace

void CAMathMuxMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    auto* pPage = dynamic_cast<CAMathMuxData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_strName = block.m_strName;
    if (const auto* pAnalog = dynamic_cast<const CBlockAnalog*>(&block))
        pPage->m_nDecimals = pAnalog->m_nDecimals;
    for (size_t k = 0; k < kValueFields.size(); ++k) pPage->m_nValue[k] = block.*kValueFields[k];
    if (block.IsKindOfClass("CBlockAMATH")) {
        pPage->m_nEnOffOutput = block.m_nPar24;
        for (size_t j = 0; j < kOperatorFields.size(); ++j) {
            pPage->m_nOperator[j] = block.*kOperatorFields[j];
            pPage->m_nPriority[j] = block.*kPriorityFields[j];
        }
    }
    FillReferenceGroups(block, doc, pPage->m_refs);
    pPage->m_nBlockNumber = block.m_nNumber;
}

void CAMathMuxMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    const auto* pPage = dynamic_cast<const CAMathMuxData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_strName = pPage->m_strName;
    if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&block)) pAnalog->m_nDecimals = pPage->m_nDecimals;
    for (size_t k = 0; k < kValueFields.size(); ++k) block.*kValueFields[k] = pPage->m_nValue[k];
    if (block.IsKindOfClass("CBlockAMATH")) {
        block.m_nPar24 = pPage->m_nEnOffOutput;
        for (size_t j = 0; j < kOperatorFields.size(); ++j) {
            block.*kOperatorFields[j] = pPage->m_nOperator[j];
            block.*kPriorityFields[j] = pPage->m_nPriority[j];
        }
    }
    WriteReferenceGroups(block, pPage->m_refs);
}
