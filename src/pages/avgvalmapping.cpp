#include "pages/avgvalmapping.h"

#include "model/blockobj.h"
#include "pages/avgvaldata.h"
#include "pages/blocksheet.h"

void CAvgValMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = dynamic_cast<CAVGVALData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nRetentivity = block.m_nPar0;
    pPage->m_strName = block.m_strName;
    pPage->m_nSamples = block.m_nPar8;
    pPage->m_nSamplingTime = block.m_nPar9;
    pPage->m_nUnit = block.m_nPar10;
    pPage->m_nBlockNumber = block.m_nNumber;
}

void CAvgValMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    const auto* pPage = dynamic_cast<const CAVGVALData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_nPar0 = pPage->m_nRetentivity;
    block.m_strName = pPage->m_strName;
    block.m_nPar8 = pPage->m_nSamples;
    block.m_nPar9 = pPage->m_nSamplingTime;
    block.m_nPar10 = pPage->m_nUnit;
}
