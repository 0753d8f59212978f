// The selection model of the diagram view: the three selection lists with the
// objects' own flags, the hit tests in their fixed order, click-select and the
// rubber band.
#include <algorithm>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/vieweditor.h"

namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* p) {
    return p && std::find(list.begin(), list.end(), p) != list.end();
}

template <class T>
void Remove(std::vector<T*>& list, const T* p) {
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

// The block's body, widened by nWiden on the left and the right.
DiagramRect BodyRect(const CBlockObj& b, int nWiden = 0) {
    DiagramRect rc;
    b.GetBodyRect(rc);
    rc.left -= nWiden;
    rc.right += nWiden;
    return rc;
}

DiagramRect CommentRect(const CBlockComment& c) {
    return {c.m_ptPos.x(), c.m_ptPos.y(), c.m_ptPos.x() + c.m_sizeBox.width(),
            c.m_ptPos.y() + c.m_sizeBox.height()};
}

}  // namespace

// ---- Lists and flags

void CViewEditor::SelectBlock(CBlockObj& block) {
    block.m_bSelected = 1;
    if (!Contains(m_selBlocks, &block)) m_selBlocks.push_back(&block);
}

void CViewEditor::SelectLine(CConnectLineObj& line) {
    if (!Contains(m_selLines, &line)) m_selLines.push_back(&line);
}

void CViewEditor::SelectComment(CBlockComment& comment) {
    comment.m_bSelected = 1;
    if (!Contains(m_selComments, &comment)) m_selComments.push_back(&comment);
}

void CViewEditor::UnselectBlock(CBlockObj& block) {
    block.m_bSelected = 0;
    Remove(m_selBlocks, &block);
}

void CViewEditor::UnselectLine(CConnectLineObj& line) { Remove(m_selLines, &line); }

void CViewEditor::UnselectComment(CBlockComment& comment) {
    comment.m_bSelected = 0;
    Remove(m_selComments, &comment);
}

void CViewEditor::DeselectAll(int nKind) {
    if (nKind == 0 || nKind == 1) m_selLines.clear();
    if (nKind == 0 || nKind == 2) {
        for (const auto& p : m_doc.m_listObjects) p->m_bSelected = 0;
        m_selBlocks.clear();
    }
    if (nKind == 0 || nKind == 3) {
        for (const auto& p : m_doc.m_listComments) p->m_bSelected = 0;
        m_selComments.clear();
    }
}

bool CViewEditor::IsBlockSelected(const CBlockObj* pBlock, bool bByNumber) const {
    if (!pBlock) return false;
    if (!bByNumber) return Contains(m_selBlocks, pBlock);
    return std::any_of(m_selBlocks.begin(), m_selBlocks.end(),
                       [pBlock](const CBlockObj* p) { return p->m_nNumber == pBlock->m_nNumber; });
}

bool CViewEditor::IsLineSelected(const CConnectLineObj* pLine) const { return Contains(m_selLines, pLine); }

bool CViewEditor::IsCommentSelected(const CBlockComment* pComment) const {
    return Contains(m_selComments, pComment);
}

void CViewEditor::ToggleBlock(CBlockObj& block) {
    if (IsBlockSelected(&block)) {
        UnselectBlock(block);
        m_pCurBlock = nullptr;
    } else {
        SelectBlock(block);
        m_pCurBlock = &block;
    }
}

void CViewEditor::ToggleLine(CConnectLineObj& line) {
    if (IsLineSelected(&line))
        UnselectLine(line);
    else
        SelectLine(line);
}

void CViewEditor::ToggleComment(CBlockComment& comment) {
    if (IsCommentSelected(&comment)) {
        UnselectComment(comment);
        m_pCurComment = nullptr;
    } else {
        SelectComment(comment);
    }
}

void CViewEditor::SaveDragStarts() {
    // The end of this drag tidies the lines this drag moves, not those an
    // arrow key moved before (keys leave their lines marked).
    ClearMarks(1);
    for (CBlockObj* p : m_selBlocks) p->m_ptOrigPos = p->m_ptPos;
    for (CBlockComment* p : m_selComments) p->m_ptOrigPos = p->m_ptPos;
}

bool CViewEditor::SelectionMoved() const {
    return std::any_of(m_selBlocks.begin(), m_selBlocks.end(),
                       [](const CBlockObj* p) { return p->m_ptPos != p->m_ptOrigPos; }) ||
           std::any_of(m_selComments.begin(), m_selComments.end(),
                       [](const CBlockComment* p) { return p->m_ptPos != p->m_ptOrigPos; });
}

// ---- Lookups

CBlockObj* CViewEditor::FindBlockByNumber(int nNumber) const {
    for (const auto& p : m_doc.m_listObjects)
        if (p->m_nNumber == nNumber) return p.get();
    return nullptr;
}

int CViewEditor::LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const {
    lines.clear();
    for (const auto& p : m_doc.m_listLines)
        if (pBlock && (p->m_pSrc == pBlock || p->m_pDst == pBlock)) lines.push_back(p.get());
    return static_cast<int>(lines.size());
}

void CViewEditor::ClearMarks(int nWhich) {
    if (nWhich == 1) {
        m_movedLines.clear();
        return;
    }
    for (const auto& p : m_doc.m_listObjects) p->m_bMarked = 0;
    for (const auto& p : m_doc.m_listPowerRail) p->m_bMarked = 0;
}

CBlockObj* CViewEditor::PowerRail() const {
    if (!m_doc.IsLadder() || m_doc.m_listPowerRail.empty()) return nullptr;
    return m_doc.m_listPowerRail.front().get();
}

CBlockObj* CViewEditor::HitPowerRail(QPoint pt) const {
    CBlockObj* pRail = PowerRail();
    if (!pRail) return nullptr;
    // The rail's m_nHeight is the y of its lower end.
    const DiagramRect rc{pRail->m_ptPos.x() - 7, pRail->m_ptPos.y(), pRail->m_ptPos.x() + pRail->m_nWidth + 7,
                         pRail->m_nHeight};
    return rc.PtInRect(pt) ? pRail : nullptr;
}

CBlockObj* CViewEditor::HitSelectedBlock(QPoint pt) const {
    for (CBlockObj* p : m_selBlocks)
        if (BodyRect(*p).PtInRect(pt)) return p;
    return nullptr;
}

CBlockObj* CViewEditor::HitSelectedBlockPins(QPoint pt) const {
    for (CBlockObj* p : m_selBlocks)
        if (BodyRect(*p, 9).PtInRect(pt)) return p;
    return nullptr;
}

CConnectLineObj* CViewEditor::HitSelectedLine(QPoint pt) const {
    for (CConnectLineObj* p : m_selLines) {
        int nSegment = 0;
        int nKind = 0;
        if (p->HitTestSegment(pt.x(), pt.y(), nSegment, nKind)) return p;
    }
    return nullptr;
}

CBlockComment* CViewEditor::HitSelectedComment(QPoint pt) const {
    for (CBlockComment* p : m_selComments)
        if (CommentRect(*p).PtInRect(pt)) return p;
    return nullptr;
}

int CViewEditor::PinUnderPoint(const CBlockObj& block, QPoint pt) const {
    DiagramRect rc;
    for (int i = 0; i < block.m_nInputCount && i < kFirstOutputSlot; ++i) {
        if (!m_doc.GetObjectPinRect(rc, &block, i)) continue;
        const DiagramRect wide{rc.left - 2, rc.top - 1, rc.right + 1, rc.bottom + 1};
        if (wide.PtInRect(pt)) return i;
    }
    for (int i = kFirstOutputSlot; i < kFirstOutputSlot + block.m_nOutputCount && i < kPinSlots; ++i) {
        if (!m_doc.GetObjectPinRect(rc, &block, i)) continue;
        const DiagramRect wide{rc.left, rc.top - 1, rc.right + 2, rc.bottom + 1};
        if (wide.PtInRect(pt)) return i;
    }
    return -1;
}

// ---- Click-select

// A line becomes current without a dragged end; a pin under the press arms one.
void CViewEditor::ClearLineEndDrag() {
    if (m_pCurLine) m_pCurLine->m_nFlagC = 0;
    m_nEndSelector = 0;
    m_bSegmentHeld = false;
}

void CViewEditor::ArmLineEndDrag(CConnectLineObj& line, CBlockObj* pBlock, QPoint pt) {
    if (!pBlock) return;
    if (pBlock != PowerRail() && PinUnderPoint(*pBlock, pt) < 0) return;
    line.m_nFlagC = 1;
    m_nEndSelector = pBlock == line.m_pDst ? 1 : pBlock == line.m_pSrc ? -1 : 0;
}

void CViewEditor::HoldSegmentAt(const CConnectLineObj& line, QPoint pt) {
    int nSegment = 0;
    int nKind = 0;
    m_bSegmentHeld = line.HitTestSegment(pt.x(), pt.y(), nSegment, nKind);
    if (!m_bSegmentHeld) return;
    m_nSegment = nSegment;
    m_nSegmentKind = nKind;
}

int CViewEditor::ClickSelect(QPoint pt, bool bCtrl) {
    if (CBlockObj* pBlock = HitSelectedBlock(pt)) {
        if (bCtrl) {
            UnselectBlock(*pBlock);
            m_pCurBlock = nullptr;
        }
        SaveDragStarts();
        m_host.SetCapture();
        return MODE_DRAG_BLOCKS;
    }
    if (CConnectLineObj* pLine = HitSelectedLine(pt)) {
        m_pCurLine = pLine;
        ClearLineEndDrag();
        if (bCtrl) {
            UnselectLine(*pLine);
            m_pCurLine = nullptr;
        } else {
            CBlockObj* pBlock = HitSelectedBlockPins(pt);
            if (!pBlock) pBlock = m_doc.HitTestPinArea(pt.x(), pt.y());
            if (!pBlock) pBlock = HitPowerRail(pt);
            ArmLineEndDrag(*pLine, pBlock, pt);
            HoldSegmentAt(*pLine, pt);
        }
        SaveDragStarts();
        m_host.SetCapture();
        return MODE_DRAG_LINE;
    }
    if (CBlockComment* pComment = HitSelectedComment(pt)) {
        if (bCtrl) {
            UnselectComment(*pComment);
            m_pCurComment = nullptr;
        }
        SaveDragStarts();
        m_host.SetCapture();
        return MODE_DRAG_COMMENTS;
    }
    if (CBlockObj* pBlock = m_doc.HitTestObject(pt.x(), pt.y())) {
        if (bCtrl) {
            ToggleBlock(*pBlock);
            m_pCurLine = nullptr;
            m_pCurComment = nullptr;
            Repaint();
            return MODE_SELECT;
        }
        if (!(IsBlockSelected(pBlock) && !m_selBlocks.empty())) {
            DeselectAll();
            SelectBlock(*pBlock);
            m_pCurBlock = pBlock;
        }
        SaveDragStarts();
        m_host.SetCapture();
        m_pCurLine = nullptr;
        m_pCurComment = nullptr;
        Repaint();
        return MODE_DRAG_BLOCKS;
    }
    if (CConnectLineObj* pLine = m_doc.HitTestLine(pt.x(), pt.y())) {
        m_pCurLine = pLine;
        ClearLineEndDrag();
        if (bCtrl) {
            if (!m_doc.HitTestPinArea(pt.x(), pt.y())) ToggleLine(*pLine);
            Repaint();
            return MODE_SELECT;
        }
        if (IsLineSelected(pLine)) {
            ArmLineEndDrag(*pLine, m_doc.HitTestPinArea(pt.x(), pt.y()), pt);
        } else {
            DeselectAll();
            SelectLine(*pLine);
            m_pCurBlock = nullptr;
        }
        HoldSegmentAt(*pLine, pt);
        SaveDragStarts();
        m_host.SetCapture();
        Repaint();
        return MODE_DRAG_LINE;
    }
    if (CBlockComment* pComment = m_doc.HitTestComment(pt.x(), pt.y())) {
        m_pCurComment = pComment;
        m_pCurLine = nullptr;
        m_pCurBlock = nullptr;
        if (bCtrl) {
            ToggleComment(*pComment);
            Repaint();
            return MODE_SELECT;
        }
        if (!(IsCommentSelected(pComment) && !m_selComments.empty())) {
            DeselectAll();
            SelectComment(*pComment);
        }
        SaveDragStarts();
        m_host.SetCapture();
        Repaint();
        return MODE_DRAG_COMMENTS;
    }
    m_pCurBlock = nullptr;
    m_pCurLine = nullptr;
    m_pCurComment = nullptr;
    DeselectAll();
    m_rcBand = {pt.x(), pt.y(), pt.x(), pt.y()};
    Repaint();
    m_host.SetCapture();
    return MODE_RUBBER_BAND;
}

// ---- Rubber band

void CViewEditor::SelectAttachedLines(CBlockObj& block) {
    for (const auto& p : m_doc.m_listLines) {
        CConnectLineObj& line = *p;
        const bool bAtFirst = line.m_pSrc == &block;
        if (!bAtFirst && line.m_pDst != &block) continue;
        CBlockObj* pOther = bAtFirst ? line.m_pDst : line.m_pSrc;
        if (pOther && IsBlockSelected(pOther))
            SelectLine(line);
        else
            UnselectLine(line);
    }
}

void CViewEditor::RubberBandSelect() {
    m_selBlocks.clear();
    m_selLines.clear();
    m_selComments.clear();
    const DiagramRect rcBand = m_rcBand.Normalized();
    for (const auto& p : m_doc.m_listObjects) {
        CBlockObj& block = *p;
        if (BodyRect(block).Normalized().Intersects(rcBand)) {
            SelectBlock(block);
            SelectAttachedLines(block);
        } else {
            block.m_bSelected = 0;
        }
    }
    for (const auto& p : m_doc.m_listComments) {
        if (CommentRect(*p).Normalized().Intersects(rcBand))
            SelectComment(*p);
        else
            p->m_bSelected = 0;
    }
}
