#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "comm/devicedialogrules.h"

class CBuddySpin;
class IUiServices;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// What every device dialog needs of the frame: the message boxes, the string
// table, the posting of a device request (the request runs after the handler
// returns) and its sending (it runs before the call returns), and the PC's clock.
struct DeviceDialogContext {
    IUiServices* pUi = nullptr;
    DialogStringLoader loadString;
    std::function<void(int nOperation, int nParam)> pfnPostRequest;
    std::function<void(int nOperation, int nParam)> pfnSendRequest;
    std::function<QDateTime()> pfnNow;
};

// The text of a control of a dialog in the interface language: the string
// table's entry DialogTextId(dialog, control), else the English text.
constexpr int DialogTextId(int nDialog, int nControl) { return nDialog * 10000 + nControl; }
QString DialogText(const DialogStringLoader& load, int nDialog, int nControl, const char* pszEnglish);

// String 376 "Number between %d and %d" with its two numbers (a tooltip text).
QString NumberBetween(const DialogStringLoader& load, int nMin, int nMax);

// Shows a field's text whole, also one longer than what may be typed (a value
// read from a device), and limits typing to `nLimit` characters again once the
// text fits.
void SetTextKeepingLimit(QLineEdit* pEdit, const QString& strText, int nLimit);
void RestoreTypingLimit(QLineEdit* pEdit, int nLimit);

// Replaces an edit's text after a clamp and keeps the caret at the end.
void ReplaceEditText(QLineEdit* pEdit, const QString& strText);
// After typing in an edit whose characters follow a rule: with no refused
// character (nFirstRefused < 0) typing is limited to nLimit again; else the
// text is cut before the refused character, the message is shown and the
// edit keeps the focus.
void CutAtRefusedCharacter(QLineEdit* pEdit, int nFirstRefused, int nLimit, IUiServices& ui,
                           const QString& strMessage);

// The network name and password edits of the WiFi dialogs with their typing
// limits; the password is masked, and its "Show" check unmasks it.
struct WifiCredentialEdits {
    QLineEdit* pSsid = nullptr;
    QLineEdit* pPassword = nullptr;
    QCheckBox* pShowPassword = nullptr;
};
WifiCredentialEdits MakeWifiCredentialEdits(QWidget* pDialog, const QString& strShow);

// The OK, Cancel and Help buttons of a device dialog; Enter presses none.
struct DeviceDialogButtons {
    QPushButton* pOk = nullptr;
    QPushButton* pCancel = nullptr;
    QPushButton* pHelp = nullptr;
};
DeviceDialogButtons MakeDeviceDialogButtons(QWidget* pDialog, const DialogStringLoader& load, int nDialog);

// The up-down beside a numeric edit of a device dialog: its arrows, and Up
// and Down while the focus is in the edit, step the edit's number by one
// within nMin..nMax (a value outside is brought to the nearer bound) and
// write it into the edit, which runs the edit's change handling.
CBuddySpin* MakeEditSpin(QLineEdit* pBuddy, int nMin, int nMax, QWidget* pParent);

// Moves a dialog window, keeping its size, to a point of the screen: its x at
// half the screen width less 100 and its y from `pfnTop` (the screen height).
void MoveToScreenPoint(QWidget* pWindow, const std::function<int(int nScreenHeight)>& pfnTop);

// The controls of a dialog by id, to put the focus on the one a refusal names.
class CControlMap {
public:
    void Add(int nId, QWidget* pControl) { m_controls[nId] = pControl; }
    QWidget* Find(int nId) const {
        const auto it = m_controls.find(nId);
        return it == m_controls.end() ? nullptr : it->second;
    }
    // Shows the refusal with the exclamation icon and puts the focus on its control.
    void Refuse(IUiServices& ui, const FieldRefusal& refusal) const;

private:
    std::map<int, QWidget*> m_controls;
};

// A device dialog window: it destroys itself when it closes (the frame keeps
// only a guarded pointer to the open one). Where m_bEnterMovesOn is set, Enter
// moves to the next control and never presses OK.
class CDeviceDialog : public QDialog {
public:
    using QDialog::QDialog;
    void done(int nResult) override;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool m_bEnterMovesOn = false;
};
