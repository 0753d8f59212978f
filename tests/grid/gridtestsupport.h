#pragma once

// Shared set-up of the grid tests: the application object, fake hosts, a
// field painter that fills the field's rectangle, and the message-text
// editor's set-up sequence.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "grid/gridcore.h"
#include "model/widget.h"
#include "model/dorvadoc.h"
#include "recordingui.h"

namespace gridtest {

inline void EnsureApp() {
    static int argc = 1;
    static char arg0[] = "grid_test";
    static char* argv[] = {arg0, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// A host of the given kind that answers edit notifications with nEditAnswer and records every notification.
class FakeHost : public IGridHost {
public:
    explicit FakeHost(GridHostKind kind) : m_kind(kind) {}
    GridHostKind HostKind() const override { return m_kind; }
    int OnGridNotify(int nCode, int nRow, int nColumn) override {
        notifications.push_back({nCode, nRow, nColumn});
        return (nCode == GRIDN_EDIT_BEGIN || nCode == GRIDN_EDIT_END) ? nEditAnswer : 0;
    }
    struct Notification {
        int code, row, col;
    };
    std::vector<Notification> notifications;
    int nEditAnswer = 0;

private:
    GridHostKind m_kind;
};

// A double-width (CJK) character.
constexpr QChar kCjk(0x4E2D);

// A two-set editor host with its own newer-series document and a user that
// records the boxes shown.
class DocumentHost : public FakeHost {
public:
    DocumentHost() : FakeHost(GridHostKind::twoSetEditor) { doc.m_hardware.wHardwareType = 0x5200; }
    CDorvaDoc* Document() const override { return &doc; }
    IUiServices* Ui() const override { return &ui; }
    mutable CDorvaDoc doc;
    mutable RecordingUi ui;
};

// Stands in for the message-text field drawing: fills the field's rectangle
// with its colour, and draws a black frame for a selected one.
inline void FillFieldPainter(CWidget& field, const ViewContext*, DeviceContext& dc, int, bool bWithFrame) {
    const QRect rc = field.m_rect.ToQRect();
    dc.Painter().fillRect(rc, ColorFromRef(field.m_crFill));
    if (bWithFrame) {
        dc.Painter().setPen(Qt::black);
        dc.Painter().drawRect(rc.adjusted(0, 0, -1, -1));
    }
}

// A field on a display line at (column, width), placed over the cells as the editors place it.
inline std::unique_ptr<CWidget> MakeField(CGridCore& grid, int nLine, int nColumn, int nWidth,
                                          int nKind = 0) {
    GridRect rcFirst, rcLast;
    grid.CellRect(nLine, nColumn, rcFirst);
    grid.CellRect(nLine, nColumn + nWidth - 1, rcLast);
    auto field = std::make_unique<CWidget>(rcFirst.left, rcFirst.top, rcLast.right + 1 - rcFirst.left,
                                           rcLast.bottom + 1 - rcFirst.top, 0x808080);
    field->m_nLine = nLine;
    field->m_nColumn = nColumn;
    field->m_nWidth = nWidth;
    field->m_nKind = nKind;
    return field;
}

// The message-text editors' set-up: rows x columns with one fixed row and
// column made invisible, the normal cells on 0xE0FFFF, texts per line, fitted
// and stretched to the window, the focus on (1, 1).
inline void SetUpEditorGrid(CGridCore& grid, int nRows, int nCols, const std::vector<QString>& lines = {}) {
    grid.EnableDragAndDrop(true);
    grid.DefaultCell().SetBackColor(0xE0FFFF);
    grid.SetVirtual(false);
    grid.SetRows(nRows);
    grid.SetColumns(nCols);
    grid.SetFixedRows(1);
    grid.SetFixedColumns(1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = int(i) + 1;
        int col = 1;
        for (QChar c : lines[i]) {
            if (col >= nCols) break;
            GridCellItem item;
            item.mask = GVIF_TEXT;
            item.row = row;
            item.col = col;
            item.text = QString(c);
            grid.SetCellItem(item);
            if (c.unicode() >= 0x4E00 && col + 1 < nCols) {
                grid.SetCellState(row, col, GCS_WIDE_LEFT);
                grid.SetCellState(row, col + 1, GCS_WIDE_RIGHT);
                ++col;
            }
            ++col;
        }
    }
    grid.FitToContents(0);
    grid.SetSortCompare(CompareCellNumbers);
    grid.MoveFocusTo(1, 1);
    grid.ResizeColumn(0, 0);
    grid.ResizeRow(0, 0);
    grid.StretchToWindow();
}

// A pixel as an opaque 8-bit colour, comparable with colours of any precision.
inline QColor Pixel(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
inline QColor Opaque8(QColor c) { return QColor(c.rgb()); }

}  // namespace gridtest
