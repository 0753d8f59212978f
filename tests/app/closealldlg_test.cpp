#include "app/closealldlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "toolkit/xlistctrl.h"

namespace {
// The dialog as it runs: filled, shown, every interaction through its own widgets.
class CloseAll : public ::testing::Test {
protected:
    void Run(const QStringList& names) {
        for (const QString& strName : names) ASSERT_TRUE(dialog.AddDocument(strName));
        dialog.FillList();
        dialog.resize(500, 300);
        dialog.show();
        QCoreApplication::processEvents();
    }
    CXListCtrl* List() const { return dialog.List(); }
    // A click on a row's box, which the list reports with its own notification.
    void ClickBox(int nRow) {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->CellRect(nRow, 0).center());
    }
    void ClickSelectAll() {
        QCheckBox* pBox = dialog.SelectAllBox();
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(5, pBox->height() / 2));
    }
    int Box(int nRow) const { return List()->GetCellData(nRow, 0)->nCheckedState; }

    QApplication& application = TestApplication();  // before any widget
    CCloseAllDlg dialog;
};
}  // namespace

TEST_F(CloseAll, RowsStartUntickedInTwoSizedColumns) {
    Run({"a.vfb", "b.vld", "c.vfb"});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Close All"));
    EXPECT_EQ(dialog.SelectAllBox()->text(), QStringLiteral("Select all documents to save"));
    EXPECT_FALSE(dialog.SelectAllBox()->isChecked());
    ASSERT_EQ(List()->GetItemCount(), 3);
    for (int nRow = 0; nRow < 3; ++nRow) {
        EXPECT_EQ(Box(nRow), 0) << nRow;
        EXPECT_TRUE(List()->GetItemText(nRow, 0).isEmpty());
        EXPECT_FALSE(dialog.SaveFlag(nRow));
    }
    EXPECT_EQ(List()->GetItemText(1, 1), QStringLiteral("b.vld"));
    // A name cut off by the column can be read in its tip.
    EXPECT_EQ(List()->model()->index(2, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("c.vfb"));

    const QAbstractItemModel* pModel = List()->model();
    EXPECT_EQ(pModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Save"));
    EXPECT_EQ(pModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("File Name"));
    const int nWidth = List()->width();
    EXPECT_GT(nWidth, 300);
    EXPECT_EQ(List()->columnWidth(0), (nWidth - 2) * 14 / 64);
    EXPECT_EQ(List()->columnWidth(1), nWidth - List()->columnWidth(0) - 4);
    EXPECT_EQ(List()->Header()->ImageSize(), QSize(16, 16));
    EXPECT_TRUE(List()->GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(List()->GetExtendedStyle() & LVS_EX_TRACKSELECT);
}

TEST_F(CloseAll, SelectAllTicksAndClearsEveryRow) {
    Run({"a.vfb", "b.vfb", "c.vfb"});
    ClickBox(1);  // one row marked before: select-all sets them all alike
    ClickSelectAll();
    EXPECT_TRUE(dialog.SelectAllBox()->isChecked());
    EXPECT_TRUE(dialog.SelectAllFlag());
    for (int nRow = 0; nRow < 3; ++nRow) {
        EXPECT_EQ(Box(nRow), 1) << nRow;
        EXPECT_TRUE(dialog.SaveFlag(nRow)) << nRow;
    }
    ClickSelectAll();
    EXPECT_FALSE(dialog.SelectAllBox()->isChecked());
    for (int nRow = 0; nRow < 3; ++nRow) {
        EXPECT_EQ(Box(nRow), 0) << nRow;
        EXPECT_FALSE(dialog.SaveFlag(nRow)) << nRow;
    }
}

TEST_F(CloseAll, ARowClickedTwiceStaysUnmarked) {
    Run({"a.vfb", "b.vfb", "c.vfb"});
    ClickBox(1);
    EXPECT_EQ(Box(1), 1);
    EXPECT_TRUE(dialog.SaveFlag(1));
    EXPECT_FALSE(dialog.SaveFlag(0));
    EXPECT_FALSE(dialog.SaveFlag(2));
    ClickBox(1);
    EXPECT_EQ(Box(1), 0);
    EXPECT_FALSE(dialog.SaveFlag(1));
    // A click on the name selects the row and marks nothing.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->CellRect(2, 1).center());
    EXPECT_EQ(List()->GetCurSel(), 2);
    EXPECT_FALSE(dialog.SaveFlag(2));
}

TEST_F(CloseAll, ANamelessRowStaysUnmarked) {
    Run({"a.vfb", QString()});
    ClickBox(1);
    EXPECT_FALSE(dialog.SaveFlag(1));
    EXPECT_EQ(Box(1), 0);  // the box shows the flag
    ClickBox(0);
    EXPECT_TRUE(dialog.SaveFlag(0));
    // Select-all marks it like every row; a click leaves it marked.
    ClickSelectAll();
    EXPECT_TRUE(dialog.SaveFlag(1));
    ClickBox(1);
    EXPECT_TRUE(dialog.SaveFlag(1));
    EXPECT_EQ(Box(1), 1);
}

TEST_F(CloseAll, TheRowAfterTheLastAllowedIsRefused) {
    for (int i = 0; i < CCloseAllDlg::kMaxRows; ++i) ASSERT_TRUE(dialog.AddDocument(QString::number(i)));
    EXPECT_FALSE(dialog.AddDocument(QStringLiteral("one too many")));
    EXPECT_EQ(dialog.RowCount(), CCloseAllDlg::kMaxRows);
    dialog.FillList();
    EXPECT_EQ(List()->GetItemCount(), CCloseAllDlg::kMaxRows);
    EXPECT_EQ(List()->GetItemText(199, 1), QStringLiteral("199"));
}

TEST_F(CloseAll, ButtonsKeepTheirTextsInTheChineseInterface) {
    g_bChineseUi = true;
    BuildChineseUiTables();
    CCloseAllDlg chinese;
    QStringList buttons;
    for (const QPushButton* pButton : chinese.findChildren<QPushButton*>()) buttons << pButton->text();
    EXPECT_EQ(buttons, (QStringList{"OK", "Cancel"}));
    EXPECT_EQ(chinese.SelectAllBox()->text(), QStringLiteral("Select all documents to save"));
    g_bChineseUi = false;
    g_mapChineseText.clear();
    g_mapMenuTitles.clear();
}
