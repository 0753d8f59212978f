// The ladder element sheet in a diagram view: modal OK writes back, Apply
// of the modeless sheet in simulation sends one record and takes one undo
// snapshot, one sheet per element; and Go To Block with its dialog.
#include "pages/propshladio.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <map>

#include "model/nametables.h"
#include "pages/blockpropertiesui.h"
#include "pages/comment.h"
#include "pages/proppageladio.h"
#include "pages/selectblockdlg.h"
#include "pagesfixture.h"
#include "simulation/simulation.h"
#include "toolkit/integeredit.h"
#include "view/dorvaview.h"

namespace {

class LadderSheetTest : public ::testing::Test {
protected:
    LadderSheetTest() {
        TestApplication();
        RegisterBlockLibrary();
        BuildBlockNameTable(false);
        doc.m_nDiagramKind = DIAGRAM_LAD;
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        pView = std::make_unique<CDorvaView>(doc);
        pView->SetUiServices(&ui);
        pUi = CBlockPropertiesUi::Install(*pView, Services());
    }
    BlockPropertiesServices Services() {
        BlockPropertiesServices services;
        services.pfnApplyBlockParams = [this](int nType, const BlockParamRecord& record) {
            applied.emplace_back(nType, std::get<IoBlockParams>(record));
        };
        return services;
    }
    // The sheets from now on under the Chinese interface, with these texts by
    // id as both the string table and the Chinese text map.
    void UseChineseTexts(std::map<int, QString> table) {
        const auto load = [table = std::move(table)](int nId) {
            const auto it = table.find(nId);
            return it == table.end() ? QString() : it->second;
        };
        BlockPropertiesServices services = Services();
        services.services.texts = {load, load, true};
        services.simTexts = load;
        pUi = CBlockPropertiesUi::Install(*pView, std::move(services));
    }
    ~LadderSheetTest() override { pView->Editor().m_nEditMode = MODE_SELECT; }
    CBlockObj* Add(int nType, int nOperand, QPoint pt = QPoint(100, 100)) {
        auto p = CreateBlockByType(nType, nullptr);
        p->m_ptPos = pt;
        CBlockObj* pBlock = doc.AddObject(std::move(p));
        pBlock->m_nOperand = nOperand;
        return pBlock;
    }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }
    void Simulate() { pView->Editor().m_nEditMode = MODE_SIMULATION; }
    CPropShLadIO* OnlySheet() {
        const std::vector<CPropShLadIO*> sheets = pUi->OpenLadderSheets();
        return sheets.size() == 1 ? sheets.front() : nullptr;
    }
    static QString Selected(CPropShLadIO& sheet) {
        const QListWidgetItem* pItem = sheet.ReferencePage()->List()->currentItem();
        return pItem ? pItem->text() : QString();
    }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaView> pView;
    CBlockPropertiesUi* pUi = nullptr;
    std::vector<std::pair<int, IoBlockParams>> applied;
};

TEST_F(LadderSheetTest, ModalOkWritesReferenceAndCommentBackAsOneUndoStep) {
    CBlockObj* pContact = Add(700, 100);
    int nRuns = 0;
    pUi->m_pfnRunLadderModal = [&nRuns](CPropShLadIO& sheet) {
        ++nRuns;
        sheet.OnInitDialog();
        EXPECT_TRUE(sheet.Button(SheetButton::kApply)->isHidden()) << "no Apply while editing";
        EXPECT_EQ(sheet.Tabs()->count(), 3) << "reference, comment and simulation";
        EXPECT_EQ(Selected(sheet), QStringLiteral("I000[Input]"));
        sheet.ReferencePage()->SearchEdit()->setText(QStringLiteral("i102"));
        EXPECT_FALSE(sheet.ReferencePage()->IsModified()) << "typing is no change";
        sheet.Tabs()->setCurrentWidget(sheet.CommentPage());
        sheet.CommentPage()->TextEdit()->setPlainText(QStringLiteral("start button"));
        sheet.accept();
        return sheet.result() == QDialog::Accepted;
    };
    const int nSnapshots = Snapshots();
    pUi->OpenBlockSheet(*pContact);
    EXPECT_EQ(nRuns, 1);
    EXPECT_EQ(pContact->m_nOperand, 134);
    EXPECT_EQ(doc.m_mapOperandNames[100], QStringLiteral("start button"));
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    EXPECT_TRUE(applied.empty()) << "the modal path sends no record";
}

TEST_F(LadderSheetTest, ADoubleClickInTheListIsOk) {
    CBlockObj* pCoil = Add(703, 1316);
    pUi->m_pfnRunLadderModal = [](CPropShLadIO& sheet) {
        sheet.OnInitDialog();
        QListWidget* pList = sheet.ReferencePage()->List();
        pList->setCurrentRow(3);
        emit pList->itemDoubleClicked(pList->item(3));
        return sheet.result() == QDialog::Accepted;
    };
    pUi->OpenBlockSheet(*pCoil);
    EXPECT_EQ(pCoil->m_nOperand, 1316 + 3);
}

TEST_F(LadderSheetTest, ModelessApplySendsOneRecordAndOneSnapshotEachTime) {
    CBlockObj* pContact = Add(701, 100);
    Simulate();
    EXPECT_TRUE(pUi->OpenBlockSheet(*pContact));
    EXPECT_FALSE(pUi->OpenBlockSheet(*pContact)) << "a second open of the element opens no sheet";
    CPropShLadIO* pSheet = OnlySheet();
    ASSERT_NE(pSheet, nullptr);
    EXPECT_TRUE(pSheet->isVisible());
    for (int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kApply, SheetButton::kHelp})
        EXPECT_TRUE(pSheet->Button(nId)->isVisible() && pSheet->Button(nId)->isEnabled()) << nId;
    EXPECT_EQ(pSheet->Button(SheetButton::kApply)->text(), QStringLiteral("Apply"));

    pSheet->ReferencePage()->SearchEdit()->setText(QStringLiteral("I001"));
    const int nSnapshots = Snapshots();
    pSheet->Button(SheetButton::kApply)->click();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].first, 701);
    EXPECT_EQ(applied[0].second.nOperandNumber, 101);
    EXPECT_EQ(applied[0].second.nBlockNumber, pContact->m_nNumber);
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    pSheet->Button(SheetButton::kApply)->click();
    EXPECT_EQ(Snapshots(), nSnapshots + 2) << "a snapshot also when nothing changed";

    pSheet->Button(SheetButton::kHelp)->click();
    EXPECT_EQ(applied.size(), 2u) << "Help does nothing";
    EXPECT_TRUE(pSheet->isVisible());
    pSheet->Button(SheetButton::kOk)->click();
    EXPECT_EQ(applied.size(), 3u) << "OK applies";
    EXPECT_TRUE(pUi->OpenLadderSheets().empty()) << "and closes the sheet, which leaves the list";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pUi->OpenBlockSheet(*pContact)) << "a new sheet once the old one is gone";
    ASSERT_NE(OnlySheet(), nullptr);
    OnlySheet()->reject();
    EXPECT_EQ(applied.size(), 3u) << "Cancel sends nothing";
}

TEST_F(LadderSheetTest, TheModelessSheetIsTallerAndAnElementWithoutInputHasNoSimulationPage) {
    CBlockObj* pCoil = Add(703, 600);
    CPropShLadIO modal(*pCoil, QStringLiteral("Q000"), {&doc, false, {}, {}, {}});
    modal.OnInitDialog();
    CPropShLadIO modeless(*pCoil, QStringLiteral("Q000"), {&doc, true, {}, {}, {}});
    modeless.OnInitDialog();
    EXPECT_EQ(modeless.height(), modal.height() + CPropShLadIO::kGrowInSimulation);
    EXPECT_EQ(modal.SimulationPage(), nullptr);
    EXPECT_EQ(modal.Tabs()->count(), 2);
    EXPECT_EQ(modal.Tabs()->tabText(0), QStringLiteral("Parameter"));
}

TEST_F(LadderSheetTest, ApplyShowsTheNormalisedValuesOnlyOnTheSimulationPageInFront) {
    CBlockObj* pContact = Add(700, 102);
    // Automatic frequency range; the value is too long for the page's
    // 4-digit edit, which holds 1200 of it.
    doc.m_mapSimSettings[102] = {1, 12000, 5, 50, 3};
    for (const bool bInFront : {true, false}) {
        SCOPED_TRACE(bInFront);
        Simulate();
        ASSERT_TRUE(pUi->OpenBlockSheet(*pContact));
        CPropShLadIO* pSheet = OnlySheet();
        ASSERT_NE(pSheet, nullptr);
        CSimulation* pSim = pSheet->SimulationPageWidget();
        ASSERT_NE(pSim, nullptr);
        pSheet->Tabs()->setCurrentWidget(pSim);
        if (!bInFront) pSheet->Tabs()->setCurrentIndex(0);
        pSheet->Button(SheetButton::kApply)->click();
        ASSERT_FALSE(applied.empty());
        const IoBlockParams& r = applied.back().second;
        EXPECT_EQ(std::tuple(r.nSimValue, r.nMinimum, r.nMaximum, r.nInputKind),
                  std::tuple(1200, 0, 9999, 3));
        EXPECT_EQ(pSim->MaximumEdit()->text(), bInFront ? QStringLiteral("9999") : QStringLiteral("50"));
        EXPECT_EQ(pSim->ValueEdit()->text(), QStringLiteral("1200"));
        pSheet->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With the Chinese interface the "Simulation" page of a ladder sheet takes
// its own texts in Chinese, as in the block sheets; the tabs and the other
// pages of the ladder sheet stay English.
TEST_F(LadderSheetTest, TheSimulationPageTakesItsChineseTextsInTheLadderSheet) {
    UseChineseTexts({{1116, QStringLiteral("开关")},
                     {1141, QStringLiteral("瞬时按钮(常开)")},
                     {1118, QStringLiteral("瞬时按钮(常闭)")},
                     {1119, QStringLiteral("频率")},
                     {1137, QStringLiteral("自动取值范围")},
                     {1142, QStringLiteral("当前值")},
                     {1139, QStringLiteral("最小值")},
                     {1140, QStringLiteral("最大值")},
                     {376, QStringLiteral("%d 到 %d 之间的数")},
                     {4567, QStringLiteral("仿真")}});
    CBlockObj* pContact = Add(700, 100);
    bool bRan = false;
    pUi->m_pfnRunLadderModal = [&bRan](CPropShLadIO& sheet) {
        bRan = true;
        sheet.OnInitDialog();
        CSimulation* pSim = sheet.SimulationPageWidget();
        EXPECT_NE(pSim, nullptr);
        if (!pSim) return false;
        sheet.Tabs()->setCurrentWidget(pSim);
        const QStringList texts = {pSim->m_pKind[0]->text(),     pSim->m_pKind[1]->text(),
                                   pSim->m_pKind[2]->text(),     pSim->m_pKind[3]->text(),
                                   pSim->m_pAutoRange->text(),   pSim->ValueLabel()->text(),
                                   pSim->MinimumLabel()->text(), pSim->MaximumLabel()->text()};
        EXPECT_EQ(texts, (QStringList{"开关", "瞬时按钮(常开)", "瞬时按钮(常闭)", "频率", "自动取值范围",
                                      "当前值", "最小值", "最大值"}));
        EXPECT_EQ(pSim->RangeTip(), QStringLiteral("0 到 9999 之间的数"));
        const QStringList tabs = {sheet.Tabs()->tabText(0), sheet.Tabs()->tabText(1),
                                  sheet.Tabs()->tabText(2)};
        EXPECT_EQ(tabs, (QStringList{"Parameter", "Comment", "Simulation"}));
        return false;
    };
    pUi->OpenBlockSheet(*pContact);
    EXPECT_TRUE(bRan);
}

// The sheet's four buttons read "OK", "Cancel", "Apply" and "Help" with the
// Chinese interface, opened in simulation and opened for editing alike.
TEST_F(LadderSheetTest, ButtonsReadEnglishWithTheChineseInterface) {
    UseChineseTexts({{SheetButton::kOk, QStringLiteral("确定")},
                     {SheetButton::kCancel, QStringLiteral("取消")},
                     {SheetButton::kApply, QStringLiteral("应用")},
                     {SheetButton::kHelp, QStringLiteral("帮助")}});
    const QStringList english{"OK", "Cancel", "Apply", "Help"};
    const auto buttonTexts = [](CPropShLadIO& sheet) {
        QStringList texts;
        for (int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kApply, SheetButton::kHelp})
            texts << sheet.Button(nId)->text();
        return texts;
    };
    CBlockObj* pContact = Add(700, 100);
    Simulate();
    ASSERT_TRUE(pUi->OpenBlockSheet(*pContact));
    CPropShLadIO* pSheet = OnlySheet();
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(buttonTexts(*pSheet), english);
    pSheet->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    pView->Editor().m_nEditMode = MODE_SELECT;
    bool bRan = false;
    pUi->m_pfnRunLadderModal = [&](CPropShLadIO& sheet) {
        bRan = true;
        sheet.OnInitDialog();
        EXPECT_EQ(buttonTexts(sheet), english);
        return false;
    };
    pUi->OpenBlockSheet(*pContact);
    EXPECT_TRUE(bRan);
}

// ---- Select Block

TEST_F(LadderSheetTest, GoToBlockCentresOnTheTypedEntryEvenWhenCancelled) {
    doc.m_nDiagramKind = DIAGRAM_FBD;
    CBlockObj* pB12 = Add(300, 0, QPoint(600, 500));
    pB12->m_nNumber = 9012;
    Add(300, 0, QPoint(100, 100))->m_nNumber = 9003;
    CSelectBlockDlg::InstallGoToBlock(*pView);
    bool bEnabled = false, bChecked = false;
    ASSERT_TRUE(pView->OnUpdateCommand(cmd::GoToBlock, bEnabled, bChecked));
    EXPECT_TRUE(bEnabled);
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        auto* pDialog = qobject_cast<CSelectBlockDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->parent(), nullptr) << "run without a parent";
        EXPECT_EQ(pDialog->List()->currentRow(), -1) << "nothing selected at first";
        for (int i = 0; i < pDialog->List()->count(); ++i) shown.append(pDialog->List()->item(i)->text());
        pDialog->SearchEdit()->setText(QStringLiteral("b1"));
        pDialog->reject();
    });
    pView->OnCommand(cmd::GoToBlock);
    EXPECT_EQ(shown, (QStringList{"B3[AND]", "B12[AND]"}));
    EXPECT_EQ(pView->Editor().SelectedBlocks(), std::vector<CBlockObj*>{pB12});
}

TEST_F(LadderSheetTest, SelectingAnEntryCentresAndADoubleClickCloses) {
    CBlockObj* pFirst = Add(700, 101);
    CBlockObj* pSecond = Add(700, 101);
    CSelectBlockDlg dialog;
    std::vector<int> centred;
    dialog.Data().m_pfnCenterOnBlock = [&centred](int n) { centred.push_back(n); };
    dialog.OnInitDialog(&doc);
    ASSERT_EQ(dialog.List()->count(), 2);
    dialog.List()->setCurrentRow(1);
    emit dialog.List()->itemDoubleClicked(dialog.List()->item(0));
    EXPECT_EQ(centred, (std::vector<int>{pSecond->m_nNumber, pFirst->m_nNumber}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
