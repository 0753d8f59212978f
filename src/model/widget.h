#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

#include "model/diagramrect.h"
#include "platform/object.h"
#include "platform/runtimeclass.h"

class CArchive;
class CBlockObj;
class CDorvaDoc;
class DeviceContext;
struct ViewContext;

// What a message-text field shows. A kind of 0 or more is the position of the
// field's entry in the parameter list the editor offered for its block (an
// analog input or flag operand has 0; the block's own time and date fields -1).
enum WidgetKind : int {
    WIDGET_BAR_GRAPH = -99,
    WIDGET_SCALE_TIME = -100,
    WIDGET_IO_STATUS_NAME = -101,
    WIDGET_SCOPE = -102,
    WIDGET_POINTER = -103,
    WIDGET_GRAPH = -104,
};

// Display lines a field of the kind covers, from its own line down: 4 for a
// graph, 3 for a scope or a pointer, 1 for every other kind.
constexpr int WidgetLines(int nKind) {
    if (nKind == WIDGET_GRAPH) return 4;
    if (nKind == WIDGET_SCOPE || nKind == WIDGET_POINTER) return 3;
    return 1;
}

// A Windows COLORREF (0x00BBGGRR) from its three components.
constexpr uint32_t WidgetColorRef(int r, int g, int b) {
    return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}

// One field placed on a line of a message text: which grid cells it covers,
// what it shows (block, parameter, kind), the settings of its kind and the
// state texts of an I/O status name. The message-text block owns its fields;
// editors and displays work on copies (default constructor + CopyFieldsTo).
// The block is never stored: loading finds it again by number in the
// document being loaded.
class CWidget : public CObject {
    DECLARE_SERIAL(CWidget)

public:
    static constexpr int kTextRows = 3;
    static constexpr int kTextColumns = 9;
    static constexpr int kTextCells = kTextRows * kTextColumns;
    // Stored width of a field on the older series' 12-column lines.
    static constexpr int kOlderSeriesColumns = 12;

    // An empty field, to be filled by a load or by CopyFieldsTo.
    CWidget();
    // A new field covering (left, top, left + width, top + height) pixels of
    // the character grid, drawn with the fill colour; the creator sets what
    // it shows next.
    CWidget(int nLeft, int nTop, int nWidthPx, int nHeightPx, uint32_t crFill);
    ~CWidget() override = default;

    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;

    // Copies every field except the loading document into pTarget (null: nothing).
    void CopyFieldsTo(CWidget* pTarget) const;
    void GetBounds(DiagramRect& rc) const { rc = m_rect; }
    uint32_t GetColor() const { return m_crFill; }
    // The point (grid client pixels) lies in the rectangle; right and bottom exclusive.
    bool ContainsPoint(QPoint pt) const { return m_rect.PtInRect(pt); }

    // Stores or loads the field's record. Loading takes the document from the
    // archive: on the older series a width that differs from the width table
    // is fitted, and the block is looked up by number. A width of 0 or less,
    // a parameter index outside the table (other than -1 of a graph) or a
    // schema other than 0 and 1 fails the load.
    void Serialize(CArchive& ar) override;

    // ---- Drawing over the character grid (widgetdraw.cpp, widgetsymbols.cpp).
    // The editor look (nLook non-zero: coloured box, mini symbol, name and
    // parameter text) or the display look (0: the value text, one character
    // per cell, on the display's green). The view gives the document and the
    // clock of the texts; it may be null. Pen, brush and font are put back.
    virtual void Draw(const ViewContext* pView, DeviceContext& dc, int nLook);
    // Draw, then the selection frame.
    void DrawWithFrame(const ViewContext* pView, DeviceContext& dc, int nLook);
    // A red frame 2 units wide along the inside of the rectangle.
    void DrawSelectionFrame(DeviceContext& dc) const;
    // The XOR outline of a rectangle of the field's size at pt; drawn twice it is gone.
    virtual void DrawDragOutline(DeviceContext& dc, QPoint pt) const;

    // Text cell of row r (0..2), column c (0..8).
    QString& TextCell(int r, int c) { return m_strText[size_t(r * kTextColumns + c)]; }
    const QString& TextCell(int r, int c) const { return m_strText[size_t(r * kTextColumns + c)]; }
    // Every cell of row 0 and cell 0 of rows 1 and 2 hold "W", the others a blank.
    void ResetTextCells();

    // ---- Fields, in declared order.

    std::array<QString, kTextCells> m_strText;  // I/O status name texts, 3 rows of 9
    DiagramRect m_rect;                         // covered grid pixels, right and bottom exclusive
    uint32_t m_crFill = 0;                      // fill colour of the editor look (COLORREF)
    int m_nLine = -1;                           // grid row of the first line, 1..4
    int m_nColumn = -1;                         // grid column of the first character
    CBlockObj* m_pBlock = nullptr;              // shown block, not owned; none for a graph
    int m_nNumber = -1;                         // BlockNumber or operand number; -1 for a graph
    int m_nParamIndex = -1;                     // index into the parameter names and widths
    QString m_strName;                          // parameter (or type) name shown in the editor
    int m_nKind = -1;                           // WidgetKind, or the parameter list position
    int m_nWidth = 0;                           // character cells covered on each line
    CDorvaDoc* m_pLoadDoc = nullptr;            // document the field was loaded from; not stored or copied
    int m_bSelected = 0;
    int m_nValueSelector = 0;  // position in the type's actual-value list
    int m_nMinimum = 0;
    int m_nMaximum = 0;
    int m_nOption = 0;  // per kind: bar width, time base, scope time, picture number

private:
    void DrawEditorLook(const ViewContext* pView, DeviceContext& dc);
    void DrawDisplayLook(const ViewContext* pView, DeviceContext& dc);
    QString NameText() const;
    QString SecondText(const ViewContext* pView) const;
    void SerializeBody(CArchive& ar);
    // Older series: the width of the width table, moving left to end on column 12 at most.
    void FitOlderSeriesWidth();
    void CheckLoadedValues() const;
};

// Enters CWidget into the archive's class registry (the block library calls it
// when it registers the message-text block).
void RegisterWidgetClass();
