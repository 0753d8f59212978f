#include "pages/arrmxivmapping.h"

#include "model/dorvadoc.h"
#include "pages/arrmxivdata.h"
#include "pages/blocksheet.h"

void CARRMXIVMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    auto* pPage = dynamic_cast<CARRMXIVData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nMode = block.m_nPar9;
    pPage->m_nDataAddress = block.m_nPar13;
    pPage->m_nCount = block.m_nPar14;
    pPage->m_nArea = block.m_nPar8;
    pPage->m_nSteps = block.m_nPar19;
    FillReferenceGroups(block, doc, pPage->m_refs);
    pPage->m_nBlockNumber = block.m_nNumber;
}

void CARRMXIVMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    const auto* pPage = dynamic_cast<const CARRMXIVData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_nPar9 = pPage->m_nMode;
    block.m_nPar13 = pPage->m_nDataAddress;
    block.m_nPar14 = pPage->m_nCount;
    block.m_nPar8 = pPage->m_nArea;
    block.m_nPar19 = pPage->m_nSteps;
    WriteReferenceGroups(block, pPage->m_refs);
}
