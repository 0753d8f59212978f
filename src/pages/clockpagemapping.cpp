#include "pages/clockpagemapping.h"

#include "blocks/blocktime.h"
#include "model/dorvadoc.h"
#include "pages/blocksheet.h"
#include "pages/stopwatchdata.h"
#include "pages/weeklycams1data.h"
#include "pages/weeklygeneraldata.h"
#include "pages/yearlytimerdata.h"

namespace {

constexpr int kCams = 3;

// The block's day index (Sunday 0) of the page's day i (Monday 0).
size_t BlockDay(int nPageDay) { return size_t((nPageDay + 1) % CWeeklyCams1Data::kDays); }

}  // namespace

void CWeeklyTimerMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    if (auto* pGeneral = dynamic_cast<CWeeklyGeneralData*>(sheet.TypePage())) {
        pGeneral->m_nProtection = block.m_nPar1;
        pGeneral->m_strName = block.m_strName;
        pGeneral->m_nPulseOutput = block.m_nPar3;
    }
    const auto* pTime = dynamic_cast<const CBlockTime*>(&block);
    if (!pTime) return;
    for (int cam = 0; cam < kCams; ++cam) {
        auto* pCam = dynamic_cast<CWeeklyCams1Data*>(sheet.ExtraPage(cam + 1));
        if (!pCam) continue;
        const size_t i = size_t(cam);
        for (int day = 0; day < CWeeklyCams1Data::kDays; ++day)
            pCam->m_nDays[size_t(day)] = pTime->m_nCamDays[i][BlockDay(day)];
        pCam->m_nOnHour = pTime->m_nCamOnTime[i][0];
        pCam->m_nOnMinute = pTime->m_nCamOnTime[i][1];
        pCam->m_nOnDisabled = pTime->m_nCamOnUnset[i];
        pCam->m_nOffHour = pTime->m_nCamOffTime[i][0];
        pCam->m_nOffMinute = pTime->m_nCamOffTime[i][1];
        pCam->m_nOffDisabled = pTime->m_nCamOffUnset[i];
        pCam->m_nBlockNumber = block.m_nNumber;
        if (cam == 0) g_bWeeklyPulseOutput = block.m_nPar3;
    }
}

void CWeeklyTimerMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    if (auto* pGeneral = dynamic_cast<CWeeklyGeneralData*>(sheet.TypePage())) {
        block.m_nPar1 = pGeneral->m_nProtection;
        block.m_strName = pGeneral->m_strName;
        block.m_nPar3 = pGeneral->m_nPulseOutput;
    }
    auto* pTime = dynamic_cast<CBlockTime*>(&block);
    if (!pTime) return;
    for (int cam = 0; cam < kCams; ++cam) {
        const auto* pCam = dynamic_cast<const CWeeklyCams1Data*>(sheet.ExtraPage(cam + 1));
        if (!pCam) continue;
        const size_t i = size_t(cam);
        for (int day = 0; day < CWeeklyCams1Data::kDays; ++day)
            pTime->m_nCamDays[i][BlockDay(day)] = pCam->m_nDays[size_t(day)];
        pTime->m_nCamOnTime[i] = {pCam->m_nOnHour, pCam->m_nOnMinute};
        pTime->m_nCamOnUnset[i] = pCam->m_nOnDisabled;
        pTime->m_nCamOffTime[i] = {pCam->m_nOffHour, pCam->m_nOffMinute};
        pTime->m_nCamOffUnset[i] = pCam->m_nOffDisabled;
    }
}

void CYearlyTimerMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = dynamic_cast<CYearlyTimerData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nOnMonth = block.m_nPar9;
    pPage->m_nOnDay = block.m_nPar8;
    pPage->m_nOffMonth = block.m_nPar14;
    pPage->m_nOffDay = block.m_nPar13;
    pPage->m_nMonthly = block.m_nPar2;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nPulseOutput = block.m_nPar3;
    pPage->m_nYearly = block.m_nPar4;
    pPage->m_nOffYear = block.m_nPar5;
    pPage->m_nOnYear = block.m_nPar6;
    pPage->m_nBlockNumber = block.m_nNumber;
}

void CYearlyTimerMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = dynamic_cast<CYearlyTimerData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar9 = pPage->m_nOnMonth;
    block.m_nPar8 = pPage->m_nOnDay;
    block.m_nPar14 = pPage->m_nOffMonth;
    block.m_nPar13 = pPage->m_nOffDay;
    block.m_nPar2 = pPage->m_nMonthly;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_nPar3 = pPage->m_nPulseOutput;
    block.m_nPar4 = pPage->m_nYearly;
    block.m_nPar5 = pPage->m_nOffYear;
    block.m_nPar6 = pPage->m_nOnYear;
}

void CStopWatchMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    auto* pPage = dynamic_cast<CStopWatchData*>(sheet.TypePage());
    if (!pPage) return;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nRetentivity = block.m_nPar0;
    pPage->m_strName = block.m_strName;
    pPage->m_nSelection = block.m_nPar10;
    pPage->m_dAmplification = block.m_dExtra;
    pPage->m_nBlockNumber = block.m_nNumber;
    FillReference(block, 1, doc, false, 0, pPage->BaseRef());
}

void CStopWatchMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = dynamic_cast<CStopWatchData*>(sheet.TypePage());
    if (!pPage) return;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_nPar0 = pPage->m_nRetentivity;
    block.m_strName = pPage->m_strName;
    block.m_nPar10 = pPage->m_nSelection;
    block.m_dExtra = pPage->m_dAmplification;
    int nUnused = 0;
    WriteReference(block, 1, pPage->BaseRef(), nUnused);
}
