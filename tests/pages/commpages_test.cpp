// The pages of the communication blocks without their widgets: the Modbus
// commands, areas, rules and data words, the coil dialog, the UDC characters
// and addresses, the WiFi lists, the refusal of damaged hexadecimal texts,
// and the family mapping of the three pages through the bridge.
#include <gtest/gtest.h>

#include <type_traits>

#include "blocks/commblocks.h"
#include "pages/applyrecord.h"
#include "pages/coilstatedlgdata.h"
#include "pages/commmapping.h"
#include "pages/modbusproppagedata.h"
#include "pages/udcdata.h"
#include "pages/wifidata.h"
#include "pagesfixture.h"

namespace {

using namespace ModbusControl;

class CommPageTest : public ::testing::Test {
protected:
    CommPageTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
    }

    // The page as the sheet shows it: the template's lists, the framework's
    // exchange into the controls, then the page's initialisation.
    template <class Page>
    void Open(Page& page, int nType) {
        page.m_nType = nType;
        page.m_context.pDoc = &doc;
        if constexpr (!std::is_same_v<Page, CWIFIData>) page.FillTemplateLists(c);
        CDataExchange load(c, false);
        page.DoDataExchange(load);
        if constexpr (std::is_same_v<Page, CWIFIData>)
            page.OnInitDialog(c);
        else
            page.OnInitDialog(c, texts);
    }
    // OK of the modal sheet: the exchange back, then the page's OK.
    template <class Page>
    bool Ok(Page& page) {
        CDataExchange save(c, true, &ui);
        page.DoDataExchange(save);
        nFailedControl = save.FailedControl();
        if (save.Failed()) return false;
        if constexpr (std::is_same_v<Page, CWIFIData>)
            page.OnOK();
        else
            page.OnOK(c);
        return true;
    }
    // The user picks a list entry; the page's handler follows.
    void PickCommand(CModbusPropPageData& page, int nIndex) {
        c.SetCurSel(kCommand, nIndex);
        page.OnCommandChange(c);
    }
    void ClickMode(CModbusPropPageData& page, bool bManual) {
        c.SetCheck(kAuto, bManual ? 0 : 1);
        c.SetCheck(kManual, bManual ? 1 : 0);
        bManual ? page.OnManual(c) : page.OnAuto(c);
    }

    CDorvaDoc doc{nullptr};
    CControlTable c;
    PageTexts texts;
    ScriptedUiServices ui;
    int nFailedControl = -1;
};

// ---- Modbus: function code and data words

TEST_F(CommPageTest, RegisterDataFollowsCommandModeAreaAndCount) {
    struct Row {
        int nType, nCommand, nMode, nArea, nAddress, nCount;
        const char* pszValue1;
        const char* pszValue2;
        uint16_t wData1, wData2;
        int nCode;
    };
    const Row rows[] = {
        // Coil writes keep the low count bits: in the first word up to 16, then in the second.
        {814, 2, 1, 0, 0, 20, "FFFF", "FF", 0xFFFF, 0x000F, 15},
        {814, 2, 1, 0, 0, 16, "FFFF", "FF", 0xFFFF, 0, 15},
        {814, 2, 1, 0, 0, 17, "FFFF", "FF", 0xFFFF, 0x0001, 15},
        {814, 2, 1, 0, 0, 4, "FFFF", "FF", 0x000F, 0, 15},
        {814, 0, 1, 0, 0, 1, "3", "0", 1, 0, 5},
        {814, 1, 1, 0, 0, 1, "abcd", "77", 0xABCD, 0, 6},
        // Register writes: the second word from a count of 2.
        {814, 3, 1, 0, 0, 1, "1234", "5678", 0x1234, 0, 16},
        {814, 3, 1, 0, 0, 2, "1234", "5678", 0x1234, 0x5678, 16},
        // Auto: the area's base plus the address.
        {814, 1, 0, 1, 5, 1, "0", "0", 569, 0, 6},
        {814, 0, 0, 2, 255, 1, "0", "0", 255, 0, 5},
        {814, 3, 0, 2, 63, 2, "0", "0", 563, 0, 16},
        {813, 0, 0, 0, 0, 1, "0", "0", 384, 0, 1},
        {813, 1, 0, 1, 127, 8, "0", "0", 383, 0, 2},
        {813, 3, 0, 1, 31, 8, "0", "0", 595, 0, 4},
        {813, 2, 0, 0, 511, 8, "0", "0", 1107, 0, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nType << " command " << r.nCommand << " count " << r.nCount);
        CModbusPropPageData page;
        page.m_nType = r.nType;
        page.m_nCommand = r.nCommand;
        page.m_nMode = r.nMode;
        page.m_nDataArea = r.nArea;
        page.m_nDataAddress = r.nAddress;
        page.m_nCount = r.nCount;
        page.m_strValue1 = QString::fromLatin1(r.pszValue1);
        page.m_strValue2 = QString::fromLatin1(r.pszValue2);
        page.m_wData2 = 0x9999;
        page.UpdateFunctionCode();
        page.UpdateRegisterData();
        EXPECT_EQ(page.m_byFunction, r.nCode);
        EXPECT_EQ(page.m_wData1, r.wData1);
        EXPECT_EQ(page.m_wData2, r.wData2);
    }
}

TEST_F(CommPageTest, ACommandOrAreaOutsideItsListKeepsCodeAndWords) {
    CModbusPropPageData page;
    page.m_nType = 814;
    page.m_nCommand = 7;
    page.m_byFunction = 9;
    page.m_wData1 = 11;
    page.m_wData2 = 22;
    page.UpdateFunctionCode();
    page.UpdateRegisterData();
    EXPECT_EQ(page.m_byFunction, 9);
    EXPECT_EQ(page.m_wData1, 11);
    page.m_nCommand = 1;
    page.m_nDataArea = 3;
    page.UpdateRegisterData();
    EXPECT_EQ(page.m_wData1, 11) << "no area, no base";
    EXPECT_EQ(page.m_wData2, 22);
}

// ---- Modbus: opening, rules and enabling

TEST_F(CommPageTest, TheCommandComesFromAStoredFunctionCode) {
    const std::pair<int, int> codes[] = {{1, 0},  {5, 0}, {2, 1},  {6, 1}, {3, 2},
                                         {15, 2}, {4, 3}, {16, 3}, {7, -1}};
    for (const auto& [nCode, nIndex] : codes) {
        c = CControlTable();
        CModbusPropPageData page;
        page.m_byFunction = static_cast<uint8_t>(nCode);
        page.m_nCommand = 1;
        Open(page, 814);
        EXPECT_EQ(c.GetCurSel(kCommand), nIndex) << nCode;
    }
    // A code outside the table shows no command and stays unless one is picked.
    CModbusPropPageData page;
    page.m_byFunction = 7;
    c = CControlTable();
    Open(page, 814);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_byFunction, 7);
    EXPECT_EQ(page.m_nCommand, -1);
}

TEST_F(CommPageTest, CommandListsByBlockType) {
    CModbusPropPageData read;
    Open(read, 813);
    EXPECT_EQ(c.GetEntries(kCommand),
              (QStringList{"01 Read Coils(0x)", "02 Read Discrete Input(1x)", "03 Read Holding Registers(4x)",
                           "04 Read Input Registers(3x)"}));
    EXPECT_EQ(c.GetEntries(kArea), (QStringList{"M", "Q"}));
    EXPECT_EQ(c.GetEntries(kPort), (QStringList{"COM0(RS232)", "COM1(RS485)", "COM2(RS485)"}));
    c = CControlTable();
    CModbusPropPageData write;
    Open(write, 814);
    EXPECT_EQ(c.GetEntries(kCommand),
              (QStringList{"05 Write Single Coil", "06 Write Single Register", "15 Write Multiple Coils",
                           "16 Write Multiple Registers"}));
    EXPECT_EQ(c.GetEntries(kArea), (QStringList{"M", "Q", "I"}));
    PickCommand(write, 1);
    EXPECT_EQ(c.GetEntries(kArea), (QStringList{"AM", "AQ", "AI"}));
}

TEST_F(CommPageTest, CountAndAddressAreRewrittenAsTyped) {
    struct Row {
        int nType, nCommand, nArea;
        const char* pszCount;
        const char* pszCountAfter;
        const char* pszAddress;
        const char* pszAddressAfter;
    };
    const Row rows[] = {
        {813, 2, 0, "0", "1", "600", "511"},     {813, 2, 1, "200", "32", "40", "31"},
        {813, 0, 0, "200", "128", "600", "511"}, {813, 1, 1, "128", "128", "128", "127"},
        {814, 2, 0, "40", "32", "511", "511"},   {814, 2, 2, "32", "32", "300", "255"},
        {814, 3, 2, "5", "2", "99", "63"},       {814, 3, 0, "0", "1", "512", "511"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nType << " command " << r.nCommand << " area " << r.nArea);
        c = CControlTable();
        CModbusPropPageData page;
        page.m_nCommand = r.nCommand;
        page.m_nDataArea = r.nArea;
        Open(page, r.nType);
        c.Type(kCount, QString::fromLatin1(r.pszCount));
        page.OnCountChange(c);
        EXPECT_EQ(c.GetText(kCount), QString::fromLatin1(r.pszCountAfter));
        c.Type(kDataAddress, QString::fromLatin1(r.pszAddress));
        page.OnDataAddressChange(c);
        EXPECT_EQ(c.GetText(kDataAddress), QString::fromLatin1(r.pszAddressAfter));
    }
    // The single writes send one item: count 1, not editable.
    for (int nCommand : {0, 1}) {
        c = CControlTable();
        CModbusPropPageData page;
        page.m_nCommand = nCommand;
        page.m_nCount = 9;
        Open(page, 814);
        EXPECT_EQ(c.GetText(kCount), QStringLiteral("1"));
        EXPECT_FALSE(c.IsControlEnabled(kCount));
        PickCommand(page, 2);
        EXPECT_TRUE(c.IsControlEnabled(kCount));
    }
}

TEST_F(CommPageTest, OpeningRewritesStoredValuesOutsideTheRulesAndMarksModified) {
    CModbusPropPageData page;
    page.m_nCommand = 3;
    page.m_nCount = 0;
    page.m_nDataArea = 1;
    page.m_nDataAddress = 600;
    EXPECT_FALSE(page.IsModified());
    Open(page, 813);
    EXPECT_EQ(c.GetText(kCount), QStringLiteral("1"));
    EXPECT_EQ(c.GetText(kDataAddress), QStringLiteral("31"));
    EXPECT_EQ(c.GetCurSel(kArea), 1) << "the stored area stays";
    EXPECT_TRUE(page.IsModified());
    EXPECT_EQ(c.Limit(kSlave), 3);
    EXPECT_EQ(c.Limit(kRegister), 5);
    EXPECT_EQ(c.Limit(kCount), 3);
    EXPECT_EQ(c.Limit(kDataAddress), 3);
    EXPECT_EQ(c.Limit(kValue1), 4);
}

TEST_F(CommPageTest, TheAreaStaysWithinAGroupAndIsResetAcrossGroups) {
    struct Row {
        int nType, nFrom, nTo, nExpected;
    };
    const Row rows[] = {{814, 1, 3, 1}, {814, 1, 2, 0}, {814, 2, 0, 1}, {813, 2, 3, 1}, {813, 3, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nType << " " << r.nFrom << " to " << r.nTo);
        c = CControlTable();
        CModbusPropPageData page;
        page.m_nCommand = r.nFrom;
        page.m_nDataArea = 1;
        Open(page, r.nType);
        PickCommand(page, r.nTo);
        EXPECT_EQ(c.GetCurSel(kArea), r.nExpected);
    }
    // 06 with "AQ" to 15: "M" is selected.
    CModbusPropPageData page;
    page.m_nCommand = 1;
    page.m_nDataArea = 1;
    c = CControlTable();
    Open(page, 814);
    PickCommand(page, 2);
    EXPECT_EQ(c.GetText(kArea), QStringLiteral("M"));
}

TEST_F(CommPageTest, EnablingByBlockTypeAndMode) {
    CModbusPropPageData read;
    read.m_nMode = 0;
    Open(read, 813);
    EXPECT_FALSE(c.IsControlEnabled(kAuto));
    EXPECT_FALSE(c.IsControlEnabled(kManual));
    EXPECT_FALSE(c.IsControlEnabled(kConfig));
    EXPECT_TRUE(c.IsControlEnabled(kArea));
    EXPECT_FALSE(c.IsControlEnabled(kValue1));

    struct Row {
        int nCommand;
        bool bManual;
        bool bConfig;
    };
    const Row rows[] = {{0, false, false}, {2, false, false}, {0, true, true},
                        {1, true, false},  {2, true, true},   {3, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nCommand << (r.bManual ? " Manual" : " Auto"));
        c = CControlTable();
        CModbusPropPageData page;
        page.m_nCommand = r.nCommand;
        page.m_nMode = r.bManual ? 1 : 0;
        Open(page, 814);
        EXPECT_TRUE(c.IsControlEnabled(kAuto));
        EXPECT_EQ(c.IsControlEnabled(kConfig), r.bConfig);
        EXPECT_EQ(c.IsControlEnabled(kArea), !r.bManual);
        EXPECT_EQ(c.IsControlEnabled(kDataAddress), !r.bManual);
        EXPECT_EQ(c.IsControlEnabled(kValue1), r.bManual);
        EXPECT_EQ(c.IsControlEnabled(kValue2), r.bManual);
    }
    // Switching the mode and the command in Manual mode.
    c = CControlTable();
    CModbusPropPageData page;
    page.m_nCommand = 1;
    Open(page, 814);
    ClickMode(page, true);
    EXPECT_FALSE(c.IsControlEnabled(kConfig)) << "06 writes a register";
    PickCommand(page, 2);
    EXPECT_TRUE(c.IsControlEnabled(kConfig));
    ClickMode(page, false);
    EXPECT_FALSE(c.IsControlEnabled(kConfig));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nMode, 0);
}

TEST_F(CommPageTest, TipsAndTheCycleOfTheOlderSeries) {
    CModbusPropPageData page;
    page.m_nCommand = 2;
    page.m_nDataArea = 1;
    Open(page, 814);
    EXPECT_TRUE(c.IsControlVisible(kCycle));
    EXPECT_EQ(page.RequestedTipText(kCount, c, texts), QStringLiteral("Number between 1 and 32"));
    EXPECT_EQ(page.RequestedTipText(kDataAddress, c, texts), QStringLiteral("Number between 0 and 127"));
    EXPECT_EQ(page.RequestedTipText(kValue2, c, texts),
              QStringLiteral("Number(Hex) between 0x0000 and 0xFFFF"));
    const std::vector<PageTip> tips = page.Tips();
    ASSERT_EQ(tips.size(), 7u);
    EXPECT_EQ(tips[0].nControl, kCycle);
    EXPECT_EQ(tips[0].nMax, 9999);

    doc.m_hardware.wHardwareType = 0x2188;
    c = CControlTable();
    CModbusPropPageData older;
    Open(older, 814);
    for (int nId : {kCycleLabel, kCycle, kCycleNote}) EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    EXPECT_EQ(older.Tips().size(), 6u) << "no tip for the hidden cycle";
}

TEST_F(CommPageTest, OutOfRangeFieldsAreRefusedWithTheRangeMessage) {
    struct Row {
        int nControl;
        const char* pszText;
        const char* pszMessage;
    };
    const Row rows[] = {{kCycle, "10000", "Please enter an integer between 0 and 9999."},
                        {kSlave, "256", "Please enter an integer between 0 and 255."},
                        {kRegister, "65536", "Please enter an integer between 0 and 65535."}};
    for (const Row& r : rows) {
        c = CControlTable();
        ui.messages.clear();
        CModbusPropPageData page;
        Open(page, 814);
        c.SetText(r.nControl, QString::fromLatin1(r.pszText));
        EXPECT_FALSE(Ok(page));
        EXPECT_EQ(nFailedControl, r.nControl);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].strText, QString::fromLatin1(r.pszMessage));
    }
}

// ---- Damaged hexadecimal texts

TEST_F(CommPageTest, AStoredTextThatIsNoHexNumberIsShownAndRefused) {
    for (int nField : {1, 2}) {
        c = CControlTable();
        ui.messages.clear();
        CModbusPropPageData page;
        page.m_nMode = 1;
        (nField == 1 ? page.m_strValue1 : page.m_strValue2) = QStringLiteral("12G4");
        Open(page, 814);
        const int nEdit = nField == 1 ? kValue1 : kValue2;
        EXPECT_EQ(c.GetText(nEdit), QStringLiteral("12G4"));
        EXPECT_FALSE(Ok(page));
        EXPECT_EQ(nFailedControl, nEdit);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Number(Hex) between 0x0000 and 0xFFFF"));
        // The user corrects it.
        c.SetText(nEdit, QStringLiteral("124"));
        EXPECT_TRUE(Ok(page));
    }
    // Small letters are hexadecimal digits; five digits are too many.
    CModbusPropPageData page;
    page.m_strValue1 = QStringLiteral("ff");
    page.m_strValue2 = QStringLiteral("12345");
    c = CControlTable();
    ui.messages.clear();
    Open(page, 814);
    EXPECT_FALSE(Ok(page));
    EXPECT_EQ(nFailedControl, kValue2);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Please enter no more than 4 characters."));
}

// ---- Set Coil State

TEST_F(CommPageTest, CoilsBelowSixteenTickFromTheTextsButOnlyTheCountIsEnabled) {
    CCoilStateDlgData dlg;
    dlg.m_nCommand = 2;
    dlg.m_nCount = 4;
    dlg.m_strValue1 = QStringLiteral("FFFF");
    dlg.m_strValue2 = QStringLiteral("0");
    dlg.OnInitDialog(c);
    for (int n = 0; n < 32; ++n) {
        EXPECT_EQ(c.GetCheck(CoilStateControl::Coil(n)), n < 16 ? 1 : 0) << n;
        EXPECT_EQ(c.IsControlEnabled(CoilStateControl::Coil(n)), n < 4) << n;
    }
    dlg.OnOK(c);
    EXPECT_EQ(dlg.m_strValue1, QStringLiteral("F"));
    EXPECT_EQ(dlg.m_strValue2, QStringLiteral("0"));
}

TEST_F(CommPageTest, CoilsAboveSixteenRoundTrip) {
    CCoilStateDlgData dlg;
    dlg.m_nCommand = 2;
    dlg.m_nCount = 20;
    dlg.m_strValue1 = QStringLiteral("8001");
    dlg.m_strValue2 = QStringLiteral("FA");
    dlg.OnInitDialog(c);
    EXPECT_EQ(c.GetCheck(CoilStateControl::Coil(0)), 1);
    EXPECT_EQ(c.GetCheck(CoilStateControl::Coil(15)), 1);
    EXPECT_EQ(c.GetCheck(CoilStateControl::Coil(17)), 1);
    EXPECT_EQ(c.GetCheck(CoilStateControl::Coil(23)), 1) << "beyond the count: ticked, disabled";
    EXPECT_FALSE(c.IsControlEnabled(CoilStateControl::Coil(20)));
    EXPECT_TRUE(c.IsControlEnabled(CoilStateControl::Coil(19)));
    c.SetCheck(CoilStateControl::Coil(0), 0);
    c.SetCheck(CoilStateControl::Coil(18), 1);
    dlg.OnOK(c);
    EXPECT_EQ(dlg.m_strValue1, QStringLiteral("8000"));
    EXPECT_EQ(dlg.m_strValue2, QStringLiteral("E")) << "coils 17 to 19; 20 on lie beyond the count";

    // The single coil write: coil 0 only.
    CControlTable single;
    CCoilStateDlgData one;
    one.m_nCommand = 0;
    one.m_nCount = 1;
    one.m_strValue1 = QStringLiteral("3");
    one.OnInitDialog(single);
    EXPECT_TRUE(single.IsControlEnabled(CoilStateControl::Coil(0)));
    EXPECT_FALSE(single.IsControlEnabled(CoilStateControl::Coil(1)));
    one.OnOK(single);
    EXPECT_EQ(one.m_strValue1, QStringLiteral("1"));
}

TEST_F(CommPageTest, ConfigPutsTheDialogTextsIntoTheValueEdits) {
    CModbusPropPageData page;
    page.m_nCommand = 2;
    page.m_nMode = 1;
    page.m_nCount = 20;
    page.m_strValue1 = QStringLiteral("1");
    page.m_strValue2 = QStringLiteral("2");
    Open(page, 814);
    CCoilStateDlgData seen;
    page.m_pfnRunCoilDialog = [&seen](CCoilStateDlgData& dlg) {
        seen = dlg;
        dlg.m_strValue1 = QStringLiteral("FFFF");
        dlg.m_strValue2 = QStringLiteral("F");
        return true;
    };
    page.OnConfig(c);
    EXPECT_EQ(seen.m_nCommand, 2);
    EXPECT_EQ(seen.m_nCount, 20);
    EXPECT_EQ(seen.m_strValue1, QStringLiteral("1"));
    EXPECT_EQ(seen.m_strValue2, QStringLiteral("2"));
    EXPECT_EQ(c.GetText(kValue1), QStringLiteral("FFFF"));
    EXPECT_EQ(c.GetText(kValue2), QStringLiteral("F"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_wData1, 0xFFFF);
    EXPECT_EQ(page.m_wData2, 0xF);
    // Cancel changes nothing.
    page.m_pfnRunCoilDialog = [](CCoilStateDlgData& dlg) {
        dlg.m_strValue1 = QStringLiteral("0");
        return false;
    };
    page.OnConfig(c);
    EXPECT_EQ(c.GetText(kValue1), QStringLiteral("FFFF"));
}

// ---- UDC

TEST_F(CommPageTest, UdcCharactersFollowTheirBoxesAndBecomeBytesAsTyped) {
    using namespace UdcControl;
    CUDCData page;
    page.m_charTexts = {QStringLiteral("2"), QStringLiteral("3"), QString(), QString()};
    page.m_chars = {2, 3, 0, 0};
    page.m_charOn = {0, 1, 0, 0};
    page.m_nTxCount = page.m_nRxCount = 1;
    Open(page, 855);
    EXPECT_EQ(c.GetText(kTxStart), QStringLiteral("2"));
    EXPECT_FALSE(c.IsControlEnabled(kTxStart));
    EXPECT_TRUE(c.IsControlEnabled(kTxEnd));
    EXPECT_FALSE(c.IsControlEnabled(kRxEnd));
    c.SetCheck(kRxEndOn, 1);
    page.OnParamChange(c, kRxEndOn);
    EXPECT_TRUE(c.IsControlEnabled(kRxEnd));
    c.Type(kRxEnd, QStringLiteral("0D"));
    page.OnParamChange(c, kRxEnd);
    EXPECT_EQ(page.m_chars[CUDCData::kRxEndChar], 13) << "before OK";
    EXPECT_TRUE(page.IsModified());
    c.SetCheck(kTxEndOn, 0);
    page.OnParamChange(c, kTxEndOn);
    EXPECT_FALSE(c.IsControlEnabled(kTxEnd));
    c.Type(kRxStart, QStringLiteral("ff"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_chars[CUDCData::kTxStartChar], 2);
    EXPECT_EQ(page.m_chars[CUDCData::kRxStartChar], 255);
    EXPECT_EQ(page.m_chars[CUDCData::kRxEndChar], 13);
    EXPECT_EQ(page.m_charOn, (std::array<int, 4>{0, 0, 0, 1}));
}

TEST_F(CommPageTest, UdcAddressesAreHeldToTheirAreas) {
    using namespace UdcControl;
    CUDCData page;
    page.m_nTxCount = page.m_nRxCount = 1;
    Open(page, 855);
    EXPECT_EQ(c.GetEntries(kTxArea), (QStringList{"AM", "AQ", "AI"}));
    EXPECT_EQ(c.GetEntries(kRxArea), (QStringList{"AM"}));
    c.SetCurSel(kTxArea, 1);
    page.OnTxAreaChange(c);
    c.Type(kTxAddress, QStringLiteral("40"));
    page.OnTxAddressChange(c);
    EXPECT_EQ(c.GetText(kTxAddress), QStringLiteral("31"));
    c.SetCurSel(kTxArea, 0);
    page.OnTxAreaChange(c);
    EXPECT_EQ(c.GetText(kTxAddress), QStringLiteral("31")) << "stays on AM";
    c.Type(kTxAddress, QStringLiteral("100"));
    c.SetCurSel(kTxArea, 2);
    page.OnTxAreaChange(c);
    EXPECT_EQ(c.GetText(kTxAddress), QStringLiteral("63"));
    c.Type(kRxAddress, QStringLiteral("600"));
    page.OnRxAddressChange(c);
    EXPECT_EQ(c.GetText(kRxAddress), QStringLiteral("511"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nTxAddress, 63);
    EXPECT_EQ(page.m_nRxAddress, 511);
}

TEST_F(CommPageTest, UdcCountsOutsideOneTo127AndDamagedCharactersAreRefused) {
    using namespace UdcControl;
    struct Row {
        int nControl;
        const char* pszText;
        const char* pszMessage;
    };
    const Row rows[] = {{kTxCount, "0", "Please enter an integer between 1 and 127."},
                        {kRxCount, "128", "Please enter an integer between 1 and 127."},
                        {UdcControl::kCycle, "10000", "Please enter an integer between 0 and 9999."},
                        {kTxEnd, "1G", "Number(Hex) between 0x00 and 0xFF"},
                        {kRxStart, "123", "Please enter no more than 2 characters."}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pszText);
        c = CControlTable();
        ui.messages.clear();
        CUDCData page;
        page.m_nTxCount = page.m_nRxCount = 1;
        Open(page, 855);
        c.SetText(r.nControl, QString::fromLatin1(r.pszText));
        EXPECT_FALSE(Ok(page));
        EXPECT_EQ(nFailedControl, r.nControl);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].strText, QString::fromLatin1(r.pszMessage));
    }
    CUDCData page;
    c = CControlTable();
    Open(page, 855);
    EXPECT_EQ(page.RequestedTipText(kRxEnd, c, texts), QStringLiteral("Number(Hex) between 0x00 and 0xFF"));
    EXPECT_EQ(page.Tips()[1].nMin, 1);
    EXPECT_EQ(page.Tips()[1].nMax, 127);
}

// ---- WiFi

TEST_F(CommPageTest, WifiListsShowWhatTheStoredIndexesStandFor) {
    using namespace WifiControl;
    CWIFIData station;
    station.m_nSource = 0;
    station.m_nWifiId = 2;
    station.m_nBlockTypeIndex = 1;
    station.m_nBlockNumberIndex = 5;
    Open(station, 824);
    EXPECT_EQ(c.GetCheck(kStation), 1);
    EXPECT_EQ(c.GetText(kWifiId), QStringLiteral("3"));
    EXPECT_EQ(c.GetText(kBlockType), QStringLiteral("Output"));
    EXPECT_EQ(c.GetText(kBlockNumber), QStringLiteral("Q5"));
    EXPECT_EQ(c.GetText(kBlockTypeLabel), QStringLiteral("Block Type"));
    EXPECT_TRUE(c.IsControlVisible(kDiagnostic));
    EXPECT_TRUE(station.IsModified());

    c = CControlTable();
    CWIFIData vm;
    vm.m_nSource = 1;
    vm.m_nWifiId = 2;
    vm.m_nBlockNumberIndex = 31;
    Open(vm, 824);
    EXPECT_EQ(c.GetText(kWifiId), QStringLiteral("2"));
    EXPECT_EQ(c.GetText(kBlockNumber), QStringLiteral("VM31"));
    EXPECT_FALSE(c.IsControlVisible(kBlockType));
    EXPECT_FALSE(c.IsControlVisible(kBlockTypeLabel));

    c = CControlTable();
    CWIFIData diagnostic;
    diagnostic.m_nSource = 2;
    diagnostic.m_nBlockTypeIndex = 6;
    Open(diagnostic, 824);
    EXPECT_EQ(c.GetText(kBlockTypeLabel), QStringLiteral("Diagnostic Type"));
    EXPECT_EQ(c.GetText(kBlockType), QStringLiteral("WiFi ID7 communication status"));
    EXPECT_FALSE(c.IsControlVisible(kWifiId));
    EXPECT_FALSE(c.IsControlVisible(kBlockNumber));
    EXPECT_FALSE(c.IsControlVisible(kBlockNumberLabel));
}

TEST_F(CommPageTest, WifiTextsAndListsByBlockType) {
    using namespace WifiControl;
    struct Row {
        int nType;
        const char* pszGroup;
        const char* pszVm;
        bool bDiagnostic;
        QStringList types;
        QStringList numbers;
        bool bVmIds;
        const char* pszVmLast;
    };
    const Row rows[] = {
        {824, "Read value from", "VM", true, {"Input", "Output"}, {}, true, "VM31"},
        {825, "Write value to", "VM", false, {"Output"}, {}, false, "VM31"},
        {826, "Read value from", "VAM", false, {"Analon Input", "Analog Output"}, {}, true, "VAM31"},
        {827,
         "Write value to",
         "VAM",
         false,
         {"Analog Output"},
         {"AQ0", "AQ1", "AQ2", "AQ3"},
         false,
         "VAM31"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nType);
        c = CControlTable();
        c.SetText(kSourceGroup, QStringLiteral("Read value from"));
        c.SetText(kVm, QStringLiteral("VM"));
        CWIFIData page;
        Open(page, r.nType);
        EXPECT_EQ(c.GetText(kSourceGroup), QString::fromLatin1(r.pszGroup));
        EXPECT_EQ(c.GetText(kVm), QString::fromLatin1(r.pszVm));
        EXPECT_EQ(c.IsControlVisible(kDiagnostic), r.bDiagnostic);
        EXPECT_EQ(c.GetEntries(kBlockType), r.types);
        EXPECT_EQ(c.GetEntries(kWifiId), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        if (!r.numbers.isEmpty()) EXPECT_EQ(c.GetEntries(kBlockNumber), r.numbers);
        c.SetCheck(kStation, 0);
        c.SetCheck(kVm, 1);
        page.OnSource(c, CWIFIData::kSourceVm);
        EXPECT_EQ(c.IsControlVisible(kWifiId), r.bVmIds);
        EXPECT_EQ(c.IsControlVisible(kWifiIdLabel), r.bVmIds);
        if (r.bVmIds) EXPECT_EQ(c.GetEntries(kWifiId).first(), QStringLiteral("0"));
        EXPECT_EQ(c.GetEntries(kBlockNumber).size(), 32);
        EXPECT_EQ(c.GetEntries(kBlockNumber).last(), QString::fromLatin1(r.pszVmLast));
    }
    EXPECT_TRUE(SheetTable::ChineseControlTexts(827, true).empty()) << "English in both languages";
}

TEST_F(CommPageTest, WifiBlockTypeChangeAndSourceRoundTrip) {
    using namespace WifiControl;
    CWIFIData page;
    page.m_nBlockNumberIndex = 20;
    Open(page, 824);
    EXPECT_EQ(c.GetEntries(kBlockNumber).size(), 32);
    EXPECT_EQ(c.GetText(kBlockNumber), QStringLiteral("I20"));
    c.SetCurSel(kBlockType, 1);
    page.OnBlockTypeChange(c);
    EXPECT_EQ(c.GetEntries(kBlockNumber).size(), 16);
    EXPECT_EQ(c.GetEntries(kBlockNumber).last(), QStringLiteral("Q15"));
    EXPECT_EQ(c.GetText(kBlockNumber), QStringLiteral("Q0"));

    // Station to diagnostic and back resets the three indexes.
    CWIFIData round;
    round.m_nWifiId = 4;
    round.m_nBlockTypeIndex = 1;
    round.m_nBlockNumberIndex = 9;
    c = CControlTable();
    Open(round, 824);
    c.SetCheck(kStation, 0);
    c.SetCheck(kDiagnostic, 1);
    round.OnSource(c, CWIFIData::kSourceDiagnostic);
    c.SetCheck(kDiagnostic, 0);
    c.SetCheck(kStation, 1);
    round.OnSource(c, CWIFIData::kSourceStation);
    EXPECT_EQ(c.GetText(kWifiId), QStringLiteral("1"));
    EXPECT_EQ(c.GetText(kBlockType), QStringLiteral("Input"));
    EXPECT_EQ(c.GetText(kBlockNumber), QStringLiteral("I0"));
    ASSERT_TRUE(Ok(round));
    EXPECT_EQ(round.m_nSource, 0);
    EXPECT_EQ(round.m_nWifiId, 0);
    EXPECT_EQ(round.m_nBlockTypeIndex, 0);
    EXPECT_EQ(round.m_nBlockNumberIndex, 0);

    // Indexes outside their lists show nothing and stay.
    CWIFIData bad;
    bad.m_nWifiId = 9;
    bad.m_nBlockTypeIndex = 4;
    bad.m_nBlockNumberIndex = 40;
    c = CControlTable();
    Open(bad, 826);
    EXPECT_EQ(c.GetCurSel(kWifiId), -1);
    EXPECT_EQ(c.GetCurSel(kBlockType), -1);
    EXPECT_TRUE(c.GetEntries(kBlockNumber).isEmpty());
    ASSERT_TRUE(Ok(bad));
    EXPECT_EQ(bad.m_nWifiId, 9);
    EXPECT_EQ(bad.m_nBlockTypeIndex, 4);
    EXPECT_EQ(bad.m_nBlockNumberIndex, 40);
}

// ---- The family mapping through the bridge

// A sheet with the communication pages, run through the page as the
// modal sheet runs it, with a scripted user between open and OK.
class CommSheet : public IBlockSheet {
public:
    using User = std::function<bool(CommSheet& sheet)>;
    CommSheet(int nType, const CDorvaDoc& doc, User user) : m_user(std::move(user)) {
        if (nType == 813 || nType == 814) m_pPage = std::make_unique<CModbusPropPageData>();
        if (nType >= 824 && nType <= 827) m_pPage = std::make_unique<CWIFIData>();
        if (nType == 855) m_pPage = std::make_unique<CUDCData>();
        if (m_pPage) {
            m_pPage->m_nType = nType;
            m_pPage->m_context = {&doc, false};
        }
    }
    QString& CommentText() override { return m_strComment; }
    CParamPageData* TypePage() override { return m_pPage.get(); }
    SimulationPageData* SimulationPage() override { return nullptr; }
    void SetBlockNumber(int) override {}
    bool DoModal() override {
        auto* pModbus = dynamic_cast<CModbusPropPageData*>(m_pPage.get());
        auto* pUdc = dynamic_cast<CUDCData*>(m_pPage.get());
        auto* pWifi = dynamic_cast<CWIFIData*>(m_pPage.get());
        if (pModbus) pModbus->FillTemplateLists(controls);
        if (pUdc) pUdc->FillTemplateLists(controls);
        CDataExchange load(controls, false);
        m_pPage->DoDataExchange(load);
        if (pModbus) pModbus->OnInitDialog(controls, {});
        if (pUdc) pUdc->OnInitDialog(controls, {});
        if (pWifi) pWifi->OnInitDialog(controls);
        if (!m_user(*this)) return false;
        CDataExchange save(controls, true, &ui);
        m_pPage->DoDataExchange(save);
        if (save.Failed()) return false;
        m_pPage->OnOK();
        return true;
    }
    template <class T>
    T& Page() {
        return dynamic_cast<T&>(*m_pPage);
    }

    CControlTable controls;
    ScriptedUiServices ui;

private:
    QString m_strComment;
    std::unique_ptr<CParamPageData> m_pPage;
    User m_user;
};

class CommBridgeTest : public BridgeTest {
protected:
    // The bridge's handle on a sheet the test keeps.
    class Ref : public IBlockSheet {
    public:
        explicit Ref(CommSheet& sheet) : m_sheet(sheet) {}
        QString& CommentText() override { return m_sheet.CommentText(); }
        CParamPageData* TypePage() override { return m_sheet.TypePage(); }
        SimulationPageData* SimulationPage() override { return nullptr; }
        void SetBlockNumber(int) override {}
        bool DoModal() override { return m_sheet.DoModal(); }

    private:
        CommSheet& m_sheet;
    };
    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString&) override {
        commSheets.push_back(std::make_unique<CommSheet>(nType, doc, commUser));
        pCommSheet = commSheets.back().get();
        return std::make_unique<Ref>(*pCommSheet);
    }
    CommSheet::User commUser = [](CommSheet&) { return true; };
    std::vector<std::unique_ptr<CommSheet>> commSheets;
    CommSheet* pCommSheet = nullptr;
};

TEST_F(CommBridgeTest, OkUnchangedKeepsTheBytesAndTakesOneSnapshotCancelNone) {
    doc.m_hardware.wHardwareType = 0x5188;
    for (int nType : {813, 814, 824, 825, 826, 827, 855}) {
        SCOPED_TRACE(nType);
        CBlockObj* pBlock = Add(nType);
        pBlock->m_strComment = QStringLiteral("link");
        pBlock->m_strName = QStringLiteral("COM");
        // The Modbus page computes its function code and data words at the first OK.
        commUser = [](CommSheet&) { return true; };
        bridge.OpenBlockProperties(*pBlock);
        const QByteArray before = doc.StoreFileBytes();
        const int nSnapshots = Snapshots();

        commUser = [](CommSheet&) { return false; };
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_EQ(Snapshots(), nSnapshots) << "Cancel takes no snapshot";

        commUser = [](CommSheet&) { return true; };
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_EQ(Snapshots(), nSnapshots + 1);
        EXPECT_TRUE(doc.StoreFileBytes() == before);
        EXPECT_EQ(pCommSheet->CommentText(), QStringLiteral("link"));
        EXPECT_EQ(pBlock->m_strName, QStringLiteral("COM"));
    }
}

TEST_F(CommBridgeTest, ModbusFieldsGoBothWays) {
    auto* pMw = dynamic_cast<CBlockMW*>(Add(814));
    ASSERT_TRUE(pMw);
    pMw->m_nPar10 = 250;
    pMw->m_bySlave = 17;
    pMw->m_nPort = 2;
    pMw->m_byFunction = 16;
    pMw->m_byCommand = 0;
    pMw->m_wRegister = 40001;
    pMw->m_wCount = 2;
    pMw->m_byWriteMode = 1;
    pMw->m_strValue1 = QStringLiteral("BEEF");
    pMw->m_strValue2 = QStringLiteral("7");
    commUser = [](CommSheet& sheet) {
        auto& page = sheet.Page<CModbusPropPageData>();
        EXPECT_EQ(sheet.controls.GetText(kCycle), QStringLiteral("250"));
        EXPECT_EQ(sheet.controls.GetText(kSlave), QStringLiteral("17"));
        EXPECT_EQ(sheet.controls.GetText(kPort), QStringLiteral("COM2(RS485)"));
        EXPECT_EQ(sheet.controls.GetText(kCommand), QStringLiteral("16 Write Multiple Registers"));
        EXPECT_EQ(sheet.controls.GetText(kRegister), QStringLiteral("40001"));
        EXPECT_EQ(sheet.controls.GetCheck(kManual), 1);
        EXPECT_EQ(page.m_nCommand, 3);
        sheet.controls.SetText(kValue2, QStringLiteral("1234"));
        return true;
    };
    bridge.OpenBlockProperties(*pMw);
    EXPECT_EQ(pMw->m_byCommand, 3);
    EXPECT_EQ(pMw->m_byFunction, 16);
    EXPECT_EQ(pMw->m_wData1, 0xBEEF);
    EXPECT_EQ(pMw->m_wData2, 0x1234);
    EXPECT_EQ(pMw->m_strValue2, QStringLiteral("1234"));
    EXPECT_EQ(pMw->m_nPar10, 250);
    EXPECT_EQ(pMw->m_bySlave, 17);
    EXPECT_EQ(pMw->m_nPort, 2);
    EXPECT_EQ(pMw->m_wRegister, 40001);
    EXPECT_EQ(pMw->m_byWriteMode, 1);

    // A damaged text is refused: nothing changes, no snapshot.
    pMw->m_strValue1 = QStringLiteral("12G4");
    const int nSnapshots = Snapshots();
    commUser = [](CommSheet&) { return true; };
    bridge.OpenBlockProperties(*pMw);
    EXPECT_EQ(Snapshots(), nSnapshots);
    EXPECT_EQ(pMw->m_strValue1, QStringLiteral("12G4"));
    ASSERT_EQ(pCommSheet->ui.messages.size(), 1u);
    EXPECT_EQ(pCommSheet->ui.messages[0].strText, QStringLiteral("Number(Hex) between 0x0000 and 0xFFFF"));
}

TEST_F(CommBridgeTest, UdcShowsCharactersInHexAndKeepsTheParsedBytes) {
    CBlockObj* pUdc = Add(855);
    pUdc->m_nPar9 = 0x02;   // transmit start
    pUdc->m_nPar14 = 0x0D;  // transmit end
    pUdc->m_nPar8 = 0xAB;   // receive start
    pUdc->m_nPar13 = 0;     // receive end
    pUdc->m_nPar4 = 1;
    pUdc->m_nPar17 = 1;
    pUdc->m_nPar19 = 1;
    pUdc->m_nPar5 = 20;
    pUdc->m_nPar21 = 3;
    pUdc->m_nPar20 = 5;
    pUdc->m_nPar6 = 100;
    pUdc->m_nPar15 = 1;
    commUser = [](CommSheet& sheet) {
        using namespace UdcControl;
        EXPECT_EQ(sheet.controls.GetText(kTxStart), QStringLiteral("2"));
        EXPECT_EQ(sheet.controls.GetText(kTxEnd), QStringLiteral("D"));
        EXPECT_EQ(sheet.controls.GetText(kRxStart), QStringLiteral("AB"));
        EXPECT_EQ(sheet.controls.GetText(kRxEnd), QStringLiteral("0"));
        EXPECT_TRUE(sheet.controls.IsControlEnabled(kTxStart));
        EXPECT_FALSE(sheet.controls.IsControlEnabled(kTxEnd));
        EXPECT_EQ(sheet.controls.GetText(kTxArea), QStringLiteral("AQ"));
        sheet.controls.SetCheck(kRxEndOn, 1);
        sheet.Page<CUDCData>().OnParamChange(sheet.controls, kRxEndOn);
        sheet.controls.Type(kRxEnd, QStringLiteral("a"));
        sheet.Page<CUDCData>().OnParamChange(sheet.controls, kRxEnd);
        return true;
    };
    bridge.OpenBlockProperties(*pUdc);
    EXPECT_EQ(pUdc->m_nPar9, 2);
    EXPECT_EQ(pUdc->m_nPar14, 13);
    EXPECT_EQ(pUdc->m_nPar8, 0xAB);
    EXPECT_EQ(pUdc->m_nPar13, 10);
    EXPECT_EQ(pUdc->m_nPar3, 1) << "receive end on";
    EXPECT_EQ(pUdc->m_nPar19, 1);
    EXPECT_EQ(pUdc->m_nPar5, 20);
    EXPECT_EQ(pUdc->m_nPar21, 3);
    EXPECT_EQ(pUdc->m_nPar20, 5);
    EXPECT_EQ(pUdc->m_nPar6, 100);
    EXPECT_EQ(pUdc->m_nPar15, 1);
}

TEST_F(CommBridgeTest, WifiWordsGoBothWays) {
    auto* pWifi = dynamic_cast<CBlockWIFI*>(Add(826));
    ASSERT_TRUE(pWifi);
    pWifi->m_nMode = 0;
    pWifi->m_nWifiId = 6;
    pWifi->m_nBlockType = 1;
    pWifi->m_nBlockNumber = 3;
    commUser = [](CommSheet& sheet) {
        using namespace WifiControl;
        EXPECT_EQ(sheet.controls.GetText(kWifiId), QStringLiteral("7"));
        EXPECT_EQ(sheet.controls.GetText(kBlockNumber), QStringLiteral("AQ3"));
        sheet.controls.SetCurSel(kBlockType, 0);
        sheet.Page<CWIFIData>().OnBlockTypeChange(sheet.controls);
        sheet.controls.SetCurSel(kBlockNumber, 7);
        return true;
    };
    bridge.OpenBlockProperties(*pWifi);
    EXPECT_EQ(pWifi->m_nMode, 0);
    EXPECT_EQ(pWifi->m_nWifiId, 6);
    EXPECT_EQ(pWifi->m_nBlockType, 0);
    EXPECT_EQ(pWifi->m_nBlockNumber, 7);
}

TEST_F(CommBridgeTest, ApplyRecordsCarryWhatTheUdcAndWifiPagesHold) {
    CBlockObj* pUdc = Add(855);
    CommSheet udc(855, doc, [](CommSheet& sheet) {
        using namespace UdcControl;
        sheet.controls.SetCheck(kTxStartOn, 1);
        sheet.Page<CUDCData>().OnParamChange(sheet.controls, kTxStartOn);
        sheet.controls.Type(kTxStart, QStringLiteral("1F"));
        sheet.Page<CUDCData>().OnParamChange(sheet.controls, kTxStart);
        sheet.controls.SetText(UdcControl::kCycle, QStringLiteral("40"));
        return true;
    });
    families.Find(*pUdc)->pMapping->Fill(*pUdc, udc, doc, true);
    ASSERT_TRUE(udc.DoModal());
    ApplyOutcome out =
        ApplyRecord::Build({udc, 855, pUdc->m_nNumber, doc, families.Find(*pUdc)->pMapping.get()});
    const auto* pGeneral = std::get_if<GeneralBlockParams>(&out.record);
    ASSERT_TRUE(pGeneral);
    EXPECT_EQ(pGeneral->nP10, 0x1F);
    EXPECT_EQ(pGeneral->nP5, 1);
    EXPECT_EQ(pGeneral->nP11, 40);
    EXPECT_EQ(pGeneral->nP22, 1);

    auto* pWifi = dynamic_cast<CBlockWIFI*>(Add(824));
    ASSERT_TRUE(pWifi);
    pWifi->m_strName = QStringLiteral("LINK");
    CommSheet wifi(824, doc, [](CommSheet& sheet) {
        using namespace WifiControl;
        sheet.controls.SetCheck(kStation, 0);
        sheet.controls.SetCheck(kVm, 1);
        sheet.Page<CWIFIData>().OnSource(sheet.controls, CWIFIData::kSourceVm);
        sheet.controls.SetCurSel(kWifiId, 5);
        sheet.controls.SetCurSel(kBlockNumber, 30);
        return true;
    });
    families.Find(*pWifi)->pMapping->Fill(*pWifi, wifi, doc, true);
    ASSERT_TRUE(wifi.DoModal());
    out = ApplyRecord::Build({wifi, 824, pWifi->m_nNumber, doc, families.Find(*pWifi)->pMapping.get()});
    const auto* pMisc = std::get_if<MiscBlockParams>(&out.record);
    ASSERT_TRUE(pMisc);
    EXPECT_EQ(pMisc->strName, QStringLiteral("LINK"));
    EXPECT_EQ(pMisc->nPriority, 1);
    EXPECT_EQ(pMisc->nWifiId, 5);
    EXPECT_EQ(pMisc->nWifiBlockType, 0);
    EXPECT_EQ(pMisc->nWifiBlockNumber, 30);
}

}  // namespace
