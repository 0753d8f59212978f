#pragma once

#include <QString>
#include <memory>

#include "simulation/simulationpagedata.h"

class CBlockObj;
class CDorvaDoc;
class CParamPageData;

// A block's property sheet as the block properties bridge sees it: the
// comment page's text, the type page's members (with the second pages of the
// weekly timer), the simulation page's fields, and running it. The block
// sheet widget implements it; tests use a fake that holds the same pages.
class IBlockSheet {
public:
    virtual ~IBlockSheet() = default;

    virtual QString& CommentText() = 0;
    // The type page; null for the types with the comment page only.
    virtual CParamPageData* TypePage() = 0;
    // Page i of a family with more type pages (the weekly timer's cam pages
    // are 1 to 3); null when there is none.
    virtual CParamPageData* ExtraPage(int nIndex) { return nullptr; }
    // The "Simulation" page; null when the sheet has none.
    virtual SimulationPageData* SimulationPage() = 0;
    virtual void SetBlockNumber(int nNumber) = 0;
    // Runs the sheet modally; true on OK, when the pages' members hold what
    // the user confirmed (their data exchange and OK have run).
    virtual bool DoModal() = 0;
};

// What the bridge reads and writes of the ladder element sheet: the operand
// page's operand, the coil's element number and the type code.
struct LadderPageData {
    int nOperand = 0;
    int nElementNumber = 0;
    int nType = 0;
};

// The ladder element sheet (`CPropShLadIO`) as the bridge sees it.
class ILadderSheet {
public:
    virtual ~ILadderSheet() = default;

    virtual QString& CommentText() = 0;
    // The "Simulation" page; null when the sheet has none.
    virtual SimulationPageData* SimulationPage() = 0;
    virtual LadderPageData& LadderPage() = 0;
    virtual bool DoModal() = 0;
};
