#include "pages/astroclockmapping.h"

#include "model/blockobj.h"
#include "pages/astroclockdata.h"
#include "pages/blocksheet.h"

namespace {

// One field of the page and the block word that holds it.
struct AstroField {
    int CAstroClockData::*pPage;
    int CBlockObj::*pBlock;
};
constexpr AstroField kFields[] = {
    {&CAstroClockData::m_nLonDeg, &CBlockObj::m_nPar14},
    {&CAstroClockData::m_nLonMin, &CBlockObj::m_nPar19},
    {&CAstroClockData::m_nLonSec, &CBlockObj::m_nPar21},
    {&CAstroClockData::m_nLatDeg, &CBlockObj::m_nPar13},
    {&CAstroClockData::m_nLatMin, &CBlockObj::m_nPar18},
    {&CAstroClockData::m_nLatSec, &CBlockObj::m_nPar20},
    {&CAstroClockData::m_nPlace, &CBlockObj::m_nPar10},
    {&CAstroClockData::m_nLonEW, &CBlockObj::m_nPar9},
    {&CAstroClockData::m_nLatNS, &CBlockObj::m_nPar8},
    {&CAstroClockData::m_nTimeZone, &CBlockObj::m_nPar15},
};

}  // namespace

void CAstroClockMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = dynamic_cast<CAstroClockData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    for (const AstroField& f : kFields) pPage->*f.pPage = block.*f.pBlock;
    pPage->m_strPlaceName = block.m_strExtra;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nBlockNumber = block.m_nNumber;
}

void CAstroClockMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    const auto* pPage = dynamic_cast<const CAstroClockData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    for (const AstroField& f : kFields) block.*f.pBlock = pPage->*f.pPage;
    block.m_strExtra = pPage->m_strPlaceName;
    block.m_nPar1 = pPage->m_nProtection;
}
