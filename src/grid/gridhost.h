#pragma once

#include <memory>

#include "grid/gridtypes.h"

class CDorvaDoc;
class CGridCore;
class IFieldDialogs;
class IUiServices;
struct ViewContext;

// The kinds of window that embed a grid; some behaviour of the grid depends on it.
enum class GridHostKind {
    ioStatus,       // the device's I/O status table: fields are never painted
    oneSetEditor,   // message-text editor page of the older series
    twoSetEditor,   // message-text editor page of the newer series (two character sets)
    display,        // message-text display in simulation
    ioStatusNames,  // I/O status names dialog
};

// The modeless parameter editor that a double-click on a field opens in
// monitor mode; it reads the grid's selected field. Destroying it closes its
// window when that still exists.
class IGridParamEditor {
public:
    virtual ~IGridParamEditor() = default;
    // Called before the editor goes: apply the edited value or not.
    virtual void ApplyValue(bool bApply) = 0;
};

// What a grid asks of the window that embeds it. Hosts implement it; tests use
// fakes. A grid without a host behaves as one that answers every question
// with its default.
class IGridHost {
public:
    virtual ~IGridHost() = default;

    virtual GridHostKind HostKind() const = 0;
    // The answer to a notification (GridNotifyCode) about a cell; a negative
    // answer to GRIDN_EDIT_BEGIN or GRIDN_EDIT_END refuses the edit.
    virtual int OnGridNotify(int nCode, int nRow, int nColumn) { return 0; }
    // Virtual mode: the visible range before a paint, -1/-1/-1/-1 after it.
    virtual void OnGridCacheHint(const CCellRange& range) {}
    // Virtual mode without a display callback: fills the record of the cell in item.row, item.col.
    virtual void OnGridDisplayInfo(GridCellItem& item) {}
    // Whether the second character set of the message text is being edited.
    virtual bool EditsSecondSet() const { return false; }
    // Block number of the message text being edited (function block numbers start at 9000).
    virtual int MessageTextBlockNumber() const { return 0; }
    // The document whose hardware series and character-set languages apply; may be null.
    virtual CDorvaDoc* Document() const { return nullptr; }
    // The view passed to every field drawing (may be null) and the drawing mode.
    virtual const ViewContext* FieldView() const { return nullptr; }
    virtual int FieldMode() const { return 1; }
    // Where the grid shows its messages; none: they are not shown.
    virtual IUiServices* Ui() const { return nullptr; }
    // The dialogs a double-click on a field opens (messagetext/fielddialogs.h); none: no dialog opens.
    virtual IFieldDialogs* FieldDialogs() const { return nullptr; }
    // Creates and shows the parameter editor for the grid's selected field; none: nothing opens.
    virtual std::unique_ptr<IGridParamEditor> OpenParamEditor(CGridCore& grid) { return nullptr; }
    // A click ended in the grid (posted after the button went up).
    virtual void OnGridCommand() {}
    // The grid window got a new size; its scroll bars are set up for it.
    virtual void OnGridSized() {}
};
