#pragma once

#include <QColor>
#include <cstdint>

#include "platform/dc.h"

class CBlockComment;
struct LogFontRecord;

// The font a comment's stored font description asks for; text measured in it
// has the size the comment shows.
DcFont CommentFont(const LogFontRecord& lf);
// The colour of a COLORREF (0x00BBGGRR).
QColor ColorFromColorRef(uint32_t cr);
// The COLORREF (0x00BBGGRR) of a colour.
uint32_t ColorRefFromColor(const QColor& colour);

// A comment's text in its own font and colour on a grey background, one line
// per share of the box height.
void DrawComment(const CBlockComment& comment, DeviceContext& dc);
// The comment and its four corner handles (red squares, black outline).
void DrawCommentSelected(const CBlockComment& comment, DeviceContext& dc);
