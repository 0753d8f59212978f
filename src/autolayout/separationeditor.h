#pragma once

#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

#include "model/viewcontext.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;
class CWiringPass;

// What the separation of a whole diagram's lines into connector pairs needs
// of the editor that owns the document: its connect steps and their wiring
// pass, the cut of one line into a pair, the lines at a pin and the junction
// dots, the selection, and the move rule's room. The view implements it;
// nothing here knows a view or a widget.
class ISeparationEditor {
public:
    virtual ~ISeparationEditor() = default;

    virtual CDorvaDoc& Doc() const = 0;
    // What drawing reads of the view: how blocks measure their texts.
    virtual ViewContext MakeContext() const = 0;
    // The ladder's power rail, which no pair's route is judged from.
    virtual CBlockObj* PowerRail() const = 0;

    // Held while the connect steps share the indexes of one wiring pass.
    class WiringHold {
    public:
        virtual ~WiringHold() = default;
    };
    // Opens a wiring pass for a separation (inside an open one: nothing
    // changes) and begins the separation's deselection afresh.
    virtual std::unique_ptr<WiringHold> BeginSeparationWiring() = 0;
    // The indexes of the open wiring pass; null outside a pass.
    virtual CWiringPass* OpenWiringPass() const = 0;

    // Whether each pair takes an undo snapshot of its own.
    virtual bool TakesUndoOnConnect() const = 0;
    // Whether both connectors of one more pair fit in the document.
    virtual bool HasRoomForPair() = 0;
    // Tells the user that no more connectors fit, and ends what the mouse was doing.
    virtual void RefuseForLackOfConnectors() = 0;
    // The line becomes the current and selected one, as a click on it makes it.
    virtual void MakeLineCurrent(CConnectLineObj& line) = 0;
    // Replaces the line by a connector pair, as the cut of one line does.
    virtual void SeparateConnection(CConnectLineObj& line) = 0;

    // The block is in the document's object list, or is the power rail.
    virtual bool IsLiveBlock(const CBlockObj* pBlock) const = 0;
    // The lines at a pin of a block, into the buffer given; their count.
    virtual int LinesOfPin(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock, int nPin) const = 0;
    // Drops the junction dots of the lines that no longer join two lines.
    virtual void PruneJunctions(const std::vector<CConnectLineObj*>& lines) = 0;

    // The nearest position to the block's own inside the room the move rule
    // leaves it in a drawing area of that size (a block not yet connected:
    // without a label).
    virtual QPoint NearestInRoom(const CBlockObj& block, QSize area) const = 0;
};
