// The project Properties sheet: copy in and back, the General, Parameter and
// Protect pages' rules, and the sheet in the running frame.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/propertiescopy.h"
#include "app/propertiespages.h"
#include "app/propertiespagesdata.h"
#include "app/propertiespropsh.h"
#include "app/scripteduiservices.h"
#include "model/dorvadoc.h"
#include "pages/comment.h"
#include "pages/commentdata.h"
#include "pages/dataexchange.h"
#include "platform/commandids.h"

namespace {
struct PageSet {
    CGeneralData general;
    CCommentData comment;
    CParameterData parameter;
    CProtectData protect;
    PropertiesPages Pages() { return {general, comment, parameter, protect}; }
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

    pages.general.m_strTexts[1] = QStringLiteral("Plant");
    pages.parameter.m_nAi1Range = 0;
    g_bPropertiesOnNew = true;
    CopyPropertiesBack(doc, pages.Pages(), false);
    EXPECT_EQ(doc.m_strProperty[1], QStringLiteral("Plant"));
    EXPECT_EQ(doc.m_strProperty[6], QStringLiteral("P6"));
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
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(startTabs, (std::vector<int>{CPropertiesPropSh::kParameter, CPropertiesPropSh::kGeneral}));
    EXPECT_EQ(Frame()->m_nPropertiesStartPage, 0);
}

TEST_F(PropertiesSheet, CancelLeavesTheDocumentUnchanged) {
    const QByteArray before = Doc()->StoreFileBytes();
    pfnScript = [this](CPropertiesPropSh& sheet) {
        Edit(sheet.General(), GeneralControl::kCreator)->setText(QStringLiteral("someone"));
        sheet.SetActivePage(CPropertiesPropSh::kParameter);
        Edit(sheet.Parameter(), ParameterControl::kProgramName)->setText(QStringLiteral("NEWNAME"));
        return false;
    };
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(Doc()->StoreFileBytes(), before);
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(PropertiesSheet, OkStoresAndMarksModified) {
    pfnScript = [this](CPropertiesPropSh& sheet) {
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
    pfnScript = [this](CPropertiesPropSh& sheet) {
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

TEST_F(PropertiesSheet, ChineseTitlesAndInertHelp) {
    g_bChineseUi = true;
    BuildChineseUiTables();
    pfnScript = [](CPropertiesPropSh& sheet) {
        QStringList titles;
        for (int i = 0; i < sheet.Tabs()->count(); ++i) titles << sheet.Tabs()->tabText(i);
        EXPECT_EQ(titles,
                  (QStringList{ChineseText(175), ChineseText(170), ChineseText(1423), ChineseText(176)}));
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
