// The message-text pages as windows in their sheet: the page of each series,
// Enter moving on in the grid and the name edit, the special characters popup,
// the grid spread over its window, the size grip in the page's corner, the
// sheet on a small screen, the block and parameter lists, and the message text
// settings dialog with its line time and spin.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSizeGrip>
#include <QTest>
#include <QToolButton>

#include "blocks/msgtextblock.h"
#include "grid/gridctrl.h"
#include "model/nametables.h"
#include "model/widget.h"
#include "pages/allpropertysheet.h"
#include "pages/blockfamilymapping.h"
#include "pages/messagetexts.h"
#include "pages/messagetexts_new.h"
#include "pages/msgtextfieldplacement.h"
#include "pages/msgtextsettingdlg.h"
#include "pages/pagefactory.h"
#include "pages/symbolchardlg.h"
#include "pagesfixture.h"
#include "platform/commandids.h"
#include "tipprobe.h"
#include "toolkit/iconbutton.h"
#include "toolkit/tippopupwnd.h"

namespace {

using namespace MsgTextControl;

class MsgTextSheetTest : public ::testing::Test {
protected:
    MsgTextSheetTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
    }
    CBlockMSGTEXT* AddText() {
        return dynamic_cast<CBlockMSGTEXT*>(doc.AddObject(CreateBlockByType(810, nullptr)));
    }
    std::unique_ptr<CAllPropertySheet> Open(CBlockObj& block) {
        BlockSheetContext context;
        context.pDoc = &doc;
        context.pFactory = &factory;
        context.services.pUi = &ui;
        auto pSheet = std::make_unique<CAllPropertySheet>(block.m_nType, QStringLiteral("B1"), context);
        pSheet->SetBlockNumber(block.m_nNumber);
        if (const CBlockFamilyTable::Row* pRow = families.Find(block); pRow && pRow->pMapping)
            pRow->pMapping->Fill(block, *pSheet, doc, false);
        pSheet->OnInitDialog();
        pSheet->show();
        return pSheet;
    }
    int OpenPopups(QWidget& page) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (CSpecialCharDlg* p : page.findChildren<CSpecialCharDlg*>()) n += p->isVisible() ? 1 : 0;
        return n;
    }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    CPageFactory factory = BuildPageFactory();
    CBlockFamilyTable families = BuildFamilyTable();
};

TEST_F(MsgTextSheetTest, EachSeriesOpensItsPage) {
    CBlockMSGTEXT* pText = AddText();
    auto pSheet = Open(*pText);
    auto* pNew = dynamic_cast<CMessageTexts_New*>(pSheet->TypePageWidget());
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->Grid()->GetColumnCount(), 25);
    EXPECT_EQ(pNew->GetText(kSpecialChars), QString(QChar(0x2103)));
    EXPECT_EQ(pNew->GetEntries(kOwnValues).size(), 4);
    EXPECT_EQ(pNew->GetText(kSet1), QStringLiteral("Character set1:Simplfied Chinese"));

    doc.m_hardware.wHardwareType = 0x4188;
    auto pOlder = Open(*pText);
    auto* pOld = dynamic_cast<CMessageTexts*>(pOlder->TypePageWidget());
    ASSERT_NE(pOld, nullptr);
    EXPECT_EQ(pOld->Grid()->GetColumnCount(), 13);
}

TEST_F(MsgTextSheetTest, ScopeAndPointerArePictureButtonsShowingTheirIcons) {
    CBlockMSGTEXT* pText = AddText();
    auto pSheet = Open(*pText);
    auto* pPage = dynamic_cast<CMessageTexts_New*>(pSheet->TypePageWidget());
    ASSERT_NE(pPage, nullptr);
    // A colour that only the picture of each button holds: the scope's trace, the pointer's arrow.
    const struct {
        int nId;
        int nIcon;
        QRgb colour;
    } buttons[] = {{kScope, 422, qRgb(0x3C, 0xE0, 0x5A)}, {kPointer, 420, qRgb(0xC8, 0x1E, 0x1E)}};
    for (const auto& b : buttons) {
        auto* pButton = dynamic_cast<CIconButton*>(pPage->Control(b.nId));
        ASSERT_NE(pButton, nullptr) << b.nId;
        EXPECT_EQ(pPage->PictureButton(b.nId), pButton);
        EXPECT_TRUE(pButton->text().isEmpty());
        EXPECT_TRUE(pButton->HasIcons()) << b.nId;
        EXPECT_EQ(pButton->IconSize(), QPixmap(QStringLiteral(":/icons/%1.png").arg(b.nIcon)).size());
        const QImage shown = pButton->grab().toImage().convertToFormat(QImage::Format_RGB32);
        bool bSeen = false;
        for (int y = 0; y < shown.height() && !bSeen; ++y)
            for (int x = 0; x < shown.width() && !bSeen; ++x) bSeen = shown.pixel(x, y) == b.colour;
        EXPECT_TRUE(bSeen) << b.nId << ": the button shows its picture";
    }

    // Their tooltips, as the mouse resting on them arms them, are the page's texts of 1400 and 1401
    // wherever the sheet's layout has put the buttons.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pSheet.get()));
    QCoreApplication::processEvents();
    CTipPopupWnd* pTips = pPage->TipWindow();
    ASSERT_NE(pTips, nullptr);
    for (const auto& [nId, pszTip] : {std::pair{kScope, "Insert a Scope into the message"},
                                      std::pair{kPointer, "Insert a Pointer into the message"}}) {
        EXPECT_EQ(TipArmedOver(*pTips, pPage->Control(nId)), QString::fromLatin1(pszTip)) << nId;
    }
}

TEST_F(MsgTextSheetTest, EnterMovesToTheNextCellAndKeepsTheSheetOpen) {
    CBlockMSGTEXT* pText = AddText();
    auto pSheet = Open(*pText);
    auto* pPage = dynamic_cast<CMessageTexts_New*>(pSheet->TypePageWidget());
    CGridCtrl* pGrid = pPage->Grid();
    pGrid->setFocus();
    pGrid->MoveFocusTo(1, 1);
    QTest::keyClick(pGrid, Qt::Key_Return);
    EXPECT_EQ(pGrid->GetFocusCell(), (CCellID{1, 2}));
    EXPECT_TRUE(pSheet->isVisible());
    EXPECT_EQ(pSheet->result(), 0);
}

TEST_F(MsgTextSheetTest, EveryEnterInTheNameEditMovesOnAndKeepsTheSheetOpen) {
    CBlockMSGTEXT* pText = AddText();
    auto pSheet = Open(*pText);
    pSheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pSheet.get()));
    auto* pPage = dynamic_cast<CMessageTexts_New*>(pSheet->TypePageWidget());
    QWidget* pName = pPage->Control(PageControl::kName);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(testing::Message() << "key " << int(key) << ", modifiers " << modifiers.toInt());
        pName->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), pName);
        QTest::keyClick(pName, key, modifiers);
        EXPECT_NE(QApplication::focusWidget(), pName) << "moved on as Tab does";
        EXPECT_TRUE(pSheet->isVisible());
        EXPECT_EQ(pSheet->result(), 0);
    }
}

TEST_F(MsgTextSheetTest, ThePopupPutsASymbolAndNeverOpensTwice) {
    CBlockMSGTEXT* pText = AddText();
    auto pSheet = Open(*pText);
    auto* pPage = dynamic_cast<CMessageTexts_New*>(pSheet->TypePageWidget());
    auto* pButton = qobject_cast<QPushButton*>(pPage->Control(kSpecialChars));
    CGridCtrl* pGrid = pPage->Grid();
    pGrid->MoveFocusTo(2, 7);

    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_EQ(OpenPopups(*pPage), 1);
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_EQ(OpenPopups(*pPage), 1) << "the press closes, the release opens a new one";
    pButton->click();
    EXPECT_EQ(OpenPopups(*pPage), 1) << "the keyboard's click opens no second one";

    QTest::mouseClick(pPage->SpecialCharPopup()->Button(7), Qt::LeftButton);
    EXPECT_EQ(OpenPopups(*pPage), 0);
    EXPECT_EQ(pGrid->GetCellText(2, 7), QString(QChar(0x00B1)));
    EXPECT_EQ(pGrid->GetFocusCell(), (CCellID{2, 7}));

    pPage->OnSpecialCharacters();
    EXPECT_EQ(OpenPopups(*pPage), 1);
    QTest::mouseClick(pGrid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(OpenPopups(*pPage), 0) << "a press on the page closes it without inserting";
}

TEST_F(MsgTextSheetTest, OkHandsTheGridToTheBlock) {
    CBlockMSGTEXT* pText = AddText();
    auto pSheet = Open(*pText);
    auto* pPage = dynamic_cast<CMessageTexts_New*>(pSheet->TypePageWidget());
    pPage->Grid()->SetCellText(3, 4, QStringLiteral("k"));
    pSheet->accept();
    EXPECT_EQ(pSheet->result(), int(QDialog::Accepted));
    struct Host : IBlockPropertiesHost {
        explicit Host(CDorvaDoc& d) : doc(d) {}
        CDorvaDoc& Doc() override { return doc; }
        bool IsSimulating() const override { return false; }
        void UpdateLineEndNumbers(int) override {}
        void RemoveBlockWidgets(const CBlockObj&) override {}
        void RemoveOperandWidgets(int) override {}
        std::unique_ptr<IBlockSheet> CreateBlockSheet(int, const QString&) override { return nullptr; }
        CDorvaDoc& doc;
    } host(doc);
    families.Find(*pText)->pMapping->WriteBack(*pText, *pSheet, host);
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(3, 4))], QStringLiteral("k"));
}

TEST_F(MsgTextSheetTest, CopyAndPasteGoToTheGrid) {
    CBlockMSGTEXT* pText = AddText();
    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("c");
    auto pSheet = Open(*pText);
    auto* pPage = dynamic_cast<CMessageTexts_New*>(pSheet->TypePageWidget());
    CGridCtrl* pGrid = pPage->Grid();
    pGrid->ClearSelection();
    bool bEnabled = true;
    EXPECT_TRUE(pPage->OnUpdateCommand(cmd::EditCopy, bEnabled));
    EXPECT_FALSE(bEnabled) << "no cell selected";
    pGrid->SelectRange(1, 1, 1, 1);
    EXPECT_TRUE(pPage->OnUpdateCommand(cmd::EditCopy, bEnabled));
    EXPECT_TRUE(bEnabled);
    EXPECT_TRUE(pPage->OnCommand(cmd::EditCopy));
    pGrid->SelectRange(2, 2, 2, 2);
    EXPECT_TRUE(pPage->OnCommand(cmd::EditPaste));
    EXPECT_EQ(pGrid->GetCellText(2, 2), QStringLiteral("c"));
}

TEST_F(MsgTextSheetTest, TheSettingsDialogFollowsTheCharacterTime) {
    MsgTextSettings settings;
    settings.nCharTime = 1000;
    settings.nLineTime = 10000;
    CMsgTextSettingData data(settings);
    CMsgTextSettingDlg dlg(data, &ui);
    auto* pChar = qobject_cast<QLineEdit*>(dlg.Control(CMsgTextSettingData::kCharTime));
    auto* pLine = qobject_cast<QLineEdit*>(dlg.Control(CMsgTextSettingData::kLineTime));
    EXPECT_EQ(pLine->text(), QStringLiteral("10000"));
    EXPECT_FALSE(pLine->isEnabled());
    pChar->setText(QStringLiteral("250"));
    EXPECT_EQ(pLine->text(), QStringLiteral("2000"));
    dlg.Control(CMsgTextSettingData::kCharSpin)->findChild<QToolButton*>(QStringLiteral("up"))->click();
    EXPECT_EQ(pChar->text(), QStringLiteral("300"));
    pChar->setText(QStringLiteral("250"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), 0) << "250 is no multiple of 100";
    pChar->setText(QStringLiteral("400"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_EQ(data.m_settings.nCharTime, 400);
    EXPECT_EQ(data.m_settings.nLineTime, 4000);
}

// Every display line and character column of the grid takes an equal share
// of the grid's window (one pixel more for the first ones); the header row
// and column stay hidden.
void ExpectSpreadOverWindow(CGridCtrl& grid) {
    const QSize client = grid.viewport()->size();
    const int nColumns = grid.GetColumnCount() - 1;
    const int nLines = grid.GetRowCount() - 1;
    EXPECT_EQ(grid.ColumnWidthAt(0), 0);
    EXPECT_EQ(grid.RowHeightAt(0), 0);
    for (int col = 1; col <= nColumns; ++col)
        EXPECT_NEAR(grid.ColumnWidthAt(col), client.width() / nColumns, 1) << "column " << col;
    for (int row = 1; row <= nLines; ++row)
        EXPECT_NEAR(grid.RowHeightAt(row), client.height() / nLines, 1) << "line " << row;
    EXPECT_EQ(grid.TotalColumnWidth(), client.width());
    EXPECT_EQ(grid.TotalRowHeight(), client.height());
}

TEST_F(MsgTextSheetTest, TheGridSpreadsOverItsWindowAndFollowsTheSheet) {
    CBlockMSGTEXT* pText = AddText();
    auto pField = std::make_unique<CWidget>();
    pField->m_nLine = 2;
    pField->m_nColumn = 5;
    pField->m_nWidth = 8;
    pText->AddField(1, std::move(pField));
    auto pSheet = Open(*pText);
    QApplication::processEvents();
    CGridCtrl& grid = *dynamic_cast<CMsgTextPage&>(*pSheet->TypePageWidget()).Grid();
    ASSERT_GE(grid.viewport()->width(), 24 * 15);
    ExpectSpreadOverWindow(grid);
    const auto fieldOnItsCells = [&grid] {
        ASSERT_EQ(grid.LineWidgets()[1].size(), 1u);
        EXPECT_EQ(grid.LineWidgets()[1][0]->m_rect, MsgTextFieldPlacement::RangeRect(grid, 2, 5, 1, 8));
        ASSERT_EQ(grid.SetOneWidgets()[1].size(), 1u);
        EXPECT_EQ(grid.SetOneWidgets()[1][0]->m_rect, MsgTextFieldPlacement::RangeRect(grid, 2, 5, 1, 8));
    };
    fieldOnItsCells();

    const QSize before = grid.viewport()->size();
    pSheet->resize(pSheet->size() + QSize(120, 90));
    QApplication::processEvents();
    EXPECT_GT(grid.viewport()->width(), before.width());
    EXPECT_GT(grid.viewport()->height(), before.height());
    ExpectSpreadOverWindow(grid);
    fieldOnItsCells();

    doc.m_hardware.wHardwareType = 0x4188;
    auto pOlder = Open(*pText);
    QApplication::processEvents();
    CGridCtrl& older = *dynamic_cast<CMsgTextPage&>(*pOlder->TypePageWidget()).Grid();
    ASSERT_EQ(older.GetColumnCount(), 13);
    ExpectSpreadOverWindow(older);
}

// The size grip sits whole in the page's bottom-right corner, where it is
// seen and can be dragged, and follows the corner when the user sizes the
// sheet; while the sheet is maximised it is hidden.
TEST_F(MsgTextSheetTest, TheSizeGripSitsInThePagesCorner) {
    CBlockMSGTEXT* pText = AddText();
    for (uint16_t wHardware : {uint16_t(0x5188), uint16_t(0x4188)}) {
        SCOPED_TRACE(testing::Message() << "series " << std::hex << wHardware);
        doc.m_hardware.wHardwareType = wHardware;
        auto pSheet = Open(*pText);
        QApplication::processEvents();
        QWidget& page = *pSheet->TypePageWidget();
        auto* pGrip = page.findChild<QSizeGrip*>(QString::number(kSizeGrip));
        ASSERT_NE(pGrip, nullptr);
        const auto expectInCorner = [&](const char* pszWhen) {
            SCOPED_TRACE(pszWhen);
            const QRect rcGrip = pGrip->geometry();
            EXPECT_TRUE(pGrip->isVisible());
            EXPECT_EQ(rcGrip.size(), pGrip->sizeHint());
            EXPECT_EQ(rcGrip.bottomRight(), page.rect().bottomRight());
            EXPECT_EQ(page.childAt(rcGrip.center()), pGrip) << "the grip is covered";
            const QRect rcInSheet(pGrip->mapTo(pSheet.get(), QPoint(0, 0)), rcGrip.size());
            EXPECT_TRUE(pSheet->rect().contains(rcInSheet))
                << "the grip at " << rcInSheet.x() << "," << rcInSheet.y() << " " << rcInSheet.width() << "x"
                << rcInSheet.height() << " in a sheet of " << pSheet->width() << "x" << pSheet->height();
        };
        expectInCorner("opened");
        pSheet->resize(pSheet->size() + QSize(120, 90));
        QApplication::processEvents();
        expectInCorner("made larger");
        pSheet->resize(pSheet->size() - QSize(60, 40));
        QApplication::processEvents();
        expectInCorner("made smaller");
        pSheet->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pSheet->isMaximized(); }));
        QApplication::processEvents();
        EXPECT_FALSE(pGrip->isVisible()) << "shown in a maximised sheet";
        pSheet->showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pSheet->isMaximized(); }));
        QApplication::processEvents();
        expectInCorner("restored");
    }
}

TEST_F(MsgTextSheetTest, TheSheetFitsASmallScreen) {
    // A 1366 x 768 screen with a panel of 40 pixels; the frame adds a title bar and borders.
    const QSize available(1366, 768 - 40);
    const QSize frame(16, 40);
    CBlockMSGTEXT* pText = AddText();
    doc.m_nCharSet1 = 2;  // the longest caption of the set radios
    doc.m_nCharSet2 = 2;
    for (bool bChinese : {false, true}) {
        factory = BuildPageFactory();
        for (uint16_t wHardware : {uint16_t(0x5188), uint16_t(0x4188)}) {
            doc.m_hardware.wHardwareType = wHardware;
            BlockSheetContext context;
            context.pDoc = &doc;
            context.pFactory = &factory;
            context.services.pUi = &ui;
            context.services.texts.bChinese = bChinese;
            context.services.texts.pfnChineseText = [](int nKey) {
                return QStringLiteral("中文%1").arg(nKey);
            };
            CAllPropertySheet sheet(810, QStringLiteral("B1"), context);
            sheet.SetBlockNumber(pText->m_nNumber);
            families.Find(*pText)->pMapping->Fill(*pText, sheet, doc, false);
            sheet.OnInitDialog();
            sheet.show();
            QApplication::processEvents();
            SCOPED_TRACE(testing::Message()
                         << "Chinese " << bChinese << ", series " << std::hex << wHardware);
            EXPECT_LE(sheet.width() + frame.width(), available.width());
            EXPECT_LE(sheet.height() + frame.height(), available.height());
            EXPECT_LE(sheet.sizeHint().height() + frame.height(), available.height());
            // The window may be made larger; the grid takes the room.
            EXPECT_GT(sheet.maximumHeight(), sheet.height());
            EXPECT_GT(sheet.maximumWidth(), sheet.width());
            EXPECT_TRUE(sheet.Button(SheetButton::kOk)->isVisible());
        }
    }
}

TEST_F(MsgTextSheetTest, ChoosingABlockListsItsParameters) {
    CBlockMSGTEXT* pText = AddText();
    CBlockObj* pTimer = doc.AddObject(CreateBlockByType(400, nullptr));
    CBlockObj* pTrigger = doc.AddObject(CreateBlockByType(802, nullptr));
    auto pSheet = Open(*pText);
    auto& page = dynamic_cast<CMsgTextPage&>(*pSheet->TypePageWidget());
    QListWidget* pBlocks = page.ListBox(kBlockList);
    ASSERT_EQ(pBlocks->count(), 2);
    EXPECT_EQ(ReferenceList::EntryBlockNumber(pBlocks->item(0)->text()), pTimer->m_nNumber);
    const auto names = [](std::initializer_list<int> indexes) {
        QStringList list;
        for (int n : indexes) list << g_arrParameterNames.value(n);
        return list;
    };

    QTest::mouseClick(pBlocks->viewport(), Qt::LeftButton, {},
                      pBlocks->visualItemRect(pBlocks->item(0)).center());
    EXPECT_EQ(page.GetEntries(kParameterList), names({0, 4, 50}));
    EXPECT_EQ(page.MsgData().m_pChosenBlock, pTimer);

    pBlocks->setFocus();
    QTest::keyClick(pBlocks, Qt::Key_Down);
    EXPECT_EQ(page.GetEntries(kParameterList), names({22, 37, 38, 23}));
    EXPECT_EQ(page.MsgData().m_pChosenBlock, pTrigger);

    // The parameter chosen from the list goes into the grid at the focus cell.
    QListWidget* pParameters = page.ListBox(kParameterList);
    page.Grid()->MoveFocusTo(1, 1);
    const QPoint ptFirst = pParameters->visualItemRect(pParameters->item(0)).center();
    QTest::mouseClick(pParameters->viewport(), Qt::LeftButton, {}, ptFirst);
    QTest::mouseDClick(pParameters->viewport(), Qt::LeftButton, {}, ptFirst);
    ASSERT_EQ(page.Grid()->LineWidgets()[0].size(), 1u);
    EXPECT_EQ(page.Grid()->LineWidgets()[0][0]->m_nParamIndex, 22);
}

}  // namespace
