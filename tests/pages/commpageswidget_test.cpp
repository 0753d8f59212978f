// The communication pages as widgets: a modeless Modbus sheet's Apply sends
// the recomputed data words, a damaged stored value is refused, the
// hexadecimal edits take only hexadecimal digits by typing and pasting, the
// UDC characters and WiFi sources react to their controls, and the coil
// dialog shows and collects its boxes.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blocks/commblocks.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "pages/coilstatedlg.h"
#include "pages/modbusproppage.h"
#include "pages/udc.h"
#include "pages/wifi.h"
#include "pagesfixture.h"
#include "toolkit/hexedit.h"
#include "view/dorvaview.h"

namespace {

class CommWidgetTest : public ::testing::Test {
protected:
    CommWidgetTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        pView = std::make_unique<CDorvaView>(doc);
        pView->SetUiServices(&ui);
        pUi = CBlockPropertiesUi::Install(*pView, {.services = {.pUi = &ui}});
        pUi->m_pfnRunModal = [this](CAllPropertySheet& sheet) {
            sheet.OnInitDialog();
            const bool bOk = !pfnUser || pfnUser(sheet);
            if (bOk)
                sheet.accept();
            else
                sheet.reject();
            return sheet.result() == QDialog::Accepted;
        };
    }
    ~CommWidgetTest() override { pView->Editor().m_nEditMode = MODE_SELECT; }

    CBlockObj* Add(int nType) {
        auto p = CreateBlockByType(nType, nullptr);
        p->m_ptPos = QPoint(100, 100);
        return doc.AddObject(std::move(p));
    }
    // The block's sheet opened modeless while the view simulates.
    CAllPropertySheet* OpenModeless(CBlockObj& block) {
        pView->Editor().m_nEditMode = MODE_SIMULATION;
        pView->Editor().m_pCurBlock = &block;
        pView->OnCommand(cmd::BlockProperties);
        return pUi->OpenSheets().empty() ? nullptr : pUi->OpenSheets()[0];
    }
    void OpenModal(CBlockObj& block) {
        pView->Editor().m_nEditMode = MODE_SELECT;
        pView->Editor().m_pCurBlock = &block;
        pView->OnCommand(cmd::BlockProperties);
    }
    template <class T>
    static T* Find(QWidget* pPage, int nId) {
        return pPage->findChild<T*>(QString::number(nId));
    }
    static void Pick(QComboBox* pList, int nIndex) {
        pList->setCurrentIndex(nIndex);
        emit pList->activated(nIndex);
    }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaView> pView;
    CBlockPropertiesUi* pUi = nullptr;
    std::function<bool(CAllPropertySheet&)> pfnUser;
};

TEST_F(CommWidgetTest, AModelessModbusApplySendsTheRecomputedWords) {
    using namespace ModbusControl;
    auto* pMw = dynamic_cast<CBlockMW*>(Add(814));
    ASSERT_TRUE(pMw);
    CAllPropertySheet* pSheet = OpenModeless(*pMw);
    ASSERT_TRUE(pSheet);
    auto* pPage = dynamic_cast<CModbusPropPage*>(pSheet->TypePageWidget());
    ASSERT_TRUE(pPage);
    EXPECT_TRUE(pSheet->Button(SheetButton::kApply)->isEnabled()) << "modified as soon as it opens";

    Pick(Find<QComboBox>(pPage, kCommand), 2);
    Find<QRadioButton>(pPage, kManual)->click();
    EXPECT_TRUE(Find<QWidget>(pPage, kConfig)->isEnabled());
    QLineEdit* pCount = Find<QLineEdit>(pPage, kCount);
    pCount->selectAll();
    QTest::keyClicks(pCount, QStringLiteral("40"));
    EXPECT_EQ(pCount->text(), QStringLiteral("32")) << "held to the command's maximum as typed";
    pCount->selectAll();
    QTest::keyClicks(pCount, QStringLiteral("20"));
    auto* pValue1 = Find<CHexEdit>(pPage, kValue1);
    auto* pValue2 = Find<CHexEdit>(pPage, kValue2);
    ASSERT_TRUE(pValue1 && pValue2);
    pValue1->selectAll();
    QTest::keyClicks(pValue1, QStringLiteral("ffff"));
    pValue2->selectAll();
    QTest::keyClicks(pValue2, QStringLiteral("fg"));
    EXPECT_EQ(pValue1->text(), QStringLiteral("FFFF"));
    EXPECT_EQ(pValue2->text(), QStringLiteral("F"));

    const int nSnapshots = Snapshots();
    EXPECT_TRUE(pSheet->OnApply());
    EXPECT_EQ(pMw->m_byFunction, 15);
    EXPECT_EQ(pMw->m_byCommand, 2);
    EXPECT_EQ(pMw->m_byWriteMode, 1);
    EXPECT_EQ(pMw->m_wCount, 20);
    EXPECT_EQ(pMw->m_wData1, 0xFFFF);
    EXPECT_EQ(pMw->m_wData2, 0x000F);
    EXPECT_EQ(pMw->m_strValue2, QStringLiteral("F"));
    EXPECT_EQ(Snapshots(), nSnapshots + 1);

    // Back to Auto with area "Q": the register of Q5 in the device.
    Find<QRadioButton>(pPage, kAuto)->click();
    Pick(Find<QComboBox>(pPage, kArea), 1);
    QLineEdit* pAddress = Find<QLineEdit>(pPage, kDataAddress);
    pAddress->selectAll();
    QTest::keyClicks(pAddress, QStringLiteral("5"));
    EXPECT_TRUE(pSheet->OnApply());
    EXPECT_EQ(pMw->m_wData1, 261);
    EXPECT_EQ(pMw->m_wData2, 0);
    pSheet->reject();
}

TEST_F(CommWidgetTest, AStoredValueThatIsNoHexNumberIsShownAndRefusedAtApply) {
    auto* pMw = dynamic_cast<CBlockMW*>(Add(814));
    ASSERT_TRUE(pMw);
    pMw->m_byWriteMode = 1;
    pMw->m_strValue1 = QStringLiteral("12G4");
    CAllPropertySheet* pSheet = OpenModeless(*pMw);
    ASSERT_TRUE(pSheet);
    auto* pValue1 = Find<CHexEdit>(pSheet->TypePageWidget(), ModbusControl::kValue1);
    EXPECT_EQ(pValue1->text(), QStringLiteral("12G4")) << "shown as stored";
    const int nSnapshots = Snapshots();
    EXPECT_FALSE(pSheet->OnApply());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Number(Hex) between 0x0000 and 0xFFFF"));
    EXPECT_EQ(Snapshots(), nSnapshots);
    EXPECT_EQ(pMw->m_strValue1, QStringLiteral("12G4"));
    // The user corrects it.
    pValue1->selectAll();
    QTest::keyClicks(pValue1, QStringLiteral("12"));
    EXPECT_EQ(pValue1->text(), QStringLiteral("12"));
    EXPECT_TRUE(pSheet->OnApply());
    EXPECT_EQ(pMw->m_strValue1, QStringLiteral("12"));
    pSheet->reject();
}

TEST_F(CommWidgetTest, HexEditsTakeOnlyHexDigitsByKeysPasteAndProgram) {
    CHexEdit edit(4);
    QTest::keyClicks(&edit, QStringLiteral("g1a-"));
    EXPECT_EQ(edit.text(), QStringLiteral("1A"));
    QTest::keyClick(&edit, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(&edit, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("1A5"));
    edit.SetText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("G1"));
    // The context menu's paste takes the validator's road.
    static_cast<CEditValidator&>(edit).OnPaste();
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
    edit.SetText(QStringLiteral("x2y3"));
    EXPECT_EQ(edit.text(), QStringLiteral("23"));
}

TEST_F(CommWidgetTest, UdcCharactersFollowTheirBoxesInTheWidget) {
    CBlockObj* pUdc = Add(855);
    pUdc->m_nPar9 = 2;
    pfnUser = [](CAllPropertySheet& sheet) {
        using namespace UdcControl;
        QWidget* pPage = sheet.TypePageWidget();
        auto* pStart = Find<CHexEdit>(pPage, kTxStart);
        EXPECT_EQ(pStart->text(), QStringLiteral("2"));
        EXPECT_FALSE(pStart->isEnabled());
        Find<QCheckBox>(pPage, kRxEndOn)->click();
        auto* pEnd = Find<CHexEdit>(pPage, kRxEnd);
        EXPECT_TRUE(pEnd->isEnabled());
        pEnd->selectAll();
        QTest::keyClicks(pEnd, QStringLiteral("0d"));
        EXPECT_EQ(pEnd->text(), QStringLiteral("0D"));
        EXPECT_EQ(static_cast<CUDC*>(pPage)->Page().m_chars[CUDCData::kRxEndChar], 13);
        QLineEdit* pAddress = Find<QLineEdit>(pPage, kRxAddress);
        pAddress->selectAll();
        QTest::keyClicks(pAddress, QStringLiteral("600"));
        EXPECT_EQ(pAddress->text(), QStringLiteral("511"));
        return true;
    };
    OpenModal(*pUdc);
    EXPECT_EQ(pUdc->m_nPar13, 13);
    EXPECT_EQ(pUdc->m_nPar3, 1);
    EXPECT_EQ(pUdc->m_nPar6, 511);
    EXPECT_EQ(pUdc->m_nPar9, 2);
}

TEST_F(CommWidgetTest, WifiSourceButtonsRefillTheLists) {
    auto* pWifi = dynamic_cast<CBlockWIFI*>(Add(824));
    ASSERT_TRUE(pWifi);
    pWifi->m_nWifiId = 3;
    pWifi->m_nBlockNumber = 4;
    pfnUser = [](CAllPropertySheet& sheet) {
        using namespace WifiControl;
        QWidget* pPage = sheet.TypePageWidget();
        EXPECT_EQ(Find<QComboBox>(pPage, kWifiId)->currentText(), QStringLiteral("4"));
        EXPECT_EQ(Find<QComboBox>(pPage, kBlockNumber)->currentText(), QStringLiteral("I4"));
        Find<QRadioButton>(pPage, kDiagnostic)->click();
        EXPECT_EQ(Find<QLabel>(pPage, kBlockTypeLabel)->text(), QStringLiteral("Diagnostic Type"));
        EXPECT_TRUE(Find<QComboBox>(pPage, kWifiId)->isHidden());
        Pick(Find<QComboBox>(pPage, kBlockType), 2);
        return true;
    };
    OpenModal(*pWifi);
    EXPECT_EQ(pWifi->m_nMode, 2);
    EXPECT_EQ(pWifi->m_nWifiId, 0);
    EXPECT_EQ(pWifi->m_nBlockType, 2);
    EXPECT_EQ(pWifi->m_nBlockNumber, 0);
}

TEST_F(CommWidgetTest, TheCoilDialogShowsAndCollectsItsBoxes) {
    CCoilStateDlgData data;
    data.m_nCommand = 2;
    data.m_nCount = 4;
    data.m_strValue1 = QStringLiteral("FFFF");
    data.m_strValue2 = QStringLiteral("0");
    CCoilStateDlg dlg(data);
    EXPECT_TRUE(dlg.Coil(15)->isChecked());
    EXPECT_FALSE(dlg.Coil(16)->isChecked());
    EXPECT_TRUE(dlg.Coil(3)->isEnabled());
    EXPECT_FALSE(dlg.Coil(4)->isEnabled());
    EXPECT_EQ(dlg.Coil(31)->text(), QStringLiteral("Coil 31"));
    dlg.Coil(1)->setChecked(false);
    dlg.accept();
    EXPECT_EQ(data.m_strValue1, QStringLiteral("D"));
    EXPECT_EQ(data.m_strValue2, QStringLiteral("0"));
}

}  // namespace
