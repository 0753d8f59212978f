// The check cell and the numeric cell with its one-character in-place editor.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "grid/gridcellcheck.h"
#include "grid/gridcellnumeric.h"
#include "grid/gridctrl.h"
#include "grid/grideditbox.h"
#include "gridtestsupport.h"

using namespace gridtest;

namespace {

TEST(GridCellCheckTest, TogglesOnlyOnAClickInsideItsSquare) {
    EnsureApp();
    CGridCore grid;
    grid.SetClientSize(QSize(600, 200));
    SetUpEditorGrid(grid, 5, 10);
    grid.ResizeRow(2, 40);
    grid.ResizeColumn(3, 80);
    ASSERT_TRUE(grid.SetCellClass(2, 3, [] { return std::make_unique<CGridCellCheck>(); }));
    auto* pCell = dynamic_cast<CGridCellCheck*>(grid.GetCellObject(2, 3));
    ASSERT_NE(pCell, nullptr);
    GridRect rc;
    ASSERT_TRUE(grid.CellRect(2, 3, rc));
    const GridRect box = pCell->CheckBoxRect(GridRect{0, 0, rc.Width(), rc.Height()});
    // The square is centred in a cell higher than it.
    EXPECT_GT(box.top, 0);

    pCell->OnClick(QPoint(box.left + 2, box.top + 2));
    EXPECT_TRUE(pCell->GetCheck());
    pCell->OnClick(QPoint(box.right + 5, box.top + 2));  // right of the square: the text
    EXPECT_TRUE(pCell->GetCheck());
    pCell->OnClick(QPoint(box.left + 2, box.bottom + 2));  // below it
    EXPECT_TRUE(pCell->GetCheck());
    pCell->OnClick(QPoint(box.right - 1, box.bottom - 1));
    EXPECT_FALSE(pCell->GetCheck());

    // The text starts after the square and its margins; the extent makes room for it.
    GridRect rcText = rc;
    pCell->GetTextRect(rcText);
    EXPECT_EQ(rcText.left, rc.left + grid.ScrollBarSize() + 2 * int(pCell->GetMargin()));
    CGridCell plain;
    plain.SetGrid(&grid);
    EXPECT_EQ(pCell->GetCellExtent().width(),
              plain.GetCellExtent().width() + grid.ScrollBarSize() + 2 * int(pCell->GetMargin()));
}

class GridNumericCellTest : public testing::Test {
protected:
    GridNumericCellTest() {
        EnsureApp();
        grid.resize(700, 200);
        SetUpEditorGrid(grid, 5, 10);
        for (int row : {1, 2}) grid.SetCellClass(row, 3, [] { return std::make_unique<CGridCellNumeric>(); });
        grid.SetFocusCell({1, 3});
    }
    CGridEditBox* Editor(int row, int col) {
        return dynamic_cast<CGridEditBox*>(grid.GetCellObject(row, col)->GetEditWindow());
    }
    void Key(QWidget* pTarget, int key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(pTarget, &event);
    }
    bool bApp = (EnsureApp(), true);  // before the grid window
    CGridCtrl grid;
};

TEST_F(GridNumericCellTest, EditorAcceptsOneDigit) {
    grid.OnChar('5', false);
    CGridEditBox* pEditor = Editor(1, 3);
    ASSERT_NE(pEditor, nullptr);
    QCoreApplication::processEvents();  // the opening character arrives
    EXPECT_EQ(pEditor->text(), "5");
    Key(pEditor, Qt::Key_7, "7");
    Key(pEditor, Qt::Key_A, "a");
    EXPECT_EQ(pEditor->text(), "5");
    Key(pEditor, Qt::Key_Backspace, "\b");
    Key(pEditor, Qt::Key_A, "a");
    EXPECT_EQ(pEditor->text(), "");
    Key(pEditor, Qt::Key_8, "8");
    Key(pEditor, Qt::Key_Return, "\r");
    pEditor->EndEdit();  // losing the focus ends it; offscreen the focus may not move
    EXPECT_EQ(pEditor->LastKey(), 13u);
    EXPECT_EQ(grid.GetCellText(1, 3), "8");
    EXPECT_FALSE(grid.IsCellEditing(1, 3));
    EXPECT_EQ(grid.GetCellObject(1, 3)->GetEditWindow(), nullptr);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 3}));
}

TEST_F(GridNumericCellTest, EscapePutsTheInitialTextBack) {
    grid.SetCellText(1, 3, "2");
    grid.OnChar('9', false);
    CGridEditBox* pEditor = Editor(1, 3);
    ASSERT_NE(pEditor, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(pEditor->text(), "9");
    Key(pEditor, Qt::Key_Escape, "\x1b");
    pEditor->EndEdit();
    EXPECT_EQ(grid.GetCellText(1, 3), "2");
}

TEST_F(GridNumericCellTest, EndingWithDownMovesOnAndOpensTheNextEditor) {
    grid.OnChar('4', false);
    CGridEditBox* pEditor = Editor(1, 3);
    ASSERT_NE(pEditor, nullptr);
    QCoreApplication::processEvents();
    grid.OnEndInPlaceEdit(1, 3, pEditor->text(), VK_DOWN);
    EXPECT_EQ(grid.GetCellText(1, 3), "4");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 3}));
    CGridEditBox* pNext = Editor(2, 3);
    ASSERT_NE(pNext, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(pNext->text(), "");  // the key that moved on is not typed
    pNext->EndEdit();
    pEditor->EndEdit();
}

}  // namespace
