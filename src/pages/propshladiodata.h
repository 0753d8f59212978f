#pragma once

#include <QString>

#include "view/blockparamrecords.h"

class CBlockObj;
class CDorvaDoc;
class CPropPageLadIOData;
struct SimulationPageData;

// What Apply of the ladder element sheet (`CPropShLadIO`) decides without
// widgets: the record it sends to the view for the element.
namespace LadderSheetApply {

// The element's sheet has a "Simulation" page: its reference is an input, a
// function key or an analog input.
bool HasSimulationPage(int nReference);

// Builds the record of one Apply: the comment; for an input or function key
// (with a simulation page) the page's values normalised as OK does; for an
// analog input the values limited to its consumers' range, stored in the
// document's record of the input and its range refreshed; then the selected
// entry parsed into the page's current reference, which the record carries.
// The page's values are left as normalised (the sheet shows them) and its
// changed flag is cleared. The kind of input is that of the reference before
// the parse. The record names the element by its number.
IoBlockParams BuildRecord(CDorvaDoc& doc, CBlockObj& element, const QString& strComment,
                          SimulationPageData* pSim, CPropPageLadIOData& page, bool bSimulating);

}  // namespace LadderSheetApply
