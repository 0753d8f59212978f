#pragma once

#include "view/blockparamrecords.h"

class CBlockObj;
class CDorvaDoc;

// What a parameter record writes into a block of each family: the rows of
// the apply handler's class dispatch, one function per row. Each writes
// only the fields its family's record carries for the block.
namespace BlockParamWriters {

void ApplyTimer(CBlockObj& b, const GeneralBlockParams& r);
void ApplyTwoTimeTimer(CBlockObj& b, const GeneralBlockParams& r);
void ApplyStairway(CBlockObj& b, const GeneralBlockParams& r);
void ApplyMultiFunctionSwitch(CBlockObj& b, const GeneralBlockParams& r);
void ApplyWeeklyTimer(CBlockObj& b, const WeeklyTimerParams& r);
void ApplyYearlyTimer(CBlockObj& b, const GeneralBlockParams& r);
void ApplyAstroClock(CBlockObj& b, const GeneralBlockParams& r);
void ApplyStopwatch(CBlockObj& b, const GeneralBlockParams& r);
void ApplyQuadratic(CBlockObj& b, const GeneralBlockParams& r);
void ApplyCounter(const CDorvaDoc& doc, CBlockObj& b, const GeneralBlockParams& r);
void ApplyThresholdTrigger(CBlockObj& b, const GeneralBlockParams& r);
void ApplyAverage(CBlockObj& b, const GeneralBlockParams& r);
bool IsMask(const CBlockObj& b);
void ApplyWordFunction(CBlockObj& b, const GeneralBlockParams& r);
void ApplyMathError(CBlockObj& b, const GeneralBlockParams& r);
void ApplyMemory(CBlockObj& b, const GeneralBlockParams& r);
void ApplyDataArray(CBlockObj& b, const GeneralBlockParams& r);
void ApplyUdc(CBlockObj& b, const GeneralBlockParams& r);
void ApplyDataLog(CBlockObj& b, const GeneralBlockParams& r);
void ApplyAnalogMath(CBlockObj& b, const AnalogBlockParams& r);
void ApplyAnalog(CBlockObj& b, const AnalogBlockParams& r);
void ApplyRelay(CBlockObj& b, const MiscBlockParams& r);
void ApplyWifi(CBlockObj& b, const MiscBlockParams& r);
void ApplyBoolean(CBlockObj& b, const MiscBlockParams& r);
void ApplyModbus(CBlockObj& b, const ModbusBlockParams& r);

}  // namespace BlockParamWriters
