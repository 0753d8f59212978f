#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "view/editoperations.h"

class CBlockComment;
class CBlockObj;
class CDorvaDoc;
class CInsCommentsData;
class CViewEditor;
class IUiServices;
class IViewHost;

// The editing features of one diagram view: placing blocks and comments,
// connecting, moving, connector pairs, deletion, the clipboard and the view
// commands. It implements the operations that the edit-mode machine calls
// inside a mode, and the commands the view routes to it. Each feature keeps
// its code in source files of its own; this class holds only what they share.
class CViewEditOps : public IEditOperations {
public:
    CViewEditOps(CViewEditor& editor, IViewHost& host, IUiServices& ui);
    ~CViewEditOps() override;

    CViewEditOps(const CViewEditOps&) = delete;
    CViewEditOps& operator=(const CViewEditOps&) = delete;

    CViewEditor& Editor() const { return m_editor; }
    CDorvaDoc& Doc() const;
    IViewHost& Host() const { return m_host; }
    IUiServices& Ui() const { return m_ui; }

    // Commands the view routes to the features; false when none of them owns the id.
    bool OnCommand(int nId);
    bool OnUpdateCommand(int nId, bool& bEnabled, bool& bChecked);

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

private:
    // The text of a string id (the loader's, else the built-in English one).
    QString LoadText(int nId, const QString& strEnglish) const;
    // A message box with the stop icon.
    void StopBox(const QString& strText);

    // ---- Placement
    // Shows the refusal message of the type, when it has one.
    void ShowRefusal(int nType);
    // The pin under a press in place mode may start a connection.
    bool MayStartConnection(const CBlockObj& block, int nPin) const;

    // ---- Comments
    // The pages grow until the comment fits; the drawing base and the extent follow.
    void GrowPagesToFit(const CBlockComment& comment);
    void DeleteComment(CBlockComment& comment);
    CommentSheetRunner m_pfnRunCommentSheet;

    CViewEditor& m_editor;
    IViewHost& m_host;
    IUiServices& m_ui;
    std::function<QString(int)> m_pfnLoadText;
};
