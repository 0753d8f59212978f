// The pages of the mathematical instruction and multiplexer, the data array,
// motion and CRC blocks and the data log as windows in their sheet, and the
// analog output STOP value and range type dialogs: every type opens its
// page editing and simulating, a priority pick runs the value check, the
// data log's lists and buttons, and the dialogs' fields over the document.
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "blocks/datalogblock.h"
#include "pages/allpropertysheet.h"
#include "pages/amathmux.h"
#include "pages/aqfixedvaluedlg.h"
#include "pages/aqrangetypedlg.h"
#include "pages/arrmxiv.h"
#include "pages/datalog.h"
#include "pages/pagefactory.h"
#include "pagesfixture.h"
#include "sheettestsupport.h"
#include "toolkit/numericedit.h"
#include "toolkit/tippopupwnd.h"
#include "toolkit/xlistctrl.h"

namespace {

class ArrayLogSheetTest : public BlockSheetTest {
protected:
    std::unique_ptr<CAllPropertySheet> Open(CBlockObj& block, bool bSimulating) {
        BlockSheetContext context;
        context.pDoc = &doc;
        context.bSimulating = bSimulating;
        context.pFactory = &factory;
        context.services.pUi = &ui;
        auto pSheet = std::make_unique<CAllPropertySheet>(block.m_nType, QStringLiteral("B1"), context);
        pSheet->SetBlockNumber(block.m_nNumber);
        if (const CBlockFamilyTable::Row* pRow = families.Find(block); pRow && pRow->pMapping)
            pRow->pMapping->Fill(block, *pSheet, doc, bSimulating);
        pSheet->OnInitDialog();
        return pSheet;
    }
    template <class T>
    static T* Control(CAllPropertySheet& sheet, int nId) {
        return qobject_cast<T*>(sheet.TypePageWidget()->Control(nId));
    }

    ScriptedUiServices ui;
};

TEST_F(ArrayLogSheetTest, EveryTypeOpensItsPageEditingAndSimulating) {
    const std::pair<int, const char*> rows[] = {
        {815, "CAMathMux"}, {816, "CAMathMux"}, {844, "CARRMXIV"}, {845, "CARRMXIV"}, {849, "CARRMXIV"},
        {850, "CARRMXIV"},  {851, "CARRMXIV"},  {852, "CARRMXIV"}, {856, "CARRMXIV"}, {911, "CDataLog"}};
    Add(800);
    for (const auto& [nType, pszClass] : rows) {
        SCOPED_TRACE(nType);
        CBlockObj* pBlock = Add(nType);
        for (const bool bSimulating : {false, true}) {
            auto pSheet = Open(*pBlock, bSimulating);
            CParamPage* pPage = pSheet->TypePageWidget();
            ASSERT_TRUE(pPage);
            EXPECT_STREQ(pPage->Data().ClassName(), pszClass);
            EXPECT_EQ(pPage->Data().m_nType, nType);
            const bool bLive = nType != 911 && (nType < 849 || nType > 852);
            EXPECT_EQ(pPage->ValueGroup() != nullptr, bSimulating && bLive);
        }
    }
    auto pMux = Open(*Add(816), false);
    EXPECT_EQ(Control<QGroupBox>(*pMux, AMathMuxControl::kGroups[2])->title(),
              QStringLiteral("V3(S1=1;S2=0)"));
    EXPECT_TRUE(Control<QComboBox>(*pMux, AMathMuxControl::kPriorityLists[0])->isHidden());
}

TEST_F(ArrayLogSheetTest, APriorityPickRunsTheValueCheck) {
    auto pSheet = Open(*Add(815), false);
    Control<QLineEdit>(*pSheet, AMathMuxControl::kEdits[1])->setText(QStringLiteral("40000"));
    QComboBox* pPriority3 = Control<QComboBox>(*pSheet, AMathMuxControl::kPriorityLists[2]);
    pPriority3->setCurrentIndex(2);
    emit pPriority3->activated(2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Please enter an integer between -32768 and 32767."));
    EXPECT_EQ(Control<QComboBox>(*pSheet, AMathMuxControl::kPriorityLists[0])->currentIndex(), 0);
    auto& page = static_cast<CAMathMux&>(*pSheet->TypePageWidget()).Page();
    EXPECT_EQ(page.m_nPriority, (std::array<int, 3>{0, 1, 2}));
    EXPECT_FALSE(pSheet->TypePageWidget()->OnKillActive());  // leaving the page refuses it too
}

TEST_F(ArrayLogSheetTest, TheCountReferenceOfAMotorHidesItsNotes) {
    Add(800);
    CBlockObj* pMotor = Add(850);
    pMotor->m_nPar14 = 300;
    auto pSheet = Open(*pMotor, false);
    QLabel* pSpeedNote = Control<QLabel>(*pSheet, ARRMXIVControl::kCountNote);
    EXPECT_EQ(pSpeedNote->text(), QStringLiteral("(100.000000 rpm)"));
    EXPECT_FALSE(pSpeedNote->isHidden());
    EXPECT_EQ(Control<QLabel>(*pSheet, ARRMXIVControl::kModeNote)->geometry().topLeft(), QPoint(340, 108));
    // The first Reference button sits in the steps row, its list over the steps field.
    EXPECT_EQ(Control<QPushButton>(*pSheet, ARRMXIVControl::kReference1)->geometry().top(),
              Control<QLineEdit>(*pSheet, ARRMXIVControl::kSteps)->geometry().top());
    EXPECT_EQ(Control<QComboBox>(*pSheet, ARRMXIVControl::kList1)->geometry().left(),
              Control<QLineEdit>(*pSheet, ARRMXIVControl::kSteps)->geometry().left());
    Control<QPushButton>(*pSheet, ARRMXIVControl::kReference2)->click();
    EXPECT_TRUE(pSpeedNote->isHidden());
    EXPECT_TRUE(Control<QLabel>(*pSheet, ARRMXIVControl::kModeNote)->isHidden());
    EXPECT_FALSE(Control<QComboBox>(*pSheet, ARRMXIVControl::kList2)->isHidden());

    QLineEdit* pCount = Control<QLineEdit>(*pSheet, ARRMXIVControl::kCount);
    Control<QPushButton>(*pSheet, ARRMXIVControl::kReference2)->click();
    pCount->clear();
    QTest::keyClicks(pCount, QStringLiteral("0"));
    EXPECT_EQ(pSpeedNote->text(), QStringLiteral("(0 rpm)"));
}

TEST_F(ArrayLogSheetTest, TheDataLogListsAddAndRemove) {
    Add(800);
    auto* pLog = dynamic_cast<CBlockDataLog*>(Add(911));
    pLog->m_arrItems.push_back({QStringLiteral("M0-M7"), QString(), 1316, 0, nullptr});
    auto pSheet = Open(*pLog, false);
    auto& page = static_cast<CDataLog&>(*pSheet->TypePageWidget());
    CXListCtrl* pItems = page.Items();
    ASSERT_EQ(pItems->GetItemCount(), 1);
    EXPECT_EQ(pItems->GetItemText(0, 0), QStringLiteral("M0-M7"));
    EXPECT_EQ(pItems->GetColumnCount(), 2);
    EXPECT_EQ(pItems->columnWidth(0), (pItems->width() - 2) * 28 / 64);
    QPushButton* pAdd = Control<QPushButton>(*pSheet, DataLogControl::kAdd);
    EXPECT_FALSE(pAdd->isEnabled());

    page.Choices()->setCurrentRow(int(page.Page().m_choices.indexOf(QStringLiteral("M0-M7"))));
    EXPECT_FALSE(pAdd->isEnabled());
    page.Choices()->setCurrentRow(int(page.Page().m_choices.indexOf(QStringLiteral("Q000-Q007"))));
    EXPECT_TRUE(pAdd->isEnabled());
    pAdd->click();
    EXPECT_EQ(pItems->GetItemCount(), 2);
    EXPECT_FALSE(pAdd->isEnabled());

    // The counter's parameters; a double click adds one at once.
    page.Choices()->setCurrentRow(page.Choices()->count() - 1);
    ASSERT_GT(page.Parameters()->count(), 0);
    const int nParams = page.Parameters()->count();
    emit page.Parameters()->itemDoubleClicked(page.Parameters()->item(0));
    EXPECT_EQ(pItems->GetItemCount(), 3);
    EXPECT_EQ(page.Parameters()->count(), nParams - 1);

    pItems->SetCurSel(0);
    pItems->SetCurSel(2);
    Control<QPushButton>(*pSheet, DataLogControl::kRemove)->click();
    ASSERT_EQ(pItems->GetItemCount(), 1);
    EXPECT_EQ(pItems->GetItemText(0, 0), QStringLiteral("Q000-Q007"));
    EXPECT_EQ(page.Parameters()->count(), nParams) << "the removed parameter is offered again";
    EXPECT_EQ(pItems->GetCurSel(), 0);
}

// ---- The analog output dialogs

TEST_F(ArrayLogSheetTest, TheStopValuesShowAndKeepTheirRange) {
    doc.m_arrFV[5] = 2.5;
    PageServices services;
    services.pUi = &ui;
    CAQFixedValueDlg dlg(doc, services);
    EXPECT_EQ(dlg.Edit(0)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(dlg.Edit(5)->text(), QStringLiteral("2.50"));
    EXPECT_EQ(dlg.Edit(31)->objectName(), QStringLiteral("1266"));
    dlg.Edit(3)->setText(QStringLiteral("12"));
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(dlg.Edit(3), &leave);
    EXPECT_EQ(dlg.Edit(3)->text(), QStringLiteral("10"));
    dlg.Edit(3)->setText(QStringLiteral("-4"));
    EXPECT_FALSE(dlg.Edit(3)->text().contains(u'-'));

    const std::vector<double> before = doc.m_arrFV;
    dlg.reject();
    EXPECT_EQ(doc.m_arrFV, before);
    dlg.Edit(7)->setText(QStringLiteral("9.75"));
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(doc.m_arrFV[7], 9.75);
    EXPECT_DOUBLE_EQ(doc.m_arrFV[5], 2.5);
    EXPECT_FALSE(doc.IsModified()) << "the Properties command decides";
}

TEST_F(ArrayLogSheetTest, RangeTypesAreStoredByOutputIndex) {
    doc.m_arrQT.assign(32, 0);
    doc.m_arrQT[20] = 7;  // damaged: no entry shows, the byte is kept
    {
        CAQRangeTypeDlg dlg(doc);
        EXPECT_EQ(dlg.List(0)->count(), 2);
        EXPECT_EQ(dlg.List(0)->itemText(0), QStringLiteral("0-20 mA / 0-10V"));
        EXPECT_EQ(dlg.List(20)->currentIndex(), -1);
        dlg.List(4 * 3 + 2)->setCurrentIndex(1);  // Ext.3 AQ2
        dlg.reject();
        EXPECT_EQ(doc.m_arrQT[14], 0);
    }
    CAQRangeTypeDlg dlg(doc);
    EXPECT_EQ(dlg.List(14)->objectName(), QStringLiteral("1214"));
    dlg.List(14)->setCurrentIndex(1);
    dlg.OkButton()->click();
    EXPECT_EQ(doc.m_arrQT[14], 1);
    EXPECT_EQ(doc.m_arrQT[20], 7);
    EXPECT_EQ(std::count(doc.m_arrQT.begin(), doc.m_arrQT.end(), 0), 30);

    // A table that a file left short grows to all outputs when written.
    doc.m_arrFV.resize(3);
    CAQFixedValueDlg fixed(doc, PageServices{});
    EXPECT_EQ(fixed.Edit(20)->text(), QStringLiteral("0.00"));
    fixed.OkButton()->click();
    EXPECT_EQ(doc.m_arrFV.size(), 32u);
}

}  // namespace
