#include "toolkit/xlistcelldata.h"

namespace xlist {

QRect CheckBoxRect(const QRect& rcCell, bool bHasText) {
    const int l = rcCell.left();
    const int r = rcCell.left() + rcCell.width();
    const int s = rcCell.height() - 1;
    const int nLeft = bHasText ? l + 9 : l + (r - l) / 2 - s / 2 - 1;
    return QRect(nLeft, rcCell.top(), s, s);
}

std::array<QPoint, 7> CheckMarkStrokeTops(const QRect& rcBox) {
    static constexpr int kTops[7] = {5, 6, 7, 6, 5, 4, 3};
    std::array<QPoint, 7> tops;
    for (int i = 0; i < 7; ++i) tops[i] = QPoint(rcBox.left() + 1 + 3 + i, rcBox.top() + kTops[i]);
    return tops;
}

CellColors SelectedCellColors(CellColors colors, const SelectionPalette& palette, bool bFullRowSelect,
                              bool bHasFocus, bool bShowSelAlways, int nColumn) {
    const CellColors highlighted{palette.crHighlightText, palette.crHighlight};
    if (bFullRowSelect) return bHasFocus ? highlighted : colors;
    if (nColumn != 0) return colors;
    if (bHasFocus) return highlighted;
    return bShowSelAlways ? CellColors{palette.crWindowText, palette.crButtonFace} : colors;
}

}  // namespace xlist
