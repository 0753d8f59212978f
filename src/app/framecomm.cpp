#include "app/framecomm.h"

#include <QDialog>

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/stringtable.h"
#include "comm/dialogs/commconfigdlg.h"
#include "platform/commandids.h"

CFrameComm::CFrameComm(CDorvaApp& app, CMainFrame& frame)
    : m_pfnListPorts(ListOpenablePorts),
      m_app(app),
      m_frame(frame),
      m_dialogs(
          app.Ui(), LoadStringRes, [&frame](int nOperation) { frame.PostCommRequest(nOperation, 0); },
          &frame),
      m_dispatcher(app.Ui(), *this, m_dialogs) {
    m_frame.SetCommRequestHandler(
        [this](int nOperation, int nParam) { m_dispatcher.OnCommRequest(nOperation, nParam); });
    m_frame.m_pfnCloseTransferPort = [this] { m_dispatcher.CloseTransferPort(); };
    m_frame.SetCommandHandler(cmd::ComConfiguration, [this] { m_dispatcher.OnComConfiguration(); });
}

CFrameComm::~CFrameComm() {
    m_frame.SetCommandHandler(cmd::ComConfiguration, {});
    m_frame.m_pfnCloseTransferPort = {};
    m_frame.SetCommRequestHandler({});
    m_dispatcher.CloseTransferPort();
}

void CFrameComm::AppendLog(const QString& strText) { m_frame.AppendTransferLog(strText); }

QString CFrameComm::LoadString(int nId) const { return LoadStringRes(nId); }

bool CFrameComm::RunCommConfigDialog(CommPort& port) {
    CCommConfigDlg dlg(m_app.Ui(), LoadStringRes, &m_frame);
    dlg.m_pfnListPorts = m_pfnListPorts;
    dlg.m_pfnProbe = [this](const CommPort& probed) {
        CommResult error = COMM_OK;
        return m_dispatcher.ProbeDevicePort(error, 0, probed);
    };
    if (g_bChineseUi) dlg.m_pfnChineseText = ChineseText;
    if (port.nNumber > 0) {
        dlg.m_nPort = port.nNumber;
        dlg.m_strPortPath = port.strPath;
    }
    const bool bOk = m_pfnRunConfigDlg ? m_pfnRunConfigDlg(dlg) : dlg.exec() == QDialog::Accepted;
    if (!bOk) return false;
    port = {dlg.m_nPort, dlg.m_strPortPath};
    return true;
}

CDorvaDoc* CFrameComm::ActiveDocument() const { return m_app.ActiveDocument(); }

void CFrameComm::SendCommand(int nId) { m_frame.OnCommand(nId); }
