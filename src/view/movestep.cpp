#include "view/movestep.h"

#include <QSize>
#include <algorithm>
#include <climits>
#include <set>
#include <unordered_set>
#include <utility>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/moveroom.h"
#include "view/vieweditor.h"

namespace {

// The lines a move of the selection takes along: the selected ones and those
// at a selected block (a line between two selected blocks moves whole).
template <class Visit>
void ForEachLineTakenAlong(const CViewEditor& editor, Visit visit) {
    const std::unordered_set<const CBlockObj*> blocks(editor.SelectedBlocks().begin(),
                                                      editor.SelectedBlocks().end());
    const std::unordered_set<const CConnectLineObj*> lines(editor.SelectedLines().begin(),
                                                           editor.SelectedLines().end());
    for (const auto& p : editor.Doc().m_listLines)
        if (lines.count(p.get()) || blocks.count(p->m_pSrc) || blocks.count(p->m_pDst)) visit(*p);
}

}  // namespace

std::vector<MoveStepRecord::Overrun> MoveStepRecord::SelectionOverruns(const CViewEditor& editor) {
    const QSize area = editor.Doc().m_rcExtent.Size();
    std::vector<Overrun> overruns;
    for (const CBlockObj* p : editor.SelectedBlocks())
        overruns.push_back(MoveRoom::OfBlock(*p, area).Overrun(p->m_ptPos));
    const MoveRoom routeRoom = MoveRoom::OfRoutePoint(area);
    ForEachLineTakenAlong(editor, [&](const CConnectLineObj& line) {
        Overrun worst;
        worst.fill(INT_MIN);
        for (const QPoint& pt : line.m_route) {
            const Overrun sides = routeRoom.Overrun(pt);
            for (size_t i = 0; i < sides.size(); ++i) worst[i] = std::max(worst[i], sides[i]);
        }
        overruns.push_back(worst);
    });
    for (const CBlockComment* p : editor.SelectedComments())
        overruns.push_back(MoveRoom::OfComment(p->m_sizeBox, area).Overrun(p->m_ptPos));
    return overruns;
}

MoveStepRecord::MoveStepRecord(const CViewEditor& editor) : m_before(SelectionOverruns(editor)) {
    for (CBlockObj* p : editor.SelectedBlocks()) m_blocks.emplace_back(p, p->m_ptPos);
    for (CBlockComment* p : editor.SelectedComments()) m_comments.emplace_back(p, p->m_ptPos);
    // A step changes the lines it takes along and, through their junction
    // dots, the lines that share a pin with them.
    std::set<std::pair<const CBlockObj*, int>> pins;
    ForEachLineTakenAlong(editor, [&pins](const CConnectLineObj& line) {
        pins.emplace(line.m_pSrc, line.m_nSrcPin);
        pins.emplace(line.m_pDst, line.m_nDstPin);
    });
    for (const auto& p : editor.Doc().m_listLines) {
        CConnectLineObj& line = *p;
        if (pins.count({line.m_pSrc, line.m_nSrcPin}) || pins.count({line.m_pDst, line.m_nDstPin}))
            m_lines.push_back({&line, line.m_route, line.m_junctions, line.m_ptStart, line.m_ptEnd});
    }
}

bool MoveStepRecord::WentFurtherOut(const CViewEditor& editor) const {
    const std::vector<Overrun> after = SelectionOverruns(editor);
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
