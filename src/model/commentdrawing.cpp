#include "model/commentdrawing.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "model/blockcomment.h"
#include "model/drawingparts.h"
#include "platform/dc.h"

namespace {

// What separates the lines of a comment's text.
const QString kLineSeparator = QStringLiteral("\r\n");

// Largest cell height and width taken from a stored font description: far
// above any size the font dialog offers, and small enough that a damaged
// project file cannot ask for text images of gigabytes.
constexpr int kMaxFontUnits = 2048;

}  // namespace

// A negative height (a character height) is taken as the cell height.
DcFont CommentFont(const LogFontRecord& lf) {
    DcFont font;
    font.nHeight =
        lf.lfHeight == 0 ? 12 : int(std::min<int64_t>(std::abs(int64_t(lf.lfHeight)), kMaxFontUnits));
    font.nWidth = std::clamp(lf.lfWidth, 0, kMaxFontUnits);
    font.nWeight = lf.lfWeight == 0 ? 400 : lf.lfWeight;
    font.strFace = lf.FaceName();
    font.bFixedPitch = (lf.lfPitchAndFamily & 0x03) == 1;
    return font;
}

QColor ColorFromColorRef(uint32_t cr) {
    return QColor(int(cr & 0xFF), int((cr >> 8) & 0xFF), int((cr >> 16) & 0xFF));
}

uint32_t ColorRefFromColor(const QColor& colour) {
    return uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16;
}

void DrawComment(const CBlockComment& comment, DeviceContext& dc) {
    if (comment.m_nLineCount == 0) return;
    const DeviceContext::FreshState fresh(dc);
    dc.SelectFont(CommentFont(comment.m_logFont));
    dc.SetBkColor(QColor(180, 180, 180));
    dc.SetTextColor(ColorFromColorRef(comment.m_crText));
    const int x = comment.m_ptPos.x();
    const int y = comment.m_ptPos.y();
    const int h = comment.m_sizeBox.height();
    const QStringList lines = comment.m_strText.split(kLineSeparator);
    // Box height and line count come from the project file as they stand: the
    // share is worked out wide enough for any of them.
    for (int j = 0; j < int(lines.size()); ++j)
        if (!lines[j].isEmpty()) dc.TextOut(x, int(y + int64_t(j) * h / comment.m_nLineCount), lines[j]);
}

void DrawCommentSelected(const CBlockComment& comment, DeviceContext& dc) {
    DrawComment(comment, dc);
    const DeviceContext::FreshState fresh(dc);
    DrawHandleSquares(dc, comment.GetHandleRects());
}

int CommentLineCount(const QString& strText) { return int(strText.count(kLineSeparator)) + 1; }

QSize CommentBoxSize(const LogFontRecord& lf, const QString& strText) {
    // Measured as the comment is drawn: through a device context in its font.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    DeviceContext dc(painter);
    dc.SelectFont(CommentFont(lf));
    const int nHeight = CommentLineCount(strText) * dc.GetTextExtent(strText).height();
    int nWidth = dc.GetTextExtent(QStringLiteral("Comment")).width();
    for (const QString& strLine : strText.split(kLineSeparator))
        nWidth = std::max(nWidth, dc.GetTextExtent(strLine).width());
    return QSize(nWidth, nHeight);
}
