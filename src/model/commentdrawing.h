#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <cstdint>

#include "platform/dc.h"

class CBlockComment;
struct LogFontRecord;

// The font a comment's stored font description asks for; text measured in it
// has the size the comment shows.
DcFont CommentFont(const LogFontRecord& lf);
// The box a comment's text needs in its own font: as many text heights as
// it has lines ("\r\n" between them), and as wide as its widest line but
// never narrower than the word "Comment".
QSize CommentBoxSize(const LogFontRecord& lf, const QString& strText);
// The lines of a comment's text: one more than its line separators.
int CommentLineCount(const QString& strText);
// The colour of a COLORREF (0x00BBGGRR).
QColor ColorFromColorRef(uint32_t cr);
// The COLORREF (0x00BBGGRR) of a colour.
uint32_t ColorRefFromColor(const QColor& colour);

// A comment's text in its own font and colour on a grey background, one line
// per share of the box height.
void DrawComment(const CBlockComment& comment, DeviceContext& dc);
// The comment and its four corner handles (red squares, black outline).
void DrawCommentSelected(const CBlockComment& comment, DeviceContext& dc);
