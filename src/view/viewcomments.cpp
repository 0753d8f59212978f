// Comments: insert-comment mode, new comments at a click, and the comment
// sheet's results.
#include <algorithm>

#include "model/blockcomment.h"
#include "model/commentdrawing.h"
#include "model/dorvadoc.h"
#include "view/inscommentsdata.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

const QString kNewCommentText = QStringLiteral("Comment");

// MulDiv: a × b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c) { return c == 0 ? -1 : int((int64_t(a) * b + c / 2) / c); }

}  // namespace

void CViewEditOps::OnInsertComments() {
    CViewEditor& editor = Editor();
    editor.EndDrag();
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
    CInsCommentsData data;
    data.m_strText = comment.m_strText;
    data.m_crColor = comment.m_crText;
    data.m_lfFont = comment.m_logFont;
    if (!m_pfnRunCommentSheet(data)) return;

    CDorvaDoc& doc = Doc();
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
        comment.m_strText = data.m_strText;
        comment.m_sizeBox = sizeBox;
        comment.m_nLineCount = data.m_nLineCount;
        comment.m_crText = data.m_crColor;
        comment.m_logFont = data.m_lfFont;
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
    GrowPages(Doc().PagesToGrowFor(CDorvaDoc::CommentReach(comment)));
}
