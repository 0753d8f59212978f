// What a command says when what it would make needs a page grid beyond the
// limit: each tells what happened, in the interface language. (Page Layout,
// where the user types the counts, says which counts it accepts.)
#pragma once

#include <QString>

// Convert to FBD: no layout of the converted diagram keeps to the limit.
QString ConversionTooManyPagesText();
// Paste: the pasted objects would need a grid beyond the limit.
QString PasteTooManyPagesText();
// The comment sheet's OK: the comment's new text would need a grid beyond the limit.
QString CommentTooManyPagesText();
