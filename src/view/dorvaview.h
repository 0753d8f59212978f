#pragma once

#include <QAbstractScrollArea>
#include <QIcon>
#include <QImage>
#include <functional>
#include <memory>
#include <utility>

#include "platform/uiservices.h"
#include "view/blockparamrecords.h"
#include "view/capbitmap.h"
#include "view/diagrampainter.h"
#include "view/qtdiagramclipboard.h"
#include "view/retainedpicture.h"
#include "view/shellview.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"

class CBalloonTip;
class CHColorDialog;
class CPageLayoutDlg;
class CPrintSetupDlg;
class IPrintServices;
class QAction;
class QMenu;
class QPrinter;
class QPrintPreviewDialog;
class CDorvaDoc;
class IUiServices;
class QMdiSubWindow;

// The scrolling window that shows one project's diagram inside its project
// window. It paints through a client-sized back buffer, which keeps the
// picture from paint to paint and has only what changed painted again (see
// CRetainedPicture), maps device points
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
    // Posts a device request of this view's project (PC->Device) to the frame.
    std::function<void(int nOperation)> m_pfnCommRequest;
    // Enters or leaves simulation; without it leaving only resets the mode.
    std::function<void()> m_pfnToggleSimulation;
    // The view became active: the frame refreshes its block palette.
    std::function<void()> m_pfnActivated;
    // The simulation's value popup and the state of its Simulation Control panel.
    std::function<void()> m_pfnCloseValuePopup;
    std::function<void(CBlockObj&)> m_pfnShowAnalogValuePopup;
    std::function<SimRunState()> m_pfnSimulationState;
    // The Simulation command's enable and check state.
    std::function<void(bool& bEnabled, bool& bChecked)> m_pfnUpdateSimulation;
    // The panel's Power button: held down, and its release.
    std::function<bool()> m_pfnPowerButtonHeld;
    std::function<void()> m_pfnPowerButtonUp;
    // Writes a parameter record of a modeless block or ladder sheet into its
    // block (the handler below), synchronously; the record is not kept.
    void OnApplyBlockParams(int nTypeCode, const BlockParamRecord& record);
    std::function<void(int nTypeCode, const BlockParamRecord& record)> m_pfnApplyBlockParams;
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

    // ---- View commands
    // The context menu after a right click, at a global point: the balloon
    // tip hides, the popup is chosen from the hit flags and the selection,
    // and the chosen item runs as a menu command. Without m_pfnContextMenu no
    // menu is shown.
    void OnContextMenu(QPoint ptGlobal);
    // Shows the context menu at the global point and returns the chosen
    // action (null when none); the shell runs it with QMenu::exec.
    std::function<QAction*(QMenu& menu, QPoint ptGlobal)> m_pfnContextMenu;
    // The toolbar image of a command, for the context menu's Cut, Copy, Paste and Delete.
    std::function<QIcon(int nId)> m_pfnCommandIcon;
    // Run the colour and Page Layout dialogs; true on OK. Unset: exec.
    std::function<bool(CHColorDialog& dialog)> m_pfnRunColorDlg;
    std::function<bool(CPageLayoutDlg& dialog)> m_pfnRunPageLayoutDlg;
    // Scrolls so that the point (scroll coordinates) lies at the centre of the window.
    void CenterOnPoint(QPoint ptScroll) override;

    // ---- Printing
    // The application's printer settings and queries (not owned); printing
    // is disabled without them.
    void SetPrintServices(IPrintServices* pPrint) { m_pPrint = pPrint; }
    // File Print (57607): the print options (unless Print Preview just asked
    // for them), the capture, the print dialog and one page per tile.
    void OnFilePrint();
    // Print Preview (57609): zoom 1.0, the print options, the capture and the
    // preview, whose Print button prints without asking for the options again.
    void OnFilePrintPreview();
    // Direct print (57608): the last capture, or a new one, without the print dialog.
    void OnFilePrintDirect();
    // Paints every page of the capture onto the printer; the number of pages
    // printed. scaleOnDevice: the pixels one printer pixel finally covers
    // (CCapBitmap::PrintPage), the zoom on screen in the print preview.
    int PrintCapture(QPrinter& printer, QSizeF scaleOnDevice = QSizeF(1, 1));
    CCapBitmap& CapBitmap() { return m_capture; }
    // Set: File Print asks for the print options first.
    bool m_bPrintOptions = true;
    // The Print Setup dialog's hidden "Print Blocks parameters after Program", kept unused.
    int m_bPrintParameters = 0;
    // Folder of the capture file; empty: the user's cache folder.
    QString m_strCaptureFolder;
    // Run the Print Setup dialog and the print preview; unset: exec.
    std::function<bool(CPrintSetupDlg& dialog)> m_pfnRunPrintSetup;
    std::function<void(QPrintPreviewDialog& dialog)> m_pfnRunPrintPreview;

    // ---- Initial update, zoom and mapping.
    void OnInitialUpdate();
    void SetZoom(float fZoom);
    void ZoomTo(float fZoom);
    void UpdateScrollSizes() override;
    QSize Extent() const { return m_sizeExtent; }
    QPoint ScrollPosition() const;
    void ScrollTo(QPoint pt);
    // The opening scroll of a diagram the program has laid out: where the
    // view shows none of its objects, it scrolls to the topmost of them (the
    // leftmost of those as high), a few units clear of the view's top-left.
    void ShowDiagramStart();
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
    void SetFocus() override;
    void SetViewCursor(int nCursorId) override;
    void ScrollPage(int nDirection) override;
    void ScrollToEnd(bool bBottom) override;
    void PostViewCommand(int nId) override;
    void PostFrameCommand(int nId) override;
    void ToggleSimulation() override;
    void ShowBalloonTip(const QString& strText, QPoint ptDevice, const CBlockObj* pAbout) override;
    // Also the frame's request (IShellView).
    void CloseValuePopup() override;
    void ChangeKeepingRooms(const std::function<void()>& change) override;
    void ShowAnalogValuePopup(CBlockObj& block) override;
    SimRunState SimulationState() const override;
    DiagramRect VisibleArea() const override;
    QSize ScrollExtent() const override { return m_sizeExtent; }
    void ScrollBy(int dx, int dy) override;
    void MoveCursorBy(int dx, int dy) override;
    int LogicalDpiY() const override { return logicalDpiY(); }
    QFont ViewFont() const override { return font(); }

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    // Brings the back buffer up to date with the diagram.
    void PaintBackBuffer();
    void ResizeBackBuffer();
    void WatchProjectWindow();
    QPoint ScrollPoint(QPoint ptViewport) const { return ptViewport + ScrollPosition(); }
    MouseKeys KeysOf(const QMouseEvent& event) const;
    // Closes the balloon tip once the object it describes has left the document.
    void CloseTipOfRemovedObject();
    // Closes the balloon tip, shown or pending, when the diagram moves or
    // grows under the mouse: it would point at whatever lies there now.
    void CloseHoverTip();
    // Shows an error that a mouse move raised; the view goes on.
    void ReportMouseMoveError(const QString& strMessage);

    // ---- View commands
    // The dialogs of the view commands, run for the editing features.
    void InstallCommandDialogs();
    // Runs a command as a menu item does: through the frame when there is one.
    void RunMenuCommand(int nId);
    void ShowMessage(const QString& strText, MsgIcon icon);

    // ---- Printing
    bool OnPrintCommand(int nId);
    bool OnUpdatePrintCommand(int nId, bool& bEnabled);
    // A printer is configured; else string 950.
    bool CheckPrinter();
    // The Print Setup dialog; on OK its choices go into the capture and the view.
    bool RunPrintSetup();
    // Draws the diagram into the capture and writes the capture file.
    bool CaptureDiagram();
    // The print loop over the capture's pages, after the print dialog unless bDirect.
    void PrintLoop(bool bDirect);
    // Page counts of the document as printing uses them (at least 1, at most a tile a pixel).
    QSize PageGrid() const;
    IPrintServices* m_pPrint = nullptr;
    CCapBitmap m_capture;

    CDorvaDoc& m_doc;
    CViewEditor m_editor;
    CPinLabelTable::StringLoader m_pfnLoadString;
    IDiagramScan* m_pScan = nullptr;
    IUiServices* m_pUi = nullptr;
    QtDiagramClipboard m_clipboard;
    std::unique_ptr<CViewEditOps> m_pEditOps;
    std::unique_ptr<CBalloonTip> m_pBalloon;
    // The object the balloon tip describes, known by its address (compared,
    // never followed: the object may be gone) and its type.
    struct TipSubject {
        quintptr nAddress = 0;
        int nType = 0;
    } m_tipSubject;
    QImage m_backBuffer;
    CRetainedPicture m_picture;
    QSize m_sizeExtent;
    bool m_bInitialised = false;
    int m_nCursorId = ViewCursor::kArrow;
    QMdiSubWindow* m_pWatchedWindow = nullptr;
};
