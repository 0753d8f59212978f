#pragma once

#include "comm/devicesettings.h"
#include "comm/dialogs/devicedialogsupport.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

// Clock Setting/Calibration: shows the clock fields, lets the user set the date
// and time (or take the PC's) and the calibration, and posts the clock and
// calibration exchanges. The fields live with the frame; this window is made
// on demand and destroyed by Enter, Cancel or Esc.
class CSetClockDlg : public CDeviceDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 172;

    CSetClockDlg(ClockSettings& clock, DeviceDialogContext context, QWidget* pParent = nullptr);

    // Opening: the controls from the fields, position, then the PC's time.
    void OnInitDialog();
    void OnCurrentTime();
    void OnWrite();
    void OnRead();
    void OnSetCalibration();
    void OnGetCalibration();
    // After a clock read (`bDateTime`) or a calibration read: the picker and
    // the edits show the fields.
    void OnClockFieldsRead(bool bDateTime);

    QDateEdit* DatePicker() const { return m_pDate; }
    QLineEdit* HourEdit() const { return m_pHour; }
    QLineEdit* MinuteEdit() const { return m_pMinute; }
    QLineEdit* SecondEdit() const { return m_pSecond; }
    QLineEdit* CalibrationEdit() const { return m_pCalibration; }
    QPushButton* Button(const char* pszName) const;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // The data exchange from the controls; a refusal is shown and false returned.
    bool ReadControls(bool bClockWrite);
    void ShowFields();
    void ShowDate();
    void OnDateChanged();
    void OnTimeEdited(QLineEdit* pEdit, int nMax);

    ClockSettings& m_clock;
    DeviceDialogContext m_context;
    CControlMap m_controls;
    bool m_bFilling = false;
    QDateEdit* m_pDate = nullptr;
    QLineEdit* m_pHour = nullptr;
    QLineEdit* m_pMinute = nullptr;
    QLineEdit* m_pSecond = nullptr;
    QLineEdit* m_pCalibration = nullptr;
};
