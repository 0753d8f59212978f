#pragma once

// A diagram view (offscreen) over one function block diagram, driven as a
// user drives it: presses, moves and releases of both mouse buttons as the
// view passes them to its editor, keys pressed in the view (the function keys
// reach its commands through its queue), the menu commands offered to the
// view as the frame offers them, the view losing the keyboard, the comment
// sheet, the block sheet, Go To Block and the Page Layout dialog answered by
// script, a clipboard in memory; and the undo store's snapshot files read back.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTabWidget>
#include <QTemporaryDir>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/scripteduiservices.h"
#include "arearule.h"
#include "blocks/blockregistration.h"
#include "memoryclipboard.h"
#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/undostore.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "pages/comment.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "view/inscommentsdata.h"
#include "view/pagelayoutdata.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"
#include "wirerule.h"

// How a drag with the left button held ends: the release alone, or first a
// key that changes the mode or a press of the right button (released before
// or after the left one).
enum class DragEnd { kRelease, kEsc, kF5, kF9, kF11, kRightButton, kRightButtonHeld };

inline const char* DragEndText(DragEnd end) {
    switch (end) {
        case DragEnd::kRelease:
            return "";
        case DragEnd::kEsc:
            return ", Esc";
        case DragEnd::kF5:
            return ", F5";
        case DragEnd::kF9:
            return ", F9";
        case DragEnd::kF11:
            return ", F11";
        case DragEnd::kRightButton:
            return ", right button pressed and released";
        case DragEnd::kRightButtonHeld:
            return ", right button pressed (released after the left one)";
    }
    return "";
}

// The project the driver opens, set up before its view is made.
struct DriverProject {
    DriverProject(QSize sizePage, int nAcross, int nDown) {
        TestApplication();
        RegisterBlockLibrary();
        BuildBlockNameTable(false);
        doc.m_nDiagramKind = DIAGRAM_FBD;
        doc.m_hardware.wHardwareType = 0x5188;  // a newer series: every palette of blocks
        doc.m_sizePage = sizePage;
        doc.m_nPageLayout[0] = nAcross;
        doc.m_nPageLayout[1] = nDown;
        doc.m_rcExtent = {0, 0, nAcross * sizePage.width(), nDown * sizePage.height()};
    }
    CDorvaDoc doc{nullptr};
};

class AreaInvariantDriver : public DriverProject {
public:
    // A diagram of nAcross x nDown pages of the size in its diagram view,
    // with Block Properties installed as the editor installs them.
    AreaInvariantDriver(QSize sizePage, int nAcross, int nDown)
        : DriverProject(sizePage, nAcross, nDown),
          view(doc),
          editor(view.Editor()),
          ops(InstallEditing()),
          props(*CBlockPropertiesUi::Install(view, BlockSheetServices())) {
        ops.SetDiagramClipboard(&clip);
        ops.SetCommentSheetRunner([this](CInsCommentsData& data) {
            data.OnInitDialog();
            data.m_strText = strSheetText;
            data.OnOK();
            return true;
        });
        // The dialog's OK button: the counts typed, then the dialog's own check.
        ops.SetPageLayoutRunner([this](CPageLayoutData& data) {
            data.m_nPagesAcross = nLayoutAcross;
            data.m_nPagesDown = nLayoutDown;
            bool bCancel = false;
            return data.OnOK(doc, ui, &bCancel);
        });
        view.m_pfnPalettePick = [this] { return std::pair<int, int>(1, nPickedType); };
        // Go To Block chooses the block of the number set last (none: Cancel).
        ops.SetSelectBlockRunner([this] { return nGoToNumber; });
        // The block sheet: the name and the comment typed into their edits, then OK.
        props.m_pfnRunModal = [this](CAllPropertySheet& sheet) {
            sheet.OnInitDialog();
            if (CParamPage* pType = sheet.TypePageWidget();
                pType && strSheetName && pType->Control(kNameEdit))
                pType->SetText(kNameEdit, *strSheetName);
            // The comment is typed on its own tab, which fills its edit when it is opened.
            if (CComment* pComment = sheet.CommentPage(); pComment && strSheetComment) {
                sheet.Tabs()->setCurrentWidget(pComment);
                pComment->TextEdit()->setPlainText(*strSheetComment);
            }
            sheet.accept();
            return sheet.result() == QDialog::Accepted;
        };
        // The first snapshot is the diagram as it was opened, as for a file.
        doc.TakeUndoSnapshot();
        firstFile = doc.StoreFileBytes();
    }

    int Width() const { return doc.m_rcExtent.right - doc.m_rcExtent.left; }
    int Height() const { return doc.m_rcExtent.bottom - doc.m_rcExtent.top; }

    // ---- The mouse and the keys
    // The mouse reaches the editor as the view passes it, in document points.
    void Press(QPoint pt, bool bCtrl = false) {
        editor.OnLButtonDown(pt, MouseKeys{true, bCtrl});
        RunQueuedCommands();
    }
    // A move with the left button held. The window shows the drawing area
    // and a margin of grey beyond it; a point outside the window reaches
    // the editor as the view passes it: not inside.
    void MoveHeld(QPoint pt) {
        const bool bInside = pt.x() > 0 && pt.y() > 0 && pt.x() < Width() + 100 && pt.y() < Height() + 100;
        editor.OnMouseMove(pt, pt, MouseKeys{true, false}, bInside);
    }
    void Release(QPoint pt) {
        editor.OnLButtonUp(pt, MouseKeys{});
        RunQueuedCommands();
    }
    // The right button pressed (the left one held) and released.
    void RightPress(QPoint pt) {
        editor.OnRButtonDown(pt, MouseKeys{true, false});
        RunQueuedCommands();
    }
    void RightRelease(QPoint pt) {
        editor.OnRButtonUp(pt, MouseKeys{});
        RunQueuedCommands();
    }
    // A click of the right button alone, as before a context menu.
    void RightClick(QPoint pt) {
        editor.OnRButtonDown(pt, MouseKeys{});
        editor.OnRButtonUp(pt, MouseKeys{});
        RunQueuedCommands();
    }
    // Ends a drag at pt as end says; the left release comes last but for kRightButtonHeld.
    void EndDrag(QPoint pt, DragEnd end) {
        switch (end) {
            case DragEnd::kRelease:
                break;
            case DragEnd::kEsc:
                Key(Qt::Key_Escape);
                break;
            case DragEnd::kF5:
                Key(Qt::Key_F5);
                break;
            case DragEnd::kF9:
                Key(Qt::Key_F9);
                break;
            case DragEnd::kF11:
                Key(Qt::Key_F11);
                break;
            case DragEnd::kRightButton:
                RightPress(pt);
                RightRelease(pt);
                break;
            case DragEnd::kRightButtonHeld:
                RightPress(pt);
                Release(pt);
                RightRelease(pt);
                return;
        }
        Release(pt);
    }
    void Click(QPoint pt, bool bCtrl = false) {
        Press(pt, bCtrl);
        Release(pt);
    }
    // Press, release, double-click and release, as the window delivers a double click.
    void DoubleClick(QPoint pt) {
        Click(pt);
        editor.OnLButtonDblClk(pt, MouseKeys{true, false});
        Release(pt);
    }
    // Press at ptFrom, the held mouse in nSteps moves to ptTo, ended there (released).
    void Drag(QPoint ptFrom, QPoint ptTo, int nSteps, DragEnd end = DragEnd::kRelease) {
        Press(ptFrom);
        for (int i = 1; i <= nSteps; ++i) MoveHeld(ptFrom + (ptTo - ptFrom) * i / nSteps);
        EndDrag(ptTo, end);
    }
    // A key pressed in the view.
    void Key(int nKey) {
        QKeyEvent event(QEvent::KeyPress, nKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
        RunQueuedCommands();
    }
    // A command of the menu, a shortcut or the toolbar: the frame offers it
    // to the view first; of those the view leaves, the driver does Save as
    // the application does, into a file of its own.
    void Command(int nId) {
        if (!view.OnCommand(nId) && nId == cmd::FileSave) {
            savedFile.reset();
            if (doc.DoSave(saveDir.filePath(QStringLiteral("saved.vfb")), true)) {
                QFile file(saveDir.filePath(QStringLiteral("saved.vfb")));
                if (file.open(QIODevice::ReadOnly)) savedFile = file.readAll();
            }
        }
        RunQueuedCommands();
    }
    // The view loses the keyboard, as when a dialog or a menu opens over it.
    void FocusLost() {
        QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&view, &event);
        RunQueuedCommands();
    }

    // ---- Modes, as the keys and the palette set them
    void SelectMode() { Key(Qt::Key_Escape); }
    // A pick in the block palette: the frame's tool command with the picked type.
    void PlaceMode(int nType) {
        nPickedType = nType;
        Command(cmd::ToolChanged);
    }
    void CommentMode() {
        if (editor.m_nEditMode != MODE_INSERT_COMMENT) Key(Qt::Key_F9);
    }
    void ConnectMode() {
        if (editor.m_nEditMode != MODE_CONNECT) Key(Qt::Key_F5);
    }
    void CutJoinMode() {
        if (editor.m_nEditMode != MODE_CUT_JOIN) Key(Qt::Key_F11);
    }

    // ---- Edits
    // The armed block placed by a click; the new block, or null when none was placed.
    CBlockObj* PlaceBlock(int nType, QPoint pt) {
        PlaceMode(nType);
        const size_t nBefore = doc.m_listObjects.size();
        Click(pt);
        return doc.m_listObjects.size() > nBefore ? doc.m_listObjects.back().get() : nullptr;
    }
    // A comment inserted by a click (F9 first); the new comment, or null.
    CBlockComment* InsertComment(QPoint pt) {
        CommentMode();
        const size_t nBefore = doc.m_listComments.size();
        Click(pt);
        return doc.m_listComments.size() > nBefore ? doc.m_listComments.back().get() : nullptr;
    }
    // Connect mode (F5), a press on one pin, the mouse moved to the other and released there.
    void Connect(QPoint ptFromPin, QPoint ptToPin) {
        ConnectMode();
        Drag(ptFromPin, ptToPin, 3);
    }
    // A click at the point in select mode, then Paste.
    void PasteAt(QPoint pt) {
        SelectMode();
        Click(pt);
        Command(cmd::EditPaste);
    }

    // ---- Dialogs
    // A double click on the block opens its sheet; the name (when given and
    // the sheet has a name edit) and the comment (when given) are typed, then OK.
    void EditBlockAt(QPoint pt, std::optional<QString> strName, std::optional<QString> strComment) {
        strSheetName = std::move(strName);
        strSheetComment = std::move(strComment);
        SelectMode();
        DoubleClick(pt);
    }
    // The comment sheet types the text and presses OK.
    void EditCommentAt(QPoint pt, const QString& strText) {
        strSheetText = strText;
        SelectMode();
        DoubleClick(pt);
    }
    // Page Layout with the counts typed and OK.
    void PageLayout(int nAcross, int nDown) {
        nLayoutAcross = nAcross;
        nLayoutDown = nDown;
        Command(cmd::PageLayout);
    }

    // A point in the middle of the block's body and of the comment's box.
    static QPoint BodyCentre(const CBlockObj& b) {
        return b.m_ptPos + QPoint(b.m_nWidth / 2, b.m_nHeight / 2);
    }
    static QPoint BoxCentre(const CBlockComment& c) {
        return c.m_ptPos + QPoint(c.m_sizeBox.width() / 2, c.m_sizeBox.height() / 2);
    }
    // The centre of a pin's rectangle; none for a slot the block does not have.
    std::optional<QPoint> PinPoint(const CBlockObj& b, int nPin) const { return PinCentre(doc, b, nPin); }

    // ---- Undo snapshots
    CUndoStore& UndoStore() { return doc.UndoStore(); }
    // The file of snapshot n as the store wrote it; none when it has none.
    std::optional<QByteArray> SnapshotFile(int n) {
        CUndoStore& store = UndoStore();
        store.WaitForWrites();
        QFile file(QDir(store.FolderPath()).filePath(store.SnapshotName(n)));
        if (store.FolderPath().isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }

    ScriptedUiServices ui;
    MemoryClipboard clip;
    CDorvaView view;
    CViewEditor& editor;
    CViewEditOps& ops;
    CBlockPropertiesUi& props;
    // The file of the diagram as the driver opened it.
    QByteArray firstFile;
    // The block number Go To Block chooses; -1 cancels.
    int nGoToNumber = -1;
    // The file the last Save wrote; none when it wrote none.
    std::optional<QByteArray> savedFile;

private:
    // The name edit of a block's type page.
    static constexpr int kNameEdit = 1266;

    CViewEditOps& InstallEditing() {
        view.SetUiServices(&ui);
        return *view.EditOps();
    }
    BlockPropertiesServices BlockSheetServices() {
        BlockPropertiesServices services;
        services.services.pUi = &ui;
        return services;
    }
    // The view runs the commands it posted once the input event that posted them is done.
    void RunQueuedCommands() { QCoreApplication::sendPostedEvents(); }

    QTemporaryDir saveDir;
    int nPickedType = 0;
    QString strSheetText;
    std::optional<QString> strSheetName;
    std::optional<QString> strSheetComment;
    int nLayoutAcross = 1;
    int nLayoutDown = 1;
};

// ---- Undo snapshots compared with the diagram

// The file of a diagram with every block's and comment's drag start set to
// where it lies: what a drag leaves there is no part of the diagram a user sees.
inline QByteArray WithoutDragStarts(const QByteArray& file) {
    CDorvaDoc doc{nullptr};
    doc.LoadFileBytes(file, false);
    for (const auto& p : doc.m_listObjects) p->m_ptOrigPos = p->m_ptPos;
    for (const auto& p : doc.m_listComments) p->m_ptOrigPos = p->m_ptPos;
    return doc.StoreFileBytes();
}

// The diagram is the undo store's newest snapshot, but for the drag starts.
inline bool AtNewestSnapshot(AreaInvariantDriver& d) {
    const std::optional<QByteArray> file = d.SnapshotFile(d.UndoStore().CurrentNumber());
    return file && WithoutDragStarts(*file) == WithoutDragStarts(d.doc.StoreFileBytes());
}
