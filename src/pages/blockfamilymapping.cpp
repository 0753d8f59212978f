#include "pages/blockfamilymapping.h"

#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/amathmuxmapping.h"
#include "pages/analogmapping.h"
#include "pages/arrmxivmapping.h"
#include "pages/astroclockmapping.h"
#include "pages/avgvalmapping.h"
#include "pages/booleanmapping.h"
#include "pages/clockpagemapping.h"
#include "pages/commmapping.h"
#include "pages/counterpagemapping.h"
#include "pages/datalogmapping.h"
#include "pages/iomapping.h"
#include "pages/msgtextmapping.h"
#include "pages/parampagedata.h"
#include "pages/timermapping.h"
#include "pages/wordmathmapping.h"

CBlockFamilyTable::CBlockFamilyTable() {
    const auto row = [this](int nOrder, std::vector<const char*> names, SheetKind kind = kBlockSheet) {
        m_rows.push_back({nOrder, std::move(names), kind, nullptr});
    };
    row(1, {"CBlockIn", "CBlockOut", "CBlockShift", "CBlockOpenX", "CBlockFlag", "CBlockAnalogIn",
            "CBlockAnalogOut", "CBlockAnalogFlag", "CBlockFKey"});
    row(2, {"CBlockHigh", "CBlockLow"});
    row(3, {"CBlockMake", "CBlockAContact"}, kLadderSheet);
    row(4, {"CBlockRelayCoil", "CBlockAOutLAD"}, kLadderSheet);
    row(5, {"CBlockLogic"});
    row(6, {"CBlockDPR", "CBlockDDR", "CBlockPLR", "CBlockCPG"});
    row(7, {"CBlockRPR", "CBlockMPLR", "CBlockAPG", "CBlockRG"});
    row(8, {"CBlockSLS"});
    row(9, {"CBlockMFS"});
    row(10, {"CBlockWT"});
    row(11, {"CBlockYT"});
    row(12, {"CBlockAC"});
    row(13, {"CBlockSW", "CBlockAFILTER", "CBlockLOG", "CBlockSQRT", "CBlockPOW2", "CBlockEXP", "CBlockFIX",
             "CBlockROUND", "CBlockSIN", "CBlockCOS", "CBlockTAN", "CBlockCOT", "CBlockSEC", "CBlockCSC"});
    row(14, {"CBlockQUAD"});
    row(15, {"CBlockCOUNTER", "CBlockENCODER"});
    row(16, {"CBlockHCOUNTER"});
    row(17, {"CBlockTHTRG"});
    row(18, {"CBlockAMUX", "CBlockAMATH"});
    row(19, {"CBlockAVGVAL"});
    row(20, {"CBlockMAXMIN", "CBlockROL", "CBlockROR", "CBlockSHL", "CBlockSHR", "CBlockRAND", "CBlockMOD",
             "CBlockREM", "CBlockWORD2BIT"});
    row(21, {"CBlockANDM", "CBlockORM", "CBlockNOTM", "CBlockNANDM", "CBlockNORM", "CBlockXORM"});
    row(22, {"CBlockARAMP"});
    row(23, {"CBlockPI"});
    row(24, {"CBlockPWM"});
    // Any other analog block: comparator, threshold trigger, amplifier, watchdog, differential trigger.
    row(25, {"CBlockAnalog"});
    row(26, {"CBlockLR", "CBlockPR", "CBlockSREG", "CBlockTDT", "CBlockBCD", "CBlockBIN", "CBlockODD",
             "CBlockEVEN", "CBlockABS", "CBlockGCD", "CBlockLCM", "CBlockSEG"});
    row(27, {"CBlockMSGTEXT"});
    row(28, {"CBlockMATHERR"});
    row(29, {"CBlockMEM"});
    row(30, {"CBlockMW", "CBlockMR"});
    row(31, {"CBlockWIFI"});
    row(32, {"CBlockBoolean"});
    row(33, {"CBlockARRMXIV", "CBlockACMXIV", "CBlockCRC16", "CBlockSMC", "CBlockSMCE", "CBlockPTO",
             "CBlockPTOE"});
    row(34, {"CBlockUDC"});
    row(35, {"CBlockDataLog"});
}

void CBlockFamilyTable::SetMapping(int nOrder, std::shared_ptr<const IBlockFamilyMapping> pMapping) {
    for (Row& r : m_rows)
        if (r.nOrder == nOrder) r.pMapping = std::move(pMapping);
}

const CBlockFamilyTable::Row* CBlockFamilyTable::Find(const CBlockObj& block) const {
    for (const Row& r : m_rows)
        for (const char* pszName : r.classNames)
            if (block.IsKindOfClass(pszName)) return &r;
    return nullptr;
}

CBlockFamilyTable BuildFamilyTable() {
    CBlockFamilyTable table;
    table.SetMapping(FamilyRow::kOperandElements, std::make_shared<COperandElementMapping>());
    table.SetMapping(FamilyRow::kStatusBlocks, std::make_shared<CStatusBlockMapping>());
    table.SetMapping(FamilyRow::kBasicLogic, std::make_shared<CBasicLogicMapping>());
    for (int nRow : {FamilyRow::kSingleTimeTimers, FamilyRow::kTwoTimeTimers, FamilyRow::kStairwaySwitch})
        table.SetMapping(nRow, std::make_shared<CTimerMapping>());
    table.SetMapping(FamilyRow::kMultipleFunctionSwitch, std::make_shared<CTimerMapping>(true));
    table.SetMapping(FamilyRow::kWeeklyTimer, std::make_shared<CWeeklyTimerMapping>());
    table.SetMapping(FamilyRow::kYearlyTimer, std::make_shared<CYearlyTimerMapping>());
    table.SetMapping(FamilyRow::kStopWatchFamily, std::make_shared<CStopWatchMapping>());
    table.SetMapping(FamilyRow::kCounters, std::make_shared<CCounterMapping>());
    table.SetMapping(FamilyRow::kHoursCounter, std::make_shared<CHoursCounterMapping>());
    table.SetMapping(FamilyRow::kThresholdTrigger, std::make_shared<CThresholdTriggerMapping>());
    table.SetMapping(FamilyRow::kRelayGroup, std::make_shared<CMiscRelayMapping>());
    table.SetMapping(FamilyRow::kQuadratic, std::make_shared<CQuadMapping>());
    table.SetMapping(FamilyRow::kMaxMinFamily, std::make_shared<CMaxMinMapping>());
    table.SetMapping(FamilyRow::kMasks, std::make_shared<CMaskMapping>());
    table.SetMapping(FamilyRow::kMathError, std::make_shared<CMathErrMapping>());
    table.SetMapping(FamilyRow::kMemory, std::make_shared<CMemMapping>());
    table.SetMapping(FamilyRow::kMessageText, std::make_shared<CMessageTextMapping>());
    table.SetMapping(FamilyRow::kAstronomicalClock, std::make_shared<CAstroClockMapping>());
    table.SetMapping(FamilyRow::kAverageValue, std::make_shared<CAvgValMapping>());
    table.SetMapping(FamilyRow::kBoolean, std::make_shared<CBooleanMapping>());
    table.SetMapping(FamilyRow::kAnalogMathMux, std::make_shared<CAMathMuxMapping>());
    table.SetMapping(FamilyRow::kDataArrayGroup, std::make_shared<CARRMXIVMapping>());
    table.SetMapping(FamilyRow::kDataLog, std::make_shared<CDataLogMapping>());
    table.SetMapping(FamilyRow::kAnalogRamp, std::make_shared<CAnalogMapping>());
    table.SetMapping(FamilyRow::kPIController, std::make_shared<CAnalogMapping>());
    table.SetMapping(FamilyRow::kPWM, std::make_shared<CAnalogMapping>());
    table.SetMapping(FamilyRow::kAnalogComparators, std::make_shared<CAnalogMapping>());
    table.SetMapping(FamilyRow::kModbus, std::make_shared<CModbusMapping>());
    table.SetMapping(FamilyRow::kWifi, std::make_shared<CWifiMapping>());
    table.SetMapping(FamilyRow::kUdc, std::make_shared<CUdcMapping>());
    return table;
}

void FillReference(const CBlockObj& block, int k, const CDorvaDoc& doc, bool bOnFromUseFlag, int nParamWord,
                   ReferenceGroup& group) {
    const int i = k - 1;
    group.pRefBlock = block.m_pRefBlock[i];
    group.bOn = bOnFromUseFlag ? block.m_bUseRef[i] : (block.m_pRefBlock[i] ? 1 : 0);
    group.bAvailable = doc.CountReferableBlocks(block.m_nNumber) >= 1 ? 1 : 0;
    group.nParam = nParamWord;
}

void WriteReference(CBlockObj& block, int k, const ReferenceGroup& group, int& nParamWord) {
    const int i = k - 1;
    block.m_bUseRef[i] = group.bOn;
    block.m_pRefBlock[i] = group.pRefBlock;
    nParamWord = group.nParam;
}

namespace {
size_t GroupCount(const std::vector<ReferenceGroup>& refs, int nGroups) {
    return nGroups < 0 ? refs.size() : std::min(refs.size(), size_t(nGroups));
}
}  // namespace

void FillReferenceGroups(const CBlockObj& block, const CDorvaDoc& doc, std::vector<ReferenceGroup>& refs,
                         int nGroups) {
    for (size_t k = 0; k < GroupCount(refs, nGroups); ++k)
        FillReference(block, int(k) + 1, doc, false, 0, refs[k]);
}

void WriteReferenceGroups(CBlockObj& block, const std::vector<ReferenceGroup>& refs, int nGroups) {
    for (size_t k = 0; k < GroupCount(refs, nGroups); ++k) {
        int nUnused = 0;
        WriteReference(block, int(k) + 1, refs[k], nUnused);
    }
}
