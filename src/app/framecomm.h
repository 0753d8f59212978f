#pragma once

#include "comm/commdispatcher.h"
#include "comm/commframe.h"
#include "comm/devicesettings.h"
#include "comm/devicesettingsexchange.h"
#include "comm/dialogs/commdialogs.h"
#include "comm/dialogs/devicedialogset.h"

class CCommConfigDlg;
class CDorvaApp;
class CMainFrame;

// Device communication in the running program: the request dispatcher with
// the frame's device dialogs and the settings exchange over their fields,
// installed into the main frame (device requests, COM Configuration, closing
// the port at exit) for as long as it lives. The dispatcher reaches the
// frame's log, strings, project and commands here.
class CFrameComm : public ICommFrame {
public:
    CFrameComm(CDorvaApp& app, CMainFrame& frame);
    ~CFrameComm() override;
    CFrameComm(const CFrameComm&) = delete;
    CFrameComm& operator=(const CFrameComm&) = delete;

    CCommDispatcher& Dispatcher() { return m_dispatcher; }
    CCommDialogs& Dialogs() { return m_dialogs; }
    DeviceSettings& Settings() { return m_settings; }
    CDeviceDialogSet& DeviceDialogs() { return m_deviceDialogs; }

    void AppendLog(const QString& strText) override;
    QString LoadString(int nId) const override;
    bool RunCommConfigDialog(CommPort& port) override;
    CDorvaDoc* ActiveDocument() const override;
    void SendCommand(int nId) override;

    // The ports the configuration dialog lists (ListOpenablePorts unless replaced).
    std::function<std::vector<CommPort>()> m_pfnListPorts;
    // Runs the configuration dialog modally; tests replace it. True for OK.
    std::function<bool(CCommConfigDlg&)> m_pfnRunConfigDlg;

private:
    CDorvaApp& m_app;
    CMainFrame& m_frame;
    CCommDialogs m_dialogs;
    CCommDispatcher m_dispatcher;
    DeviceSettings m_settings;
    CDeviceSettingsExchange m_exchange;
    CDeviceDialogSet m_deviceDialogs;
};
