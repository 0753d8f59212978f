#pragma once

#include <QRect>
#include <QSize>

#include "model/viewcontext.h"

class CViewEditor;
class QPainter;

// The simulation scan that runs inside the paint while the view simulates:
// one evaluation of every object in scan order, drawn in its state colours.
// The simulation installs it; without one a simulating view draws as outside
// simulation.
class IDiagramScan {
public:
    virtual ~IDiagramScan() = default;
    virtual void ScanAndDraw(QPainter& painter, CViewEditor& editor, const ViewContext& ctx) = 0;
    // The simulating view changed its size: the simulation panels redraw on the next tick.
    virtual void OnViewResized() {}
    // The simulating view is being destroyed: the simulation ends with it.
    virtual void OnViewClosed() {}
};

// Draws a diagram view's picture in document units: the page grid, the
// drawing base and its frame, the ladder power rail, then blocks, lines,
// comments and the transient marks. The painter must already carry the
// scroll offset and the zoom scale.
namespace DiagramPainter {

// Fills rcClip (document units) grey, then DrawPages and DrawDiagram.
// extent is the scrollable size in device units.
void Draw(QPainter& painter, CViewEditor& editor, QSize extent, const QRect& rcClip, bool bPrinting,
          IDiagramScan* pScan = nullptr);
// Page grid, drawing base with its frame and page lines, and the ladder power
// rail (made on first use).
void DrawPages(QPainter& painter, CViewEditor& editor, QSize extent);
// The ladder power rail (made on first use), 4 wide and as high as the extent
// less 4; nothing for a function block diagram.
void DrawPowerRail(QPainter& painter, CViewEditor& editor, QSize extent);
// Objects, lines, comments, and the rubber band or the line in progress.
// Objects wholly outside rcClip are skipped; an empty rectangle draws all.
// bPrinting draws nothing selected.
void DrawDiagram(QPainter& painter, CViewEditor& editor, const QRect& rcClip, bool bPrinting,
                 IDiagramScan* pScan = nullptr);

}  // namespace DiagramPainter
