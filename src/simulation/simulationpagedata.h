#pragma once

#include <QString>

// The fields of the "Simulation" page that the block sheets fill before the
// page opens and read back, and the rules its controls follow.
struct SimulationPageData {
    int nType = 0;  // block type code: 600, 601, 611, 700, 701 digital; 608, 702 analog
    int nNumber = 0;
    int bAutoRange = 1;
    int nValue = 0;  // current value, or the frequency of a frequency input
    int nMinimum = 0;
    int nMaximum = 9999;
    int nKind = 3;  // SimInputKind; SIM_INPUT_FREQUENCY
    int bValueChanged = 0;
};

namespace SimulationPage {

// Which controls show and take input, and what the edits accept.
struct ControlStates {
    bool bRadiosVisible = true;
    bool bValueEnabled = true;    // "Current Value", its edit and spin
    bool bAutoBoxEnabled = true;  // "Automatic Range Of Values"
    bool bRangeEnabled = false;   // minimum and maximum with their labels and spins
    int nSpinMinimum = 0;
    int nSpinMaximum = 9999;
    int nMaxDigits = 4;
    bool bNegative = false;
    int nShiftUp = 0;  // pixels the analog layout moves the rest up
};

// 608 analog input, 702 analog contact.
bool IsAnalogType(int nType);
ControlStates StatesOf(const SimulationPageData& data);
// An edit's value as the page keeps it: an analog input (608) is limited to
// -32767..32767, other blocks keep what was typed.
int ClampEditValue(int nType, int nValue);
// The tooltip text: the format's two numbers, the smaller first.
QString NumberBetween(const QString& strFormat, int a, int b);

}  // namespace SimulationPage
