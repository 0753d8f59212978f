#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

#include "grid/gridtypes.h"

class CGridCore;
class CGridDefaultCell;
class DeviceContext;

// The in-place editor a cell may open while it is edited; the cell ends it.
class IGridCellEditor {
public:
    virtual ~IGridCellEditor() = default;
    virtual void EndEdit() = 0;
    // A character typed while the editor is open.
    virtual void OnChar(uint32_t nChar) {}
    // Pastes the clipboard text into the editor.
    virtual void Paste() {}
};

// A cell of the grid: one text with its appearance, which draws, measures
// and prints itself. Attributes left unset (format -1, margin -1, colours
// CLR_DEFAULT, no font) fall back on the grid's default cell for the cell's
// fixed-row and fixed-column bits.
class CGridCellBase {
public:
    CGridCellBase() = default;
    virtual ~CGridCellBase() = default;
    CGridCellBase(const CGridCellBase&) = delete;
    CGridCellBase& operator=(const CGridCellBase&) = delete;

    virtual void SetText(const QString& strText) = 0;
    virtual void SetImage(int nImage) = 0;
    virtual void SetData(uint32_t nData) = 0;
    virtual void SetState(uint32_t nState) { m_nState = nState; }
    virtual void SetFormat(uint32_t nFormat) = 0;
    virtual void SetTextColor(uint32_t cr) = 0;
    virtual void SetBackColor(uint32_t cr) = 0;
    // Copies the description, or drops the cell's own font (null).
    virtual void SetFont(const DcFont* pFont) = 0;
    virtual void SetMargin(uint32_t nMargin) = 0;
    virtual void SetGrid(CGridCore* pGrid) = 0;
    virtual void SetPosition(int nRow, int nCol) {}

    virtual const QString& GetText() const = 0;
    virtual QString GetTooltipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual uint32_t GetData() const = 0;
    virtual uint32_t GetState() const { return m_nState; }
    virtual uint32_t GetFormat() const = 0;
    virtual uint32_t GetTextColor() const = 0;
    virtual uint32_t GetBackColor() const = 0;
    // The font description in use: the cell's own or its default cell's; none without either.
    virtual const DcFont* GetFont() const = 0;
    // The font the cell draws with.
    virtual DcFont GetFontObject() const = 0;
    virtual CGridCore* GetGrid() const = 0;
    virtual IGridCellEditor* GetEditWindow() const = 0;
    virtual uint32_t GetMargin() const = 0;
    // The grid's default cell for this cell's fixed bits; none without a grid.
    virtual const CGridDefaultCell* GetDefaultCell() const;
    virtual bool UsesDefaultFont() const = 0;
    virtual bool IsEditing() const = 0;

    bool IsFocused() const { return GetState() & GCS_FOCUSED; }
    bool IsFixed() const { return GetState() & GCS_FIXED; }
    bool IsFixedColumn() const { return GetState() & GCS_FIXEDCOL; }
    bool IsFixedRow() const { return GetState() & GCS_FIXEDROW; }
    bool IsSelected() const { return GetState() & GCS_SELECTED; }
    bool IsReadOnly() const { return GetState() & GCS_READONLY; }
    bool IsModified() const { return GetState() & GCS_MODIFIED; }
    bool IsDropHighlighted() const { return GetState() & GCS_DROPHILITED; }

    // Copies every attribute of another cell through its getters, so that
    // values the other resolves from its default cell arrive resolved.
    virtual void CopyFrom(const CGridCellBase& other);
    virtual void Reset() { m_nState = 0; }

    // Draws the cell into rc (right and bottom are its last pixels). False,
    // drawing nothing, without a grid, for an empty rectangle or without a
    // default cell.
    virtual bool Draw(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bEraseBkgnd);
    // The part of rc left for the text (right of the image).
    virtual bool GetTextRect(GridRect& rc) const;
    virtual bool GetTooltipRect(GridRect& rc) const { return GetTextRect(rc); }
    // Size of the text in the cell's font with its margins; without a text,
    // the default cell's size. Without a context, one made for measuring.
    virtual QSize GetTextExtent(const QString& strText, DeviceContext* pDC = nullptr) const;
    // Size the cell needs: the text, the image and the borders.
    virtual QSize GetCellExtent(DeviceContext* pDC = nullptr) const;

    // The edit protocol: starts an edit (false: none started), validates the
    // edited text, ends the in-place editor.
    virtual bool Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) { return false; }
    virtual bool ValidateEdit(const QString& strText) { return true; }
    virtual void EndEdit() {}
    // Draws for a printer; bTwoColour: the printer has two colours only.
    virtual bool PrintCell(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bTwoColour);
    virtual void ClearEditState() {}

    // Mouse hooks; the program's cells do nothing with them.
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    virtual void OnClick(QPoint ptCellRelative) {}
    virtual void OnClickDown(QPoint ptCellRelative) {}
    virtual void OnRClick(QPoint ptCellRelative) {}
    virtual void OnDblClick(QPoint ptCellRelative) {}
    // The pointer shape over the cell at a point relative to its top left corner.
    virtual GridCursor OnSetCursor(QPoint ptCellRelative) { return GridCursor::arrow; }

private:
    // The fixed header's raised border: light top and left, dark right and bottom.
    static void DrawRaisedBorder(DeviceContext& dc, const GridRect& rc, QColor light, QColor dark);
    static void DrawSunkenEdge(DeviceContext& dc, const GridRect& rc, QColor shadow, QColor light);

    uint32_t m_nState = 0;
};
