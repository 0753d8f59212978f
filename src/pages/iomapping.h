#pragma once

#include <QString>

#include "model/dorvadoc.h"
#include "pages/blockfamilymapping.h"

struct SimulationPageData;
class ILadderSheet;

// The field mapping of the elements that stand for operands: FBD inputs,
// outputs, shift-register bits, open connectors, flags, analog inputs,
// outputs and flags and function keys; the status blocks High and Low; the
// basic logic blocks; and the ladder contacts and coils.

// An operand element's kind: its block class's type code, the base of its
// block numbers, the operands per module (0 without modules) and the prefix
// characters its operand text starts with.
struct OperandElementKind {
    int nType;
    int nBase;
    int nStride;
    int nPrefixChars;
};
// The kind of a type code (600, 602, 605 to 611 but 603, 604); null for any other.
const OperandElementKind* OperandElementKindOf(int nType);
// The operand number of an operand text with its module text: the number
// after the prefix (a shift-register bit "S1.3" gives 16 + 3), plus the
// module index times the stride for the kinds with modules (a module text
// that is no module name adds nothing). No digits read as 0.
int ParseOperandText(const OperandElementKind& kind, const QString& strOperand, const QString& strModule);

// The simulation settings of an input after OK or Apply: a frequency input
// with automatic range takes 0 .. 9999; a maximum below the minimum is
// swapped with it; the value is clamped into the range.
void NormaliseSimulationValues(int bAutoRange, int nKind, int& nValue, int& nMinimum, int& nMaximum);

// Row 1: CConstantsIOPar or CConstantsPar with the Simulation page of inputs,
// analog inputs and function keys. OK renumbers the element, relinks its
// lines and removes the message-text fields that showed it.
class COperandElementMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Row 2: High and Low, the comment page only.
class CStatusBlockMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj&, IBlockSheet&, const CDorvaDoc&, bool) const override {}
    void WriteBack(CBlockObj&, IBlockSheet&, IBlockPropertiesHost&) const override {}
};

// Row 5: the basic logic blocks, their name on CBasicFunPar.
class CBasicLogicMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

// Rows 3 and 4: ladder contacts and coils on the ladder element sheet. Their
// comments and simulation settings live per operand in the document.
namespace LadderMapping {
// Fills the sheet of a contact (700 to 702) or coil (703 to 705).
void Fill(const CBlockObj& element, ILadderSheet& sheet, const CDorvaDoc& doc, bool bModeless);
// After OK of a modal sheet: the document's maps, the element's operand,
// the message-text fields of an operand no element uses any more.
void WriteBack(CBlockObj& element, ILadderSheet& sheet, IBlockPropertiesHost& host);
// The operand kinds the comment and simulation maps know.
bool IsInputOperand(int nOperand);        // I, 100 .. 355
bool IsFunctionKeyOperand(int nOperand);  // F, 1300 .. 1304
bool IsAnalogInputOperand(int nOperand);  // AI, 4000 .. 4127
// The simulation settings of a contact on an analog input after OK or Apply:
// limits swapped when reversed and the value clamped; then the range of the
// input's consumers (automatic range: theirs, or 0 .. 1000 when they impose
// none; else the user's range narrowed to theirs), the value clamped again.
void NormaliseAnalogSimulation(const CDorvaDoc& doc, CBlockObj& element, SimulationPageData& sim);
// The page's values as the document's record of a simulated ladder input.
SimSettingRecord SimRecordOf(const SimulationPageData& sim);
}  // namespace LadderMapping
