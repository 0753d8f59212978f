#pragma once

#include <QPalette>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "grid/griddefaultcell.h"
#include "grid/gridhost.h"
#include "grid/gridtypes.h"

class CWidget;
class IFieldDialogs;
class QImage;
class QMimeData;
class QPagedPaintDevice;

// Margins of a printed grid, in characters of the printer font (lines and columns).
struct GridPrintMargins {
    int header = 2, footer = 2, left = 4, right = 4, top = 1, bottom = 1, gap = 1;
};

// The paper of a print job (device pixels) and the resolutions WYSIWYG printing scales by.
struct GridPrintDevice {
    QSize paper;
    QSize printerDpi{96, 96};
    QSize screenDpi{96, 96};
};

// The layout of one print job, worked out when it begins.
struct GridPrintLayout {
    QSize charSize;          // width and height of a printer-font character
    QSize logicalPage;       // the page in grid units, scaled onto the paper
    int pageHeight = 0;      // room for the rows below the headings
    int printableWidth = 0;  // room for the columns right of the row headings
    int pagesDown = 1;
    int pagesAcross = 1;
    int pageCount = 1;
};

// What every page of a job needs.
struct GridPrintJob {
    GridPrintDevice device;
    GridPrintLayout layout;
    QString strTitle;
    QString strAppTitle;
    bool bTwoColour = false;
};

// The system colours the grid and its cells draw with, read from a palette.
struct GridSystemColors {
    QColor windowText, window, face, shadow;  // the four the grid tracks on palette changes
    QColor highlight, highlightText;          // selected cells
    QColor btnHighlight, darkShadow;          // raised header border
    static GridSystemColors FromPalette(const QPalette& palette);
};

// Makes a new cell object for the grid (the grid's cell class).
using GridCellFactory = std::function<std::unique_ptr<CGridCellBase>()>;
// Sort compare: negative, 0 or positive for two cells (either may be missing).
using GridCompareFunc = int (*)(const CGridCellBase* pCell1, const CGridCellBase* pCell2, uintptr_t data);
// Virtual-mode sort compare of two storage rows.
using GridVirtualCompareFunc = bool (*)(int nRow1, int nRow2);
// Virtual-mode display callback: fills the record of item.row, item.col.
using GridDisplayCallback = std::function<bool(GridCellItem& item, uintptr_t param)>;
// Draws one message-text field over the cells: the field, the host's view
// and mode, the painter's context, and whether the selection frame goes with it.
using GridFieldPainter = std::function<void(CWidget& field, const ViewContext* pView, DeviceContext& dc,
                                            int nMode, bool bWithFrame)>;

// Compares the texts of two cells (0 when either is missing).
int CompareCellText(const CGridCellBase* pCell1, const CGridCellBase* pCell2, uintptr_t data);
// Compares the leading decimal numbers of two cell texts (0 for a text without one).
int CompareCellNumbers(const CGridCellBase* pCell1, const CGridCellBase* pCell2, uintptr_t data);

// The grid without its window: storage of the cells and their sizes, the
// four default cells, the switches, focus and selection, structure and
// attribute operations, geometry and scroll positions, fitting and sorting,
// the edit protocol, and the painting of the whole grid into a device
// context. The widget (CGridCtrl) supplies the client size, shows the scroll
// bars and repaints what this core invalidates; headless, the client size
// is set with SetClientSize and invalidations are dropped.
class CGridCore {
public:
    static constexpr int kLines = 4;          // message-text display lines 1 to 4
    static constexpr int kInPlaceEditId = 8;  // control id an in-place editor is opened with
    using FieldList = std::vector<std::unique_ptr<CWidget>>;
    using FieldGroup = std::array<FieldList, kLines>;

    explicit CGridCore(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    virtual ~CGridCore();
    CGridCore(const CGridCore&) = delete;
    CGridCore& operator=(const CGridCore&) = delete;

    // ---- Host, colours, fonts
    void SetHost(IGridHost* pHost) { m_pHost = pHost; }
    IGridHost* Host() const { return m_pHost; }
    GridHostKind HostKind() const { return m_pHost ? m_pHost->HostKind() : GridHostKind::ioStatusNames; }
    int SendCellNotify(int nRow, int nCol, int nCode);
    const GridSystemColors& SystemColors() const { return m_sysColors; }
    // New system colours: default-cell colours still at the old system
    // colour follow, colours a host set stay.
    void OnSysColorChange(const GridSystemColors& colors);
    // Every default cell takes the font made Arial 24 x 8 (its weight and pitch kept).
    void OnSetFont(const DcFont& font);
    DcFont OnGetFont() const { return m_defaultCell.GetFontObject(); }
    uint32_t GetBkColor() const { return m_crBackground; }
    void SetBkColor(uint32_t cr) { m_crBackground = cr; }
    uint32_t GetGridLineColor() const { return m_crGridLineColour; }
    void SetGridLineColor(uint32_t cr) { m_crGridLineColour = cr; }

    // ---- Default cells
    CGridDefaultCell* GetDefaultCellFor(bool bFixedRow, bool bFixedCol);
    const CGridDefaultCell* GetDefaultCellFor(bool bFixedRow, bool bFixedCol) const;
    CGridDefaultCell& DefaultCell() { return m_defaultCell; }
    void SetDefaultCellType(GridCellFactory factory) { m_defaultCellClass = std::move(factory); }

    // ---- Switches
    int GetGridLines() const { return m_nGridLines; }
    void SetLineStyle(int nStyle);
    bool IsEditable() const { return m_bEditable; }
    void SetEditable(bool b) { m_bEditable = b; }
    bool GetModified() const { return m_bModified; }
    bool IsDragAndDropEnabled() const { return m_bAllowDragAndDrop; }
    void EnableDragAndDrop(bool b) { m_bAllowDragAndDrop = b; }
    bool GetListMode() const { return m_bListMode; }
    void SetListMode(bool b) { m_bListMode = b; }
    bool GetSingleRowSelection() const { return m_bSingleRowSelection; }
    void SetSingleRowSelection(bool b) { m_bSingleRowSelection = b; }
    bool GetSingleColSelection() const { return m_bSingleColSelection; }
    void SetSingleColSelection(bool b) { m_bSingleColSelection = b; }
    bool IsRedrawEnabled() const { return m_bAllowDraw; }
    void SetRedraw(bool bAllowDraw);
    bool IsSelectable() const { return m_bEnableSelection; }
    void EnableSelection(bool b);
    bool GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetFixedColumnSelection(bool b) { m_bFixedColumnSelection = b; }
    bool GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetFixedRowSelection(bool b) { m_bFixedRowSelection = b; }
    bool GetHeaderSort() const { return m_bSortOnClick; }
    void SetHeaderSort(bool b) { m_bSortOnClick = b; }
    bool GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetHandleTabKey(bool b) { m_bHandleTabKey = b; }
    bool GetDoubleBuffering() const { return m_bDoubleBuffer; }
    void SetDoubleBuffering(bool b) { m_bDoubleBuffer = b; }
    bool GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetTrackFocusCell(bool b) { m_bTrackFocusCell = b; }
    bool GetFrameFocusCell() const { return m_bFrameFocus; }
    void SetFrameFocusCell(bool b) { m_bFrameFocus = b; }
    int GetAutoSizeStyle() const { return m_nAutoSizeColumnStyle; }
    void SetAutoSizeStyle(int n) { m_nAutoSizeColumnStyle = n; }
    bool GetPrintColors() const { return m_bPrintColors; }
    void SetPrintColors(bool b) { m_bPrintColors = b; }
    bool GetSelectFromColumnZero() const { return m_bSelectFromColumnZero; }
    void SetSelectFromColumnZero(bool b) { m_bSelectFromColumnZero = b; }
    bool GetMonitorMode() const { return m_bMonitorMode; }
    void SetMonitorMode(bool b) { m_bMonitorMode = b; }
    bool GetTabLeavesGrid() const { return m_bTabLeavesGrid; }
    void SetTabLeavesGrid(bool b) { m_bTabLeavesGrid = b; }
    bool GetRowResize() const { return m_bAllowRowResize; }
    void SetRowResize(bool b) { m_bAllowRowResize = b; }
    bool GetColumnResize() const { return m_bAllowColumnResize; }
    void SetColumnResize(bool b) { m_bAllowColumnResize = b; }
    bool GetHiddenRowUnhide() const { return m_bHiddenRowUnhide; }
    void SetHiddenRowUnhide(bool b) { m_bHiddenRowUnhide = b; }
    bool GetHiddenColumnUnhide() const { return m_bHiddenColUnhide; }
    void SetHiddenColumnUnhide(bool b) { m_bHiddenColUnhide = b; }
    bool GetRowHideAllowed() const { return m_bAllowRowHide; }
    void SetRowHideAllowed(bool b) { m_bAllowRowHide = b; }
    bool GetColumnHideAllowed() const { return m_bAllowColHide; }
    void SetColumnHideAllowed(bool b) { m_bAllowColHide = b; }
    bool GetColumnReorder() const { return m_bAllowColumnReorder; }
    void SetColumnReorder(bool b) { m_bAllowColumnReorder = b; }
    bool GetRowDragMode() const { return m_bRowDragMode; }
    void SetRowDragMode(bool b) { m_bRowDragMode = b; }
    bool GetWysiwygPrinting() const { return m_bWysiwygPrinting; }
    void SetWysiwygPrinting(bool b) { m_bWysiwygPrinting = b; }
    int GetWheelScrollLines() const { return m_nWheelScrollLines; }
    void SetWheelScrollLines(int n) { m_nWheelScrollLines = n; }
    bool GetVirtualMode() const { return m_bVirtualMode; }
    void SetCallbackFunc(GridDisplayCallback callback, uintptr_t param);
    // Cell images; no host sets any.
    void SetImageList(std::vector<QImage> images);
    const std::vector<QImage>& ImageList() const { return m_imageList; }

    // ---- Shape and storage
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    bool SetRows(int nRows);
    bool SetColumns(int nCols);
    bool SetFixedRows(int nFixedRows);
    bool SetFixedColumns(int nFixedCols);
    bool DeleteAllCells();
    bool IsCellValid(int nRow, int nCol) const {
        return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols;
    }
    bool IsCellIdValid(const CCellID& cell) const { return IsCellValid(cell.row, cell.col); }
    bool IsRangeValid(const CCellRange& range) const;
    // The cell at (row, column) through the column order; in virtual mode
    // the shared cell filled from the display record. Null when invalid.
    CGridCellBase* GetCellObject(int nRow, int nCol) const;
    bool SetCellObject(int nRow, int nCol, std::unique_ptr<CGridCellBase> pCell);
    bool SetCellClass(int nRow, int nCol, const GridCellFactory& factory);
    // The storage column shown at a display column.
    int StorageColumn(int nCol) const { return m_arColOrder[size_t(nCol)]; }
    void SetVirtual(bool bVirtual);
    // Virtual mode only: moves the row-order entries at and above nRow by nDelta.
    void ShiftRowOrder(int nRow, int nDelta);

    // ---- Attributes
    bool IsCellEditable(int nRow, int nCol) const;
    bool IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }
    bool SetCellItem(const GridCellItem& item);
    bool SetCellText(int nRow, int nCol, const QString& strText);
    QString GetCellText(int nRow, int nCol) const;
    bool SetCellState(int nRow, int nCol, uint32_t nState);
    uint32_t GetCellState(int nRow, int nCol) const;
    bool SetCellBackColor(int nRow, int nCol, uint32_t cr);
    bool SetCellTextColor(int nRow, int nCol, uint32_t cr);
    bool SetCellFont(int nRow, int nCol, const DcFont& font);
    bool IsCellEditing(int nRow, int nCol) const;
    bool SetModified(bool bModified, int nRow = -1, int nCol = -1);

    // ---- Sizes
    int RowHeightAt(int nRow) const;
    int ColumnWidthAt(int nCol) const;
    bool ResizeRow(int nRow, int nHeight);
    bool ResizeColumn(int nCol, int nWidth);
    int TotalRowHeight() const;
    int TotalColumnWidth() const;
    int FixedRowHeight() const;
    int FixedColumnWidth() const;

    // ---- Focus and selection
    CCellID GetFocusCell() const { return m_idCurrentCell; }
    CCellID SetFocusCell(CCellID cell);
    CCellID MoveFocusTo(int nRow, int nCol) { return SetFocusCell({nRow, nCol}); }
    CCellID SelectionAnchor() const { return m_SelectionStartCell; }
    void SetSelectionAnchor(CCellID cell) { m_SelectionStartCell = cell; }
    void SelectRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, bool bForceRepaint = false,
                     bool bSelectCells = true);
    void SelectRange(const CCellRange& range, bool bForceRepaint = false, bool bSelectCells = true) {
        SelectRange(range.minRow, range.minCol, range.maxRow, range.maxCol, bForceRepaint, bSelectCells);
    }
    void SelectAllCells();
    void SelectColumns(CCellID cell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectRows(CCellID cell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectCells(CCellID cell, bool bForceRedraw = false, bool bSelectCells = true);
    void TrackSelection(CCellID cell);
    CCellRange SelectedBounds() const;
    void ClearSelection();
    bool IsCellSelected(int nRow, int nCol) const;
    bool IsCellSelected(const CCellID& cell) const { return IsCellSelected(cell.row, cell.col); }
    // Widens the anchor and the cell so that no double-width character is cut in half.
    void WidenSelectionOverPairs(CCellID& cell);
    // The cells the selection holds, and those a Ctrl-press keeps while a new rectangle is dragged.
    const std::unordered_map<uint32_t, CCellID>& SelectedCellMap() const { return m_SelectedCellMap; }
    std::unordered_map<uint32_t, CCellID>& PreviousSelectedCellMap() { return m_PrevSelectedCellMap; }
    int GetMouseMode() const { return m_MouseMode; }
    void SetMouseMode(int nMode) { m_MouseMode = nMode; }

    // ---- Geometry and scrolling
    // Client area size (pixels); headless grids set it, the widget reports its viewport.
    virtual QSize ClientSize() const { return m_headlessClient; }
    void SetClientSize(QSize size);
    virtual bool HasWindow() const { return !m_headlessClient.isEmpty(); }
    CCellID CellAtPoint(QPoint pt, bool bAllowFixedCellCheck = true);
    CCellID TopLeftScrollCell(bool bForceRecalculation = false);
    CCellRange VisibleScrollRange(GridRect* pRect = nullptr, bool bForceRecalculation = false);
    CCellRange VisibleFixedColumnRange(GridRect* pRect = nullptr, bool bForceRecalculation = false);
    bool CellOrigin(int nRow, int nCol, QPoint& pt);
    bool CellRect(int nRow, int nCol, GridRect& rc);
    bool RangeRect(const CCellRange& range, GridRect& rc);
    bool IsCellVisible(int nRow, int nCol);
    bool InvalidateCell(int nRow, int nCol);
    void EnsureCellVisible(int nRow, int nCol);
    void ResetScrollBars();
    void ShowScrollBars(int nBar, bool bShow);
    int ScrollBarsShown() const { return m_nBarState; }
    // The system width of a vertical scroll bar (cells size their buttons by it).
    int ScrollBarSize() const { return ScrollBarExtent(); }
    int ScrollMax(int nBar) const { return nBar == SB_HORZ ? m_nHScrollMax : m_nVScrollMax; }
    int ScrollPage(int nBar) const { return m_nScrollPage[size_t(nBar)]; }
    // The largest position a bar takes: its maximum less its page plus one.
    int ScrollLimit(int nBar) const;
    int GetScrollPos32(int nBar) const { return m_nScrollPos[size_t(nBar)]; }
    bool SetScrollPos32(int nBar, int nPos, bool bRedraw = true);
    // A scroll request (GridScrollCode) on a bar; nTrackPos for the thumb codes.
    void OnScroll(int nBar, int nSBCode, int nTrackPos = 0);

    // ---- Painting
    // The whole grid within the clip box (client pixels).
    virtual void OnDraw(DeviceContext& dc, const QRect& rcClip);
    void FillBackground(DeviceContext& dc, const QRect& rcClip);
    // Draws one cell at once into dc; 0 when nothing was drawn. Without a
    // context the cell's rectangle is invalidated instead.
    int RepaintCell(int nRow, int nCol, DeviceContext* pDC = nullptr);
    int RedrawCellById(const CCellID& cell, DeviceContext* pDC = nullptr) {
        return RepaintCell(cell.row, cell.col, pDC);
    }
    void RefreshGrid();
    void SetFieldPainter(GridFieldPainter painter) { m_fieldPainter = std::move(painter); }

    // ---- Fields of the message-text hosts
    FieldGroup& LineWidgets() { return m_lineWidgets; }
    FieldGroup& SetOneWidgets() { return m_setOneWidgets; }
    FieldGroup& SetTwoWidgets() { return m_setTwoWidgets; }
    // Lays a field over its cells: its rectangle becomes the pixels of the
    // cells from its line and start column to its last line (WidgetLines) and
    // last column. A grid that shows only the first columns of its text's
    // lines (the display shows 12 of up to 24 characters) is given the text's
    // column count, header column included: the columns it lacks continue at
    // the width of its last column, past its right edge. A field that leaves
    // the text or the grid's lines keeps its rectangle, so a damaged file
    // opens as it was loaded.
    void FitFieldRect(CWidget& field, int nTextColumns = 0);
    // The same for every field of the three groups.
    void FitFieldRects(int nTextColumns = 0);
    CWidget* SelectedWidget() const { return m_pSelectedWidget; }
    void SetSelectedWidget(CWidget* pWidget) { m_pSelectedWidget = pWidget; }
    bool IsCharEntryPending() const { return m_bCharEntryPending; }
    void SetCharEntryPending(bool b) { m_bCharEntryPending = b; }

    // ---- Printing
    // Negative arguments keep their margin.
    void SetPrintMargins(int nHeader, int nFooter, int nLeft, int nRight, int nTop, int nBottom, int nGap);
    const GridPrintMargins& PrintMargins() const { return m_printMargins; }
    // Prints the grid: without WYSIWYG one page across (scaled to the paper
    // width) and as many pages down as the rows need; with WYSIWYG at the
    // screen's size, pages across and down. Column headings and row headings
    // on every page, a header with the title centred and strAppTitle at the
    // right, a footer with "Page n of m" and the date. bTwoColour: a
    // black-and-white or grey printer. Returns the page count.
    int Print(QPagedPaintDevice& device, const QString& strTitle, const QString& strAppTitle,
              bool bTwoColour);
    // The layout of a job on paper of the given size (device pixels) and
    // resolutions (printer and screen dots per inch, for WYSIWYG).
    virtual GridPrintLayout BeginPrinting(DeviceContext& dc, const GridPrintDevice& device);
    virtual void PrintPage(DeviceContext& dc, const GridPrintJob& job, int nPage);
    virtual void EndPrinting(DeviceContext& dc) {}

    // ---- Fitting, stretching and sorting
    bool FitColumn(int nCol, int nAutoSizeStyle = 0, bool bResetScroll = true);
    void FitColumns(int nAutoSizeStyle = 0);
    void FitToContents(int nAutoSizeStyle = 0);
    void StretchColumns(bool bAll = false);
    void StretchRows(bool bAll = false);
    void StretchToWindow(bool bAll = false);
    // Spreads the rows and columns after the fixed ones over the window anew:
    // each starts again from one pixel, so that spreading on every new window
    // size never lets them drift apart.
    void SpreadOverWindow();
    void SetSortCompare(GridCompareFunc pfnCompare) { m_pfnCompare = pfnCompare; }
    void SetVirtualCompare(GridVirtualCompareFunc pfnCompare) { m_pfnVirtualCompare = pfnCompare; }
    int GetSortColumn() const { return m_nSortColumn; }
    bool GetSortAscending() const { return m_bAscending; }
    void SetSortColumn(int nCol);
    void SetSortAscending(bool b) { m_bAscending = b; }
    bool SortByColumn(int nCol, bool bAscending, uintptr_t data = 0);
    bool SortByColumnWith(GridCompareFunc pfnCompare, int nCol, bool bAscending, uintptr_t data = 0);
    bool SortRowRange(GridCompareFunc pfnCompare, int nCol, bool bAscending, uintptr_t data, int nLow,
                      int nHigh);

    // ---- Keyboard and character entry
    // A key went down with Shift and Ctrl as given; false: the key is left to
    // the window's default processing.
    bool OnKeyDown(int nKey, bool bShift, bool bCtrl);
    // A typed character (WM_CHAR) and an input-method character; Ctrl held
    // passes no character on.
    void OnChar(uint32_t nChar, bool bCtrl);
    void OnImeChar(uint32_t nChar, bool bCtrl);
    // Shift as held by the last key or character the grid was given; the
    // move right after a typed character uses it.
    bool IsShiftHeld() const { return m_bShiftHeld; }
    void SetShiftHeld(bool b) { m_bShiftHeld = b; }
    // The language class the edited character set accepts for a character
    // from U+0080: 1 double width, 2 other scripts, -1 none, 0 the host
    // stores every such character unchanged (a refusal as well).
    int RequiredCharClass() const;
    bool IsNewerSeriesProject() const;

    // ---- Clipboard-side cell changes
    // Empties every selected cell and drops its double-width mark.
    virtual void ClearSelectedCells();
    // The one path by which pasted and dropped text changes a cell.
    void CommitCellText(int nRow, int nCol, const QString& strText);
    virtual void EditSelectAll();
    // The selection as clipboard text: rows by CR LF, columns by tab, hidden
    // lines left out, unselected cells empty. None when nothing is selected
    // or when the selection meets a field while a field is selected (the
    // user is told).
    std::optional<QString> CopySelectionText();
    // Pastes text from cell on by the tab-mode or character-mode rules;
    // false when a cell refused it (the paste stops there).
    bool PasteText(CCellID cell, const QString& strText, bool bSelect);
    // The same from drag or clipboard data; false without text.
    bool PasteFromData(CCellID cell, const QMimeData& data, bool bSelect);
    virtual void EditCopy();
    virtual void EditCut();
    virtual void EditPaste();
    bool UpdateEditCopy() const { return !m_SelectedCellMap.empty(); }
    bool UpdateEditCut() const { return m_bEditable && !m_SelectedCellMap.empty(); }
    bool UpdateEditPaste() const;
    bool UpdateEditSelectAll() const { return m_bEnableSelection; }
    // Removes every selected field of the four lines.
    void DeleteSelectedFields();

    // ---- Commands of the Edit menu (cmd::EditCut and the others); false: not the grid's.
    bool OnCommand(int nId);
    bool OnUpdateCommand(int nId, bool& bEnabled) const;

    // ---- Mouse
    void OnLButtonDown(QPoint pt, bool bShift, bool bCtrl);
    void OnMouseMove(QPoint pt, bool bLeftButton);
    void OnLButtonUp(QPoint pt);
    void OnLButtonDblClk(QPoint pt);
    void OnMouseWheel(int nDelta);
    // The pointer shape at a client point.
    GridCursor OnSetCursor(QPoint pt);
    bool IsOverRowDivider(QPoint pt);
    bool IsOverColumnDivider(QPoint pt);
    // The point relative to the cell's origin; (0, 0) when the cell is not on screen.
    QPoint PointInCell(int nRow, int nCol, QPoint pt);
    virtual void HeaderRowClick(CCellID cell);
    virtual void HeaderColumnClick(CCellID cell);
    CCellID PressCell() const { return m_idLastPressedCell; }
    // While a row or column is sized: the position of its moving edge (x for a column, y for a row); -1 else.
    int SizingLinePos() const { return m_nSizingLinePos; }
    bool IsParamEditorOpen() const { return m_pParamEditor != nullptr; }
    void CloseParamEditor(bool bApply);

    // ---- Drag and drop
    // The private clipboard format of a dragged field: 20 bytes, the grab
    // offsets at 8 and 12, the fill colour at 16 (little endian).
    static const QString& FieldMimeType();
    // Runs the drag loop with the data and the offered effects; returns the effect of the drop.
    using GridDragLoop = std::function<int(const QMimeData& data, int nAllowedEffects)>;
    // Replaces the platform's drag loop (tests drive both sides through it).
    void SetDragLoop(GridDragLoop loop) { m_dragLoop = std::move(loop); }
    bool GridDragLoopSet() const { return bool(m_dragLoop); }
    virtual void StartDrag(QPoint pt);
    virtual int DragEnter(const QMimeData& data, bool bCtrl, QPoint pt);
    virtual int DragOver(const QMimeData& data, bool bCtrl, QPoint pt);
    virtual void DragLeave();
    virtual bool DropData(const QMimeData& data, int nEffect, QPoint pt);
    // Moves the row-order entry at nFrom to just after the entry at nTo.
    void MoveRowOrder(int nFrom, int nTo);
    const std::vector<int>& RowOrder() const { return m_arRowOrder; }
    const std::vector<int>& ColumnOrder() const { return m_arColOrder; }
    // The outline of a dragged field while it is over this grid (client pixels).
    std::optional<QRect> DragOutline() const;
    bool IsFieldDragActive() const { return m_bFieldDragActive; }

    // ---- Edit protocol
    virtual void BeginCellEdit(int nRow, int nCol, QPoint pt, uint32_t nChar);
    virtual void CellEditDone(int nRow, int nCol, const QString& strText);
    virtual bool ValidateCellEdit(int nRow, int nCol, const QString& strText);
    virtual void EndCellEdit();

protected:
    // Invalidates a client rectangle (null: all) for a later paint.
    virtual void InvalidateArea(const GridRect* pRect) {}
    // The scroll maxima, pages, positions or shown bars changed.
    virtual void ScrollBarsChanged() {}
    // The width of a vertical bar and the height of a horizontal one.
    virtual int ScrollBarExtent() const { return 17; }
    // Moves the keyboard focus to the grid window and back; headless grids keep none.
    virtual void SaveKeyboardFocus() {}
    virtual void RestoreKeyboardFocus() {}
    // The window parts of the mouse: focus, capture, pointer shape, the
    // auto-scroll timer, a scroll request of the wheel, the dialog focus
    // moving on after Tab, and the platform's drag loop.
    virtual void TakeKeyboardFocus() {}
    virtual void SetMouseCapture(bool bCapture) {}
    virtual void SetGridCursor(GridCursor cursor) {}
    virtual void StartAutoScroll() {}
    virtual void StopAutoScroll() {}
    virtual void PostScroll(int nBar, int nCode) { OnScroll(nBar, nCode); }
    virtual void MoveToNextControl() {}
    virtual void PostGridCommand();
    virtual int DoDragDrop(const QMimeData& data, int nAllowedEffects);
    void SetSystemColors(const GridSystemColors& colors) { m_sysColors = colors; }

private:
    using CellRow = std::vector<std::unique_ptr<CGridCellBase>>;

    void InitDefaultCells();
    std::unique_ptr<CGridCellBase> CreateCellObject(int nRow, int nCol);
    void DestroyCellObject(int nRow, int nCol);
    void ResetRowOrder();
    static uint32_t CellKey(int nRow, int nCol) { return (uint32_t(nCol) << 16) | (uint32_t(nRow) & 0xFFFF); }
    // Repaints a cell whose selection changed: forced through RepaintCell, else invalidated.
    void RepaintSelectedCell(int nRow, int nCol, bool bForce);
    // With track-focus on, the header cells in line with a focus cell that moved.
    void RepaintFixedCells(int nRow, int nCol, bool bColumnChanged, bool bRowChanged);
    // A message-text field covers the cell (or, for a wide character, also the next one).
    bool IsFieldProtected(int nRow, int nCol, uint32_t nChar) const;
    void SwapRows(int nRow1, int nRow2);
    void StretchSizes(bool bColumns, bool bAll);
    void DrawGridLines(DeviceContext& dc, const CCellRange& visible, const GridRect& rcVisible);
    void DrawFields(DeviceContext& dc);
    void DrawOverlays(DeviceContext& dc);
    bool IsRowShown(int nRow) const { return RowHeightAt(nRow) > 0; }
    bool IsColumnShown(int nCol) const { return ColumnWidthAt(nCol) > 0; }
    bool IsRightHalf(int nRow, int nCol) const {
        return IsCellValid(nRow, nCol) && (GetCellState(nRow, nCol) & GCS_WIDE_RIGHT);
    }
    // A pasted text placed at (row, col); false: the paste stops. nEndCol
    // receives the last column it took.
    enum class PasteStep { placed, refused, stopped };
    PasteStep PasteField(int nRow, int nCol, const QString& strField, int& nEndCol);
    int PasteCharClass() const;
    // The next cell a navigation key leads to; false: default processing.
    bool NextCellForKey(int nKey, bool bShift, bool bCtrl, CCellID& next, bool& bWrapped, bool& bHScrolled,
                        bool& bVScrolled);
    // Mouse parts.
    void SelectFieldAt(QPoint pt);
    bool BeginSizing(QPoint pt, bool bColumns);
    void EditFieldSettings(CWidget& field);
    bool FieldFitsOnLine(const CWidget& field, int nLastCol) const;
    void ClearCoveredCells(int nRow, int nFirstCol, int nLastCol);
    void RefuseFieldPosition();
    // Drag parts.
    int DropEffectFor(bool bCtrl) const { return bCtrl ? DROPEFFECT_COPY : DROPEFFECT_MOVE; }
    CCellRange FieldTargetRange(CCellID cell) const;
    bool FieldDropRefused(CCellID cell);
    void SetDropHighlight(CCellID cell, bool bOn);
    void InvalidateOutline();
    void RelinkDroppedField();
    void EndDragLoop();
    // The print parts: bands, headings, one row of cells.
    void PrintHeader(DeviceContext& dc, const GridPrintJob& job);
    void PrintFooter(DeviceContext& dc, const GridPrintJob& job, int nPage);
    void PrintColumnHeadings(DeviceContext& dc, const GridPrintJob& job, int nFirstRow, int nFirstCol);
    void PrintRowHeadings(DeviceContext& dc, const GridPrintJob& job, int nFirstRow);
    int PrintRowCells(DeviceContext& dc, const GridPrintJob& job, int nFirstCol, int nEndCol, int nRow, int x,
                      int y, bool bFirstLine, bool bFirstColumnLine);

    IGridHost* m_pHost = nullptr;
    GridSystemColors m_sysColors;

    // Colours (COLORREF)
    uint32_t m_crBackground = 0;
    uint32_t m_crGridLineColour = 0xC0C0C0;
    uint32_t m_crWindowText = 0, m_crWindowColour = 0, m_cr3DFace = 0, m_crShadow = 0;

    // Switches
    bool m_bVirtualMode = false;
    GridDisplayCallback m_pfnCallback;
    uintptr_t m_lParam = 0;
    int m_nGridLines = GVL_BOTH;
    bool m_bEditable = true;
    bool m_bModified = false;
    bool m_bAllowDragAndDrop = false;
    bool m_bListMode = false;
    bool m_bSingleRowSelection = false;
    bool m_bSingleColSelection = false;
    bool m_bAllowDraw = true;
    bool m_bEnableSelection = true;
    bool m_bFixedColumnSelection = true;
    bool m_bFixedRowSelection = true;
    bool m_bSortOnClick = false;
    bool m_bHandleTabKey = true;
    bool m_bDoubleBuffer = true;
    bool m_bTrackFocusCell = true;
    bool m_bFrameFocus = true;
    int m_nAutoSizeColumnStyle = 3;
    bool m_bPrintColors = true;
    bool m_bSelectFromColumnZero = false;
    bool m_bMonitorMode = false;
    bool m_bCharEntryPending = false;
    bool m_bShiftHeld = false;
    bool m_bTabLeavesGrid = false;
    bool m_bAllowRowResize = true, m_bAllowColumnResize = true;
    bool m_bHiddenRowUnhide = true, m_bHiddenColUnhide = true;
    bool m_bAllowRowHide = true, m_bAllowColHide = true;
    bool m_bAllowColumnReorder = false;
    bool m_bRowDragMode = true;
    bool m_bWysiwygPrinting = false;
    int m_nWheelScrollLines = 3;
    CCellID m_idLastPressedCell;  // the cell of the last left-button press
    std::vector<QImage> m_imageList;

    // Shape and storage
    int m_nRows = 0, m_nFixedRows = 0, m_nCols = 0, m_nFixedCols = 0;
    std::vector<int> m_arRowHeights;
    std::vector<int> m_arColWidths;  // by storage column
    std::vector<CellRow> m_RowData;
    std::vector<int> m_arColOrder;
    std::vector<int> m_arRowOrder;
    GridCellFactory m_defaultCellClass;
    CGridDefaultCell m_defaultCell, m_defaultFixedColumnCell, m_defaultFixedRowCell, m_defaultCornerCell;
    mutable CGridCell m_virtualCell;  // the shared cell of virtual mode

    // Geometry
    QSize m_headlessClient;
    int m_nVScrollMax = 0, m_nHScrollMax = 0;
    std::array<int, 2> m_nScrollPos{0, 0};
    std::array<int, 2> m_nScrollPage{0, 0};
    int m_nBarState = 0;  // 0x1 horizontal bar shown, 0x2 vertical
    CCellID m_idTopLeftCell;

    // Focus, selection, mouse
    CCellID m_idCurrentCell;
    CCellID m_SelectionStartCell;
    std::unordered_map<uint32_t, CCellID> m_SelectedCellMap;
    std::unordered_map<uint32_t, CCellID> m_PrevSelectedCellMap;
    int m_MouseMode = MOUSE_NOTHING;
    static constexpr int kResizeCaptureRange = 3;
    bool m_bLMouseButtonDown = false;
    QPoint m_LeftClickDownPoint, m_LastMousePoint;
    QRect m_rcSizingClip;  // where the pointer may go while a row or column is sized
    int m_nSizingLinePos = -1;
    std::unique_ptr<IGridParamEditor> m_pParamEditor;

    // Drag and drop
    GridDragLoop m_dragLoop;
    bool m_bFieldDragActive = false;
    int m_nDragColumn = -1;
    int m_nDragStartRow = -1;
    CCellID m_LastDragOverCell;
    QPoint m_LastDragPoint;
    std::optional<QRect> m_dragOutline;
    uint32_t m_crDragOutline = 0;
    std::unique_ptr<CWidget> m_pDroppedCopy;

    // Sorting
    bool m_bAscending = true;
    int m_nSortColumn = -1;
    GridCompareFunc m_pfnCompare = nullptr;
    GridVirtualCompareFunc m_pfnVirtualCompare = nullptr;
    int m_nVirtualSortColumn = -1;

    // Message-text fields
    FieldGroup m_lineWidgets, m_setOneWidgets, m_setTwoWidgets;
    CWidget* m_pSelectedWidget = nullptr;
    GridFieldPainter m_fieldPainter;

    GridPrintMargins m_printMargins;
};
