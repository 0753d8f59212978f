#pragma once

#include <QIcon>
#include <span>
#include <vector>

// The 16 x 16 toolbar images of the commands, drawn by the program itself;
// an empty icon for a command without one.
QIcon CommandIcon(int nId);
// The images of several commands, in the order of the ids: the same images
// as CommandIcon's, drawn with one painter.
std::vector<QIcon> CommandIcons(std::span<const int> ids);
// The 16 x 16 image of the status bar's button pane.
QIcon PaneButtonIcon();
