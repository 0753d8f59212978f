#pragma once

#include <QColor>
#include <QRect>
#include <array>

// What the extended list keeps of one cell: its colours and, for a
// check-box cell, its check state.
struct XListCellData {
    QColor crText;           // default: the window-text colour
    QColor crBackground;     // default: the window colour
    int nCheckedState = -1;  // -1 no check box, 0 unchecked, 1 checked
};

// List-view extended styles and styles the list follows.
constexpr unsigned LVS_EX_TRACKSELECT = 0x08;
constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

namespace xlist {

// A click on a check box: 0 becomes 1, anything else 0.
inline int ToggledCheck(int nState) { return nState == 0 ? 1 : 0; }

// The box of a check-box cell: a square of side height - 1 at the cell's
// top, 9 pixels in when the cell has text, else centred.
QRect CheckBoxRect(const QRect& rcCell, bool bHasText);
// The seven three-pixel strokes of the check mark in a box, as their tops.
std::array<QPoint, 7> CheckMarkStrokeTops(const QRect& rcBox);

// The colours of a cell of a selected row. A text cell comes in highlighted
// already; a check-box cell with its own colours.
struct CellColors {
    QColor crText;
    QColor crBackground;
};
struct SelectionPalette {
    QColor crHighlight, crHighlightText, crButtonFace, crWindowText;
};
CellColors SelectedCellColors(CellColors colors, const SelectionPalette& palette, bool bFullRowSelect,
                              bool bHasFocus, bool bShowSelAlways, int nColumn);

}  // namespace xlist
