#include "comm/dialogs/remotewifisetupdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "comm/exchangeflags.h"
#include "platform/commandids.h"
#include "platform/uiservices.h"
#include "toolkit/dialogunits.h"
#include "toolkit/tippopupwnd.h"

namespace {
constexpr int kKeyCodeLimit = 6;
constexpr int kNumberLimit = 4;  // the length of "9999"
const char* const kSleepModes[] = {"Disable", "30s", "1min", "2min", "5min", "10min"};
const char* const kModes[] = {"Standard", "Simple"};
// The template's size in dialog units.
constexpr QSize kTemplateUnits(195, 204);
}  // namespace

CRemoteWifiSetupDlg::CRemoteWifiSetupDlg(RemoteWifiSettings& remote, DeviceDialogContext context,
                                         QWidget* pParent)
    : CDeviceDialog(pParent),
      m_remote(remote),
      m_context(std::move(context)),
      m_pTip(std::make_unique<CTipPopupWnd>()) {
    setObjectName(QStringLiteral("RemoteWifiSetupDlg"));
    m_bEnterMovesOn = true;
    const auto text = [this](int nControl, const char* pszEnglish) {
        return DialogText(m_context.loadString, kDialogId, nControl, pszEnglish);
    };
    const auto makeEdit = [this](const char* pszName, int nLimit) {
        auto* pEdit = new QLineEdit(this);
        pEdit->setObjectName(QString::fromLatin1(pszName));
        pEdit->setMaxLength(nLimit);
        return pEdit;
    };
    const auto makeList = [this](const char* pszName) {
        auto* pList = new QComboBox(this);
        pList->setObjectName(QString::fromLatin1(pszName));
        return pList;
    };
    const WifiCredentialEdits credentials = MakeWifiCredentialEdits(this, text(11620, "Show"));
    m_pSsid = credentials.pSsid;
    m_pPassword = credentials.pPassword;
    m_pShowPassword = credentials.pShowPassword;
    m_pPower = makeList("power");
    for (int i = 1; i <= 12; ++i) m_pPower->addItem(QString::number(i));
    m_pMode = makeList("mode");
    for (int i = 0; i < int(std::size(kModes)); ++i) m_pMode->addItem(text(12100 + i, kModes[i]));
    m_pMode->hide();
    m_pSleep = makeList("sleep");
    for (int i = 0; i < int(std::size(kSleepModes)); ++i) m_pSleep->addItem(text(12110 + i, kSleepModes[i]));
    m_pMac = makeEdit("mac", 32767);
    m_pMac->setReadOnly(true);
    const auto digits = [this] {
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    };
    m_pDeviceId = makeEdit("deviceId", kNumberLimit);
    m_pDeviceId->setValidator(digits());
    m_pLedOn = makeEdit("ledOn", kNumberLimit);
    m_pLedOn->setValidator(digits());
    m_pLedOff = makeEdit("ledOff", kNumberLimit);
    m_pLedOff->setValidator(digits());
    m_pKeyCode = makeEdit("keyCode", kKeyCodeLimit);
    for (QLineEdit* pEdit : {m_pDeviceId, m_pLedOn, m_pLedOff, m_pKeyCode})
        SizeEditForDigits(*pEdit, pEdit->maxLength());

    auto* pLedGroup = new QGroupBox(text(1164 * 10, "LED"), this);
    auto* pLedGrid = new QGridLayout(pLedGroup);
    pLedGrid->addWidget(new QLabel(text(1164, "On Time(ms)"), pLedGroup), 0, 0);
    pLedGrid->addWidget(m_pLedOn, 0, 1);
    pLedGrid->addWidget(new QLabel(text(1166, "Off Time(ms)"), pLedGroup), 1, 0);
    pLedGrid->addWidget(m_pLedOff, 1, 1);
    pLedGrid->setColumnStretch(2, 1);  // the edits beside their labels

    const DeviceDialogButtons buttons = MakeDeviceDialogButtons(this, m_context.loadString, kDialogId);
    m_pOk = buttons.pOk;
    m_pReset = new QPushButton(text(10, "Factory Reset"), this);
    m_pReset->setObjectName(QStringLiteral("factoryReset"));
    m_pReset->setAutoDefault(false);

    auto* pGrid = new QGridLayout;
    int nRow = 0;
    const auto addRow = [&](int nId, const char* pszLabel, QWidget* pField, QWidget* pExtra = nullptr) {
        pGrid->addWidget(new QLabel(text(nId, pszLabel), this), nRow, 0);
        pGrid->addWidget(pField, nRow, 1);
        if (pExtra) pGrid->addWidget(pExtra, nRow, 2);
        ++nRow;
    };
    addRow(1448, "SSID", m_pSsid);
    addRow(1162, "Password", m_pPassword, m_pShowPassword);
    addRow(1209, "TX Power", m_pPower);
    addRow(1165, "MAC Address", m_pMac);
    addRow(1163, "Device ID", m_pDeviceId);
    addRow(1211, "Sleep Mode", m_pSleep);
    addRow(1167, "WIFI Key Password", m_pKeyCode);
    auto* pButtons = new QHBoxLayout;
    for (QPushButton* pButton : {m_pReset, buttons.pOk, buttons.pCancel, buttons.pHelp})
        pButtons->addWidget(pButton);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(pLedGroup);
    pLayout->addLayout(pButtons);

    m_controls.Add(1448, m_pSsid);
    m_controls.Add(1162, m_pPassword);
    m_controls.Add(1163, m_pDeviceId);
    m_controls.Add(1164, m_pLedOn);
    m_controls.Add(1166, m_pLedOff);
    m_controls.Add(1167, m_pKeyCode);

    for (QLineEdit* pEdit : {m_pSsid, m_pPassword, m_pKeyCode})
        connect(pEdit, &QLineEdit::textEdited, this, [this, pEdit] { OnTextChange(pEdit); });
    connect(m_pOk, &QPushButton::clicked, this, &CRemoteWifiSetupDlg::accept);
    connect(buttons.pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pReset, &QPushButton::clicked, this, [this] { OnFactoryReset(); });
}

CRemoteWifiSetupDlg::~CRemoteWifiSetupDlg() = default;

void CRemoteWifiSetupDlg::AddTip(QWidget* pControl, int nId, const char* pszEnglish) {
    const QString strText = DialogText(m_context.loadString, kDialogId, nId, pszEnglish);
    m_tips[pControl] = strText;
    m_pTip->AddTool(pControl, strText);
}

QString CRemoteWifiSetupDlg::TipOf(const QWidget* pControl) const {
    const auto it = m_tips.find(pControl);
    return it == m_tips.end() ? QString() : it->second;
}

void CRemoteWifiSetupDlg::OnInitDialog() {
    setWindowTitle(DialogText(m_context.loadString, kDialogId, 0, "Remote Control WIFI(0xHest) Setup"));
    SetTextKeepingLimit(m_pSsid, m_remote.m_strSsid, kWifiSsidLimit);
    SetTextKeepingLimit(m_pPassword, m_remote.m_strPassword, kWifiPasswordLimit);
    SetTextKeepingLimit(m_pDeviceId, QString::number(m_remote.m_nDeviceId), kNumberLimit);
    SetTextKeepingLimit(m_pLedOn, QString::number(m_remote.m_nLedOnTime), kNumberLimit);
    SetTextKeepingLimit(m_pLedOff, QString::number(m_remote.m_nLedOffTime), kNumberLimit);
    SetTextKeepingLimit(m_pKeyCode, m_remote.m_strKeyCode, kKeyCodeLimit);
    m_pMac->setText(m_remote.m_strMacAddress);
    MoveToScreenPoint(this, [](int nHeight) { return nHeight / 6; });
    // The power list holds twelve entries, 0..11.
    m_pPower->setCurrentIndex(
        m_remote.m_nTxPower >= 0 && m_remote.m_nTxPower < m_pPower->count() ? m_remote.m_nTxPower : 0);
    m_pMode->setCurrentIndex(m_remote.m_nMode >= 0 && m_remote.m_nMode <= 1 ? m_remote.m_nMode : 0);
    m_pSleep->setCurrentIndex(m_remote.m_nSleepMode >= 0 && m_remote.m_nSleepMode <= 5 ? m_remote.m_nSleepMode
                                                                                       : 0);

    m_pTip->Create(this);
    AddTip(m_pSsid, 14481, "32 numerics or characters at most");
    AddTip(m_pPassword, 11621, "8 numerics or characters at least");
    AddTip(m_pDeviceId, 11631, "1 - 7");
    AddTip(m_pLedOn, 11641, "10 - 9999");
    AddTip(m_pLedOff, 11661, "10 - 9999");
    AddTip(m_pKeyCode, 11671, "6 numerics(1 - 6) at most");
    SizeToTemplate(*this, kTemplateUnits);
}

void CRemoteWifiSetupDlg::OnTextChange(QLineEdit* pEdit) {
    const bool bKeyCode = pEdit == m_pKeyCode;
    const QString strText = pEdit->text();
    CutAtRefusedCharacter(
        pEdit, bKeyCode ? FirstNonKeyDigit(strText) : FirstNonAlphanumeric(strText),
        bKeyCode           ? kKeyCodeLimit
        : pEdit == m_pSsid ? kWifiSsidLimit
                           : kWifiPasswordLimit,
        *m_context.pUi, DeviceDialogText(m_context.loadString, bKeyCode ? MSG_KEY_DIGITS : MSG_ALPHANUMERIC));
}

void CRemoteWifiSetupDlg::accept() {
    const RemoteWifiControls controls{
        m_pSsid->text(),          m_pPassword->text(),     m_pDeviceId->text(),
        m_pPower->currentIndex(), m_pMode->currentIndex(), m_pSleep->currentIndex(),
        m_pLedOn->text(),         m_pLedOff->text(),       m_pKeyCode->text()};
    if (const auto refusal = AcceptRemoteWifiControls(controls, m_remote, m_context.loadString)) {
        m_controls.Refuse(*m_context.pUi, *refusal);
        return;
    }
    // The window stays open, so that several writes can follow one another.
    m_context.pfnPostRequest(commop::Exchange, XCHG_RWIFI_WRITE);
}

void CRemoteWifiSetupDlg::OnFactoryReset() {
    const QString strQuestion =
        DialogText(m_context.loadString, kDialogId, 100, "Make sure to factory reset?");
    if (m_context.pUi->MessageBox(strQuestion, QString(), MsgIcon::question, MsgButtons::yesNo) !=
        MsgAnswer::yes)
        return;
    m_context.pfnSendRequest(commop::RemoteWifiReset, 0);
    reject();
}
