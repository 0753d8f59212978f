#pragma once

#include <QString>
#include <vector>

class CBlockObj;
class CDorvaDoc;

// What the Inputs and Outputs panels show: one entry per control, in panel
// order, each bound to its block (in a ladder diagram to the first contact
// met of its operand, which stands for every contact of that operand).
struct SimPanelEntry {
    enum Kind : int {
        KIND_BUTTON,          // switch or momentary input, function key
        KIND_VALUE_EDIT,      // frequency or analog input: label and value edit
        KIND_LAMP,            // output
        KIND_READ_ONLY_VALUE  // analog output: label and read-only value
    };
    CBlockObj* pBlock = nullptr;
    int nNumber = 0;     // block number, or the contact operand in a ladder diagram
    int nControlId = 0;  // 600 input, 611 function key, 608 analog input, 605 output, 609 analog output
    QString strCaption;  // "I0", "F1", "AI0", "Q0", "AQ0"
    Kind nKind = KIND_BUTTON;
};

namespace SimPanel {

// Analog inputs 4000..4007, function keys, inputs 100..115, each group by
// ascending number (ladder: contact operands).
std::vector<SimPanelEntry> CollectInputBlocks(const CDorvaDoc& doc);
// Analog outputs 4230..4233, then outputs 600..607, each by ascending number.
std::vector<SimPanelEntry> CollectOutputBlocks(const CDorvaDoc& doc);

// The SimInputKind the entry's input acts by: the block's, or in a ladder
// diagram that of its operand's record (a switch without one).
int InputKind(const CDorvaDoc& doc, const SimPanelEntry& entry);
// Whether a button shows on: the input's output, or the contacts' operand.
bool IsInputOn(const CDorvaDoc& doc, const SimPanelEntry& entry);
// The value a value edit shows: the simulated value (ladder: the operand
// record's, else the contact's); for an analog output the shown word.
int ShownValue(const CDorvaDoc& doc, const SimPanelEntry& entry);
// Whether an output lamp is on.
bool IsOutputOn(const SimPanelEntry& entry);

// A click on a button: the input switches.
void ToggleInput(CDorvaDoc& doc, const SimPanelEntry& entry);
// Press (true) or release of a momentary button: a make button is on while
// pressed, a break button off. False for other kinds (the click then toggles).
bool PressInput(CDorvaDoc& doc, const SimPanelEntry& entry, bool bPressed);
// A value typed into a value edit: unchanged values do nothing; otherwise the
// input takes it and its range is updated, which clamps it.
void TypeValue(CDorvaDoc& doc, const SimPanelEntry& entry, int nValue, bool bSimulating);

}  // namespace SimPanel
