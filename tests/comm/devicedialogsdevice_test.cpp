// The device dialogs end to end against the emulated device: the Tools
// menu's requests read the device, show the dialog with what was read, and
// the dialog's buttons write back what the user set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <deque>

#include "comm/commdispatcher.h"
#include "comm/devicedefaults.h"
#include "comm/devicesettingsexchange.h"
#include "comm/dialogs/commdialogs.h"
#include "comm/dialogs/devicedialogset.h"
#include "comm/dialogs/remotewifisetupdlg.h"
#include "comm/dialogs/setclockdlg.h"
#include "comm/dialogs/summerwinterdlg.h"
#include "comm/dialogs/wifisetupdlg.h"
#include "comm/exchangeflags.h"
#include "dispatcherfakes.h"
#include "emulateddevice.h"

namespace {

QApplication& WidgetApplication() {
    static int argc = 1;
    static char name[] = "devicedialogsdevice_test";
    static char* argv[] = {name, nullptr};
    static QApplication* pApp = new QApplication(argc, argv);
    return *pApp;
}

using Space = EmulatedDevice::Space;

// Answers Yes to every question, OK to every other box.
class YesUiServices : public FakeUiServices {
public:
    MsgAnswer MessageBox(const QString& strText, const QString& strCaption, MsgIcon icon,
                         MsgButtons buttons) override {
        FakeUiServices::MessageBox(strText, strCaption, icon, buttons);
        return buttons == MsgButtons::yesNo ? MsgAnswer::yes : MsgAnswer::ok;
    }
};

class DeviceDialogsOnDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WidgetApplication(); }
    void SetUp() override {
        ApplyDeviceDefaults(LoadDeviceDefaults(), m_settings);
        m_dispatcher.SetChosenPort({1, m_device.Path()});
        m_dispatcher.SetSettingsExchange(&m_exchange);
        m_exchange.SetClockRefresh(&m_set);
        m_set.InstallInto(m_dialogs);
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    DeviceDialogContext Context() {
        return {&m_ui, [this](int nId) { return m_frame.LoadString(nId); },
                [this](int nOp, int nParam) { m_posted.emplace_back(nOp, nParam); },
                [this](int nOp, int nParam) { m_dispatcher.OnCommRequest(nOp, nParam); },
                [] { return QDateTime(QDate(2024, 3, 6), QTime(10, 20, 30)); }};
    }
    // The posted requests run once the button's handler has returned.
    void RunPosted() {
        while (!m_posted.empty()) {
            const auto [nOp, nParam] = m_posted.front();
            m_posted.pop_front();
            m_dispatcher.OnCommRequest(nOp, nParam);
        }
    }

    EmulatedDevice m_device;
    YesUiServices m_ui;
    FakeCommFrame m_frame;
    CCommDialogs m_dialogs{m_ui, [](int) { return QString(); }, {}, nullptr};
    CCommDispatcher m_dispatcher{m_ui, m_frame, m_dialogs};
    DeviceSettings m_settings;
    CDeviceSettingsExchange m_exchange{m_dispatcher, m_settings};
    std::deque<std::pair<int, int>> m_posted;
    CDeviceDialogSet m_set{m_settings, Context(), nullptr};
};

TEST_F(DeviceDialogsOnDeviceTest, ClockReadAndWrite) {
    m_dispatcher.OnCommRequest(18, 0);
    CSetClockDlg* pDlg = m_set.ClockDialog();
    ASSERT_TRUE(pDlg);
    const uint16_t clock[] = {2029, 11, 12, 13, 14, 15};
    m_device.SetRegisters(Space::Holding, 301, clock);
    pDlg->Button("read")->click();
    RunPosted();
    EXPECT_EQ(pDlg->DatePicker()->date(), QDate(2029, 11, 12));
    EXPECT_EQ(pDlg->HourEdit()->text(), QStringLiteral("13"));
    pDlg->MinuteEdit()->setText(QStringLiteral("40"));
    pDlg->Button("write")->click();
    RunPosted();
    EXPECT_EQ(m_device.Registers(Space::Holding, 301, 6), std::vector<uint16_t>({2029, 11, 12, 13, 40, 15}));
    EXPECT_EQ(m_device.ClockDayOfWeek(), 1) << "2029-11-12 is a Monday";
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

TEST_F(DeviceDialogsOnDeviceTest, SummerWinterReadShowsAndOkWrites) {
    const uint8_t dst[12] = {1, 0, 10, 0, 27, 0, 3, 0, 31, 0, 60, 0};
    m_device.SetMemory(0x200004B8, dst);
    m_dispatcher.OnCommRequest(19, 0);
    CSummerWinterDlg* pDlg = m_set.SummerWinterDialog();
    ASSERT_TRUE(pDlg);
    EXPECT_TRUE(pDlg->ActiveCheck()->isChecked());
    EXPECT_EQ(pDlg->RegionList()->currentIndex(), 6) << "mode 1: freely adjustable";
    EXPECT_EQ(pDlg->StartDayEdit()->text(), QStringLiteral("31"));
    pDlg->MinutesEdit()->setText(QStringLiteral("120"));
    pDlg->OkButton()->click();
    RunPosted();
    EXPECT_EQ(m_device.Memory(0x200004B8, 12),
              std::vector<uint8_t>({1, 0, 10, 0, 27, 0, 3, 0, 31, 0, 120, 0}));
}

TEST_F(DeviceDialogsOnDeviceTest, WifiReadShowsAndOkWrites) {
    std::vector<uint16_t> regs(119, 0);
    regs[2] = 'A';
    regs[34] = 'p';
    regs[108] = 502;  // the local and remote ports
    regs[109] = 200;
    m_device.SetRegisters(Space::Holding, 9160, regs);
    m_dispatcher.OnCommRequest(14, 0);
    CWifiSetupDlg* pDlg = m_set.WifiDialog();
    ASSERT_TRUE(pDlg);
    EXPECT_EQ(pDlg->SsidEdit()->text(), QStringLiteral("A"));
    pDlg->SsidEdit()->setText(QStringLiteral("Hall3"));
    pDlg->OkButton()->click();
    RunPosted();
    EXPECT_EQ(m_device.Registers(Space::Holding, 9162, 6),
              std::vector<uint16_t>({'H', 'a', 'l', 'l', '3', 0}));
    EXPECT_EQ(m_device.Register(Space::Holding, 9194), 'p');
    EXPECT_EQ(m_device.Requests().back()[1], 233);
    EXPECT_TRUE(m_frame.m_log.endsWith(QStringLiteral("WIFI Setup Writing Succeed!\r\n")));
}

TEST_F(DeviceDialogsOnDeviceTest, RemoteWifiReadWriteAndFactoryReset) {
    m_device.SetDeviceType(0x32);
    m_dispatcher.OnCommRequest(23, XCHG_RWIFI_WRITE);  // the defaults put a valid block on the module
    m_dispatcher.OnCommRequest(26, 0);
    CRemoteWifiSetupDlg* pDlg = m_set.RemoteWifiDialog();
    ASSERT_TRUE(pDlg);
    EXPECT_EQ(pDlg->KeyCodeEdit()->text(), QStringLiteral("415263"));
    pDlg->KeyCodeEdit()->setText(QStringLiteral("66"));
    pDlg->SleepList()->setCurrentIndex(5);
    pDlg->OkButton()->click();
    RunPosted();
    EXPECT_EQ(m_device.Register(Space::Holding, 59), 6000);
    EXPECT_EQ(m_device.Register(Space::Holding, 61), 1 << 5);
    EXPECT_EQ(m_device.Register(Space::Holding, 64), 0);
    EXPECT_EQ(m_device.Register(Space::Holding, 65), 0x000A);

    QPointer<CRemoteWifiSetupDlg> pWindow = pDlg;
    pDlg->ResetButton()->click();
    const auto requests = m_device.Requests();
    const std::vector<uint8_t>& reset = requests.back();
    EXPECT_EQ(reset[1], 3);
    EXPECT_EQ(reset[2] << 8 | reset[3], 666) << "the reset ran before the button's handler returned";
    EXPECT_TRUE(m_frame.m_log.endsWith(QStringLiteral("Factory Reset Setting Succeeds\r\n")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pWindow.isNull());
}

}  // namespace
