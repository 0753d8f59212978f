#include "view/moveroom.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/dorvadoc.h"

namespace {

// A block's side with pins keeps one unit more, for the pins' stubs.
constexpr int kBlockSide = 4;
constexpr int kPinnedSide = 5;
constexpr int kTop = 12;
constexpr int kBottom = 4;
constexpr int kCommentSide = 4;

}  // namespace

// The move rule's margins, read as "x - margin <= 0 or x + size + margin >= width lies outside".
MoveRoom MoveRoom::OfBlock(const CBlockObj& block, QSize area) {
    const int nLeftMargin = block.m_nInputCount > 0 ? kPinnedSide : kBlockSide;
    const int nRightMargin = block.m_nOutputCount > 0 ? kPinnedSide : kBlockSide;
    return {nLeftMargin + 1, kTop + 1, area.width() - block.m_nWidth - nRightMargin - 1,
            area.height() - block.m_nHeight - kBottom - 1};
}

MoveRoom MoveRoom::OfComment(QSize box, QSize area) {
    return {kCommentSide + 1, kTop + 1, area.width() - box.width() - kCommentSide - 1,
            area.height() - box.height() - kBottom - 1};
}

MoveRoom MoveRoom::OfRoutePoint(QSize area) {
    // Where the routing keeps a line's bends.
    const int m = CDorvaDoc::kRouteMargin;
    return {m, m, area.width() - m, area.height() - m};
}

std::array<int, 4> MoveRoom::Overrun(QPoint pt) const {
    return {nLeft - pt.x(), nTop - pt.y(), pt.x() - nRight, pt.y() - nBottom};
}

QPoint MoveRoom::Nearest(QPoint pt) const {
    return QPoint(std::max(nLeft, std::min(pt.x(), nRight)), std::max(nTop, std::min(pt.y(), nBottom)));
}

bool MoveRoom::IsFurtherOut(const std::array<int, 4>& after, const std::array<int, 4>& before) {
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] > 0 && after[i] > before[i]) return true;
    return false;
}
