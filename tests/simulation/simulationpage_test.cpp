// The "Simulation" page alone, offscreen: the digital and analog layouts,
// the enable rules by kind and automatic range, the edits' typing rules,
// limits and clamps, the spins, the value-changed flag and the tips.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "blocks/analogblocks.h"
#include "model/connectlineobj.h"
#include "simfixture.h"
#include "simulation/simulation.h"
#include "toolkit/buddyspin.h"
#include "toolkit/integeredit.h"
#include "toolkit/tippopupwnd.h"

namespace {

class SimulationPageTest : public SimFixture {
protected:
    void Open(int nType, int nKind, int bAuto, int nValue = 0, int nMin = 0, int nMax = 9999) {
        page.m_data.nType = nType;
        page.m_data.nKind = nKind;
        page.m_data.bAutoRange = bAuto;
        page.m_data.nValue = nValue;
        page.m_data.nMinimum = nMin;
        page.m_data.nMaximum = nMax;
        page.OnInitDialog();
        page.show();
    }
    bool RangeEnabled() const {
        return page.MinimumEdit()->isEnabled() && page.MaximumEdit()->isEnabled() &&
               page.MinimumLabel()->isEnabled() && page.Spin(2)->isEnabled();
    }
    static void Type(QLineEdit* pEdit, const char* pszText) {
        pEdit->selectAll();
        QTest::keyClicks(pEdit, pszText);
    }
    CSimulation page;
};

TEST_F(SimulationPageTest, DigitalKindsEnableTheirControls) {
    Open(600, 0, 1);
    EXPECT_TRUE(page.m_pKind[0]->isChecked());
    EXPECT_FALSE(page.ValueEdit()->isEnabled()) << "a switch has no value";
    EXPECT_FALSE(page.m_pAutoRange->isEnabled());
    EXPECT_FALSE(RangeEnabled());

    page.m_pKind[3]->click();  // Frequency
    EXPECT_EQ(page.m_data.nKind, 3);
    EXPECT_TRUE(page.IsModified());
    EXPECT_TRUE(page.ValueEdit()->isEnabled());
    EXPECT_TRUE(page.m_pAutoRange->isEnabled());
    EXPECT_FALSE(RangeEnabled()) << "the automatic range is on";
    page.m_pAutoRange->click();
    EXPECT_EQ(page.m_data.bAutoRange, 0);
    EXPECT_TRUE(RangeEnabled());

    page.m_pKind[1]->click();  // make: the range counts as automatic
    EXPECT_FALSE(RangeEnabled());
    EXPECT_FALSE(page.ValueEdit()->isEnabled());
    EXPECT_TRUE(page.m_pKind[0]->isVisible());

    // Digital edits take 4 digits, no sign; the spins run 0..9999.
    page.m_pKind[3]->click();
    Type(page.MaximumEdit(), "-123456");
    EXPECT_EQ(page.MaximumEdit()->text(), "1234");
    EXPECT_EQ(page.Spin(1)->Maximum(), 9999);
    EXPECT_EQ(page.RangeTip(), "Number between 0 and 9999");
}

TEST_F(SimulationPageTest, AnalogLayoutHidesTheRadiosAndMovesUp) {
    Open(600, 3, 1);
    const int nDigitalTop = page.m_pAutoRange->y();
    Open(608, 3, 1, 5, 0, 1000);
    for (QRadioButton* pRadio : page.m_pKind) EXPECT_FALSE(pRadio->isVisible());
    EXPECT_EQ(page.m_pAutoRange->y(), nDigitalTop - 60);
    EXPECT_TRUE(page.ValueEdit()->isEnabled());
    EXPECT_FALSE(RangeEnabled()) << "automatic range checked";
    page.m_pAutoRange->click();
    EXPECT_TRUE(RangeEnabled());
    EXPECT_EQ(page.Spin(0)->Minimum(), -32767);
}

TEST_F(SimulationPageTest, ValueEditClampsOnAnalogInputsOnly) {
    Open(608, 3, 0, 5, 0, 1000);
    Type(page.ValueEdit(), "40000");
    EXPECT_EQ(page.ValueEdit()->text(), "32767");
    Type(page.MinimumEdit(), "-40000");
    EXPECT_EQ(page.MinimumEdit()->text(), "-32767");
    Open(702, 3, 0, 5, 0, 1000);
    Type(page.ValueEdit(), "400001");
    EXPECT_EQ(page.ValueEdit()->text(), "40000") << "an analog contact keeps it, at most 5 digits";
}

TEST_F(SimulationPageTest, ValueChangedFlagAndOk) {
    Open(600, 3, 0, 10, 0, 100);
    EXPECT_EQ(page.m_data.bValueChanged, 0) << "filling the page is no change";
    page.ValueEdit()->setText("010");
    EXPECT_EQ(page.m_data.bValueChanged, 0) << "the same number";
    Type(page.ValueEdit(), "11");
    EXPECT_EQ(page.m_data.bValueChanged, 1);
    page.OnOK();
    EXPECT_EQ(page.m_data.bValueChanged, 0);
    EXPECT_EQ(page.m_data.nValue, 11);
    EXPECT_EQ(page.m_data.nMaximum, 100);
    EXPECT_EQ(page.m_data.bAutoRange, 0);
    EXPECT_EQ(page.m_data.nKind, 3);
}

TEST_F(SimulationPageTest, UnknownKindIsKeptUntilChanged) {
    Open(611, 9, 1);
    for (QRadioButton* pRadio : page.m_pKind) EXPECT_FALSE(pRadio->isChecked());
    EXPECT_FALSE(page.ValueEdit()->isEnabled()) << "treated as a switch";
    page.OnOK();
    EXPECT_EQ(page.m_data.nKind, 9);
}

TEST_F(SimulationPageTest, TooltipsTellTheRanges) {
    Open(600, 3, 0, 0, 300, 100);
    EXPECT_EQ(page.ValueTip(), "Number between 100 and 300");

    CBlockObj& ai = Add(608, 4000);
    auto& c = dynamic_cast<CBlockAnalog&>(Add(803, 9000));
    c.m_nRangeMin = 250;
    c.m_nRangeMax = -50;
    auto p = std::make_unique<CConnectLineObj>();
    p->m_pSrc = &ai;
    p->m_pDst = &c;
    p->m_nSrcPin = kFirstOutputSlot;
    doc.m_listLines.push_back(std::move(p));
    page.m_pDoc = &doc;
    page.m_pBlock = &ai;
    Open(608, 3, 1);
    EXPECT_EQ(page.RangeTip(), "Number between -50 and 250") << "the consumer's range";
    page.m_pBlock = nullptr;
    Open(608, 3, 1);
    EXPECT_EQ(page.RangeTip(), "Number between -32767 and 32767");
}

// Typing, Backspace, Delete and pasting in the page's edits follow the
// integer edit's rules: digital pages take 4 digits and no sign, analog ones
// 5 digits and a sign that toggles wherever it is typed.
TEST_F(SimulationPageTest, EditsFollowTheIntegerEditRules) {
    enum class Do { keys, backspace, del, paste };
    const struct Case {
        int nType;
        int nEdit;  // value, minimum, maximum
        const char* pszBefore;
        int nCaret;
        Do what;
        const char* pszInput;
        const char* pszAfter;
    } cases[] = {
        {600, 0, "12", 1, Do::keys, "a", "12"},      // a letter is dropped
        {600, 1, "12", 1, Do::keys, "-", "12"},      // no sign on a digital page
        {608, 1, "12", 1, Do::keys, "-", "-12"},     // a minus in mid-text signs the number
        {608, 1, "-12", 2, Do::keys, "-", "12"},     // and typed again removes the sign
        {600, 2, "1234", 4, Do::keys, "5", "1234"},  // no fifth digit
        {600, 2, "1234", 1, Do::keys, "9", "1934"},  // in a full number the digit overwrites
        {702, 0, "12345", 5, Do::keys, "6", "12345"},
        {600, 0, "123", 3, Do::backspace, "", "12"},
        {600, 0, "123", 0, Do::del, "", "23"},
        {600, 0, "", 0, Do::paste, "a1b2", "12"},  // pasted text is cut to its valid form
        {608, 2, "", 0, Do::paste, "x-123456", "-12345"},
        {608, 2, "", 0, Do::paste, "-40000", "-32767"},  // an analog input's edit clamps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.nType << " edit " << c.nEdit << " " << c.pszBefore << " " << c.pszInput);
        Open(c.nType, 3, 0);
        CIntegerEdit* pEdit = (c.nEdit == 0   ? page.ValueEdit()
                               : c.nEdit == 1 ? page.MinimumEdit()
                                              : page.MaximumEdit());
        pEdit->SetText(QString::fromLatin1(c.pszBefore));
        pEdit->setCursorPosition(c.nCaret);
        switch (c.what) {
            case Do::keys:
                QTest::keyClicks(pEdit, QString::fromLatin1(c.pszInput));
                break;
            case Do::backspace:
                QTest::keyClick(pEdit, Qt::Key_Backspace);
                break;
            case Do::del:
                QTest::keyClick(pEdit, Qt::Key_Delete);
                break;
            case Do::paste:
                QApplication::clipboard()->setText(QString::fromLatin1(c.pszInput));
                QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
                break;
        }
        EXPECT_EQ(pEdit->text(), QString::fromLatin1(c.pszAfter));
    }
}

// The arrows step the edit's number by one and stop at the page's range.
TEST_F(SimulationPageTest, SpinsStepWithinTheRange) {
    const struct Case {
        int nType;
        int nSpin;
        int nStart;
        const char* pszArrow;
        int nAfter;
    } cases[] = {
        {600, 0, 5, "up", 6},    {600, 2, 9999, "up", 9999},       {600, 1, 0, "down", 0},
        {608, 1, 0, "down", -1}, {608, 1, -32767, "down", -32767}, {702, 2, 32767, "up", 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " spin " << c.nSpin << " " << c.nStart);
        Open(c.nType, 3, 0, c.nStart, c.nStart, c.nStart);
        CBuddySpin* pSpin = page.Spin(c.nSpin);
        auto* pArrow = pSpin->findChild<QToolButton*>(QString::fromLatin1(c.pszArrow));
        ASSERT_NE(pArrow, nullptr);
        QTest::mouseClick(pArrow, Qt::LeftButton);
        EXPECT_EQ(static_cast<QLineEdit*>(pSpin->Buddy())->text(), QString::number(c.nAfter));
    }
    Open(600, 3, 0, 5, 0, 100);
    QTest::mouseClick(page.Spin(0)->findChild<QToolButton*>(QStringLiteral("up")), Qt::LeftButton);
    EXPECT_EQ(page.m_data.bValueChanged, 1) << "a step is a change of the value";
    EXPECT_TRUE(page.IsModified());
}

// The range hints are tools of the page's tooltip popup, not Qt tooltips:
// the range edits show the offered range, the value edit asks the page for
// the range edits' present numbers.
TEST_F(SimulationPageTest, RangeHintsAreTheTipPopupsTools) {
    Open(600, 3, 0, 0, 300, 100);
    QCoreApplication::processEvents();
    CTipPopupWnd* pTips = page.TipWindow();
    ASSERT_NE(pTips, nullptr);
    const auto tipOver = [pTips](QWidget* pControl) {
        const QPoint pt = pControl->rect().center();
        QMouseEvent move(QEvent::MouseMove, QPointF(pt), QPointF(pControl->mapToGlobal(pt)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pControl, &move);
        const TipToolRecord* pTool = pTips->CurrentTool();
        return pTool && pTool->pControl == pControl ? pTips->CurrentTipText() : QStringLiteral("(no tool)");
    };
    EXPECT_EQ(tipOver(page.MinimumEdit()), "Number between 0 and 9999");
    EXPECT_EQ(tipOver(page.MaximumEdit()), "Number between 0 and 9999");
    EXPECT_EQ(tipOver(page.ValueEdit()), "Number between 100 and 300");
    page.MaximumEdit()->SetText(QStringLiteral("50"));
    EXPECT_EQ(tipOver(page.MinimumEdit()), "Number between 0 and 9999");
    EXPECT_EQ(tipOver(page.ValueEdit()), "Number between 50 and 300") << "asked when shown";
    for (QWidget* pEdit : {static_cast<QWidget*>(page.ValueEdit()), static_cast<QWidget*>(page.MinimumEdit()),
                           static_cast<QWidget*>(page.MaximumEdit())})
        EXPECT_TRUE(pEdit->toolTip().isEmpty());

    Open(608, 3, 1);  // the analog layout moves the edits up; their tools move along
    QCoreApplication::processEvents();
    EXPECT_EQ(tipOver(page.MaximumEdit()), "Number between -32767 and 32767");
    EXPECT_EQ(page.TipWindow(), pTips) << "one popup for the page";
}

TEST(SimulationPageTexts, ChineseTextsComeFromTheTable) {
    TestApplication();
    CSimulation page([](int nId) { return nId == 1116 ? QStringLiteral("开关") : QString(); });
    EXPECT_EQ(page.m_pKind[0]->text(), QStringLiteral("开关"));
    EXPECT_EQ(page.m_pKind[3]->text(), "Frequency") << "an id the table lacks keeps the English text";
}

}  // namespace
