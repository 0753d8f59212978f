// Parameter legends beside parameter pins, read through the drawing layer's
// text calls: texts, line positions, left edges, series forms, references.
#include <functional>

#include "blocks/commblocks.h"
#include "drawfixture.h"

namespace {

constexpr int kX = 200;
constexpr int kY = 100;

class DrawLegends : public DrawFixture {
protected:
    // The texts drawn when the block is drawn, in drawing order.
    std::vector<DeviceContext::TextLog::Entry> Legend(CBlockObj& block) {
        DeviceContext::TextLog log;
        DrawOne(block, Qt::black, 400, 300);
        std::vector<DeviceContext::TextLog::Entry> legend;
        for (const auto& e : log.entries)
            if (e.colour == QColor(64, 128, 64)) legend.push_back(e);
        return legend;
    }
    static const DeviceContext::TextLog::Entry* Find(
        const std::vector<DeviceContext::TextLog::Entry>& entries, const QString& s) {
        for (const auto& e : entries)
            if (e.strText == s) return &e;
        return nullptr;
    }
    void UseOlderSeries() { doc.m_hardware.wHardwareType = 0x2188; }
};

TEST_F(DrawLegends, OnDelayShowsRetentionAndTimeBesideItsParameterPin) {
    CBlockObj& onDelay = Place(400, kX, kY);  // 2 inputs, height 36: pin 1 at y + 24
    onDelay.m_nPar9 = 5;
    onDelay.m_nPar8 = 30;
    onDelay.m_nPar10 = 1;
    auto legend = Legend(onDelay);
    ASSERT_EQ(legend.size(), 2u);
    const int P = kY + 24;
    EXPECT_EQ(legend[0].strText, QStringLiteral("Rem=off\n"));
    EXPECT_EQ(legend[0].x, kX - 48);
    EXPECT_EQ(legend[0].y, P + 12 - 3);
    EXPECT_EQ(legend[1].strText, QStringLiteral("05:30m+"));
    EXPECT_EQ(legend[1].x, kX - 48);
    EXPECT_EQ(legend[1].y, P + 24 - 3);

    onDelay.m_nPar1 = 1;
    EXPECT_EQ(Legend(onDelay)[1].strText, QStringLiteral("05:30m-"));
    onDelay.m_nPar0 = 1;
    EXPECT_EQ(Legend(onDelay)[0].strText, QStringLiteral("Rem=on\n"));
}

TEST_F(DrawLegends, ParameterPinStubIsDrawnInTheLegendColour) {
    CBlockObj& onDelay = Place(400, kX, kY);
    const QImage image = DrawOne(onDelay, Qt::black, 400, 300);
    EXPECT_EQ(At(image, kX - 3, kY + 24), QColor(64, 128, 64));
}

TEST_F(DrawLegends, ReferencesShowTheBlockNumberWithTheReferenceUnit) {
    CBlockObj& onDelay = Place(400, kX, kY);
    CBlockObj& source = Place(800, kX, kY + 100);
    source.m_nNumber = 9012;
    onDelay.m_bUseRef[0] = 1;
    onDelay.m_pRefBlock[0] = &source;
    onDelay.m_nPar11 = 2;
    EXPECT_EQ(Legend(onDelay)[1].strText, QStringLiteral("B12ms+"));

    // Flagged but unresolved: the newer series shows only the mark, the older the constant.
    onDelay.m_pRefBlock[0] = nullptr;
    onDelay.m_nPar9 = 1;
    onDelay.m_nPar8 = 2;
    onDelay.m_nPar10 = 0;
    EXPECT_EQ(Legend(onDelay)[1].strText, QStringLiteral("+"));
    UseOlderSeries();
    EXPECT_EQ(Legend(onDelay)[1].strText, QStringLiteral("01:02h+"));
}

TEST_F(DrawLegends, WeeklyTimerLegendOnlyBesideSlotTwo) {
    CBlockObj& weekly = Place(410, kX, kY);  // three parameter pins
    auto legend = Legend(weekly);
    ASSERT_EQ(legend.size(), 10u) << "one legend: the mark and three cams of three lines";
    const int P = kY + 3 * (weekly.m_nHeight / 4);
    EXPECT_EQ(legend[0].strText, QStringLiteral("+"));
    EXPECT_EQ(legend[0].y, P - 3);
    EXPECT_EQ(legend[1].strText, QStringLiteral("-------"));
    EXPECT_EQ(legend[2].strText, QStringLiteral("--:--"));
    EXPECT_EQ(legend[3].strText, QStringLiteral("--:--"));
}

TEST_F(DrawLegends, AstronomicalClockTimeZone) {
    CBlockObj& clock = Place(412, kX, kY);
    clock.m_nPar15 = 14;
    auto legend = Legend(clock);
    ASSERT_NE(Find(legend, QStringLiteral("TZ:-2")), nullptr);
    EXPECT_EQ(Find(legend, QStringLiteral("TZ:-2"))->x, kX - 66);
    clock.m_nPar15 = 12;
    clock.m_nPar1 = 1;
    legend = Legend(clock);
    EXPECT_NE(Find(legend, QStringLiteral("TZ:12")), nullptr);
    EXPECT_NE(Find(legend, QStringLiteral("Lot:E0.0'0\"")), nullptr)
        << "protected: no + after the seconds mark";
}

TEST_F(DrawLegends, YearlyTimerDatesBySeries) {
    CBlockObj& yearly = Place(411, kX, kY);
    yearly.m_nPar6 = 2024;
    yearly.m_nPar9 = 3;
    yearly.m_nPar8 = 15;
    auto legend = Legend(yearly);
    EXPECT_NE(Find(legend, QStringLiteral("YY:MM.DD\n")), nullptr);
    EXPECT_NE(Find(legend, QStringLiteral("24:03.15+")), nullptr);
    EXPECT_NE(Find(legend, QStringLiteral("Yearly=Y\n")), nullptr);
    yearly.m_nPar2 = 1;
    EXPECT_NE(Find(Legend(yearly), QStringLiteral("24:**.15+")), nullptr);
    yearly.m_nPar2 = 0;
    UseOlderSeries();
    legend = Legend(yearly);
    EXPECT_NE(Find(legend, QStringLiteral("MM.DD\n")), nullptr);
    EXPECT_NE(Find(legend, QStringLiteral("03.15+")), nullptr);
    EXPECT_EQ(Find(legend, QStringLiteral("Yearly=Y\n")), nullptr);
}

TEST_F(DrawLegends, AnalogComparatorLinesStartTwentyBeforeTheGainText) {
    CBlockObj& comparator = Place(803, kX, kY);
    auto legend = Legend(comparator);
    ASSERT_EQ(legend.size(), 5u);
    DcFont label = DcFont::FixedPitch(12, 6, QStringLiteral("Arial"));
    QImage scratch = Blank();
    QPainter painter(&scratch);
    DeviceContext dc(painter);
    dc.SelectFont(label);
    const int nEdge = kX - dc.GetTextExtent(QStringLiteral("Gain= 1.00")).width() - 20;
    for (const auto& e : legend) EXPECT_EQ(e.x, nEdge) << e.strText.toStdString();
    EXPECT_EQ(legend[0].strText, QStringLiteral("On=0"));
    EXPECT_EQ(legend[2].strText, QStringLiteral("Gain= 1.00+"));
}

TEST_F(DrawLegends, AnalogFilterAndQuadraticEquation) {
    CBlockObj& filter = Place(820, kX, kY);
    filter.m_nPar10 = 3;
    EXPECT_EQ(Legend(filter)[0].strText, QStringLiteral("SN = 64"));
    CBlockObj& quad = Place(879, kX, kY);
    quad.m_nPar9 = 1;
    quad.m_nPar14 = -2;
    quad.m_dExtra = 1.5;
    quad.m_nPar10 = 1;
    auto legend = Legend(quad);
    ASSERT_EQ(legend.size(), 5u);
    const QString expected[5] = {QStringLiteral("A=1"), QStringLiteral("B=-2"), QStringLiteral("C=0"),
                                 QStringLiteral("Dir= 1"), QStringLiteral("Amp=  1.50")};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(legend[k].strText, expected[k]);
        EXPECT_EQ(legend[k].x, kX - 54);
    }
    EXPECT_EQ(legend[4].y - legend[0].y, 4 * 12);
}

TEST_F(DrawLegends, CounterStartAndEncoderSourceOnlyInTheNewerSeries) {
    CBlockObj& encoder = Place(848, kX, kY);
    auto legend = Legend(encoder);
    EXPECT_NE(Find(legend, QStringLiteral("Start=0\n")), nullptr);
    EXPECT_NE(Find(legend, QStringLiteral("Source=I0 & I1\n")), nullptr);
    UseOlderSeries();
    legend = Legend(encoder);
    EXPECT_EQ(Find(legend, QStringLiteral("Start=0\n")), nullptr);
    EXPECT_EQ(Find(legend, QStringLiteral("Source=I0 & I1\n")), nullptr);
}

// One row per layout: the block's settings, the left edge of its column and
// its first lines (line index, text). Lines sit 12 apart from the pin's line 0
// (3 units above the pin); the pin is found from the first line's index.
struct LegendRow {
    int nType;
    std::function<void(CBlockObj&)> setUp;
    int nEdge;  // units left of the block; 0: measured from nMeasuredText
    QString strMeasured;
    int nMeasuredGap;
    std::vector<std::pair<int, QString>> lines;
};

TEST_F(DrawLegends, LinesByType) {
    auto mr = [](CBlockObj& b) -> CBlockMR& { return dynamic_cast<CBlockMR&>(b); };
    auto wifi = [](CBlockObj& b) -> CBlockWIFI& { return dynamic_cast<CBlockWIFI&>(b); };
    const std::vector<LegendRow> rows = {
        {405,
         [](CBlockObj& b) { b.m_nPar16 = 2; },
         48,
         {},
         0,
         {{1, "Rem=off\n"}, {2, "00:00s+"}, {3, "00:00s"}, {4, "3"}}},
        {413, [](CBlockObj& b) { b.m_nPar10 = 5; }, 48, {}, 0, {{1, "Rem=off\n"}, {2, "TB = ms+"}}},
        {801,
         [](CBlockObj& b) { b.m_nPar9 = 3, b.m_nPar8 = 5, b.m_nPar14 = 10, b.m_nPar0 = 1; },
         72,
         {},
         0,
         {{1, "MI=3h 5m+"}, {2, "OT=10h 0m"}, {3, "Q->0=R+En"}}},
        {802,
         [](CBlockObj& b) { b.m_nPar9 = 5, b.m_nPar8 = 3, b.m_nPar14 = 1, b.m_nPar13 = 0, b.m_nPar1 = 1; },
         0,
         "G_T=01:00s",
         5,
         {{1, "ON=5-"}, {2, "OFF=3"}, {3, "G_T=01:00s"}}},
        {809, [](CBlockObj& b) { b.m_nPar24 = 1; }, 48, {}, 0, {{1, "SR"}, {2, "Rem=off\n"}}},
        {810,
         [](CBlockObj& b) { b.m_nPar16 = 3, b.m_nPar17 = 1; },
         48,
         {},
         0,
         {{1, "Prio=3"}, {2, "Quit=On"}}},
        {812,
         [](CBlockObj& b) { b.m_nPar23 = 2, b.m_nPar22 = 7; },
         48,
         {},
         0,
         {{1, "Q=S2.7"}, {2, "Rem=off\n"}}},
        {813,
         [&](CBlockObj& b) { mr(b).m_bySlave = 7, mr(b).m_nPort = 1, mr(b).m_byCommand = 2; },
         84,
         {},
         0,
         {{0, "Slave Addr=  7"}, {1, "COM1(RS485)"}, {2, "03 Read Holding Registers(4x)"}}},
        {814,
         [&](CBlockObj& b) { mr(b).m_nPort = -1; },
         84,
         {},
         0,
         {{0, "Slave Addr=  1"}, {1, "No Setting"}, {2, "No Setting"}}},
        {814,
         [&](CBlockObj& b) { mr(b).m_nPort = 7, mr(b).m_byCommand = 4; },
         84,
         {},
         0,
         {{0, "Slave Addr=  1"}, {1, "COM2(RS485)"}, {2, ""}}},
        {822,
         [](CBlockObj& b) { b.m_nPar9 = 5, b.m_nPar10 = 1, b.m_nPar8 = 4; },
         48,
         {},
         0,
         {{1, "Rem=off\n"}, {2, "ST = 5h"}, {3, "SN = 4"}}},
        {823,
         [](CBlockObj& b) { b.m_nPar8 = 1; },
         48,
         {},
         0,
         {{1, "Rem=off\n"},
          {2, "Source = null+"},
          {3, "Zero div = N"},
          {4, "Overflow = Y"},
          {5, "Auto Rst = N"}}},
        {824,
         [&](CBlockObj& b) { wifi(b).m_nMode = 2, wifi(b).m_nBlockType = 2; },
         96,
         {},
         0,
         {{1, "Diagnostic"}, {2, "WiFi ID3 communication status"}}},
        {826,
         [&](CBlockObj& b) { wifi(b).m_nBlockType = 1, wifi(b).m_nBlockNumber = 4, wifi(b).m_nWifiId = 1; },
         96,
         {},
         0,
         {{1, "Station : WiFi ID2"}, {2, "Block : AQ4"}}},
        {838, [](CBlockObj& b) { b.m_nPar9 = 0x1F; }, 48, {}, 0, {{3, "Mask = 0x001F"}}},
        {844,
         [](CBlockObj& b) { b.m_nPar9 = 2, b.m_nPar8 = 1, b.m_nPar13 = 5, b.m_nPar14 = 3; },
         60,
         {},
         0,
         {{1, "Mode=AVG"}, {2, "Data=AQ5"}, {3, "Count=3"}}},
        {849,
         [](CBlockObj& b) { b.m_nPar9 = 7, b.m_nPar8 = 1; },
         60,
         {},
         0,
         {{1, "Mode=2 steps"}, {2, "Pin=Q4~Q7"}, {3, "Speed=0"}}},
        {864,
         [](CBlockObj& b) { b.m_nPar10 = 1, b.m_dExtra = 2.5; },
         60,
         {},
         0,
         {{2, "Base=2"}, {3, "Amp= 2.50"}}},
        {873, [](CBlockObj& b) { b.m_dExtra = 12.345; }, 60, {}, 0, {{3, "Amp=12.35"}}},
        {878, [](CBlockObj& b) { b.m_dExtra = -1; }, 60, {}, 0, {{3, "Amp=-1.00"}}},
    };
    for (const LegendRow& row : rows) {
        CBlockObj& block = Place(row.nType, kX, kY);
        row.setUp(block);
        const auto legend = Legend(block);
        ASSERT_GE(legend.size(), row.lines.size()) << row.nType << " " << row.lines[0].second.toStdString();
        int nEdge = row.nEdge;
        if (nEdge == 0) {
            QImage scratch = Blank(10, 10);
            QPainter painter(&scratch);
            DeviceContext dc(painter);
            dc.SelectFont(DcFont::FixedPitch(12, 6, QStringLiteral("Arial")));
            nEdge = dc.GetTextExtent(row.strMeasured).width() + row.nMeasuredGap;
        }
        const int nLine0 = legend[0].y - 12 * row.lines[0].first;
        for (size_t i = 0; i < row.lines.size(); ++i) {
            EXPECT_EQ(legend[i].strText, row.lines[i].second) << row.nType << " line " << row.lines[i].first;
            EXPECT_EQ(legend[i].x, kX - nEdge) << row.nType << " line " << row.lines[i].first;
            EXPECT_EQ(legend[i].y, nLine0 + 12 * row.lines[i].first)
                << row.nType << " line " << row.lines[i].first;
        }
    }
}

TEST_F(DrawLegends, TypesWithoutLegendGetOnlyTheStub) {
    CBlockObj& mem = Place(847, kX, kY);  // a parameter pin in slot 1, no legend text
    EXPECT_TRUE(Legend(mem).empty());
    EXPECT_EQ(At(DrawOne(mem), kX - 3, kY + 24), QColor(64, 128, 64));
}

}  // namespace
