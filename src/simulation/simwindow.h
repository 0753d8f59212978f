#pragma once

#include <QObject>
#include <QPointer>

#include "simulation/analogsliderdlg.h"
#include "simulation/simbars.h"
#include "simulation/simframe.h"
#include "simulation/simiopanel.h"
#include "simulation/simtexts.h"

class CDorvaView;
class CSimulatingViewSlot;
class QMainWindow;

// The simulation of one diagram view in its project window: the view's
// Simulation command, scan, run state and Power button reach the frame
// part (CSimFrame), whose bars dock in the project window's inner main
// window. It is a child of the view and goes with it.
class CSimWindow : public QObject, public ISimServices {
    Q_OBJECT
public:
    // Installs the simulation into the view; dockHost is the main window
    // around the view, slot the application's one simulating-view slot.
    static CSimWindow* Attach(CDorvaView& view, QMainWindow& dockHost, CSimulatingViewSlot& slot,
                              SimTextLoader loader);
    // The simulation installed into a view widget, or null.
    static CSimWindow* Of(const QWidget* pView);
    ~CSimWindow() override;

    CSimFrame& Frame() { return m_frame; }
    CSimBars& Bars() { return m_bars; }

    // The View menu's bar switches: shows a hidden bar or hides a shown one.
    void ToggleBar(int nBar);
    // The bar exists (the view simulates) and is shown.
    bool BarExists(int nBar) const { return m_bars.BarOf(nBar) != nullptr; }
    bool BarVisible(int nBar) const { return m_bars.IsVisible(nBar); }
    // The Inputs and Outputs panels while the view simulates, else null.
    CSimInputBar* InputBar() const { return m_pInputBar; }
    CSimOutputBar* OutputBar() const { return m_pOutputBar; }

    // The value popup: one at a time, beside its block; the same block
    // again keeps it. Closing forgets it and releases the mouse.
    void ShowAnalogValuePopup(CBlockObj& block);
    void CloseValuePopup();
    CAnalogSliderDlg* ValuePopupWindow() const { return m_pPopup; }

    // ---- What the running blocks reach (ISimServices).
    void RefreshLiveValues(CBlockObj& block) override;
    void ShowMessageTextsDisplay() override;
    void UpdateInputControl(CBlockObj& block) override;
    void UpdateOutputControl(CBlockObj& block) override;
    // The open sheets' live values and the message display, where the
    // application provides them.
    std::function<void(CBlockObj&)> m_pfnRefreshLiveValues;
    std::function<void()> m_pfnShowMessageTextsDisplay;

private:
    CSimWindow(CDorvaView& view, QMainWindow& dockHost, CSimulatingViewSlot& slot, SimTextLoader loader);
    void RefreshPanel();

    CDorvaView& m_view;
    SimTextLoader m_loader;
    CSimFrame m_frame;
    CSimBars m_bars;
    QPointer<CSimInputBar> m_pInputBar;
    QPointer<CSimOutputBar> m_pOutputBar;
    QPointer<CAnalogSliderDlg> m_pPopup;
};
