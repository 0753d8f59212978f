#include "pages/datalogmapping.h"

#include "blocks/datalogblock.h"
#include "pages/blocksheet.h"
#include "pages/datalogdata.h"

void CDataLogMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = dynamic_cast<CDataLogData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nBlockNumber = block.m_nNumber;
}

void CDataLogMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    const auto* pPage = dynamic_cast<const CDataLogData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_nPar1 = pPage->m_nProtection;
    if (const auto* pLog = dynamic_cast<const CBlockDataLog*>(&block)) block.m_nPar9 = pLog->ItemCount();
}
