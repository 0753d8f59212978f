#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "autolayout/netroutes.h"
#include "autolayout/pairseparation.h"
#include "autolayout/separationeditor.h"
#include "containers/pointerset.h"
#include "model/loadhooks.h"
#include "model/pinhash.h"
#include "model/undostore.h"
#include "model/viewcontext.h"
#include "platform/object.h"
#include "view/clipsourcerecord.h"
#include "view/diagramclipboard.h"
#include "view/editoperations.h"
#include "view/movestep.h"
#include "view/viewcontextmenu.h"

class CBlockComment;
class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;
class CInsCommentsData;
class CPageLayoutData;
class CViewEditor;
class CWiringPass;
class IUiServices;
class IViewHost;
struct ElementQuota;

// The editing features of one diagram view: placing blocks and comments,
// connecting, moving, connector pairs, deletion, the clipboard and the view
// commands. It implements the operations that the edit-mode machine calls
// inside a mode, and the commands the view routes to it. Each feature keeps
// its code in source files of its own; this class holds only what they share.
class CViewEditOps : public IEditOperations, public IUndoViewRefresh, public ISeparationEditor {
public:
    CViewEditOps(CViewEditor& editor, IViewHost& host, IUiServices& ui);
    ~CViewEditOps() override;

    CViewEditOps(const CViewEditOps&) = delete;
    CViewEditOps& operator=(const CViewEditOps&) = delete;

    CViewEditor& Editor() const { return m_editor; }
    CDorvaDoc& Doc() const override;
    IViewHost& Host() const { return m_host; }
    IUiServices& Ui() const { return m_ui; }

    // Commands the view routes to the features; false when none of them owns the id.
    bool OnCommand(int nId);
    bool OnUpdateCommand(int nId, bool& bEnabled, bool& bChecked);

    // The text of a string id in the interface language, else the English one given.
    QString Text(int nId, const QString& strEnglish) const { return LoadText(nId, strEnglish); }

    // Texts of the string table by id (the interface language); without a
    // loader, or for an id it lacks, the features' English texts.
    void SetTextLoader(std::function<QString(int nId)> loader) { m_pfnLoadText = std::move(loader); }

    // ---- Placement
    // A press in place mode: a connection from a pin, or the armed block at the point.
    bool PlaceBlockClick(QPoint pt) override;
    // The placement rule: true when the point lies in the drawing base, moved
    // inside its margins (those of a block, or those of an object of pSize);
    // false after the beep and message 339 when it lies outside.
    bool ClampIntoBase(QPoint& pt, const QSize* pSize = nullptr);
    // The admission checks and the new block of the type at the point: sized,
    // positioned, with its series-dependent record size and message-text
    // number; not numbered and in no list. Null after a refusal (its message
    // shown) and for a type that is not placed.
    std::unique_ptr<CBlockObj> PlaceBlock(int nType, QPoint pt);
    // The block of a type code with no checks, sized; a message text takes a
    // free number. A type without a class gives a plain block with four inputs.
    std::unique_ptr<CBlockObj> CreateBlockByType(int nType);

    // ---- Comments
    // Insert Comments (F9): toggles insert-comment mode, leaving simulation first.
    void OnInsertComments();
    // A click in insert-comment mode.
    void InsertComment(QPoint pt) override;
    // A new comment at the point, sized as "Comment" in the window's font;
    // null when the point lies outside the drawing base.
    std::unique_ptr<CBlockComment> CreateComment(QPoint pt);
    // The comment sheet: filled from the comment; on OK the comment takes the
    // results, or is deleted when the text is empty.
    void OpenCommentProperties(CBlockComment& comment) override;
    // Runs the comment sheet modally on the page data; true on OK.
    using CommentSheetRunner = std::function<bool(CInsCommentsData& data)>;
    void SetCommentSheetRunner(CommentSheetRunner runner) { m_pfnRunCommentSheet = std::move(runner); }

    // ---- Connecting
    // The mouse's connect step: the block and pin under the point, unforced.
    void ConnectStep(QPoint pt) override;
    // One step of a connection at pt (document units): the first step takes
    // the start pin, the last one creates the line. pBlock and nPin (>= 0),
    // when given, stand for the block and pin under the point. bForced makes
    // the line whatever the verdicts and the feedback rules say.
    void ConnectStep(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced);
    // 1 when an output of pSrc may drive input nDstPin of pDst, else 0;
    // connectors stand for the blocks beyond their pairs.
    int CheckPinCompatibility(const CBlockObj* pSrc, const CBlockObj* pDst, int nDstPin) const;
    // The source kind (0..4) of a type code and the destination column (0..4)
    // of a pin of a type code, the two axes of the compatibility matrix.
    static int SourceKind(int nType);
    static int DestinationColumn(int nType, int nPin);
    static bool IsCompatible(int nSourceKind, int nDestinationColumn);
    // Writes a finished line's pin links into both end blocks.
    void LinkLinePins(const CConnectLineObj& line);
    // A line between two given pins without any check (ladder conversion).
    // bDotsAtOutputLater: SeparateCrossingLines follows before anything reads
    // the lines' junction dots, and no line leaves in between; it marks the
    // dots of every output that holds more than one line anew, so the line's
    // dots at an output are not marked here.
    CConnectLineObj* CreateLineBetweenPins(QPoint pt1, CBlockObj* pBlock1, int nPin1, QPoint pt2,
                                           CBlockObj* pBlock2, int nPin2, bool bDotsAtOutputLater = false);
    // Commands that make several connections clear it to take one snapshot at their end.
    int m_bUndoOnConnect = 1;

    // ---- Wiring passes
    // While it lives, the connect steps, the line network and the connector
    // pairs look the document's lines, objects and pin areas up in indexes
    // made once (a CWiringPass) instead of searching the whole document at
    // every step; for commands that wire a whole diagram. A pass inside an
    // open one changes nothing.
    class WiringPass final : public WiringHold {
    public:
        explicit WiringPass(CViewEditOps& ops);
        ~WiringPass() override;
        WiringPass(const WiringPass&) = delete;
        WiringPass& operator=(const WiringPass&) = delete;

    private:
        // The pass's lines into connectors, as the blocks' drawing asks for them.
        class ConnectorLines final : public IConnectorLines {
        public:
            explicit ConnectorLines(CWiringPass& pass) : m_pass(pass) {}
            CConnectLineObj* LineInto(const CBlockObj* pConnector) const override;

        private:
            CWiringPass& m_pass;
        };

        CViewEditOps& m_ops;
        bool m_bOpened;
        std::unique_ptr<ConnectorLines> m_pConnectorLines;
    };
    // The lines with an end at the block, in list order, into the buffer given.
    int LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const;

    // ---- Connection network
    int CountLinesAtPin(const CBlockObj* pBlock, int nPin) const;
    int LinesOfPin(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock, int nPin) const override;
    // The lines at the inputs of the block, one per driving block (a driver
    // beyond a connector pair counts as that driver).
    int InputLinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const;
    // Junction dots after pLine was added or moved at (pBlock, nPin); bPrune
    // also drops the dots that no longer join two lines.
    void MergeLinesAtPin(CConnectLineObj* pLine, const CBlockObj* pBlock, bool bPrune, int nPin);
    void MarkJunctionsAtPin(std::span<CConnectLineObj* const> lines, CConnectLineObj& line, int nPin);
    void MarkJunctionPair(CConnectLineObj& existing, CConnectLineObj& line, int nPin);
    void PruneJunctions(const std::vector<CConnectLineObj*>& lines) override;
    // Straightens the bends of a route after a drag.
    void TidyDraggedRoute(CConnectLineObj& line);
    // Drops the dragged end of the current line on (pBlock, nPin); a refusal
    // leaves everything as it was and the verdict set.
    void ReattachLineEnd(QPoint pt, CBlockObj* pBlock, int nPin);
    // Function block diagrams: 0 when closing the line at (pEnd, nEndPin)
    // makes no forbidden loop, else the refusing entry of the table (1 or 2).
    int CheckFeedbackRule(const CConnectLineObj& line, const CBlockObj* pEnd, int nEndPin) const;
    // The row of a start block and the column of an end block of the feedback table, and the entry.
    static int FeedbackRow(int nType);
    static int FeedbackColumn(int nType);
    static int FeedbackEntry(int nRow, int nColumn);
    // Whether a signal path leads upstream from (pCurrent, nCurrentPin) to the target.
    bool FindConnectorPath(const CBlockObj* pTarget, int nTargetPin, const CBlockObj* pStart, int nStartPin,
                           const CBlockObj* pCurrent, int nCurrentPin) const;
    // Ladder diagrams: 1 when the line (in the document or not) closes a forbidden loop.
    int FindRecursion(const CConnectLineObj& line) const;
    // Replaces every line that runs across a block by a connector pair; 0.
    // The routes of the laid-out lines try the verticals the search names.
    // PairFeeding::kChainedByNet: the pairs of one output follow one another
    // (CPairSeparation::PairFeeding).
    int SeparateCrossingLines(TrackSearch search = TrackSearch::kNearMiddle,
                              CPairSeparation::PairFeeding feeding = CPairSeparation::PairFeeding::kFromOutput) {
        return m_separation.SeparateCrossingLines(search, feeding);
    }

    // ---- Moving
    // Moves the segments of a selected line: from a mouse drag of the line
    // the current segment, from an arrow key or a block drag the inner
    // segments its route length allows.
    void DragLineSegment(int dx, int dy, CConnectLineObj& line, int nKey) override;
    // A vertical current segment at x would come within 5 units of an end it
    // is joined to by a horizontal stub, on the side of that end's pin.
    bool IsSegmentTooClose(int x, const CConnectLineObj& line) const;
    // Junction dots of the lines a move step marked, merged at shared pins.
    void MergeMovedLines() override;
    // The release that ends a block or comment drag (in select mode, or in
    // place mode over a block): tidied routes, the
    // drawing-base check, and an undo snapshot when something moved 10 units
    // or more from where the drag began.
    void FinishMove() override;
    // Puts the selection back to its drag start when the move took a selected
    // block (else a selected comment) outside the drawing area, or further
    // outside than it lay at its drag start, with the beep and message 339;
    // 1 when it did.
    int CheckSelectionInBase();
    // A block back at its drag start, the ends of its lines on its pins.
    void RestoreDragStart(CBlockObj& block);
    void RestoreDragStart(CBlockComment& comment);
    // Routes both ends of every line again.
    void RerouteAllLines();

    // ---- Line drags
    // A mouse move with the button held in line-drag mode: the dragged end
    // follows the point, or the segment under the point (an end segment: the
    // whole selection) moves by the mouse's motion.
    void DragLine(QPoint pt, QPoint ptLast) override;
    // The release that ends a line drag: a dragged end is attached to the pin
    // under the point or snaps back; moved lines are tidied and their
    // junction dots recomputed.
    void FinishLineDrag(std::optional<QPoint> pt) override;

    // ---- Automatic scrolling
    // While connecting or dragging, a point within 10 pixels of an edge of
    // the visible area scrolls the view towards that edge by up to 100
    // pixels (where there is more picture) and moves the mouse cursor back
    // by the same amount, so that it stays over the same document point.
    void AutoScroll(QPoint ptDevice) override;

    // ---- Connector pairs
    // Cut/Join (F11): toggles cut/join mode, leaving simulation first.
    void OnCutJoinMode();
    // Separate and Join at the last clicked point, as a click in cut/join mode.
    void OnSeparate();
    // Joins the pair of the current line's connector or of the current connector.
    void OnJoin();
    // The current connector's partner becomes the only selected and current block.
    void OnGoToPartner();
    // Replaces the line by a connector pair: a Male after its driving output,
    // a Female before its driven input. Nothing changes, and message 612 is
    // shown, when either connector would exceed its limit.
    void SeparateConnection(CConnectLineObj& line) override;
    // Replaces the connector's pair and its lines by a line from the driver
    // to each input the Female fed. A refused connection leaves the document
    // as it was and beeps; a connector without partner or lines is left alone.
    void JoinConnectorPair(CBlockObj& connector) override;
    enum class JoinOutcome { kNothingToJoin, kJoined, kRefused };
    // The join of JoinConnectorPair, without a sound, each connection by the
    // connect rules or (bAsWired) made as the pair has it whatever they say.
    // Refused, the document is reloaded as it was: its objects are new ones.
    JoinOutcome JoinPair(CBlockObj& connector, bool bAsWired);
    // A new Male (900), Female (901) or, for another type, a plain block,
    // 15 x 10, beside the line's output end (Male) or input end (Female);
    // ptEnd receives that end point. At (0, 0) when the line has no such end.
    std::unique_ptr<CBlockObj> MakeConnector(int nType, const CConnectLineObj& line, QPoint& ptEnd);
    // The spot search of a separation's connectors (CPairSeparation::PlaceConnector).
    std::optional<int> PlaceConnector(CBlockObj& connector, const QString& strLabel = QString(),
                                      bool bHalfStepsToo = false) {
        return m_separation.PlaceConnector(connector, strLabel, bHalfStepsToo);
    }
    static QPoint NextSpotOffset(const CBlockObj& connector, int nTry) {
        return CPairSeparation::NextSpotOffset(connector, nTry);
    }
    bool IsSpotBlocked(const CBlockObj& connector, QPoint offset) const {
        return m_separation.IsSpotBlocked(connector, offset);
    }
    // The blocks at both outer ends of the connector's pair are selected.
    bool IsPairSpanSelected(const CBlockObj& connector) const;

    // ---- Deletion
    // Edit/Delete: deletes the selection, then takes an undo snapshot.
    void OnEditDelete();
    // Deletes the selected blocks, lines and comments with everything that
    // goes with them (lines at deleted blocks, connector pairs, ladder
    // contacts naming deleted elements, references, message-text fields),
    // reopens the pins that lose their last line and renumbers the function
    // blocks. No snapshot of its own.
    void DeleteSelection();
    // Numbers the function blocks 9000 upward in list order and updates the
    // line links and the data log entries that store their numbers.
    void RenumberBlocks();
    // Rewrites the end numbers and pin links of every line from its end blocks.
    void UpdateAllLineLinks();
    // Blocks about to be deleted, and the function blocks among them.
    struct DeletedBlocks {
        std::unordered_set<const CBlockObj*> all;
        std::unordered_set<const CBlockObj*> functionBlocks;
    };
    // Drops every reference that the other objects of the document hold to
    // the blocks about to be deleted: the references the series' rules
    // examine give back their value, the others just let go; data logs lose
    // the entries of those blocks.
    void ClearReferencesTo(const DeletedBlocks& deleted);
    // Message-text fields: those of other message texts showing the block
    // (or one of the blocks), those without a block showing the operand (or
    // one of the operands), and the block numbers of those whose block is
    // still in the document.
    void RemoveBlockWidgets(const CBlockObj& block);
    void RemoveBlockWidgets(const std::unordered_set<const CBlockObj*>& blocks,
                            const std::unordered_set<int>& operands);
    void RemoveOperandWidgets(int nOperand);
    void RefreshWidgetNumbers();

    // ---- Block properties
    // Block Properties (command 32829): the current comment's sheet first,
    // then the current block's sheet.
    void OnBlockProperties();
    // The current block's sheet (also a double click and a new contact).
    void OpenBlockProperties(CBlockObj& block) override;
    // Opens the block's property sheet; false when nothing needs a repaint.
    using BlockSheetOpener = std::function<bool(CBlockObj& block)>;
    // Runs the message-text blocks and their display (a click in simulation).
    void SetMessageTextsDisplayRunner(std::function<void()> runner) {
        m_pfnShowMessageTextsDisplay = std::move(runner);
    }
    void ShowMessageTextsDisplay() override {
        if (m_pfnShowMessageTextsDisplay) m_pfnShowMessageTextsDisplay();
    }
    void SetBlockSheetOpener(BlockSheetOpener opener) { m_pfnOpenBlockSheet = std::move(opener); }
    // After a block's number changed: the lines that still hold the old
    // number take the block's current number, and the pin slots at their
    // other ends follow.
    void UpdateLineEndNumbers(int nOldNumber);
    // An edit that changes what blocks draw beside themselves without moving
    // them: a sheet's OK (names, comments, symbol names, parameters), a
    // switch of the device series (other legends), a parameter changed in
    // the simulated message display. Before it: how far each block lies past
    // its room. After it: each block that lies further past its room than
    // before moves back in with its lines, no further than it lay; the pages
    // grow where its room has no place left, within the grids Page Layout
    // accepts, and beyond them it stands at the room's top left with its
    // text kept. Part of the edit's undo step, which the caller takes.
    using BlockRoomOverruns = std::vector<std::pair<const CBlockObj*, std::array<int, 4>>>;
    BlockRoomOverruns RoomOverrunsOfBlocks() const;
    void KeepBlocksInRooms(const BlockRoomOverruns& before);
    // The change run between the two.
    void ChangeKeepingRooms(const std::function<void()>& change);

    // ---- Clipboard
    // The system clipboard (not owned); without one Copy, Cut and Paste are disabled.
    void SetDiagramClipboard(IDiagramClipboard* pClipboard) { m_pClipboard = pClipboard; }
    // Copy: completes the connector pairs of the selection and puts the
    // selected blocks, lines and comments on the clipboard.
    void OnEditCopy();
    // Copy, then Delete.
    void OnEditCut();
    // Reads, checks, adapts and inserts the clipboard's objects, moved to the
    // last clicked point and selected; a refused paste changes nothing.
    void OnEditPaste();
    bool CanCopy() const;
    bool CanPaste() const;
    // The objects read from the clipboard, not yet in the document, with the
    // record of the project they were copied from.
    struct PastedLists {
        std::vector<std::unique_ptr<CBlockObj>> blocks;
        std::vector<std::unique_ptr<CConnectLineObj>> lines;
        std::vector<std::unique_ptr<CBlockComment>> comments;
        ClipSourceRecord source;
        // Per block, the eight field arrays of a message text (empty for the others).
        using FieldArrays =
            std::array<std::vector<std::unique_ptr<CObject>>, IMessageTextFieldArrays::kFieldArrays>;
        std::vector<FieldArrays> fields;
    };
    // Reads the clipboard data; false with the reason in strError for data
    // that cannot be pasted.
    static bool ReadClipboardLists(const DiagramClipData& data, PastedLists& pasted, QString& strError);
    // Device code sizes of 411, 812 and 814 for the target's series.
    void FixPastedCodeSizes(PastedLists& pasted) const;
    // Whether the objects may go into this document; on failure strText holds
    // the message. bTransferLines is cleared when the lines are to be left out.
    bool CheckPasteCompatibility(const PastedLists& pasted, QString& strText, bool& bTransferLines);
    static int CountSelectedFunctionBlocks(const PastedLists& pasted);
    static int CountSelectedNamedBlocks(const PastedLists& pasted);
    static int SumSelectedCodeSize(const PastedLists& pasted);
    // Adds the pasted objects of the quota's type to its count.
    static void CountSelectedOfType(const PastedLists& pasted, ElementQuota& quota);
    static CBlockObj* FindSelectedBlock(const PastedLists& pasted, int nNumber);

    // ---- Hover tips
    void UpdateHoverTip(QPoint ptDoc, QPoint ptDevice) override;
    // The texts of the two verdicts.
    static QString IncompatibleText();
    static QString RecursionText();
    // The view's host opens the popup.
    void ShowAnalogValuePopup(CBlockObj& block) override;

    // ---- View commands
    // Edit/Undo and Edit/Redo: the current objects and the selection are
    // forgotten, the document reloads a snapshot, and the view and the
    // series pane follow it.
    void OnEditUndo();
    void OnEditRedo();
    // Edit/Select All: every object, line and comment becomes selected.
    void OnEditSelectAll();
    // Lines the selected blocks and comments up on the left edge (0) or the
    // top edge (1) of the first selected block, moving their lines with them;
    // one undo snapshot when something moved.
    void AlignSelection(int nHow);
    // The object of the number becomes the one selected block at the centre
    // of the window; a number that names no object does nothing.
    void CenterOnBlock(int nNumber);
    // Page Layout: the dialog on the document's page counts; on OK the
    // drawing base, the extent and the scroll sizes follow the new counts.
    void OnPageLayout();
    // The drawing base of nAcross x nDown pages, the counts raised where a
    // placed object needs more (CDorvaDoc::SetPageGrid); the document is marked modified.
    void ApplyPageLayout(int nAcross, int nDown);
    // The colour dialog with string 305 (wire) or 303 (background) as caption.
    void OnWireColor();
    void OnBackgroundColor();
    // The popup of the context menu for the last right click; choosing a
    // connector's or a line's popup narrows the selection as that popup needs.
    ContextPopup ChooseContextPopup();
    // Runs the Page Layout dialog on the data; true on OK.
    using PageLayoutRunner = std::function<bool(CPageLayoutData& data)>;
    void SetPageLayoutRunner(PageLayoutRunner runner) { m_pfnRunPageLayout = std::move(runner); }
    // Runs the colour dialog with a caption from a colour; true on OK with the chosen colour.
    using ColorRunner = std::function<bool(const QString& strCaption, QColor& color)>;
    void SetColorRunner(ColorRunner runner) { m_pfnRunColor = std::move(runner); }
    // Runs the Select Block dialog; the chosen block's number, or -1. Go To
    // Block stays disabled without it.
    using SelectBlockRunner = std::function<int()>;
    void SetSelectBlockRunner(SelectBlockRunner runner) { m_pfnRunSelectBlock = std::move(runner); }
    // IUndoViewRefresh: the scroll sizes and the message-text priorities of the reloaded document.
    void SetDiagramSize(int nWidth, int nHeight) override;
    void SetMessagePriorities(const std::array<int, kMessagePriorities>& arrInUse) override;

private:
    // The text of a string id (the loader's, else the built-in English one).
    QString LoadText(int nId, const QString& strEnglish) const;
    // At least one block, line or comment is selected.
    bool HasSelection() const;
    // A message box with the stop icon.
    void StopBox(const QString& strText);

    // ---- Placement
    // Shows the refusal message of the type, when it has one.
    void ShowRefusal(int nType);
    // The pin under a press in place mode may start a connection.
    bool MayStartConnection(const CBlockObj& block, int nPin) const;

    // ---- Comments
    // The pages grow until the comment fits, within the grids Page Layout
    // accepts; the drawing base and the extent follow.
    void GrowPagesToFit(const CBlockComment& comment);
    void DeleteComment(CBlockComment& comment);
    CommentSheetRunner m_pfnRunCommentSheet;
    BlockSheetOpener m_pfnOpenBlockSheet;
    std::function<void()> m_pfnShowMessageTextsDisplay;

    // ---- Connecting
    void FirstConnectStep(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced);
    void LastConnectStep(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced);
    void LastLadderStep(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced);
    // The line in progress becomes a line of the document; ends at the power rail keep their place.
    CConnectLineObj* AppendDrawnLine();
    // Re-routes the ends of a line that do not lie on the power rail, the first end first.
    void RerouteLineEnds(CConnectLineObj& line);
    // The block is in the document's object list, or is the power rail.
    bool IsLiveBlock(const CBlockObj* pBlock) const override;
    // The block whose pin area holds the point (CDorvaDoc::HitTestPinArea).
    CBlockObj* HitTestPinArea(QPoint pt) const;
    // The indexes of the open wiring pass; null outside a pass.
    std::unique_ptr<CWiringPass> m_pPass;
    // Set while a separation connects a line's own connector pair: those two
    // connections cannot close a loop (each ends at a connector that has no
    // other line yet), so the feedback rule is not asked.
    bool m_bConnectingPair = false;

    // ---- Connector pairs
    // Inside a wiring pass: the line of a separation leaves the document as
    // the deletion of that one selected line would remove it.
    void RemoveSeparatedLine(CConnectLineObj& line);
    // Inside a wiring pass: the view's selection is emptied. Once every block
    // was deselected, nothing of a separation selects a block again, so only
    // the selection lists need clearing.
    void DeselectForSeparation();
    bool m_bBlocksDeselected = false;
    // Whether both connectors of one more pair fit in the document.
    bool HasRoomForPair() override;
    // Tells the user that no more connectors fit, and ends what the mouse was doing.
    void RefuseForLackOfConnectors() override;
    // A connect step at a pin (the power rail met by the point, which gives a rung its height).
    void ConnectStepAtPin(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced);
    // An edit that cannot finish reloads the document as it was before it.
    void GiveBackDocument(const QByteArray& before, bool bModified);

    // ---- Separation into connector pairs
    // ISeparationEditor: what the separation needs of the editor beyond the above.
    ViewContext MakeContext() const override;
    CBlockObj* PowerRail() const override;
    std::unique_ptr<WiringHold> BeginSeparationWiring() override;
    CWiringPass* OpenWiringPass() const override { return m_pPass.get(); }
    bool TakesUndoOnConnect() const override { return m_bUndoOnConnect != 0; }
    void MakeLineCurrent(CConnectLineObj& line) override;
    QPoint NearestInRoom(const CBlockObj& block, QSize area) const override;
    // The pass over a whole diagram and the spot search of each connector cut.
    CPairSeparation m_separation{*this};

    // ---- Moving
    // Junction dots of the lines afresh, merged where other lines share their pins.
    void MergeAtSharedPins(const std::vector<CConnectLineObj*>& lines);
    // The lines with a move mark.
    std::vector<CConnectLineObj*> MarkedLines() const;

    // ---- Line drags
    // The dragged end goes on the pin under the point, or back to its place
    // (always without a point).
    void FinishLineEndDrag(CConnectLineObj& line, std::optional<QPoint> pt);
    void FinishWholeLineDrag();
    // What a line drag may change, recorded when it starts moving: at its
    // end, whether it changed the diagram, and if not, everything as it was.
    void RememberLineDragStart();
    bool LineDragChangedDiagram() const;
    std::optional<MoveStepRecord> m_lineDragStart;

    // ---- Clipboard
    // The count, name, memory, per-type and message-text number limits; false
    // after the refusal's message.
    bool CheckPasteLimits(const PastedLists& pasted);
    // Inserts the checked objects and selects them, at the last clicked point
    // and right of and below the move rule's margins, pulled in from the
    // right and bottom edges where they pass them by a few units.
    void InsertPasted(PastedLists& pasted, bool bTransferLines);
    // How far the pasted (selected) objects reach (CDorvaDoc::BlockReach,
    // CommentReach, route points).
    QPoint PastedReach() const;
    // Pasted objects within the move rule's margin of the right or bottom
    // edge, or past it by no more than nPastEdge units, come into the room.
    void PullPastedFromEdges(int nPastEdge);
    // The page grid grown for a pasted or edited object
    // (CDorvaDoc::PagesToGrowFor) and the scroll sizes; nothing without one.
    void GrowPages(const std::optional<QSize>& pages);
    IDiagramClipboard* m_pClipboard = nullptr;

    // ---- Hover tips
    int ConnectingVerdict(const CBlockObj& block, int nPin);
    int DraggingVerdict(const CBlockObj& block, int nPin);

    // ---- View commands
    bool OnViewCommand(int nId);
    bool OnUpdateViewCommand(int nId, bool& bEnabled, bool& bChecked);
    // Undo (bRedo false) or redo through the document's undo store.
    void UndoRedo(bool bRedo);
    PageLayoutRunner m_pfnRunPageLayout;
    ColorRunner m_pfnRunColor;
    SelectBlockRunner m_pfnRunSelectBlock;

    CViewEditor& m_editor;
    IViewHost& m_host;
    IUiServices& m_ui;
    std::function<QString(int)> m_pfnLoadText;
};
