#include "app/propertiescopy.h"

#include "app/appglobals.h"
#include "app/comsettingdata.h"
#include "app/propertiespagesdata.h"
#include "app/selecthardwaredata.h"
#include "app/startupbmpdata.h"
#include "model/dorvadoc.h"
#include "pages/commentdata.h"

namespace {
// Where the General texts sit among the document's ten property strings; the
// seventh (index 6) is the path of the start-up logo.
constexpr std::array<int, 6> kTextSlots = {0, 1, 2, 3, 4, 5};
constexpr int kLogoPathSlot = 6;
constexpr std::array<int, 3> kVersionSlots = {7, 8, 9};
}  // namespace

void CopyPropertiesIn(CDorvaDoc& doc, PropertiesPages pages) {
    for (size_t i = 0; i < kTextSlots.size(); ++i)
        pages.general.m_strTexts[i] = doc.m_strProperty[kTextSlots[i]];
    for (size_t i = 0; i < kVersionSlots.size(); ++i)
        pages.general.m_strVersion[i] = doc.m_strProperty[kVersionSlots[i]];
    pages.general.m_bShowAtNew = doc.m_bPropertiesOnNew ? 1 : 0;
    pages.comment.m_strText = doc.m_strPropertyNote;

    const bool bNewer = doc.IsNewerSeries();
    CParameterData& par = pages.parameter;
    par.m_strProgramName = doc.m_strProgramName;
    par.m_strCurrentPassword = doc.m_strPassword;
    par.m_strDocPassword = doc.m_strPassword;
    par.m_nRedundancy = doc.m_nRD;
    par.m_nSyncTime = doc.m_nRDValue;
    par.m_bNewerSeries = bNewer;
    par.m_bKeepLast = doc.m_nKV;
    if (bNewer) {
        par.m_nAi0Range = doc.m_nSetting5;
        par.m_nAi1Range = doc.m_nSetting6;
    }

    pages.protect.m_bCopyProtect = doc.m_nPR;
    pages.protect.m_nHigh = doc.m_nHT;
    pages.protect.m_nLow = doc.m_nLT;

    for (size_t i = 0; i < pages.ports.size(); ++i) {
        CComSettingData& port = pages.ports[i];
        port.m_bNewerSeries = bNewer;
        port.LoadRecord(doc.m_ports[i]);
    }

    CStartUpBmpData& lcd = pages.lcd;
    lcd.m_strLogoPath = doc.m_strProperty[kLogoPathSlot];
    lcd.m_bInvert = doc.m_bInvertLogo;
    lcd.m_bNewerSeries = bNewer;
    lcd.m_bUploadedLogo = doc.m_bHasLogo && doc.m_pLogo;
    lcd.m_nLanguage = bNewer ? doc.m_nSetting1 : 0;
    lcd.m_nLogoTime = bNewer ? doc.m_nSetting2 : 0;
    lcd.m_nContrast = bNewer ? doc.m_nSetting3 : 0;
    lcd.m_nBacklight = bNewer ? doc.m_nSetting4 : 0;

    pages.hardware.m_pDoc = &doc;
}

void CopyPropertiesBack(CDorvaDoc& doc, PropertiesPages pages, bool bParameterShown) {
    for (size_t i = 0; i < kTextSlots.size(); ++i)
        doc.m_strProperty[kTextSlots[i]] = pages.general.m_strTexts[i];
    for (size_t i = 0; i < kVersionSlots.size(); ++i)
        doc.m_strProperty[kVersionSlots[i]] = pages.general.m_strVersion[i];
    doc.m_bPropertiesOnNew = pages.general.m_bShowAtNew;
    g_bPropertiesOnNew = pages.general.m_bShowAtNew != 0;
    doc.m_strPropertyNote = pages.comment.m_strText;

    const CParameterData& par = pages.parameter;
    doc.m_strProgramName = par.m_strProgramName;
    doc.m_strPassword = par.m_strCurrentPassword;
    doc.m_nRD = par.m_nRedundancy;
    doc.m_nRDValue = par.m_nSyncTime;
    // The keep-last-values flag is the Parameter page's own OK step.
    if (bParameterShown && par.m_bNewerSeries) doc.m_nKV = par.m_bKeepLast;

    doc.m_nPR = pages.protect.m_bCopyProtect;
    doc.m_nHT = pages.protect.m_nHigh;
    doc.m_nLT = pages.protect.m_nLow;

    // The series as the Hardware page left it.
    const bool bNewer = doc.IsNewerSeries();
    for (size_t i = 0; i < pages.ports.size(); ++i) {
        ComPortRecord& record = doc.m_ports[i];
        static_cast<CComSettingData&>(pages.ports[i]).StoreRecord(record);
        if (!bNewer && record.nBaudIndex >= CComSettingData::kOlderBaudRates)
            record.nBaudIndex = CComSettingData::kBaud9600;
    }
    doc.m_strProperty[kLogoPathSlot] = pages.lcd.m_strLogoPath;
    doc.m_bInvertLogo = pages.lcd.m_bInvert;

    if (bNewer) {
        doc.m_nSetting1 = pages.lcd.m_nLanguage;
        doc.m_nSetting2 = pages.lcd.m_nLogoTime;
        doc.m_nSetting3 = pages.lcd.m_nContrast;
        doc.m_nSetting4 = pages.lcd.m_nBacklight;
        doc.m_nSetting5 = par.m_nAi0Range;
        doc.m_nSetting6 = par.m_nAi1Range;
    } else {
        doc.m_nSetting1 = doc.m_nSetting4;
        doc.m_nSetting2 = doc.m_nSetting4;
        doc.m_nSetting3 = doc.m_nSetting4;
    }
}
