#pragma once

#include <QString>
#include <cstdint>

#include "image/dorvacorerule.h"

// What a new block costs and when it is refused: the function-block limit, the
// device code memory bound, the code size the admission check assumes for each
// type, and the refusal messages of the element limits.
namespace PlaceLimits {

// At most this many function blocks: as many as an operand can name.
constexpr int kMaxFunctionBlocks = CDorvaCoreRule::kMaxFunctionBlocks;
// The sum of the function blocks' device record sizes stays below this.
constexpr int kCodeMemoryBound = 0x6000;

// String ids of the placement messages.
constexpr int kStrBlockCount = 336;     // "your program has taken %d blocks,..."
constexpr int kStrOutsideBase = 339;    // a click outside the drawing base
constexpr int kStrNoResources = 612;    // the memory bound
constexpr int kStrNoMessageText = 592;  // every message-text number is taken

// The device code bytes the admission check assumes for a new block of the
// type: a few types depend on the series (series byte below 0x51 or not); 0
// for every code without a cost of its own.
int PrecheckCost(int nType, uint8_t bySeries);

// The string id of the message shown when the type's element limit (or, for
// the four function blocks that have one, the memory bound) refuses a block;
// 0 when the type has none.
int RefusalStringId(int nType);

// The refusal of a block beyond kMaxFunctionBlocks, from the format of
// kStrBlockCount in the interface language.
QString BlockCountText(const QString& strFormat);

// The English text of a placement message id: what the string table holds,
// used when no table is loaded. Empty for an id that is no placement message.
QString EnglishText(int nStringId);

}  // namespace PlaceLimits
