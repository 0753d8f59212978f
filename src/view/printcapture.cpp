#include "view/printcapture.h"

#include <QPainter>

#include "model/dorvadoc.h"
#include "view/capbitmap.h"
#include "view/diagrampainter.h"
#include "view/vieweditor.h"
#include "view/viewzoom.h"

QImage RenderPrintPicture(CViewEditor& editor, QSize extent) {
    QImage image = CCapBitmap::MakeCanvas(extent);
    if (image.isNull()) return image;
    QPainter painter(&image);
    // The picture holds the whole scroll size: the diagram is drawn at the zoom it is shown at.
    const double scale = ViewZoom::PaintScale(editor.Doc().m_fZoom);
    painter.scale(scale, scale);
    DiagramPainter::DrawPowerRail(painter, editor, extent);
    DiagramPainter::DrawDiagram(painter, editor, QRect(), true);
    return image;
}
