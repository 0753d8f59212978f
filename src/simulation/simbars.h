#pragma once

#include <QPointer>
#include <functional>

#include "simulation/simcontrolbardlg.h"
#include "simulation/simtexts.h"
#include "toolkit/cdxcdynamicbar.h"
#include "toolkit/dockrowfitter.h"

class QMainWindow;
class QWidget;

// The three simulation bars of a project window, docked at the bottom of its
// inner main window, left to right Inputs, Outputs and Simulation Control:
// in one row where the window is wide enough for them, else a bar that does
// not fit starts a row below. Each is a captioned bar holding its panel
// dialog. They exist while the view simulates.
class CSimBars {
public:
    enum Bar : int { BAR_INPUTS = 0, BAR_OUTPUTS = 1, BAR_CONTROL = 2 };

    // Makes the panel of the Inputs or the Outputs bar (null: an empty panel
    // of the bar's size).
    using PanelFactory = std::function<cdxCDynamicBarDlg*(QWidget* pParent)>;

    CSimBars(QMainWindow& host, SimTextLoader loader);
    ~CSimBars();
    CSimBars(const CSimBars&) = delete;
    CSimBars& operator=(const CSimBars&) = delete;

    // Creates and docks the bars around the given control panel (the bars own
    // it; null: an empty panel of the bar's size).
    void Create(CSimControlBarDlg* pControlPanel);
    // Hides and deletes the bars.
    void Destroy();
    bool Exists() const { return m_pBars[BAR_CONTROL] != nullptr; }

    cdxCDynamicBar* BarOf(int nBar) const { return m_pBars[nBar]; }
    CSimControlBarDlg* ControlPanel() const { return m_pControlPanel; }
    // Repaints the panels at once with their controls.
    void RepaintNow();
    // Shows a hidden bar or hides a shown one; false when the bar does not exist.
    bool Toggle(int nBar);
    bool IsVisible(int nBar) const;

    PanelFactory m_pfnMakeInputsPanel;
    PanelFactory m_pfnMakeOutputsPanel;

private:
    // Null when the bar's window cannot be created.
    cdxCDynamicBar* MakeBar(int nBar, cdxCDynamicBarDlg* pPanel);

    QMainWindow& m_host;
    SimTextLoader m_loader;
    CDockRowFitter m_rows;
    QPointer<cdxCDynamicBar> m_pBars[3];
    QPointer<CSimControlBarDlg> m_pControlPanel;
};
