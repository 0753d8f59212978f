#pragma once

#include <memory>

#include "comm/devicesettings.h"
#include "comm/dialogs/devicedialogsupport.h"

class CTipPopupWnd;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Remote Control WIFI Setup: the remote-control module's network name and
// password, power, device ID, LED times, sleep time and key code. OK posts the
// write and leaves the window open; Factory Reset asks first, then runs the
// reset before it closes the window. The password edit is masked with a switch
// to show it.
class CRemoteWifiSetupDlg : public CDeviceDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 550;

    CRemoteWifiSetupDlg(RemoteWifiSettings& remote, DeviceDialogContext context, QWidget* pParent = nullptr);
    ~CRemoteWifiSetupDlg() override;

    void OnInitDialog();
    void OnTextChange(QLineEdit* pEdit);
    void OnFactoryReset();

    QLineEdit* SsidEdit() const { return m_pSsid; }
    QLineEdit* PasswordEdit() const { return m_pPassword; }
    QCheckBox* ShowPasswordCheck() const { return m_pShowPassword; }
    QComboBox* PowerList() const { return m_pPower; }
    QComboBox* ModeList() const { return m_pMode; }
    QComboBox* SleepList() const { return m_pSleep; }
    QLineEdit* MacEdit() const { return m_pMac; }
    QLineEdit* DeviceIdEdit() const { return m_pDeviceId; }
    QLineEdit* LedOnEdit() const { return m_pLedOn; }
    QLineEdit* LedOffEdit() const { return m_pLedOff; }
    QLineEdit* KeyCodeEdit() const { return m_pKeyCode; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* ResetButton() const { return m_pReset; }
    // The tooltip text of a control.
    QString TipOf(const QWidget* pControl) const;

    void accept() override;

protected:
private:
    void AddTip(QWidget* pControl, int nId, const char* pszEnglish);

    RemoteWifiSettings& m_remote;
    DeviceDialogContext m_context;
    CControlMap m_controls;
    std::unique_ptr<CTipPopupWnd> m_pTip;
    std::map<const QWidget*, QString> m_tips;
    QLineEdit* m_pSsid = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QCheckBox* m_pShowPassword = nullptr;
    QComboBox* m_pPower = nullptr;
    QComboBox* m_pMode = nullptr;
    QComboBox* m_pSleep = nullptr;
    QLineEdit* m_pMac = nullptr;
    QLineEdit* m_pDeviceId = nullptr;
    QLineEdit* m_pLedOn = nullptr;
    QLineEdit* m_pLedOff = nullptr;
    QLineEdit* m_pKeyCode = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pReset = nullptr;
};
