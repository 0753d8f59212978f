#pragma once

#include <QDialog>

#include "platform/datetime.h"
#include "simulation/simtexts.h"

class CSimClock;
class CSimControlBar;
class QCheckBox;
class QDateEdit;
class QLabel;
class QTimeEdit;

// "Set Clock": a modeless dialog that shows and sets the simulated date and
// time of one project window. Setting the clock does not count as elapsed
// time for running blocks (the next scan moves their start stamps). The
// "Apply values immediately" box is kept by the panel between openings.
// The dialog belongs to the Simulation Control panel and goes with it.
class CSimClockDlg : public QDialog {
    Q_OBJECT
public:
    CSimClockDlg(CSimClock& clock, CSimControlBar& bar, const SimTextLoader& loader, QWidget* pParent);

    // Opens the window (again): both pickers show the simulated time.
    void Open();

    // Combines a date (from the date picker's record) with the time of day
    // of another record into one simulated time, milliseconds 0.
    static SYSTEMTIME CombineDateAndTime(const SYSTEMTIME& stDate, const SYSTEMTIME& stTime);

    QDateEdit* DateEdit() const { return m_pDate; }
    QTimeEdit* TimeEdit() const { return m_pTime; }
    QLabel* DateTimeText() const { return m_pText; }
    QCheckBox* ApplyImmediatelyBox() const { return m_pApplyNow; }

    // OK and Cancel closed the window: the panel unchecks its clock button.
    std::function<void()> m_pfnClosed;

    void OnApply();
    void accept() override;
    void reject() override;

private:
    void OnDateChange();
    void OnTimeChange();
    void SetClock(const SYSTEMTIME& st);
    void ShowDateTimeText();
    void CloseWindow();

    CSimClock& m_clock;
    CSimControlBar& m_bar;
    // The pickers' whole values: the date picker keeps the time of day it
    // was opened with, the time picker the date.
    SYSTEMTIME m_stDatePicker{};
    SYSTEMTIME m_stTimePicker{};
    bool m_bFilling = false;
    QDateEdit* m_pDate = nullptr;
    QTimeEdit* m_pTime = nullptr;
    QLabel* m_pText = nullptr;
    QCheckBox* m_pApplyNow = nullptr;
};
