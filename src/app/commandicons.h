#pragma once

#include <QIcon>

// The 16 x 16 toolbar images of the commands, drawn by the program itself;
// an empty icon for a command without one.
QIcon CommandIcon(int nId);
// The 16 x 16 image of the status bar's button pane.
QIcon PaneButtonIcon();
