#pragma once

#include <QRect>
#include <QSize>
#include <vector>

#include "model/viewcontext.h"

class CViewEditor;
class IDiagramCanvas;
class QPainter;

// The simulation scan that runs inside the paint while the view simulates:
// one evaluation of every object in scan order, drawn in its state colours
// onto the canvas. The simulation installs it; without one a simulating view
// draws as outside simulation.
class IDiagramScan {
public:
    virtual ~IDiagramScan() = default;
    virtual void ScanAndDraw(IDiagramCanvas& canvas, CViewEditor& editor, const ViewContext& ctx) = 0;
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

// The whole picture at once: DrawBackground, DrawContent through one device
// context onto a canvas that draws every object reaching rcClip, then the
// marks. extent is the scrollable size in device units.
void Draw(QPainter& painter, CViewEditor& editor, QSize extent, const QRect& rcClip, bool bPrinting,
          IDiagramScan* pScan = nullptr);
// Fills rcClip (document units) grey, then DrawPages.
void DrawBackground(QPainter& painter, CViewEditor& editor, QSize extent, const QRect& rcClip);
// Page grid, drawing base with its frame and page lines, and the ladder power
// rail (made on first use).
void DrawPages(QPainter& painter, CViewEditor& editor, QSize extent);
// A ladder diagram's power rail, made when it has none, 4 wide and as high as
// the extent less 4; nothing for a function block diagram.
void PreparePowerRail(CViewEditor& editor, QSize extent);
// PreparePowerRail, then the rail in black.
void DrawPowerRail(QPainter& painter, CViewEditor& editor, QSize extent);
// Objects, the current block, lines and comments onto the canvas, in paint
// order; in simulation with a scan the scan draws them. bPrinting draws
// nothing selected.
void DrawContent(IDiagramCanvas& canvas, CViewEditor& editor, bool bPrinting, IDiagramScan* pScan = nullptr);
// The rubber band or the line in progress (outside simulation).
void DrawMarks(QPainter& painter, CViewEditor& editor);
// The areas (document units) that DrawMarks paints: the four edges of the
// rubber band, the span of the line in progress.
std::vector<QRect> MarkAreas(const CViewEditor& editor);
// DrawContent on a canvas that draws every object reaching rcClip (document
// units; an empty rectangle draws all), then the marks.
void DrawDiagram(QPainter& painter, CViewEditor& editor, const QRect& rcClip, bool bPrinting,
                 IDiagramScan* pScan = nullptr);

}  // namespace DiagramPainter
