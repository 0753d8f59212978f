#include "app/propertiespages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>
#include <utility>

#include "app/propertieswidgets.h"
#include "toolkit/integeredit.h"
#include "toolkit/tippopupwnd.h"

using namespace PropertiesWidgets;

namespace {
constexpr int kRow = 26;
constexpr int kNoteId = 1368;
// Labels of the General page (creator to checked-by), its version label, and
// the key of the show-at-new-file box's Chinese text.
constexpr int kFirstGeneralLabel = 1362;
constexpr int kVersionLabel = 1177;
constexpr int kShowAtNewKey = 182;
constexpr int kMsKey = 1215;
// The Protect page's temperature group and its labels.
constexpr int kTemperatureGroup = 1190;
constexpr int kHighLabel = 1194;
constexpr int kLowLabel = 1195;
// The point edits take up to 9 digits; what lies outside -32768..32767 is clamped as it is typed.
constexpr int kPointDigits = 9;
const char* const kNote = "This data is transferred with the user program to the device.";

// Puts the edit's text back after a check cut it; the change this raises passes.
void ApplyCheck(QLineEdit* pEdit, IUiServices* pUi, bool (*pfnCheck)(QString&, IUiServices*)) {
    QString strText = pEdit->text();
    const QString strBefore = strText;
    pfnCheck(strText, pUi);
    if (strText != strBefore) pEdit->setText(strText);
}
}  // namespace

CGeneral::CGeneral(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CGeneralData>(), std::move(services), pParent) {
    using namespace GeneralControl;
    setWindowTitle(QStringLiteral("General"));
    const std::pair<int, const char*> texts[] = {
        {kCreator, "Creator:"},   {kProjectName, "Project Name:"}, {kInstallationName, "Installation Name:"},
        {kCustomer, "Customer:"}, {kDiagramNo, "Diagram no.:"},    {kChecked, "Checked:"}};
    int y = 12;
    int nLabelId = kFirstGeneralLabel;
    for (const auto& [nId, pszLabel] : texts) {
        AddControl(nLabelId++, AddLabel(this, QString::fromLatin1(pszLabel), 12, y));
        AddEdit(*this, nId, 150, y, 260);
        y += kRow;
    }
    AddControl(kVersionLabel, AddLabel(this, QStringLiteral("Version:"), 12, y));
    int x = 150;
    for (int nId : {kVersion1, kVersion2, kVersion3}) {
        AddEdit(*this, nId, x, y, 80);
        x += 90;
    }
    y += kRow + 8;
    auto* pShow = new QCheckBox(QStringLiteral("Show at new file"), this);
    pShow->setGeometry(12, y, 200, 22);
    AddControl(kShowAtNew, pShow);
    setMinimumSize(430, y + 34);
}

void CGeneral::OnInitPage() {
    for (int nId = kFirstGeneralLabel; nId < kFirstGeneralLabel + 6; ++nId)
        TranslateControls(*this, {{nId, nId}});
    TranslateControls(*this, {{kVersionLabel, kVersionLabel}, {GeneralControl::kShowAtNew, kShowAtNewKey}});
}

CParameter::CParameter(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CParameterData>(), std::move(services), pParent) {
    using namespace ParameterControl;
    setWindowTitle(QStringLiteral("Parameter"));
    AddControl(kNoteId, AddLabel(this, QString::fromLatin1(kNote), 12, 8, 420));
    AddLabel(*this, kProgramNameLabel, QStringLiteral("Program Name : "), 12, 36);
    QLineEdit* pName = AddEdit(*this, kProgramName, 150, 36, 140);
    pName->setMaxLength(CParameterData::kMaxProgramName);
    connect(pName, &QLineEdit::textChanged, this,
            [this, pName] { ApplyCheck(pName, Services().pUi, &CParameterData::CheckProgramNameText); });

    // Group boxes go behind the controls they frame.
    auto addGroup = [this](int nId, const char* pszTitle, int y, int nHeight) {
        auto* pGroup = new QGroupBox(QString::fromLatin1(pszTitle), this);
        pGroup->setGeometry(6, y, 432, nHeight);
        pGroup->lower();
        AddControl(nId, pGroup);
    };
    const std::tuple<int, int, const char*> passwords[] = {
        {kCurrentPassword, kCurrentPasswordLabel, "Current password:"},
        {kNewPassword, kNewPasswordLabel, "New password:"},
        {kRepeatPassword, kRepeatPasswordLabel, "Confirm:"}};
    int y = 66;
    addGroup(kPasswordGroup, "Password", y, 3 * kRow + 24);
    y += 20;
    for (const auto& [nId, nLabelId, pszLabel] : passwords) {
        AddLabel(*this, nLabelId, QString::fromLatin1(pszLabel), 12, y);
        QLineEdit* pEdit = AddEdit(*this, nId, 150, y, 140);
        pEdit->setEchoMode(QLineEdit::Password);
        connect(pEdit, &QLineEdit::textChanged, this,
                [this, pEdit] { ApplyCheck(pEdit, Services().pUi, &CParameterData::CheckPasswordText); });
        y += kRow;
    }
    y += 10;
    addGroup(kRedundancyGroup, "Redundancy", y, 2 * kRow + 24);
    y += 20;
    AddLabel(*this, kRedundancyLabel, QStringLiteral("None/Master/Slave"), 12, y);
    auto* pRedundancy = new QComboBox(this);
    pRedundancy->setGeometry(150, y, 140, 22);
    AddControl(kRedundancy, pRedundancy);
    y += kRow;
    AddLabel(*this, kSyncTimeLabel, QStringLiteral("Synchronizing time"), 12, y);
    AddEdit(*this, kSyncTime, 150, y, 100);
    AddLabel(*this, kSyncTimeUnit, QStringLiteral("ms"), 256, y, 30);
    y += kRow + 10;

    auto* pStop = new QGroupBox(QStringLiteral("Behavior of analog outputs  in STOP mode"), this);
    pStop->setGeometry(12, y, 420, 56);
    AddControl(kOutputStopGroup, pStop);
    auto* pKeep = new QCheckBox(QStringLiteral("All outputs keep the last values"), this);
    pKeep->setGeometry(22, y + 24, 220, 22);
    AddControl(kKeepLast, pKeep);
    auto* pFixed = new QPushButton(QStringLiteral("Fixed value of all output AQs"), this);
    pFixed->setGeometry(246, y + 22, 180, 26);
    AddControl(kFixedValueButton, pFixed);
    connect(pKeep, &QCheckBox::toggled, pFixed, [pFixed](bool bChecked) { pFixed->setEnabled(!bChecked); });
    connect(pFixed, &QPushButton::clicked, this, [this] {
        if (m_pfnFixedValueDlg) m_pfnFixedValueDlg();
    });
    y += 62;
    auto* pOutRange = new QGroupBox(QStringLiteral("Set analog outputs value range type"), this);
    pOutRange->setGeometry(12, y, 420, 56);
    AddControl(kOutputRangeGroup, pOutRange);
    auto* pRange = new QPushButton(QStringLiteral("Value range type of all output AQs"), this);
    pRange->setGeometry(22, y + 22, 240, 26);
    AddControl(kRangeTypeButton, pRange);
    connect(pRange, &QPushButton::clicked, this, [this] {
        if (m_pfnRangeTypeDlg) m_pfnRangeTypeDlg();
    });
    y += 62;
    auto* pInRange = new QGroupBox(QStringLiteral("Set analog inputs value range type"), this);
    pInRange->setGeometry(12, y, 420, 84);
    AddControl(kInputRangeGroup, pInRange);
    AddControl(kAi0Label, AddLabel(this, QStringLiteral("Value range of type AI0"), 22, y + 24, 160));
    AddControl(kAi1Label, AddLabel(this, QStringLiteral("AI1"), 22, y + 52, 160));
    for (auto [nId, nY] : {std::pair{kAi0Range, y + 24}, std::pair{kAi1Range, y + 52}}) {
        auto* pCombo = new QComboBox(this);
        pCombo->setGeometry(190, nY, 160, 22);
        AddControl(nId, pCombo);
    }
    setMinimumSize(444, y + 96);
}

void CParameter::OnInitPage() {
    Page().InitControls(*this);
    using namespace ParameterControl;
    // The new password and its repetition take the capitals A to Z only.
    for (int nId : {kNewPassword, kRepeatPassword})
        TipWindow()->AddTool(Control(nId), QStringLiteral("Letters form A to Z."));
    AddNumberTip(kSyncTime, CParameterData::kMinSyncTime, CParameterData::kMaxSyncTime);
    TranslateOwnIds(*this,
                    {kNoteId, kProgramNameLabel, kPasswordGroup, kCurrentPasswordLabel, kNewPasswordLabel,
                     kRepeatPasswordLabel, kRedundancyGroup, kRedundancyLabel, kSyncTimeLabel});
    // The unit takes the text of the other "ms" labels.
    TranslateControls(*this, {{kSyncTimeUnit, kMsKey}});
}

CProtect::CProtect(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CProtectData>(), std::move(services), pParent) {
    using namespace ProtectControl;
    setWindowTitle(QStringLiteral("Protect"));
    AddControl(kNoteId, AddLabel(this, QString::fromLatin1(kNote), 12, 8, 420));
    auto* pCopy = new QCheckBox(QStringLiteral("Copy Protect"), this);
    pCopy->setGeometry(12, 40, 200, 22);
    AddControl(kCopyProtect, pCopy);
    auto* pGroup = new QGroupBox(QStringLiteral("Temperature Protect point"), this);
    pGroup->setGeometry(12, 72, 300, 86);
    AddControl(kTemperatureGroup, pGroup);
    for (auto [nId, nLabelId, pszLabel, nY] :
         {std::tuple{kHigh, kHighLabel, "High", 96}, std::tuple{kLow, kLowLabel, "Low", 124}}) {
        AddControl(nLabelId, AddLabel(this, QString::fromLatin1(pszLabel), 24, nY, 60));
        CIntegerEdit* pEdit = AddIntegerEdit(*this, nId, 90, nY, 100, kPointDigits);
        AddLabel(this, QStringLiteral("oC"), 196, nY, 30);
        connect(pEdit, &QLineEdit::textChanged, this, [pEdit] {
            const QString strClamped = CProtectData::ClampPointText(pEdit->text());
            if (strClamped != pEdit->text()) pEdit->setText(strClamped);
        });
    }
    setMinimumSize(444, 170);
}

void CProtect::OnInitPage() {
    TranslateControls(*this, {{kNoteId, kNoteId},
                              {ProtectControl::kCopyProtect, ProtectControl::kCopyProtect},
                              {kTemperatureGroup, kTemperatureGroup},
                              {kHighLabel, kHighLabel},
                              {kLowLabel, kLowLabel}});
    for (int nId : {ProtectControl::kHigh, ProtectControl::kLow})
        AddNumberTip(nId, CProtectData::kMinPoint, CProtectData::kMaxPoint);
}
