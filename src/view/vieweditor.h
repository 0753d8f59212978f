#pragma once

#include <QColor>
#include <QPoint>
#include <array>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "blocks/msgprioritytable.h"
#include "model/connectlineobj.h"
#include "model/diagramrect.h"
#include "model/viewcontext.h"
#include "view/editoperations.h"
#include "view/pinlabeltable.h"
#include "view/viewhost.h"

class CBlockComment;
class CBlockObj;
class CDorvaDoc;
class MoveStepRecord;

// Buttons and keys held during a mouse event.
struct MouseKeys {
    bool bLeft = false;  // the left button is held
    bool bCtrl = false;  // Ctrl is held
};

// The editing state of one diagram view and its edit-mode machine: the mode,
// the current objects, the three selection lists, the rubber band, the
// connection in progress, and the handlers that turn mouse and key input into
// edits of the document. It knows no widget: the view passes document points
// in and gets repaints, capture and cursors through IViewHost.
class CViewEditor {
public:
    CViewEditor(CDorvaDoc& doc, IViewHost& host);
    ~CViewEditor();

    CViewEditor(const CViewEditor&) = delete;
    CViewEditor& operator=(const CViewEditor&) = delete;

    CDorvaDoc& Doc() const { return m_doc; }
    // Operations of the modes' own features; null restores the defaults.
    void SetOperations(IEditOperations* pOps);
    IEditOperations& Ops() const { return *m_pOps; }

    // ---- Initial update: labels and message-text priorities.
    void OnInitialUpdate(const CPinLabelTable::StringLoader& loader = {});
    const CPinLabelTable& Labels() const { return m_labels; }
    // Message-text priorities 0..15 in use by CBlockMSGTEXT blocks of the
    // document. Rebuild it from the document before a priority is taken: paste,
    // undo and conversion change the blocks behind its back.
    MsgPriorityTable& MsgPriorities() { return m_msgPriorities; }

    // ---- Mouse and keys (points in document units).
    // bInClient: the point lies in the client rectangle.
    void OnLButtonDown(QPoint pt, MouseKeys keys, bool bInClient = true);
    void OnLButtonUp(QPoint pt, MouseKeys keys);
    void OnLButtonDblClk(QPoint pt, MouseKeys keys);
    void OnRButtonDown(QPoint pt, MouseKeys keys);
    void OnRButtonUp(QPoint pt, MouseKeys keys);
    // ptDevice is the point in scroll coordinates; bInside: strictly inside the client area.
    void OnMouseMove(QPoint pt, QPoint ptDevice, MouseKeys keys, bool bInside);
    // nKey is a Qt::Key code.
    void OnKeyDown(int nKey, bool bCtrl);

    // ---- Mode commands.
    // Palette pick: nPickMode 1 arms nType for placing, 0 cancels.
    void OnToolChanged(int nPickMode, int nType);
    void OnConnect();
    // Selection (Esc in menus); the context-menu item does the same without the repaint.
    void OnSelection(bool bRepaint = true);
    void CancelConnect();
    // Ends a drag under way (of the selection, a line, a line's end, the
    // rubber band, the selection in place mode) as a left release on nothing
    // would, for whatever comes before the release: a command, a key, the
    // right button, the view losing the mouse. The release of that press then
    // does nothing. Nothing outside a drag.
    void EndDrag();
    // A click in cut/join mode (and Separate): the line under the point is cut
    // into a connector pair, or joined when it ends at a connector; a
    // connector under the point is joined.
    void CutJoinClick(QPoint pt);

    // Forgets every pointer into the document (current objects, selections,
    // marks, the connection in progress): for when the document's lists are
    // rebuilt, as undo and redo do.
    void ForgetDocumentObjects();

    // ---- Selection model.
    int ClickSelect(QPoint pt, bool bCtrl);
    void RubberBandSelect();
    void SelectAttachedLines(CBlockObj& block);
    // 0 everything, 1 lines, 2 blocks, 3 comments.
    void DeselectAll(int nKind = 0);
    bool IsBlockSelected(const CBlockObj* pBlock, bool bByNumber = false) const;
    bool IsLineSelected(const CConnectLineObj* pLine) const;
    bool IsCommentSelected(const CBlockComment* pComment) const;
    void SelectBlock(CBlockObj& block);
    void SelectLine(CConnectLineObj& line);
    void SelectComment(CBlockComment& comment);
    void UnselectBlock(CBlockObj& block);
    void UnselectLine(CConnectLineObj& line);
    void UnselectComment(CBlockComment& comment);
    const std::vector<CBlockObj*>& SelectedBlocks() const { return m_selBlocks; }
    const std::vector<CConnectLineObj*>& SelectedLines() const { return m_selLines; }
    const std::vector<CBlockComment*>& SelectedComments() const { return m_selComments; }

    // ---- Lookups shared by the view's features.
    CBlockObj* FindBlockByNumber(int nNumber) const;
    // Empties the array, then appends every line with the block at either end.
    int LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const;
    // 1: the move marks of the lines; 0: the visit marks of the blocks and the power rail.
    void ClearMarks(int nWhich);
    bool IsLineMarked(const CConnectLineObj* pLine) const { return m_movedLines.count(pLine) != 0; }
    void MarkLine(const CConnectLineObj* pLine) { m_movedLines.insert(pLine); }
    CBlockObj* HitSelectedBlock(QPoint pt) const;
    CBlockObj* HitSelectedBlockPins(QPoint pt) const;
    CConnectLineObj* HitSelectedLine(QPoint pt) const;
    CBlockComment* HitSelectedComment(QPoint pt) const;
    // The ladder power rail when the point lies in it widened by 7 left and right.
    CBlockObj* HitPowerRail(QPoint pt) const;
    CBlockObj* PowerRail() const;
    // Pin slot of the block under the point (inputs first), or -1.
    int PinUnderPoint(const CBlockObj& block, QPoint pt) const;

    // ---- Moving (arrow keys and drags).
    void MoveSelection(int dx, int dy, int nKey);
    // How far the selection, with the lines a move of it takes along, lies
    // past the move rule's margins on each side (left, top, right, bottom;
    // MoveRoom), the worst of its objects: positive where one lies past.
    using Overrun = std::array<int, 4>;
    Overrun SelectionOverrun() const;
    // Takes the step recorded before it back when it took some object
    // further past a margin than that object lay before the step.
    void KeepSelectionInside(const MoveStepRecord& step);
    // One step of a drag or an arrow key: moves the selection from m_ptLast
    // to pt, kept inside as above.
    void MoveSelectionInside(QPoint pt, int nKey);
    void OffsetLine(CConnectLineObj& line, int dx, int dy, bool bInnerOnly);
    // A selected block or comment lies away from its drag start.
    bool SelectionMoved() const;

    // ---- The context blocks see while they are drawn or created.
    ViewContext MakeContext() const;
    // What a wiring pass keeps of the lines into connectors, while one runs.
    const IConnectorLines* m_pConnectorLines = nullptr;

    // ---- View state (fields the view's features share).
    int m_nEditMode = MODE_SELECT;
    int m_nArmedType = 0;
    int m_nConnectStep = 0;
    int m_bPinDrag = 0;
    CConnectLineObj m_lineInProgress;
    int m_nVerdict = 0;
    CBlockObj* m_pCurBlock = nullptr;
    CConnectLineObj* m_pCurLine = nullptr;
    CBlockComment* m_pCurComment = nullptr;
    // Which end of the current line a drag moves: 1 the second, -1 the first, 0 none.
    int m_nEndSelector = 0;
    int m_bHitBlock = 1;
    int m_bHitLine = 1;
    int m_bHitComment = 1;
    DiagramRect m_rcBand;
    QPoint m_ptLast;
    QPoint m_ptLastDown;
    int m_nSegment = 0;
    int m_nSegmentKind = 0;
    // A press on a line took the segment above: a drag of the line moves that
    // segment however far the mouse goes per move.
    bool m_bSegmentHeld = false;
    // The line whose dragged end snapped back: drawn selected in magenta until the next press.
    const CConnectLineObj* m_pSnappedBackLine = nullptr;
    QColor m_crBackground{180, 180, 180};
    QColor m_crWire{0, 0, 0};

private:
    bool InConnectState() const { return m_nEditMode == MODE_CONNECT || m_bPinDrag; }
    void Repaint() { m_host.InvalidateView(); }
    // Starts an end drag of the line when a pin of one of its end blocks lies under the point.
    void ArmLineEndDrag(CConnectLineObj& line, CBlockObj* pBlock, QPoint pt);
    // The segment of the line under the press, held for the drag that follows.
    void HoldSegmentAt(const CConnectLineObj& line, QPoint pt);
    void ClearLineEndDrag();
    // Left press in simulation mode; double-click and right-press helpers.
    bool SimulationClick(QPoint pt);
    void SimulationRelease(QPoint pt);
    void RightPressSelecting(QPoint pt);
    void RightPressResting(QPoint pt);
    // Right press in a selecting mode: the object under the point, when there
    // is one, keeps its selection or becomes the only selected and current object.
    template <class T>
    bool RightPressTakes(T* pHit, T*& pCur, int& bHit);
    // Right press in a resting mode, for one kind (1 lines, 2 blocks, 3 comments).
    template <class T>
    void RightPressKind(T* pHit, T*& pCur, int& bHit, int nKind, bool bKeepSelection);
    bool IsSelected(const CBlockObj* p) const { return IsBlockSelected(p); }
    bool IsSelected(const CConnectLineObj* p) const { return IsLineSelected(p); }
    bool IsSelected(const CBlockComment* p) const { return IsCommentSelected(p); }
    void Select(CBlockObj& block) { SelectBlock(block); }
    void Select(CConnectLineObj& line) { SelectLine(line); }
    void Select(CBlockComment& comment) { SelectComment(comment); }
    // Ends a line drag: the left release in MODE_DRAG_LINE at its point,
    // or, without a point, a drag ended otherwise, as a release on nothing.
    void EndLineDrag(std::optional<QPoint> pt);
    // The release of a drag of the selection in place mode.
    void FinishPlaceModeDrag();
    // Toggles one block's or one line's selection (Ctrl+click).
    void ToggleBlock(CBlockObj& block);
    void ToggleLine(CConnectLineObj& line);
    void ToggleComment(CBlockComment& comment);
    // A drag begins: the selection's start positions, and no marked lines yet.
    void SaveDragStarts();
    // A drag under way that a left release ends; false once something else ended it.
    bool InDrag() const;

    CDorvaDoc& m_doc;
    IViewHost& m_host;
    IEditOperations m_defaultOps;
    IEditOperations* m_pOps = &m_defaultOps;
    CPinLabelTable m_labels;
    MsgPriorityTable m_msgPriorities;
    std::vector<CBlockObj*> m_selBlocks;
    std::vector<CConnectLineObj*> m_selLines;
    std::vector<CBlockComment*> m_selComments;
    std::unordered_set<const CConnectLineObj*> m_movedLines;
    // A left press whose release has not come yet.
    bool m_bLeftHeld = false;
    // The drag of that press has ended before its release, which does nothing then.
    bool m_bReleaseTaken = false;
};
