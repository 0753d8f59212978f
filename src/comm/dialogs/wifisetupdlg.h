#pragma once

#include <memory>

#include "comm/devicesettings.h"
#include "comm/dialogs/devicedialogsupport.h"

class CTipPopupWnd;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// WiFi Setup of the WiFi-capable series: the module's role, network name and
// password, channel, power, device ID, address and ports. OK checks the
// fields in order and posts the WiFi write; Enter moves to the next control.
// The password edit is masked with a switch to show it.
class CWifiSetupDlg : public CDeviceDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 543;

    CWifiSetupDlg(WifiSettings& wifi, DeviceDialogContext context, QWidget* pParent = nullptr);
    ~CWifiSetupDlg() override;

    void OnInitDialog();
    void OnDeviceModeChange();
    void OnNameOrPasswordChange(QLineEdit* pEdit);
    void OnDhcp();
    void OnFixedIp();

    QComboBox* ModeList() const { return m_pMode; }
    QCheckBox* EncryptionCheck() const { return m_pEncryption; }
    QLineEdit* SsidEdit() const { return m_pSsid; }
    QLineEdit* PasswordEdit() const { return m_pPassword; }
    QCheckBox* ShowPasswordCheck() const { return m_pShowPassword; }
    QComboBox* ChannelList() const { return m_pChannel; }
    QComboBox* PowerList() const { return m_pPower; }
    QLineEdit* DeviceIdEdit() const { return m_pDeviceId; }
    QLineEdit* MacEdit() const { return m_pMac; }
    QRadioButton* DhcpRadio() const { return m_pDhcp; }
    QRadioButton* FixedIpRadio() const { return m_pFixedIp; }
    QLineEdit* IpEdit() const { return m_pIp; }
    QLineEdit* MaskEdit() const { return m_pMask; }
    QLineEdit* LocalPortEdit() const { return m_pLocalPort; }
    QLineEdit* RemotePortEdit() const { return m_pRemotePort; }
    QPushButton* OkButton() const { return m_pOk; }
    // Whether the address and port controls are shown.
    bool AddressControlsShown() const;

    void accept() override;

protected:
private:
    QLineEdit* MakeIpEdit(const char* pszName);

    WifiSettings& m_wifi;
    DeviceDialogContext m_context;
    CControlMap m_controls;
    std::unique_ptr<CTipPopupWnd> m_pTip;
    QComboBox* m_pMode = nullptr;
    QCheckBox* m_pEncryption = nullptr;
    QLineEdit* m_pSsid = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QCheckBox* m_pShowPassword = nullptr;
    QComboBox* m_pPower = nullptr;
    QComboBox* m_pChannel = nullptr;
    QLineEdit* m_pMac = nullptr;
    QLabel* m_pDeviceIdLabel = nullptr;
    QLineEdit* m_pDeviceId = nullptr;
    QRadioButton* m_pDhcp = nullptr;
    QRadioButton* m_pFixedIp = nullptr;
    QLineEdit* m_pIp = nullptr;
    QLineEdit* m_pMask = nullptr;
    QLineEdit* m_pLocalPort = nullptr;
    QLineEdit* m_pRemotePort = nullptr;
    std::vector<QWidget*> m_addressControls;
    QPushButton* m_pOk = nullptr;
};
