#pragma once

#include <QPointer>
#include <QWidget>

#include "simulation/simclockdlg.h"
#include "simulation/simtexts.h"
#include "toolkit/cdxcdynamicbardlg.h"

class CIconButton;
class CIntegerEdit;
class CMaskEdit;
class CSimClock;
class CSimControlBar;
class IViewHost;
class QComboBox;
class QLabel;

// The Simulation Control panel (235 x 24 dialog units): Power, Start, Stop,
// Suspend/Resume and Step buttons, the cycle count or step time, the
// countdown, the step unit, the simulated time of day and the clock button.
// It shows the state of a CSimControlBar and turns clicks and keys into its
// commands; keys that leave simulation or run other commands are posted to
// the view and the main frame. It is the dialog of the Simulation Control
// bar; its controls keep their places when the bar is resized.
class CSimControlBarDlg : public cdxCDynamicBarDlg {
    Q_OBJECT
public:
    CSimControlBarDlg(CSimControlBar& bar, CSimClock& clock, IViewHost& host, SimTextLoader loader,
                      QWidget* pParent = nullptr);
    ~CSimControlBarDlg() override;

    // Brings every control up to the panel's state.
    void Refresh();

    CIconButton* Button(int nId) const;
    CIntegerEdit* CountEdit() const { return m_pCount; }
    CMaskEdit* TimeEdit() const { return m_pTime; }
    QLabel* Countdown() const { return m_pCountdown; }
    QComboBox* UnitList() const { return m_pUnit; }
    QLabel* DateTimeText() const { return m_pDateTime; }
    // The clock dialog while it exists.
    CSimClockDlg* ClockDialog() const { return m_pClockDlg; }

    // The clock button: checked opens the clock dialog (made once), unchecked destroys it.
    void OnSetDateTime();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    CIconButton* MakeButton(int nId, int nX, int nWidth, const QString& strTip);
    // Runs a command of the panel, then refreshes the panel and the view.
    void Run(void (CSimControlBar::*pfnCommand)());
    void PlaceControls();
    bool HandleKey(const QKeyEvent& key);

    CSimControlBar& m_bar;
    CSimClock& m_clock;
    IViewHost& m_host;
    SimTextLoader m_loader;
    CIconButton* m_pPower = nullptr;
    CIconButton* m_pStart = nullptr;
    CIconButton* m_pStop = nullptr;
    CIconButton* m_pSuspend = nullptr;
    CIconButton* m_pStep = nullptr;
    CIconButton* m_pClock = nullptr;
    CIntegerEdit* m_pCount = nullptr;
    CMaskEdit* m_pTime = nullptr;
    QLabel* m_pCountdown = nullptr;
    QComboBox* m_pUnit = nullptr;
    QLabel* m_pDateTime = nullptr;
    QPointer<CSimClockDlg> m_pClockDlg;
    // Widths of the count edits and countdown, the unit list and the time of
    // day: the template's, or what their longest texts need.
    int m_nCountWidth = 0;
    int m_nUnitWidth = 0;
    int m_nDateTimeWidth = 0;
    // Icons shown now, so that only a change reaches a button.
    int m_nShownSuspendIcon = 0;
    int m_nShownStepIcon = 0;
};
