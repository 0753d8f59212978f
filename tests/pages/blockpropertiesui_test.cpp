// Block Properties in a diagram view: the double click and the command open
// the block's sheet; OK writes back as one undo step; while simulating one
// modeless sheet per block.
#include "pages/blockpropertiesui.h"

#include <QPushButton>
#include <QTabWidget>

#include "pages/allpropertysheet.h"
#include "pages/comment.h"
#include "pages/constantsiopardata.h"
#include "pagesfixture.h"
#include "view/dorvaview.h"

namespace {

class ViewPropertiesTest : public ::testing::Test {
protected:
    ViewPropertiesTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        pView = std::make_unique<CDorvaView>(doc);
        pView->SetUiServices(&ui);
        pUi = CBlockPropertiesUi::Install(*pView, {});
        pUi->m_pfnRunModal = [this](CAllPropertySheet& sheet) {
            ++nRuns;
            sheet.OnInitDialog();
            if (pfnUser) pfnUser(sheet);
            sheet.accept();
            return sheet.result() == QDialog::Accepted;
        };
    }
    CBlockObj* Add(int nType, QPoint pt) {
        auto p = CreateBlockByType(nType, nullptr);
        p->m_ptPos = pt;
        return doc.AddObject(std::move(p));
    }
    QPoint Centre(const CBlockObj& block) const {
        return block.m_ptPos + QPoint(block.m_nWidth / 2, block.m_nHeight / 2);
    }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaView> pView;
    CBlockPropertiesUi* pUi = nullptr;
    int nRuns = 0;
    std::function<void(CAllPropertySheet&)> pfnUser;
};

TEST_F(ViewPropertiesTest, ADoubleClickOpensTheSheetAndOkIsOneUndoStep) {
    CBlockObj* pAnd = Add(300, QPoint(200, 200));
    pfnUser = [](CAllPropertySheet& sheet) { sheet.TypePageWidget()->SetText(1266, QStringLiteral("PUMP")); };
    const int nSnapshots = Snapshots();
    pView->Editor().OnLButtonDblClk(Centre(*pAnd), {});
    EXPECT_EQ(nRuns, 1);
    EXPECT_EQ(pAnd->m_strName, QStringLiteral("PUMP"));
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ViewPropertiesTest, TheCommandOpensTheCurrentBlockAndCancelChangesNothing) {
    CBlockObj* pIn = Add(600, QPoint(100, 100));
    pView->Editor().m_pCurBlock = pIn;
    bool bEnabled = false, bChecked = false;
    ASSERT_TRUE(pView->OnUpdateCommand(cmd::BlockProperties, bEnabled, bChecked));
    EXPECT_TRUE(bEnabled);
    pUi->m_pfnRunModal = [this](CAllPropertySheet& sheet) {
        ++nRuns;
        EXPECT_EQ(sheet.Tabs()->count(), 3) << "input page, Comment and Simulation";
        return false;
    };
    const QByteArray before = doc.StoreFileBytes();
    const int nSnapshots = Snapshots();
    pView->OnCommand(cmd::BlockProperties);
    EXPECT_EQ(nRuns, 1);
    EXPECT_EQ(Snapshots(), nSnapshots);
    EXPECT_EQ(doc.StoreFileBytes(), before);
}

TEST_F(ViewPropertiesTest, SimulatingOpensOneModelessSheetPerBlock) {
    CBlockObj* pAi = Add(608, QPoint(100, 100));
    pView->Editor().m_nEditMode = MODE_SIMULATION;
    pView->Editor().m_pCurBlock = pAi;
    pView->OnCommand(cmd::BlockProperties);
    pView->OnCommand(cmd::BlockProperties);
    ASSERT_EQ(pUi->OpenSheets().size(), 1u);
    CAllPropertySheet* pSheet = pUi->OpenSheets()[0];
    EXPECT_TRUE(pSheet->isVisible());
    EXPECT_EQ(pSheet->BlockNumber(), pAi->m_nNumber);
    EXPECT_EQ(nRuns, 0) << "no modal run";
    EXPECT_FALSE(pSheet->Button(SheetButton::kApply)->isHidden());
    pSheet->reject();
    EXPECT_TRUE(pUi->OpenSheets().empty()) << "a closed sheet leaves the list";
    pView->Editor().m_nEditMode = MODE_SELECT;
}

TEST_F(ViewPropertiesTest, ApplyRenumbersTheRunningInputOnceAnUndoStepEachTime) {
    doc.m_hardware.wHardwareType = 0x5188;
    CBlockObj* pIn = Add(600, QPoint(100, 100));
    pIn->m_nOperand = 3;
    pIn->m_nNumber = 103;
    pView->Editor().m_nEditMode = MODE_SIMULATION;
    pView->Editor().m_pCurBlock = pIn;
    pView->OnCommand(cmd::BlockProperties);
    ASSERT_EQ(pUi->OpenSheets().size(), 1u);
    CAllPropertySheet* pSheet = pUi->OpenSheets()[0];
    EXPECT_EQ(pSheet->windowTitle(), QStringLiteral("I003 [Input]"));

    CParamPage* pPage = pSheet->TypePageWidget();
    pPage->SetCurSel(IoParControl::kOperand,
                     pPage->GetEntries(IoParControl::kOperand).indexOf(QStringLiteral("I5")));
    const int nSnapshots = Snapshots();
    pSheet->OnCommand(SheetButton::kApply);
    EXPECT_EQ(pIn->m_nNumber, 105);
    EXPECT_EQ(pSheet->BlockNumber(), 105) << "the open sheet follows its block";
    EXPECT_EQ(pSheet->windowTitle(), QStringLiteral("I005[Input]"));
    EXPECT_EQ(pView->Editor().m_pCurBlock, pIn);
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    pSheet->OnCommand(SheetButton::kApply);
    EXPECT_EQ(Snapshots(), nSnapshots + 2) << "each Apply is one undo step";

    // Block Properties on block 105 finds the open sheet.
    pView->OnCommand(cmd::BlockProperties);
    EXPECT_EQ(pUi->OpenSheets().size(), 1u);
    EXPECT_FALSE(pSheet->ShowsCommentPage());
    pSheet->Tabs()->setCurrentWidget(pSheet->CommentPage());
    EXPECT_TRUE(pSheet->ShowsCommentPage());

    pUi->CloseSheets();
    EXPECT_TRUE(pUi->OpenSheets().empty()) << "leaving simulation closes the block sheets";
    pView->Editor().m_nEditMode = MODE_SELECT;
}

TEST_F(ViewPropertiesTest, ARefusedValueSendsNothing) {
    CBlockObj* pAnd = Add(300, QPoint(100, 100));
    pAnd->m_strName = QStringLiteral("TOOLONGNAME");
    pView->Editor().m_nEditMode = MODE_SIMULATION;
    pView->Editor().m_pCurBlock = pAnd;
    pView->OnCommand(cmd::BlockProperties);
    ASSERT_EQ(pUi->OpenSheets().size(), 1u);
    CAllPropertySheet* pSheet = pUi->OpenSheets()[0];
    const int nSnapshots = Snapshots();
    EXPECT_FALSE(pSheet->OnApply());
    EXPECT_EQ(Snapshots(), nSnapshots);
    EXPECT_EQ(pAnd->m_strName, QStringLiteral("TOOLONGNAME"));
    pSheet->reject();
    pView->Editor().m_nEditMode = MODE_SELECT;
}

}  // namespace
