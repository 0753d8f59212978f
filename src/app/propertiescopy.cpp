#include "app/propertiescopy.h"

#include "app/appglobals.h"
#include "app/propertiespagesdata.h"
#include "model/dorvadoc.h"
#include "pages/commentdata.h"

namespace {
// Where the General texts sit among the document's ten property strings; the
// seventh (index 6) is the path of the start-up logo.
constexpr std::array<int, 6> kTextSlots = {0, 1, 2, 3, 4, 5};
constexpr std::array<int, 3> kVersionSlots = {7, 8, 9};
constexpr int kBaudRatesOfOlderSeries = 10;
constexpr int kBaud9600 = 3;
}  // namespace

void CopyPropertiesIn(const CDorvaDoc& doc, PropertiesPages pages) {
    for (size_t i = 0; i < kTextSlots.size(); ++i)
        pages.general.m_strTexts[i] = doc.m_strProperty[kTextSlots[i]];
    for (size_t i = 0; i < kVersionSlots.size(); ++i)
        pages.general.m_strVersion[i] = doc.m_strProperty[kVersionSlots[i]];
    pages.general.m_bShowAtNew = doc.m_bPropertiesOnNew ? 1 : 0;
    pages.comment.m_strText = doc.m_strPropertyNote;

    CParameterData& par = pages.parameter;
    par.m_strProgramName = doc.m_strProgramName;
    par.m_strCurrentPassword = doc.m_strPassword;
    par.m_strDocPassword = doc.m_strPassword;
    par.m_nRedundancy = doc.m_nRD;
    par.m_nSyncTime = doc.m_nRDValue;
    par.m_bNewerSeries = doc.IsNewerSeries();
    par.m_bKeepLast = doc.m_nKV;
    if (par.m_bNewerSeries) {
        par.m_nAi0Range = doc.m_nSetting5;
        par.m_nAi1Range = doc.m_nSetting6;
    }

    pages.protect.m_bCopyProtect = doc.m_nPR;
    pages.protect.m_nHigh = doc.m_nHT;
    pages.protect.m_nLow = doc.m_nLT;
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

    if (doc.IsNewerSeries()) {
        doc.m_nSetting5 = par.m_nAi0Range;
        doc.m_nSetting6 = par.m_nAi1Range;
    } else {
        doc.m_nSetting1 = doc.m_nSetting4;
        doc.m_nSetting2 = doc.m_nSetting4;
        doc.m_nSetting3 = doc.m_nSetting4;
        for (ComPortRecord& port : doc.m_ports)
            if (port.nBaudIndex >= kBaudRatesOfOlderSeries) port.nBaudIndex = kBaud9600;
    }
}
