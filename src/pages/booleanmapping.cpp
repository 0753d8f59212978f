#include "pages/booleanmapping.h"

#include "model/blockobj.h"
#include "pages/blocksheet.h"
#include "pages/booleandata.h"

void CBooleanMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = dynamic_cast<CBooleanData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nTruthTable = block.m_nPar23;
    pPage->m_nBlockNumber = block.m_nNumber;
}

void CBooleanMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    const auto* pPage = dynamic_cast<const CBooleanData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_nPar23 = pPage->m_nTruthTable;
}
