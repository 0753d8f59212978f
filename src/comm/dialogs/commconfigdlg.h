#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "comm/commdispatcher.h"
#include "comm/commport.h"

class IUiServices;
class QComboBox;
class QGroupBox;
class QPushButton;

// Communication Configuration: chooses the serial port through which the
// program talks to the device, from the ports that open, and can check the
// selected one for a device. Modal; the caller presets m_nPort (-1 for none)
// and m_strPortPath, and on OK takes them as the program's port.
class CCommConfigDlg : public QDialog {
    Q_OBJECT
public:
    using StringLoader = std::function<QString(int nId)>;

    CCommConfigDlg(IUiServices& ui, StringLoader loadString, QWidget* pParent = nullptr);

    // The ports to list (ListOpenablePorts unless replaced).
    std::function<std::vector<CommPort>()> m_pfnListPorts;
    // Checks a port for a device (CCommDispatcher::ProbeDevicePort).
    std::function<ProbeResult(const CommPort&)> m_pfnProbe;
    // The Chinese text of an id when the interface is Chinese, else empty.
    StringLoader m_pfnChineseText;

    // The chosen port number n of "COMn" (-1: none; 0 after "Connect to
    // Devices" with nothing selected) and its device path.
    int m_nPort = -1;
    QString m_strPortPath;

    // Texts, the port list and the initial selection.
    void OnInitDialog();
    void OnPortSelect();
    void OnConnect();
    void OnAutoDetect();
    // Enter outside the buttons: OK with the last selection, or the caller's
    // port when none was made; with neither, Connect's choice of the entry
    // shown selected.
    void OnOK();

    // Runs the dialog modally after OnInitDialog.
    int exec() override;

    QComboBox* PortList() const { return m_pPorts; }
    QPushButton* AutoDetectButton() const { return m_pAutoDetect; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    CommPort SelectedPort() const;
    void ShowCheckCable();

    IUiServices& m_ui;
    StringLoader m_loadString;
    QGroupBox* m_pGroup = nullptr;
    QComboBox* m_pPorts = nullptr;
    QPushButton* m_pAutoDetect = nullptr;
    QPushButton* m_pConnect = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pHelp = nullptr;
};
