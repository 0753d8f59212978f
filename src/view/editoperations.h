#pragma once

#include <QPoint>
#include <optional>

class CBlockComment;
class CBlockObj;
class CConnectLineObj;

// The operations that the edit-mode machine calls inside a mode: placing a
// block, a connect step, finishing moves and line drags, comments, cut/join,
// properties, hover tips and the simulation's input handling. Each default
// does the least that keeps the machine consistent; the features that own
// these operations override them as they are built.
class IEditOperations {
public:
    virtual ~IEditOperations() = default;

    // A left press in place mode: a connection from the pin under the point,
    // or the placement of the armed block. False when the point lies outside
    // the drawing base (the mode then goes back to select).
    virtual bool PlaceBlockClick(QPoint pt) { return true; }
    // One connect step at the point (press and release in connect mode).
    virtual void ConnectStep(QPoint pt) {}
    // Drag of a selected line in MODE_DRAG_LINE with the button held: an end,
    // a segment or the whole line by (pt - ptLast).
    virtual void DragLine(QPoint pt, QPoint ptLast) {}
    // Moves the inner segments of a selected line while the selection moves.
    virtual void DragLineSegment(int dx, int dy, CConnectLineObj& line, int nKey) {}
    // Joins the moved lines at shared pins and recomputes their junction dots.
    virtual void MergeMovedLines() {}
    // The release that ends a block or comment drag (after the mode went to 0).
    virtual void FinishMove() {}
    // The release that ends a line drag (after the mode went to 0), at the
    // point; without one, a drag ended otherwise, as a release on nothing.
    virtual void FinishLineDrag(std::optional<QPoint> pt) {}
    // Scrolls while something is dragged near the window's edge.
    virtual void AutoScroll(QPoint ptDevice) {}
    // A comment at the point (insert-comment mode).
    virtual void InsertComment(QPoint pt) {}
    // Cut/join mode: cut a line into a connector pair, or join the pair of a connector.
    virtual void SeparateConnection(CConnectLineObj& line) {}
    virtual void JoinConnectorPair(CBlockObj& connector) {}
    // Property sheets of a block and of a comment.
    virtual void OpenBlockProperties(CBlockObj& block) {}
    virtual void OpenCommentProperties(CBlockComment& comment) {}
    // The balloon tip and live verdict of the point under the mouse.
    virtual void UpdateHoverTip(QPoint ptDoc, QPoint ptDevice) {}
    // Simulation: the value popup beside an analog input, analog contact or
    // frequency input; the message-texts display refresh.
    virtual void ShowAnalogValuePopup(CBlockObj& block) {}
    virtual void ShowMessageTextsDisplay() {}
};
