// The block property sheet as a window: pages and titles by type, the
// buttons of a simulating and an editing sheet, the added height, Esc, OK,
// Help and the timer reset of a closed modeless sheet.
#include "pages/allpropertysheet.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "pages/comment.h"
#include "pages/pagefactory.h"
#include "pagesfixture.h"

namespace {

// A page with the value group, standing for the pages of other families.
class ValueGroupPageData : public CParamPageData {
public:
    ValueGroupPageData() : CParamPageData(1) {}
    const char* ClassName() const override { return "CAnalogComparator"; }
    bool HasCurrentValueGroup() const override { return true; }
};
class ValueGroupPage : public CParamPage {
public:
    ValueGroupPage(const PageServices& services, QWidget* pParent)
        : CParamPage(std::make_unique<ValueGroupPageData>(), services, pParent) {
        setWindowTitle(QStringLiteral("Parameter"));
        setFixedSize(300, 200);
        auto* pGroup = new QLabel(QStringLiteral("group"), this);
        AddControl(1007, pGroup);
    }
};

// A few entries of the Chinese text map.
QString ChineseTextForTest(int nKey) {
    switch (nKey) {
        case 1:
            return QStringLiteral("\u786e\u5b9a");
        case 170:
            return QStringLiteral("\u6ce8\u91ca");
        case 1423:
            return QStringLiteral("\u53c2\u6570");
        case 32802:
            return QStringLiteral("\u4eff\u771f(&S)\tF3");  // the Simulation command's menu text
        default:
            return QString();
    }
}

class SheetTest : public ::testing::Test {
protected:
    SheetTest() {
        TestApplication();
        RegisterBlockLibrary();
        factory = BuildPageFactory();
        for (const char* pszClass : {"CAnalogComparator", "CSpecialPar3", "CSpecialFunPar"})
            factory.Register(pszClass,
                             [](const PageServices& s, QWidget* p) { return new ValueGroupPage(s, p); });
    }
    BlockSheetContext Context(bool bSimulating) {
        BlockSheetContext context;
        context.pDoc = &doc;
        context.bSimulating = bSimulating;
        context.pFactory = &factory;
        context.services.texts = texts;
        context.pfnShowHelp = [this](int nId) { helpIds.push_back(nId); };
        return context;
    }
    std::unique_ptr<CAllPropertySheet> Sheet(int nType, bool bSimulating) {
        auto p = std::make_unique<CAllPropertySheet>(nType, QStringLiteral("B1 [X]"), Context(bSimulating));
        p->OnInitDialog();
        return p;
    }
    QStringList Titles(const CAllPropertySheet& sheet) {
        QStringList titles;
        for (int i = 0; i < sheet.Tabs()->count(); ++i) titles << sheet.Tabs()->tabText(i);
        return titles;
    }

    CDorvaDoc doc{nullptr};
    CPageFactory factory;
    PageTexts texts;
    std::vector<int> helpIds;
};

TEST_F(SheetTest, PagesAndTitlesByType) {
    EXPECT_EQ(Titles(*Sheet(600, false)), (QStringList{"Parameter", "Comment", "Simulation"}));
    EXPECT_EQ(Titles(*Sheet(603, false)), (QStringList{"Comment"}));
    EXPECT_EQ(Titles(*Sheet(300, false)), (QStringList{"Parameter", "Comment"}));
    EXPECT_EQ(Titles(*Sheet(609, false)), (QStringList{"Parameter", "Comment"}));
    EXPECT_EQ(Titles(*Sheet(811, false)), (QStringList{"Comment"})) << "a code without page";

    texts = {{}, [](int nKey) { return ChineseTextForTest(nKey); }, true};
    EXPECT_EQ(Titles(*Sheet(600, false)), (QStringList{"\u53c2\u6570", "\u6ce8\u91ca", "\u4eff\u771f"}));
    const auto sheet = Sheet(600, false);
    EXPECT_EQ(sheet->Button(SheetButton::kOk)->text(), QStringLiteral("\u786e\u5b9a"));
}

TEST_F(SheetTest, ASimulatingSheetHasFourButtonsAndTheValueGroupHeight) {
    const auto editing = Sheet(803, false);
    const auto simulating = Sheet(803, true);
    editing->adjustSize();
    simulating->adjustSize();
    for (int nId : {1, 2, 9}) EXPECT_FALSE(editing->Button(nId)->isHidden()) << nId;
    EXPECT_TRUE(editing->Button(SheetButton::kApply)->isHidden()) << "an editing sheet has no Apply";
    for (int nId : {1, 2, 12321, 9}) {
        EXPECT_FALSE(simulating->Button(nId)->isHidden()) << nId;
        EXPECT_TRUE(simulating->Button(nId)->isEnabled()) << nId;
    }
    EXPECT_EQ(simulating->Button(SheetButton::kApply)->text(), QStringLiteral("Apply"));
    EXPECT_EQ(simulating->sizeHint().height() - editing->sizeHint().height(), 30);
    EXPECT_TRUE(simulating->TypePageWidget()->ValueGroup()) << "the page shows the current value";
    EXPECT_FALSE(editing->TypePageWidget()->ValueGroup());

    EXPECT_EQ(Sheet(408, true)->sizeHint().height() - Sheet(408, false)->sizeHint().height(), 50);
    EXPECT_EQ(Sheet(300, true)->sizeHint().height(), Sheet(300, false)->sizeHint().height())
        << "a page without the group does not grow";
}

TEST_F(SheetTest, TheCommentPageIsSizedFromTheTypePage) {
    const auto sheet = Sheet(300, false);
    sheet->Tabs()->setCurrentWidget(sheet->CommentPage());
    const QSize type = sheet->TypePageWidget()->size();
    EXPECT_EQ(sheet->CommentPage()->TextEdit()->size(), QSize(type.width() - 25, type.height() - 20));
    CComment alone;
    alone.OnInitDialog();
    EXPECT_EQ(alone.TextEdit()->width(), 200 + 120) << "without a rectangle the edit grows by 120";
}

TEST_F(SheetTest, TimerGroupCaptionsInEnglish) {
    EXPECT_EQ(Sheet(400, false)->TypePageWidget()->GetText(1007), QStringLiteral("On-Delay"));
    EXPECT_EQ(Sheet(401, false)->TypePageWidget()->GetText(1007), QStringLiteral("Off-Delay"));
    EXPECT_EQ(Sheet(404, false)->TypePageWidget()->GetText(1007), QStringLiteral("Off Time(TL)"));
}

TEST_F(SheetTest, HelpOpensTheTopicOfTheType) {
    Sheet(601, false)->OnCommand(SheetButton::kHelp);
    Sheet(803, false)->OnCommand(SheetButton::kHelp);
    EXPECT_EQ(helpIds, (std::vector<int>{1052, 1020}));
}

TEST_F(SheetTest, EscClosesAModelessSheetWithoutApplyingOkAppliesAndCloses) {
    int nApplied = 0;
    int nDestroyed = 0;
    const auto open = [&] {
        auto* p = new CAllPropertySheet(300, QStringLiteral("B1"), Context(true));
        p->m_pfnApply = [&nApplied](CAllPropertySheet&) {
            ++nApplied;
            return true;
        };
        p->m_pfnDestroyed = [&nDestroyed](CAllPropertySheet&) { ++nDestroyed; };
        p->ShowModeless();
        return QPointer<CAllPropertySheet>(p);
    };
    QPointer<CAllPropertySheet> pSheet = open();
    QTest::keyClick(pSheet, Qt::Key_Escape);
    EXPECT_EQ(nApplied, 0);
    EXPECT_EQ(nDestroyed, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pSheet.isNull());

    pSheet = open();
    QTest::keyClick(pSheet, Qt::Key_F1);
    EXPECT_EQ(nDestroyed, 1) << "only the Esc key closes it";
    pSheet->Button(SheetButton::kApply)->setEnabled(true);
    QTest::mouseClick(pSheet->Button(SheetButton::kApply), Qt::LeftButton);
    EXPECT_EQ(nApplied, 1);
    EXPECT_EQ(nDestroyed, 1) << "Apply keeps the sheet";
    QTest::mouseClick(pSheet->Button(SheetButton::kOk), Qt::LeftButton);
    EXPECT_EQ(nApplied, 2);
    EXPECT_EQ(nDestroyed, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pSheet.isNull());
}

TEST_F(SheetTest, ClosingAReferencedTimerResetsItsTimeAsOneUndoStep) {
    CBlockObj* pDelay = doc.AddObject(CreateBlockByType(400, nullptr));
    CBlockObj* pPulse = doc.AddObject(CreateBlockByType(404, nullptr));
    for (CBlockObj* p : {pDelay, pPulse}) {
        p->m_bUseRef[0] = 1;
        p->m_nPar8 = 5;
        p->m_nPar9 = 30;
        p->m_nPar10 = 1;
    }
    const int nSnapshots = doc.UndoStore().HighestNumber();
    for (CBlockObj* p : {pDelay, pPulse}) {
        auto* pSheet = new CAllPropertySheet(p->m_nType, QStringLiteral("B"), Context(true));
        pSheet->SetBlockNumber(p->m_nNumber);
        pSheet->ShowModeless();
        pSheet->reject();
    }
    EXPECT_EQ(pDelay->m_nPar8, 0);
    EXPECT_EQ(pDelay->m_nPar9, 0);
    EXPECT_EQ(pDelay->m_nPar10, 2);
    EXPECT_EQ(pPulse->m_nPar8, 5) << "a pulse generator is left alone";
    EXPECT_EQ(doc.UndoStore().HighestNumber(), nSnapshots + 1);
    EXPECT_TRUE(doc.IsModified());

    // Already reset: closing again changes nothing and takes no snapshot.
    auto* pAgain = new CAllPropertySheet(400, QStringLiteral("B"), Context(true));
    pAgain->SetBlockNumber(pDelay->m_nNumber);
    pAgain->ShowModeless();
    pAgain->reject();
    EXPECT_EQ(doc.UndoStore().HighestNumber(), nSnapshots + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SheetTest, AModalSheetValidatesItsPageAtOk) {
    auto sheet = std::make_unique<CAllPropertySheet>(300, QStringLiteral("B1"), Context(false));
    sheet->TypePage()->m_strName = QStringLiteral("LONGNAME9");  // as stored in a damaged project
    sheet->OnInitDialog();
    CParamPage* pPage = sheet->TypePageWidget();
    EXPECT_EQ(pPage->GetText(1266), QStringLiteral("LONGNAME9")) << "shown as stored";
    sheet->accept();
    EXPECT_EQ(sheet->result(), 0) << "refused: the sheet stays open";
    pPage->SetText(1266, QStringLiteral("SHORT"));
    sheet->accept();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(sheet->TypePage()->m_strName, QStringLiteral("SHORT"));
}

}  // namespace
