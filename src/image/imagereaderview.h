#pragma once

#include <QPoint>
#include <memory>
#include <vector>

class CBlockObj;
class CConnectLineObj;

// What the upload reader needs of the diagram view of the new document: it
// makes every object through the view's factory and draws every connection
// as two clicks of connect mode, so that the rebuilt diagram obeys the same
// rules as one the user draws. The view's editing logic implements it.
class IImageReaderView {
public:
    virtual ~IImageReaderView() = default;

    // A new object of the type's class, sized, not numbered and in no list;
    // null when it could not be made.
    virtual std::unique_ptr<CBlockObj> CreateBlockByType(int nType) = 0;
    // One click of connect mode at a point of the diagram: the first click on
    // a pin starts a connection, the second one on another pin completes it
    // (or the view refuses it and no line is made).
    virtual void ConnectStep(QPoint pt) = 0;
    // Drops a connection that the clicks left half made.
    virtual void CancelConnection() = 0;
    // The lines with the block at either end.
    virtual int LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const = 0;
    // Takes every line out of the document: the wiring begins anew.
    virtual void RemoveLines() = 0;
    // Replaces every line that runs across a block by a connector pair.
    virtual int SeparateCrossingLines() = 0;
    // The switch that makes every completed connection take an undo snapshot.
    virtual int UndoOnConnect() const = 0;
    virtual void SetUndoOnConnect(int bOn) = 0;
    // The document's extent changed: the view takes its new scroll sizes.
    virtual void UpdateScrollSizes() = 0;
};
