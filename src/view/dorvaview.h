#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <memory>
#include <utility>

#include "app/shellview.h"
#include "view/diagrampainter.h"
#include "view/qtdiagramclipboard.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"

class CBalloonTip;
class CDorvaDoc;
class IUiServices;
class QMdiSubWindow;

// The scrolling window that shows one project's diagram inside its project
// window. It paints through a client-sized back buffer, maps device points
// to document points through the zoom and the scroll position, and hands
// every mouse and key event to its CViewEditor. What belongs to the frame
// (the palette pick, commands for the frame, simulation, context menu) is
// reached through the hooks below, which the shell sets when it makes the view.
class CDorvaView : public QAbstractScrollArea, public IShellView, public IViewHost {
    Q_OBJECT
public:
    explicit CDorvaView(CDorvaDoc& doc, QWidget* pParent = nullptr);
    ~CDorvaView() override;

    CDorvaDoc& Document() const { return m_doc; }
    CViewEditor& Editor() { return m_editor; }

    // ---- Hooks of the shell.
    // The frame's palette pick: (mode, block type) for command 1079.
    std::function<std::pair<int, int>()> m_pfnPalettePick;
    // Runs a command through the frame (the frame offers it to the view first).
    std::function<void(int nId)> m_pfnFrameCommand;
    // Enters or leaves simulation; without it leaving only resets the mode.
    std::function<void()> m_pfnToggleSimulation;
    // The view became active: the frame refreshes its block palette.
    std::function<void()> m_pfnActivated;
    // Opens the context menu at a global point (after the right-button release).
    std::function<void(QPoint ptGlobal)> m_pfnContextMenu;
    // The simulation's value popup and the state of its Simulation Control panel.
    std::function<void()> m_pfnCloseValuePopup;
    std::function<void(CBlockObj&)> m_pfnShowAnalogValuePopup;
    std::function<SimRunState()> m_pfnSimulationState;
    // The Simulation command's enable and check state.
    std::function<void(bool& bEnabled, bool& bChecked)> m_pfnUpdateSimulation;
    // The panel's Power button: held down, and its release.
    std::function<bool()> m_pfnPowerButtonHeld;
    std::function<void()> m_pfnPowerButtonUp;
    // The string table that fills the label table (reloaded now); without one
    // the built-in English texts are used.
    void SetStringLoader(CPinLabelTable::StringLoader loader);

    // The simulation scan run by the paint in MODE_SIMULATION (not owned).
    void SetScan(IDiagramScan* pScan) { m_pScan = pScan; }
    // Message boxes (not owned); without them the view uses QMessageBox and
    // has no editing features beyond selection and the modes.
    void SetUiServices(IUiServices* pUi);
    // The editing features, present once the UI services are set.
    CViewEditOps* EditOps() const { return m_pEditOps.get(); }

    // ---- Initial update, zoom and mapping.
    void OnInitialUpdate();
    void SetZoom(float fZoom);
    void ZoomTo(float fZoom);
    void UpdateScrollSizes() override;
    QSize Extent() const { return m_sizeExtent; }
    QPoint ScrollPosition() const;
    void ScrollTo(QPoint pt);
    // A point of the viewport as a document point.
    QPoint DeviceToDocument(QPoint ptViewport) const;
    // Paints as a paint event would into the back buffer and returns it.
    QImage RenderNow();
    // Called when the project window becomes active.
    void OnActivateView();
    // The balloon tip that names blocks and pins and shows the connection verdicts.
    CBalloonTip& BalloonTip() const { return *m_pBalloon; }

    // ---- IShellView.
    int EditMode() const override { return m_editor.m_nEditMode; }
    bool IsPowerButtonHeld() const override;
    void OnPowerButtonUp() override;
    bool OnCommand(int nId) override;
    bool OnUpdateCommand(int nId, bool& bEnabled, bool& bChecked) override;

    // ---- IViewHost.
    void InvalidateView() override;
    void SetCapture() override;
    void ReleaseCapture() override;
    void SetViewCursor(int nCursorId) override;
    void ScrollPage(int nDirection) override;
    void ScrollToEnd(bool bBottom) override;
    void PostViewCommand(int nId) override;
    void PostFrameCommand(int nId) override;
    void ToggleSimulation() override;
    void ShowBalloonTip(const QString& strText, QPoint ptDevice) override;
    // Also the frame's request (IShellView).
    void CloseValuePopup() override;
    void ShowAnalogValuePopup(CBlockObj& block) override;
    SimRunState SimulationState() const override;
    int LogicalDpiY() const override { return logicalDpiY(); }
    QFont ViewFont() const override { return font(); }

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // Draws the clip rectangle (viewport pixels) into the back buffer.
    void PaintBackBuffer(const QRect& rcClip);
    void ResizeBackBuffer();
    void WatchProjectWindow();
    QPoint ScrollPoint(QPoint ptViewport) const { return ptViewport + ScrollPosition(); }
    MouseKeys KeysOf(const QMouseEvent& event) const;
    // Shows an error that a mouse move raised; the view goes on.
    void ReportMouseMoveError(const QString& strMessage);

    CDorvaDoc& m_doc;
    CViewEditor m_editor;
    CPinLabelTable::StringLoader m_pfnLoadString;
    IDiagramScan* m_pScan = nullptr;
    IUiServices* m_pUi = nullptr;
    QtDiagramClipboard m_clipboard;
    std::unique_ptr<CViewEditOps> m_pEditOps;
    std::unique_ptr<CBalloonTip> m_pBalloon;
    QImage m_backBuffer;
    QSize m_sizeExtent;
    bool m_bInitialised = false;
    int m_nCursorId = ViewCursor::kArrow;
    QMdiSubWindow* m_pWatchedWindow = nullptr;
};
