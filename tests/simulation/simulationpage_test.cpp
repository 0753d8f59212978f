// The "Simulation" page alone, offscreen: the digital and analog layouts,
// the enable rules by kind and automatic range, the edits' limits and
// clamps, the value-changed flag and the tooltip texts.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "blocks/analogblocks.h"
#include "model/connectlineobj.h"
#include "simfixture.h"
#include "simulation/simulation.h"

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
        return page.m_pMinimum->isEnabled() && page.m_pMaximum->isEnabled() &&
               page.m_pMinimumLabel->isEnabled() && page.m_pSpins[2]->isEnabled();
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
    EXPECT_FALSE(page.m_pValue->isEnabled()) << "a switch has no value";
    EXPECT_FALSE(page.m_pAutoRange->isEnabled());
    EXPECT_FALSE(RangeEnabled());

    page.m_pKind[3]->click();  // Frequency
    EXPECT_EQ(page.m_data.nKind, 3);
    EXPECT_TRUE(page.IsModified());
    EXPECT_TRUE(page.m_pValue->isEnabled());
    EXPECT_TRUE(page.m_pAutoRange->isEnabled());
    EXPECT_FALSE(RangeEnabled()) << "the automatic range is on";
    page.m_pAutoRange->click();
    EXPECT_EQ(page.m_data.bAutoRange, 0);
    EXPECT_TRUE(RangeEnabled());

    page.m_pKind[1]->click();  // make: the range counts as automatic
    EXPECT_FALSE(RangeEnabled());
    EXPECT_FALSE(page.m_pValue->isEnabled());
    EXPECT_TRUE(page.m_pKind[0]->isVisible());

    // Digital edits take 4 digits, no sign; the spins run 0..9999.
    page.m_pKind[3]->click();
    Type(page.m_pMaximum, "-123456");
    EXPECT_EQ(page.m_pMaximum->text(), "1234");
    EXPECT_EQ(page.m_pSpins[1]->maximum(), 9999);
    EXPECT_EQ(page.m_pMinimum->toolTip(), "Number between 0 and 9999");
}

TEST_F(SimulationPageTest, AnalogLayoutHidesTheRadiosAndMovesUp) {
    Open(600, 3, 1);
    const int nDigitalTop = page.m_pAutoRange->y();
    Open(608, 3, 1, 5, 0, 1000);
    for (QRadioButton* pRadio : page.m_pKind) EXPECT_FALSE(pRadio->isVisible());
    EXPECT_EQ(page.m_pAutoRange->y(), nDigitalTop - 60);
    EXPECT_TRUE(page.m_pValue->isEnabled());
    EXPECT_FALSE(RangeEnabled()) << "automatic range checked";
    page.m_pAutoRange->click();
    EXPECT_TRUE(RangeEnabled());
    EXPECT_EQ(page.m_pSpins[0]->minimum(), -32767);
}

TEST_F(SimulationPageTest, ValueEditClampsOnAnalogInputsOnly) {
    Open(608, 3, 0, 5, 0, 1000);
    Type(page.m_pValue, "40000");
    EXPECT_EQ(page.m_pValue->text(), "32767");
    Type(page.m_pMinimum, "-40000");
    EXPECT_EQ(page.m_pMinimum->text(), "-32767");
    Open(702, 3, 0, 5, 0, 1000);
    Type(page.m_pValue, "400001");
    EXPECT_EQ(page.m_pValue->text(), "40000") << "an analog contact keeps it, at most 5 digits";
}

TEST_F(SimulationPageTest, ValueChangedFlagAndOk) {
    Open(600, 3, 0, 10, 0, 100);
    EXPECT_EQ(page.m_data.bValueChanged, 0) << "filling the page is no change";
    page.m_pValue->setText("010");
    EXPECT_EQ(page.m_data.bValueChanged, 0) << "the same number";
    Type(page.m_pValue, "11");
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
    EXPECT_FALSE(page.m_pValue->isEnabled()) << "treated as a switch";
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
    EXPECT_EQ(page.m_pMaximum->toolTip(), "Number between -50 and 250") << "the consumer's range";
    page.m_pBlock = nullptr;
    Open(608, 3, 1);
    EXPECT_EQ(page.m_pMaximum->toolTip(), "Number between -32767 and 32767");
}

TEST(SimulationPageTexts, ChineseTextsComeFromTheTable) {
    TestApplication();
    CSimulation page([](int nId) { return nId == 1116 ? QStringLiteral("开关") : QString(); });
    EXPECT_EQ(page.m_pKind[0]->text(), QStringLiteral("开关"));
    EXPECT_EQ(page.m_pKind[3]->text(), "Frequency") << "an id the table lacks keeps the English text";
}

}  // namespace
