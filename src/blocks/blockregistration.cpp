#include "blocks/blockregistration.h"

#include "blocks/analogblocks.h"
#include "blocks/blockcounters.h"
#include "blocks/blockio.h"
#include "blocks/blockladder.h"
#include "blocks/blocklogic.h"
#include "blocks/blockregistry.h"
#include "blocks/blocktimers.h"
#include "blocks/clocktimers.h"
#include "blocks/commblocks.h"
#include "blocks/familydrawfields.h"
#include "blocks/mathblocks.h"
#include "blocks/motionblocks.h"
#include "blocks/msgtextblock.h"
#include "blocks/pulsetimers.h"
#include "blocks/wordbitblocks.h"
#include "model/blockfactory.h"
#include "model/diagramclasses.h"

// One line per block family. A family that is not registered here has no
// class yet: the factory answers null for its type codes.
void RegisterBlockLibrary() {
    RegisterDiagramClasses();
    RegisterIoBlocks();
    RegisterLogicBlocks();
    RegisterTimerBlocks();
    RegisterCounterRelayBlocks();
    RegisterLadderBlocks();
    RegisterAnalogBlocks();
    RegisterWordBitBlocks();
    RegisterMathBlocks();
    RegisterPulseTimerBlocks();
    RegisterClockTimerBlocks();
    RegisterMotionBlocks();
    RegisterCommunicationBlocks();
    RegisterMessageTextDataLogBlocks();
    RegisterBlockDrawing();
    RegisterBlockFactory(&CreateBlockOfType);
}
