#include "app/framecomm.h"

#include <QDialog>

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/stringtable.h"
#include "comm/devicedefaults.h"
#include "comm/dialogs/commconfigdlg.h"
#include "comm/dialogs/iostatus.h"
#include "comm/dialogs/passworddlg.h"
#include "image/startuplogo.h"
#include "model/dorvadoc.h"
#include "pages/dateselectdlg.h"
#include "platform/commandids.h"

namespace {

// The Date Selection dialog for one pair of the summer/winter dialog: February
// 29 cannot be chosen there.
bool PickSummerWinterDate(bool bStart, int& nMonth, int& nDay) {
    CDateSelectDlg dlg(LoadStringRes);
    dlg.m_bEditStart = bStart ? 1 : 0;
    dlg.m_bKeep29 = 0;
    (bStart ? dlg.m_nStartMonth : dlg.m_nEndMonth) = nMonth;
    (bStart ? dlg.m_nStartDay : dlg.m_nEndDay) = nDay;
    if (dlg.exec() != QDialog::Accepted) return false;
    nMonth = bStart ? dlg.m_nStartMonth : dlg.m_nEndMonth;
    nDay = bStart ? dlg.m_nStartDay : dlg.m_nEndDay;
    return true;
}

}  // namespace

CFrameComm::CFrameComm(CDorvaApp& app, CMainFrame& frame)
    : m_pfnListPorts(ListOpenablePorts),
      m_app(app),
      m_frame(frame),
      m_dialogs(
          app.Ui(), LoadStringRes, [&frame](int nOperation) { frame.PostCommRequest(nOperation, 0); },
          &frame),
      m_dispatcher(app.Ui(), *this, m_dialogs),
      m_exchange(m_dispatcher, m_settings),
      m_uploadTarget(app, frame),
      m_transfer(m_dispatcher, app.Ui()),
      m_deviceDialogs(m_settings,
                      {&app.Ui(), LoadStringRes,
                       [&frame](int nOperation, int nParam) { frame.PostCommRequest(nOperation, nParam); },
                       [this](int nOperation, int nParam) { m_dispatcher.OnCommRequest(nOperation, nParam); },
                       [] { return QDateTime::currentDateTime(); }},
                      &frame) {
    ApplyDeviceDefaults(LoadDeviceDefaults(OpenProfile().get()), m_settings);
    m_exchange.SetClockRefresh(&m_deviceDialogs);
    m_dispatcher.SetSettingsExchange(&m_exchange);
    m_transfer.SetUploadTarget(&m_uploadTarget);
    // A download sends the picture of the project's logo file, converted afresh.
    m_transfer.m_pfnConvertLogo = [this](const CDorvaDoc& doc) {
        return ConvertProjectLogo(doc, &m_app.Ui());
    };
    m_dispatcher.SetProgramTransfer(&m_transfer);
    m_dialogs.SetPasswordDialog([this](QString& strPassword) {
        CPasswordDlg dlg(m_app.Ui(), LoadStringRes, &m_frame);
        if (dlg.exec() != QDialog::Accepted) return 2;
        strPassword = dlg.m_strPassword;
        return 1;
    });
    m_dispatcher.SetIoStatusDialog(this);
    m_deviceDialogs.m_pfnPickDate = PickSummerWinterDate;
    m_deviceDialogs.InstallInto(m_dialogs);
    m_frame.SetCommRequestHandler(
        [this](int nOperation, int nParam) { m_dispatcher.OnCommRequest(nOperation, nParam); });
    m_frame.m_pfnCloseTransferPort = [this] { m_dispatcher.CloseTransferPort(); };
    m_frame.m_pfnCommRunning = [this] { return m_dispatcher.IsBusy(); };
    m_frame.SetCommandHandler(cmd::ComConfiguration, [this] { m_dispatcher.OnComConfiguration(); });
}

CFrameComm::~CFrameComm() {
    m_dispatcher.SetSettingsExchange(nullptr);
    m_dispatcher.SetProgramTransfer(nullptr);
    m_dispatcher.SetIoStatusDialog(nullptr);
    m_frame.SetCommandHandler(cmd::ComConfiguration, {});
    m_frame.m_pfnCloseTransferPort = {};
    m_frame.m_pfnCommRunning = {};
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

bool CFrameComm::CanConvertToFbd() const { return static_cast<bool>(m_frame.m_pfnConvertLadToFbd); }
void CFrameComm::RunModal() {
    const CDorvaDoc* pDoc = ActiveDocument();
    const uint16_t wHardware = pDoc ? pDoc->HardwareType() : g_wHardwareType;
    CIOStatus dlg(m_app.Ui(), LoadStringRes, m_dispatcher, m_exchange, static_cast<uint8_t>(wHardware >> 8));
    dlg.m_pfnListPorts = m_pfnListPorts;
    if (m_pfnRunIoStatus) {
        dlg.OnInitDialog();
        m_pfnRunIoStatus(dlg);
    } else {
        dlg.exec();
    }
}
