// The grid's keyboard: typing into character cells, double-width pairs,
// navigation, Tab wrapping, Delete and the keyboard selection.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>

#include "platform/charclass.h"
#include "grid/gridctrl.h"
#include "gridtestsupport.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"

using namespace gridtest;

namespace {

constexpr uint32_t kCjkCode = 0x4E2D;  // a double-width character
constexpr uint32_t kAccented = 0xE9;   // a single-width character of another script
constexpr uint16_t kNewer = 0x5200;    // hardware type of the newer series
constexpr uint16_t kOlder = 0x4000;

// A message-text host whose project and edited set the test chooses.
class EditorHost : public FakeHost {
public:
    explicit EditorHost(GridHostKind kind) : FakeHost(kind) {}
    CDorvaDoc* Document() const override { return &doc; }
    bool EditsSecondSet() const override { return bSecondSet; }
    mutable CDorvaDoc doc;
    bool bSecondSet = false;
};

class GridKeysTest : public testing::Test {
protected:
    explicit GridKeysTest(GridHostKind kind = GridHostKind::twoSetEditor, int nCols = 25) : host(kind) {
        EnsureApp();
        host.doc.m_hardware.wHardwareType = kNewer;
        grid.SetHost(&host);
        grid.SetClientSize(QSize(nCols * 24 + 40, 200));
        SetUpEditorGrid(grid, 5, nCols);
    }
    void Type(uint32_t c) { grid.OnChar(c, false); }
    void TypeText(const QString& s) {
        for (QChar c : s) Type(c.unicode());
    }
    void Backspace() {
        grid.OnKeyDown(VK_BACK, false, false);
        Type(8);
    }
    void Focus(int row, int col) {
        grid.SetFocusCell({row, col});
        grid.SetSelectionAnchor({row, col});
        grid.SelectRange(row, col, row, col);
    }
    void Pair(int row, int col, QString text = QString(QChar(kCjkCode))) {
        grid.SetCellText(row, col, text);
        grid.SetCellState(row, col, GCS_WIDE_LEFT);
        grid.SetCellText(row, col + 1, "");
        grid.SetCellState(row, col + 1, GCS_WIDE_RIGHT);
    }
    CCellID FocusCell() const { return grid.GetFocusCell(); }
    EditorHost host;
    CGridCore grid;
};

TEST_F(GridKeysTest, TypedCharactersFillCellsAndMoveRight) {
    TypeText("AB");
    EXPECT_EQ(grid.GetCellText(1, 1), "A");
    EXPECT_EQ(grid.GetCellText(1, 2), "B");
    EXPECT_EQ(FocusCell(), (CCellID{1, 3}));
    EXPECT_TRUE(grid.GetModified());
    EXPECT_FALSE(grid.IsCellEditing(1, 1));
    // Control characters are stored like any other below 128; character 1 changes nothing.
    Type(1);
    EXPECT_EQ(grid.GetCellText(1, 3), "");
    EXPECT_EQ(FocusCell(), (CCellID{1, 3}));
    // Escape and, while the grid handles Tab, the Tab character are not typed.
    Type(27);
    Type(9);
    EXPECT_EQ(grid.GetCellText(1, 3), "");
    // With Ctrl held nothing is typed.
    grid.OnChar('Z', true);
    EXPECT_EQ(grid.GetCellText(1, 3), "");
}

TEST_F(GridKeysTest, BackspaceErasesTheCharacterLeftOfTheCursor) {
    grid.SetCellText(1, 4, "x");
    Focus(1, 5);
    Backspace();
    EXPECT_EQ(FocusCell(), (CCellID{1, 4}));
    EXPECT_EQ(grid.GetCellText(1, 4), "");
    // Onto the right half of a pair: the focus lands on its left half and the character stays.
    Pair(1, 2);
    Backspace();
    EXPECT_EQ(FocusCell(), (CCellID{1, 2}));
    EXPECT_EQ(grid.GetCellText(1, 2), QString(QChar(kCjkCode)));
}

TEST_F(GridKeysTest, TypingOnALeftHalfKeepsTheCharacterAndSkipsTheRightHalf) {
    Pair(1, 3);
    Focus(1, 3);
    Type('q');
    EXPECT_EQ(grid.GetCellText(1, 3), QString(QChar(kCjkCode)));
    EXPECT_EQ(FocusCell(), (CCellID{1, 5}));
}

TEST_F(GridKeysTest, DoubleWidthCharacterTakesTwoCells) {
    Focus(2, 10);
    Type(kCjkCode);
    EXPECT_EQ(grid.GetCellText(2, 10), QString(QChar(kCjkCode)));
    EXPECT_TRUE(grid.GetCellState(2, 10) & GCS_WIDE_LEFT);
    EXPECT_EQ(grid.GetCellText(2, 11), "");
    EXPECT_TRUE(grid.GetCellState(2, 11) & GCS_WIDE_RIGHT);
    EXPECT_EQ(FocusCell(), (CCellID{2, 12}));

    // In the last column there is no room: nothing happens, and the cell still takes the next character.
    Focus(2, 24);
    Type(kCjkCode);
    EXPECT_EQ(grid.GetCellText(2, 24), "");
    EXPECT_EQ(FocusCell(), (CCellID{2, 24}));
    EXPECT_FALSE(grid.IsCellEditing(2, 24));
    Type('k');
    EXPECT_EQ(grid.GetCellText(2, 24), "k");

    // In front of another pair: nothing.
    Pair(3, 6);
    Focus(3, 5);
    Type(kCjkCode);
    EXPECT_EQ(grid.GetCellText(3, 5), "");
    EXPECT_EQ(FocusCell(), (CCellID{3, 5}));
}

TEST_F(GridKeysTest, CharacterClassMustMatchTheEditedSetsLanguage) {
    struct Case {
        int set1Language, set2Language;
        bool secondSet;  // which set is being edited
        uint32_t c;
        bool accepted;
    } cases[] = {
        {0, 2, false, kCjkCode, true},  {1, 2, false, kCjkCode, true},   {2, 0, false, kCjkCode, false},
        {2, 0, false, kAccented, true}, {0, 2, false, kAccented, false}, {0, 2, true, kCjkCode, false},
        {0, 2, true, kAccented, true},  {2, 1, true, kCjkCode, true},    {0, 2, false, 0x2603, false},
    };
    for (const Case& c : cases) {
        host.bSecondSet = c.secondSet;
        host.doc.m_nCharSet1 = c.set1Language;
        host.doc.m_nCharSet2 = c.set2Language;
        grid.SetCellText(4, 7, "");
        grid.SetCellState(4, 7, 0);
        grid.SetCellState(4, 8, 0);
        Focus(4, 7);
        Type(c.c);
        SCOPED_TRACE(testing::Message() << "languages " << c.set1Language << c.set2Language << " set2 "
                                        << c.secondSet << " char " << std::hex << c.c);
        EXPECT_EQ(grid.GetCellText(4, 7).isEmpty(), !c.accepted);
        EXPECT_EQ(FocusCell().col, c.accepted ? (GetCharClass(c.c) == 1 ? 9 : 8) : 7);
    }
}

TEST_F(GridKeysTest, WideCharactersAreRefusedOnTheOlderSeries) {
    host.doc.m_hardware.wHardwareType = kOlder;
    Focus(1, 1);
    Type(kCjkCode);
    Type(kAccented);
    EXPECT_EQ(grid.GetCellText(1, 1), "");
    EXPECT_EQ(FocusCell(), (CCellID{1, 1}));
    Type('a');
    EXPECT_EQ(grid.GetCellText(1, 1), "a");
}

class GridKeysOtherHostTest : public GridKeysTest, public testing::WithParamInterface<GridHostKind> {
protected:
    GridKeysOtherHostTest() : GridKeysTest(GetParam()) {}
};

TEST_P(GridKeysOtherHostTest, CharactersFromU0080AreRefused) {
    Type(kCjkCode);
    Type(kAccented);
    EXPECT_EQ(grid.GetCellText(1, 1), "");
    EXPECT_EQ(FocusCell(), (CCellID{1, 1}));
    Type('a');
    EXPECT_EQ(grid.GetCellText(1, 1), "a");
}

INSTANTIATE_TEST_SUITE_P(Hosts, GridKeysOtherHostTest,
                         testing::Values(GridHostKind::oneSetEditor, GridHostKind::ioStatusNames));

TEST_F(GridKeysTest, ARefusedEditBeginLeavesTheCellAlone) {
    host.nEditAnswer = -1;
    Type('a');
    EXPECT_EQ(grid.GetCellText(1, 1), "");
    EXPECT_EQ(FocusCell(), (CCellID{1, 1}));
}

TEST_F(GridKeysTest, ArrowsSkipHiddenLinesAndRightHalves) {
    grid.ResizeRow(2, 0);
    Focus(1, 4);
    grid.OnKeyDown(VK_DOWN, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{3, 4}));
    grid.OnKeyDown(VK_UP, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{1, 4}));
    grid.OnKeyDown(VK_UP, false, false);  // not into the header
    EXPECT_EQ(FocusCell(), (CCellID{1, 4}));

    Pair(4, 3);
    Focus(3, 4);
    grid.OnKeyDown(VK_DOWN, false, false);  // onto a right half: its left half
    EXPECT_EQ(FocusCell(), (CCellID{4, 3}));
    EXPECT_TRUE(grid.IsCellSelected(4, 3));
    EXPECT_TRUE(grid.IsCellSelected(4, 4));  // the pair is selected together
    grid.OnKeyDown(VK_RIGHT, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{4, 5}));
    grid.OnKeyDown(VK_LEFT, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{4, 3}));
    grid.OnKeyDown(VK_LEFT, false, false);
    grid.OnKeyDown(VK_LEFT, false, false);
    grid.OnKeyDown(VK_LEFT, false, false);  // column 0 is the header
    EXPECT_EQ(FocusCell(), (CCellID{4, 1}));
}

TEST_F(GridKeysTest, RightOnAPairInTheLastTwoColumnsStaysAndKeepsItSelected) {
    Pair(2, 23);
    Focus(2, 23);
    grid.OnKeyDown(VK_RIGHT, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{2, 23}));
    EXPECT_TRUE(grid.IsCellSelected(2, 23));
    EXPECT_TRUE(grid.IsCellSelected(2, 24));
}

TEST_F(GridKeysTest, TabWrapsBetweenLines) {
    Focus(1, 24);
    EXPECT_TRUE(grid.OnKeyDown(VK_TAB, false, false));
    EXPECT_EQ(FocusCell(), (CCellID{2, 1}));
    EXPECT_TRUE(grid.OnKeyDown(VK_TAB, true, false));
    EXPECT_EQ(FocusCell(), (CCellID{1, 24}));
    grid.OnKeyDown(VK_TAB, false, false);
    grid.OnKeyDown(VK_TAB, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{2, 2}));
    // At the end of the last line and the start of the first, Tab is left to the window.
    Focus(4, 24);
    EXPECT_FALSE(grid.OnKeyDown(VK_TAB, false, false));
    EXPECT_EQ(FocusCell(), (CCellID{4, 24}));
    Focus(1, 1);
    EXPECT_FALSE(grid.OnKeyDown(VK_TAB, true, false));
    EXPECT_EQ(FocusCell(), (CCellID{1, 1}));
    // Tab over a hidden line lands on the next shown one.
    grid.ResizeRow(3, 0);
    Focus(2, 24);
    grid.OnKeyDown(VK_TAB, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{4, 1}));
}

TEST_F(GridKeysTest, TabWrapScrollsDownAndBackToTheLeftEdge) {
    grid.SetClientSize(QSize(200, 60));
    grid.ResetScrollBars();
    Focus(1, 24);
    grid.EnsureCellVisible(1, 24);
    ASSERT_GT(grid.GetScrollPos32(SB_HORZ), 0);
    grid.OnKeyDown(VK_TAB, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{2, 1}));
    EXPECT_EQ(grid.GetScrollPos32(SB_HORZ), 0);
    EXPECT_TRUE(grid.IsCellVisible(2, 1));
}

TEST_F(GridKeysTest, HomeAndEnd) {
    Pair(3, 23);
    Focus(3, 7);
    grid.OnKeyDown(VK_END, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{3, 23}));  // not the right half
    grid.OnKeyDown(VK_HOME, false, false);
    EXPECT_EQ(FocusCell(), (CCellID{3, 1}));
    grid.OnKeyDown(VK_END, false, true);
    EXPECT_EQ(FocusCell(), (CCellID{4, 24}));
    grid.OnKeyDown(VK_HOME, false, true);
    EXPECT_EQ(FocusCell(), (CCellID{1, 1}));
}

TEST_F(GridKeysTest, ShiftArrowsExtendTheSelectionButTypedCapitalsDoNot) {
    Focus(1, 2);
    grid.OnKeyDown(VK_RIGHT, true, false);
    grid.OnKeyDown(VK_RIGHT, true, false);
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 2, 1, 4}));
    EXPECT_EQ(FocusCell(), (CCellID{1, 4}));

    // Shift+letter: the move right after the character starts a new selection.
    grid.SetShiftHeld(true);
    Type('A');
    EXPECT_EQ(grid.GetCellText(1, 4), "A");
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 5, 1, 5}));
    EXPECT_FALSE(grid.IsCharEntryPending());
}

TEST_F(GridKeysTest, DeleteClearsSelectedCellsPairsAndFields) {
    Pair(1, 3);
    grid.SetCellText(1, 2, "a");
    grid.LineWidgets()[1].push_back(MakeField(grid, 2, 5, 3));
    grid.LineWidgets()[1].back()->m_bSelected = 1;
    grid.SetSelectedWidget(grid.LineWidgets()[1].back().get());
    grid.LineWidgets()[2].push_back(MakeField(grid, 3, 5, 3));
    Focus(1, 2);
    grid.SelectRange(1, 2, 1, 4);
    grid.OnKeyDown(VK_DELETE, false, false);
    for (int col : {2, 3, 4}) {
        EXPECT_EQ(grid.GetCellText(1, col), "");
        EXPECT_FALSE(grid.GetCellState(1, col) & (GCS_WIDE_LEFT | GCS_WIDE_RIGHT));
    }
    EXPECT_EQ(FocusCell(), (CCellID{1, 2}));
    EXPECT_TRUE(grid.LineWidgets()[1].empty());
    EXPECT_EQ(grid.LineWidgets()[2].size(), 1u);  // not selected: stays
    EXPECT_EQ(grid.SelectedWidget(), nullptr);
}

TEST(GridKeysDisplayTest, TheDisplayPageIgnoresDelete) {
    EnsureApp();
    FakeHost host(GridHostKind::display);
    CGridCore grid;
    grid.SetHost(&host);
    grid.SetClientSize(QSize(640, 200));
    SetUpEditorGrid(grid, 5, 25, {"abc"});
    grid.LineWidgets()[0].push_back(MakeField(grid, 1, 5, 3));
    grid.LineWidgets()[0].back()->m_bSelected = 1;
    grid.SelectRange(1, 1, 1, 3);
    EXPECT_TRUE(grid.OnKeyDown(VK_DELETE, false, false));
    EXPECT_EQ(grid.GetCellText(1, 1), "a");
    EXPECT_EQ(grid.LineWidgets()[0].size(), 1u);
}

TEST(GridKeysWidgetTest, KeyEventsAndInputMethodCommitsReachTheCells) {
    EnsureApp();
    EditorHost host(GridHostKind::twoSetEditor);
    host.doc.m_hardware.wHardwareType = kNewer;
    CGridCtrl grid;
    grid.SetHost(&host);
    grid.resize(700, 200);
    SetUpEditorGrid(grid, 5, 25);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&grid, &press);
    EXPECT_EQ(grid.GetCellText(1, 1), "a");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 2}));
    // An input-method commit passes each character once.
    QInputMethodEvent commit;
    commit.setCommitString(QString(QChar(kCjkCode)) + QChar(kCjkCode));
    QApplication::sendEvent(&grid, &commit);
    EXPECT_EQ(grid.GetCellText(1, 2), QString(QChar(kCjkCode)));
    EXPECT_EQ(grid.GetCellText(1, 4), QString(QChar(kCjkCode)));
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 6}));
    // Delete types nothing.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    QApplication::sendEvent(&grid, &del);
    EXPECT_EQ(grid.GetCellText(1, 6), "");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 6}));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    QApplication::sendEvent(&grid, &back);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 4}));
    EXPECT_EQ(grid.GetCellText(1, 4), QString(QChar(kCjkCode)));
}

// A grid that counts the times Tab hands the focus to the next control.
class TabCountingGrid : public CGridCore {
public:
    int nLeft = 0;

protected:
    void MoveToNextControl() override { ++nLeft; }
};

TEST(GridKeysTabTest, WithTabLeavingTheGridTabMovesTheDialogFocusOn) {
    EnsureApp();
    TabCountingGrid grid;
    grid.SetClientSize(QSize(640, 200));
    SetUpEditorGrid(grid, 5, 25);
    grid.OnKeyDown(VK_TAB, false, false);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 2}));
    EXPECT_EQ(grid.nLeft, 0);
    grid.SetTabLeavesGrid(true);
    EXPECT_TRUE(grid.OnKeyDown(VK_TAB, false, false));
    EXPECT_EQ(grid.nLeft, 1);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 2}));
    // Shift+Tab still moves within the grid.
    grid.OnKeyDown(VK_TAB, true, false);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 1}));
    EXPECT_EQ(grid.nLeft, 1);
}

TEST_F(GridKeysTest, TheEditCommandsAndTheirEnableRules) {
    bool bEnabled = true;
    grid.SelectRange(-1, -1, -1, -1);
    ASSERT_TRUE(grid.OnUpdateCommand(cmd::EditCopy, bEnabled));
    EXPECT_FALSE(bEnabled);
    ASSERT_TRUE(grid.OnUpdateCommand(cmd::EditCut, bEnabled));
    EXPECT_FALSE(bEnabled);
    ASSERT_TRUE(grid.OnCommand(cmd::EditSelectAll));
    EXPECT_EQ(grid.SelectedBounds(), (CCellRange{1, 1, 4, 24}));
    ASSERT_TRUE(grid.OnUpdateCommand(cmd::EditCopy, bEnabled));
    EXPECT_TRUE(bEnabled);
    ASSERT_TRUE(grid.OnUpdateCommand(cmd::EditSelectAll, bEnabled));
    EXPECT_TRUE(bEnabled);
    grid.SetCellText(2, 2, "q");
    grid.SelectRange(2, 2, 2, 2);
    ASSERT_TRUE(grid.OnCommand(cmd::EditCut));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "q");
    EXPECT_EQ(grid.GetCellText(2, 2), "");
    grid.SetFocusCell({3, 3});
    grid.SelectRange(3, 3, 3, 3);
    ASSERT_TRUE(grid.OnUpdateCommand(cmd::EditPaste, bEnabled));
    EXPECT_TRUE(bEnabled);
    ASSERT_TRUE(grid.OnCommand(cmd::EditPaste));
    EXPECT_EQ(grid.GetCellText(3, 3), "q");
    ASSERT_TRUE(grid.OnCommand(cmd::EditCopy));
    EXPECT_FALSE(grid.OnCommand(cmd::EditUndo));
    EXPECT_FALSE(grid.OnUpdateCommand(cmd::EditUndo, bEnabled));
}

}  // namespace
