// Full paints of the two grids the program shows: the two-set message-text
// editor (5 x 25, every cell filled, a double-width character and a field on
// every line, each showing a time parameter of an on-delay block of the
// document, drawn by the fields' own painter) and the I/O status table
// (1000 x 61) scrolled to its middle. A paint is what the window's
// double-buffered paint does: the whole client area drawn by the grid into
// an off-screen image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "blocks/blockregistration.h"
#include "grid/gridctrl.h"
#include "model/widget.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char arg0[] = "bench_grid";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *pApp;
}

// The editor page of a document: its fields show the document's blocks.
class EditorHost : public IGridHost {
public:
    explicit EditorHost(CDorvaDoc& doc) { m_view.pDoc = &doc; }
    GridHostKind HostKind() const override { return GridHostKind::twoSetEditor; }
    const ViewContext* FieldView() const override { return &m_view; }

private:
    ViewContext m_view;
};

class IoStatusHost : public IGridHost {
public:
    GridHostKind HostKind() const override { return GridHostKind::ioStatus; }
};

void PaintOnce(CGridCore& grid, QImage& image) {
    QPainter painter(&image);
    DeviceContext dc(painter);
    grid.OnDraw(dc, image.rect());
}

void BM_EditorGridFullPaint(benchmark::State& state) {
    App();
    RegisterBlockLibrary();
    CDorvaDoc doc;
    EditorHost host(doc);
    CGridCtrl grid;
    grid.SetHost(&host);
    grid.resize(620, 180);
    grid.show();
    grid.EnableDragAndDrop(true);
    grid.DefaultCell().SetBackColor(0xE0FFFF);
    grid.SetVirtual(false);
    grid.SetRows(5);
    grid.SetColumns(25);
    grid.SetFixedRows(1);
    grid.SetFixedColumns(1);
    const QString text = QStringLiteral("Temp: 23.5 C Level OK  ");
    for (int row = 1; row < 5; ++row) {
        for (int col = 1; col < 25; ++col) grid.SetCellText(row, col, QString(text[col - 1]));
        grid.SetCellText(row, 3, QString(QChar(0x6E29)));
        grid.SetCellText(row, 4, QString());
        grid.SetCellState(row, 3, GCS_WIDE_LEFT);
        grid.SetCellState(row, 4, GCS_WIDE_RIGHT);
    }
    grid.FitToContents(0);
    grid.SetSortCompare(CompareCellNumbers);
    grid.MoveFocusTo(1, 1);
    grid.ResizeColumn(0, 0);
    grid.ResizeRow(0, 0);
    grid.StretchToWindow();
    for (int row = 1; row < 5; ++row) {
        GridRect first, last;
        grid.CellRect(row, 14, first);
        grid.CellRect(row, 19, last);
        auto field = std::make_unique<CWidget>(first.left, first.top, last.right + 1 - first.left,
                                               last.bottom + 1 - first.top, 0x808080);
        field->m_nLine = row;
        field->m_nColumn = 14;
        field->m_nWidth = 6;
        field->m_bSelected = row == 2;
        // The on-delay's time parameter (index 0, kind 0).
        CBlockObj* pBlock = doc.AddObject(CreateBlockByType(400, nullptr));
        field->m_pBlock = pBlock;
        field->m_nNumber = pBlock->m_nNumber;
        field->m_nParamIndex = 0;
        field->m_nKind = 0;
        grid.LineWidgets()[size_t(row - 1)].push_back(std::move(field));
    }
    QImage image(grid.ClientSize(), QImage::Format_RGB32);
    for (auto _ : state) PaintOnce(grid, image);
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
}
BENCHMARK(BM_EditorGridFullPaint)->Unit(benchmark::kMillisecond);

void BM_IoStatusGridPaintMiddle(benchmark::State& state) {
    App();
    IoStatusHost host;
    CGridCtrl grid;
    grid.SetHost(&host);
    grid.resize(1280, 760);
    grid.show();
    grid.SetVirtual(false);
    grid.SetRows(1000);
    grid.SetColumns(61);
    grid.SetFixedRows(1);
    grid.SetFixedColumns(1);
    const DcFont small = DcFont::Swiss(14, 5);
    for (int col = 1; col < 61; ++col) grid.SetCellText(0, col, QStringLiteral("I%1").arg(col));
    for (int row = 1; row < 1000; ++row) {
        grid.SetCellText(row, 0, QStringLiteral("Q%1").arg(row));
        for (int col = 1; col < 61; ++col) {
            grid.SetCellText(row, col, (row + col) % 3 ? QStringLiteral("0") : QStringLiteral("1"));
            grid.SetCellFont(row, col, small);
            if ((row + col) % 3 == 0) grid.SetCellTextColor(row, col, 0x0000FF);
        }
    }
    for (int col = 0; col < 61; ++col) grid.ResizeColumn(col, col == 0 ? 60 : 28);
    for (int row = 0; row < 1000; ++row) grid.ResizeRow(row, 20);
    grid.SetFocusCell({500, 30});
    grid.EnsureCellVisible(500, 30);
    grid.SetScrollPos32(SB_VERT, 490 * 20);
    grid.SetScrollPos32(SB_HORZ, 15 * 28);
    QImage image(grid.ClientSize(), QImage::Format_RGB32);
    for (auto _ : state) PaintOnce(grid, image);
    const CCellRange visible = grid.VisibleScrollRange();
    state.counters["cells"] =
        double(visible.maxRow - visible.minRow + 1) * (visible.maxCol - visible.minCol + 1);
    state.counters["top_row"] = visible.minRow;
}
BENCHMARK(BM_IoStatusGridPaintMiddle)->Unit(benchmark::kMillisecond);

}  // namespace
