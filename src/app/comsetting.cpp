#include "app/comsetting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/propertieswidgets.h"

using namespace PropertiesWidgets;
using namespace ComControl;

namespace {
constexpr int kRow = 28;
const char* const kNoteText = "This data is transferred with the user program to the device.";

QComboBox* AddCombo(CParamPage& page, int nId, int x, int y, int nWidth) {
    auto* pCombo = new QComboBox(&page);
    pCombo->setGeometry(x, y, nWidth, kRowHeight);
    page.AddControl(nId, pCombo);
    return pCombo;
}

// The numeric edits take digits only.
QLineEdit* AddNumberEdit(CParamPage& page, int nId, int x, int y) {
    QLineEdit* pEdit = AddEdit(page, nId, x, y, 90);
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
    return pEdit;
}

// Puts a corrected text back into the edit; the change this raises passes.
void KeepClamped(QLineEdit* pEdit, const QString& strClamped) {
    if (strClamped != pEdit->text()) pEdit->setText(strClamped);
}
}  // namespace

CComSetting::CComSetting(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CComSettingData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("COM Communication Parameters Setting"));
    AddLabel(*this, kNote, QString::fromLatin1(kNoteText), 12, 8, 420);
    int y = 40;
    AddLabel(*this, kModeLabel, QStringLiteral("Model"), 12, y);
    QComboBox* pMode = AddCombo(*this, kMode, 170, y, 120);
    y += kRow;
    AddLabel(*this, kAddressLabel, QStringLiteral("Device Address"), 12, y);
    QLineEdit* pAddress = AddNumberEdit(*this, kAddress, 170, y);
    AddLabel(*this, kAddressHint, QStringLiteral("(for slave func 1~255)"), 270, y, 160);
    y += kRow;
    AddLabel(*this, kProtocolLabel, QStringLiteral("Protocol"), 12, y);
    QComboBox* pProtocol = AddCombo(*this, kProtocol, 170, y, 120);
    y += kRow;
    AddLabel(*this, kBaudLabel, QStringLiteral("Baudrate"), 12, y);
    AddCombo(*this, kBaud, 170, y, 120);
    AddLabel(*this, kBaudUnit, QStringLiteral("bps"), 296, y, 40);
    y += kRow;
    AddLabel(*this, kParityLabel, QStringLiteral("Parity/Databit/Stopbit"), 12, y, 150);
    QComboBox* pParity = AddCombo(*this, kParity, 170, y, 120);
    y += kRow;
    AddLabel(*this, kTimeoutLabel, QStringLiteral("Timeout"), 12, y);
    AddNumberEdit(*this, kTimeout, 170, y);
    AddLabel(*this, kTimeoutUnit, QStringLiteral("ms"), 266, y, 40);
    y += kRow;
    AddLabel(*this, kDelayLabel, QStringLiteral("Delay Between Polls"), 12, y, 150);
    QLineEdit* pDelay = AddNumberEdit(*this, kDelay, 170, y);
    AddLabel(*this, kDelayUnit, QStringLiteral("ms"), 266, y, 40);
    y += kRow;
    AddLabel(*this, kRegisterOrderLabel, QStringLiteral("Data Register Index"), 12, y, 150);
    AddCombo(*this, kRegisterOrder, 170, y, 120);
    setMinimumSize(444, y + kRow + 8);

    // Rules run on the user's choices only, as the lists are filled quietly.
    connect(pMode, &QComboBox::activated, this, [this] { Page().OnModeChanged(*this); });
    connect(pProtocol, &QComboBox::activated, this, [this] { Page().OnProtocolChanged(*this); });
    connect(pParity, &QComboBox::activated, this, [this] { Page().OnParitySelected(*this); });
    connect(pAddress, &QLineEdit::textChanged, this, [this, pAddress] {
        KeepClamped(pAddress, CComSettingData::ClampAddressText(pAddress->text(), Page().m_nMode));
    });
    connect(pDelay, &QLineEdit::textChanged, this,
            [pDelay] { KeepClamped(pDelay, CComSettingData::ClampDelayText(pDelay->text())); });
}

void CComSetting::OnInitPage() {
    Page().InitControls(*this);
    AddNumberTip(kDelay, 0, CComSettingData::kMaxWord);
    AddNumberTip(kAddress, 1, CComSettingData::kMaxAddress);
    AddNumberTip(kTimeout, CComSettingData::kMinTimeout, CComSettingData::kMaxWord);
    TranslateOwnIds(
        *this, {kNote, kModeLabel, kAddressLabel, kProtocolLabel, kBaudLabel, kParityLabel, kTimeoutLabel,
                kDelayLabel, kBaudUnit, kRegisterOrderLabel, kAddressHint, kTimeoutUnit, kDelayUnit});
}
