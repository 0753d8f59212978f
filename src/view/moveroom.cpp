#include "view/moveroom.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"

namespace {

// A block's side with pins keeps one unit more, for the pins' stubs.
constexpr int kBlockSide = 4;
constexpr int kPinnedSide = 5;
constexpr int kTop = 12;
constexpr int kBottom = 4;
constexpr int kCommentSide = 4;

// A block with inputs keeps room on its left for its wires' approach: the
// line ends at its input pins lie 4 units left of it, the vertical that
// brings a wire to a pin keeps 6 units from the pin's end (a segment drag
// refuses nearer), and routes keep their margin from the edge. Nearer the
// edge the routing would run that vertical over the block's other inputs.
constexpr int kInputEndOffset = 4;
constexpr int kApproach = 6;
constexpr int kInputSide = kInputEndOffset + kApproach + CDorvaDoc::kRouteMargin - 1;

static_assert(MoveRoom::kEdgeMargin == kPinnedSide + 1, "the widest right and bottom margin");

}  // namespace

// The move rule's margins, read as "x - margin <= 0 or x + size + margin >= width lies outside".
// Everything else a block draws (its label with its name, its comment lines,
// its parameter legends) widens them where it reaches beyond them.
MoveRoom MoveRoom::OfBlock(const CBlockObj& block, QSize area, const ViewContext& view) {
    const DiagramRect drawn = DrawnExtent(block, view);
    const QPoint pt = block.m_ptPos;
    const int nLeftMargin = std::max(block.m_nInputCount > 0 ? kInputSide : kBlockSide, pt.x() - drawn.left);
    // On the right and at the bottom the margin counts to the last unit drawn.
    const int nRightMargin = std::max(block.m_nOutputCount > 0 ? kPinnedSide : kBlockSide,
                                      drawn.right - 1 - pt.x() - block.m_nWidth);
    const int nTopMargin = std::max(kTop, pt.y() - drawn.top);
    const int nBottomMargin = std::max(kBottom, drawn.bottom - 1 - pt.y() - block.m_nHeight);
    return {nLeftMargin + 1, nTopMargin + 1, area.width() - block.m_nWidth - nRightMargin - 1,
            area.height() - block.m_nHeight - nBottomMargin - 1};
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

std::array<int, 4> MoveRoom::Worse(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    std::array<int, 4> worse;
    for (size_t i = 0; i < worse.size(); ++i) worse[i] = std::max(a[i], b[i]);
    return worse;
}

bool MoveRoom::IsFurtherOut(const std::array<int, 4>& after, const std::array<int, 4>& before) {
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] > 0 && after[i] > before[i]) return true;
    return false;
}
