// The Hardware page's rules without its widget: the older-series check, the
// WiFi rule of the Dolm series, and the change of a project's hardware.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "app/appglobals.h"
#include "app/selecthardwaredata.h"
#include "blocks/analogblocks.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"

namespace {
class HardwareSelection : public testing::Test {
public:
    static void SetUpTestSuite() {
        RegisterBlockLibrary();
        BuildBlockNameTable(false);
    }
    HardwareSelection() { doc.m_hardware.wHardwareType = 0x5188; }
    ~HardwareSelection() override { g_wHardwareType = wSavedCurrent; }

    CBlockObj& Add(int nType) {
        CBlockObj* pObj = doc.AddObject(CreateBlockByType(nType, nullptr));
        EXPECT_NE(pObj, nullptr) << nType;
        return *pObj;
    }
    static QString Name(int nType) {
        const auto it = g_mapTypeDisplayNames.find(nType);
        return it != g_mapTypeDisplayNames.end() ? it->second : QString();
    }

    CDorvaDoc doc;
    const uint16_t wSavedCurrent = g_wHardwareType;
};
}  // namespace

TEST_F(HardwareSelection, EachOlderSeriesRuleNamesItsElement) {
    struct Case {
        const char* pszRule;
        std::function<QString(HardwareSelection&)> setUp;  // adds the element, answers the message
    };
    auto block = [](int nType, std::function<void(CBlockObj&)> change, std::function<QString(int)> message) {
        return [=](HardwareSelection& t) {
            CBlockObj& b = t.Add(nType);
            change(b);
            return message(b.m_nNumber - 9000);
        };
    };
    const auto none = [](CBlockObj&) {};
    const Case cases[] = {
        {"function key",
         block(611, none, [](int) { return QStringLiteral("F0 ") + Name(611) + " : Not supported!"; })},
        {"shift register bit",
         block(
             602,
             [](CBlockObj& b) {
                 b.m_nNumber = 1020;
                 b.m_nOperand = 20;
             },
             [](int) { return QStringLiteral("S1.4 ") + Name(602) + " : Block number too high!"; })},
        {"input", block(
                      600,
                      [](CBlockObj& b) {
                          b.m_nNumber = 116;
                          b.m_nOperand = 16;
                      },
                      [](int) { return QStringLiteral("I016 [Input] : Block number too high!"); })},
        {"output", block(
                       605,
                       [](CBlockObj& b) {
                           b.m_nNumber = 608;
                           b.m_nOperand = 8;
                       },
                       [](int) { return QStringLiteral("Q08 ") + Name(605) + " : Block number too high!"; })},
        {"newer function",
         block(815, none,
               [](int n) { return QStringLiteral("B%1%2 : Not supported!").arg(n).arg(Name(815)); })},
        {"WiFi block",
         block(824, none,
               [](int n) { return QStringLiteral("B%1%2 : Not supported!").arg(n).arg(Name(824)); })},
        {"data log", block(911, none, [](int) { return QString(); })},
        {"reference", block(806, none, [](int) { return QString(); })},
        {"weekly pulse",
         block(
             410, [](CBlockObj& b) { b.m_nPar3 = 1; },
             [](int n) { return QStringLiteral("B%1 : The pulse function is not available").arg(n); })},
        {"yearly range", block(
                             411, [](CBlockObj& b) { b.m_nPar5 = 2050; },
                             [](int n) {
                                 return QStringLiteral(
                                            "B%1:Year range function is not available. On year must be  "
                                            "2000 and Off year must be 2099.")
                                     .arg(n);
                             })},
        {"yearly mode",
         block(
             411, [](CBlockObj& b) { b.m_nPar4 = 0; },
             [](int n) { return QStringLiteral("B%1 : Yearly mode must be selected.").arg(n); })},
        {"yearly pulse",
         block(
             411, [](CBlockObj& b) { b.m_nPar3 = 1; },
             [](int n) { return QStringLiteral("B%1 : The pulse function is not available").arg(n); })},
        {"counter start",
         block(
             800, [](CBlockObj& b) { b.m_nPar7 = 5; },
             [](int n) {
                 return QStringLiteral("B%1%2 : The start value cannot be used").arg(n).arg(Name(800));
             })},
        {"hours minutes",
         block(
             801, [](CBlockObj& b) { b.m_nPar13 = 30; },
             [](int n) {
                 return QStringLiteral("B%1%2 : Cannot convert time to hours").arg(n).arg(Name(801));
             })},
        {"watchdog thresholds", block(
                                    806,
                                    [](CBlockObj& b) {
                                        auto& a = dynamic_cast<CBlockAnalog&>(b);
                                        a.m_nThreshold1 = 1;
                                        a.m_nThreshold2 = 2;
                                    },
                                    [](int n) {
                                        return QStringLiteral(
                                                   "B%1%2 : The two threshold settings must be equal")
                                            .arg(n)
                                            .arg(Name(806));
                                    })},
        {"second shift register", block(
                                      812, [](CBlockObj& b) { b.m_nPar23 = 2; },
                                      [](int n) {
                                          return QStringLiteral(
                                                     "B%1%2 : Only the first shift register can be used.")
                                              .arg(n)
                                              .arg(Name(812));
                                      })},
        {"message text",
         block(810, none,
               [](int n) {
                   return QStringLiteral("B%1%2 : Rich Text Format not supported.").arg(n).arg(Name(810));
               })},
        {"contact on a high shift bit",
         block(
             700, [](CBlockObj& b) { b.m_nOperand = 1000 + 33; },
             [](int) { return QStringLiteral("S2.1 ") + Name(602) + " : Block number too high!"; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRule);
        doc.DeleteContents();
        QString strExpected = c.setUp(*this);
        if (std::string_view(c.pszRule) == "data log") {
            const CBlockObj& log = *doc.m_listObjects.back();
            strExpected = QStringLiteral("L%1%2 : Not supported!").arg(log.m_nNumber - 8950).arg(Name(911));
        }
        if (std::string_view(c.pszRule) == "reference") {
            CBlockObj& watchdog = *doc.m_listObjects.back();
            CBlockObj& source = Add(805);
            watchdog.m_pRefBlock[2] = &source;
            strExpected = QStringLiteral("B%1%2 : The reference is not supported by this device B1.XX")
                              .arg(watchdog.m_nNumber - 9000)
                              .arg(Name(806));
        }
        EXPECT_EQ(CheckOlderSeries(doc, QStringLiteral("B1.XX")), strExpected);
        const HardwareCheck check = CheckHardwareChange(doc, 1);
        EXPECT_FALSE(check.bOkEnabled);
        EXPECT_EQ(check.strShown, strExpected);
    }
}

TEST_F(HardwareSelection, FirstHitInListOrderAndTimersThatPass) {
    Add(810);  // message text
    Add(611);  // function key
    EXPECT_TRUE(CheckOlderSeries(doc, {}).endsWith(QStringLiteral(": Rich Text Format not supported.")));

    doc.DeleteContents();
    Add(410);  // weekly timer without pulse
    Add(411);  // yearly timer as the older series know it
    Add(800);  // counter starting at 0
    EXPECT_EQ(CheckOlderSeries(doc, {}), QString());
    const HardwareCheck check = CheckHardwareChange(doc, 3);
    EXPECT_TRUE(check.bOkEnabled);
    EXPECT_EQ(check.strShown, HardwareTree::ResourcesText());
}

TEST_F(HardwareSelection, SelectionHandlerCases) {
    Add(611);
    // A series item shows nothing; the check still runs below item 4.
    HardwareCheck check = CheckHardwareChange(doc, 0);
    EXPECT_EQ(check.strShown, QString());
    EXPECT_FALSE(check.bOkEnabled);
    // Between newer series no check applies.
    check = CheckHardwareChange(doc, 9);
    EXPECT_TRUE(check.bOkEnabled);
    EXPECT_TRUE(
        check.strShown.startsWith(QStringLiteral("Known Blocks:\r\nConstants/Connectors:\t\tInput,")));
    EXPECT_TRUE(check.strShown.endsWith(QStringLiteral("Shift register bits\t\t\t16\r\n128\r\n")));
    // An older-series document may move anywhere.
    doc.m_hardware.wHardwareType = 0x2188;
    EXPECT_TRUE(CheckHardwareChange(doc, 1).bOkEnabled);
    // A code of no series goes by its series byte.
    doc.m_hardware.wHardwareType = 0x7188;
    EXPECT_FALSE(CheckHardwareChange(doc, 1).bOkEnabled);
    doc.m_hardware.wHardwareType = 0x3188;
    EXPECT_TRUE(CheckHardwareChange(doc, 1).bOkEnabled);
    EXPECT_EQ(HardwareTree::ItemOfCode(0x3188), -1);
}

TEST_F(HardwareSelection, DolmLeavesItsSeriesOnlyWithoutWifiBlocks) {
    doc.m_hardware.wHardwareType = 0x5288;
    Add(807);
    CBlockObj& wifi = Add(825);
    const QString strWifi =
        QStringLiteral("B%1%2 : Not supported!").arg(wifi.m_nNumber - 9000).arg(Name(825));
    for (int nItem : {5, 9, 6}) {
        const HardwareCheck check = CheckHardwareChange(doc, nItem);
        EXPECT_FALSE(check.bOkEnabled) << nItem;
        EXPECT_EQ(check.strShown, HardwareTree::IsVersionItem(nItem) ? strWifi : QString()) << nItem;
    }
    EXPECT_TRUE(CheckHardwareChange(doc, 7).bOkEnabled);
    doc.m_hardware.wHardwareType = 0x6188;  // the WiFi rule is the Dolm series' own
    EXPECT_TRUE(CheckHardwareChange(doc, 5).bOkEnabled);
}

TEST_F(HardwareSelection, ApplyAdaptsTheProjectBothWays) {
    QString strPane;
    int nAfter = 0;
    const HardwareChangeHooks hooks{[&](const QString& s) { strPane = s; }, [&] { ++nAfter; }};
    CBlockObj& year = Add(411);
    year.m_nPar6 = 2010;
    year.m_nPar4 = 0;
    year.m_nPar3 = 1;
    auto& watchdog = dynamic_cast<CBlockAnalog&>(Add(806));
    watchdog.m_nThreshold1 = 10;
    watchdog.m_nThreshold2 = 40;
    CBlockObj& write = Add(814);
    write.m_nSource[8] = 52;
    write.m_nPar10 = 9;
    CBlockObj& read = Add(813);
    read.m_nPar10 = 4;
    CBlockObj& shift = Add(812);
    shift.m_nPar23 = 3;
    doc.m_ports[1].nBaudIndex = 11;

    // Series items and the document's own item change nothing.
    EXPECT_FALSE(ApplyHardwareSelection(doc, 4, hooks));
    EXPECT_FALSE(ApplyHardwareSelection(doc, 5, hooks));
    EXPECT_EQ(nAfter, 0);

    ASSERT_TRUE(ApplyHardwareSelection(doc, 7, hooks));  // Cirra to Dolm
    EXPECT_EQ(doc.HardwareType(), 0x5288);
    EXPECT_EQ(g_wHardwareType, 0x5288);
    EXPECT_EQ(strPane, QStringLiteral("Dolm Series C1.XX"));
    EXPECT_EQ(doc.m_hardware.strModelName, strPane);
    EXPECT_EQ(doc.m_hardware.wVersion, 0xC100);
    EXPECT_EQ(std::tuple(year.m_nPar6, year.m_nPar5, year.m_nPar4, year.m_nPar3),
              std::tuple(2000, 2099, 1, 0));
    EXPECT_EQ(watchdog.m_nThreshold1, 40);
    EXPECT_EQ(std::tuple(write.m_nSource[8], write.m_nSource[9], write.m_nPar10), std::tuple(57, 53, 0));
    EXPECT_EQ(read.m_nPar10, 0);
    EXPECT_EQ(shift.m_nPar23, 0);
    EXPECT_EQ(doc.m_ports[1].nBaudIndex, 11);
    EXPECT_EQ(year.m_nRecordSize, 14);
    EXPECT_EQ(nAfter, 1);

    write.m_nPar10 = 6;
    ASSERT_TRUE(ApplyHardwareSelection(doc, 3, hooks));  // to Brenn
    EXPECT_EQ(doc.HardwareType(), 0x2188);
    EXPECT_EQ(strPane, QStringLiteral("Brenn Series B1.XX"));
    EXPECT_EQ(doc.m_hardware.wVersion, 0xB100);
    EXPECT_EQ(write.m_nPar10, 0);
    EXPECT_EQ(doc.m_ports[1].nBaudIndex, 3);
    EXPECT_EQ(year.m_nRecordSize, 8);
    EXPECT_EQ(write.m_nRecordSize, 18);
}
