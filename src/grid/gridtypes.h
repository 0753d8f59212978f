#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <cstdint>

#include "platform/dc.h"

// Cell ids, ranges, state bits, notification codes and the cell item record
// shared by the grid's cells, its headless core and its window.

// A cell by (row, column); -1/-1 is no cell.
struct CCellID {
    int row = -1;
    int col = -1;

    bool IsValid() const { return row >= 0 && col >= 0; }
    friend bool operator==(const CCellID&, const CCellID&) = default;
};

// Cells from (minRow, minCol) to (maxRow, maxCol), both corners included.
struct CCellRange {
    int minRow = -1;
    int minCol = -1;
    int maxRow = -1;
    int maxCol = -1;

    bool IsValid() const {
        return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && minRow <= maxRow &&
               minCol <= maxCol;
    }
    bool InRange(int row, int col) const {
        return row >= minRow && row <= maxRow && col >= minCol && col <= maxCol;
    }
    friend bool operator==(const CCellRange&, const CCellRange&) = default;
};

// A rectangle in client pixels with the edges kept as the cell code computes
// them: cell rectangles carry their last pixel column and row in right and
// bottom, fills and frames cover left..right-1 and top..bottom-1.
struct GridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // The pixels a fill of this rectangle covers (right and bottom excluded).
    QRect FillArea() const { return QRect(left, top, right - left, bottom - top); }
    friend bool operator==(const GridRect&, const GridRect&) = default;
};

// State bits of a cell.
enum GridCellState : uint32_t {
    GCS_FOCUSED = 0x001,
    GCS_SELECTED = 0x002,
    GCS_DROPHILITED = 0x004,
    GCS_READONLY = 0x008,
    GCS_FIXED = 0x010,
    GCS_FIXEDROW = 0x020,
    GCS_FIXEDCOL = 0x040,
    GCS_MODIFIED = 0x080,
    GCS_WIDE_LEFT = 0x100,   // left half of a double-width character; holds the character
    GCS_WIDE_RIGHT = 0x200,  // right half; its text is empty
};

// Codes of the notifications the grid sends its host; a negative answer to
// an edit notification refuses the edit.
enum GridNotifyCode : int {
    GRID_NM_CLICK = -2,
    GRIDN_SELECTION_CHANGING = -100,
    GRIDN_SELECTION_CHANGED = -101,
    GRIDN_DRAG_BEGIN = -109,
    GRIDN_CACHE_HINT = -113,
    GRIDN_EDIT_BEGIN = -175,
    GRIDN_EDIT_END = -176,
    GRIDN_DISPLAY_INFO = -177,
};

// Keys the grid's keyboard handler tells apart (virtual-key codes).
enum GridKey : int {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_PRIOR = 0x21,  // PgUp
    VK_NEXT = 0x22,   // PgDn
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_KEY_A = 0x41,
    VK_KEY_C = 0x43,
    VK_KEY_V = 0x56,
    VK_KEY_X = 0x58,
    VK_ADD = 0x6B,  // the numeric keypad's plus
};

// Which grid lines are drawn.
enum GridLineStyle : int { GVL_NONE = 0, GVL_HORZ = 1, GVL_VERT = 2, GVL_BOTH = 3 };

// What the mouse is doing.
enum GridMouseMode : int {
    MOUSE_NOTHING = 0,
    MOUSE_SELECT_ALL = 1,
    MOUSE_SELECT_COL = 2,
    MOUSE_SELECT_ROW = 3,
    MOUSE_SELECT_CELLS = 4,
    MOUSE_OVER_ROW_DIVIDE = 6,
    MOUSE_SIZING_ROW = 7,
    MOUSE_OVER_COL_DIVIDE = 8,
    MOUSE_SIZING_COL = 9,
    MOUSE_PREPARE_DRAG = 11,
    MOUSE_DRAGGING = 12,
};

// The pointer shapes the grid asks for.
enum class GridCursor { arrow, sizeWE, sizeNS, hand, keep };

// Drop effects of a drag, as a drag source offers them and a target answers.
enum GridDropEffect : int { DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2 };

// Scroll bars and scroll requests, as the scroll handlers take them.
enum GridScrollBar : int { SB_HORZ = 0, SB_VERT = 1, SB_BOTH = 3 };
enum GridScrollCode : int {
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_LEFT = 6,
    SB_BOTTOM = 7,
    SB_RIGHT = 7,
};

// A COLORREF (0x00BBGGRR); CLR_DEFAULT leaves the colour to the default cell.
constexpr uint32_t CLR_DEFAULT = 0xFF000000;
inline QColor ColorFromRef(uint32_t cr) {
    return QColor(int(cr & 0xFF), int((cr >> 8) & 0xFF), int((cr >> 16) & 0xFF));
}
inline uint32_t RefFromColor(QColor c) {
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

// Mask bits of GridCellItem: which fields SetCellItem applies.
enum GridItemMask : uint32_t {
    GVIF_TEXT = 0x1,
    GVIF_IMAGE = 0x2,
    GVIF_PARAM = 0x4,
    GVIF_STATE = 0x8,
    GVIF_BKCLR = 0x10,
    GVIF_FGCLR = 0x20,
    GVIF_FORMAT = 0x40,
    GVIF_FONT = 0x80,
    GVIF_MARGIN = 0x100,
};

// The attributes of one cell, applied by mask (CGridCore::SetCellItem) and,
// in virtual mode, filled for every cell shown (the display record).
struct GridCellItem {
    int row = -1;
    int col = -1;
    uint32_t mask = 0;
    uint32_t state = 0;
    uint32_t format = 0;
    int image = -1;
    uint32_t backColor = CLR_DEFAULT;
    uint32_t textColor = CLR_DEFAULT;
    uint32_t data = 0;
    DcFont font;
    uint32_t margin = 0;
    QString text;
};
