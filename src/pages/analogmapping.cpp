#include "pages/analogmapping.h"

#include "blocks/analogblocks.h"
#include "model/dorvadoc.h"
#include "pages/analogcomparatordata.h"
#include "pages/arampdata.h"
#include "pages/blockpropertieshost.h"
#include "pages/blocksheet.h"
#include "pages/pidata.h"
#include "pages/pwmdata.h"
#include "simulation/analogrange.h"

namespace {

void FillScaling(const CBlockAnalog& b, ScalingModel& m) {
    m.m_nSensor = b.m_nSensor;
    m.m_nRangeMin = b.m_nRangeMin;
    m.m_nRangeMax = b.m_nRangeMax;
    m.m_dGain = b.m_dGain;
    m.m_nOffset = b.m_nOffset;
    m.m_nDecimals = b.m_nDecimals;
    m.m_nPt100Unit = b.m_nUnit;
    m.m_nPt100Resolution = b.m_nResolution;
}

void WriteScaling(const ScalingModel& m, CBlockAnalog& b) {
    b.m_nSensor = m.m_nSensor;
    b.m_nRangeMin = m.m_nRangeMin;
    b.m_nRangeMax = m.m_nRangeMax;
    b.m_dGain = m.m_dGain;
    b.m_nOffset = m.m_nOffset;
    b.m_nDecimals = m.m_nDecimals;
    b.m_nUnit = m.m_nPt100Unit;
    b.m_nResolution = m.m_nPt100Resolution;
}

// Name, protection, block number, run-time words, scaling and the reference slots.
template <class Page>
void FillCommon(const CBlockAnalog& b, Page& page, const CDorvaDoc& doc, int nSlots) {
    page.m_strName = b.m_strName;
    page.m_nProtection = b.m_nPar1;
    page.m_nBlockNumber = b.m_nNumber;
    page.m_nRunWord1 = b.m_nActual;
    page.m_nRunWord2 = b.m_nEnableValue;
    FillScaling(b, page);
    FillReferenceGroups(b, doc, page.m_refs, nSlots);
}

template <class Page>
void WriteCommon(const Page& page, CBlockAnalog& b, int nSlots) {
    b.m_strName = page.m_strName;
    b.m_nPar1 = page.m_nProtection;
    b.m_nActual = page.m_nRunWord1;
    WriteScaling(page, b);
    WriteReferenceGroups(b, page.m_refs, nSlots);
}

}  // namespace

void CAnalogMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    const auto* pBlock = dynamic_cast<const CBlockAnalog*>(&block);
    CParamPageData* pPage = sheet.TypePage();
    if (!pBlock || !pPage) return;
    const CBlockAnalog& b = *pBlock;
    if (auto* p = dynamic_cast<CAnalogComparatorData*>(pPage)) {
        FillCommon(b, *p, doc, 2);
        p->m_nRetentivity = b.m_nPar0;
        p->m_nOnThreshold = b.m_nThreshold1;
        p->m_nOffThreshold = b.m_nThreshold2;
    } else if (auto* p = dynamic_cast<CARAMPData*>(pPage)) {
        FillCommon(b, *p, doc, 2);
        p->m_nLevel1 = b.m_nThreshold1;
        p->m_nLevel2 = b.m_nThreshold2;
        p->m_nRampSpeed = b.m_nPar9;
        p->m_nMaxOutput = b.m_nPar14;
        p->m_nStartStopOffset = b.m_nPar19;
    } else if (auto* p = dynamic_cast<CPIData*>(pPage)) {
        FillCommon(b, *p, doc, 2);
        p->m_nRetentivity = b.m_nPar0;
        p->m_nSetValue = b.m_nThreshold1;
        p->m_nManualOutput = b.m_nThreshold2;
        p->m_nParameterSet = b.m_nParamSet;
        p->m_bIntegration = b.m_bIntegration;
        p->m_nTIMinutes = b.m_nTIMinutes;
        p->m_nTISeconds = b.m_nTISeconds;
        p->m_nDirection = b.m_nDirOut;
        p->m_dKC = b.m_dKC;
    } else if (auto* p = dynamic_cast<CPWMData*>(pPage)) {
        FillCommon(b, *p, doc, 1);
        p->m_nRangeMinimum = b.m_nThreshold1;
        p->m_nRangeMaximum = b.m_nThreshold2;
        p->m_nOutput = b.m_nDirOut;
        TimeValue& period = p->m_times[CPWMData::kPeriod];
        period.nSecond = b.m_nPar8;
        period.nFirst = b.m_nPar9;
        period.nBase = b.m_nPar10;
        period.nRefUnit = b.m_nPar11;
    }
}

void CAnalogMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const {
    auto* pBlock = dynamic_cast<CBlockAnalog*>(&block);
    CParamPageData* pPage = sheet.TypePage();
    if (!pBlock || !pPage) return;
    CBlockAnalog& b = *pBlock;
    bool bUpdateSources = true;
    if (const auto* p = dynamic_cast<const CAnalogComparatorData*>(pPage)) {
        WriteCommon(*p, b, 2);
        b.m_nPar0 = p->m_nRetentivity;
        b.m_nThreshold1 = p->m_nOnThreshold;
        b.m_nThreshold2 = p->m_nOffThreshold;
    } else if (const auto* p = dynamic_cast<const CARAMPData*>(pPage)) {
        WriteCommon(*p, b, 2);
        b.m_nThreshold1 = p->m_nLevel1;
        b.m_nThreshold2 = p->m_nLevel2;
        b.m_nPar9 = p->m_nRampSpeed;
        b.m_nPar14 = p->m_nMaxOutput;
        b.m_nPar19 = p->m_nStartStopOffset;
        bUpdateSources = false;
    } else if (const auto* p = dynamic_cast<const CPIData*>(pPage)) {
        WriteCommon(*p, b, 2);
        b.m_nPar0 = p->m_nRetentivity;
        b.m_nThreshold1 = p->m_nSetValue;
        b.m_nThreshold2 = p->m_nManualOutput;
        b.m_nParamSet = p->m_nParameterSet;
        b.m_bIntegration = p->m_bIntegration;
        b.m_nTIMinutes = p->m_nTIMinutes;
        b.m_nTISeconds = p->m_nTISeconds;
        b.m_nDirOut = p->m_nDirection;
        b.m_dKC = p->m_dKC;
    } else if (const auto* p = dynamic_cast<const CPWMData*>(pPage)) {
        WriteCommon(*p, b, 1);
        b.m_nThreshold1 = p->m_nRangeMinimum;
        b.m_nThreshold2 = p->m_nRangeMaximum;
        b.m_nDirOut = p->m_nOutput;
        const TimeValue& period = p->m_times[CPWMData::kPeriod];
        b.m_nPar8 = period.nSecond;
        b.m_nPar9 = period.nFirst;
        b.m_nPar10 = period.nBase;
        b.m_nPar11 = period.nRefUnit;
    } else {
        return;
    }
    // The inputs feeding the block follow its new range; a copy that an Apply
    // packs into its record is not the document's block, and the Apply
    // updates the ranges itself once the block is written.
    CDorvaDoc& doc = host.Doc();
    if (bUpdateSources && doc.FindObjectByNumber(b.m_nNumber) == &b)
        AnalogRange::UpdateAnalogSourceRanges(doc, b, host.IsSimulating());
}
