#include "view/movestep.h"

#include <QSize>
#include <algorithm>
#include <unordered_set>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/moveroom.h"
#include "view/vieweditor.h"

namespace {

// The lines a move of the selection takes along: the selected ones and those
// at a selected block (a line between two selected blocks moves whole).
std::vector<CConnectLineObj*> LinesTakenAlong(const CViewEditor& editor) {
    const std::unordered_set<const CBlockObj*> blocks(editor.SelectedBlocks().begin(),
                                                      editor.SelectedBlocks().end());
    const std::unordered_set<const CConnectLineObj*> selected(editor.SelectedLines().begin(),
                                                              editor.SelectedLines().end());
    std::vector<CConnectLineObj*> lines;
    for (const auto& p : editor.Doc().m_listLines)
        if (selected.count(p.get()) || blocks.count(p->m_pSrc) || blocks.count(p->m_pDst))
            lines.push_back(p.get());
    return lines;
}

}  // namespace

std::vector<MoveRoom> MoveStepRecord::BlockRooms(const CViewEditor& editor) {
    const QSize area = editor.Doc().m_rcExtent.Size();
    const ViewContext view = editor.MakeContext();
    std::vector<MoveRoom> rooms;
    rooms.reserve(editor.SelectedBlocks().size());
    for (const CBlockObj* p : editor.SelectedBlocks()) rooms.push_back(MoveRoom::OfBlock(*p, area, view));
    return rooms;
}

std::vector<MoveStepRecord::Overrun> MoveStepRecord::Overruns(const CViewEditor& editor,
                                                              const std::vector<MoveRoom>& blockRooms,
                                                              const std::vector<CConnectLineObj*>& lines) {
    const QSize area = editor.Doc().m_rcExtent.Size();
    std::vector<Overrun> overruns;
    overruns.reserve(blockRooms.size() + lines.size() + editor.SelectedComments().size());
    const std::vector<CBlockObj*>& blocks = editor.SelectedBlocks();
    for (size_t i = 0; i < blocks.size() && i < blockRooms.size(); ++i)
        overruns.push_back(blockRooms[i].Overrun(blocks[i]->m_ptPos));
    const MoveRoom routeRoom = MoveRoom::OfRoutePoint(area);
    for (const CConnectLineObj* pLine : lines) {
        Overrun worst = MoveRoom::kNoOverrun;
        for (const QPoint& pt : pLine->m_route) worst = MoveRoom::Worse(worst, routeRoom.Overrun(pt));
        overruns.push_back(worst);
    }
    for (const CBlockComment* p : editor.SelectedComments())
        overruns.push_back(MoveRoom::OfComment(p->m_sizeBox, area).Overrun(p->m_ptPos));
    return overruns;
}

std::vector<MoveStepRecord::Overrun> MoveStepRecord::SelectionOverruns(const CViewEditor& editor) {
    return Overruns(editor, BlockRooms(editor), LinesTakenAlong(editor));
}

MoveStepRecord::MoveStepRecord(const CViewEditor& editor)
    : m_blockRooms(BlockRooms(editor)),
      m_takenAlong(LinesTakenAlong(editor)),
      m_before(Overruns(editor, m_blockRooms, m_takenAlong)) {
    for (CBlockObj* p : editor.SelectedBlocks()) m_blocks.emplace_back(p, p->m_ptPos);
    for (CBlockComment* p : editor.SelectedComments()) m_comments.emplace_back(p, p->m_ptPos);
    // A step changes the lines it takes along and, through their junction
    // dots, the lines that share a pin with them: the lines at their end
    // blocks hold them all.
    std::unordered_set<const CBlockObj*> ends;
    for (const CConnectLineObj* pLine : m_takenAlong) {
        ends.insert(pLine->m_pSrc);
        ends.insert(pLine->m_pDst);
    }
    for (const auto& p : editor.Doc().m_listLines) {
        CConnectLineObj& line = *p;
        if (ends.count(line.m_pSrc) || ends.count(line.m_pDst))
            m_lines.push_back({&line, line.m_route, line.m_junctions, line.m_ptStart, line.m_ptEnd});
    }
}

bool MoveStepRecord::WentFurtherOut(const CViewEditor& editor) const {
    const std::vector<Overrun> after = Overruns(editor, m_blockRooms, m_takenAlong);
    for (size_t i = 0; i < after.size() && i < m_before.size(); ++i)
        if (MoveRoom::IsFurtherOut(after[i], m_before[i])) return true;
    return false;
}

void MoveStepRecord::TakeBack() const {
    for (const auto& [pBlock, pt] : m_blocks) pBlock->m_ptPos = pt;
    for (const auto& [pComment, pt] : m_comments) pComment->m_ptPos = pt;
    for (const LineState& s : m_lines) {
        s.pLine->m_route = s.route;
        s.pLine->m_junctions = s.junctions;
        s.pLine->m_ptStart = s.ptStart;
        s.pLine->m_ptEnd = s.ptEnd;
    }
}

bool MoveStepRecord::LiesAsRecorded() const {
    const auto blockLies = [](const auto& b) { return b.first->m_ptPos == b.second; };
    const auto lineLies = [](const LineState& s) {
        return s.pLine->m_route == s.route && s.pLine->m_ptStart == s.ptStart && s.pLine->m_ptEnd == s.ptEnd;
    };
    return std::all_of(m_blocks.begin(), m_blocks.end(), blockLies) &&
           std::all_of(m_comments.begin(), m_comments.end(), blockLies) &&
           std::all_of(m_lines.begin(), m_lines.end(), lineLies);
}
