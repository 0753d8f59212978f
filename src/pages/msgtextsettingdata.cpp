#include "pages/msgtextsettingdata.h"

#include <algorithm>

#include "blocks/msgtextblock.h"
#include "model/dorvadoc.h"
#include "pages/dataexchange.h"
#include "platform/uiservices.h"
#include "platform/uitexts.h"

MsgTextSettings MsgTextSettings::Of(const CDorvaDoc& doc) {
    return {doc.m_nCharSet1,  doc.m_nCharSet2,     doc.m_nLanguage,    doc.m_nAnalogFilter,
            doc.m_nScopeTime, doc.m_nTickerCharMs, doc.m_nTickerLineMs};
}

void MsgTextSettings::WriteTo(CDorvaDoc& doc) const {
    doc.m_nCharSet1 = nLanguage1;
    doc.m_nCharSet2 = nLanguage2;
    doc.m_nLanguage = nDefaultSet;
    doc.m_nAnalogFilter = nFilter;
    doc.m_nScopeTime = nScopeTime;
    doc.m_nTickerCharMs = nCharTime;
    doc.m_nTickerLineMs = nLineTime;
}

QStringList CMsgTextSettingData::LanguageNames() {
    return {QStringLiteral("SC"), QStringLiteral("TC"), QStringLiteral("Others")};
}

QStringList CMsgTextSettingData::FilterNames() {
    return {QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("400"), QStringLiteral("800"),
            QStringLiteral("1000")};
}

QString CMsgTextSettingData::Description(int nLanguage) {
    if (nLanguage == 0) return QStringLiteral("SC:Simplified Chinese, English");
    if (nLanguage == 1) return QStringLiteral("TC:Traditional Chinese, English");
    return QStringLiteral("Others:English, Spanish,...");
}

int CMsgTextSettingData::LineTimeFor(int v) { return std::clamp((v - v % 100) * 10, 1000, 100000); }

int CMsgTextSettingData::SpinStep(int p, int d, int nEditValue) {
    if (nEditValue < 100 && d == 1) d = 0;
    const int n = p + 100 * d;
    return std::clamp(n - n % 100, 100, 10000);
}

bool CMsgTextSettingData::IsCommandEnabled(bool bDiagramView, uint16_t wHardwareType, bool bSimulating) {
    return bDiagramView && wHardwareType >= 0x5188 && !bSimulating;
}

bool CMsgTextSettingData::PurgeCharacters(CDorvaDoc& doc, bool bSet1, bool bSet2) {
    bool bChanged = false;
    const auto purge = [&bChanged](std::array<QString, CBlockMSGTEXT::kGridCells>& cells) {
        for (int row = 1; row <= CBlockMSGTEXT::kLines; ++row)
            for (int col = 1; col < CBlockMSGTEXT::kGridColumns; ++col) {
                QString& strCell = cells[size_t(CBlockMSGTEXT::CellIndex(row, col))];
                if (!strCell.isEmpty() && strCell[0].unicode() >= 0x80) {
                    strCell.clear();
                    bChanged = true;
                }
            }
    };
    for (const std::unique_ptr<CBlockObj>& pObj : doc.m_listObjects)
        if (auto* pMsg = dynamic_cast<CBlockMSGTEXT*>(pObj.get())) {
            if (bSet1) purge(pMsg->m_strCells1);
            if (bSet2) purge(pMsg->m_strCells2);
        }
    return bChanged;
}

void CMsgTextSettingData::DoDataExchange(CDataExchange& dx) {
    DDX_CBIndex(dx, kLanguage1, m_settings.nLanguage1);
    DDX_CBIndex(dx, kLanguage2, m_settings.nLanguage2);
    if (!dx.Failed()) {
        IDialogControls& c = dx.Controls();
        if (!dx.IsSaving()) {
            c.SetCheck(kDefault1, m_settings.nDefaultSet == 0 ? 1 : 0);
            c.SetCheck(kDefault2, m_settings.nDefaultSet == 1 ? 1 : 0);
        } else if (c.GetCheck(kDefault1)) {
            m_settings.nDefaultSet = 0;
        } else if (c.GetCheck(kDefault2)) {
            m_settings.nDefaultSet = 1;
        }
    }
    DDX_CBIndex(dx, kFilter, m_settings.nFilter);
    DDX_Text(dx, kScopeTime, m_settings.nScopeTime);
    DDV_MinMaxInt(dx, m_settings.nScopeTime, 5, 50000);
    DDX_TextUnsigned(dx, kCharTime, m_settings.nCharTime);
    DDV_MinMaxInt(dx, m_settings.nCharTime, 100, 10000);
    if (dx.IsSaving() && !dx.Failed() && m_settings.nCharTime % 100 != 0)
        dx.Fail(kCharTime,
                UiText(30197, QStringLiteral("The ticker time per character must be a multiple of 100 ms.")));
    DDX_TextUnsigned(dx, kLineTime, m_settings.nLineTime);
    DDV_MinMaxInt(dx, m_settings.nLineTime, 1000, 100000);
}

void CMsgTextSettingData::OnInitDialog(IDialogControls& c) {
    c.SetSpinRange(kCharSpin, 100, 10000);
    c.LimitText(kCharTime, 5);
    c.LimitText(kScopeTime, 5);
    c.SetSpinRange(kScopeSpin, 5, 50000);
    c.EnableControl(kLineTime, false);
    c.EnableControl(kLineSpin, false);
    c.SetText(kDescription1, Description(c.GetCurSel(kLanguage1)));
    c.SetText(kDescription2, Description(c.GetCurSel(kLanguage2)));
}

void CMsgTextSettingData::OnCharTimeChanged(IDialogControls& c) {
    c.SetText(kLineTime, QString::number(LineTimeFor(c.GetText(kCharTime).trimmed().toInt())));
}

void CMsgTextSettingData::OnLanguageChanged(IDialogControls& c, int nListId) {
    const bool bFirst = nListId == kLanguage1;
    int& nSetting = bFirst ? m_settings.nLanguage1 : m_settings.nLanguage2;
    const int nPos = c.GetCurSel(nListId);
    if (nPos == nSetting) return;
    c.SetText(bFirst ? kDescription1 : kDescription2, Description(nPos));
    nSetting = nPos;
}

bool CMsgTextSettingData::OnOK(IDialogControls& c, IUiServices* pUi, const PageTexts& texts) {
    CDataExchange dx(c, true, pUi, texts);
    DoDataExchange(dx);
    if (dx.Failed()) return false;
    if (!Language1Changed() && !Language2Changed()) return true;
    return pUi &&
           pUi->MessageBox(QStringLiteral("Some message contents will be removed.\nDo you want to continue?"),
                           QString(), MsgIcon::none, MsgButtons::yesNo) == MsgAnswer::yes;
}

bool RunMsgTextSettings(CDorvaDoc& doc, const std::function<bool(CMsgTextSettingData& data)>& runModal) {
    const MsgTextSettings before = MsgTextSettings::Of(doc);
    CMsgTextSettingData data(before);
    if (!runModal(data)) return false;
    const bool bPurged =
        CMsgTextSettingData::PurgeCharacters(doc, data.Language1Changed(), data.Language2Changed());
    data.m_settings.WriteTo(doc);
    if (bPurged || !(data.m_settings == before)) {
        doc.SetModifiedFlag(true);
        doc.TakeUndoSnapshot();
    }
    return true;
}
