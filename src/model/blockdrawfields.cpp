#include "model/blockdrawfields.h"

namespace {
// The one reader, installed by the block library like its class registrations.
BlockDrawFieldReader g_pfnReader = nullptr;
}  // namespace

void SetBlockDrawFieldReader(BlockDrawFieldReader pfnReader) { g_pfnReader = pfnReader; }

BlockDrawFields ReadBlockDrawFields(const CBlockObj& block) {
    BlockDrawFields fields;
    if (g_pfnReader) g_pfnReader(block, fields);
    return fields;
}
