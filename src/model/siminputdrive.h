#pragma once

class CBlockObj;
class CDorvaDoc;
struct ViewContext;

// Driving a simulated digital input by hand. The diagram's clicks and the
// Inputs panel share these, so that both change an input the same way.
namespace SimInputDrive {

// An input or function key block of a function block diagram takes the
// value (0 or 1) on its output and input, marked changed for the next scan.
void DriveInputBlock(CBlockObj& block, int nValue);

// The operand of ladder contacts is switched on or off: every make contact
// naming it closes when on, every break contact when off, and each passes
// its input while closed.
void DriveContactOperand(CDorvaDoc& doc, int nOperand, bool bOn);

// Whether a contact's operand is on, as the contact's state shows it.
bool IsContactOperandOn(const CBlockObj& contact);

// Whether a ladder's input operand is on, as the contacts naming it show it
// (the drive switches them all alike); off when no contact names it.
bool IsOperandOn(const ViewContext& view, int nOperand);

}  // namespace SimInputDrive
