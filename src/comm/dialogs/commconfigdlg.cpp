#include "comm/dialogs/commconfigdlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/commframe.h"
#include "comm/dialogs/portlist.h"
#include "platform/commandids.h"
#include "platform/uiservices.h"
#include "toolkit/dialogunits.h"

namespace {
const char* const kAutoDetectText = "Automatic Detection";
// The template's size in dialog units.
constexpr QSize kTemplateUnits(215, 118);
}  // namespace

CCommConfigDlg::CCommConfigDlg(IUiServices& ui, StringLoader loadString, QWidget* pParent)
    : QDialog(pParent), m_pfnListPorts(ListOpenablePorts), m_ui(ui), m_loadString(std::move(loadString)) {
    setWindowTitle(QStringLiteral("Communication Configuration"));
    auto* pLayout = new QHBoxLayout(this);
    m_pGroup = new QGroupBox(QStringLiteral("Select Communication Port"), this);
    auto* pGroupLayout = new QVBoxLayout(m_pGroup);
    m_pPorts = new QComboBox(m_pGroup);
    m_pPorts->setObjectName(QStringLiteral("ports"));
    m_pPorts->setMinimumContentsLength(18);
    pGroupLayout->addWidget(m_pPorts);
    pGroupLayout->addStretch();
    pLayout->addWidget(m_pGroup, 1);

    auto* pButtons = new QVBoxLayout;
    auto makeButton = [this, pButtons](const char* pszText, const char* pszName) {
        auto* pButton = new QPushButton(QString::fromLatin1(pszText), this);
        pButton->setObjectName(QString::fromLatin1(pszName));
        // Not Qt's default button: keyPressEvent decides what Enter presses
        // (the focused button, else the dialog's OK).
        pButton->setAutoDefault(false);
        pButtons->addWidget(pButton);
        return pButton;
    };
    m_pAutoDetect = makeButton(kAutoDetectText, "autoDetect");
    m_pConnect = makeButton("Connect to Devices", "connect");
    m_pCancel = makeButton("Cancel", "cancel");
    m_pHelp = makeButton("Help", "help");
    m_pHelp->setEnabled(false);
    pButtons->addStretch();
    pLayout->addLayout(pButtons);

    connect(m_pPorts, &QComboBox::activated, this, [this] { OnPortSelect(); });
    connect(m_pConnect, &QPushButton::clicked, this, [this] { OnConnect(); });
    connect(m_pAutoDetect, &QPushButton::clicked, this, [this] { OnAutoDetect(); });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CCommConfigDlg::OnInitDialog() {
    if (m_pfnChineseText) {
        const std::pair<QWidget*, int> kTranslated[] = {{m_pGroup, cmd::ComConfiguration},
                                                        {m_pAutoDetect, 1225},
                                                        {m_pConnect, 1224},
                                                        {m_pCancel, 2},
                                                        {m_pHelp, 9}};
        for (const auto& [pWidget, nKey] : kTranslated) {
            const QString strText = m_pfnChineseText(nKey);
            if (strText.isEmpty()) continue;
            if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
                pGroup->setTitle(strText);
            else
                static_cast<QPushButton*>(pWidget)->setText(strText);
        }
    }
    // The caller's port; the first entry when it is not in the list.
    FillPortList(*m_pPorts, m_pfnListPorts ? m_pfnListPorts() : std::vector<CommPort>{},
                 m_nPort == -1 ? CommPort{} : CommPort{m_nPort, m_strPortPath});
    SizeToTemplate(*this, kTemplateUnits);
}

CommPort CCommConfigDlg::SelectedPort() const { return SelectedPortOf(*m_pPorts); }

void CCommConfigDlg::OnPortSelect() {
    const CommPort port = SelectedPort();
    if (port.nNumber == 0) return;
    m_nPort = port.nNumber;
    m_strPortPath = port.strPath;
}

void CCommConfigDlg::OnConnect() {
    const CommPort port = SelectedPort();
    if (port.nNumber == 0) {
        m_nPort = 0;
        m_strPortPath.clear();
        ShowCheckCable();
    } else {
        m_nPort = port.nNumber;
        m_strPortPath = port.strPath;
    }
    accept();
}

void CCommConfigDlg::OnAutoDetect() {
    const CommPort port = SelectedPort();
    if (port.nNumber == 0) {
        ShowCheckCable();
        return;
    }
    m_pAutoDetect->setText(ComPortName(port.nNumber));
    m_pAutoDetect->setEnabled(false);
    m_pAutoDetect->repaint();
    // A port that did not open has shown its own messages; only silence is reported here.
    if (m_pfnProbe && m_pfnProbe(port) == ProbeResult::silent) ShowCheckCable();
    m_pAutoDetect->setEnabled(true);
    m_pAutoDetect->setText(QString::fromLatin1(kAutoDetectText));
}

void CCommConfigDlg::ShowCheckCable() {
    m_ui.MessageBox(m_loadString(kCheckCableText), QString(), MsgIcon::question, MsgButtons::ok);
}

int CCommConfigDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CCommConfigDlg::OnOK() {
    // Nothing chosen yet, neither by the caller nor in the list: the entry
    // shown selected is taken as "Connect to Devices" takes it, so that OK
    // never ends with no port and nothing said.
    if (m_nPort == -1) {
        OnConnect();
        return;
    }
    accept();
}

void CCommConfigDlg::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        // A push button with the focus is the default button: Enter presses
        // it. Elsewhere (the port list) Enter is the dialog's OK.
        if (auto* pButton = qobject_cast<QPushButton*>(focusWidget()); pButton && pButton->isEnabled())
            pButton->click();
        else
            OnOK();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}
