#include "pages/counterpagemapping.h"

#include "model/dorvadoc.h"
#include "pages/blocksheet.h"
#include "pages/hourscounterdata.h"
#include "pages/miscrelaydata.h"
#include "pages/thresholdtriggerdata.h"
#include "pages/updowncounterdata.h"

// Block words: P1 retentivity (m_nPar0), P2 protection (m_nPar1), Pn in m_nPar(n-1).

void CCounterMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    auto* pPage = dynamic_cast<CUpDownCounterData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nRetentivity = block.m_nPar0;
    pPage->m_strName = block.m_strName;
    pPage->m_nOnThreshold = block.m_nPar9;
    pPage->m_nOffThreshold = block.m_nPar14;
    pPage->m_nStartValue = block.m_nPar7;
    pPage->m_nSource = block.m_nPar19;
    pPage->m_nBlockNumber = block.m_nNumber;
    FillReference(block, 1, doc, true, 0, pPage->OnRef());
    FillReference(block, 2, doc, true, 0, pPage->OffRef());
}

void CCounterMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = dynamic_cast<CUpDownCounterData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_nPar0 = pPage->m_nRetentivity;
    block.m_strName = pPage->m_strName;
    block.m_nPar9 = pPage->m_nOnThreshold;
    block.m_nPar14 = pPage->m_nOffThreshold;
    block.m_nPar7 = pPage->m_nStartValue;
    block.m_nPar19 = pPage->m_nSource;
    int nUnused = 0;
    WriteReference(block, 1, pPage->OnRef(), nUnused);
    WriteReference(block, 2, pPage->OffRef(), nUnused);
}

void CHoursCounterMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
                                bool) const {
    auto* pPage = dynamic_cast<CHoursCounterData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_strName = block.m_strName;
    pPage->m_nMiHours = block.m_nPar9;
    pPage->m_nMiMinutes = block.m_nPar8;
    pPage->m_nOtHours = block.m_nPar14;
    pPage->m_nOtMinutes = block.m_nPar13;
    pPage->m_nOutput = block.m_nPar17;
    pPage->m_nBlockNumber = block.m_nNumber;
    FillReference(block, 1, doc, false, 0, pPage->MiRef());
}

void CHoursCounterMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = dynamic_cast<CHoursCounterData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_strName = pPage->m_strName;
    block.m_nPar9 = pPage->m_nMiHours;
    block.m_nPar8 = pPage->m_nMiMinutes;
    block.m_nPar14 = pPage->m_nOtHours;
    block.m_nPar13 = pPage->m_nOtMinutes;
    block.m_nPar17 = pPage->m_nOutput;
    int nUnused = 0;
    WriteReference(block, 1, pPage->MiRef(), nUnused);
}

void CThresholdTriggerMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
                                    bool) const {
    auto* pPage = dynamic_cast<CThresholdTriggerData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_nOff = block.m_nPar8;
    pPage->m_nOn = block.m_nPar9;
    pPage->m_nSeconds = block.m_nPar14;
    pPage->m_nHundredths = block.m_nPar13;
    pPage->m_strName = block.m_strName;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nBlockNumber = block.m_nNumber;
    FillReference(block, 1, doc, false, 0, pPage->GateRef());
}

void CThresholdTriggerMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = dynamic_cast<CThresholdTriggerData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_nPar8 = pPage->m_nOff;
    block.m_nPar9 = pPage->m_nOn;
    block.m_nPar14 = pPage->m_nSeconds;
    block.m_nPar13 = pPage->m_nHundredths;
    block.m_strName = pPage->m_strName;
    block.m_nPar1 = pPage->m_nProtection;
    int nUnused = 0;
    WriteReference(block, 1, pPage->GateRef(), nUnused);
}

void CMiscRelayMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = dynamic_cast<CMiscRelayData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_nRetentivity = block.m_nPar0;
    pPage->m_strName = block.m_strName;
    pPage->m_nOutputBit = block.m_nPar22;
    pPage->m_nPriority = block.m_nPar24;
    pPage->m_nRegister = block.m_nPar23;
    pPage->m_pBlock = &block;
}

void CMiscRelayMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = dynamic_cast<CMiscRelayData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_nPar0 = pPage->m_nRetentivity;
    block.m_strName = pPage->m_strName;
    block.m_nPar22 = pPage->m_nOutputBit;
    block.m_nPar24 = pPage->m_nPriority;
    block.m_nPar23 = pPage->m_nRegister;
}
