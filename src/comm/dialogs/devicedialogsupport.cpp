#include "comm/dialogs/devicedialogsupport.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/uiservices.h"

QString DialogText(const DialogStringLoader& load, int nDialog, int nControl, const char* pszEnglish) {
    const QString strText = load ? load(DialogTextId(nDialog, nControl)) : QString();
    return strText.isEmpty() ? QString::fromUtf8(pszEnglish) : strText;
}

QString NumberBetween(const DialogStringLoader& load, int nMin, int nMax) {
    QString strText = load(kIdsNumberBetween);
    for (const int nValue : {nMin, nMax}) {
        const qsizetype nAt = strText.indexOf(QLatin1String("%d"));
        if (nAt >= 0) strText.replace(nAt, 2, QString::number(nValue));
    }
    return strText;
}

void SetTextKeepingLimit(QLineEdit* pEdit, const QString& strText, int nLimit) {
    pEdit->setMaxLength(std::max<int>(nLimit, strText.size()));
    pEdit->setText(strText);
}

void RestoreTypingLimit(QLineEdit* pEdit, int nLimit) {
    if (pEdit->maxLength() != nLimit && pEdit->text().size() <= nLimit) pEdit->setMaxLength(nLimit);
}

void ReplaceEditText(QLineEdit* pEdit, const QString& strText) {
    pEdit->setText(strText);
    pEdit->setCursorPosition(strText.size());
}

void CutAtRefusedCharacter(QLineEdit* pEdit, int nFirstRefused, int nLimit, IUiServices& ui,
                           const QString& strMessage) {
    if (nFirstRefused < 0) {
        RestoreTypingLimit(pEdit, nLimit);
        return;
    }
    ReplaceEditText(pEdit, pEdit->text().left(nFirstRefused));
    ui.MessageBox(strMessage, QString(), MsgIcon::information, MsgButtons::ok);
    pEdit->setFocus();
}

WifiCredentialEdits MakeWifiCredentialEdits(QWidget* pDialog, const QString& strShow) {
    WifiCredentialEdits edits;
    edits.pSsid = new QLineEdit(pDialog);
    edits.pSsid->setObjectName(QStringLiteral("ssid"));
    edits.pSsid->setMaxLength(kWifiSsidLimit);
    edits.pPassword = new QLineEdit(pDialog);
    edits.pPassword->setObjectName(QStringLiteral("password"));
    edits.pPassword->setMaxLength(kWifiPasswordLimit);
    edits.pPassword->setEchoMode(QLineEdit::Password);
    edits.pShowPassword = new QCheckBox(strShow, pDialog);
    edits.pShowPassword->setObjectName(QStringLiteral("showPassword"));
    QLineEdit* pPassword = edits.pPassword;
    QObject::connect(edits.pShowPassword, &QCheckBox::toggled, pPassword, [pPassword](bool bShow) {
        pPassword->setEchoMode(bShow ? QLineEdit::Normal : QLineEdit::Password);
    });
    return edits;
}

DeviceDialogButtons MakeDeviceDialogButtons(QWidget* pDialog, const DialogStringLoader& load, int nDialog) {
    const auto make = [&](int nControl, const char* pszEnglish) {
        auto* pButton = new QPushButton(DialogText(load, nDialog, nControl, pszEnglish), pDialog);
        pButton->setAutoDefault(false);
        return pButton;
    };
    DeviceDialogButtons buttons{make(1, "OK"), make(2, "Cancel"), make(9, "Help")};
    buttons.pOk->setObjectName(QStringLiteral("ok"));
    return buttons;
}

CSpinButtons::CSpinButtons(QLineEdit* pBuddy, int nMin, int nMax, QWidget* pParent)
    : QWidget(pParent), m_pBuddy(pBuddy), m_nMin(nMin), m_nMax(nMax) {
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    m_pUp = new QToolButton(this);
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown = new QToolButton(this);
    m_pDown->setArrowType(Qt::DownArrow);
    for (QToolButton* pButton : {m_pUp, m_pDown}) {
        pButton->setAutoRepeat(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setFixedSize(16, 11);
        pLayout->addWidget(pButton);
    }
    connect(m_pUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void CSpinButtons::Step(int nDelta) {
    bool bOk = false;
    const long long nValue = m_pBuddy->text().trimmed().toLongLong(&bOk);
    long long nNext = bOk ? nValue + nDelta : m_nMin;
    nNext = std::clamp<long long>(nNext, m_nMin, m_nMax);
    m_pBuddy->setText(QString::number(nNext));
}

void MoveToScreenPoint(QWidget* pWindow, const std::function<int(int)>& pfnTop) {
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen) return;
    const QRect screen = pScreen->geometry();
    pWindow->move(screen.width() / 2 - 100, pfnTop(screen.height()));
}

void CControlMap::Refuse(IUiServices& ui, const FieldRefusal& refusal) const {
    ui.MessageBox(refusal.strMessage, QString(), MsgIcon::exclamation, MsgButtons::ok);
    if (QWidget* pControl = Find(refusal.nControl)) pControl->setFocus();
}

void CDeviceDialog::done(int nResult) {
    QDialog::done(nResult);
    deleteLater();
}

void CDeviceDialog::keyPressEvent(QKeyEvent* pEvent) {
    if (m_bEnterMovesOn && (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}
