// The project Properties sheet: copy in and back, the General, Parameter and
// Protect pages' rules, and the sheet in the running frame.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/comsetting.h"
#include "app/comsettingdata.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/propertiescopy.h"
#include "app/propertiespages.h"
#include "app/propertiespagesdata.h"
#include "app/propertiespropsh.h"
#include "app/scripteduiservices.h"
#include "app/selecthardware.h"
#include "app/selecthardwaredata.h"
#include "app/startupbmp.h"
#include "app/startupbmpdata.h"
#include "blocks/blockregistration.h"
#include "image/logobitmap.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/comment.h"
#include "pages/commentdata.h"
#include "pages/dataexchange.h"
#include "platform/commandids.h"
#include "tipprobe.h"

namespace {
struct PageSet {
    CGeneralData general;
    CCommentData comment;
    CParameterData parameter;
    CProtectData protect;
    std::array<CComSettingData, 3> ports;
    CStartUpBmpData lcd;
    CSelectHardwareData hardware;
    PropertiesPages Pages() {
        return {general, comment, parameter, protect, {ports[0], ports[1], ports[2]}, lcd, hardware};
    }
};

void FillDocument(CDorvaDoc& doc, uint16_t wHardware) {
    doc.m_hardware.wHardwareType = wHardware;
    for (int i = 0; i < 10; ++i) doc.m_strProperty[i] = QStringLiteral("P%1").arg(i);
    doc.m_bPropertiesOnNew = 0;
    doc.m_strPropertyNote = QStringLiteral("note");
    doc.m_strProgramName = QStringLiteral("PUMP1");
    doc.m_strPassword = QStringLiteral("SECRET");
    doc.m_nRD = 2;
    doc.m_nRDValue = 7000;
    doc.m_nPR = 1;
    doc.m_nHT = 70;
    doc.m_nLT = -5;
    doc.m_nSetting1 = 1;
    doc.m_nSetting2 = 2;
    doc.m_nSetting3 = 3;
    doc.m_nSetting4 = 4;
    doc.m_nSetting5 = 1;
    doc.m_nSetting6 = 1;
    doc.m_ports[0].nBaudIndex = 12;
    doc.m_ports[1].nBaudIndex = 9;
}

// Loads a page's members into a control table, as a page's window does.
void Load(CParamPageData& page, CControlTable& controls) {
    CDataExchange dx(controls, false);
    page.DoDataExchange(dx);
}
// Saves with validation; the message shown, empty when the exchange passed.
QString Save(CParamPageData& page, CControlTable& controls, ScriptedUiServices& ui) {
    ui.messages.clear();
    CDataExchange dx(controls, true, &ui);
    page.DoDataExchange(dx);
    if (!dx.Failed()) return {};
    return ui.messages.empty() ? QStringLiteral("(failed)") : ui.messages.back().strText;
}
}  // namespace

TEST(PropertiesCopy, RoundTripKeepsEveryFieldOnTheNewerSeries) {
    CDorvaDoc doc;
    FillDocument(doc, 0x6188);
    const auto portsBefore = doc.m_ports;
    PageSet pages;
    CopyPropertiesIn(doc, pages.Pages());
    EXPECT_EQ(pages.general.m_strTexts[0], QStringLiteral("P0"));
    EXPECT_EQ(pages.general.m_strTexts[5], QStringLiteral("P5"));
    EXPECT_EQ(pages.general.m_strVersion[0], QStringLiteral("P7"));  // the logo path (6) lies between
    EXPECT_EQ(pages.parameter.m_nAi0Range, 1);
    EXPECT_EQ(pages.protect.m_nHigh, 70);
    EXPECT_EQ(pages.ports[0].m_nBaud, 12);
    EXPECT_TRUE(pages.ports[2].m_bNewerSeries);
    EXPECT_EQ(pages.lcd.m_strLogoPath, QStringLiteral("P6"));
    EXPECT_EQ(pages.lcd.m_nLanguage, 1);
    EXPECT_EQ(pages.lcd.m_nBacklight, 4);
    EXPECT_EQ(pages.hardware.m_pDoc, &doc);

    pages.general.m_strTexts[1] = QStringLiteral("Plant");
    pages.lcd.m_strLogoPath = QStringLiteral("/logos/new.bmp");
    pages.lcd.m_nContrast = 7;
    pages.lcd.m_bInvert = 1;
    pages.parameter.m_nAi1Range = 0;
    g_bPropertiesOnNew = true;
    CopyPropertiesBack(doc, pages.Pages(), false);
    EXPECT_EQ(doc.m_strProperty[1], QStringLiteral("Plant"));
    EXPECT_EQ(doc.m_strProperty[6], QStringLiteral("/logos/new.bmp"));
    EXPECT_EQ(doc.m_nSetting3, 7);
    EXPECT_EQ(doc.m_bInvertLogo, 1);
    EXPECT_EQ(doc.m_strProperty[9], QStringLiteral("P9"));
    EXPECT_FALSE(g_bPropertiesOnNew);
    EXPECT_EQ(doc.m_strPassword, QStringLiteral("SECRET"));
    EXPECT_EQ(doc.m_nRD, 2);
    EXPECT_EQ(doc.m_nRDValue, 7000);
    EXPECT_EQ(doc.m_nSetting6, 0);
    EXPECT_EQ(doc.m_nSetting1, 1);
    EXPECT_EQ(doc.m_ports, portsBefore);  // 921600 baud stays on the newer series
    g_bPropertiesOnNew = true;
}

TEST(PropertiesCopy, OlderSeriesTakesBacklightAndTenBaudRates) {
    CDorvaDoc doc;
    FillDocument(doc, 0x3188);
    PageSet pages;
    CopyPropertiesIn(doc, pages.Pages());
    EXPECT_EQ(pages.parameter.m_nAi0Range, 0);  // page default: not copied on the older series
    EXPECT_FALSE(pages.parameter.m_bNewerSeries);
    pages.parameter.m_nAi0Range = 1;
    pages.parameter.m_nAi1Range = 0;
    CopyPropertiesBack(doc, pages.Pages(), true);
    EXPECT_EQ(doc.m_nSetting1, 4);
    EXPECT_EQ(doc.m_nSetting2, 4);
    EXPECT_EQ(doc.m_nSetting3, 4);
    EXPECT_EQ(doc.m_nSetting5, 1);
    EXPECT_EQ(doc.m_nSetting6, 1);
    EXPECT_EQ(doc.m_ports[0].nBaudIndex, 3);
    EXPECT_EQ(doc.m_ports[1].nBaudIndex, 9);
    g_bPropertiesOnNew = true;
}

TEST(PropertiesCopy, HardwareChangedToAnOlderSeriesInTheSameSheet) {
    CDorvaDoc doc;
    FillDocument(doc, 0x5188);
    doc.m_ports[2].nBaudIndex = 11;
    doc.m_ports[2].nSpare = 77;
    PageSet pages;
    CopyPropertiesIn(doc, pages.Pages());
    EXPECT_EQ(pages.lcd.m_nContrast, 3);
    doc.m_hardware.wHardwareType = 0x2188;  // what the Hardware page's OK does first
    CopyPropertiesBack(doc, pages.Pages(), false);
    EXPECT_EQ(doc.m_ports[0].nBaudIndex, 3);  // 921600
    EXPECT_EQ(doc.m_ports[2].nBaudIndex, 3);  // 460800
    EXPECT_EQ(doc.m_ports[2].nSpare, 77);     // not the page's
    EXPECT_EQ(doc.m_nSetting1, 4);            // the backlight, whatever the page held
    EXPECT_EQ(doc.m_nSetting5, 1);            // the AI range types stay
    g_bPropertiesOnNew = true;
}

TEST(ParameterPage, PasswordCases) {
    struct Case {
        const char* pszName;
        const char* pszDocPassword;
        const char* pszCurrent;
        const char* pszNew;
        const char* pszRepeat;
        const char* pszMessage;  // empty: accepted
        const char* pszResult;   // the resulting password after OK
    };
    const Case cases[] = {
        {"no password, set one", "", "", "ABC", "ABC", "", "ABC"},
        {"kept when all empty", "SECRET", "", "", "", "", "SECRET"},
        {"wrong current", "SECRET", "SECRXT", "", "", "The old password is wrong!", ""},
        {"new without current", "SECRET", "", "NEW", "NEW", "The old password is wrong!", ""},
        {"case-sensitive", "SECRET", "secret", "", "", "The old password is wrong!", ""},
        {"mismatch", "SECRET", "SECRET", "ONE", "TWO", "The new passwords are not identical!", ""},
        {"removed", "SECRET", "SECRET", "", "", "", ""},
        {"changed", "SECRET", "SECRET", "NEW", "NEW", "", "NEW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ScriptedUiServices ui;
        CParameterData page;
        page.m_strCurrentPassword = page.m_strDocPassword = QString::fromLatin1(c.pszDocPassword);
        CControlTable controls;
        Load(page, controls);
        page.InitControls(controls);
        EXPECT_TRUE(controls.GetText(ParameterControl::kCurrentPassword).isEmpty());  // never shown
        EXPECT_EQ(controls.IsControlEnabled(ParameterControl::kCurrentPassword), *c.pszDocPassword != 0);
        EXPECT_EQ(controls.Limit(ParameterControl::kNewPassword), 8);
        controls.SetText(ParameterControl::kCurrentPassword, QString::fromLatin1(c.pszCurrent));
        controls.SetText(ParameterControl::kNewPassword, QString::fromLatin1(c.pszNew));
        controls.SetText(ParameterControl::kRepeatPassword, QString::fromLatin1(c.pszRepeat));
        const QString strMessage = Save(page, controls, ui);
        EXPECT_EQ(strMessage, QString::fromLatin1(c.pszMessage));
        if (!strMessage.isEmpty()) {
            EXPECT_EQ(ui.messages.back().icon, MsgIcon::stop);
            EXPECT_FALSE(strMessage.contains(QString::fromLatin1(c.pszDocPassword)));
            continue;
        }
        page.OnOK(controls);
        EXPECT_EQ(page.m_strCurrentPassword, QString::fromLatin1(c.pszResult));
        EXPECT_TRUE(controls.GetText(ParameterControl::kNewPassword).isEmpty());
        EXPECT_TRUE(controls.GetText(ParameterControl::kRepeatPassword).isEmpty());
    }
}

TEST(ParameterPage, CharacterChecksCutAtTheFirstRefusedCharacter) {
    ScriptedUiServices ui;
    QString strText = QStringLiteral("ab1c");
    EXPECT_TRUE(CParameterData::CheckPasswordText(strText, &ui));
    EXPECT_EQ(strText, QStringLiteral("AB"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Every character of the password must be A - Z"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::information);
    EXPECT_FALSE(CParameterData::CheckPasswordText(strText, &ui));  // putting it back passes

    strText = QStringLiteral("pump_2x");
    EXPECT_TRUE(CParameterData::CheckProgramNameText(strText, &ui));
    EXPECT_EQ(strText, QStringLiteral("PUMP"));
    EXPECT_EQ(ui.messages.back().strText,
              QStringLiteral("Every character of the password must be A - Z, 0 - 9"));
    strText = QStringLiteral("LINE42");
    EXPECT_FALSE(CParameterData::CheckProgramNameText(strText, &ui));
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST(ParameterPage, SynchronizingTimeAndNameBounds) {
    const std::pair<const char*, bool> cases[] = {
        {"999", false}, {"1000", true}, {"3600000", true}, {"3600001", false}, {"abc", false}};
    for (const auto& [pszTime, bAccepted] : cases) {
        SCOPED_TRACE(pszTime);
        ScriptedUiServices ui;
        CParameterData page;
        CControlTable controls;
        Load(page, controls);
        controls.SetText(ParameterControl::kSyncTime, QString::fromLatin1(pszTime));
        EXPECT_EQ(Save(page, controls, ui).isEmpty(), bAccepted);
        if (bAccepted) {
            EXPECT_EQ(page.m_nSyncTime, QString::fromLatin1(pszTime).toInt());
        }
    }
    ScriptedUiServices ui;
    CParameterData page;
    page.m_strProgramName = QStringLiteral("ABCDEFGHIJKLMN");  // 14 characters from a damaged file
    CControlTable controls;
    Load(page, controls);
    EXPECT_EQ(controls.Limit(ParameterControl::kProgramName), 13);
    EXPECT_FALSE(Save(page, controls, ui).isEmpty());
}

TEST(ParameterPage, AnalogGroupsOnlyOnTheNewerSeries) {
    for (bool bNewer : {false, true}) {
        CParameterData page;
        page.m_bNewerSeries = bNewer;
        page.m_bKeepLast = 1;
        CControlTable controls;
        Load(page, controls);
        page.InitControls(controls);
        EXPECT_EQ(controls.IsControlVisible(ParameterControl::kInputRangeGroup), bNewer);
        EXPECT_EQ(controls.IsControlVisible(ParameterControl::kAi1Range), bNewer);
        if (!bNewer) continue;
        EXPECT_EQ(controls.GetCheck(ParameterControl::kKeepLast), 1);
        EXPECT_FALSE(controls.IsControlEnabled(ParameterControl::kFixedValueButton));
        controls.SetCheck(ParameterControl::kKeepLast, 0);
        page.OnOK(controls);
        EXPECT_EQ(page.m_bKeepLast, 0);
    }
}

TEST(ProtectPage, PointsAndClamping) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"90", "90", true}, {"10", "20", false}, {"-32768", "-32768", true}, {"x", "0", false}};
    for (const auto& [pszHigh, pszLow, bAccepted] : cases) {
        SCOPED_TRACE(pszHigh);
        ScriptedUiServices ui;
        CProtectData page;
        CControlTable controls;
        Load(page, controls);
        controls.SetText(ProtectControl::kHigh, QString::fromLatin1(pszHigh));
        controls.SetText(ProtectControl::kLow, QString::fromLatin1(pszLow));
        const QString strMessage = Save(page, controls, ui);
        EXPECT_EQ(strMessage.isEmpty(), bAccepted) << qPrintable(strMessage);
    }
    ScriptedUiServices ui;
    CProtectData page;
    CControlTable controls;
    Load(page, controls);
    controls.SetText(ProtectControl::kHigh, QStringLiteral("10"));
    controls.SetText(ProtectControl::kLow, QStringLiteral("20"));
    EXPECT_EQ(
        Save(page, controls, ui),
        QStringLiteral("Temperature Protect point : Field High value must greater or equal than Field Low "
                       "value!"));
    EXPECT_EQ(CProtectData::ClampPointText(QStringLiteral("40000")), QStringLiteral("32767"));
    EXPECT_EQ(CProtectData::ClampPointText(QStringLiteral("-99999")), QStringLiteral("-32768"));
    EXPECT_EQ(CProtectData::ClampPointText(QStringLiteral("-")), QStringLiteral("-"));
}

// A serial-port page over a control table, opened as the sheet opens it.
struct PortPage {
    CComSettingData page;
    CControlTable controls;
    explicit PortPage(bool bNewer, const ComPortRecord& record = {}) {
        page.m_bNewerSeries = bNewer;
        page.LoadRecord(record);
        Load(page, controls);
        page.InitControls(controls);
    }
    void Choose(int nId, const QString& strEntry) {
        const qsizetype nIndex = controls.GetEntries(nId).indexOf(strEntry);
        ASSERT_GE(nIndex, 0) << qPrintable(strEntry);
        controls.SetCurSel(nId, int(nIndex));
        if (nId == ComControl::kMode) page.OnModeChanged(controls);
        if (nId == ComControl::kProtocol) page.OnProtocolChanged(controls);
        if (nId == ComControl::kParity) page.OnParitySelected(controls);
    }
    QString Selected(int nId) const {
        const int nSel = controls.GetCurSel(nId);
        return nSel < 0 ? QString() : controls.GetEntries(nId)[nSel];
    }
    bool Shown(int nId) const { return controls.IsControlVisible(nId); }
};

TEST(ComSettingPage, AtpFixesTheLineAndHidesItAndSlaveShowsItAgain) {
    using namespace ComControl;
    ComPortRecord record;
    record.nMode = CComSettingData::kSlave;
    record.nAddress = 17;
    record.nBaudIndex = 5;
    record.nTimeout = 900;
    record.nDelay = 30;
    record.nRegisterOrder = 1;
    record.nProtocol = CComSettingData::kAsc;
    record.nParity = 1;
    record.nDataBits = 0;
    record.nStopBits = 1;
    PortPage port(true, record);
    EXPECT_EQ(port.Selected(kParity), QStringLiteral("Odd,7,2"));
    EXPECT_FALSE(port.controls.GetEntries(kProtocol).contains(QStringLiteral("UDC")));  // Slave

    port.Choose(kMode, QStringLiteral("ATP"));
    EXPECT_EQ(port.controls.GetText(kAddress), QStringLiteral("0"));
    EXPECT_EQ(port.Selected(kProtocol), QStringLiteral("RTU"));
    EXPECT_EQ(port.Selected(kBaud), QStringLiteral("115200"));
    EXPECT_EQ(port.Selected(kParity), QStringLiteral("None,8,1"));
    EXPECT_EQ(port.controls.GetText(kTimeout), QStringLiteral("200"));
    EXPECT_EQ(port.controls.GetText(kDelay), QStringLiteral("0"));
    EXPECT_EQ(port.Selected(kRegisterOrder), QStringLiteral("High Low"));
    for (int nId : {kAddress, kAddressLabel, kAddressHint, kProtocol, kBaud, kBaudUnit, kParity, kTimeout,
                    kTimeoutUnit, kDelay, kDelayLabel, kRegisterOrder, kRegisterOrderLabel})
        EXPECT_FALSE(port.Shown(nId)) << nId;
    for (int nId : {kMode, kModeLabel, kNote}) EXPECT_TRUE(port.Shown(nId)) << nId;

    port.Choose(kMode, QStringLiteral("Slave"));
    EXPECT_EQ(port.controls.GetText(kAddress), QStringLiteral("1"));
    for (int nId : {kAddress, kAddressHint, kProtocol, kBaud, kParity, kTimeout, kDelay, kRegisterOrder})
        EXPECT_TRUE(port.Shown(nId)) << nId;
    ScriptedUiServices ui;
    ASSERT_TRUE(Save(port.page, port.controls, ui).isEmpty());
    ComPortRecord stored;
    stored.nSpare = 5;
    port.page.StoreRecord(stored);
    EXPECT_EQ(stored.nMode, 0);
    EXPECT_EQ(stored.nAddress, 1);
    EXPECT_EQ(stored.nBaudIndex, 9);
    EXPECT_EQ(stored.nParityTextIndex, 0);
    EXPECT_EQ(std::tuple(stored.nParity, stored.nDataBits, stored.nStopBits), std::tuple(0, 1, 0));
    EXPECT_EQ(stored.nTimeout, 200);
    EXPECT_EQ(stored.nRegisterOrder, 0);
    EXPECT_EQ(stored.nSpare, 5);
}

TEST(ComSettingPage, UdcOnlyForANewerMasterAndRegisterOrderFollowsIt) {
    using namespace ComControl;
    ComPortRecord master;
    master.nMode = CComSettingData::kMaster;
    PortPage port(true, master);
    EXPECT_EQ(port.controls.GetEntries(kProtocol),
              (QStringList{QStringLiteral("RTU"), QStringLiteral("ASC"), QStringLiteral("UDC")}));
    EXPECT_FALSE(port.Shown(kAddress));
    port.Choose(kProtocol, QStringLiteral("UDC"));
    EXPECT_FALSE(port.Shown(kRegisterOrder));
    EXPECT_FALSE(port.Shown(kRegisterOrderLabel));
    port.Choose(kMode, QStringLiteral("Slave"));
    EXPECT_EQ(port.controls.GetEntries(kProtocol),
              (QStringList{QStringLiteral("RTU"), QStringLiteral("ASC")}));
    EXPECT_EQ(port.Selected(kProtocol), QStringLiteral("RTU"));
    EXPECT_TRUE(port.Shown(kRegisterOrder));

    PortPage older(false, master);
    EXPECT_FALSE(older.controls.GetEntries(kProtocol).contains(QStringLiteral("UDC")));
    EXPECT_EQ(older.controls.GetEntries(kBaud).size(), 10);
    EXPECT_EQ(older.controls.GetEntries(kBaud).back(), QStringLiteral("115200"));
}

TEST(ComSettingPage, ParityFollowsTheProtocolList) {
    using namespace ComControl;
    PortPage port(true);
    port.Choose(kProtocol, QStringLiteral("ASC"));
    port.Choose(kParity, QStringLiteral("Odd,7,2"));
    EXPECT_EQ(std::tuple(port.page.m_nParity, port.page.m_nDataBits, port.page.m_nStopBits),
              std::tuple(1, 0, 1));
    port.Choose(kProtocol, QStringLiteral("RTU"));  // no 7-bit entries there
    EXPECT_EQ(port.Selected(kParity), QStringLiteral("None,8,1"));
    EXPECT_EQ(std::tuple(port.page.m_nParity, port.page.m_nDataBits, port.page.m_nStopBits),
              std::tuple(0, 1, 0));
    port.Choose(kParity, QStringLiteral("Even,8,2"));
    port.Choose(kProtocol, QStringLiteral("ASC"));  // the entry is kept where the list has it
    EXPECT_EQ(port.Selected(kParity), QStringLiteral("Even,8,2"));
    EXPECT_EQ(port.page.m_nParityIndex, 9);
}

TEST(ComSettingPage, NumbersAreClampedOrRefused) {
    using Clamp = std::tuple<const char*, int, const char*>;
    for (const auto& [pszText, nMode, pszResult] :
         {Clamp{"", CComSettingData::kSlave, "1"}, Clamp{"300", CComSettingData::kSlave, "255"},
          Clamp{"0", CComSettingData::kMaster, "1"}, Clamp{"", CComSettingData::kAtp, ""},
          Clamp{"99999999999999999999999", CComSettingData::kSlave, "255"},
          Clamp{"42", CComSettingData::kSlave, "42"}}) {
        EXPECT_EQ(CComSettingData::ClampAddressText(QString::fromLatin1(pszText), nMode),
                  QString::fromLatin1(pszResult))
            << pszText;
    }
    EXPECT_EQ(CComSettingData::ClampDelayText(QStringLiteral("70000")), QStringLiteral("65535"));
    EXPECT_EQ(CComSettingData::ClampDelayText(QStringLiteral("")), QStringLiteral(""));

    for (const auto& [pszTimeout, bAccepted] : {std::pair{"150", false}, std::pair{"200", true},
                                                std::pair{"65535", true}, std::pair{"65536", false}}) {
        ScriptedUiServices ui;
        PortPage port(true);
        port.controls.SetText(ComControl::kTimeout, QString::fromLatin1(pszTimeout));
        EXPECT_EQ(Save(port.page, port.controls, ui).isEmpty(), bAccepted) << pszTimeout;
    }
}

TEST(ComSettingPage, DamagedRecordShowsTheNearestChoices) {
    using namespace ComControl;
    ComPortRecord damaged;
    damaged.nMode = 7;
    damaged.nProtocol = -3;
    damaged.nBaudIndex = 40;
    damaged.nRegisterOrder = 9;
    damaged.nParity = 12;
    PortPage port(false, damaged);
    EXPECT_EQ(port.Selected(kMode), QStringLiteral("ATP"));
    EXPECT_EQ(port.Selected(kProtocol), QStringLiteral("RTU"));
    EXPECT_EQ(port.Selected(kRegisterOrder), QStringLiteral("High Low"));
    ScriptedUiServices ui;
    EXPECT_TRUE(Save(port.page, port.controls, ui).isEmpty());
    PortPage slave(false, [] {
        ComPortRecord r;
        r.nBaudIndex = 40;
        r.nParity = 12;
        return r;
    }());
    EXPECT_EQ(slave.Selected(kBaud), QStringLiteral("115200"));
    EXPECT_EQ(slave.Selected(kParity), QStringLiteral("Even,8,1"));
}

TEST(LcdSettingPage, DisplaySettingsOnlyOnTheNewerSeries) {
    using namespace LcdControl;
    for (bool bNewer : {false, true}) {
        SCOPED_TRACE(bNewer);
        CStartUpBmpData page;
        page.m_bNewerSeries = bNewer;
        page.m_nLanguage = 6;
        page.m_nContrast = 20;  // damaged: the nearest step
        CControlTable controls;
        Load(page, controls);
        page.InitControls(controls);
        for (int nId :
             {kDisplayGroup, kLanguageLabel, kBacklightLabel, kLanguage, kLogoTime, kContrast, kBacklight})
            EXPECT_EQ(controls.IsControlVisible(nId), bNewer) << nId;
        EXPECT_EQ(controls.GetEntries(kLanguage).isEmpty(), !bNewer);
        EXPECT_FALSE(controls.IsControlVisible(kUploadNote));
        ScriptedUiServices ui;
        ASSERT_TRUE(Save(page, controls, ui).isEmpty());
        EXPECT_EQ(page.m_nLanguage, 6);
        EXPECT_EQ(page.m_nContrast, bNewer ? 7 : 20);
    }
    EXPECT_EQ(CStartUpBmpData::StoredPathExtension(QStringLiteral("/a/LOGO.Bmp")), QStringLiteral("BMP"));
    EXPECT_EQ(CStartUpBmpData::StoredPathExtension(QStringLiteral("/a/logo.dib")), QStringLiteral(".dib"));
}

class PropertiesSheet : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaApp> app;
    std::vector<int> startTabs;
    std::function<bool(CPropertiesPropSh&)> pfnScript;

    void SetUp() override {
        TestApplication();
        g_bPropertiesOnNew = false;
        app = std::make_unique<CDorvaApp>(&ui);
        app->ReadSettings({dir.filePath(QStringLiteral("VeltoEditor.ini")),
                           dir.filePath(QStringLiteral("Astro.Property")), dir.path()});
        ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
        Frame()->m_pfnRunPropertiesSheet = [this](CPropertiesPropSh& sheet) {
            sheet.show();
            QCoreApplication::processEvents();
            startTabs.push_back(sheet.Tabs()->currentIndex());
            const bool bOk = pfnScript ? pfnScript(sheet) : false;
            sheet.hide();
            return bOk;
        };
        app->OnFileNew();
        ASSERT_NE(Doc(), nullptr);
        Doc()->SetModifiedFlag(false);
    }
    void TearDown() override {
        app.reset();
        g_bPropertiesOnNew = true;
        g_bChineseUi = false;
        g_mapChineseText.clear();
    }
    CMainFrame* Frame() const { return app->MainFrame(); }
    CDorvaDoc* Doc() const { return app->ActiveDocument(); }
    static QLineEdit* Edit(CParamPage& page, int nId) { return qobject_cast<QLineEdit*>(page.Control(nId)); }
};

TEST_F(PropertiesSheet, StartPagesAndReset) {
    Frame()->m_nPropertiesStartPage = 2;
    Frame()->OnCommand(cmd::Properties);
    Frame()->m_nPropertiesStartPage = 1;  // a click on a series pane
    Frame()->OnCommand(cmd::Properties);
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(startTabs, (std::vector<int>{CPropertiesPropSh::kParameter, CPropertiesPropSh::kHardware,
                                           CPropertiesPropSh::kGeneral}));
    EXPECT_EQ(Frame()->m_nPropertiesStartPage, 0);
}

TEST_F(PropertiesSheet, HardwareTreeSwitchesOkAndChangesTheSeries) {
    RegisterBlockLibrary();
    Doc()->AddObject(CreateBlockByType(611, nullptr));  // a function key: not on the older series
    Doc()->SetModifiedFlag(false);
    pfnScript = [](CPropertiesPropSh& sheet) {
        CSelectHardware& hardware = sheet.Hardware();
        sheet.SetActivePage(CPropertiesPropSh::kHardware);
        EXPECT_EQ(hardware.SelectedItem(), 5);  // the document's own version item
        EXPECT_TRUE(sheet.OkButton()->isEnabled());
        hardware.SelectItem(1);
        EXPECT_FALSE(sheet.OkButton()->isEnabled());
        EXPECT_TRUE(
            hardware.GetText(HardwareControl::kResources).endsWith(QStringLiteral(": Not supported!")));
        hardware.OnDoubleClick();  // refused while OK is disabled
        EXPECT_TRUE(sheet.isVisible());
        hardware.SelectItem(8);  // a series item
        EXPECT_TRUE(hardware.GetText(HardwareControl::kResources).isEmpty());
        hardware.SelectItem(9);
        EXPECT_TRUE(sheet.OkButton()->isEnabled());
        hardware.OnDoubleClick();  // the sheet's OK
        return sheet.result() == QDialog::Accepted;
    };
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(Doc()->HardwareType(), 0x6188);
    EXPECT_EQ(g_wHardwareType, 0x6188);
    EXPECT_TRUE(Doc()->IsModified());
    g_wHardwareType = kDefaultHardwareType;
}

TEST_F(PropertiesSheet, PortsLogoAndOlderSeriesThroughTheSheet) {
    Doc()->m_ports[1].nBaudIndex = 12;
    const QString strLogo = dir.filePath(QStringLiteral("LOGO.BMP"));
    LogoBitmap().Write(strLogo);
    pfnScript = [&](CPropertiesPropSh& sheet) {
        sheet.SetActivePage(CPropertiesPropSh::kCom0);
        CComSetting& port = sheet.Port(0);
        port.SetCurSel(ComControl::kMode, CComSettingData::kAtp);
        port.Page().OnModeChanged(port);
        EXPECT_TRUE(port.Control(ComControl::kBaud)->isHidden());
        sheet.SetActivePage(CPropertiesPropSh::kLcdSetting);
        CStartUpBmp& lcd = sheet.LcdSetting();
        EXPECT_FALSE(lcd.Control(LcdControl::kLanguage)->isHidden());
        ui.openAnswers.push_back({dir.filePath(QStringLiteral("missing.dib"))});
        lcd.OnOpen();
        EXPECT_EQ(ui.messages.back().strText,
                  dir.filePath(QStringLiteral("missing.dib")) +
                      QStringLiteral(" is not a valid bitmap file or File not Found!"));
        ui.openAnswers.push_back({strLogo});
        lcd.OnOpen();
        EXPECT_FALSE(lcd.Preview().isNull());
        EXPECT_EQ(lcd.GetText(LcdControl::kLogoPath), strLogo);
        sheet.SetActivePage(CPropertiesPropSh::kHardware);
        sheet.Hardware().SelectItem(3);  // Brenn
        sheet.OnOK();
        return sheet.result() == QDialog::Accepted;
    };
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(Doc()->HardwareType(), 0x2188);
    EXPECT_EQ(Doc()->m_ports[0].nMode, CComSettingData::kAtp);
    EXPECT_EQ(Doc()->m_ports[0].nBaudIndex, 9);
    EXPECT_EQ(Doc()->m_ports[1].nBaudIndex, 3);  // 921600 is no older-series rate
    EXPECT_EQ(Doc()->m_strProperty[6], strLogo);
    EXPECT_EQ(Doc()->m_nSetting1, Doc()->m_nSetting4);
    EXPECT_EQ(ui.messages.size(), 1u);
    g_wHardwareType = kDefaultHardwareType;
}

TEST_F(PropertiesSheet, CancelLeavesTheDocumentUnchanged) {
    const QByteArray before = Doc()->StoreFileBytes();
    pfnScript = [](CPropertiesPropSh& sheet) {
        Edit(sheet.General(), GeneralControl::kCreator)->setText(QStringLiteral("someone"));
        sheet.SetActivePage(CPropertiesPropSh::kParameter);
        Edit(sheet.Parameter(), ParameterControl::kProgramName)->setText(QStringLiteral("NEWNAME"));
        sheet.SetActivePage(CPropertiesPropSh::kCom2);
        Edit(sheet.Port(2), ComControl::kDelay)->setText(QStringLiteral("700"));
        sheet.SetActivePage(CPropertiesPropSh::kHardware);
        sheet.Hardware().SelectItem(1);
        return false;
    };
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(Doc()->StoreFileBytes(), before);
    EXPECT_EQ(Doc()->HardwareType(), kDefaultHardwareType);
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(PropertiesSheet, OkStoresAndMarksModified) {
    pfnScript = [](CPropertiesPropSh& sheet) {
        Edit(sheet.General(), GeneralControl::kCreator)->setText(QStringLiteral("someone"));
        sheet.SetActivePage(CPropertiesPropSh::kParameter);
        QLineEdit* pName = Edit(sheet.Parameter(), ParameterControl::kProgramName);
        pName->setText(QStringLiteral("line_2"));  // typed: capitals, cut at the underscore
        EXPECT_EQ(pName->text(), QStringLiteral("LINE"));
        Edit(sheet.Parameter(), ParameterControl::kNewPassword)->setText(QStringLiteral("abc"));
        Edit(sheet.Parameter(), ParameterControl::kRepeatPassword)->setText(QStringLiteral("ABC"));
        sheet.OnOK();
        return sheet.result() == QDialog::Accepted;
    };
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(Doc()->m_strProperty[0], QStringLiteral("someone"));
    EXPECT_EQ(Doc()->m_strProgramName, QStringLiteral("LINE"));
    EXPECT_EQ(Doc()->m_strPassword, QStringLiteral("ABC"));
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(ui.messages.size(), 1u);  // the underscore, once
}

TEST_F(PropertiesSheet, FailedCheckKeepsThePageActive) {
    pfnScript = [](CPropertiesPropSh& sheet) {
        sheet.SetActivePage(CPropertiesPropSh::kProtect);
        Edit(sheet.Protect(), ProtectControl::kHigh)->setText(QStringLiteral("40000"));
        EXPECT_EQ(Edit(sheet.Protect(), ProtectControl::kHigh)->text(), QStringLiteral("32767"));
        Edit(sheet.Protect(), ProtectControl::kHigh)->setText(QStringLiteral("10"));
        Edit(sheet.Protect(), ProtectControl::kLow)->setText(QStringLiteral("20"));
        sheet.SetActivePage(CPropertiesPropSh::kGeneral);
        EXPECT_EQ(sheet.Tabs()->currentIndex(), CPropertiesPropSh::kProtect);
        sheet.OnOK();
        EXPECT_TRUE(sheet.isVisible());
        return false;
    };
    Frame()->OnCommand(cmd::Properties);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(Doc()->m_nHT, 90);
    EXPECT_FALSE(Doc()->IsModified());
}

// The temperature points take typed digits and a minus sign only, at most
// nine digits, clamped to -32768..32767 as they are typed; other characters
// never reach the field.
TEST_F(PropertiesSheet, ProtectPointsTakeOnlyWholeNumbers) {
    const std::pair<const char*, const char*> kTyped[] = {
        {"1a2", "12"},
        {"-x5", "-5"},
        {"4.5e", "45"},
        {"0000000012", "000000001"},
        {"-0000000012", "-000000001"},
        {"40000", "32767"},
        {"-40000", "-32768"},
    };
    pfnScript = [&kTyped](CPropertiesPropSh& sheet) {
        sheet.SetActivePage(CPropertiesPropSh::kProtect);
        for (int nId : {ProtectControl::kHigh, ProtectControl::kLow}) {
            QLineEdit* pEdit = Edit(sheet.Protect(), nId);
            for (const auto& [pszTyped, pszShown] : kTyped) {
                pEdit->clear();
                QTest::keyClicks(pEdit, QString::fromLatin1(pszTyped));
                EXPECT_EQ(pEdit->text(), QString::fromLatin1(pszShown)) << nId << " typed " << pszTyped;
            }
        }
        return false;
    };
    Frame()->OnCommand(cmd::Properties);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PropertiesSheet, ChineseTitlesAndInertHelp) {
    g_bChineseUi = true;
    BuildChineseUiTables();
    pfnScript = [](CPropertiesPropSh& sheet) {
        QStringList titles;
        for (int i = 0; i < sheet.Tabs()->count(); ++i) titles << sheet.Tabs()->tabText(i);
        QStringList expected;
        for (int nId : {175, 170, 1423, 176, 177, 178, 179, 181, 180}) expected << ChineseText(nId);
        EXPECT_EQ(titles, expected);
        EXPECT_EQ(sheet.OkButton()->text(), ChineseText(1));
        EXPECT_EQ(sheet.HelpButton()->text(), ChineseText(9));
        EXPECT_EQ(qobject_cast<QCheckBox*>(sheet.General().Control(GeneralControl::kShowAtNew))->text(),
                  ChineseText(182));
        sheet.HelpButton()->click();
        EXPECT_TRUE(sheet.isVisible());
        return false;
    };
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(startTabs.size(), 1u);
}

// The Parameter page's tooltip popup: the new and the repeated password tell
// the letters they take, in the page's own English text in both interface
// languages; the synchronizing time tells its range from the string table.
TEST_F(PropertiesSheet, ParameterPageTipsForThePasswordsAndTheSynchronizingTime) {
    using namespace ParameterControl;
    for (const bool bChinese : {false, true}) {
        SCOPED_TRACE(bChinese ? "Chinese" : "English");
        g_bChineseUi = bChinese;
        if (bChinese) BuildChineseUiTables();
        pfnScript = [bChinese](CPropertiesPropSh& sheet) {
            sheet.SetActivePage(CPropertiesPropSh::kParameter);
            CParameter& page = sheet.Parameter();
            CTipPopupWnd* pTips = page.TipWindow();
            EXPECT_NE(pTips, nullptr);
            if (!pTips) return false;
            for (int nId : {kNewPassword, kRepeatPassword})
                EXPECT_EQ(TipArmedOver(*pTips, page.Control(nId)), QStringLiteral("Letters form A to Z."))
                    << nId;
            EXPECT_EQ(TipArmedOver(*pTips, page.Control(kSyncTime)),
                      bChinese ? QStringLiteral("1000 到 3600000 之间的数")
                               : QStringLiteral("Number between 1000 and 3600000"));
            EXPECT_EQ(TipArmedOver(*pTips, page.Control(kCurrentPassword)), QString()) << "no tip";
            return false;
        };
        Frame()->OnCommand(cmd::Properties);
    }
    EXPECT_EQ(startTabs.size(), 2u);
}
