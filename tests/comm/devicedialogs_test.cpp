// The device settings dialogs offscreen: typing, enabling, the checks at OK
// and what their buttons post.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "comm/dialogs/commdialogs.h"
#include "comm/dialogs/devicedialogset.h"
#include "comm/dialogs/remotewifisetupdlg.h"
#include "comm/dialogs/setclockdlg.h"
#include "comm/dialogs/summerwinterdlg.h"
#include "comm/dialogs/wifisetupdlg.h"
#include "comm/exchangeflags.h"
#include "platform/uiservices.h"
#include "toolkit/keyinfocus.h"

namespace {

QApplication& WidgetApplication() {
    static int argc = 1;
    static char name[] = "devicedialogs_test";
    static char* argv[] = {name, nullptr};
    static QApplication* pApp = new QApplication(argc, argv);
    return *pApp;
}

QString English(int nId) {
    switch (nId) {
        case kIdsParseInt:
            return QStringLiteral("Please enter an integer.");
        case kIdsParseIntRange:
            return QStringLiteral("Please enter an integer between %1 and %2.");
        case kIdsParseStringSize:
            return QStringLiteral("Please enter no more than %1 characters.");
        case kIdsParseUInt:
            return QStringLiteral("Please enter a positive integer.");
        case kIdsNumberBetween:
            return QStringLiteral("Number between %d and %d");
        default:
            return {};
    }
}

// Records the boxes and answers them from a script (OK when it runs out).
class ScriptedUi : public IUiServices {
public:
    MsgAnswer MessageBox(const QString& strText, const QString&, MsgIcon icon, MsgButtons) override {
        m_boxes.push_back(strText);
        m_icons.push_back(icon);
        if (m_answers.empty()) return MsgAnswer::ok;
        const MsgAnswer answer = m_answers.front();
        m_answers.erase(m_answers.begin());
        return answer;
    }
    void Beep(BeepKind) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QStringList GetOpenFileNames(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }

    std::vector<QString> m_boxes;
    std::vector<MsgIcon> m_icons;
    std::vector<MsgAnswer> m_answers;
};

using Request = std::pair<int, int>;

class DeviceDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { WidgetApplication(); }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    DeviceDialogContext Context() {
        return {&m_ui, English, [this](int nOp, int nParam) { m_posted.emplace_back(nOp, nParam); },
                [this](int nOp, int nParam) { m_sent.emplace_back(nOp, nParam); },
                [] { return QDateTime(QDate(2024, 3, 6), QTime(10, 20, 30)); }};
    }
    // Makes a dialog window the way the frame does and opens it.
    template <class Dialog, class Fields>
    QPointer<Dialog> Open(Fields& fields) {
        QPointer<Dialog> pDialog = new Dialog(fields, Context());
        pDialog->OnInitDialog();
        pDialog->show();
        return pDialog;
    }
    // Types over the whole text, as a user does after selecting it.
    static void Retype(QLineEdit* pEdit, const QString& strText) {
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClicks(pEdit, strText);
    }
    static bool Closed(const QPointer<QDialog>& pDialog) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pDialog.isNull();
    }

    ScriptedUi m_ui;
    std::vector<Request> m_posted;
    std::vector<Request> m_sent;
    DeviceSettings m_settings;
};

// ---- Clock

TEST_F(DeviceDialogsTest, ClockTypingClampsAndWritesThePcTimeOfOpening) {
    QPointer<CSetClockDlg> pDlg = Open<CSetClockDlg>(m_settings.clock);
    EXPECT_EQ(pDlg->HourEdit()->text(), QStringLiteral("10"));
    EXPECT_EQ(pDlg->DatePicker()->minimumDate(), QDate(2010, 1, 1));
    EXPECT_EQ(pDlg->DatePicker()->maximumDate(), QDate(2036, 12, 31));

    Retype(pDlg->MinuteEdit(), QStringLiteral("75"));
    EXPECT_EQ(pDlg->MinuteEdit()->text(), QStringLiteral("59"));
    pDlg->HourEdit()->setFocus();
    pDlg->HourEdit()->selectAll();
    QTest::keyClick(pDlg->HourEdit(), Qt::Key_Backspace);
    EXPECT_EQ(pDlg->HourEdit()->text(), QStringLiteral("0"));
    Retype(pDlg->SecondEdit(), QStringLiteral("99"));
    EXPECT_EQ(pDlg->SecondEdit()->text(), QStringLiteral("59"));

    pDlg->Button("write")->click();
    EXPECT_EQ(m_posted, std::vector<Request>({{23, XCHG_CLOCK_WRITE}}));
    const ClockSettings& c = m_settings.clock;
    EXPECT_EQ(std::vector<int>(
                  {c.m_nYear, c.m_nMonth, c.m_nDay, c.m_nDayOfWeek, c.m_nHour, c.m_nMinute, c.m_nSecond}),
              std::vector<int>({2024, 3, 6, 3, 0, 59, 59}));
    pDlg->Button("read")->click();
    pDlg->Button("get")->click();
    EXPECT_EQ(m_posted.back(), Request(23, XCHG_CALIB_READ));
    delete pDlg.data();
}

TEST_F(DeviceDialogsTest, ClockReadShowsTheFieldsAndGetThenSetSendsTheValueBack) {
    CDeviceDialogSet set(m_settings, Context(), nullptr);
    set.Show(4);
    set.Show(4);  // an open window is left alone
    CSetClockDlg* pDlg = set.ClockDialog();
    ASSERT_TRUE(pDlg);
    m_settings.clock = {2030, 7, 4, 4, 1, 2, 3, 0};
    set.OnClockFieldsRead(true);
    EXPECT_EQ(pDlg->DatePicker()->date(), QDate(2030, 7, 4));
    EXPECT_EQ(pDlg->SecondEdit()->text(), QStringLiteral("3"));
    m_settings.clock.m_nCalibration = -12;
    set.OnClockFieldsRead(false);
    EXPECT_EQ(pDlg->CalibrationEdit()->text(), QStringLiteral("-12"));
    m_settings.clock.m_nCalibration = 0;
    pDlg->Button("set")->click();
    EXPECT_EQ(m_settings.clock.m_nCalibration, -12);
    EXPECT_EQ(m_posted, std::vector<Request>({{23, XCHG_CALIB_WRITE}}));
}

TEST_F(DeviceDialogsTest, ClockValuesReadOutOfRangeAreShownAndRefused) {
    QPointer<CSetClockDlg> pDlg = Open<CSetClockDlg>(m_settings.clock);
    m_settings.clock = {65535, 65535, 65535, 0, 65535, 59, 0, 0};
    pDlg->OnClockFieldsRead(true);
    EXPECT_EQ(pDlg->HourEdit()->text(), QStringLiteral("65535"));
    EXPECT_EQ(pDlg->DatePicker()->date(), QDate(2024, 3, 6)) << "the picker keeps a date it can show";
    pDlg->Button("write")->click();
    EXPECT_TRUE(m_posted.empty());
    ASSERT_EQ(m_ui.m_boxes.size(), 1u);
    EXPECT_EQ(m_ui.m_boxes[0], QStringLiteral("Please enter an integer between 0 and 23."));
    EXPECT_EQ(m_ui.m_icons[0], MsgIcon::exclamation);
    EXPECT_EQ(m_settings.clock.m_nHour, 65535) << "the field keeps the value read";
    delete pDlg.data();
}

TEST_F(DeviceDialogsTest, ClockEnterReadsAndClosesWithoutSending) {
    QPointer<CSetClockDlg> pDlg = Open<CSetClockDlg>(m_settings.clock);
    Retype(pDlg->HourEdit(), QStringLiteral("7"));
    QTest::keyClick(pDlg->HourEdit(), Qt::Key_Return);
    EXPECT_EQ(m_settings.clock.m_nHour, 7);
    EXPECT_TRUE(m_posted.empty());
    EXPECT_TRUE(Closed(pDlg.data()));
}

TEST_F(DeviceDialogsTest, ClockUpAndDownStepTheEditsAsTheArrowsDo) {
    CCommDialogs dialogs(m_ui, English, {}, nullptr);
    CDeviceDialogSet set(m_settings, Context(), nullptr);
    set.InstallInto(dialogs);
    dialogs.ShowModeless(4);
    CSetClockDlg* pDlg = set.ClockDialog();
    ASSERT_TRUE(pDlg);
    ExpectKeySteps({
        {pDlg->HourEdit(), "9", Qt::Key_Up, "10"},
        {pDlg->HourEdit(), "23", Qt::Key_Up, "23"},
        {pDlg->HourEdit(), "0", Qt::Key_Down, "0"},
        {pDlg->MinuteEdit(), "59", Qt::Key_Up, "59"},
        {pDlg->MinuteEdit(), "0", Qt::Key_Down, "0"},
        {pDlg->SecondEdit(), "59", Qt::Key_Up, "59"},
        {pDlg->SecondEdit(), "1", Qt::Key_Down, "0"},
        // The calibration is read-only: only its arrows and keys change it.
        {pDlg->CalibrationEdit(), "30", Qt::Key_Up, "30"},
        {pDlg->CalibrationEdit(), "-30", Qt::Key_Down, "-30"},
        {pDlg->CalibrationEdit(), "-1", Qt::Key_Up, "0"},
    });
    pDlg->Button("write")->click();
    EXPECT_EQ(std::vector<int>({m_settings.clock.m_nHour, m_settings.clock.m_nSecond}),
              std::vector<int>({0, 0}))
        << "Write sends what the keys left";
    pDlg->Button("set")->click();
    EXPECT_EQ(m_settings.clock.m_nCalibration, 0);
}

// ---- Summer/winter time

TEST_F(DeviceDialogsTest, SummerWinterEnablingFollowsTheCheckAndTheRule) {
    m_settings.summerWinter = {true, 1, 3, 30, 10, 26, 60};
    QPointer<CSummerWinterDlg> pDlg = Open<CSummerWinterDlg>(m_settings.summerWinter);
    const auto datesEnabled = [&] {
        return pDlg->StartMonthEdit()->isEnabled() && pDlg->EndDayEdit()->isEnabled() &&
               pDlg->MinutesEdit()->isEnabled();
    };
    EXPECT_FALSE(datesEnabled()) << "UK";
    pDlg->RegionList()->setCurrentIndex(6);
    pDlg->OnRegionChange();
    EXPECT_TRUE(datesEnabled()) << "Freely adjustable";
    EXPECT_EQ(m_settings.summerWinter.m_nRegion, 6);
    pDlg->ActiveCheck()->click();
    EXPECT_FALSE(datesEnabled()) << "check box off";
    EXPECT_TRUE(pDlg->RegionList()->isEnabled());
    EXPECT_TRUE(pDlg->findChild<QPushButton*>(QStringLiteral("pickStart"))->isEnabled());

    // Off: OK sends mode 0 with the dates and minutes the controls hold.
    pDlg->OkButton()->click();
    EXPECT_EQ(m_posted, std::vector<Request>({{23, XCHG_DST_WRITE}}));
    EXPECT_FALSE(m_settings.summerWinter.m_bActive);
    EXPECT_EQ(m_settings.summerWinter.m_nStartDay, 30);
    EXPECT_TRUE(Closed(pDlg.data()));
}

TEST_F(DeviceDialogsTest, SummerWinterFebruaryClampAndTheDatePicker) {
    m_settings.summerWinter = {true, 6, 3, 30, 10, 26, 60};
    QPointer<CSummerWinterDlg> pDlg = Open<CSummerWinterDlg>(m_settings.summerWinter);
    Retype(pDlg->StartMonthEdit(), QStringLiteral("2"));
    EXPECT_EQ(pDlg->StartDayEdit()->text(), QStringLiteral("28"));
    Retype(pDlg->StartDayEdit(), QStringLiteral("31"));
    EXPECT_EQ(pDlg->StartDayEdit()->text(), QStringLiteral("28"));
    Retype(pDlg->EndMonthEdit(), QStringLiteral("13"));
    EXPECT_EQ(pDlg->EndMonthEdit()->text(), QStringLiteral("12"));
    Retype(pDlg->MinutesEdit(), QStringLiteral("200"));
    EXPECT_EQ(pDlg->MinutesEdit()->text(), QStringLiteral("180"));

    bool bStartAsked = false;
    pDlg->m_pfnPickDate = [&](bool bStart, int& nMonth, int& nDay) {
        bStartAsked = bStart;
        EXPECT_EQ(nMonth, 12);
        EXPECT_EQ(nDay, 26);
        nMonth = 4;
        nDay = 31;
        return true;
    };
    pDlg->OnPickEnd();
    EXPECT_FALSE(bStartAsked);
    EXPECT_EQ(pDlg->EndMonthEdit()->text(), QStringLiteral("4"));
    EXPECT_EQ(pDlg->EndDayEdit()->text(), QStringLiteral("30")) << "the picked day runs the clamps";
    delete pDlg.data();
}

TEST_F(DeviceDialogsTest, SummerWinterUpAndDownStepTheEditsAsTheArrowsDo) {
    m_settings.summerWinter = {true, 6, 1, 30, 12, 31, 180};
    CCommDialogs dialogs(m_ui, English, {}, nullptr);
    CDeviceDialogSet set(m_settings, Context(), nullptr);
    set.InstallInto(dialogs);
    dialogs.ShowModeless(5);
    CSummerWinterDlg* pDlg = set.SummerWinterDialog();
    ASSERT_TRUE(pDlg);
    ExpectKeySteps({
        {pDlg->EndMonthEdit(), "12", Qt::Key_Up, "12"},
        {pDlg->EndMonthEdit(), "12", Qt::Key_Down, "11"},
        {pDlg->EndMonthEdit(), "1", Qt::Key_Down, "1"},
        // The end month, January by now, has 31 days.
        {pDlg->EndDayEdit(), "31", Qt::Key_Up, "31"},
        {pDlg->EndDayEdit(), "1", Qt::Key_Down, "1"},
        {pDlg->MinutesEdit(), "180", Qt::Key_Up, "180"},
        {pDlg->MinutesEdit(), "0", Qt::Key_Down, "0"},
        {pDlg->MinutesEdit(), "59", Qt::Key_Up, "60"},
    });

    // A step runs the typing rules: January 30 stepped to February ends on the
    // 28th, and the day steps no further than February's length.
    PressKeyIn(*pDlg->StartMonthEdit(), Qt::Key_Up);
    EXPECT_EQ(pDlg->StartMonthEdit()->text().toStdString(), "2");
    EXPECT_EQ(pDlg->StartDayEdit()->text().toStdString(), "28");
    PressKeyIn(*pDlg->StartDayEdit(), Qt::Key_Up);
    EXPECT_EQ(pDlg->StartDayEdit()->text().toStdString(), "28");
}

TEST_F(DeviceDialogsTest, SummerWinterRuleReadOutsideTheListIsRefused) {
    m_settings.summerWinter = {true, 253, 3, 30, 10, 26, 60};
    QPointer<CSummerWinterDlg> pDlg = Open<CSummerWinterDlg>(m_settings.summerWinter);
    EXPECT_EQ(pDlg->RegionList()->currentIndex(), -1);
    pDlg->OkButton()->click();
    EXPECT_TRUE(m_posted.empty());
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{QStringLiteral("Please enter an integer between 0 and 6.")});
    EXPECT_FALSE(Closed(pDlg.data()));
    delete pDlg.data();
}

// ---- WiFi

TEST_F(DeviceDialogsTest, WifiModeSwitching) {
    m_settings.wifi.m_nDeviceMode = 3;
    m_settings.wifi.m_nDeviceId = 9;
    QPointer<CWifiSetupDlg> pDlg = Open<CWifiSetupDlg>(m_settings.wifi);
    EXPECT_TRUE(pDlg->AddressControlsShown());
    EXPECT_EQ(pDlg->DeviceIdEdit()->text(), QStringLiteral("9"));
    pDlg->ModeList()->setCurrentIndex(0);
    pDlg->OnDeviceModeChange();
    EXPECT_FALSE(pDlg->AddressControlsShown());
    EXPECT_FALSE(pDlg->DeviceIdEdit()->isEnabled());
    EXPECT_EQ(pDlg->DeviceIdEdit()->text(), QStringLiteral("0"));
    pDlg->ModeList()->setCurrentIndex(3);
    pDlg->OnDeviceModeChange();
    EXPECT_TRUE(pDlg->AddressControlsShown());
    EXPECT_TRUE(pDlg->DeviceIdEdit()->isEnabled());
    EXPECT_EQ(pDlg->DeviceIdEdit()->text(), QStringLiteral("1"));
    pDlg->ModeList()->setCurrentIndex(1);
    pDlg->OnDeviceModeChange();
    EXPECT_FALSE(pDlg->AddressControlsShown());
    EXPECT_EQ(pDlg->DeviceIdEdit()->text(), QStringLiteral("1"));
    delete pDlg.data();
}

TEST_F(DeviceDialogsTest, WifiFilterAndMaskedPassword) {
    m_settings.wifi.m_strPassword = QStringLiteral("47205813");
    QPointer<CWifiSetupDlg> pDlg = Open<CWifiSetupDlg>(m_settings.wifi);
    EXPECT_EQ(pDlg->PasswordEdit()->echoMode(), QLineEdit::Password);
    pDlg->ShowPasswordCheck()->click();
    EXPECT_EQ(pDlg->PasswordEdit()->echoMode(), QLineEdit::Normal);
    Retype(pDlg->SsidEdit(), QStringLiteral("Plant "));
    EXPECT_EQ(pDlg->SsidEdit()->text(), QStringLiteral("Plant"));
    QTest::keyClicks(pDlg->SsidEdit(), QStringLiteral("42"));
    EXPECT_EQ(pDlg->SsidEdit()->text(), QStringLiteral("Plant42"));
    ASSERT_EQ(m_ui.m_boxes.size(), 1u);
    EXPECT_EQ(m_ui.m_boxes[0], QStringLiteral("Every character must be A - Z, a - z, and 0 - 9"));
    EXPECT_EQ(m_ui.m_icons[0], MsgIcon::information);
    delete pDlg.data();
}

TEST_F(DeviceDialogsTest, WifiOkChecksThenPostsAndCloses) {
    m_settings.wifi.m_strPassword = QStringLiteral("abc");
    m_settings.wifi.m_nIpMode = 0;
    QPointer<CWifiSetupDlg> pDlg = Open<CWifiSetupDlg>(m_settings.wifi);
    EXPECT_FALSE(pDlg->IpEdit()->isEnabled()) << "DHCP";
    pDlg->EncryptionCheck()->click();
    pDlg->OkButton()->click();
    EXPECT_EQ(m_ui.m_boxes.back(), QStringLiteral("Enter 8 numerics or characters at least!"));
    EXPECT_TRUE(pDlg->PasswordEdit()->hasFocus() || !pDlg->isActiveWindow());
    pDlg->EncryptionCheck()->click();
    pDlg->ModeList()->setCurrentIndex(2);
    pDlg->OnDeviceModeChange();
    pDlg->DeviceIdEdit()->setText(QStringLiteral("9"));
    pDlg->OkButton()->click();
    EXPECT_EQ(m_ui.m_boxes.back(), QStringLiteral("Please enter a Number between 1 and 7"));
    EXPECT_TRUE(m_posted.empty());

    // Enter moves on instead of pressing OK.
    pDlg->DeviceIdEdit()->setText(QStringLiteral("7"));
    QTest::keyClick(pDlg->DeviceIdEdit(), Qt::Key_Return);
    EXPECT_TRUE(m_posted.empty());
    pDlg->OkButton()->click();
    EXPECT_EQ(m_posted, std::vector<Request>({{23, XCHG_WIFI_WRITE}}));
    EXPECT_EQ(m_settings.wifi.m_nDeviceMode, 2);
    EXPECT_EQ(m_settings.wifi.m_nDeviceId, 7u);
    EXPECT_EQ(m_settings.wifi.m_abIpAddress, (std::array<uint8_t, 4>{192, 169, 1, 1}))
        << "DHCP still sends the addresses the disabled controls hold";
    EXPECT_TRUE(Closed(pDlg.data()));
}

// ---- Remote WiFi

TEST_F(DeviceDialogsTest, RemoteWifiKeyCodeFilterAndTips) {
    m_settings.remoteWifi.m_strKeyCode = QString();
    QPointer<CRemoteWifiSetupDlg> pDlg = Open<CRemoteWifiSetupDlg>(m_settings.remoteWifi);
    Retype(pDlg->KeyCodeEdit(), QStringLiteral("127"));
    EXPECT_EQ(pDlg->KeyCodeEdit()->text(), QStringLiteral("12"));
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{QStringLiteral("Every character must be 1 - 6")});
    EXPECT_EQ(pDlg->TipOf(pDlg->DeviceIdEdit()), QStringLiteral("1 - 7"));
    EXPECT_EQ(pDlg->TipOf(pDlg->LedOnEdit()), QStringLiteral("10 - 9999"));
    EXPECT_EQ(pDlg->PasswordEdit()->echoMode(), QLineEdit::Password);
    delete pDlg.data();
}

TEST_F(DeviceDialogsTest, RemoteWifiLedRangeAndOkTwicePostsTwice) {
    m_settings.remoteWifi.m_strKeyCode = QStringLiteral("415263");
    QPointer<CRemoteWifiSetupDlg> pDlg = Open<CRemoteWifiSetupDlg>(m_settings.remoteWifi);
    pDlg->LedOnEdit()->setText(QStringLiteral("5"));
    pDlg->OkButton()->click();
    EXPECT_TRUE(m_posted.empty());
    EXPECT_EQ(m_ui.m_boxes,
              std::vector<QString>{QStringLiteral("Please enter an integer between 10 and 9999.")});
    pDlg->LedOnEdit()->setText(QStringLiteral("500"));
    pDlg->SleepList()->setCurrentIndex(4);
    pDlg->OkButton()->click();
    pDlg->OkButton()->click();
    EXPECT_EQ(m_posted, std::vector<Request>(2, {23, XCHG_RWIFI_WRITE}));
    EXPECT_EQ(m_settings.remoteWifi.m_nSleepMode, 4);
    EXPECT_EQ(m_settings.remoteWifi.m_nLedOnTime, 500);
    EXPECT_FALSE(Closed(pDlg.data())) << "the window stays open after OK";
    delete pDlg.data();
}

TEST_F(DeviceDialogsTest, RemoteWifiKeyCodeReadWithAZeroIsRefused) {
    m_settings.remoteWifi.m_strKeyCode = QStringLiteral("015263");
    QPointer<CRemoteWifiSetupDlg> pDlg = Open<CRemoteWifiSetupDlg>(m_settings.remoteWifi);
    EXPECT_EQ(pDlg->KeyCodeEdit()->text(), QStringLiteral("015263"));
    pDlg->OkButton()->click();
    EXPECT_TRUE(m_posted.empty());
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{QStringLiteral("Every character must be 1 - 6")});
    delete pDlg.data();
}

TEST_F(DeviceDialogsTest, RemoteWifiFactoryResetAsksFirst) {
    QPointer<CRemoteWifiSetupDlg> pDlg = Open<CRemoteWifiSetupDlg>(m_settings.remoteWifi);
    m_ui.m_answers = {MsgAnswer::no, MsgAnswer::yes};
    pDlg->ResetButton()->click();
    EXPECT_TRUE(m_sent.empty());
    EXPECT_FALSE(Closed(pDlg.data()));
    pDlg->ResetButton()->click();
    EXPECT_EQ(m_sent, std::vector<Request>({{27, 0}}));
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>(2, QStringLiteral("Make sure to factory reset?")));
    EXPECT_TRUE(Closed(pDlg.data()));
}

TEST_F(DeviceDialogsTest, TheSetMakesEachWindowOnceAndKeepsTheFields) {
    CCommDialogs dialogs(m_ui, English, {}, nullptr);
    CDeviceDialogSet set(m_settings, Context(), nullptr);
    set.InstallInto(dialogs);
    for (int nNumber : {5, 7, 8}) dialogs.ShowModeless(nNumber);
    ASSERT_TRUE(set.SummerWinterDialog() && set.WifiDialog() && set.RemoteWifiDialog());
    CWifiSetupDlg* pWifi = set.WifiDialog();
    m_settings.wifi.m_strSsid = QStringLiteral("ReadLater");
    dialogs.ShowModeless(7);
    EXPECT_EQ(set.WifiDialog(), pWifi);
    EXPECT_NE(pWifi->SsidEdit()->text(), QStringLiteral("ReadLater")) << "an open window keeps what it shows";
    pWifi->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(set.WifiDialog());
    dialogs.ShowModeless(7);
    ASSERT_TRUE(set.WifiDialog());
    EXPECT_EQ(set.WifiDialog()->SsidEdit()->text(), QStringLiteral("ReadLater"));
}

}  // namespace
