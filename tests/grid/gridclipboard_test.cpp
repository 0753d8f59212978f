// Copy, cut and paste of cell texts: the copy format, the two paste modes,
// double-width characters, fields in the way, and the keyboard's clipboard keys.
#include <gtest/gtest.h>

#include <QClipboard>

#include "gridtestsupport.h"
#include "model/dorvadoc.h"

using namespace gridtest;

namespace {

using ClipboardHost = DocumentHost;

class GridClipboardTest : public testing::Test {
protected:
    explicit GridClipboardTest(int nCols = 25) {
        EnsureApp();
        grid.SetHost(&host);
        grid.SetClientSize(QSize(nCols * 24 + 40, 200));
        SetUpEditorGrid(grid, 5, nCols);
    }
    QString Line(int row, int from, int to) const {
        QString s;
        for (int col = from; col <= to; ++col)
            s += grid.GetCellText(row, col).isEmpty() ? QString("_") : grid.GetCellText(row, col);
        return s;
    }
    ClipboardHost host;
    CGridCore grid;
};

TEST_F(GridClipboardTest, CopyLeavesOutHiddenColumnsAndSeparatesRowsByCrLf) {
    for (int col : {2, 3, 4}) {
        grid.SetCellText(1, col, QString(QChar('a' + col)));
        grid.SetCellText(2, col, QString(QChar('A' + col)));
    }
    grid.ResizeColumn(3, 0);
    grid.SelectRange(1, 2, 2, 4);
    EXPECT_EQ(grid.CopySelectionText(), QString("c\te\r\nC\tE"));
    // Unselected cells of the bounds give empty fields; hidden rows are left out.
    grid.SetCellState(1, 4, grid.GetCellState(1, 4) & ~GCS_SELECTED);
    grid.ResizeRow(2, 0);
    grid.SelectRange(1, 2, 3, 4);
    grid.SetCellState(1, 4, grid.GetCellState(1, 4) & ~GCS_SELECTED);
    EXPECT_EQ(grid.CopySelectionText(), QString("c\t\r\n\t"));
    grid.SelectRange(-1, -1, -1, -1);
    EXPECT_EQ(grid.CopySelectionText(), std::nullopt);
}

TEST_F(GridClipboardTest, CopyOverAFieldIsRefusedWhileAFieldIsSelected) {
    grid.LineWidgets()[0].push_back(MakeField(grid, 1, 6, 4));  // columns 6 to 9
    grid.SelectRange(1, 2, 1, 7);
    EXPECT_TRUE(grid.CopySelectionText().has_value());  // no field selected: no test
    grid.SetSelectedWidget(grid.LineWidgets()[0].back().get());
    EXPECT_EQ(grid.CopySelectionText(), std::nullopt);
    ASSERT_EQ(host.ui.messages, QStringList{"Copy/paste of parameters is not supported."});
    EXPECT_EQ(host.ui.icons[0], MsgIcon::exclamation);
    // Only the first and last columns count: a field across the whole bounds passes.
    grid.SelectRange(1, 7, 1, 8);
    EXPECT_TRUE(grid.CopySelectionText().has_value());
    // A cut that is refused clears nothing.
    grid.SetCellText(1, 5, "x");
    grid.SelectRange(1, 5, 1, 6);
    grid.EditCut();
    EXPECT_EQ(grid.GetCellText(1, 5), "x");
}

TEST_F(GridClipboardTest, PasteModes) {
    struct Case {
        QString text;
        int col;
        QString expected;  // columns 1 to 8 of line 1, "_" for empty; column 2 starts as "q"
    } cases[] = {
        {"ab", 3, "_qab____"},        {"a\tb", 3, "_qab____"},     {"a,b", 3, "_qa,b___"},
        {"a\tb,c", 3, "_qabc___"},    {"x", 2, "_x______"},        {" ", 2, "________"},
        {"a\rbc\nde", 1, "aq______"}, {"a\tb\r\n", 1, "ab______"},
    };
    for (const Case& c : cases) {
        for (int col = 1; col <= 8; ++col) grid.SetCellText(1, col, "");
        grid.SetCellText(1, 2, "q");
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_TRUE(grid.PasteText({1, c.col}, c.text, true));
        EXPECT_EQ(Line(1, 1, 8), c.expected);
    }
    // The second line of a character-mode paste goes to the next shown row.
    grid.ResizeRow(2, 0);
    EXPECT_TRUE(grid.PasteText({1, 1}, "a\rbc\nde", true));
    EXPECT_EQ(Line(3, 1, 3), "de_");
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 1, 3, 2}));
}

TEST_F(GridClipboardTest, PasteStopsAtTheGridsEdgeAndAtNul) {
    EXPECT_TRUE(grid.PasteText({4, 23}, QString("abcd\nef") + QChar(0) + "gh", true));
    EXPECT_EQ(Line(4, 23, 24), "ab");
    EXPECT_EQ(grid.GetCellText(1, 1), "");
    EXPECT_TRUE(grid.PasteText({1, 1}, QString(QChar(0)), true));
    EXPECT_TRUE(grid.PasteText({1, 1}, QString(5000, QChar('z')), true));
    EXPECT_EQ(Line(1, 1, 24), QString(24, QChar('z')));
}

TEST_F(GridClipboardTest, DoubleWidthPaste) {
    EXPECT_TRUE(grid.PasteText({1, 5}, QString(kCjk) + "a", true));
    EXPECT_EQ(grid.GetCellText(1, 5), QString(kCjk));
    EXPECT_TRUE(grid.GetCellState(1, 5) & GCS_WIDE_LEFT);
    EXPECT_TRUE(grid.GetCellState(1, 6) & GCS_WIDE_RIGHT);
    EXPECT_EQ(grid.GetCellText(1, 7), "a");
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 5, 1, 7}));
    // In the last column it takes the one cell unmarked.
    EXPECT_TRUE(grid.PasteText({2, 24}, QString(kCjk), true));
    EXPECT_EQ(grid.GetCellText(2, 24), QString(kCjk));
    EXPECT_EQ(grid.GetCellState(2, 24) & (GCS_WIDE_LEFT | GCS_WIDE_RIGHT), 0u);
    // A narrow character aimed at a left half stops the paste and keeps the selection.
    grid.SelectRange(3, 3, 3, 3);
    EXPECT_FALSE(grid.PasteText({1, 4}, "xy", false));
    EXPECT_EQ(grid.GetCellText(1, 4), "x");
    EXPECT_EQ(grid.GetCellText(1, 5), QString(kCjk));
    EXPECT_TRUE(grid.IsCellSelected(3, 3));
    // Onto a right half: refused, the selection cleared.
    EXPECT_FALSE(grid.PasteText({1, 6}, QString(kCjk), true));
    EXPECT_TRUE(grid.SelectedCellMap().empty());
    // The special single-width characters take one cell; the degree sign passes on any set.
    host.doc.m_nCharSet1 = 2;
    EXPECT_TRUE(grid.PasteText({3, 1}, QString(QChar(0x00B0)) + "C", true));
    EXPECT_EQ(Line(3, 1, 2), QString(QChar(0x00B0)) + "C");
}

TEST_F(GridClipboardTest, WideTextRefusals) {
    host.doc.m_nCharSet1 = 2;  // the edited set is not double width
    EXPECT_FALSE(grid.PasteText({1, 1}, QString(kCjk), true));
    EXPECT_EQ(grid.GetCellText(1, 1), "");
    host.doc.m_nCharSet1 = 0;
    host.doc.m_hardware.wHardwareType = 0x4000;  // older series
    EXPECT_FALSE(grid.PasteText({1, 1}, "ab" + QString(kCjk), true));
    EXPECT_EQ(Line(1, 1, 3), "ab_");  // cells already pasted keep their text
    // A field in the way: for a high character also the cell to its right.
    host.doc.m_hardware.wHardwareType = 0x5200;
    grid.LineWidgets()[1].push_back(MakeField(grid, 2, 6, 3));
    EXPECT_FALSE(grid.PasteText({2, 5}, QString(kCjk), true));
    EXPECT_TRUE(grid.PasteText({2, 5}, "k", true));
    EXPECT_FALSE(grid.PasteText({2, 5}, "mn", true));
    EXPECT_EQ(grid.GetCellText(2, 5), "m");
    EXPECT_TRUE(host.ui.messages.isEmpty());
}

TEST_F(GridClipboardTest, CutOverAPairClearsBothHalvesAndKeysReachTheClipboard) {
    grid.PasteText({1, 3}, QString(kCjk), true);
    grid.SetFocusCell({1, 3});
    grid.OnKeyDown(VK_KEY_X, false, true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(kCjk) + "\t");
    for (int col : {3, 4}) {
        EXPECT_EQ(grid.GetCellText(1, col), "");
        EXPECT_EQ(grid.GetCellState(1, col) & (GCS_WIDE_LEFT | GCS_WIDE_RIGHT), 0u);
    }
    // The copy of a pair pastes back as a pair (tab mode: the empty right half's field goes onto the right
    // half).
    grid.SelectRange(1, 10, 1, 10);
    grid.OnKeyDown(VK_KEY_V, false, true);
    EXPECT_EQ(grid.GetCellText(1, 10), QString(kCjk));
    EXPECT_TRUE(grid.GetCellState(1, 11) & GCS_WIDE_RIGHT);
    grid.SelectRange(1, 10, 1, 11);
    grid.OnKeyDown(VK_INSERT, false, true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(kCjk) + "\t");
    EXPECT_TRUE(grid.UpdateEditCopy());
    EXPECT_TRUE(grid.UpdateEditPaste());
    grid.SetEditable(false);
    EXPECT_FALSE(grid.UpdateEditCut());
    grid.OnKeyDown(VK_KEY_A, false, true);
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 1, 4, 24}));
}

class GridClipboardOlderGridTest : public GridClipboardTest {
protected:
    GridClipboardOlderGridTest() : GridClipboardTest(13) {}
};

TEST_F(GridClipboardOlderGridTest, PasteNeverLeavesTheGrid) {
    EXPECT_TRUE(grid.PasteText({1, 10}, "abcdefgh\tx\ty\tz", true));
    EXPECT_EQ(Line(1, 11, 12), "xy");  // tab mode: one field per cell
    EXPECT_EQ(grid.GetCellText(1, 10), "abcdefgh");
}

}  // namespace
