#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include "model/diagramrect.h"
#include "model/viewcontext.h"
#include "platform/commandids.h"

// Cursors of the diagram view, by resource id; 0 is the application's arrow.
namespace ViewCursor {
constexpr int kArrow = 0;
constexpr int kConnect = 191;
constexpr int kConnectOverPin = 192;
constexpr int kCutJoin = 167;
constexpr int kInsertComment = 232;
constexpr int kPlaceBlock = 4509;
}  // namespace ViewCursor

// What the editing logic needs of the window that shows it: repainting, the
// mouse capture and cursor, scrolling, posting commands, and the simulation
// state. The diagram view widget implements it; tests use a fake.
class IViewHost {
public:
    virtual ~IViewHost() = default;

    // Invalidates the whole client area without erasing.
    virtual void InvalidateView() = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    // Gives the window the keyboard focus.
    virtual void SetFocus() {}
    // Releases a cursor clipping rectangle, when one is set.
    virtual void ReleaseCursorClip() {}
    // Shows one of the ViewCursor ids.
    virtual void SetViewCursor(int nCursorId) = 0;
    // Scrolls one page up (-1) or down (+1); to the top or to the bottom.
    virtual void ScrollPage(int nDirection) = 0;
    virtual void ScrollToEnd(bool bBottom) = 0;
    // Queues a command for the view itself (after the current event).
    virtual void PostViewCommand(int nId) = 0;
    // Queues a command for the main frame.
    virtual void PostFrameCommand(int nId) = 0;
    // Enters or leaves simulation (command 32802); leaving sets the mode to 0.
    virtual void ToggleSimulation() = 0;
    // Shows a text in the balloon tip at a point in scroll coordinates, after
    // the tip's delay; an empty text cancels a pending one. `pAbout` is the
    // object the text describes (null for none): the tip closes when it leaves
    // the document.
    virtual void ShowBalloonTip(const QString& strText, QPoint ptDevice, const CBlockObj* pAbout) {}
    // Closes the analog value popup when it is open.
    virtual void CloseValuePopup() {}
    // Sets the scroll sizes from the document's extent after it changed.
    virtual void UpdateScrollSizes() {}
    // Scrolls so that the point (scroll coordinates) lies at the centre of the window.
    virtual void CenterOnPoint(QPoint ptScroll) {}
    // The window's vertical resolution (dots per inch) and its font, by which
    // a new comment is sized.
    virtual int LogicalDpiY() const { return 96; }
    virtual QFont ViewFont() const { return QFont(); }
    // Opens the analog value popup beside an analog or frequency input.
    virtual void ShowAnalogValuePopup(CBlockObj& block) {}
    // ---- Scrolling while something is dragged, in scroll coordinates (device
    // pixels from the top-left corner of the whole scrollable picture).
    // The client rectangle offset by the scroll position (right and bottom exclusive).
    virtual DiagramRect VisibleArea() const { return {}; }
    // The size of the scrollable picture.
    virtual QSize ScrollExtent() const { return {}; }
    // Scrolls the picture by the steps.
    virtual void ScrollBy(int dx, int dy) {}
    // Moves the mouse cursor on the screen by the distance.
    virtual void MoveCursorBy(int dx, int dy) {}
    // State of the Simulation Control panel (running when there is none).
    virtual SimRunState SimulationState() const {
        SimRunState s;
        s.nRunState = SIM_RUNNING;
        return s;
    }
};
