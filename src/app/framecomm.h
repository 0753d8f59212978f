#pragma once

#include "app/uploadtarget.h"
#include "comm/commdispatcher.h"
#include "comm/commframe.h"
#include "comm/devicesettings.h"
#include "comm/devicesettingsexchange.h"
#include "comm/dialogs/commdialogs.h"
#include "comm/dialogs/devicedialogset.h"
#include "comm/programtransfer.h"
#include "comm/transfersequences.h"

class CCommConfigDlg;
class CIOStatus;
class CDorvaApp;
class CMainFrame;

// Device communication in the running program: the request dispatcher with
// the frame's device dialogs, the program transfers and the settings exchange
// over the dialogs' fields,
// installed into the main frame (device requests, COM Configuration, closing
// the port at exit) for as long as it lives. The dispatcher reaches the
// frame's log, strings, project and commands here, and runs the I/O status
// overview for it.
class CFrameComm : public ICommFrame, public IIoStatusDialog {
public:
    CFrameComm(CDorvaApp& app, CMainFrame& frame);
    ~CFrameComm() override;
    CFrameComm(const CFrameComm&) = delete;
    CFrameComm& operator=(const CFrameComm&) = delete;

    CCommDispatcher& Dispatcher() { return m_dispatcher; }
    CCommDialogs& Dialogs() { return m_dialogs; }
    DeviceSettings& Settings() { return m_settings; }
    CProgramTransfer& Transfer() { return m_transfer; }
    CDeviceDialogSet& DeviceDialogs() { return m_deviceDialogs; }

    void AppendLog(const QString& strText) override;
    QString LoadString(int nId) const override;
    bool RunCommConfigDialog(CommPort& port) override;
    CDorvaDoc* ActiveDocument() const override;
    void SendCommand(int nId) override;
    bool CanConvertToFbd() const override;
    // The I/O status overview, modal, with the baud rates of the active
    // project's series (the application's hardware code without a project).
    void RunModal() override;

    // The ports the configuration dialog lists (ListOpenablePorts unless replaced).
    std::function<std::vector<CommPort>()> m_pfnListPorts;
    // Runs the configuration dialog modally; tests replace it. True for OK.
    std::function<bool(CCommConfigDlg&)> m_pfnRunConfigDlg;
    // Runs the I/O status overview modally; tests replace it.
    std::function<void(CIOStatus&)> m_pfnRunIoStatus;

private:
    CDorvaApp& m_app;
    CMainFrame& m_frame;
    CCommDialogs m_dialogs;
    CCommDispatcher m_dispatcher;
    DeviceSettings m_settings;
    CDeviceSettingsExchange m_exchange;
    CUploadTarget m_uploadTarget;
    CProgramTransfer m_transfer;
    CDeviceDialogSet m_deviceDialogs;
};
