// The Boolean function, average value and astronomical clock pages as
// windows in their sheet: each opens by its type, editing and simulating;
// the controls the user changes reach the page, and the live value shows.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "pages/astrolocations.h"
#include "pages/allpropertysheet.h"
#include "pages/astroclockdata.h"
#include "pages/avgvaldata.h"
#include "pages/blockfamilymapping.h"
#include "pages/booleandata.h"
#include "pages/pagefactory.h"
#include "pages/paramframepage.h"
#include "pagesfixture.h"

namespace {

class FunctionSheetTest : public ::testing::Test {
protected:
    FunctionSheetTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
        places.push_back({QStringLiteral("User-defined")});
        for (int i = 1; i < CAstroClockData::kFixedPlaces; ++i)
            places.push_back({QStringLiteral("Place %1").arg(i), 0, i, 0, 0, 0, i, 0, 0, 1});
    }
    CBlockObj* Add(int nType) { return doc.AddObject(CreateBlockByType(nType, nullptr)); }

    std::unique_ptr<CAllPropertySheet> Open(CBlockObj& block, bool bSimulating) {
        BlockSheetContext context;
        context.pDoc = &doc;
        context.bSimulating = bSimulating;
        context.pFactory = &factory;
        context.services.pUi = &ui;
        context.services.pAstroPlaces = &places;
        auto pSheet = std::make_unique<CAllPropertySheet>(block.m_nType, QStringLiteral("B1"), context);
        pSheet->SetBlockNumber(block.m_nNumber);
        families.Find(block)->pMapping->Fill(block, *pSheet, doc, bSimulating);
        pSheet->OnInitDialog();
        return pSheet;
    }
    static CParamFramePage& Page(CAllPropertySheet& sheet) {
        return *dynamic_cast<CParamFramePage*>(sheet.TypePageWidget());
    }
    template <class T>
    static T* Control(CAllPropertySheet& sheet, int nId) {
        return qobject_cast<T*>(Page(sheet).Control(nId));
    }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    std::vector<AstroLocation> places;
    CPageFactory factory = BuildPageFactory();
    CBlockFamilyTable families = BuildFamilyTable();
};

TEST_F(FunctionSheetTest, EachPageOpensByItsTypeWithTheLiveGroupWhileSimulating) {
    for (const auto& [nType, pszClass, bLive] :
         {std::tuple{830, "CBoolean", false}, std::tuple{822, "CAVGVAL", true},
          std::tuple{412, "CAstroClock", true}}) {
        CBlockObj* pBlock = Add(nType);
        for (const bool bSimulating : {false, true}) {
            SCOPED_TRACE(nType);
            auto pSheet = Open(*pBlock, bSimulating);
            ASSERT_TRUE(pSheet->TypePageWidget());
            EXPECT_STREQ(pSheet->TypePageWidget()->Data().ClassName(), pszClass);
            const auto groups = pSheet->TypePageWidget()->findChildren<QGroupBox*>(QStringLiteral("109"));
            EXPECT_EQ(groups.size(), bSimulating && bLive ? 1 : 0);
        }
    }
}

TEST_F(FunctionSheetTest, TheListThatChangedSetsItsBit) {
    CBlockObj* pBool = Add(830);
    pBool->m_nPar23 = 0x8001;
    auto pSheet = Open(*pBool, false);
    auto& page = dynamic_cast<CBooleanData&>(*pSheet->TypePage());
    QComboBox* pRow3 = Control<QComboBox>(*pSheet, 1305);
    ASSERT_TRUE(pRow3);
    EXPECT_EQ(Control<QComboBox>(*pSheet, 1317)->currentText(), QStringLiteral("1"));
    // The focus elsewhere does not matter: the list that sent the change does.
    Control<QLineEdit>(*pSheet, 1266)->setFocus();
    pRow3->setCurrentIndex(1);
    emit pRow3->activated(1);
    EXPECT_EQ(page.m_nTruthTable, 0x8009);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(FunctionSheetTest, TypingIntoTheAverageValueKeepsTheLimits) {
    CBlockObj* pAvg = Add(822);
    pAvg->m_nPar10 = CAVGVALData::kSeconds;
    pAvg->m_nPar9 = 2;
    pAvg->m_nPar8 = 10;
    auto pSheet = Open(*pAvg, false);
    QLineEdit* pSamples = Control<QLineEdit>(*pSheet, AvgValControl::kSamples);
    pSamples->clear();
    QTest::keyClicks(pSamples, QStringLiteral("500"));
    EXPECT_EQ(pSamples->text(), QStringLiteral("200"));
    EXPECT_EQ(Control<CBuddySpin>(*pSheet, AvgValControl::kSamplesSpin)->Maximum(), 200);
    EXPECT_FALSE(Control<QPushButton>(*pSheet, AvgValControl::kReference)->isVisibleTo(&Page(*pSheet)));
    QComboBox* pUnit = Control<QComboBox>(*pSheet, AvgValControl::kUnit);
    pUnit->setCurrentIndex(CAVGVALData::kHours);
    emit pUnit->activated(CAVGVALData::kHours);
    EXPECT_EQ(Control<CBuddySpin>(*pSheet, AvgValControl::kSamplesSpin)->Maximum(), 32767);
}

TEST_F(FunctionSheetTest, TheClockSavesAPlaceThroughTheButtonAndShowsItsValue) {
    CBlockObj* pClock = Add(412);
    auto pSheet = Open(*pClock, true);
    Control<QLineEdit>(*pSheet, AstroClockControl::kPlaceName)->setText(QStringLiteral("Home"));
    QPushButton* pSave = Control<QPushButton>(*pSheet, AstroClockControl::kSave);
    pSave->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Save successfully."));
    EXPECT_EQ(places.back().strName, QStringLiteral("Home"));
    EXPECT_EQ(pSave->text(), QStringLiteral("Update"));
    EXPECT_FALSE(Control<QPushButton>(*pSheet, AstroClockControl::kRemove)->isHidden());

    QLineEdit* pLonDeg = Control<QLineEdit>(*pSheet, AstroClockControl::kLonDeg);
    Control<QLineEdit>(*pSheet, AstroClockControl::kLonMin)->setText(QStringLiteral("30"));
    pLonDeg->clear();
    QTest::keyClicks(pLonDeg, QStringLiteral("180"));
    EXPECT_EQ(Control<QLineEdit>(*pSheet, AstroClockControl::kLonMin)->text(), QStringLiteral("0"));

    pSheet->ShowCurrentValue(QStringLiteral("06:12/18:40"));
    EXPECT_EQ(Page(*pSheet).ValueLabel()->text(), QStringLiteral("06:12/18:40"));
}

}  // namespace
