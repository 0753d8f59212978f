#include "pages/timermapping.h"

#include "model/dorvadoc.h"
#include "pages/blocksheet.h"
#include "pages/prewarningpagedata.h"
#include "pages/twotimepagedata.h"

namespace {

constexpr int kPulseRelay = 405;
constexpr int kRandomGenerator = 407;

}  // namespace

void CTimerMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
                         bool bModeless) const {
    auto* pPage = dynamic_cast<CTimePageData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nProtection = block.m_nPar1;
    if (block.m_nType != kRandomGenerator) pPage->m_nRetentivity = block.m_nPar0;
    pPage->m_nBlockNumber = block.m_nNumber;
    for (int k = 0; k < pPage->TimeCount(); ++k) {
        const BlockTimeFields f = TimeFieldsOf(pPage->TimeIds(k).nBlockTime);
        TimeValue& time = pPage->m_times[k];
        time.nSecond = block.*f.pSecond;
        time.nFirst = block.*f.pFirst;
        if (f.pBase) {
            time.nBase = block.*f.pBase;
            time.nRefUnit = block.*f.pRefUnit;
        }
        FillReference(block, f.nRef + 1, doc, m_bFlagsFromUseFlags && !bModeless, 0, pPage->m_refs[k]);
    }
    if (auto* pTwo = dynamic_cast<CSpecialFunPar2Data*>(pPage); pTwo && block.m_nType == kPulseRelay)
        pTwo->m_nPulseCycles = block.m_nPar16;
    if (auto* pSwitch = dynamic_cast<CPrewarningPageData*>(pPage))
        pSwitch->m_nStandardValues = block.m_nPar17;
}

void CTimerMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = dynamic_cast<CTimePageData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar1 = pPage->m_nProtection;
    if (block.m_nType != kRandomGenerator) block.m_nPar0 = pPage->m_nRetentivity;
    for (int k = 0; k < pPage->TimeCount(); ++k) {
        const BlockTimeFields f = TimeFieldsOf(pPage->TimeIds(k).nBlockTime);
        const TimeValue& time = pPage->m_times[k];
        block.*f.pSecond = time.nSecond;
        block.*f.pFirst = time.nFirst;
        if (f.pBase) {
            block.*f.pBase = time.nBase;
            block.*f.pRefUnit = time.nRefUnit;
        }
        int nUnused = 0;
        WriteReference(block, f.nRef + 1, pPage->m_refs[k], nUnused);
    }
    if (auto* pTwo = dynamic_cast<CSpecialFunPar2Data*>(pPage); pTwo && block.m_nType == kPulseRelay)
        block.m_nPar16 = pTwo->m_nPulseCycles;
    if (auto* pSwitch = dynamic_cast<CPrewarningPageData*>(pPage))
        block.m_nPar17 = pSwitch->m_nStandardValues;
}
