// Drag and drop onto the message-text editor's character grid: "Widget"
// blocks and texts from any source, dropped or pasted at any point.
#include <QMimeData>

#include "platform/charclass.h"
#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "grid/gridcore.h"
#include "model/widget.h"
#include "model/dorvadoc.h"
#include "quietservices.h"

namespace fuzz {

namespace {

constexpr int kRows = 5;  // the fixed row and the four display lines
constexpr int kCellWidth = 24;
constexpr int kFieldKinds[] = {0,
                               3,
                               -1,
                               WIDGET_BAR_GRAPH,
                               WIDGET_SCALE_TIME,
                               WIDGET_IO_STATUS_NAME,
                               WIDGET_SCOPE,
                               WIDGET_POINTER,
                               WIDGET_GRAPH};

// A message-text editor page as the grid sees it: its series' document and
// the character set it edits; boxes are answered with OK.
class EditorHost : public IGridHost {
public:
    EditorHost(bool bNewer, bool bSecondSet) : m_bNewer(bNewer), m_bSecondSet(bSecondSet) {
        m_doc.m_hardware.wHardwareType = bNewer ? 0x5200 : 0x2100;
    }
    GridHostKind HostKind() const override {
        return m_bNewer ? GridHostKind::twoSetEditor : GridHostKind::oneSetEditor;
    }
    bool EditsSecondSet() const override { return m_bSecondSet; }
    CDorvaDoc* Document() const override { return &m_doc; }
    IUiServices* Ui() const override { return &m_ui; }

private:
    bool m_bNewer;
    bool m_bSecondSet;
    mutable CDorvaDoc m_doc;
    mutable QuietUi m_ui;
};

// The editor's grid: the lines' texts, double-width characters marked.
void SetUpEditorGrid(CGridCore& grid, int nCols, FuzzInput& input) {
    grid.EnableDragAndDrop(true);
    grid.SetEditable(true);
    grid.SetVirtual(false);
    grid.SetRows(kRows);
    grid.SetColumns(nCols);
    grid.SetFixedRows(1);
    grid.SetFixedColumns(1);
    for (int row = 1; row < kRows; ++row) {
        const QString strLine = input.ShortText();
        for (int i = 0, col = 1; i < strLine.size() && col < nCols; ++i, ++col) {
            grid.SetCellText(row, col, QString(strLine[i]));
            if (strLine[i].unicode() >= 0x80 && GetCharClass(strLine[i].unicode()) == 1 && col + 1 < nCols) {
                grid.SetCellState(row, col, grid.GetCellState(row, col) | GCS_WIDE_LEFT);
                grid.SetCellState(row, col + 1, grid.GetCellState(row, col + 1) | GCS_WIDE_RIGHT);
                ++col;
            }
        }
    }
    grid.FitToContents();
    grid.EnableSelection(true);
    grid.SetRowDragMode(false);
    grid.MoveFocusTo(1, 1);
    grid.ResizeColumn(0, 0);
    grid.ResizeRow(0, 0);
    grid.StretchToWindow(false);
}

// Fields on the lines as the editors place them: on whole cells of one line.
void PlaceFields(CGridCore& grid, int nCols, FuzzInput& input) {
    const int nFields = input.Choice(7);
    for (int i = 0; i < nFields; ++i) {
        const int nLine = 1 + input.Choice(kRows - 1);
        const int nColumn = 1 + input.Choice(nCols - 1);
        const int nWidth = 1 + input.Choice(nCols - nColumn);
        GridRect rcFirst, rcLast;
        if (!grid.CellRect(nLine, nColumn, rcFirst) || !grid.CellRect(nLine, nColumn + nWidth - 1, rcLast))
            continue;
        auto pField = std::make_unique<CWidget>(rcFirst.left, rcFirst.top, rcLast.right + 1 - rcFirst.left,
                                                rcLast.bottom + 1 - rcFirst.top, 0x808080);
        pField->m_nLine = nLine;
        pField->m_nColumn = nColumn;
        pField->m_nWidth = nWidth;
        pField->m_nKind = kFieldKinds[input.Choice(int(std::size(kFieldKinds)))];
        grid.LineWidgets()[size_t(nLine - 1)].push_back(std::move(pField));
    }
    int nSelected = input.Byte();
    for (auto& list : grid.LineWidgets())
        for (auto& pField : list)
            if (nSelected-- == 0) {
                pField->m_bSelected = 1;
                grid.SetSelectedWidget(pField.get());
            }
}

// Whatever was dropped or pasted, a double-width character keeps both its halves.
void RequireWholePairs(CGridCore& grid) {
    for (int row = 1; row < grid.GetRowCount(); ++row)
        for (int col = 1; col < grid.GetColumnCount(); ++col) {
            const bool bLeft = grid.GetCellState(row, col) & GCS_WIDE_LEFT;
            const bool bRight = grid.GetCellState(row, col) & GCS_WIDE_RIGHT;
            if (bLeft && col + 1 < grid.GetColumnCount())
                Require(grid.GetCellState(row, col + 1) & GCS_WIDE_RIGHT, "a left half keeps its right half");
            if (bRight)
                Require(grid.GetCellState(row, col - 1) & GCS_WIDE_LEFT, "a right half keeps its left half");
        }
}

// Every field stays on whole cells of a display line inside the grid.
void RequireFieldsInside(CGridCore& grid) {
    for (size_t nList = 0; nList < grid.LineWidgets().size(); ++nList)
        for (const auto& pField : grid.LineWidgets()[nList])
            Require(pField->m_nLine == int(nList) + 1 && pField->m_nColumn >= 1 &&
                        pField->m_nColumn + pField->m_nWidth <= grid.GetColumnCount(),
                    "a field lies on its line inside the grid");
}

}  // namespace

// The input: the set-up (bit 0 the newer series, bit 1 the second character
// set is edited, bit 2 the older series' 16 columns), the four lines' texts,
// the fields and the selected one, the dragged data (a "Widget" block and a
// text, each when its flag is set), then up to eight steps of the drag loop
// (enter, over, leave, drop, paste, or a drag of the selected field during
// which the data arrives), each at a point with Ctrl up or down.
void GridDrop(Bytes data) {
    TheProcess();
    FuzzInput input(data);
    const uint8_t bySetup = input.Byte();
    const int nCols = bySetup & 4 ? 17 : 25;
    EditorHost host(bySetup & 1, bySetup & 2);
    CGridCore grid;
    grid.SetHost(&host);
    grid.SetClientSize(QSize(nCols * kCellWidth + 40, 200));
    SetUpEditorGrid(grid, nCols, input);
    PlaceFields(grid, nCols, input);

    QMimeData mime;
    if (input.Flag()) mime.setData(CGridCore::FieldMimeType(), AsByteArray(input.Take(input.Byte())));
    if (input.Flag()) mime.setText(input.ShortText());
    const int nSteps = input.Choice(9);
    for (int i = 0; i < nSteps; ++i) {
        const int nStep = input.Choice(6);
        const QPoint pt(int(input.Word() % (nCols * kCellWidth + 80)) - 20, int(input.Word() % 240) - 20);
        const bool bCtrl = input.Flag();
        const int nEffect = bCtrl ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
        switch (nStep) {
            case 0:
                grid.DragEnter(mime, bCtrl, pt);
                break;
            case 1:
                grid.DragOver(mime, bCtrl, pt);
                break;
            case 2:
                grid.DragLeave();
                break;
            case 3:
                grid.DropData(mime, nEffect, pt);
                break;
            case 4:
                grid.PasteFromData(grid.CellAtPoint(pt, false), mime, bCtrl);
                break;
            default:
                grid.SetDragLoop([&](const QMimeData&, int) {
                    grid.DragEnter(mime, bCtrl, pt);
                    const int nOver = grid.DragOver(mime, bCtrl, pt);
                    return grid.DropData(mime, nOver, pt) ? nOver : int(DROPEFFECT_NONE);
                });
                grid.StartDrag(pt);
                break;
        }
    }
    RequireWholePairs(grid);
    RequireFieldsInside(grid);
}

}  // namespace fuzz
