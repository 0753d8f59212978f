// Printing a grid to PDF: header, footer and the splitting into pages.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>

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

}  // namespace
