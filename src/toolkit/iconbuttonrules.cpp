#include "toolkit/iconbuttonrules.h"

#include <algorithm>

namespace iconbutton {

QColor OffsetColor(const QColor& color, int nOffset) {
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    if (nOffset > 0)
        nOffset = std::min(nOffset, 255 - std::max({r, g, b}));
    else
        nOffset = std::max(nOffset, -std::min({r, g, b}));
    return QColor(r + nOffset, g + nOffset, b + nOffset);
}

QRect PlaceIcon(int nAlign, const QRect& rcItem, QSize szIcon, bool bHasCaption, bool bPressedPush,
                QRect& rcCaption) {
    const int w = szIcon.width();
    const int h = szIcon.height();
    int x = rcItem.left();
    int y = rcItem.top();
    const auto centreX = [&] { x = rcItem.left() + (rcItem.width() - w) / 2; };
    const auto centreY = [&] { y = rcItem.top() + (rcItem.height() - h) / 2; };
    switch (nAlign) {
        case AlignLeft:
            if (bHasCaption) {
                x = rcItem.left() + kMarginX;
                rcCaption.setLeft(rcCaption.left() + kMarginX + w);
            } else {
                centreX();
            }
            centreY();
            break;
        case AlignTop:
            centreX();
            if (bHasCaption) {
                y = kMarginY;
                rcCaption.setTop(rcCaption.top() + h);
            } else {
                centreY();
            }
            break;
        case AlignRight:
            if (bHasCaption) {
                const int nRight = rcCaption.left() + rcCaption.width() - (rcCaption.left() + kMarginX + w);
                rcCaption.setLeft(kMarginX);
                rcCaption.setRight(nRight - 1);
                x = rcItem.width() - kMarginX - w;
                centreY();
            } else {
                centreX();
            }
            break;
        default:  // AlignTopLeft: the icon stays in the corner
            break;
    }
    if (bPressedPush) {
        x += kPressedOffset;
        y += kPressedOffset;
    }
    return QRect(x, y, w, h);
}

}  // namespace iconbutton
