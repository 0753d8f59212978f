#include "comm/dialogs/devicedialogset.h"

#include "comm/dialogs/commdialogs.h"
#include "comm/dialogs/remotewifisetupdlg.h"
#include "comm/dialogs/setclockdlg.h"
#include "comm/dialogs/wifisetupdlg.h"

namespace {

// Makes the window when there is none and shows it; an open one stays as it is.
template <class Dialog, class Fields>
void ShowWindow(QPointer<Dialog>& pWindow, Fields& fields, const DeviceDialogContext& context,
                QWidget* pParent, const std::function<void(Dialog&)>& prepare = {}) {
    if (pWindow) return;
    // A window of its own (no parent window), as the device dialogs are.
    pWindow = new Dialog(fields, context, nullptr);
    if (pParent) pWindow->setWindowIcon(pParent->windowIcon());
    if (prepare) prepare(*pWindow);
    pWindow->OnInitDialog();
    pWindow->show();
}

}  // namespace

CDeviceDialogSet::CDeviceDialogSet(DeviceSettings& settings, DeviceDialogContext context, QWidget* pParent)
    : m_settings(settings), m_context(std::move(context)), m_pParent(pParent) {}

CDeviceDialogSet::~CDeviceDialogSet() {
    delete m_pClock.data();
    delete m_pSummerWinter.data();
    delete m_pWifi.data();
    delete m_pRemoteWifi.data();
}

CSetClockDlg* CDeviceDialogSet::ClockDialog() const { return m_pClock; }
CSummerWinterDlg* CDeviceDialogSet::SummerWinterDialog() const { return m_pSummerWinter; }
CWifiSetupDlg* CDeviceDialogSet::WifiDialog() const { return m_pWifi; }
CRemoteWifiSetupDlg* CDeviceDialogSet::RemoteWifiDialog() const { return m_pRemoteWifi; }

void CDeviceDialogSet::InstallInto(CCommDialogs& dialogs) {
    for (int nNumber : {4, 5, 7, 8}) dialogs.SetModelessDialog(nNumber, [this, nNumber] { Show(nNumber); });
}

void CDeviceDialogSet::Show(int nNumber) {
    switch (nNumber) {
        case 4:
            ShowWindow(m_pClock, m_settings.clock, m_context, m_pParent);
            break;
        case 5:
            ShowWindow<CSummerWinterDlg>(
                m_pSummerWinter, m_settings.summerWinter, m_context, m_pParent,
                [this](CSummerWinterDlg& dlg) { dlg.m_pfnPickDate = m_pfnPickDate; });
            break;
        case 7:
            ShowWindow(m_pWifi, m_settings.wifi, m_context, m_pParent);
            break;
        case 8:
            ShowWindow(m_pRemoteWifi, m_settings.remoteWifi, m_context, m_pParent);
            break;
        default:
            break;
    }
}

void CDeviceDialogSet::OnClockFieldsRead(bool bDateTime) {
    if (m_pClock) m_pClock->OnClockFieldsRead(bDateTime);
}
