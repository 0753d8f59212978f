#include "comm/dialogs/passworddlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comm/dialogs/devicedialogsupport.h"
#include "comm/passwordrules.h"
#include "platform/uiservices.h"
#include "toolkit/dialogunits.h"

namespace {
constexpr int kLabelId = 1274;
constexpr int kOkId = 1;
constexpr int kCancelId = 2;
// The framework's maximum-length message.
constexpr int kMaxCharsText = 61716;
// The template's size in dialog units.
constexpr QSize kTemplateUnits(136, 58);
}  // namespace

CPasswordDlg::CPasswordDlg(IUiServices& ui, DialogStringLoader loadString, QWidget* pParent)
    : QDialog(pParent), m_ui(ui), m_loadString(std::move(loadString)) {
    const auto text = [this](int nControl, const char* pszEnglish) {
        return DialogText(m_loadString, kDialogId, nControl, pszEnglish);
    };
    setWindowTitle(text(0, "Type your password, and then press ENTER"));
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(new QLabel(text(kLabelId, "Passowrd"), this), 0, 0);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("password"));
    m_pEdit->setEchoMode(QLineEdit::Password);
    pLayout->addWidget(m_pEdit, 0, 1, 1, 2);
    m_pOk = new QPushButton(text(kOkId, "OK"), this);
    m_pCancel = new QPushButton(text(kCancelId, "Cancel"), this);
    // Enter in the edit accepts through OnOK alone, not a second time as the default button.
    m_pOk->setAutoDefault(false);
    m_pCancel->setAutoDefault(false);
    pLayout->addWidget(m_pOk, 1, 1);
    pLayout->addWidget(m_pCancel, 1, 2);
    SizeToTemplate(*this, kTemplateUnits);
    connect(m_pEdit, &QLineEdit::textChanged, this, &CPasswordDlg::OnPasswordChange);
    connect(m_pEdit, &QLineEdit::returnPressed, this, &CPasswordDlg::OnOK);
    connect(m_pOk, &QPushButton::clicked, this, &CPasswordDlg::OnOK);
    connect(m_pCancel, &QPushButton::clicked, this, &CPasswordDlg::reject);
    m_pEdit->setFocus();
}

void CPasswordDlg::OnPasswordChange() {
    if (m_bChanging) return;
    const QString strText = m_pEdit->text();
    const QString strUpper = UppercasePasswordTyping(strText);
    m_bChanging = true;
    if (strUpper != strText) {
        const int nCursor = m_pEdit->cursorPosition();
        m_pEdit->setText(strUpper);
        m_pEdit->setCursorPosition(nCursor);
    }
    const bool bRefused = !IsPasswordText(strUpper);
    if (bRefused) m_pEdit->clear();
    m_bChanging = false;
    if (bRefused)
        m_ui.MessageBox(m_loadString(kPasswordCharsText), QString(), MsgIcon::information, MsgButtons::ok);
}

void CPasswordDlg::OnOK() {
    const QString strText = m_pEdit->text();
    if (strText.size() > kMaxPasswordChars) {
        QString strMessage = m_loadString(kMaxCharsText);
        strMessage.replace(QStringLiteral("%1"), QString::number(kMaxPasswordChars));
        m_ui.MessageBox(strMessage, QString(), MsgIcon::exclamation, MsgButtons::ok);
        m_pEdit->setFocus();
        m_pEdit->selectAll();
        return;
    }
    m_strPassword = strText;
    accept();
}
