// The timer pages as windows in their sheet, editing and simulating: every
// timer opens its page, the Tab chain after Reference clicks, the live group
// made once with each value replacing the last, the 59 rule while typing and
// the live reset of a running block as one undo step.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "blocks/blocktime.h"
#include "pages/allpropertysheet.h"
#include "pages/blockfamilymapping.h"
#include "pages/pagefactory.h"
#include "pages/paramframepage.h"
#include "pages/timepage.h"
#include "pagesfixture.h"
#include "sheettestsupport.h"

namespace {

class TimerSheetTest : public BlockSheetTest {
protected:
    // The next control that Tab reaches: the next visible tab stop of the focus chain.
    static QWidget* NextTabStop(CParamFramePage& page, QWidget* p) {
        for (QWidget* pNext = p->nextInFocusChain(); pNext && pNext != p; pNext = pNext->nextInFocusChain())
            if ((pNext->focusPolicy() & Qt::TabFocus) && pNext->isVisibleTo(&page) && pNext->isEnabled())
                return pNext;
        return nullptr;
    }
    // Tab goes from each control of the chain to the next.
    static void ExpectFocusChain(CAllPropertySheet& sheet, const std::vector<int>& chain) {
        for (size_t i = 1; i < chain.size(); ++i) {
            QWidget* pPrevious = Page(sheet).Control(chain[i - 1]);
            ASSERT_TRUE(pPrevious) << chain[i - 1];
            EXPECT_EQ(NextTabStop(Page(sheet), pPrevious), Page(sheet).Control(chain[i]))
                << chain[i - 1] << " -> " << chain[i];
        }
    }
};

TEST_F(TimerSheetTest, EveryTimerOpensItsPageEditingAndSimulating) {
    const std::pair<int, const char*> rows[] = {
        {400, "CSpecialFunPar"}, {401, "CSpecialFunPar"},  {402, "CSpecialFunPar2"}, {403, "CSpecialFunPar"},
        {404, "CSpecialFunPar"}, {405, "CSpecialFunPar2"}, {406, "CSpecialFunPar2"}, {407, "CSpecialFunPar2"},
        {408, "CSpecialPar3"},   {409, "CSpecialPar4"}};
    Add(800);
    for (const auto& [nType, pszClass] : rows) {
        CBlockObj* pBlock = Add(nType);
        for (const bool bSimulating : {false, true}) {
            auto pSheet = Open(*pBlock, bSimulating);
            ASSERT_TRUE(pSheet->TypePageWidget()) << nType;
            EXPECT_STREQ(pSheet->TypePageWidget()->Data().ClassName(), pszClass);
            const auto groups = pSheet->TypePageWidget()->findChildren<QGroupBox*>(QStringLiteral("109"));
            EXPECT_EQ(groups.size(), bSimulating ? 1 : 0) << nType;
            // Every control a Reference button can show exists.
            for (int nId : {1546, 1547, 1553, 1554}) {
                auto* pButton = Control<QPushButton>(*pSheet, nId);
                if (pButton && nType < 408) {
                    EXPECT_TRUE(pButton->isEnabled()) << nType << " " << nId;
                }
            }
        }
    }
}

TEST_F(TimerSheetTest, TheTabChainFollowsReferenceClicks) {
    CBlockObj* pTimer = Add(405);
    Add(800);
    auto pSheet = Open(*pTimer, false);
    ExpectFocusChain(*pSheet, {1266, 1550, 1549, 1548, 1546, 1017, 1019, 1016, 1547, 1013, 1024, 1025});
    Control<QPushButton>(*pSheet, 1547)->click();
    EXPECT_TRUE(Control<QComboBox>(*pSheet, 125)->isVisibleTo(&Page(*pSheet)));
    ExpectFocusChain(*pSheet, {1266, 1550, 1549, 1548, 1546, 125, 126, 1547, 1013, 1024, 1025});
    Control<QPushButton>(*pSheet, 1546)->click();
    ExpectFocusChain(*pSheet, {1266, 104, 102, 1546, 125, 126, 1547, 1013});
}

TEST_F(TimerSheetTest, TheLiveGroupIsMadeOnceAndEachValueReplacesTheLast) {
    CBlockObj* pSwitch = Add(408);
    auto pSheet = Open(*pSwitch, true);
    CParamFramePage& page = Page(*pSheet);
    page.OnInitDialog();
    page.AddCurrentValueGroup(30);
    EXPECT_EQ(page.findChildren<QGroupBox*>(QStringLiteral("109")).size(), 1);
    EXPECT_EQ(page.ValueGroup()->title(), QStringLiteral("Current Parameter Value"));
    page.ShowCurrentValue(QStringLiteral("12:34m and a long tail"));
    page.ShowCurrentValue(QStringLiteral("01:30m"));
    EXPECT_EQ(page.ValueLabel()->text(), QStringLiteral("01:30m"));
    EXPECT_TRUE(page.ValueLabel()->autoFillBackground()) << "the whole rectangle is painted with each value";
    // The band of the lighting switches: the group lies 20 pixels lower than the standard one.
    EXPECT_EQ(page.ValueGroup()->geometry().bottom() + 1 - page.ValueGroup()->geometry().top(), 50);
}

TEST_F(TimerSheetTest, TypingAndTheSpinKeepSecondsAt59) {
    CBlockObj* pTimer = Add(400);
    pTimer->m_nPar10 = 1;  // minutes:seconds
    auto pSheet = Open(*pTimer, false);
    QLineEdit* pSecond = Control<QLineEdit>(*pSheet, 1549);
    pSecond->clear();
    QTest::keyClicks(pSecond, QStringLiteral("75"));
    EXPECT_EQ(pSecond->text(), QStringLiteral("59"));
    auto* pSpin = Control<CBuddySpin>(*pSheet, 1551);
    EXPECT_EQ(pSpin->Maximum(), 99);
    pSpin->Step(1);
    EXPECT_EQ(pSecond->text(), QStringLiteral("59")) << "the up arrow stops at 59";
    QTest::keyClicks(pSecond, QStringLiteral("1"));
    EXPECT_EQ(pSecond->text(), QStringLiteral("59")) << "two characters at most";

    // Seconds:hundredths takes 75.
    QComboBox* pBase = Control<QComboBox>(*pSheet, 1548);
    pBase->setCurrentIndex(2);
    emit pBase->activated(2);
    pSecond->clear();
    QTest::keyClicks(pSecond, QStringLiteral("75"));
    EXPECT_EQ(pSecond->text(), QStringLiteral("75"));
}

TEST_F(TimerSheetTest, AReferenceTurnedOffWhileSimulatingIsOneUndoStep) {
    auto* pTimer = static_cast<CBlockTime*>(Add(402));
    CBlockObj* pCounter = Add(800);
    pTimer->m_pRefBlock[1] = pCounter;
    pTimer->m_bUseRef[1] = 1;
    pTimer->m_nPar13 = 20;
    pTimer->m_dCurrent = 500;
    auto pSheet = Open(*pTimer, true);
    doc.SetModifiedFlag(false);
    const int nSnapshots = doc.UndoStore().HighestNumber();
    Control<QPushButton>(*pSheet, 1547)->click();
    EXPECT_EQ(pTimer->m_pRefBlock[1], nullptr);
    EXPECT_EQ(pTimer->m_bUseRef[1], 0);
    EXPECT_EQ(pTimer->m_nPar13, 0);
    EXPECT_EQ(pTimer->m_dCurrent, 0.0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoStore().HighestNumber(), nSnapshots + 1);
    EXPECT_TRUE(Control<QLineEdit>(*pSheet, 1017)->isVisibleTo(&Page(*pSheet)));
    EXPECT_TRUE(pSheet->Button(SheetButton::kApply)->isEnabled());
}

}  // namespace
