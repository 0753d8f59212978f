#pragma once

#include <memory>

#include "model/blockobj.h"

// Creation of blocks by type code. The block library registers its factory
// with one explicit call at start-up; the model knows no block class itself.

// Makes the object of the class for nType with its type-code constructor, or
// returns null when the type has no class.
using BlockFactoryFn = std::unique_ptr<CBlockObj> (*)(int nType, const ViewContext* pView);

// Installs the block library's factory (a later call replaces it; null removes it).
void RegisterBlockFactory(BlockFactoryFn fn);

// The block of the class for nType, sized as a placed block (width 25,
// height 40 with four inputs, else 36); null when the type has no class.
std::unique_ptr<CBlockObj> CreateRegisteredBlock(int nType, const ViewContext* pView);

// As CreateRegisteredBlock, but a code without a class (601, 811 and any
// other) gives a plain CBlockObj with four inputs. Not numbered, not placed,
// in no list.
std::unique_ptr<CBlockObj> CreateBlockByType(int nType, const ViewContext* pView);
