#include "autolayout/segmentrect.h"

#include <algorithm>

DiagramRect SegmentRect(QPoint a, QPoint b) {
    const DiagramRect rc = DiagramRect{a.x(), a.y(), b.x(), b.y()}.Normalized();
    if (a.x() == b.x()) return {rc.left - 2, rc.top, rc.right + 2, rc.bottom};
    if (a.y() == b.y()) return {rc.left, rc.top - 2, rc.right, rc.bottom + 2};
    // Routes never slant; a slanted segment from a file counts with its bounding box.
    return {rc.left - 2, rc.top - 2, rc.right + 2, rc.bottom + 2};
}

DiagramRect DrawnUnits(QPoint a, QPoint b, int nWiden) {
    return {std::min(a.x(), b.x()) - nWiden, std::min(a.y(), b.y()) - nWiden,
            std::max(a.x(), b.x()) + 1 + nWiden, std::max(a.y(), b.y()) + 1 + nWiden};
}
