#pragma once

#include <QImage>
#include <QSize>

class CViewEditor;

// The picture that printing captures: the whole diagram of the view on
// white, of the scroll size (extent) at the document's zoom, with the ladder
// power rail first and nothing drawn selected. Null when the picture would be
// too large to hold (CCapBitmap::kMaxCaptureBytes) or cannot be allocated.
QImage RenderPrintPicture(CViewEditor& editor, QSize extent);
