#pragma once

// The hardest diagram a user can make, shared by the benchmarks: function
// blocks of every type the palette offers for the document's series, as many
// as the block and code-memory limits allow, every bit and word input wired
// (routed lines), inputs, analog inputs, outputs, flags and comments, placed
// and wired through the view's own placement and connect steps. The size is
// the number of function blocks; the elements and comments scale with it
// (1024 blocks: 128 inputs, 64 analog inputs, 32 outputs, 32 flags and 20
// comments).

#include <vector>

#include "headlesseditor.h"
#include "view/vieweditops.h"

class CBlockObj;

namespace benchscene {

// The scene sizes the benchmarks measure at.
constexpr int kSmall = 64;
constexpr int kMedium = 256;
constexpr int kLarge = 1024;

// What the scene holds, by kind (pointers into the document's lists).
struct SceneObjects {
    std::vector<CBlockObj*> inputs;
    std::vector<CBlockObj*> analogInputs;
    std::vector<CBlockObj*> blocks;
    std::vector<CBlockObj*> outputs;
    std::vector<CBlockObj*> flags;
    int nLines = 0;
    int nComments = 0;
};

// Builds the scene of nBlocks function blocks into the (empty) document of
// the editing features, through their placement and connect steps; no undo
// snapshot is taken. Every third input is switched on, so that a simulation
// of the scene has work to do.
SceneObjects BuildHardScene(CViewEditOps& ops, int nBlocks);

// The same blocks of every type, inputs, analog inputs, outputs and flags as
// a long chain instead: 32 blocks a row, each block's inputs wired to one of
// the three blocks placed just before it where the pins allow, else to one of
// the inputs or analog inputs; the outputs and flags at the row ends, fed by
// the last blocks of the rows. Deep where the hard scene is wide.
SceneObjects BuildDeepChainScene(CViewEditOps& ops, int nBlocks);

// The scene with a headless editor of its own, for benchmarks that need no widget.
enum class Shape { kWide, kDeepChain };

struct HeadlessScene : HeadlessEditor {
    explicit HeadlessScene(int nBlocks, Shape shape = Shape::kWide);

    SceneObjects objects;
};

}  // namespace benchscene
