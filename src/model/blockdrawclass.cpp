#include "model/blockdrawclass.h"

#include <unordered_map>

#include "model/blockobj.h"

namespace {

BlockDrawClass Classify(const CBlockObj& b) {
    BlockDrawClass c;
    c.bMale = b.IsKindOfClass("CBlockMale");
    c.bFemale = b.IsKindOfClass("CBlockFemale");
    c.bPowerRail = b.IsKindOfClass("CPowerBusObj");
    c.bMake = b.IsKindOfClass("CBlockMake");
    c.bAContact = b.IsKindOfClass("CBlockAContact");
    c.bCoil = b.IsKindOfAnyClass({"CBlockRelayCoil", "CBlockAOutLAD"});
    c.bNoStateText = b.IsKindOfAnyClass({"CBlockOpenX", "CBlockFlag"});
    c.bLadderConnectedNoHighlight =
        b.IsKindOfAnyClass({"CBlockACOMP", "CBlockATHTRG", "CBlockAAMP", "CBlockADTRG", "CBlockAOutLAD"});
    c.bAWDOG = b.IsKindOfClass("CBlockAWDOG");

    if (c.bMake || c.bAContact || c.bCoil)
        c.painter = BlockDrawClass::kLadder;
    else if (b.IsKindOfClass("CBlockLogic"))
        c.painter = BlockDrawClass::kLogic;
    else if (b.IsKindOfClass("CBlockTime"))
        c.painter = BlockDrawClass::kTimer;
    else if (b.IsKindOfAnyClass({"CBlockCOUNTER", "CBlockHCOUNTER", "CBlockTHTRG", "CBlockAnalog", "CBlockLR",
                                 "CBlockPR", "CBlockSREG", "CBlockMSGTEXT", "CBlockMR", "CBlockMATHERR",
                                 "CBlockWIFI"}))
        c.painter = BlockDrawClass::kSpecial;
    else if (b.IsKindOfAnyClass({"CBlockBoolean", "CBlockTDT",      "CBlockBCD",  "CBlockBIN",
                                 "CBlockROL",     "CBlockROR",      "CBlockSHL",  "CBlockSHR",
                                 "CBlockUDC",     "CBlockANDM",     "CBlockORM",  "CBlockNOTM",
                                 "CBlockNANDM",   "CBlockNORM",     "CBlockXORM", "CBlockARRMXIV",
                                 "CBlockACMXIV",  "CBlockRAND",     "CBlockMEM",  "CBlockENCODER",
                                 "CBlockSMC",     "CBlockSMCE",     "CBlockPTO",  "CBlockPTOE",
                                 "CBlockSEG",     "CBlockWORD2BIT", "CBlockCRC16"}))
        c.painter = BlockDrawClass::kWordBit;
    else if (b.IsKindOfAnyClass({"CBlockODD",  "CBlockEVEN", "CBlockMOD",   "CBlockREM", "CBlockLOG",
                                 "CBlockSQRT", "CBlockABS",  "CBlockGCD",   "CBlockLCM", "CBlockPOW2",
                                 "CBlockEXP",  "CBlockFIX",  "CBlockROUND", "CBlockSIN", "CBlockCOS",
                                 "CBlockTAN",  "CBlockCOT",  "CBlockSEC",   "CBlockCSC", "CBlockQUAD"}))
        c.painter = BlockDrawClass::kMath;
    else if (b.IsKindOfClass("CBlockDataLog"))
        c.painter = BlockDrawClass::kDataLog;

    if (b.IsKindOfClass("CBlockYT"))
        c.timeText = BlockDrawClass::kYearly;
    else if (b.IsKindOfClass("CBlockWT"))
        c.timeText = BlockDrawClass::kWeekly;
    else if (b.IsKindOfClass("CBlockMPLR"))
        c.timeText = BlockDrawClass::kMPLR;
    else if (b.IsKindOfClass("CBlockRPR"))
        c.timeText = BlockDrawClass::kRPR;
    else if (b.IsKindOfClass("CBlockAPG"))
        c.timeText = BlockDrawClass::kAPG;
    else if (b.IsKindOfClass("CBlockSLS"))
        c.timeText = BlockDrawClass::kSLS;
    else if (b.IsKindOfClass("CBlockMFS"))
        c.timeText = BlockDrawClass::kMFS;
    else if (b.IsKindOfAnyClass({"CBlockRG", "CBlockHCOUNTER"}))
        c.timeText = BlockDrawClass::kPar10Base;
    else if (b.IsKindOfAnyClass({"CBlockDPR", "CBlockDDR", "CBlockPLR", "CBlockCPG"}))
        c.timeText = BlockDrawClass::kFirstBase;
    return c;
}

}  // namespace

const BlockDrawClass& DrawClassOf(const CBlockObj& block) {
    static std::unordered_map<const CRuntimeClass*, BlockDrawClass> cache;
    // Measuring a block's texts asks it several times of that block in a
    // row: the last answer is kept beside the table (whose entries stay put).
    static const CRuntimeClass* pLastClass = nullptr;
    static const BlockDrawClass* pLastAnswer = nullptr;
    const CRuntimeClass* pClass = block.GetRuntimeClass();
    if (pClass == pLastClass) return *pLastAnswer;
    auto it = cache.find(pClass);
    if (it == cache.end()) it = cache.emplace(pClass, Classify(block)).first;
    pLastClass = pClass;
    pLastAnswer = &it->second;
    return it->second;
}
