#pragma once

#include <QString>
#include <vector>

// What the block property sheet decides by the block's type code: the type
// page, the help topic, the extra height of the "Current Parameter Value"
// group, the simulation page, and the texts it sets on the type page.
namespace SheetTable {

// The class name of the type page of a type code, null for the types with
// the comment page only. A message text (810) takes the newer page from
// series byte 0x51 on.
const char* TypePageClass(int nType, bool bNewerSeries);
// The type page also receives the type code.
bool PageReceivesType(int nType);
// The weekly timer (410) has a general page and three cam pages.
constexpr int kWeeklyTimer = 410;
constexpr int kWeeklyCamPages = 3;

// Inputs, cursor keys, analog inputs and function keys add the "Simulation" page.
bool HasSimulationPage(int nType);
// The simulation page is sized from the type page (inputs, analog inputs, function keys).
bool SizesSimulationPage(int nType);

// The help id of the Help button; 1052 for a code the table does not list.
int HelpId(int nType);

// The pixels the sheet grows for the type page's value group in simulation:
// 50 for 408 and 409, 30 for the other types whose page has the group, 0
// for the types without one.
int ValueGroupHeight(int nType);

// English caption of group 1007 on the single-time timer page; empty for other types.
QString TimerGroupCaption(int nType);

// Chinese titles of the pages (keys of the Chinese text map).
constexpr int kTypePageTitleKey = 1423;
constexpr int kWeeklyGeneralTitleKey = 175;
constexpr int kCamTitleKeys[kWeeklyCamPages] = {146, 148, 149};
constexpr int kCommentTitleKey = 170;
constexpr int kSimulationTitleKey = 32802;

// One Chinese control text of the type page: the control, and the key of the
// Chinese text map or, with bStringTable, the id of the Chinese string table.
struct ControlText {
    int nControl;
    int nKey;
    bool bStringTable = false;
};
// The Chinese control texts of a type's page, in the order they are set.
std::vector<ControlText> ChineseControlTexts(int nType, bool bNewerSeries);

}  // namespace SheetTable
