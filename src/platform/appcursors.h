#pragma once

#include <QCursor>
#include <QImage>

// Cursors of the application that are drawn here rather than taken from the
// window system, by resource id.
namespace AppCursor {
// An arrow with a small four-cell box at its lower right: placing a block.
constexpr int kBlockInsert = 4509;
// Hot spot of the block-insert cursor.
constexpr int kBlockInsertHotX = 6;
constexpr int kBlockInsertHotY = 3;
}  // namespace AppCursor

// The 32 x 32 picture of the block-insert cursor (transparent where the
// cursor shows what lies under it).
QImage DrawBlockInsertCursor();

// The block-insert cursor, made on the first call and kept for the whole run,
// so that the palette and the diagram views show the same cursor.
const QCursor& BlockInsertCursor();
