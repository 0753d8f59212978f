#include "app/propertiespagesdata.h"

#include "pages/dataexchange.h"
#include "platform/uiservices.h"

namespace {
const std::array<int, 6> kGeneralTextIds = {GeneralControl::kCreator,          GeneralControl::kProjectName,
                                            GeneralControl::kInstallationName, GeneralControl::kCustomer,
                                            GeneralControl::kDiagramNo,        GeneralControl::kChecked};
const std::array<int, 3> kVersionIds = {GeneralControl::kVersion1, GeneralControl::kVersion2,
                                        GeneralControl::kVersion3};

// Cuts the text before its first character the predicate refuses; true when it did.
template <typename Allowed>
bool CutAtFirstRefused(QString& strText, Allowed allowed) {
    for (qsizetype i = 0; i < strText.size(); ++i) {
        if (!allowed(strText[i])) {
            strText.truncate(i);
            return true;
        }
    }
    return false;
}

bool IsCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

void ShowInformation(IUiServices* pUi, const char* pszText) {
    if (pUi) pUi->MessageBox(QString::fromLatin1(pszText), {}, MsgIcon::information, MsgButtons::ok);
}
}  // namespace

void CGeneralData::DoDataExchange(CDataExchange& dx) {
    for (size_t i = 0; i < kGeneralTextIds.size(); ++i) {
        DDX_Text(dx, kGeneralTextIds[i], m_strTexts[i]);
        DDV_MaxChars(dx, m_strTexts[i], kMaxChars);
    }
    for (size_t i = 0; i < kVersionIds.size(); ++i) {
        DDX_Text(dx, kVersionIds[i], m_strVersion[i]);
        DDV_MaxChars(dx, m_strVersion[i], kMaxChars);
    }
    DDX_Check(dx, GeneralControl::kShowAtNew, m_bShowAtNew);
}

void CParameterData::InitControls(IDialogControls& controls) const {
    using namespace ParameterControl;
    for (int nId : {kOutputStopGroup, kKeepLast, kFixedValueButton, kOutputRangeGroup, kRangeTypeButton,
                    kInputRangeGroup, kAi0Label, kAi1Label, kAi0Range, kAi1Range})
        controls.ShowControl(nId, m_bNewerSeries);
    if (m_bNewerSeries) {
        controls.SetCheck(kKeepLast, m_bKeepLast ? 1 : 0);
        controls.EnableControl(kFixedValueButton, !m_bKeepLast);
    }
    for (int nId : {kCurrentPassword, kNewPassword, kRepeatPassword}) controls.LimitText(nId, kMaxPassword);
    controls.SetText(kCurrentPassword, {});
    const bool bHasPassword = !m_strCurrentPassword.isEmpty();
    controls.EnableControl(kCurrentPasswordLabel, bHasPassword);
    controls.EnableControl(kCurrentPassword, bHasPassword);
}

void CParameterData::DoDataExchange(CDataExchange& dx) {
    using namespace ParameterControl;
    if (!dx.IsSaving()) {
        dx.Controls().SetEntries(kRedundancy,
                                 {QStringLiteral("None"), QStringLiteral("Master"), QStringLiteral("Slave")});
        const QStringList ranges = {QStringLiteral("0-20 mA / 0-10V"), QStringLiteral("4-20 mA")};
        dx.Controls().SetEntries(kAi0Range, ranges);
        dx.Controls().SetEntries(kAi1Range, ranges);
    }
    DDX_CBIndex(dx, kRedundancy, m_nRedundancy);
    DDX_TextUnsigned(dx, kSyncTime, m_nSyncTime);
    DDV_MinMaxInt(dx, m_nSyncTime, kMinSyncTime, kMaxSyncTime);
    DDX_Text(dx, kCurrentPassword, m_strCurrentPassword);
    DDX_Text(dx, kProgramName, m_strProgramName);
    DDV_MaxChars(dx, m_strProgramName, kMaxProgramName);
    DDX_Text(dx, kNewPassword, m_strNewPassword);
    DDX_Text(dx, kRepeatPassword, m_strRepeatPassword);
    DDX_CBIndex(dx, kAi0Range, m_nAi0Range);
    DDX_CBIndex(dx, kAi1Range, m_nAi1Range);
    if (dx.Failed()) return;

    const QString strCurrent = dx.Controls().GetText(kCurrentPassword);
    const QString strNew = dx.Controls().GetText(kNewPassword);
    if ((!strCurrent.isEmpty() || !strNew.isEmpty()) && strCurrent != m_strDocPassword) {
        dx.Fail(kCurrentPassword, QStringLiteral("The old password is wrong!"), MsgIcon::stop);
        return;
    }
    if (strNew != dx.Controls().GetText(kRepeatPassword))
        dx.Fail(kNewPassword, QStringLiteral("The new passwords are not identical!"), MsgIcon::stop);
}

void CParameterData::OnOK(IDialogControls& controls) {
    using namespace ParameterControl;
    if (m_bNewerSeries) m_bKeepLast = controls.GetCheck(kKeepLast);
    const bool bChange =
        !controls.GetText(kCurrentPassword).isEmpty() || !controls.GetText(kNewPassword).isEmpty();
    m_strCurrentPassword = bChange ? controls.GetText(kNewPassword) : m_strDocPassword;
    controls.SetText(kNewPassword, {});
    controls.SetText(kRepeatPassword, {});
    m_strNewPassword.clear();
    m_strRepeatPassword.clear();
}

bool CParameterData::CheckPasswordText(QString& strText, IUiServices* pUi) {
    strText = strText.toUpper();
    if (!CutAtFirstRefused(strText, IsCapital)) return false;
    ShowInformation(pUi, "Every character of the password must be A - Z");
    return true;
}

bool CParameterData::CheckProgramNameText(QString& strText, IUiServices* pUi) {
    strText = strText.toUpper();
    const auto allowed = [](QChar c) {
        return IsCapital(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    };
    if (!CutAtFirstRefused(strText, allowed)) return false;
    ShowInformation(pUi, "Every character of the password must be A - Z, 0 - 9");
    return true;
}

void CProtectData::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, ProtectControl::kHigh, m_nHigh);
    DDX_Text(dx, ProtectControl::kLow, m_nLow);
    DDX_Check(dx, ProtectControl::kCopyProtect, m_bCopyProtect);
    if (dx.IsSaving() && !dx.Failed() && m_nHigh < m_nLow)
        dx.Fail(
            ProtectControl::kHigh,
            QStringLiteral("Temperature Protect point : Field High value must greater or equal than Field "
                           "Low value!"));
}

QString CProtectData::ClampPointText(const QString& strText) {
    bool bOk = false;
    const qlonglong nValue = strText.toLongLong(&bOk);
    if (!bOk) return strText;
    if (nValue > kMaxPoint) return QString::number(kMaxPoint);
    if (nValue < kMinPoint) return QString::number(kMinPoint);
    return strText;
}
