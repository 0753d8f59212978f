#include "model/commentdrawing.h"

#include <QPainter>

#include "model/blockcomment.h"
#include "model/drawingparts.h"
#include "platform/dc.h"

namespace {

// The font a comment's stored font description asks for. A negative height
// (a character height) is taken as the cell height.
DcFont FontOf(const LogFontRecord& lf) {
    DcFont font;
    font.nHeight = lf.lfHeight == 0 ? 12 : std::abs(lf.lfHeight);
    font.nWidth = std::max(0, lf.lfWidth);
    font.nWeight = lf.lfWeight == 0 ? 400 : lf.lfWeight;
    font.strFace = lf.FaceName();
    font.bFixedPitch = (lf.lfPitchAndFamily & 0x03) == 1;
    return font;
}

QColor FromColorRef(uint32_t cr) {
    return QColor(int(cr & 0xFF), int((cr >> 8) & 0xFF), int((cr >> 16) & 0xFF));
}

}  // namespace

void DrawComment(const CBlockComment& comment, QPainter& painter) {
    if (comment.m_nLineCount == 0) return;
    DeviceContext dc(painter);
    dc.SelectFont(FontOf(comment.m_logFont));
    dc.SetBkColor(QColor(180, 180, 180));
    dc.SetTextColor(FromColorRef(comment.m_crText));
    const int x = comment.m_ptPos.x();
    const int y = comment.m_ptPos.y();
    const int h = comment.m_sizeBox.height();
    const QStringList lines = comment.m_strText.split(QStringLiteral("\r\n"));
    for (int j = 0; j < int(lines.size()); ++j)
        if (!lines[j].isEmpty()) dc.TextOut(x, y + j * h / comment.m_nLineCount, lines[j]);
}

void DrawCommentSelected(const CBlockComment& comment, QPainter& painter) {
    DrawComment(comment, painter);
    DeviceContext dc(painter);
    DrawHandleSquares(dc, comment.GetHandleRects());
}
