#pragma once

#include <functional>

#include "comm/devicesettings.h"
#include "comm/dialogs/devicedialogsupport.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// SummerTime/WinterTime: whether the device converts, by which regional rule,
// or freely between two dates with a shift in minutes. OK checks the ranges
// and posts the summer/winter write; the fields live with the frame.
class CSummerWinterDlg : public CDeviceDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 211;

    // Runs the Date Selection dialog for the start (`bStart`) or end pair:
    // month and day in, true with the chosen pair out on OK.
    using DatePicker = std::function<bool(bool bStart, int& nMonth, int& nDay)>;

    CSummerWinterDlg(SummerWinterSettings& dst, DeviceDialogContext context, QWidget* pParent = nullptr);

    DatePicker m_pfnPickDate;

    void OnInitDialog();
    void OnActiveChange();
    void OnRegionChange();
    void OnPickStart();
    void OnPickEnd();

    QCheckBox* ActiveCheck() const { return m_pActive; }
    QComboBox* RegionList() const { return m_pRegion; }
    QLineEdit* StartMonthEdit() const { return m_pStartMonth; }
    QLineEdit* StartDayEdit() const { return m_pStartDay; }
    QLineEdit* EndMonthEdit() const { return m_pEndMonth; }
    QLineEdit* EndDayEdit() const { return m_pEndDay; }
    QLineEdit* MinutesEdit() const { return m_pMinutes; }
    QPushButton* OkButton() const { return m_pOk; }

    void accept() override;

protected:
private:
    void OnMonthEdited(QLineEdit* pMonth, QLineEdit* pDay);
    void OnDayEdited(QLineEdit* pMonth, QLineEdit* pDay);
    void OnMinutesEdited();
    void PickDate(bool bStart, QLineEdit* pMonth, QLineEdit* pDay);

    SummerWinterSettings& m_dst;
    DeviceDialogContext m_context;
    CControlMap m_controls;
    bool m_bFilling = false;
    QCheckBox* m_pActive = nullptr;
    QComboBox* m_pRegion = nullptr;
    QLineEdit* m_pStartMonth = nullptr;
    QLineEdit* m_pStartDay = nullptr;
    QLineEdit* m_pEndMonth = nullptr;
    QLineEdit* m_pEndDay = nullptr;
    QLineEdit* m_pMinutes = nullptr;
    std::vector<QWidget*> m_dateControls;  // the edits and their spins
    QPushButton* m_pOk = nullptr;
};
