// The simulated "Message texts" window offscreen over a fake view: its pages,
// the fields laid over their cells, Details, Enter, and the parameter edit
// popup opened by a double-click.
#include "messagetext/msgtxtdisplay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "blocks/blockregistration.h"
#include "blocks/msgtextblock.h"
#include "grid/gridctrl.h"
#include "messagetext/alldisplaymsgtxts.h"
#include "messagetext/msgtxtsdisplayslot.h"
#include "messagetext/parameditpopup.h"
#include "messagetext/storedfieldrects.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/undostore.h"
#include "model/viewcontext.h"
#include "model/widget.h"
#include "recordingui.h"

namespace {

void EnsureApp() {
    static int argc = 1;
    static char arg0[] = "msgtxtdisplay_test";
    static char* argv[] = {arg0, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

void DeleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class MsgTxtDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        RegisterBlockLibrary();
        BuildParameterNameTable();
        g_bShowFieldDetails = true;
        counter = doc.AddObject(CreateBlockByType(800, nullptr));
        counter->m_dCurrent = 1234;
        hours = doc.AddObject(CreateBlockByType(801, nullptr));
        context.pDoc = &doc;
        context.pfnViewContext = [this] {
            ViewContext view;
            view.pDoc = &doc;
            view.nEditMode = MODE_SIMULATION;
            return view;
        };
        context.pUi = &ui;
        context.pfnText = [](int) { return QStringLiteral("Enter an Integer between %d and %d."); };
        context.pfnRefreshLiveValues = [this](CBlockObj& block) { refreshed.push_back(block.m_nNumber); };
        context.pfnIsSimulating = [] { return true; };
        context.pfnCloseValuePopup = [this] { ++nValuePopupClosed; };
    }

    void TearDown() override {
        sheet.reset();
        DeleteLaterNow();
    }

    // A message text of the priority with fields on its first set: line 1 the
    // counter's count, line 2 the counter's on threshold, line 3 the hours
    // counter's interval, line 4 a graph.
    CBlockMSGTEXT& AddText(int nPriority, int nEn = 0) {
        auto* p = static_cast<CBlockMSGTEXT*>(doc.AddObject(CreateBlockByType(810, nullptr)));
        p->m_nPar16 = nPriority;
        p->m_nValue[0] = nEn;
        p->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("A");
        p->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(2, 13))] = QStringLiteral("Z");  // beyond the display
        AddField(*p, 0, counter, 16, 0);
        AddField(*p, 1, counter, 17, 1);
        AddField(*p, 2, hours, 19, 0);
        AddField(*p, 3, nullptr, -1, WIDGET_GRAPH);
        return *p;
    }

    static void AddField(CBlockMSGTEXT& text, int nLine, CBlockObj* pBlock, int nParam, int nKind) {
        auto f = std::make_unique<CWidget>(0, 0, 10, 10, 0x808080);
        f->m_nLine = nLine + 1;
        f->m_nColumn = 1;
        f->m_nWidth = 6;
        f->m_pBlock = pBlock;
        f->m_nNumber = pBlock ? pBlock->m_nNumber : -1;
        f->m_nParamIndex = nParam;
        f->m_nKind = nKind;
        text.AddField(nLine, std::move(f));
    }

    CAllDisplayMsgTxts& OpenSheet() {
        sheet = std::make_unique<CAllDisplayMsgTxts>(QStringLiteral("Message texts"), context, nullptr);
        sheet->setAttribute(Qt::WA_DeleteOnClose, false);
        sheet->OnInitDialog();
        sheet->show();
        return *sheet;
    }

    // The pixels of the page's cells from (line, column) to (last line, last column).
    static DiagramRect CellsOf(CMsgTxtDisplay& page, int nLine, int nColumn, int nLastLine, int nLastColumn) {
        GridRect first, last;
        EXPECT_TRUE(page.Grid().CellRect(nLine, nColumn, first));
        EXPECT_TRUE(page.Grid().CellRect(nLastLine, nLastColumn, last));
        return {first.left, first.top, last.right + 1, last.bottom + 1};
    }

    static CWidget& FieldOn(CMsgTxtDisplay& page, int nLine) {
        return *page.Grid().LineWidgets()[size_t(nLine)][0];
    }

    static QPoint Centre(const CWidget& f) { return f.m_rect.ToQRect().center(); }

    CParamEditPopup* DoubleClick(CMsgTxtDisplay& page, int nLine) {
        QWidget* pViewport = page.Grid().viewport();
        const QPoint pt = Centre(FieldOn(page, nLine));
        QTest::mousePress(pViewport, Qt::LeftButton, {}, pt);
        QTest::mouseRelease(pViewport, Qt::LeftButton, {}, pt);
        QTest::mouseDClick(pViewport, Qt::LeftButton, {}, pt);
        return page.ParamEditor();
    }

    static QLineEdit* Edit(CParamEditPopup& popup, int nId) {
        return qobject_cast<QLineEdit*>(popup.Control(nId));
    }

    CDorvaDoc doc;
    CBlockObj* counter = nullptr;
    CBlockObj* hours = nullptr;
    RecordingUi ui;
    MsgTxtDisplayContext context;
    std::vector<int> refreshed;
    int nValuePopupClosed = 0;
    std::unique_ptr<CAllDisplayMsgTxts> sheet;
};

TEST_F(MsgTxtDisplayTest, PagesInPriorityOrderOpenOnTheLastActive) {
    AddText(2, 1);
    AddText(0, 1);
    AddText(1, 0);
    CAllDisplayMsgTxts& s = OpenSheet();
    ASSERT_EQ(s.Tabs().count(), 3);
    EXPECT_EQ(s.Tabs().tabText(0), "0");
    EXPECT_EQ(s.Tabs().tabText(1), "1");
    EXPECT_EQ(s.Tabs().tabText(2), "2");
    EXPECT_EQ(s.ActivePageIndex(), 2);
}

TEST_F(MsgTxtDisplayTest, PageShowsTwelveColumnsOfTheFirstSetWithFieldCopies) {
    CBlockMSGTEXT& text = AddText(0, 1);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    CGridCtrl& grid = page.Grid();
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetColumnCount(), 13);
    EXPECT_EQ(grid.GetCellText(1, 1), "A");
    EXPECT_EQ(grid.ColumnWidthAt(0), 0);
    EXPECT_EQ(grid.RowHeightAt(0), 0);
    EXPECT_TRUE(grid.GetMonitorMode());
    EXPECT_TRUE(page.RepaintTimer().isActive());
    EXPECT_EQ(page.RepaintTimer().interval(), 53);
    // Copies, not the block's own fields.
    EXPECT_NE(&FieldOn(page, 0), text.FieldAt(0, 0));
    EXPECT_EQ(FieldOn(page, 0).m_pBlock, counter);
    EXPECT_EQ(grid.SetOneWidgets()[0].size(), 1u);
}

TEST_F(MsgTxtDisplayTest, PageWithoutViewShowsTextsOnly) {
    AddText(0, 1);
    context.pfnViewContext = nullptr;
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    EXPECT_TRUE(page.Grid().LineWidgets()[0].empty());
    EXPECT_FALSE(page.RepaintTimer().isActive());
    EXPECT_TRUE(page.Grid().GetMonitorMode());
}

TEST_F(MsgTxtDisplayTest, DoubleClickOpensThePopupOverTheField) {
    AddText(0, 1);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    CParamEditPopup* pPopup = DoubleClick(page, 0);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(pPopup->isVisible());
    EXPECT_EQ(pPopup->geometry(), FieldOn(page, 0).m_rect.ToQRect());
    EXPECT_EQ(pPopup->geometry(), CellsOf(page, 1, 1, 1, 6).ToQRect()) << "over the field's six cells";
    EXPECT_EQ(pPopup->Kind(), ParamEditKind::integerSpin);
    QLineEdit* pEdit = Edit(*pPopup, ParamEditId::kFirstEdit);
    EXPECT_EQ(pEdit->text(), "1234");
    QTest::keyClick(pEdit, Qt::Key_5);
    // The window sized anew, smaller and larger: the popup stays over its
    // field, the edit over its first five cells and the spin over the last,
    // with the text typed and the focus.
    for (const QSize change : {QSize(-80, -40), QSize(150, 90)}) {
        sheet->resize(sheet->size() + change);
        QApplication::processEvents();
        ASSERT_TRUE(page.Grid().IsParamEditorOpen());
        const QRect rcCells = CellsOf(page, 1, 1, 1, 6).ToQRect();
        EXPECT_EQ(pPopup->geometry(), rcCells) << "left behind by a resize";
        const int nCell = rcCells.width() / 6;
        EXPECT_EQ(pPopup->Control(ParamEditId::kFirstSpin)->geometry(),
                  QRect(5 * nCell, 0, nCell, rcCells.height()));
        EXPECT_EQ(pEdit->geometry(), QRect(0, 7, 5 * nCell, rcCells.height() - 11));
        EXPECT_EQ(pEdit->text(), "12345");
        EXPECT_EQ(sheet->focusWidget(), pEdit);
    }
}

// The fields come with the rectangles of the editor page that placed them;
// the page lays its copies over its own cells when it opens and whenever its
// grid is laid out anew. A line of the newer series goes on past the twelfth
// column at that column's width, out of the window; a field that leaves the
// text's 24 columns (a damaged file) keeps its rectangle. The block keeps its
// rectangles.
TEST_F(MsgTxtDisplayTest, FieldsLieOverTheirCellsWheneverTheGridIsLaidOut) {
    auto* pText = static_cast<CBlockMSGTEXT*>(doc.AddObject(CreateBlockByType(810, nullptr)));
    const struct {
        int nLine, nColumn, nWidth, nKind;
    } fields[] = {{1, 1, 12, WIDGET_SCOPE}, {4, 3, 6, 0}, {2, 10, 6, 0}, {3, 14, 5, 0}, {4, 20, 8, 0}};
    for (const auto& f : fields) {
        AddField(*pText, f.nLine - 1, counter, 16, f.nKind);
        CWidget& added = *pText->FieldAt(f.nLine - 1, pText->FieldArray(f.nLine - 1).size() - 1);
        added.m_nColumn = f.nColumn;
        added.m_nWidth = f.nWidth;
        added.m_rect = {1, 2, 3, 4};
    }
    const std::vector<DiagramRect> stored = StoredRects(*pText);
    CAllDisplayMsgTxts& s = OpenSheet();
    CMsgTxtDisplay& page = *s.Page(0);
    const auto shown = [&page](int nLine, int nColumn) -> const CWidget& {
        for (const auto& pField : page.Grid().LineWidgets()[size_t(nLine - 1)])
            if (pField->m_nColumn == nColumn) return *pField;
        ADD_FAILURE() << "no field at " << nLine << "," << nColumn;
        return *page.Grid().LineWidgets()[0].front();
    };
    const auto expectLaidOut = [&] {
        const int nCell = page.Grid().ColumnWidthAt(12);
        EXPECT_EQ(shown(1, 1).m_rect, CellsOf(page, 1, 1, 3, 12)) << "the scope over three lines";
        EXPECT_EQ(shown(4, 3).m_rect, CellsOf(page, 4, 3, 4, 8));
        DiagramRect past = CellsOf(page, 2, 10, 2, 12);
        past.right += 3 * nCell;
        EXPECT_EQ(shown(2, 10).m_rect, past) << "columns 13 to 15 after the twelfth";
        DiagramRect beyond = CellsOf(page, 3, 12, 3, 12);
        beyond.left = beyond.right + nCell;
        beyond.right = beyond.left + 5 * nCell;
        EXPECT_EQ(shown(3, 14).m_rect, beyond) << "columns 14 to 18, right of the window";
        EXPECT_GE(beyond.left, page.Grid().viewport()->width());
        EXPECT_EQ(shown(4, 20).m_rect, (DiagramRect{1, 2, 3, 4})) << "the damaged field as loaded";
        EXPECT_EQ(StoredRects(*pText), stored);
    };
    expectLaidOut();
    const int nCellBefore = page.Grid().ColumnWidthAt(1);
    s.resize(s.size() + QSize(120, 60));
    QApplication::processEvents();
    ASSERT_NE(page.Grid().ColumnWidthAt(1), nCellBefore) << "the grid was not laid out anew";
    expectLaidOut();
}

TEST_F(MsgTxtDisplayTest, GraphFieldOpensNothing) {
    AddText(0, 1);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    EXPECT_EQ(DoubleClick(page, 3), nullptr);
    EXPECT_FALSE(page.Grid().IsParamEditorOpen());
}

TEST_F(MsgTxtDisplayTest, EscClosesWithoutApplying) {
    AddText(0, 1);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    CParamEditPopup* pPopup = DoubleClick(page, 0);
    ASSERT_NE(pPopup, nullptr);
    Edit(*pPopup, ParamEditId::kFirstEdit)->setText("77");
    QTest::keyClick(Edit(*pPopup, ParamEditId::kFirstEdit), Qt::Key_Escape);
    EXPECT_FALSE(page.Grid().IsParamEditorOpen());
    DeleteLaterNow();
    EXPECT_EQ(page.ParamEditor(), nullptr);
    EXPECT_DOUBLE_EQ(counter->m_dCurrent, 1234);
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(MsgTxtDisplayTest, EnterAppliesMarksTheProjectAndRefreshesTheCounterSheet) {
    AddText(0, 1);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    doc.SetModifiedFlag(false);
    const int nSnapshots = doc.UndoStore().CurrentNumber();
    CParamEditPopup* pPopup = DoubleClick(page, 0);
    ASSERT_NE(pPopup, nullptr);
    Edit(*pPopup, ParamEditId::kFirstEdit)->setText("77");
    QTest::keyClick(Edit(*pPopup, ParamEditId::kFirstEdit), Qt::Key_Return);
    EXPECT_FALSE(page.Grid().IsParamEditorOpen());
    EXPECT_DOUBLE_EQ(counter->m_dCurrent, 77);
    EXPECT_EQ(refreshed, std::vector<int>{counter->m_nNumber});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoStore().CurrentNumber(), nSnapshots + 1);
}

TEST_F(MsgTxtDisplayTest, RefusedValueShowsTheMessageAndClosesUnchanged) {
    AddText(0, 1);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    doc.SetModifiedFlag(false);
    const int nSnapshots = doc.UndoStore().CurrentNumber();
    const int nInterval = hours->m_nPar9;
    CParamEditPopup* pPopup = DoubleClick(page, 2);
    ASSERT_NE(pPopup, nullptr);
    Edit(*pPopup, ParamEditId::kFirstEdit)->setText("2000");
    QTest::keyClick(Edit(*pPopup, ParamEditId::kFirstEdit), Qt::Key_Enter);
    EXPECT_EQ(ui.messages, QStringList{"Please enter an integer between 0 and 1023"});
    EXPECT_EQ(ui.icons, std::vector<MsgIcon>{MsgIcon::exclamation});
    EXPECT_FALSE(page.Grid().IsParamEditorOpen());
    EXPECT_EQ(hours->m_nPar9, nInterval);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.UndoStore().CurrentNumber(), nSnapshots);
}

TEST_F(MsgTxtDisplayTest, ClickOnAnotherFieldApplies) {
    AddText(0, 1);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    CParamEditPopup* pPopup = DoubleClick(page, 1);
    ASSERT_NE(pPopup, nullptr);
    Edit(*pPopup, ParamEditId::kFirstEdit)->setText("55");
    QTest::mouseClick(page.Grid().viewport(), Qt::LeftButton, {}, Centre(FieldOn(page, 0)));
    EXPECT_FALSE(page.Grid().IsParamEditorOpen());
    EXPECT_EQ(counter->m_nPar9, 55);
}

TEST_F(MsgTxtDisplayTest, DetailsFirstClosesAnOpenPopupThenSwitchesTheLookOfEveryPage) {
    AddText(0, 1);
    AddText(1, 0);
    CAllDisplayMsgTxts& s = OpenSheet();
    CMsgTxtDisplay& page = *s.Page(0);
    ASSERT_NE(DoubleClick(page, 0), nullptr);
    QTest::mouseClick(&page.DetailsButton(), Qt::LeftButton);
    EXPECT_FALSE(page.Grid().IsParamEditorOpen());
    EXPECT_TRUE(g_bShowFieldDetails);
    EXPECT_EQ(page.FieldMode(), 1);
    QTest::mouseClick(&page.DetailsButton(), Qt::LeftButton);
    EXPECT_FALSE(g_bShowFieldDetails);
    s.SetActivePage(1);
    EXPECT_EQ(s.Page(1)->FieldMode(), 0);
}

TEST_F(MsgTxtDisplayTest, EnterOnThePageMovesTheFocusAsTab) {
    AddText(0, 1);
    CAllDisplayMsgTxts& s = OpenSheet();
    s.activateWindow();
    CMsgTxtDisplay& page = *s.Page(0);
    page.Grid().setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(page.Grid().hasFocus());
    QTest::keyClick(&page.Grid(), Qt::Key_Return);
    EXPECT_TRUE(page.DetailsButton().hasFocus());
    EXPECT_TRUE(s.isVisible());
}

TEST_F(MsgTxtDisplayTest, TabChangeClosesThePopupUnapplied) {
    AddText(0, 1);
    AddText(1, 0);
    CAllDisplayMsgTxts& s = OpenSheet();
    CMsgTxtDisplay& page = *s.Page(0);
    CParamEditPopup* pPopup = DoubleClick(page, 1);
    ASSERT_NE(pPopup, nullptr);
    Edit(*pPopup, ParamEditId::kFirstEdit)->setText("55");
    const int nThreshold = counter->m_nPar9;
    s.Tabs().setCurrentIndex(1);
    EXPECT_FALSE(page.Grid().IsParamEditorOpen());
    EXPECT_EQ(counter->m_nPar9, nThreshold);
}

TEST_F(MsgTxtDisplayTest, PopupFollowsItsFieldWhenTheSheetMoves) {
    AddText(0, 1);
    CAllDisplayMsgTxts& s = OpenSheet();
    CMsgTxtDisplay& page = *s.Page(0);
    CParamEditPopup* pPopup = DoubleClick(page, 0);
    ASSERT_NE(pPopup, nullptr);
    CWidget& field = FieldOn(page, 0);
    field.m_rect.left += 4;  // the field's place changed under the popup
    s.move(s.pos() + QPoint(30, 20));
    QApplication::processEvents();
    EXPECT_EQ(s.CurrentPage(), &page);
    EXPECT_EQ(pPopup->geometry(), field.m_rect.ToQRect());
    EXPECT_EQ(pPopup->mapToGlobal(QPoint(0, 0)),
              page.Grid().viewport()->mapToGlobal(field.m_rect.ToQRect().topLeft()));
}

TEST_F(MsgTxtDisplayTest, PageApplyCarriesEveryFieldBack) {
    CBlockMSGTEXT& text = AddText(0, 1);
    const std::vector<DiagramRect> stored = StoredRects(text);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    FieldOn(page, 0).m_nColumn = 3;
    page.Grid().SetCellText(1, 2, QStringLiteral("Q"));
    page.OnOK();
    EXPECT_EQ(page.m_strCells[size_t(1 * 13 + 2)], "Q");
    ASSERT_NE(text.FieldAt(0, 0), nullptr);
    EXPECT_EQ(text.FieldAt(0, 0)->m_nColumn, 3);
    // The rectangles are the editor's, not the display's.
    EXPECT_NE(FieldOn(page, 0).m_rect, stored.front());
    EXPECT_EQ(StoredRects(text), stored);
    // The graph shows no block and stays.
    ASSERT_NE(text.FieldAt(3, 0), nullptr);
    EXPECT_EQ(text.FieldAt(3, 0)->m_nKind, WIDGET_GRAPH);
}

TEST_F(MsgTxtDisplayTest, EmptyFieldEntriesStayEmpty) {
    CBlockMSGTEXT& text = AddText(0, 1);
    // A damaged project: an empty entry before the line's field.
    auto& line = text.FieldArray(0);
    line.insert(line.begin(), nullptr);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    ASSERT_EQ(page.Grid().LineWidgets()[0].size(), 1u);
    ASSERT_NE(DoubleClick(page, 0), nullptr);
    page.Grid().CloseParamEditor(false);
    page.OnOK();
    ASSERT_EQ(text.FieldArray(0).size(), 2u);
    EXPECT_EQ(text.FieldArray(0)[0], nullptr);
    ASSERT_NE(text.FieldAt(0, 1), nullptr);
    EXPECT_EQ(text.FieldAt(0, 1)->m_nParamIndex, 16);
}

TEST_F(MsgTxtDisplayTest, ActivationFromAnotherSheetClosesTheValuePopup) {
    AddText(0, 1);
    // The application's test of "the value popup or a property sheet".
    context.pfnIsValuePopupOrSheet = [](QWidget* pWindow) {
        return qobject_cast<CAllDisplayMsgTxts*>(pWindow) != nullptr;
    };
    CAllDisplayMsgTxts& s = OpenSheet();
    CAllDisplayMsgTxts other(QStringLiteral("Other"), context, nullptr);
    other.show();
    other.activateWindow();
    other.setFocus();
    QApplication::processEvents();
    s.activateWindow();
    s.Page(0)->Grid().setFocus();
    QApplication::processEvents();
    EXPECT_GE(nValuePopupClosed, 1);
}

// A text whose three lines show a weekly timer's first on time, a square
// root's amplification and a mask.
TEST_F(MsgTxtDisplayTest, PopupControlsOfTheOtherKinds) {
    auto* pWeekly = doc.AddObject(CreateBlockByType(410, nullptr));
    auto* pRoot = doc.AddObject(CreateBlockByType(870, nullptr));
    auto* pMask = doc.AddObject(CreateBlockByType(838, nullptr));
    pRoot->m_dExtra = 9999.98;
    auto* pText = static_cast<CBlockMSGTEXT*>(doc.AddObject(CreateBlockByType(810, nullptr)));
    pText->m_nPar16 = 0;
    AddField(*pText, 0, pWeekly, 42, 0);
    AddField(*pText, 1, pRoot, 123, 0);
    AddField(*pText, 2, pMask, 120, 0);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);

    // The disable box turns the time controls off and on.
    CParamEditPopup* pPopup = DoubleClick(page, 0);
    ASSERT_NE(pPopup, nullptr);
    auto* pBox = qobject_cast<QCheckBox*>(pPopup->Control(ParamEditId::kFirstCheck));
    ASSERT_NE(pBox, nullptr);
    EXPECT_TRUE(pBox->isChecked());  // a new weekly timer has its times unset
    EXPECT_FALSE(Edit(*pPopup, ParamEditId::kFirstEdit)->isEnabled());
    QTest::mouseClick(pBox, Qt::LeftButton);
    EXPECT_TRUE(Edit(*pPopup, ParamEditId::kFirstEdit)->isEnabled());
    EXPECT_TRUE(pPopup->Control(ParamEditId::kSecondSpin)->isEnabled());
    QTest::keyClick(pPopup->Control(ParamEditId::kFirstCheck), Qt::Key_Escape);
    DeleteLaterNow();

    // The decimal spin steps by 0.01 and stops at the block's maximum.
    pPopup = DoubleClick(page, 1);
    ASSERT_NE(pPopup, nullptr);
    QLineEdit* pAmp = Edit(*pPopup, ParamEditId::kFirstEdit);
    EXPECT_EQ(pAmp->text(), "9999.98");
    for (int i = 0; i < 3; ++i) QTest::keyClick(pAmp, Qt::Key_Up);
    EXPECT_EQ(pAmp->text(), "10000.00");
    QTest::keyClick(pAmp, Qt::Key_Down);
    EXPECT_EQ(pAmp->text(), "9999.99");
    QTest::keyClick(pAmp, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(pRoot->m_dExtra, 9999.99);
    DeleteLaterNow();

    // Typed hexadecimal letters become capitals and the mask takes them.
    pPopup = DoubleClick(page, 2);
    ASSERT_NE(pPopup, nullptr);
    QLineEdit* pHex = Edit(*pPopup, ParamEditId::kFirstEdit);
    pHex->clear();
    QTest::keyClicks(pHex, "1a2b");
    EXPECT_EQ(pHex->text(), "1A2B");
    QTest::keyClick(pHex, Qt::Key_Return);
    EXPECT_EQ(pMask->m_nPar9, 0x1A2B);
}

// The mask edit keeps every character, in capitals, and Enter refuses a
// text that is no hexadecimal number instead of storing part of it.
TEST_F(MsgTxtDisplayTest, MaskEditShowsCapitalsAndEnterRefusesNonHexadecimal) {
    auto* pMask = doc.AddObject(CreateBlockByType(838, nullptr));
    pMask->m_nPar9 = 0x00FF;
    auto* pText = static_cast<CBlockMSGTEXT*>(doc.AddObject(CreateBlockByType(810, nullptr)));
    AddField(*pText, 0, pMask, 120, 0);
    CMsgTxtDisplay& page = *OpenSheet().Page(0);
    doc.SetModifiedFlag(false);

    CParamEditPopup* pPopup = DoubleClick(page, 0);
    ASSERT_NE(pPopup, nullptr);
    QLineEdit* pHex = Edit(*pPopup, ParamEditId::kFirstEdit);
    EXPECT_EQ(pHex->text(), "FF");
    pHex->clear();
    QTest::keyClicks(pHex, "1g");
    EXPECT_EQ(pHex->text(), "1G") << "typed letters stay, as capitals";
    pHex->clear();
    QApplication::clipboard()->setText(QStringLiteral("b2x"));
    pHex->paste();
    EXPECT_EQ(pHex->text(), "B2X") << "pasted letters stay, as capitals";
    QTest::keyClick(pHex, Qt::Key_Return);
    EXPECT_EQ(ui.messages,
              QStringList{QStringLiteral("Please enter an Hexadecimal number  between 0x0000 and 0xFFFF")});
    EXPECT_EQ(pMask->m_nPar9, 0x00FF) << "the block is unchanged";
    EXPECT_FALSE(doc.IsModified()) << "the document is unchanged";
}

TEST_F(MsgTxtDisplayTest, SlotOpensOnceAndForgetsAClosedWindow) {
    AddText(0, 1);
    QWidget view;
    CMsgTxtsDisplaySlot slot(context, &view);
    EXPECT_FALSE(slot.IsOpen());
    slot.Open(QStringLiteral("Message texts"));
    ASSERT_TRUE(slot.IsOpen());
    CAllDisplayMsgTxts* pFirst = slot.Sheet();
    EXPECT_EQ(pFirst->windowTitle(), "Message texts");
    slot.Open(QStringLiteral("Message texts"));
    EXPECT_EQ(slot.Sheet(), pFirst);
    // The user closes the window: the pointer goes with it.
    pFirst->close();
    DeleteLaterNow();
    EXPECT_FALSE(slot.IsOpen());
    slot.Open(QStringLiteral("Message texts"));
    EXPECT_TRUE(slot.IsOpen());
    slot.Close();
    EXPECT_FALSE(slot.IsOpen());
    DeleteLaterNow();
}

}  // namespace
