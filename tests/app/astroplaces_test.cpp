// Places saved on the astronomical clock page are written to the places
// file at the end of a run and listed again after the next start.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "pages/astrolocations.h"
#include "app/scripteduiservices.h"
#include "pages/astroclockdata.h"
#include "pages/dataexchange.h"

namespace {

// The page over the application's places, opened for a block with that place name.
struct ClockPage {
    explicit ClockPage(const QString& strPlaceName) {
        page.m_pPlaces = &g_arrAstroLocations;
        page.m_strPlaceName = strPlaceName;
        CAstroClockData::FillTemplateLists(c);
        CDataExchange load(c, false);
        page.DoDataExchange(load);
        page.OnInitDialog(c, {});
    }
    CAstroClockData page;
    CControlTable c;
    ScriptedUiServices ui;
};

TEST(AstroPlaces, SavedPlacesComeBackAfterARestartAndRemovedOnesStayGone) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("Astro.Property"));
    ASSERT_TRUE(LoadAstroCities(strPath).isEmpty());
    {
        ClockPage clock{QString()};
        for (const auto& [pszName, nLonDeg] : {std::pair{"Harbour", 9}, std::pair{"Ridge", 120}}) {
            clock.c.SetText(AstroClockControl::kPlaceName, QString::fromLatin1(pszName));
            clock.c.SetText(AstroClockControl::kLonDeg, QString::number(nLonDeg));
            clock.c.SetText(AstroClockControl::kLatDeg, QStringLiteral("44"));
            clock.c.SetCurSel(AstroClockControl::kNorthSouth, 1);
            clock.c.SetCurSel(AstroClockControl::kTimeZone, 20);
            // A saved place is selected; "Save" needs "User-defined" again.
            clock.c.SetCurSel(AstroClockControl::kPlace, 0);
            clock.page.ShowPlace(clock.c, false);
            clock.page.OnSaveOrUpdate(clock.c, &clock.ui);
        }
        ASSERT_EQ(g_arrAstroLocations.size(), 14u);
        clock.c.SetCurSel(AstroClockControl::kPlace, 12);
        clock.page.OnRemove(clock.c);
    }
    // The end of the run writes the file; the next start reads it.
    ASSERT_TRUE(SaveAstroCities(strPath).isEmpty());
    g_arrAstroLocations.clear();
    ASSERT_TRUE(LoadAstroCities(strPath).isEmpty());

    ClockPage reopened(QStringLiteral("Ridge"));
    ASSERT_EQ(g_arrAstroLocations.size(), 13u);
    EXPECT_EQ(g_arrAstroLocations[12],
              (AstroLocation{QStringLiteral("Ridge"), 0, 120, 0, 0, 1, 44, 0, 0, 20}));
    EXPECT_EQ(reopened.c.GetCurSel(AstroClockControl::kPlace), 12);
    EXPECT_EQ(reopened.c.GetText(AstroClockControl::kSave), QStringLiteral("Update"));
    EXPECT_FALSE(reopened.c.GetEntries(AstroClockControl::kPlace).contains(QStringLiteral("Harbour")));
}

}  // namespace
