#pragma once

class CBlockComment;
class QPainter;

// A comment's text in its own font and colour on a grey background, one line
// per share of the box height.
void DrawComment(const CBlockComment& comment, QPainter& painter);
// The comment and its four corner handles (red squares, black outline).
void DrawCommentSelected(const CBlockComment& comment, QPainter& painter);
