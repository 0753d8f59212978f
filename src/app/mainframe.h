#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "app/palettelists.h"

class CCJTabCtrlBar;
class CComboSelectDlg;
class CHColorDialog;
class CPropertiesPropSh;
class CDorvaDoc;
class CDorvaApp;
class CInfoWndBar;
class CPaneStatusBar;
class CProjectWindow;
class CWorkspaceView;
class IShellView;
class QMdiArea;
class QMenu;
class QToolBar;
class QToolButton;
class QWindow;

// Ids of the status bar's panes.
namespace pane {
constexpr int Message = 0;
constexpr int Zoom = 59135;
constexpr int CapsLock = 59137;
constexpr int NumLock = 59138;
constexpr int ScrollLock = 59139;
constexpr int Button = 59581;  // kind 4, hosts the bitmap button
constexpr int Series = 115;    // kind 6, hosts the series text
}  // namespace pane

// Kinds of the extra status-bar panes.
constexpr int kPaneKindButton = 4;
constexpr int kPaneKindSeries = 6;

// The main window: the MDI area of the project windows, the menus and the
// toolbar with their commands and enable rules, the status bar with its
// hosted panes, and the Information Window. It routes a few keys to the
// active view before shortcuts are processed, turns a palette pick into a
// command for the view, and passes device requests on to the communication
// part.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CDorvaApp& app);
    ~CMainFrame() override;

    // Builds the status bar, the toolbar, the menus and the WorkBox palette.
    void Create();

    QMdiArea* MdiArea() const { return m_pMdiArea; }
    CPaneStatusBar* StatusBar() const { return m_pStatusBar; }
    // The Information Window, made hidden on first use.
    CInfoWndBar* InfoBar();
    QToolBar* ToolBar() const { return m_pToolBar; }
    // The tip of a toolbar button; empty when the button shows none.
    QString ToolTipText(int nId) const;
    // The action of a command id (menus and toolbar share it); null when none.
    QAction* Action(int nId) const;
    // A command's menu text; a command with a key of its own shows that key
    // once, beside the label, however the text names it.
    void SetCommandText(int nId, const QString& strText);
    // The menus of the menu bar now shown (the frame's own, or the document menu).
    QList<QMenu*> CurrentMenus() const;
    bool ShowsDocumentMenu() const { return m_bDocumentMenu; }
    // Switches between the frame's menu (no project open) and the document menu.
    void ShowDocumentMenu(bool bDocument);
    // Replaces the menu texts by their Chinese forms: the frame's menu, or the document menu.
    void TranslateMenus(bool bDocumentMenu);
    // Removes a command from the menus (the document menu drops "Select hardware").
    void RemoveMenuCommand(int nId);

    // ---- Commands.

    // Runs a command: the active view first, then the frame, then the application.
    void OnCommand(int nId);
    // Brings every command's enable and check state up to date (the idle update).
    void UpdateCommandUi();
    // Installs the handler of a command whose subsystem lives elsewhere; the
    // command stays disabled while it has no handler or pfnEnabled says no;
    // pfnChecked gives the check mark of a checkable command.
    void SetCommandHandler(int nId, std::function<void()> pfnRun, std::function<bool()> pfnEnabled = {},
                           std::function<bool()> pfnChecked = {});

    // The palette pick (WM_PALETTE_PICK): stores the pick and sends command
    // 1079 to the active view. Returns whether the view handled it.
    bool PalettePick(int nMode, int nBlockType);
    int PalettePickMode() const { return m_nPickMode; }
    int PalettePickType() const { return m_nPickType; }

    // ---- Block palette (the WorkBox).
    CCJTabCtrlBar* WorkBox() const;
    // The palette view of a tab; null for an index without a tab.
    CWorkspaceView* PaletteView(int nTab) const;
    // The series byte and diagram kind of the active project (the current
    // hardware code and a function block diagram without one).
    PaletteContext ActivePaletteContext() const;
    // Repaints the palette view of the current tab: a diagram view became
    // active or the active project's series changed.
    void RefreshPalette();

    // A device request (WM_COMM_REQUEST): queued, the caller does not wait.
    void PostCommRequest(int nOperation, int nParam = 0);
    // A device request of a project window (the view's PC->Device): dropped
    // when the window has closed or is no longer the active one on delivery.
    void PostWindowCommRequest(int nOperation, QWidget* pWindow);
    // The communication part's dispatcher; device commands are disabled until it is installed.
    void SetCommRequestHandler(std::function<void(int nOperation, int nParam)> pfnHandler);
    bool HasCommRequestHandler() const { return static_cast<bool>(m_pfnCommRequest); }
    // Runs when the frame closes: the communication part closes its port.
    std::function<void()> m_pfnCloseTransferPort;
    // Whether a device request is running now; the frame does not close meanwhile.
    std::function<bool()> m_pfnCommRunning;

    // The transfer log: appends the text to the Information Window.
    void AppendTransferLog(const QString& strText);

    // ---- Active project.
    CProjectWindow* ActiveProjectWindow() const;
    QWidget* ActiveViewWidget() const;
    IShellView* ActiveView() const;
    bool ActiveViewSimulates() const;
    // The active view while it simulates with its Power button held down; null otherwise.
    IShellView* PowerHeldView() const;

    // ---- Information Window and status-bar panes.
    void OnViewInfoWindow();
    bool IsInfoWindowVisible() const;
    // Adds the pane of m_nPaneInsertKind at m_nPaneInsertPos.
    void AddStatusBarPane();
    // Removes extra pane n: 1 the bitmap button, 2 the series text.
    void RemoveStatusBarPane(int n);
    QWidget* PaneButton() const { return m_pPaneButton; }
    QWidget* SeriesText() const { return m_pSeriesText; }
    void SetSeriesPaneText(const QString& strText);
    // The zoom pane: "Zoom:%d%" sized to its text.
    void SetZoomPane(int nPercent);
    void SetMessageText(const QString& strText);

    // ---- Frame commands.
    void OnLanguage();
    void OnFrameBgColor();
    void OnPaneClicked();
    // File/Properties (32779): the project settings of the active document in
    // the Properties sheet, opened at the start page the opener set.
    void OnFileProperties();
    // Convert to FBD: a new function block diagram with the ladder project's
    // settings, which the view's conversion then fills from the ladder diagram.
    void OnConvertToFbd();
    // Whether a window is the active view's value popup or a property sheet
    // (the frame does not know all their classes); installed with them.
    std::function<bool(QWidget* pWindow)> m_pfnIsValuePopupOrSheet;
    // The view's conversion of a ladder diagram into the new document; the
    // command is disabled until it is installed.
    std::function<void(CDorvaDoc& ladder, CDorvaDoc& fbd)> m_pfnConvertLadToFbd;
    // File/New of a function block diagram, which is the active project when this returns.
    void SendFileNew();
    // Runs the language dialog; tests replace it. True for OK.
    std::function<bool(CComboSelectDlg&)> m_pfnRunLanguageDlg;
    // Runs the colour dialog; tests replace it. True for OK.
    std::function<bool(CHColorDialog&)> m_pfnRunColorDlg;
    // Runs the Properties sheet; tests replace it. True for OK.
    std::function<bool(CPropertiesPropSh&)> m_pfnRunPropertiesSheet;

    // ---- Fields other windows use.
    int m_nPropertiesStartPage = 0;  // 0 first page, 1 Hardware, 2 Parameter
    int m_nPaneInsertPos = 0;
    int m_nPaneInsertKind = 0;
    int m_nDocumentCount = 0;
    int m_nNextDiagramKind = 1;
    int m_nSavedLanguage = 0;  // 1 Chinese, 0 English
    QColor m_clrFrameBackground{255, 255, 255};

    // Updates the window title after activation changes.
    void UpdateTitle();
    // Shows the application's recent-file list in both File menus.
    void UpdateRecentFileMenu();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    bool event(QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    QAction* MakeAction(int nId, const QString& strText);
    void CreateActions();
    void CreateMenus();
    // The Window menu opens: the project windows listed after Cascade and Tile.
    void ListProjectWindows();
    void CreateToolBar();
    void CreateStatusBar();
    // The WorkBox docked on the left with one palette view per tab.
    void CreateWorkBox();
    // A tab of the WorkBox was selected: its view shows its category afresh
    // and any armed placement ends.
    void OnPaletteTabChanged(int nTab);
    // Repaints the palette views whose lists follow the diagram kind (BSC and I/O).
    void RefreshKindPalettes();
    // The frame's own handling of a command; false when it has none.
    bool OnFrameCommand(int nId);
    // The frame's enable rule; false when it has none (the command is then disabled).
    bool FrameCommandState(int nId, bool& bEnabled, bool& bChecked) const;
    // Whether a key goes to the active view before shortcuts.
    static bool IsRoutedKey(const QKeyEvent* pKey);
    // Ctrl+D and Ctrl+U, the keys of PC->Device and Device->PC.
    static bool IsTransferKey(const QKeyEvent* pKey);
    bool IsInFrame(QObject* pObject) const;
    // The main window became active (WM_ACTIVATE); pLost: the window of this
    // program that lost the activation, null when there is none.
    void OnActivate(QWidget* pLost);

    CDorvaApp& m_app;
    QMdiArea* m_pMdiArea = nullptr;
    CPaneStatusBar* m_pStatusBar = nullptr;
    CInfoWndBar* m_pInfoBar = nullptr;
    // Project windows closing while the frame goes down still reach the palette: a guarded pointer.
    QPointer<CCJTabCtrlBar> m_pWorkBox;
    QToolBar* m_pToolBar = nullptr;
    QToolButton* m_pNewButton = nullptr;
    QPointer<QWidget> m_pPaneButton;
    QPointer<QWidget> m_pSeriesText;
    // The window that has the activation now; the next activation tells which one lost it.
    QPointer<QWindow> m_pActiveWindow;
    std::map<int, QAction*> m_actions;
    std::vector<QMenu*> m_frameMenus;
    std::vector<QMenu*> m_docMenus;
    QAction* m_pRecentAnchor[2] = {nullptr, nullptr};  // recent files go before these separators
    QMenu* m_pWindowMenu = nullptr;
    std::vector<QAction*> m_recentActions[2];
    bool m_bDocumentMenu = false;
    bool m_bRoutingKey = false;
    quint64 m_nLastReleaseTime = 0;
    int m_nPickType = 0;
    int m_nPickMode = 0;
    std::function<void(int, int)> m_pfnCommRequest;
    struct ExternalCommand {
        std::function<void()> pfnRun;
        std::function<bool()> pfnEnabled;
        std::function<bool()> pfnChecked;
    };
    std::map<int, ExternalCommand> m_external;
};
