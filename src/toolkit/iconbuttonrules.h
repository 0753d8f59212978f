#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

// The arithmetic of the icon button, apart from its widget.
namespace iconbutton {

constexpr int kMarginX = 3;  // between the button edge and the icon
constexpr int kMarginY = 3;
constexpr int kPressedOffset = 1;  // icon and caption shift right and down while pressed

// Where the icon stands relative to the caption.
enum Align : int { AlignLeft = 0, AlignTop = 1, AlignRight = 2, AlignTopLeft = 3 };

// Colour indices.
enum ColorIndex : int {
    BkIn = 0,     // background when hovered or pressed
    FgIn = 1,     // text when hovered or pressed
    BkOut = 2,    // background normally
    FgOut = 3,    // text normally
    BkFocus = 4,  // background when focused
    FgFocus = 5,  // text when focused
    ColorCount = 6,
};

// Setter results.
enum Result : int {
    Ok = 0,
    InvalidResource = 1,
    InvalidIndex = 3,
    InvalidAlign = 4,
    BadParam = 5,
};

// Adds one offset to the red, green and blue parts, reduced so that none
// leaves 0 to 255 (30 on 240, 240, 240 adds 15).
QColor OffsetColor(const QColor& color, int nOffset);

// Places an icon of size szIcon on the item rectangle for an alignment;
// moves the caption rectangle out of its way when there is a caption.
QRect PlaceIcon(int nAlign, const QRect& rcItem, QSize szIcon, bool bHasCaption, bool bPressedPush,
                QRect& rcCaption);

}  // namespace iconbutton
