#pragma once

#include <QPoint>
#include <cstdint>
#include <optional>

#include "platform/datetime.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;
class CScanLinks;

// Modes of the diagram view; blocks read them while drawing.
enum EditMode : int {
    MODE_SELECT = 0,
    MODE_PLACE_BLOCK = 1,
    MODE_CONNECT = 2,
    MODE_DRAG_BLOCKS = 3,
    MODE_DRAG_LINE = 4,
    MODE_RESIZE_BASE = 5,
    MODE_RUBBER_BAND = 6,
    MODE_INSERT_COMMENT = 8,
    MODE_DRAG_COMMENTS = 9,
    MODE_CUT_JOIN = 13,
    MODE_SIMULATION = 100,
};

// Run state of the simulation control bar.
enum SimRun : int { SIM_STOPPED = 0, SIM_SUSPENDED = 1, SIM_RUNNING = 2 };
// Step state: runs freely, step controls usable (stopped or suspended), a stepping run counts down.
enum SimStep : int { STEP_DISABLED = 0, STEP_ENABLED = 1, STEP_ACTIVE = 2 };

struct SimRunState {
    int nRunState = SIM_STOPPED;
    int nStepState = STEP_DISABLED;
    int nStepUnit = 0;  // selection of the step-unit list: 0 "Cycles", above 0 a time unit

    // Time runs for the time blocks: running without stepping, or stepping by a time unit.
    bool TimeRuns() const {
        return (nRunState == SIM_RUNNING && nStepState == STEP_DISABLED) ||
               (nStepState == STEP_ACTIVE && nStepUnit > 0);
    }
    // Running, or stepping in any unit (the hours counter and threshold trigger count then).
    bool RunsOrSteps() const { return nRunState == SIM_RUNNING || nStepState == STEP_ACTIVE; }
};

// What the blocks call on the simulation panels and the open parameter sheets
// while a diagram is simulated. The widget layer implements it; tests use fakes.
class ISimServices {
public:
    virtual ~ISimServices() = default;
    // Writes the block's current values into every open modeless sheet of that block.
    virtual void RefreshLiveValues(CBlockObj& block) = 0;
    // Runs the message-text blocks and opens, switches or closes the message display.
    virtual void ShowMessageTextsDisplay() = 0;
    // Shows the state of an input block on the Inputs panel.
    virtual void UpdateInputControl(CBlockObj& block) = 0;
    // Shows the state of an output block on the Outputs panel.
    virtual void UpdateOutputControl(CBlockObj& block) = 0;
};

// The line into each connector, kept by a command that adds and removes many
// lines and connectors at once, so that naming a connector does not search
// every line of the document.
class IConnectorLines {
public:
    // As CDorvaDoc::FindLineIntoConnector.
    virtual CConnectLineObj* LineInto(const CBlockObj* pConnector) const = 0;

protected:
    ~IConnectorLines() = default;
};

// The view that shows a document, as blocks see it while they are created,
// simulated and drawn. The view fills one per paint (and per edit command);
// nothing in the model finds a view on its own.
struct ViewContext {
    // Document of the view (the "active document"); may be null outside a view.
    CDorvaDoc* pDoc = nullptr;
    // Copy of the frame's simulated clock, taken at the start of the scan.
    SYSTEMTIME stSimNow{};
    // State of the simulation control bar.
    SimRunState sim;
    // Panels and sheets; null when nothing listens (headless runs).
    ISimServices* pServices = nullptr;
    // The document's numbers resolved for a scan (set by the scan); without
    // them the lookups below search the document.
    const CScanLinks* pLinks = nullptr;
    // Set while a command wiring the whole diagram runs; without it (and
    // without pLinks) the line into a connector is searched in the document.
    const IConnectorLines* pConnectorLines = nullptr;

    // Drawing state of the view.
    int nEditMode = MODE_SELECT;
    const CConnectLineObj* pCurLine = nullptr;
    std::optional<QPoint> ptCursor;  // mouse position in diagram units, when known

    // Diagram kind of the document (1 function block diagram, 2 ladder); 1 without a document.
    int DiagramKind() const;
    // Hardware code of the document; the application's default without a document.
    uint16_t HardwareType() const;
    // CDorvaDoc::FindObjectByNumber of the document; null without one.
    CBlockObj* FindObject(int nNumber) const;
    // The block an input whose source is the number reads, through connector
    // pairs (PairSource::BlockRead); null without a document. Everything a
    // block reads through an input is read off this block.
    CBlockObj* FindSource(int nNumber) const;
    // CDorvaDoc::CountNonConnectorObjects of the document; 0 without one.
    int CountNonConnectorObjects() const;
    // CDorvaDoc::FindLineIntoConnector of the document; null without one.
    CConnectLineObj* FindLineIntoConnector(const CBlockObj* pConnector) const;
};
