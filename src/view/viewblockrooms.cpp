// Blocks kept in their rooms when an edit changes what they draw beside
// themselves: a longer name widens the label, a comment reaches higher, the
// other series' legends or a longer parameter draw more lines or wider ones.
#include <algorithm>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/pagelimit.h"
#include "view/moveroom.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

// Where a block goes back into its room: each side it now lies further past
// than before is pulled in to where it lay (the room's edge for a block that
// was inside); the nearest place inside when that leaves another side further out.
QPoint PlaceInRoom(QPoint pt, const MoveRoom& room, const std::array<int, 4>& before) {
    const std::array<int, 4> after = room.Overrun(pt);
    const auto excess = [&](size_t i) {
        return after[i] > 0 ? std::max(0, after[i] - std::max(before[i], 0)) : 0;
    };
    const QPoint moved = pt + QPoint(excess(0) - excess(2), excess(1) - excess(3));
    return MoveRoom::IsFurtherOut(room.Overrun(moved), before) ? room.Nearest(pt) : moved;
}

}  // namespace

CViewEditOps::BlockRoomOverruns CViewEditOps::RoomOverrunsOfBlocks() const {
    const ViewContext view = m_editor.MakeContext();
    const QSize area = Doc().m_rcExtent.Size();
    BlockRoomOverruns overruns;
    overruns.reserve(Doc().m_listObjects.size());
    for (const auto& p : Doc().m_listObjects)
        overruns.emplace_back(p.get(), MoveRoom::OfBlock(*p, area, view).Overrun(p->m_ptPos));
    return overruns;
}

void CViewEditOps::KeepBlocksInRooms(const BlockRoomOverruns& before) {
    CViewEditor& editor = m_editor;
    CDorvaDoc& doc = Doc();
    const ViewContext view = editor.MakeContext();
    const std::vector<CBlockObj*> blocks = editor.SelectedBlocks();
    const std::vector<CConnectLineObj*> lines = editor.SelectedLines();
    const std::vector<CBlockComment*> comments = editor.SelectedComments();
    bool bDeselected = false;
    for (const auto& [pConstBlock, overrun] : before) {
        const auto it = std::find_if(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                                     [p = pConstBlock](const auto& q) { return q.get() == p; });
        if (it == doc.m_listObjects.end()) continue;
        CBlockObj& block = **it;
        MoveRoom room = MoveRoom::OfBlock(block, doc.m_rcExtent.Size(), view);
        if (!MoveRoom::IsFurtherOut(room.Overrun(block.m_ptPos), overrun)) continue;
        if (room.nRight < room.nLeft || room.nBottom < room.nTop) {
            // The area is too small for all the block draws: it grows by what the room lacks.
            const QSize area = doc.m_rcExtent.Size();
            const QPoint ptReach(area.width() + std::max(0, room.nLeft - room.nRight) - 1,
                                 area.height() + std::max(0, room.nTop - room.nBottom) - 1);
            const std::optional<QSize> pages = doc.PagesToGrowFor(ptReach);
            if (pages && IsAcceptedPageGrid(*pages)) GrowPages(pages);
            room = MoveRoom::OfBlock(block, doc.m_rcExtent.Size(), view);
        }
        const QPoint d = PlaceInRoom(block.m_ptPos, room, overrun) - block.m_ptPos;
        if (d.isNull()) continue;
        // The block moves alone, so that only its own lines follow it.
        if (!bDeselected) editor.DeselectAll();
        bDeselected = true;
        editor.SelectBlock(block);
        editor.MoveSelection(d.x(), d.y(), 0);
        editor.UnselectBlock(block);
    }
    if (!bDeselected) return;
    for (CConnectLineObj* pLine : lines) editor.SelectLine(*pLine);
    for (CBlockObj* pBlock : blocks) editor.SelectBlock(*pBlock);
    for (CBlockComment* pComment : comments) editor.SelectComment(*pComment);
    Host().InvalidateView();
}

void CViewEditOps::ChangeKeepingRooms(const std::function<void()>& change) {
    const BlockRoomOverruns before = RoomOverrunsOfBlocks();
    change();
    KeepBlocksInRooms(before);
}
