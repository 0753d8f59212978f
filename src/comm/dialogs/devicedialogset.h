#pragma once

#include <QPointer>

#include "comm/devicesettings.h"
#include "comm/devicesettingsexchange.h"
#include "comm/dialogs/devicedialogsupport.h"
#include "comm/dialogs/summerwinterdlg.h"

class CCommDialogs;
class CRemoteWifiSetupDlg;
class CSetClockDlg;
class CWifiSetupDlg;

// The frame's four device settings dialogs: their fields live here for the
// frame's whole run, their windows are made on demand (a window that exists is
// left alone) and go on OK, Cancel or Esc. After a clock or calibration read the
// clock window, when open, shows the values read.
class CDeviceDialogSet : public IClockDialogRefresh {
public:
    CDeviceDialogSet(DeviceSettings& settings, DeviceDialogContext context, QWidget* pParent);
    ~CDeviceDialogSet() override;
    CDeviceDialogSet(const CDeviceDialogSet&) = delete;
    CDeviceDialogSet& operator=(const CDeviceDialogSet&) = delete;

    // Installs the window makers of launcher numbers 4, 5, 7 and 8.
    void InstallInto(CCommDialogs& dialogs);
    // Makes and shows the window of launcher number 4, 5, 7 or 8 when it has none.
    void Show(int nNumber);

    void OnClockFieldsRead(bool bDateTime) override;

    // The Date Selection dialog the summer/winter dialog runs.
    CSummerWinterDlg::DatePicker m_pfnPickDate;

    // The open windows (null when closed).
    CSetClockDlg* ClockDialog() const;
    CSummerWinterDlg* SummerWinterDialog() const;
    CWifiSetupDlg* WifiDialog() const;
    CRemoteWifiSetupDlg* RemoteWifiDialog() const;

private:
    DeviceSettings& m_settings;
    DeviceDialogContext m_context;
    QWidget* m_pParent;
    QPointer<CSetClockDlg> m_pClock;
    QPointer<CSummerWinterDlg> m_pSummerWinter;
    QPointer<CWifiSetupDlg> m_pWifi;
    QPointer<CRemoteWifiSetupDlg> m_pRemoteWifi;
};
