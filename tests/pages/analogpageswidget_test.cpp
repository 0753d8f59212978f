// The analog pages as windows in their sheet: every analog block opens its
// page, typing reacts while the page's own writes do not, the gain spin, the
// sensor list, the Reference buttons and the output list of the PWM.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocks/analogblocks.h"
#include "pages/allpropertysheet.h"
#include "pages/analogcomparatordata.h"
#include "pages/blockfamilymapping.h"
#include "pages/pagefactory.h"
#include "pages/paramframepage.h"
#include "pages/pwmdata.h"
#include "pagesfixture.h"
#include "sheettestsupport.h"

namespace {

using namespace ScalingControl;

class AnalogSheetTest : public BlockSheetTest {
protected:
    // The user types the text into an edit that held another.
    static void TypeInto(QLineEdit* pEdit, const QString& strText) {
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Delete);
        QTest::keyClicks(pEdit, strText);
    }
};

TEST_F(AnalogSheetTest, EveryAnalogBlockOpensItsPage) {
    const std::pair<int, const char*> rows[] = {{803, "CAnalogComparator"},
                                                {804, "CAnalogComparator"},
                                                {805, "CAnalogComparator"},
                                                {806, "CAnalogComparator"},
                                                {807, "CAnalogComparator"},
                                                {817, "CARAMP"},
                                                {818, "CPI"},
                                                {819, "CPWM"}};
    Add(800);
    for (const auto& [nType, pszClass] : rows) {
        CBlockObj* pBlock = Add(nType);
        for (const bool bSimulating : {false, true}) {
            auto pSheet = Open(*pBlock, bSimulating);
            ASSERT_TRUE(pSheet->TypePageWidget()) << nType;
            EXPECT_STREQ(pSheet->TypePageWidget()->Data().ClassName(), pszClass);
            EXPECT_EQ(pSheet->TypePageWidget()->findChildren<QGroupBox*>(QStringLiteral("109")).size(),
                      bSimulating ? 1 : 0)
                << nType;
            auto* pSensor = Control<QComboBox>(*pSheet, kSensor);
            ASSERT_TRUE(pSensor) << nType;
            EXPECT_EQ(pSensor->count(), 5);
            EXPECT_EQ(pSensor->itemText(3),
                      nType == 817 ? QStringLiteral("PT100") : QStringLiteral("PT100/PT1000"));
            EXPECT_EQ(Control<QLineEdit>(*pSheet, kGain)->text(), QStringLiteral(" 1.00")) << nType;
        }
    }
}

TEST_F(AnalogSheetTest, TypingReactsAndThePagesOwnWritesDoNot) {
    CBlockObj* pBlock = Add(803);
    auto pSheet = Open(*pBlock);
    pSheet->show();
    QLineEdit* pMinimum = Control<QLineEdit>(*pSheet, kMinimum);
    QLineEdit* pMaximum = Control<QLineEdit>(*pSheet, kMaximum);
    QLineEdit* pGain = Control<QLineEdit>(*pSheet, kGain);
    QLineEdit* pOffset = Control<QLineEdit>(*pSheet, kOffset);
    TypeInto(pMaximum, QStringLiteral("1235"));
    EXPECT_EQ(pGain->text(), QStringLiteral("1.24"));
    EXPECT_EQ(pMaximum->text(), QStringLiteral("1235")) << "the gain's write started no range reaction";
    TypeInto(pOffset, QStringLiteral("100"));
    EXPECT_EQ(pMinimum->text(), QStringLiteral("100"));
    EXPECT_EQ(pMaximum->text(), QStringLiteral("1340"));
    TypeInto(pGain, QStringLiteral("12"));
    EXPECT_EQ(pGain->text(), QStringLiteral("10"));
    EXPECT_EQ(pMaximum->text(), QStringLiteral("10100"));

    // The gain spin steps 0.01 and shows "%5.2f".
    Control<CBuddySpin>(*pSheet, kGainSpin)->Step(-1);
    EXPECT_EQ(pGain->text(), QStringLiteral(" 9.99"));
    EXPECT_EQ(pMaximum->text(), QStringLiteral("10090"));

    // PT100 disables the range and shows the presets.
    auto* pSensor = Control<QComboBox>(*pSheet, kSensor);
    pSensor->setCurrentIndex(3);
    emit pSensor->activated(3);
    EXPECT_FALSE(pMinimum->isEnabled());
    EXPECT_TRUE(Page(*pSheet).Control(kUnitGroup)->isVisibleTo(&Page(*pSheet)));
    EXPECT_EQ(pMinimum->text(), QStringLiteral("-500"));
    Page(*pSheet).Control(kFahrenheit)->setFocus();
    QTest::mouseClick(qobject_cast<QAbstractButton*>(Page(*pSheet).Control(kFahrenheit)), Qt::LeftButton);
    EXPECT_EQ(pMinimum->text(), QStringLiteral("-580"));
    EXPECT_EQ(pMaximum->text(), QStringLiteral("3920"));
}

TEST_F(AnalogSheetTest, ReferenceButtonsAndThePwmOutput) {
    CBlockObj* pOwn = Add(803);
    Add(800);
    auto pSheet = Open(*pOwn);
    QPushButton* pOn = Control<QPushButton>(*pSheet, AnalogRowControl::kFirstButton);
    ASSERT_TRUE(pOn);
    EXPECT_TRUE(pOn->isEnabled());
    pOn->click();
    EXPECT_TRUE(Control<QComboBox>(*pSheet, AnalogRowControl::kFirstList)->isVisibleTo(&Page(*pSheet)));
    EXPECT_FALSE(Control<QLineEdit>(*pSheet, AnalogRowControl::kFirstEdit)->isVisibleTo(&Page(*pSheet)));

    CBlockObj* pPwm = Add(819);
    static_cast<CBlockAnalog*>(pPwm)->m_nDirOut = 4;
    auto pPwmSheet = Open(*pPwm);
    auto* pBase = Control<QComboBox>(*pPwmSheet, 1548);
    EXPECT_EQ(pBase->itemText(2), QStringLiteral("Seconds(s:1/100s)"));
    auto* pOutput = Control<QComboBox>(*pPwmSheet, PWMControl::kOutput);
    pOutput->setCurrentIndex(2);
    emit pOutput->activated(2);
    EXPECT_EQ(pBase->itemText(2), QStringLiteral("100ms:ms"));
}

TEST_F(AnalogSheetTest, SignsAndTheDecimalSeparatorAsTyped) {
    auto* pRamp = static_cast<CBlockAnalog*>(Add(817));
    auto pSheet = Open(*pRamp);
    pSheet->show();
    QLineEdit* pOffset = Control<QLineEdit>(*pSheet, 1033);
    TypeInto(pOffset, QStringLiteral("-5"));
    EXPECT_EQ(pOffset->text(), QStringLiteral("5")) << "the start/stop offset takes no minus sign";
    QLineEdit* pGain = Control<QLineEdit>(*pSheet, kGain);
    TypeInto(pGain, QStringLiteral("-2"));
    EXPECT_EQ(pGain->text(), QStringLiteral("2")) << "the ramp's gain takes no minus sign";

    auto* pPi = static_cast<CBlockAnalog*>(Add(818));
    pPi->m_nParamSet = 6;
    auto pPiSheet = Open(*pPi);
    pPiSheet->show();
    QLineEdit* pKc = Control<QLineEdit>(*pPiSheet, 1029);
    ASSERT_TRUE(pKc->isEnabled());
    TypeInto(pKc, QStringLiteral("123"));
    EXPECT_EQ(pKc->text(), QStringLiteral("12.3"));
    EXPECT_FALSE(Page(*pPiSheet).Control(PageControl::kRetentivity)->isEnabled());
    QLineEdit* pMq = Control<QLineEdit>(*pPiSheet, AnalogRowControl::kSecondEdit);
    TypeInto(pMq, QStringLiteral("-5"));
    EXPECT_EQ(pMq->text(), QStringLiteral("0"));
}

}  // namespace
