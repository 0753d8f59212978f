#pragma once

#include <QString>
#include <array>

#include "pages/parampagedata.h"

class CDataExchange;
class IDialogControls;
class IUiServices;

// Control ids of the project General page (dialog 4573).
namespace GeneralControl {
constexpr int kCreator = 1040;
constexpr int kProjectName = 1174;
constexpr int kInstallationName = 1175;
constexpr int kCustomer = 1043;
constexpr int kDiagramNo = 1044;
constexpr int kChecked = 1045;
constexpr int kVersion1 = 1047;
constexpr int kVersion2 = 1048;
constexpr int kVersion3 = 1049;
constexpr int kShowAtNew = 1215;
}  // namespace GeneralControl

// Descriptive texts of the project and the show-at-new-file flag.
class CGeneralData : public CParamPageData {
public:
    static constexpr int kDialogId = 4573;
    static constexpr int kMaxChars = 60;
    CGeneralData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CGeneral"; }
    void DoDataExchange(CDataExchange& dx) override;

    // Creator, project name, installation name, customer, diagram number, checked-by.
    std::array<QString, 6> m_strTexts;
    std::array<QString, 3> m_strVersion;
    int m_bShowAtNew = 1;
};

// Control ids of the project Parameter page (dialog 4572).
namespace ParameterControl {
constexpr int kCurrentPassword = 1023;
constexpr int kProgramName = 1024;
constexpr int kNewPassword = 1025;
constexpr int kRepeatPassword = 1026;
constexpr int kSyncTime = 1041;
constexpr int kCurrentPasswordLabel = 1128;
constexpr int kRedundancy = 1208;
constexpr int kKeepLast = 1232;
constexpr int kRangeTypeButton = 1234;
constexpr int kFixedValueButton = 1235;
constexpr int kAi0Range = 1457;
constexpr int kAi1Range = 1458;
constexpr int kOutputStopGroup = 1190;
constexpr int kOutputRangeGroup = 1196;
constexpr int kInputRangeGroup = 1197;
constexpr int kAi0Label = 1194;
constexpr int kAi1Label = 1195;
constexpr int kProgramNameLabel = 1369;
constexpr int kPasswordGroup = 1370;
constexpr int kNewPasswordLabel = 1021;
constexpr int kRepeatPasswordLabel = 1022;
constexpr int kRedundancyGroup = 1189;
constexpr int kRedundancyLabel = 1191;
constexpr int kSyncTimeLabel = 1192;
constexpr int kSyncTimeUnit = 1193;
}  // namespace ParameterControl

// Program name, password, redundancy and the analog settings.
// The stored password never reaches a control or a message.
class CParameterData : public CParamPageData {
public:
    static constexpr int kDialogId = 4572;
    static constexpr int kMinSyncTime = 1000;
    static constexpr int kMaxSyncTime = 3600000;
    static constexpr int kMaxProgramName = 13;
    static constexpr int kMaxPassword = 8;
    CParameterData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CParameter"; }

    // The page's window exists (after the exchange into the controls): lists,
    // the analog groups of the newer series, the password edits.
    void InitControls(IDialogControls& controls) const;
    // Exchange, then the password checks on the edits' texts.
    void DoDataExchange(CDataExchange& dx) override;
    // The sheet's OK: keep-last-values flag, the resulting password, the new
    // password edits emptied.
    using CParamPageData::OnOK;
    void OnOK(IDialogControls& controls);

    // Cuts a password text before its first character outside A-Z; true when
    // something was cut (the message is then shown).
    static bool CheckPasswordText(QString& strText, IUiServices* pUi);
    // The same for the program name, A-Z and 0-9.
    static bool CheckProgramNameText(QString& strText, IUiServices* pUi);

    int m_nRedundancy = 0;
    int m_nSyncTime = 5000;
    QString m_strCurrentPassword;  // in: the document's; out: the resulting password
    QString m_strProgramName;
    QString m_strNewPassword;
    QString m_strRepeatPassword;
    int m_nAi0Range = 0;
    int m_nAi1Range = 0;

    // Set by the copy-in: the document's password, series and keep-last-values flag.
    QString m_strDocPassword;
    bool m_bNewerSeries = false;
    int m_bKeepLast = 1;
};

// Control ids of the project Protect page (dialog 4575).
namespace ProtectControl {
constexpr int kHigh = 1278;
constexpr int kLow = 1279;
constexpr int kCopyProtect = 1375;
}  // namespace ProtectControl

// Copy protection and the temperature protection points.
class CProtectData : public CParamPageData {
public:
    static constexpr int kDialogId = 4575;
    static constexpr int kMinPoint = -32768;
    static constexpr int kMaxPoint = 32767;
    CProtectData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CProtect"; }
    void DoDataExchange(CDataExchange& dx) override;
    // The edit's text clamped to -32768..32767; unchanged when it is no number.
    static QString ClampPointText(const QString& strText);

    int m_nHigh = 90;
    int m_nLow = -20;
    int m_bCopyProtect = 0;
};
