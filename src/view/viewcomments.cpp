// Comments: insert-comment mode, new comments at a click, and the comment
// sheet's results.
#include <algorithm>

#include "model/blockcomment.h"
#include "model/commentdrawing.h"
#include "model/dorvadoc.h"
#include "model/pagelimit.h"
#include "model/pagerefusals.h"
#include "platform/uiservices.h"
#include "view/inscommentsdata.h"
#include "view/moveroom.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

const QString kNewCommentText = QStringLiteral("Comment");

// MulDiv: a × b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c) { return c == 0 ? -1 : int((int64_t(a) * b + c / 2) / c); }

// Where a comment at ptPos lies with its box edited to sizeBox: in place
// while the pages grow to hold it within the grids Page Layout accepts;
// otherwise pulled into the room the move rule leaves it in the drawing area
// as it is. None when even that cannot hold the box.
std::optional<QPoint> EditedCommentPlace(const CDorvaDoc& doc, QPoint ptPos, QSize sizeBox) {
    const std::optional<QSize> pages = doc.PagesToGrowFor(CDorvaDoc::CommentReach(ptPos, sizeBox));
    if (!pages || IsAcceptedPageGrid(*pages)) return ptPos;
    const MoveRoom room = MoveRoom::OfComment(sizeBox, doc.m_rcExtent.Size());
    if (room.nRight < room.nLeft || room.nBottom < room.nTop) return std::nullopt;
    return room.Nearest(ptPos);
}

}  // namespace

void CViewEditOps::OnInsertComments() {
    CViewEditor& editor = Editor();
    if (editor.m_nEditMode == MODE_INSERT_COMMENT) {
        editor.m_nEditMode = MODE_SELECT;
        return;
    }
    if (editor.m_nEditMode == MODE_SIMULATION) Host().ToggleSimulation();
    editor.m_nEditMode = MODE_INSERT_COMMENT;
    Host().SetViewCursor(ViewCursor::kInsertComment);
}

std::unique_ptr<CBlockComment> CViewEditOps::CreateComment(QPoint pt) {
    auto pComment = std::make_unique<CBlockComment>();
    // 12 points at the window's resolution; the box is the size of the
    // comment's text in the font it is drawn in, as its sheet measures it, so
    // the text fits the box and OK with the text unchanged keeps the size.
    pComment->m_logFont.lfHeight = MulDiv(12, Host().LogicalDpiY(), 72);
    pComment->m_sizeBox = CommentBoxSize(pComment->m_logFont, pComment->m_strText);
    if (!ClampIntoBase(pt, &pComment->m_sizeBox)) return nullptr;
    pComment->m_ptPos = pt;
    pComment->m_ptOrigPos = pt;
    return pComment;
}

void CViewEditOps::InsertComment(QPoint pt) {
    CDorvaDoc& doc = Doc();
    if (doc.HitTestPinArea(pt.x(), pt.y())) return;
    std::unique_ptr<CBlockComment> pComment = CreateComment(pt);
    if (!pComment) return;
    CViewEditor& editor = Editor();
    editor.DeselectAll();
    doc.AddComment(std::move(pComment));
    doc.TakeUndoSnapshot();
    editor.m_pCurBlock = nullptr;
    editor.m_pCurLine = nullptr;
    editor.m_pCurComment = nullptr;
    Host().InvalidateView();
}

void CViewEditOps::OpenCommentProperties(CBlockComment& comment) {
    if (!m_pfnRunCommentSheet) return;
    CDorvaDoc& doc = Doc();
    const auto refuseTooManyPages = [this] {
        m_ui.MessageBox(CommentTooManyPagesText(), QString(), MsgIcon::exclamation, MsgButtons::ok);
    };
    CInsCommentsData data;
    data.m_strText = comment.m_strText;
    data.m_crColor = comment.m_crText;
    data.m_lfFont = comment.m_logFont;
    // A text the drawing area cannot hold keeps the sheet open with it.
    data.m_pfnAccepts = [&](const CInsCommentsData& d) {
        if (d.m_strText.isEmpty() || EditedCommentPlace(doc, comment.m_ptPos, QSize(d.m_nWidth, d.m_nHeight)))
            return true;
        refuseTooManyPages();
        return false;
    };
    if (!m_pfnRunCommentSheet(data)) return;

    if (data.m_strText.isEmpty()) {
        DeleteComment(comment);
    } else {
        const QSize sizeBox(data.m_nWidth, data.m_nHeight);
        if (data.m_strText == comment.m_strText && sizeBox == comment.m_sizeBox &&
            data.m_nLineCount == comment.m_nLineCount && data.m_crColor == comment.m_crText &&
            data.m_lfFont == comment.m_logFont) {
            Host().InvalidateView();
            return;  // OK without a change leaves no undo step
        }
        const std::optional<QPoint> place = EditedCommentPlace(doc, comment.m_ptPos, sizeBox);
        if (!place) {
            // Taken past the sheet's own check: the comment stays as it was.
            refuseTooManyPages();
            return;
        }
        comment.m_strText = data.m_strText;
        comment.m_sizeBox = sizeBox;
        comment.m_nLineCount = data.m_nLineCount;
        comment.m_crText = data.m_crColor;
        comment.m_logFont = data.m_lfFont;
        if (*place != comment.m_ptPos) comment.m_ptPos = comment.m_ptOrigPos = *place;
        GrowPagesToFit(comment);
    }
    doc.SetModifiedFlag(true);
    doc.TakeUndoSnapshot();
    Host().InvalidateView();
}

void CViewEditOps::DeleteComment(CBlockComment& comment) {
    CViewEditor& editor = Editor();
    CDorvaDoc& doc = Doc();
    editor.UnselectComment(comment);
    if (editor.m_pCurComment == &comment) editor.m_pCurComment = nullptr;
    std::erase_if(doc.m_listComments, [&comment](const auto& p) { return p.get() == &comment; });
    // A simulation of a diagram left with nothing on it ends.
    if (editor.m_nEditMode == MODE_SIMULATION && doc.m_listObjects.empty() && doc.m_listComments.empty())
        Host().ToggleSimulation();
}

void CViewEditOps::GrowPagesToFit(const CBlockComment& comment) {
    const std::optional<QSize> pages = Doc().PagesToGrowFor(CDorvaDoc::CommentReach(comment));
    if (pages && IsAcceptedPageGrid(*pages)) GrowPages(pages);
}
