// The Date Selection dialog: its enable table for both callers, and the
// buttons offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "pages/dateselectdlg.h"
#include "pages/dateselectrules.h"

namespace {

QApplication& WidgetApplication() {
    static int argc = 1;
    static char name[] = "dateselect_test";
    static char* argv[] = {name, nullptr};
    static QApplication* pApp = new QApplication(argc, argv);
    return *pApp;
}

using Tri = std::optional<bool>;
constexpr Tri kOn = true, kOff = false, kSame = std::nullopt;

struct EnableCase {
    int nMonth, nDay;
    bool bKeep29;
    Tri b29, b30, b31;
    bool bOk;
};

TEST(DateSelectRules, EnableTableForBothCallers) {
    const EnableCase kCases[] = {
        // The summer/winter dialog: 29 follows the month.
        {1, 15, false, kOn, kOn, kOn, true},
        {12, 31, false, kOn, kOn, kOn, true},
        {4, 30, false, kOn, kOn, kOff, true},
        {11, 31, false, kOn, kSame, kSame, false},
        {2, 28, false, kOff, kOff, kOff, true},
        {2, 29, false, kOff, kOff, kOff, true},
        {2, 30, false, kOff, kSame, kOff, false},
        {2, 31, false, kOff, kOff, kSame, false},
        // The yearly timer page keeps 29: February 29 can be chosen.
        {2, 15, true, kSame, kOff, kOff, true},
        {6, 31, true, kSame, kSame, kSame, false},
        {7, 31, true, kSame, kOn, kOn, true},
    };
    for (const EnableCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nMonth << "/" << c.nDay << " keep29 " << c.bKeep29);
        const DateSelectEnabling e = DateSelectEnablingOf(c.nMonth, c.nDay, c.bKeep29);
        EXPECT_EQ(e.b29, c.b29);
        EXPECT_EQ(e.b30, c.b30);
        EXPECT_EQ(e.b31, c.b31);
        EXPECT_EQ(e.bOk, c.bOk);
    }
}

class DateSelectDlgTest : public ::testing::Test {
protected:
    // The application object comes before the fixture's dialog.
    static void SetUpTestSuite() { WidgetApplication(); }
    QPushButton* Day(int nDay) const { return m_dlg.Button(CDateSelectDlg::kFirstDayButton + nDay - 1); }
    QPushButton* Month(int nMonth) const {
        return m_dlg.Button(CDateSelectDlg::kFirstMonthButton + nMonth - 1);
    }
    CDateSelectDlg m_dlg;
};

TEST_F(DateSelectDlgTest, AnImpossibleStartDateCannotBeConfirmed) {
    m_dlg.m_bKeep29 = 0;
    m_dlg.m_nStartMonth = 2;
    m_dlg.m_nStartDay = 30;
    m_dlg.OnInitDialog();
    EXPECT_FALSE(m_dlg.OkButton()->isEnabled());
    EXPECT_FALSE(Day(31)->isEnabled());
    EXPECT_TRUE(Day(30)->isEnabled()) << "the selected impossible day stays visible";
    EXPECT_FALSE(Day(29)->isEnabled());
    Day(28)->click();
    EXPECT_TRUE(m_dlg.OkButton()->isEnabled());
    EXPECT_EQ(m_dlg.m_nStartDay, 28);
    EXPECT_EQ(Day(28)->text(), QStringLiteral("28*"));
}

TEST_F(DateSelectDlgTest, EndDateOfAThirtyDayMonth) {
    m_dlg.m_bEditStart = 0;
    m_dlg.m_nEndMonth = 4;
    m_dlg.m_nEndDay = 31;
    m_dlg.OnInitDialog();
    EXPECT_FALSE(m_dlg.OkButton()->isEnabled());
    Day(30)->click();
    EXPECT_TRUE(m_dlg.OkButton()->isEnabled());
    EXPECT_EQ(m_dlg.m_nEndDay, 30);
    EXPECT_EQ(m_dlg.m_nStartDay, 1) << "the other pair is untouched";
}

TEST_F(DateSelectDlgTest, TheYearlyTimerKeepsTwentyNine) {
    m_dlg.m_nStartMonth = 2;
    m_dlg.m_nStartDay = 1;
    m_dlg.OnInitDialog();
    EXPECT_TRUE(Day(29)->isEnabled());
    Day(29)->click();
    EXPECT_TRUE(m_dlg.OkButton()->isEnabled());
    EXPECT_EQ(m_dlg.m_nStartDay, 29);
}

TEST_F(DateSelectDlgTest, AnotherMonthRestoresThePreviousText) {
    m_dlg.m_nStartMonth = 1;
    m_dlg.OnInitDialog();
    Month(11)->click();
    EXPECT_EQ(Month(11)->text(), QStringLiteral("11*"));
    Month(3)->click();
    EXPECT_EQ(Month(11)->text(), QStringLiteral("11"));
    EXPECT_EQ(Month(3)->text(), QStringLiteral("3*"));
    EXPECT_EQ(m_dlg.m_nStartMonth, 3);
}

}  // namespace
