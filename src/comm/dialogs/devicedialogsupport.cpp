#include "comm/dialogs/devicedialogsupport.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "platform/uiservices.h"
#include "toolkit/buddyspin.h"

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

CBuddySpin* MakeEditSpin(QLineEdit* pBuddy, int nMin, int nMax, QWidget* pParent) {
    constexpr int kArrowHeight = 11;
    constexpr int kSpinWidth = 16;
    auto* pSpin = new CBuddySpin(pBuddy, pParent, kArrowHeight);
    pSpin->setFixedWidth(kSpinWidth);
    pSpin->SetRange(nMin, nMax);
    return pSpin;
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
