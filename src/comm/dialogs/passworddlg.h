#pragma once

#include <QDialog>
#include <QString>

#include "comm/devicedialogrules.h"

class IUiServices;
class QLineEdit;
class QPushButton;

// The program password dialog: the upload asks for the password of a
// protected device program here. The edit shows the characters masked and
// turns small letters into capitals as they are typed; any other character
// than A to Z clears it with string 602. OK (also Enter in the edit) accepts
// at most 8 characters.
class CPasswordDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 170;

    CPasswordDlg(IUiServices& ui, DialogStringLoader loadString, QWidget* pParent = nullptr);

    QString m_strPassword;

    // Every change of the edit.
    void OnPasswordChange();
    // The data exchange of OK: at most 8 characters, then the dialog ends with Accepted.
    void OnOK();

    QLineEdit* PasswordEdit() const { return m_pEdit; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    IUiServices& m_ui;
    DialogStringLoader m_loadString;
    QLineEdit* m_pEdit = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    bool m_bChanging = false;
};
