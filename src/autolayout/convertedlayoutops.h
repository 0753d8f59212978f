#pragma once

#include <QPoint>
#include <memory>

#include "autolayout/netroutes.h"
#include "autolayout/pairseparation.h"
#include "autolayout/separationeditor.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;

// What the layout of a converted ladder needs of the conversion and of the
// editor that owns the new document: the conversion's blocks by number, the
// line drawn between two pins inside a wiring pass, the separation of the
// lines, and the view's scroll sizes. The view implements it; nothing here
// knows a view or a widget.
class IConvertedLayoutOps {
public:
    virtual ~IConvertedLayoutOps() = default;

    virtual CDorvaDoc& Doc() const = 0;
    // The block the conversion knows by the number; null for none.
    virtual CBlockObj* FindBlock(int nNumber) const = 0;
    // The view's scroll sizes after the page grid changed.
    virtual void UpdateScrollSizes() = 0;
    // Opens a wiring pass for the lines drawn until the hold ends (inside an
    // open one: nothing changes).
    virtual std::unique_ptr<ISeparationEditor::WiringHold> BeginWiring() = 0;
    // A line between two given pins without any check, as the editor draws
    // it; bDotsAtOutputLater: the separation follows and marks the dots at
    // the outputs.
    virtual CConnectLineObj* CreateLineBetweenPins(QPoint pt1, CBlockObj* pBlock1, int nPin1, QPoint pt2,
                                                   CBlockObj* pBlock2, int nPin2,
                                                   bool bDotsAtOutputLater) = 0;
    // Replaces every line that runs across a block by a connector pair; the
    // routes try the verticals the search names, the pairs fed as asked.
    virtual int SeparateCrossingLines(TrackSearch search, CPairSeparation::PairFeeding feeding) = 0;
};
