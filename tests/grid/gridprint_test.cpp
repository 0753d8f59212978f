// Printing a grid to PDF: header, footer and the splitting into pages.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>

#include "grid/gridctrl.h"
#include "gridtestsupport.h"

using namespace gridtest;

namespace {

class GridPrintTest : public testing::Test {
protected:
    GridPrintTest() { EnsureApp(); }
    QTemporaryDir dir;
};

TEST_F(GridPrintTest, SmallGridPrintsOnePage) {
    CGridCore grid;
    grid.SetClientSize(QSize(600, 200));
    SetUpEditorGrid(grid, 5, 25, {"Hello"});
    QPdfWriter pdf(dir.filePath("one.pdf"));
    DeviceContext::TextLog log;
    EXPECT_EQ(grid.Print(pdf, "Messages", "TamsoEditor", false), 1);
    EXPECT_NE(log.Find("Page 1 of 1"), nullptr);
    EXPECT_EQ(log.Find("Page 1 of 2"), nullptr);
    EXPECT_NE(log.Find("Messages"), nullptr);
    EXPECT_NE(log.Find("TamsoEditor"), nullptr);
    EXPECT_NE(log.Find("H"), nullptr);  // the cells print themselves
    EXPECT_GT(QFileInfo(dir.filePath("one.pdf")).size(), 0);
}

TEST_F(GridPrintTest, MoreRowsGiveMorePagesAndTheTitleComesFromAnAncestor) {
    QWidget window;
    window.setWindowTitle("I/O status");
    auto* pGrid = new CGridCtrl(&window, 200, 4, 1, 1);
    for (int row = 1; row < 200; ++row) pGrid->SetCellText(row, 1, QString::number(row));
    QPdfWriter pdf(dir.filePath("many.pdf"));
    DeviceContext::TextLog log;
    const int nPages = pGrid->PrintGrid(pdf, "TamsoEditor", true);
    EXPECT_GT(nPages, 1);
    EXPECT_NE(log.Find(QString("Page %1 of %1").arg(nPages)), nullptr);
    EXPECT_NE(log.Find("Page 1 of " + QString::number(nPages)), nullptr);
    EXPECT_NE(log.Find("I/O status"), nullptr);
    EXPECT_NE(log.Find("199"), nullptr);  // the last row is printed
    // Negative margins keep their value.
    pGrid->SetPrintMargins(-1, 3, -1, -1, -1, -1, -1);
    EXPECT_EQ(pGrid->PrintMargins().header, 2);
    EXPECT_EQ(pGrid->PrintMargins().footer, 3);
}

TEST_F(GridPrintTest, APdfPrinterPrintsThroughThePrinterInterface) {
    QWidget window;
    window.setWindowTitle("Messages");
    auto* pGrid = new CGridCtrl(&window);
    SetUpEditorGrid(*pGrid, 5, 25, {"Hello"});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printer.pdf"));
    printer.setColorMode(QPrinter::GrayScale);  // prints as a two-colour printer
    DeviceContext::TextLog log;
    EXPECT_EQ(pGrid->PrintGrid(printer, "TamsoEditor"), 1);
    EXPECT_NE(log.Find("Page 1 of 1"), nullptr);
    EXPECT_NE(log.Find("Messages"), nullptr);
    EXPECT_GT(QFileInfo(dir.filePath("printer.pdf")).size(), 0);
}

// A wide table with a header row and a header column, like the I/O status table.
class GridWidePrintTest : public GridPrintTest {
protected:
    GridWidePrintTest() : grid(30, 40, 1, 1) {
        grid.SetClientSize(QSize(600, 300));
        for (int col = 0; col < 40; ++col) {
            grid.ResizeColumn(col, 80);
            grid.SetCellText(0, col, QString("C%1").arg(col));
        }
        for (int row = 1; row < 30; ++row) grid.SetCellText(row, 0, QString("R%1").arg(row));
        grid.SetCellText(29, 39, "last");
    }
    int Count(const DeviceContext::TextLog& log, const QString& strText) const {
        return int(std::ranges::count_if(log.entries, [&](const auto& e) { return e.strText == strText; }));
    }
    CGridCore grid;
};

TEST_F(GridWidePrintTest, WithoutWysiwygAWideGridPrintsOnePageAcross) {
    QPdfWriter pdf(dir.filePath("fit.pdf"));
    DeviceContext::TextLog log;
    const int nPages = grid.Print(pdf, "Table", "TamsoEditor", false);
    EXPECT_EQ(nPages, 1);  // the whole width fits, scaled; so do the rows at that scale
    EXPECT_EQ(Count(log, "C39"), nPages);
    EXPECT_NE(log.Find("last"), nullptr);
}

TEST_F(GridWidePrintTest, WysiwygPrintsPagesAcrossWithTheHeadingsOnEveryPage) {
    grid.SetWysiwygPrinting(true);
    QPdfWriter pdf(dir.filePath("wysiwyg.pdf"));
    pdf.setResolution(96);
    DeviceContext::TextLog log;
    const int nPages = grid.Print(pdf, "Table", "TamsoEditor", false);
    ASSERT_GT(nPages, 2);
    EXPECT_NE(log.Find(QString("Page %1 of %1").arg(nPages)), nullptr);
    // Column headings repeat on every page down, row headings on every page across.
    const int nDown = Count(log, "C1");
    const int nAcross = Count(log, "R1");
    EXPECT_GT(nAcross, 1);
    EXPECT_EQ(Count(log, "C39"), nDown);
    EXPECT_EQ(nDown * nAcross, nPages);
    EXPECT_EQ(Count(log, "C0"), nDown);  // the corner goes with the first page across only
    EXPECT_EQ(Count(log, "last"), 1);
}

}  // namespace
