#pragma once

#include <QString>

class CDorvaDoc;
class QWidget;

// Convert to FBD in the new project window: when the window shows a diagram
// view, its editor fills the view's document from the ladder project and the
// view repaints. False when the ladder was refused, with the message in
// *pError; the half-built project is then to be closed unasked.
bool ConvertLadderInView(QWidget* pViewWidget, const CDorvaDoc& ladder, QString* pError);
