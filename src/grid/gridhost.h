#pragma once

#include "grid/gridtypes.h"

class CDorvaDoc;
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
};
