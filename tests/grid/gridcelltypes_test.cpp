// The check cell and the numeric cell with its one-character in-place editor.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QKeyEvent>
#include <QTextBrowser>

#include "grid/gridcellcheck.h"
#include "grid/gridcellcombo.h"
#include "grid/gridcelldatetime.h"
#include "grid/gridcellnumeric.h"
#include "grid/gridctrl.h"
#include "grid/griddatepicker.h"
#include "grid/griddroplist.h"
#include "grid/grideditbox.h"
#include "grid/gridurlcell.h"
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

class GridComboCellTest : public GridNumericCellTest {
protected:
    GridComboCellTest() {
        for (int row : {1, 2})
            grid.SetCellClass(row, 3, [] {
                auto pCell = std::make_unique<CGridCellCombo>();
                pCell->SetOptions({"red", "green", "blue"});
                return pCell;
            });
    }
    CGridDropList* List(int row, int col) {
        return dynamic_cast<CGridDropList*>(
            static_cast<CGridCell*>(grid.GetCellObject(row, col))->CGridCell::GetEditWindow());
    }
};

TEST_F(GridComboCellTest, ATypedCharacterOpensTheListAndDownMovesToTheNextCellsList) {
    grid.SetCellText(2, 3, "blue");
    grid.OnChar('g', false);
    CGridDropList* pList = List(1, 3);
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->isEditable());
    EXPECT_EQ(pList->count(), 3);
    EXPECT_EQ(grid.GetCellObject(1, 3)->GetEditWindow(), pList);  // the edit part, for Paste
    QCoreApplication::processEvents();
    EXPECT_EQ(pList->currentText(), "g");
    Key(pList, Qt::Key_Down, QString());
    EXPECT_EQ(pList->LastKey(), uint32_t(VK_DOWN));
    EXPECT_EQ(grid.GetCellText(1, 3), "g");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 3}));
    CGridDropList* pNext = List(2, 3);
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->currentIndex(), 2);  // the option equal to the cell text
    pNext->setCurrentIndex(0);
    Key(pNext, Qt::Key_Escape, "\x1b");  // puts the initial text back
    EXPECT_EQ(grid.GetCellText(2, 3), "blue");
    EXPECT_FALSE(grid.IsCellEditing(2, 3));
}

TEST_F(GridComboCellTest, APlainDropListOffersNoEditPartAndTheButtonWidensTheCell) {
    auto* pCell = dynamic_cast<CGridCellCombo*>(grid.GetCellObject(1, 3));
    ASSERT_NE(pCell, nullptr);
    CGridCell plain;
    plain.SetGrid(&grid);
    EXPECT_EQ(pCell->GetCellExtent().width(), plain.GetCellExtent().width() + grid.ScrollBarSize());
    pCell->SetStyle(CGridCellCombo::kDropList);
    grid.OnChar(1, false);
    CGridDropList* pList = List(1, 3);
    ASSERT_NE(pList, nullptr);
    EXPECT_FALSE(pList->isEditable());
    EXPECT_EQ(pCell->GetEditWindow(), nullptr);
    pList->setCurrentIndex(1);
    Key(pList, Qt::Key_Return, "\r");
    EXPECT_EQ(grid.GetCellText(1, 3), "green");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 3}));  // Enter does not move on
}

TEST_F(GridNumericCellTest, ADateCellEditsItsTimeInAPicker) {
    for (int row : {1, 2}) grid.SetCellClass(row, 4, [] { return std::make_unique<CGridCellDateTime>(); });
    auto* pCell = dynamic_cast<CGridCellDateTime*>(grid.GetCellObject(1, 4));
    ASSERT_NE(pCell, nullptr);
    EXPECT_LT(std::abs(pCell->GetTime().secsTo(QDateTime::currentDateTime())), 60);  // created now
    pCell->SetTime(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    grid.SetFocusCell({1, 4});
    grid.OnChar(1, false);
    auto* pPicker = dynamic_cast<CGridDatePicker*>(pCell->GetEditWindow());
    ASSERT_NE(pPicker, nullptr);
    EXPECT_EQ(pPicker->date(), QDate(2024, 3, 5));
    pPicker->setDate(QDate(2025, 1, 2));
    const QString strShown = pPicker->text();
    // Begun without a key, arrows step the date; with Ctrl they end the edit.
    QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    QApplication::sendEvent(pPicker, &ctrlDown);
    EXPECT_EQ(pCell->GetTime().date(), QDate(2025, 1, 2));
    EXPECT_EQ(grid.GetCellText(1, 4), strShown);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 4}));
    auto* pNext = dynamic_cast<CGridDatePicker*>(grid.GetCellObject(2, 4)->GetEditWindow());
    ASSERT_NE(pNext, nullptr);
    pNext->EndEdit();
}

TEST(GridURLCellTest, LinksAreDrawnInTheLinkColourAndAClickOpensNothing) {
    EnsureApp();
    CGridCore grid;
    grid.SetClientSize(QSize(700, 200));
    SetUpEditorGrid(grid, 5, 10);
    grid.ResizeColumn(5, 400);
    ASSERT_TRUE(grid.SetCellClass(1, 5, [] { return std::make_unique<CGridURLCell>(); }));
    auto* pCell = dynamic_cast<CGridURLCell*>(grid.GetCellObject(1, 5));
    ASSERT_NE(pCell, nullptr);
    pCell->SetText("see www.example.com now");
    EXPECT_TRUE(CGridURLCell::HasUrl("mailto:a@b"));
    EXPECT_FALSE(CGridURLCell::HasUrl("plain text"));
    pCell->SetLinkColor(0x0000FF);

    QImage image(700, 200, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        DeviceContext::TextLog log;
        grid.OnDraw(dc, image.rect());
        const DeviceContext::TextLog::Entry* pEntry = log.Find("see www.example.com now");
        ASSERT_NE(pEntry, nullptr);
        EXPECT_EQ(pEntry->colour, QColor(255, 0, 0));
    }
    // The pointer is a hand over the link word only.
    GridRect rc;
    grid.CellRect(1, 5, rc);
    const int nAverage = (pCell->GetTextExtent(pCell->GetText()).width() - 2 * int(pCell->GetMargin())) /
                         int(pCell->GetText().size());
    const int y = (rc.top + rc.bottom) / 2;
    const QPoint overLink(rc.left + int(pCell->GetMargin()) + nAverage * 8 + nAverage / 2, y);
    const QPoint overSee(rc.left + int(pCell->GetMargin()) + nAverage, y);
    EXPECT_EQ(grid.OnSetCursor(overLink), GridCursor::hand);
    EXPECT_EQ(grid.OnSetCursor(overSee), GridCursor::arrow);
    EXPECT_EQ(pCell->LinkAt(overLink - QPoint(rc.left, rc.top)), "www.example.com");

    // A click hands nothing to the desktop, and the text is not edited.
    QTextBrowser receiver;
    const QStringList schemes = {"http", "https", "file", "ftp", "mailto"};
    for (const QString& strScheme : schemes)
        QDesktopServices::setUrlHandler(strScheme, &receiver, "setSource");
    grid.OnLButtonDown(overLink, false, false);
    grid.OnLButtonUp(overLink);
    grid.OnChar('x', false);
    EXPECT_TRUE(receiver.source().isEmpty());
    EXPECT_EQ(pCell->GetText(), "see www.example.com now");
    for (const QString& strScheme : schemes) QDesktopServices::unsetUrlHandler(strScheme);
}

}  // namespace
