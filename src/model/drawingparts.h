#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "containers/pointermap.h"
#include "model/diagramrect.h"

class CBlockObj;
class CDorvaDoc;
class DeviceContext;
struct DcFont;
struct ViewContext;

// Small pieces of drawing that blocks, contacts, connectors and comments share.

// Whether the view's document is of the newer device series (series byte 0x51
// and above), which draws the newer legends and the word, bit, math and data
// log symbols.
bool IsNewerSeries(const ViewContext& view);

// Whether the view marks the pin under the mouse: while placing a block or
// connecting, and while dragging a line that is marked for it.
bool HighlightsPins(const ViewContext& view);

// The outline of a pin's mark rectangle in the selected pen: from the top-left
// corner down, across the bottom, up the right side and back along the top.
void DrawPinMarkOutline(DeviceContext& dc, const DiagramRect& rc);

// Corner handles of a selected block or comment: red squares with a black
// one-unit outline. The previous pen and brush are selected again afterwards.
void DrawHandleSquares(DeviceContext& dc, const std::array<DiagramRect, 4>& rects);

// The font a block draws its label, its comment lines and its parameter
// legends in: a ladder contact's proportional 12 x 6, the fixed-pitch 12 x 6
// of every other block.
const DcFont& TextFontOfBlock(const CBlockObj& block);
// Where a text the block draws at (x, y) lies: its cell in the block's text
// font, as wide as the font draws it (a Chinese character about twice a
// Latin one). Empty for no text.
DiagramRect TextCellOfBlock(const CBlockObj& block, int x, int y, const QString& strText);

// How far above a function block its number label begins (12 high, the label font's height).
constexpr int kBlockLabelAbove = (4 * 12) / 3;

// The label drawn above a block: its text and how far above the block its top lies.
struct AboveLabel {
    QString strText;
    int nAbove = 0;
};
// Where a label lies: its cell (TextCellOfBlock) from where it is drawn,
// centred over the block at six units per character, its top nAbove units
// above the block. Empty for no text.
DiagramRect LabelRect(const CBlockObj& block, const AboveLabel& label);
// The label a block is drawn with: a function block's number 16 above it, a
// ladder element's operand or a connector's far end 12 above; no text for
// the power rail.
AboveLabel LabelOfBlock(const CBlockObj& block, const ViewContext& view);
// Draws the label where LabelRect puts it.
void DrawLabelAbove(DeviceContext& dc, const CBlockObj& block, const AboveLabel& label);

// The height of the comment's lines above a block: the label font's.
constexpr int kCommentFontHeight = 12;
// The comment a block shows above its label, line by line: its own comment,
// or a ladder element's symbol name; none while it hides its comment, and
// none for a connector or the power rail, which draw no comment.
QStringList CommentLinesOfBlock(const CBlockObj& block, const ViewContext& view);
// The tops of a comment's lines above a block with the label: the last line
// two font heights above the block, each earlier one a font height higher,
// as far as what each line draws (its glyphs as the block's text font draws
// them, a Chinese character lower than a Latin one) keeps one clear unit
// above what the line below it draws and above what the label draws; a line
// that would come nearer goes up until it keeps it. Latin lines without
// descenders over a Latin label keep the plain places.
std::vector<int> CommentLineTops(const CBlockObj& block, const QStringList& lines, const AboveLabel& label,
                                 int nFontHeight = kCommentFontHeight);
// Where a comment lies: its lines' cells from the block's left edge, each as
// wide as the line is drawn, at the tops CommentLineTops gives, together
// with what their glyphs draw. Empty for no text.
DiagramRect CommentRect(const CBlockObj& block, const QStringList& lines, const AboveLabel& label);
// Where a block's parameter legends lie, left of it from each parameter
// pin down (CBlockObj::ParameterLegend); empty when it draws none.
DiagramRect LegendRect(const CBlockObj& block, const ViewContext& view);
// The texts a block draws beside itself, each where it lies: its label with
// its name, its comment lines and its parameter legends (empty where it
// draws none of one).
std::array<DiagramRect, 3> DrawnTexts(const CBlockObj& block, const ViewContext& view);
// All of them in one rectangle; empty when it draws none.
DiagramRect DrawnTextsRect(const CBlockObj& block, const ViewContext& view);
// The first of them, the label with its name: LabelRect of LabelOfBlock,
// as the memo below keeps it where one lives.
DiagramRect DrawnLabelRect(const CBlockObj& block, const ViewContext& view);

// While one lives on a thread, DrawnTexts measures what a block draws beside
// itself once and moves it with the block: for a command in which no block's
// texts change but by the block's moving, such as the rebuild of an upload,
// which lays the blocks out and then keeps their texts clear of its lines
// and connectors. What a block shows of other objects (a connector's far end,
// a contact's or coil's operand and symbol) is measured each time, and so is
// a block whose type, number, size or document differ from its measuring.
class DrawnTextsMemo {
public:
    DrawnTextsMemo();
    ~DrawnTextsMemo();
    DrawnTextsMemo(const DrawnTextsMemo&) = delete;
    DrawnTextsMemo& operator=(const DrawnTextsMemo&) = delete;

    // The memo of this thread's innermost one; null when none lives.
    static DrawnTextsMemo* Current();
    // What a block that draws only texts of its own draws beside itself
    // (DrawnTexts): measured once, then moved with the block.
    std::array<DiagramRect, 3> TextsOf(const CBlockObj& block, const ViewContext& view);

private:
    struct Kept {
        int nType = 0;  // 0: not measured yet
        int nNumber = 0;
        QSize size;
        uint16_t nHardware = 0;
        const CDorvaDoc* pDoc = nullptr;
        QPoint ptMeasuredAt;
        std::array<DiagramRect, 3> texts;
    };
    // Each block's entry in one array, found by the block's address: a node
    // for each of the thousands measured would scatter them over the heap.
    CPointerMap<const CBlockObj*, uint32_t> m_entryOf;
    std::vector<Kept> m_kept;
    DrawnTextsMemo* m_pOuter;
};
// Everything a block draws in the editor and in print: its body with its
// pin stubs, its label with its name, its comment lines and its parameter
// legends, each text as wide as its font draws it. Rooms, placement, Page
// Layout and the upload's layout all hold a block by this rectangle.
DiagramRect DrawnExtent(const CBlockObj& block, const ViewContext& view);
