#include "comm/dialogs/wifisetupdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "comm/exchangeflags.h"
#include "platform/commandids.h"
#include "platform/uiservices.h"
#include "toolkit/dialogunits.h"
#include "toolkit/tippopupwnd.h"

namespace {
const char* const kModes[] = {"Server", "Station", "Groups", "Remote", "Slave"};
constexpr int kIdDigits = 3;       // the length of "255"
constexpr int kPortDigits = 5;     // the length of "65535"
constexpr int kAddressChars = 15;  // the length of "255.255.255.255"
// The template's size in dialog units.
constexpr QSize kTemplateUnits(197, 264);
}  // namespace

CWifiSetupDlg::CWifiSetupDlg(WifiSettings& wifi, DeviceDialogContext context, QWidget* pParent)
    : CDeviceDialog(pParent),
      m_wifi(wifi),
      m_context(std::move(context)),
      m_pTip(std::make_unique<CTipPopupWnd>()) {
    setObjectName(QStringLiteral("WifiSetupDlg"));
    m_bEnterMovesOn = true;
    const auto text = [this](int nControl, const char* pszEnglish) {
        return DialogText(m_context.loadString, kDialogId, nControl, pszEnglish);
    };
    const auto makeEdit = [this](const char* pszName) {
        auto* pEdit = new QLineEdit(this);
        pEdit->setObjectName(QString::fromLatin1(pszName));
        return pEdit;
    };
    m_pMode = new QComboBox(this);
    m_pMode->setObjectName(QStringLiteral("mode"));
    m_pEncryption = new QCheckBox(text(1232, "Encryption(WPA2) Enable"), this);
    m_pEncryption->setObjectName(QStringLiteral("encryption"));
    const WifiCredentialEdits credentials = MakeWifiCredentialEdits(this, text(1162 * 10, "Show"));
    m_pSsid = credentials.pSsid;
    m_pPassword = credentials.pPassword;
    m_pShowPassword = credentials.pShowPassword;
    m_pPower = new QComboBox(this);
    m_pPower->setObjectName(QStringLiteral("power"));
    m_pChannel = new QComboBox(this);
    m_pChannel->setObjectName(QStringLiteral("channel"));
    m_pMac = makeEdit("mac");
    m_pMac->setReadOnly(true);
    m_pDeviceIdLabel = new QLabel(text(1163, "Device ID"), this);
    m_pDeviceId = makeEdit("deviceId");
    m_pDeviceId->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    SizeEditForDigits(*m_pDeviceId, kIdDigits);

    auto* pAddressGroup = new QGroupBox(this);
    m_pDhcp = new QRadioButton(text(1451, "DHCP"), pAddressGroup);
    m_pDhcp->setObjectName(QStringLiteral("dhcp"));
    m_pFixedIp = new QRadioButton(text(1457, "IP Address"), pAddressGroup);
    m_pFixedIp->setObjectName(QStringLiteral("fixedIp"));
    m_pIp = MakeIpEdit("ip");
    m_pMask = MakeIpEdit("mask");
    auto* pIpLabel = new QLabel(text(1444, "IP"), pAddressGroup);
    auto* pMaskLabel = new QLabel(text(1445, "Mask"), pAddressGroup);
    auto* pAddressGrid = new QGridLayout(pAddressGroup);
    pAddressGrid->addWidget(m_pDhcp, 0, 0);
    pAddressGrid->addWidget(m_pFixedIp, 0, 1);
    pAddressGrid->addWidget(pIpLabel, 1, 0);
    pAddressGrid->addWidget(m_pIp, 1, 1);
    pAddressGrid->addWidget(pMaskLabel, 2, 0);
    pAddressGrid->addWidget(m_pMask, 2, 1);

    auto* pPortGroup = new QGroupBox(text(1454 * 10, "Port"), this);
    m_pLocalPort = makeEdit("localPort");
    m_pRemotePort = makeEdit("remotePort");
    for (QLineEdit* pPort : {m_pLocalPort, m_pRemotePort}) SizeEditForDigits(*pPort, kPortDigits);
    auto* pPortGrid = new QGridLayout(pPortGroup);
    pPortGrid->addWidget(new QLabel(text(1164, "Local"), pPortGroup), 0, 0);
    pPortGrid->addWidget(m_pLocalPort, 0, 1);
    pPortGrid->addWidget(new QLabel(text(1166, "Remote"), pPortGroup), 1, 0);
    pPortGrid->addWidget(m_pRemotePort, 1, 1);
    pPortGrid->setColumnStretch(2, 1);  // the edits beside their labels
    m_addressControls = {pAddressGroup, pPortGroup};

    const DeviceDialogButtons buttons = MakeDeviceDialogButtons(this, m_context.loadString, kDialogId);
    m_pOk = buttons.pOk;

    auto* pGrid = new QGridLayout;
    int nRow = 0;
    const auto addRow = [&](QWidget* pLabel, QWidget* pField, QWidget* pExtra = nullptr) {
        pGrid->addWidget(pLabel, nRow, 0);
        pGrid->addWidget(pField, nRow, 1);
        if (pExtra) pGrid->addWidget(pExtra, nRow, 2);
        ++nRow;
    };
    addRow(new QLabel(text(1317, "Device Mode"), this), m_pMode);
    pGrid->addWidget(m_pEncryption, nRow++, 0, 1, 3);
    addRow(new QLabel(text(1448, "SSID"), this), m_pSsid);
    addRow(new QLabel(text(1162, "Password"), this), m_pPassword, m_pShowPassword);
    addRow(new QLabel(text(1209, "TX Power"), this), m_pPower,
           new QLabel(text(1209 * 10, "(auto:0, step:1~12)"), this));
    addRow(new QLabel(text(1449, "Channel"), this), m_pChannel,
           new QLabel(text(1449 * 10, "(auto:0)"), this));
    addRow(new QLabel(text(1165, "MAC Address"), this), m_pMac);
    addRow(m_pDeviceIdLabel, m_pDeviceId);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    for (QPushButton* pButton : {buttons.pOk, buttons.pCancel, buttons.pHelp}) pButtons->addWidget(pButton);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(pAddressGroup);
    pLayout->addWidget(pPortGroup);
    pLayout->addLayout(pButtons);

    m_controls.Add(1448, m_pSsid);
    m_controls.Add(1162, m_pPassword);
    m_controls.Add(1163, m_pDeviceId);
    m_controls.Add(1164, m_pLocalPort);
    m_controls.Add(1166, m_pRemotePort);
    m_controls.Add(1444, m_pIp);
    m_controls.Add(1445, m_pMask);

    connect(m_pMode, &QComboBox::activated, this, [this] { OnDeviceModeChange(); });
    connect(m_pSsid, &QLineEdit::textEdited, this, [this] { OnNameOrPasswordChange(m_pSsid); });
    connect(m_pPassword, &QLineEdit::textEdited, this, [this] { OnNameOrPasswordChange(m_pPassword); });
    connect(m_pDhcp, &QRadioButton::clicked, this, [this] { OnDhcp(); });
    connect(m_pFixedIp, &QRadioButton::clicked, this, [this] { OnFixedIp(); });
    connect(m_pOk, &QPushButton::clicked, this, &CWifiSetupDlg::accept);
    connect(buttons.pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CWifiSetupDlg::~CWifiSetupDlg() = default;

QLineEdit* CWifiSetupDlg::MakeIpEdit(const char* pszName) {
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    // Four fields of 0..255, as the address control takes them.
    const QString strOctet = QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])?");
    pEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(strOctet + QStringLiteral("(\\.") + strOctet + QStringLiteral("){0,3}")), pEdit));
    SizeEditForDigits(*pEdit, kAddressChars);
    return pEdit;
}

bool CWifiSetupDlg::AddressControlsShown() const { return !m_addressControls.front()->isHidden(); }

void CWifiSetupDlg::OnInitDialog() {
    setWindowTitle(DialogText(m_context.loadString, kDialogId, 0, "WiFi Setup"));
    m_pEncryption->setChecked(m_wifi.m_bEncryption);
    SetTextKeepingLimit(m_pSsid, m_wifi.m_strSsid, kWifiSsidLimit);
    SetTextKeepingLimit(m_pPassword, m_wifi.m_strPassword, kWifiPasswordLimit);
    m_pMac->setText(m_wifi.m_strMacAddress);
    m_pDeviceId->setText(QString::number(m_wifi.m_nDeviceId));
    m_pLocalPort->setText(QString::number(m_wifi.m_nLocalPort));
    m_pRemotePort->setText(QString::number(m_wifi.m_nRemotePort));
    MoveToScreenPoint(this, [](int nHeight) { return nHeight / 6; });
    m_pIp->setText(IpAddressText(m_wifi.m_abIpAddress));
    m_pMask->setText(IpAddressText(m_wifi.m_abSubnetMask));
    m_pMode->clear();
    for (int i = 0; i < int(std::size(kModes)); ++i)
        m_pMode->addItem(DialogText(m_context.loadString, kDialogId, 1317 * 10 + i, kModes[i]));
    m_pMode->setCurrentIndex(m_wifi.m_nDeviceMode >= 0 && m_wifi.m_nDeviceMode <= 4 ? m_wifi.m_nDeviceMode
                                                                                    : 0);
    OnDeviceModeChange();
    m_pChannel->clear();
    for (int i = 0; i <= 13; ++i) m_pChannel->addItem(QString::number(i));
    m_pChannel->setCurrentIndex(m_wifi.m_nChannel >= 0 && m_wifi.m_nChannel <= 13 ? m_wifi.m_nChannel : 0);
    m_pPower->clear();
    for (int i = 0; i <= 12; ++i) m_pPower->addItem(QString::number(i));
    m_pPower->setCurrentIndex(m_wifi.m_nTxPower >= 0 && m_wifi.m_nTxPower <= 12 ? m_wifi.m_nTxPower : 0);
    m_pDhcp->setChecked(m_wifi.m_nIpMode == 0);
    m_pFixedIp->setChecked(m_wifi.m_nIpMode != 0);
    m_pIp->setEnabled(m_wifi.m_nIpMode != 0);
    m_pMask->setEnabled(m_wifi.m_nIpMode != 0);

    m_pTip->Create(this);
    m_pTip->SetStringLoader(m_context.loadString);
    const DialogStringLoader& load = m_context.loadString;
    m_pTip->AddTool(m_pSsid, DialogText(load, kDialogId, 14481, "32 numerics or characters at most"));
    m_pTip->AddTool(m_pPassword, DialogText(load, kDialogId, 11621, "8 numerics or characters at least"));
    m_pTip->AddTool(m_pDeviceId,
                    DialogText(load, kDialogId, 11631, "Server:0, Station/Groups:1~7, Remote/Slave:1~255"));
    m_pTip->AddTool(m_pLocalPort, NumberBetween(load, 1, 65535));
    m_pTip->AddTool(m_pRemotePort, NumberBetween(load, 1, 65535));
    SizeToTemplate(*this, kTemplateUnits);
}

void CWifiSetupDlg::OnDeviceModeChange() {
    m_pDeviceIdLabel->show();
    m_pDeviceId->show();
    const WifiModeView view = WifiModeViewOf(m_pMode->currentIndex(), m_pDeviceId->text().toUInt());
    m_pDeviceId->setEnabled(view.bIdEnabled);
    if (view.newId) m_pDeviceId->setText(QString::number(*view.newId));
    for (QWidget* pControl : m_addressControls) pControl->setVisible(view.bAddressShown);
}

void CWifiSetupDlg::OnNameOrPasswordChange(QLineEdit* pEdit) {
    CutAtRefusedCharacter(pEdit, FirstNonAlphanumeric(pEdit->text()),
                          pEdit == m_pSsid ? kWifiSsidLimit : kWifiPasswordLimit, *m_context.pUi,
                          DeviceDialogText(m_context.loadString, MSG_ALPHANUMERIC));
}

void CWifiSetupDlg::OnDhcp() {
    m_pIp->setEnabled(false);
    m_pMask->setEnabled(false);
    m_wifi.m_nIpMode = 0;
}

void CWifiSetupDlg::OnFixedIp() {
    m_pIp->setEnabled(true);
    m_pMask->setEnabled(true);
    m_wifi.m_nIpMode = 1;
}

void CWifiSetupDlg::accept() {
    const WifiControls controls{m_pMode->currentIndex(),
                                m_pEncryption->isChecked(),
                                m_pSsid->text(),
                                m_pPassword->text(),
                                m_pPower->currentIndex(),
                                m_pChannel->currentIndex(),
                                m_pDeviceId->text(),
                                m_pFixedIp->isChecked() ? 1 : 0,
                                m_pIp->text(),
                                m_pMask->text(),
                                m_pLocalPort->text(),
                                m_pRemotePort->text()};
    if (const auto refusal = AcceptWifiControls(controls, m_wifi, m_context.loadString)) {
        m_controls.Refuse(*m_context.pUi, *refusal);
        return;
    }
    m_context.pfnPostRequest(commop::Exchange, XCHG_WIFI_WRITE);
    QDialog::accept();
}
