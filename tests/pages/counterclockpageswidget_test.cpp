// The pages of the counters, triggers, stopwatch family, relays, weekly and
// yearly timers as windows in their sheet, editing and simulating: every
// type opens its page, "Pulse Output" reaches the cam pages through the
// sheet, the calendar of the off date, the amplification edit and its spin,
// and the live texts in the value group.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "blocks/blocktime.h"
#include "model/viewcontext.h"
#include "pages/allpropertysheet.h"
#include "pages/blockfamilymapping.h"
#include "pages/dateselectdlg.h"
#include "pages/livevalues.h"
#include "pages/pagefactory.h"
#include "pages/paramframepage.h"
#include "pages/softkey.h"
#include "pages/softkeydata.h"
#include "pages/stopwatch.h"
#include "pages/weeklygeneraldata.h"
#include "pages/yearlytimer.h"
#include "pagesfixture.h"
#include "sheettestsupport.h"
#include "toolkit/numericedit.h"

namespace {

class CounterClockSheetTest : public BlockSheetTest {
protected:
    CounterClockSheetTest() { g_bWeeklyPulseOutput = 0; }

    template <class T>
    static T* Control(CParamPage& page, int nId) {
        return qobject_cast<T*>(page.Control(nId));
    }
    static QTabWidget* Tabs(CAllPropertySheet& sheet) { return sheet.findChild<QTabWidget*>(); }
};

TEST_F(CounterClockSheetTest, EveryTypeOpensItsPageEditingAndSimulating) {
    const std::pair<int, const char*> rows[] = {
        {800, "CUpDownCounter"}, {848, "CUpDownCounter"}, {801, "CHoursCounter"}, {802, "CThresholdTrigger"},
        {413, "CStopWatch"},     {820, "CStopWatch"},     {864, "CStopWatch"},    {865, "CStopWatch"},
        {869, "CStopWatch"},     {878, "CStopWatch"},     {871, "CStopWatch"},    {872, "CStopWatch"},
        {808, "CMiscRelay"},     {809, "CMiscRelay"},     {812, "CMiscRelay"},    {831, "CMiscRelay"},
        {832, "CMiscRelay"},     {833, "CMiscRelay"},     {853, "CMiscRelay"},    {860, "CMiscRelay"},
        {861, "CMiscRelay"},     {866, "CMiscRelay"},     {867, "CMiscRelay"},    {868, "CMiscRelay"},
        {410, "CWeeklyGeneral"}, {411, "CYearlyTimer"}};
    Add(800);
    for (const auto& [nType, pszClass] : rows) {
        CBlockObj* pBlock = Add(nType);
        for (const bool bSimulating : {false, true}) {
            SCOPED_TRACE(testing::Message() << nType << " simulating " << bSimulating);
            auto pSheet = Open(*pBlock, bSimulating);
            ASSERT_TRUE(pSheet->TypePageWidget());
            EXPECT_STREQ(pSheet->TypePageWidget()->Data().ClassName(), pszClass);
            const bool bGroup = bSimulating && pSheet->TypePageWidget()->Data().HasCurrentValueGroup();
            EXPECT_EQ(pSheet->TypePageWidget()->findChildren<QGroupBox*>(QStringLiteral("109")).size(),
                      bGroup ? 1 : 0);
            if (nType == 410) EXPECT_EQ(Tabs(*pSheet)->count(), 5) << "general, three cams, comment";
        }
    }
}

TEST_F(CounterClockSheetTest, PulseOutputReachesOpenedAndLaterCamPages) {
    auto* pWeekly = dynamic_cast<CBlockTime*>(Add(410));
    for (auto& unset : pWeekly->m_nCamOffUnset) unset = 0;
    auto pSheet = Open(*pWeekly, false);
    QTabWidget* pTabs = Tabs(*pSheet);
    pTabs->setCurrentIndex(1);  // cam 1 gets its window
    pTabs->setCurrentIndex(0);
    auto* pCam1 = qobject_cast<CParamPage*>(pTabs->widget(1));
    ASSERT_TRUE(pCam1 && pCam1->IsInitialised());
    EXPECT_TRUE(Control<QLineEdit>(*pCam1, 1062)->isEnabled());

    Control<QCheckBox>(Page(*pSheet), 1076)->click();
    EXPECT_EQ(g_bWeeklyPulseOutput, 1);
    EXPECT_FALSE(Control<QLineEdit>(*pCam1, 1062)->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>(*pCam1, 1065)->isEnabled());
    pTabs->setCurrentIndex(2);
    auto* pCam2 = qobject_cast<CParamPage*>(pTabs->widget(2));
    EXPECT_FALSE(Control<QLineEdit>(*pCam2, 1021)->isEnabled()) << "a cam opened later";

    pTabs->setCurrentIndex(0);
    Control<QCheckBox>(Page(*pSheet), 1076)->click();
    EXPECT_TRUE(Control<QLineEdit>(*pCam1, 1062)->isEnabled());
    EXPECT_TRUE(Control<QCheckBox>(*pCam2, 1065)->isEnabled());

    // Typing past the limits of a time leaves the limit.
    QLineEdit* pMinutes = Control<QLineEdit>(*pCam1, 1021);
    pMinutes->clear();
    QTest::keyClicks(pMinutes, QStringLiteral("75"));
    EXPECT_EQ(pMinutes->text(), QStringLiteral("59"));
}

TEST_F(CounterClockSheetTest, TheOffDateCalendarWritesOnlyTheOffDate) {
    CBlockObj* pYearly = Add(411);
    pYearly->m_nPar9 = 3;
    pYearly->m_nPar8 = 4;
    auto pSheet = Open(*pYearly, true);
    EXPECT_TRUE(pSheet->Button(SheetButton::kApply)->isEnabled()) << "before any change";
    auto& page = dynamic_cast<CYearlyTimer&>(Page(*pSheet));
    int nEditStart = -1;
    page.m_pfnRunDateDialog = [&nEditStart](CDateSelectDlg& dlg) {
        dlg.OnInitDialog();
        nEditStart = dlg.m_bEditStart;
        dlg.OnButton(CDateSelectDlg::kFirstMonthButton + 1);  // February
        dlg.OnButton(CDateSelectDlg::kFirstDayButton + 28);   // 29
        return true;
    };
    Control<QPushButton>(page, 1323)->click();
    EXPECT_EQ(nEditStart, 0);
    EXPECT_EQ(Control<QLineEdit>(page, 1070)->text(), QStringLiteral("2"));
    EXPECT_EQ(Control<QLineEdit>(page, 1071)->text(), QStringLiteral("29"));
    EXPECT_EQ(Control<QLineEdit>(page, 1068)->text(), QStringLiteral("3"));
    EXPECT_EQ(Control<QLineEdit>(page, 1069)->text(), QStringLiteral("4"));
}

TEST_F(CounterClockSheetTest, AmplificationIsClampedAndSpinsByHundredths) {
    CBlockObj* pLog = Add(865);
    pLog->m_dExtra = 1.5;
    auto pSheet = Open(*pLog, false);
    auto& page = dynamic_cast<CStopWatch&>(Page(*pSheet));
    CNumericEdit* pEdit = page.AmplificationEdit();
    EXPECT_EQ(pEdit->text(), QStringLiteral("1.5"));
    page.Control(1290)->findChild<QToolButton*>(QStringLiteral("up"))->click();
    EXPECT_EQ(pEdit->text(), QStringLiteral("1.51"));

    pSheet->show();
    QApplication::setActiveWindow(pSheet.get());
    pEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([pEdit] { return pEdit->hasFocus(); }));
    pEdit->selectAll();
    QTest::keyClicks(pEdit, QStringLiteral("12345"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("10000"));
    pSheet->hide();
}

TEST_F(CounterClockSheetTest, BcdAndSegmentValuesShowInTheGroup) {
    const struct {
        int nType;
        double dValue;
        const char* pszText;
    } rows[] = {{832, 300, "0x012C"}, {853, 0x1AB, "0xAB"}, {866, -42, "   -42"}};
    ViewContext view;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.nType);
        CBlockObj* pBlock = Add(r.nType);
        pBlock->m_dCurrent = r.dValue;
        auto pSheet = Open(*pBlock, true);
        LiveValues::Refresh({pSheet.get()}, *pBlock, view);
        ASSERT_TRUE(pSheet->TypePageWidget()->ValueLabel());
        EXPECT_EQ(pSheet->TypePageWidget()->ValueLabel()->text(), QString::fromLatin1(r.pszText));
        // The relay page's group ends 5 pixels above the standard one's: H - 20 .. H + 25,
        // and reaches as much lower as the font's full height needs more than
        // its 13-pixel text rectangle.
        CParamPage* pPage = pSheet->TypePageWidget();
        EXPECT_EQ(pPage->ValueBandGrowth(), std::max(0, pPage->fontMetrics().height() - 13));
        EXPECT_EQ(pPage->ValueGroup()->height(), 45 + pPage->ValueBandGrowth());
    }
}

TEST_F(CounterClockSheetTest, TheSoftKeyPageIsMadeByItsClassName) {
    PageServices services;
    std::unique_ptr<CParamPage> pPage(factory.Create("CSoftKey", services, nullptr));
    ASSERT_TRUE(pPage);
    EXPECT_STREQ(pPage->Data().ClassName(), "CSoftKey");
    pPage->Data().m_context = {&doc, true};
    auto& key = dynamic_cast<CSoftKeyData&>(pPage->Data());
    key.m_nKind = CSoftKeyData::kMomentaryKind;
    key.m_nStatus = CSoftKeyData::kStatusOn;
    pPage->OnInitDialog();
    EXPECT_EQ(pPage->GetCheck(1214), 1) << "released while simulating";
    pPage->SetText(1081, QStringLiteral("KEY"));
    ASSERT_TRUE(pPage->UpdateData(true));
    EXPECT_EQ(key.m_strName, QStringLiteral("KEY"));
}

}  // namespace
