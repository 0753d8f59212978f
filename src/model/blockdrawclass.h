#pragma once

class CBlockObj;

// What the drawing code needs to know about a block's class. The drawing
// tests block families by class name (the model does not see the block
// library); the answers are worked out once per class and kept, because a
// paint asks them for every block.
struct BlockDrawClass {
    // Family painter of the symbol, by class (the I/O painter goes by type code).
    enum Painter { kNone, kLadder, kLogic, kTimer, kSpecial, kWordBit, kMath, kDataLog };
    // How FormatTimeParam picks the time base.
    enum TimeText { kNoTimeText, kYearly, kWeekly, kFirstBase, kMPLR, kRPR, kAPG, kSLS, kMFS, kPar10Base };

    Painter painter = kNone;
    TimeText timeText = kNoTimeText;
    bool bMale = false;
    bool bFemale = false;
    bool bPowerRail = false;
    bool bMake = false;                        // make or break contact
    bool bAContact = false;                    // analog contact
    bool bCoil = false;                        // relay coil, inverted coil or ladder analog output
    bool bNoStateText = false;                 // CBlockOpenX, CBlockFlag
    bool bLadderConnectedNoHighlight = false;  // CBlockACOMP, ATHTRG, AAMP, ADTRG, AOutLAD
    bool bAWDOG = false;
};

const BlockDrawClass& DrawClassOf(const CBlockObj& block);
