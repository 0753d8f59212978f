// The I/O status overview dialog, offscreen, against the emulated device.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QTest>

#include "comm/dialogs/iostatus.h"
#include "grid/gridctrl.h"
#include "settingsexchangerig.h"
#include "toolkit/buddyspin.h"
#include "toolkit/keyinfocus.h"

namespace {

using Space = EmulatedDevice::Space;

QApplication& WidgetApplication() {
    static int argc = 1;
    static char name[] = "iostatusdlg_test";
    static char* argv[] = {name, nullptr};
    static QApplication* pApp = new QApplication(argc, argv);
    return *pApp;
}

QString Texts(int nId) {
    switch (nId) {
        case 376:
            return QStringLiteral("Number between %d and %d");
        case 631:
            return CheckCableText();
        case 61712:
            return QStringLiteral("Please enter an integer.");
        case 61714:
            return QStringLiteral("Please enter an integer between %1 and %2.");
        case 61719:
            return QStringLiteral("Please enter a positive integer.");
        default:
            return QString();
    }
}

class IoStatusDlgTest : public ::testing::Test, protected SettingsExchangeRig {
protected:
    void SetUp() override {
        const uint16_t clock[] = {2026, 12, 13, 21, 40, 2};
        m_device.SetRegisters(Space::Holding, 301, clock);
        m_device.SetAddress(0);
        m_ports = {{3, m_device.Path()}};
        m_dlg.m_pfnListPorts = [this] { return m_ports; };
        m_dlg.m_pfnRandom = [] { return 7u; };
    }
    void TearDown() override {
        m_dlg.hide();
        m_dispatcher.CloseTransferPort();
    }

    void Open() {
        m_dlg.OnInitDialog();
        m_dlg.show();
    }
    QString Cell(int nRow, int nCol) const { return m_dlg.Grid()->GetCellText(nRow, nCol); }
    bool PortOpen() { return m_dispatcher.Link().m_bPortOpen; }
    // Waits for the refresh timer's next poll to have ended.
    bool WaitForTick(int nPolls = 1) {
        const size_t nBefore = m_device.Requests().size();
        return QTest::qWaitFor(
            [&] { return !m_dlg.IsPolling() && m_device.Requests().size() >= nBefore + size_t(nPolls); },
            5000);
    }
    void SetRefreshToOneSecond() { m_dlg.RefreshSpin()->Step(-30); }

    QApplication& m_app = WidgetApplication();  // before any widget
    std::vector<CommPort> m_ports;
    CIOStatus m_dlg{m_ui, Texts, m_dispatcher, m_exchange, 0x52};
};

TEST_F(IoStatusDlgTest, Opening) {
    m_dispatcher.SetChosenPort({3, m_device.Path()});
    Open();
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("I/O Status Overview"));
    EXPECT_EQ(m_dlg.Grid()->GetRowCount(), 9);
    EXPECT_EQ(m_dlg.Grid()->GetColumnCount(), 61);
    EXPECT_EQ(Cell(2, 0), QStringLiteral("Ext1"));
    EXPECT_TRUE(Cell(1, 1).isEmpty());
    EXPECT_TRUE(m_dlg.Grid()->GetCellState(1, 1) & GCS_READONLY);
    EXPECT_FALSE(m_dlg.Grid()->IsEditable());
    EXPECT_EQ(m_dlg.Grid()->GetCellObject(1, 2)->GetBackColor(), IoRgb(128, 255, 255));
    EXPECT_EQ(m_dlg.Grid()->GetCellObject(0, 5)->GetBackColor(), IoRgb(135, 135, 135));
    EXPECT_EQ(m_dlg.Grid()->GetDefaultCellFor(false, false)->GetBackColor(), IoRgb(255, 255, 224));
    EXPECT_EQ(m_dlg.Grid()->GetDefaultCellFor(true, false)->GetFontObject().strFace, QStringLiteral("Arial"));

    EXPECT_EQ(m_dlg.AddressEdit()->text(), QStringLiteral("0"));
    EXPECT_EQ(m_dlg.DelayEdit()->text(), QStringLiteral("10"));
    EXPECT_EQ(m_dlg.RefreshEdit()->text(), QStringLiteral("3"));
    EXPECT_TRUE(m_dlg.RefreshEdit()->isReadOnly());
    EXPECT_TRUE(m_dlg.ViewRadio(IoStatusView::inputsOutputs)->isChecked());
    EXPECT_EQ(m_dlg.BaudList()->count(), 13) << "the newer series reach 921600";
    EXPECT_EQ(m_dlg.BaudList()->currentText(), QStringLiteral("115200"));
    EXPECT_EQ(m_dlg.FormatList()->currentText(), QStringLiteral("None,8,1"));
    ASSERT_EQ(m_dlg.PortList()->count(), 1);
    EXPECT_EQ(m_dlg.PortList()->currentText(), QStringLiteral("COM3 (%1)").arg(m_device.Path()));
    EXPECT_EQ(m_dlg.ConnectButton()->text(), QStringLiteral("Connect"));
    EXPECT_FALSE(m_dlg.SizeGrip()->isVisible());
    EXPECT_FALSE(m_dlg.IsTimerRunning());

    m_dlg.RefreshSpin()->Step(40);
    EXPECT_EQ(m_dlg.RefreshEdit()->text(), QStringLiteral("30"));

    m_dlg.FormatList()->setCurrentIndex(5);
    emit m_dlg.FormatList()->activated(5);
    EXPECT_EQ(m_dlg.LineFormat(), (IoLineFormat{2, 1, 1}));
}

TEST_F(IoStatusDlgTest, UpAndDownStepTheRefreshTimeAsItsArrowsDo) {
    Open();
    QLineEdit* pRefresh = m_dlg.RefreshEdit();
    ExpectKeySteps({
        {pRefresh, "3", Qt::Key_Up, "4"},
        {pRefresh, "30", Qt::Key_Up, "30"},
        {pRefresh, "1", Qt::Key_Down, "1"},
        {pRefresh, "2", Qt::Key_Down, "1"},
    });
    QTest::mouseClick(m_dlg.ConnectButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.TimerInterval(), 1000) << "the refresh time the keys left";
}

TEST_F(IoStatusDlgTest, ConnectPollsOnTheTimerAndDisconnectClearsTheTable) {
    std::vector<bool> inputs(256, false);
    inputs[3] = true;
    m_device.SetDiscreteInputs(0, inputs);
    const uint16_t aq[] = {321};
    m_device.SetRegisters(Space::Holding, 564, aq);
    Open();
    SetRefreshToOneSecond();
    m_dlg.DelayEdit()->setText(QStringLiteral("20"));

    QTest::mouseClick(m_dlg.ConnectButton(), Qt::LeftButton);
    EXPECT_TRUE(PortOpen());
    EXPECT_EQ(m_dispatcher.ChosenPort().nNumber, 3) << "the chosen port becomes the program's";
    EXPECT_EQ(m_dispatcher.ChosenPort().strPath, m_device.Path());
    EXPECT_TRUE(m_dlg.IsTimerRunning());
    EXPECT_EQ(m_dlg.TimerInterval(), 1000);
    EXPECT_FALSE(m_dlg.ConnectButton()->isEnabled()) << "disabled until the first tick";
    m_dlg.OnConnect();
    EXPECT_TRUE(m_device.Requests().empty()) << "a disabled button is not pressed";

    ASSERT_TRUE(WaitForTick(6));
    EXPECT_TRUE(m_ui.m_boxes.empty());
    EXPECT_EQ(m_dlg.DeviceTimeEdit()->text(), QStringLiteral("21:40:2"));
    EXPECT_EQ(Cell(1, 4), QStringLiteral("1"));
    EXPECT_EQ(m_dlg.Grid()->GetCellObject(1, 4)->GetTextColor(), IoRgb(255, 0, 0));
    EXPECT_EQ(Cell(1, 5), QStringLiteral("0"));
    EXPECT_EQ(m_dlg.Grid()->GetCellObject(1, 5)->GetTextColor(), IoRgb(0, 0, 0));
    EXPECT_EQ(Cell(1, 57), QStringLiteral("321"));
    EXPECT_EQ(m_dlg.ConnectButton()->text(), QStringLiteral("Disconnect"));
    EXPECT_TRUE(m_dlg.ConnectButton()->isEnabled());
    for (QWidget* pControl :
         std::initializer_list<QWidget*>{m_dlg.AddressEdit(), m_dlg.DelayEdit(), m_dlg.PortList(),
                                         m_dlg.BaudList(), m_dlg.FormatList(), m_dlg.RefreshEdit()})
        EXPECT_FALSE(pControl->isEnabled());

    // Another view takes effect at once and in the next poll.
    m_dlg.ViewRadio(IoStatusView::flags)->click();
    EXPECT_EQ(m_dlg.Grid()->GetColumnCount(), 101);
    EXPECT_EQ(Cell(6, 0), QStringLiteral("500-511"));
    m_device.ClearRequests();
    ASSERT_TRUE(WaitForTick(5));
    EXPECT_EQ(m_device.Requests()[1][1], 1) << "the flags are coils";
    EXPECT_EQ(Cell(6, 12), QStringLiteral("0"));

    m_dlg.ViewRadio(IoStatusView::inputsOutputs)->click();
    QTest::mouseClick(m_dlg.ConnectButton(), Qt::LeftButton);
    EXPECT_FALSE(PortOpen());
    EXPECT_FALSE(m_dlg.IsTimerRunning());
    EXPECT_EQ(m_dlg.ConnectButton()->text(), QStringLiteral("Connect"));
    EXPECT_TRUE(m_dlg.AddressEdit()->isEnabled());
    EXPECT_TRUE(Cell(1, 4).isEmpty()) << "the values are cleared";
    EXPECT_EQ(Cell(2, 0), QStringLiteral("Ext 1"));
    EXPECT_TRUE(m_frame.m_log.isEmpty());
}

TEST_F(IoStatusDlgTest, APortThatDoesNotOpenFailsOneRefreshLater) {
    m_ports = {{2, QStringLiteral("/dev/tamso-no-such-port")}};
    Open();
    SetRefreshToOneSecond();
    QTest::mouseClick(m_dlg.ConnectButton(), Qt::LeftButton);
    ASSERT_EQ(m_ui.m_boxes.size(), 2u);
    EXPECT_TRUE(m_ui.m_boxes[0].startsWith(QStringLiteral("This Port is not ready!")));
    EXPECT_EQ(m_ui.m_boxes[1], QStringLiteral("COM2 fail to open, Please check!"));
    EXPECT_TRUE(m_dlg.IsTimerRunning()) << "the timer starts all the same";

    ASSERT_TRUE(QTest::qWaitFor([&] { return m_ui.m_boxes.size() == 3; }, 5000));
    EXPECT_EQ(m_ui.m_boxes[2], CheckCableText());
    EXPECT_EQ(m_ui.m_icons[2], MsgIcon::question);
    EXPECT_FALSE(m_dlg.IsTimerRunning());
    EXPECT_FALSE(PortOpen());
    EXPECT_EQ(m_dlg.ConnectButton()->text(), QStringLiteral("Connect"));
    EXPECT_TRUE(m_dlg.ConnectButton()->isEnabled());
    EXPECT_TRUE(m_dlg.PortList()->isEnabled());
}

TEST_F(IoStatusDlgTest, ADeviceThatStopsAnsweringDisconnects) {
    Open();
    m_dlg.OnConnect();
    m_dlg.OnTimer();
    ASSERT_EQ(m_dlg.ConnectButton()->text(), QStringLiteral("Disconnect"));
    m_device.InjectFault({.kind = DeviceFault::NoReply, .function = 4, .times = 3});
    m_dlg.OnTimer();
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
    EXPECT_FALSE(PortOpen());
    EXPECT_FALSE(m_dlg.IsTimerRunning());
    EXPECT_EQ(m_dlg.ConnectButton()->text(), QStringLiteral("Connect"));
    EXPECT_TRUE(m_frame.m_log.endsWith(QStringLiteral("Read Data Error!\r\nTimeOut!\r\n")));
    EXPECT_EQ(m_dispatcher.m_modbus.m_bySlaveAddress, 0);
}

TEST_F(IoStatusDlgTest, AnEmptyPortListConnectsNothing) {
    m_ports.clear();
    Open();
    m_dlg.OnConnect();
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
    EXPECT_FALSE(m_dlg.IsTimerRunning());
    EXPECT_TRUE(m_dlg.ConnectButton()->isEnabled());
    EXPECT_EQ(m_dlg.ConnectButton()->text(), QStringLiteral("Connect"));
}

TEST_F(IoStatusDlgTest, TheCloseBoxClosesThePort) {
    Open();
    m_dlg.OnConnect();
    ASSERT_TRUE(PortOpen());
    // Enter and Esc go to the focused control; neither ends the dialog.
    m_dlg.AddressEdit()->setFocus();
    QTest::keyClick(m_dlg.AddressEdit(), Qt::Key_Escape);
    QTest::keyClick(m_dlg.AddressEdit(), Qt::Key_Return);
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_TRUE(PortOpen());

    m_dlg.close();
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(PortOpen());
    EXPECT_FALSE(m_dlg.IsTimerRunning());
}

TEST_F(IoStatusDlgTest, CloseStopsPollingAndClosesThePort) {
    Open();
    m_dlg.OnConnect();
    m_dlg.OnTimer();
    ASSERT_TRUE(PortOpen());
    ASSERT_TRUE(m_dlg.IsTimerRunning());
    QTest::mouseClick(m_dlg.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(PortOpen());
    EXPECT_FALSE(m_dlg.IsTimerRunning());
}

TEST_F(IoStatusDlgTest, CloseWithAnEmptyFieldKeepsTheDialogOpenWithThePortClosed) {
    Open();
    m_dlg.OnConnect();
    m_dlg.DelayEdit()->clear();
    m_dlg.OnOK();
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{QStringLiteral("Please enter a positive integer.")});
    EXPECT_EQ(m_ui.m_icons.back(), MsgIcon::exclamation);
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_FALSE(PortOpen());
    EXPECT_FALSE(m_dlg.IsTimerRunning());
}

TEST_F(IoStatusDlgTest, TypedValuesAreClamped) {
    Open();
    m_dlg.AddressEdit()->clear();
    QTest::keyClicks(m_dlg.AddressEdit(), QStringLiteral("300"));
    EXPECT_EQ(m_dlg.AddressEdit()->text(), QStringLiteral("255"));
    m_dlg.DelayEdit()->clear();
    QTest::keyClicks(m_dlg.DelayEdit(), QStringLiteral("5"));
    EXPECT_EQ(m_dlg.DelayEdit()->text(), QStringLiteral("10"));
    m_dlg.DelayEdit()->setText(QStringLiteral("99999"));
    EXPECT_EQ(m_dlg.DelayEdit()->text(), QStringLiteral("65535"));
    QTest::keyClicks(m_dlg.AddressEdit(), QStringLiteral("x-"));
    EXPECT_EQ(m_dlg.AddressEdit()->text(), QStringLiteral("255")) << "digits only";

    // The poll sends the address's low byte.
    m_dlg.DelayEdit()->setText(QStringLiteral("10"));
    m_dlg.AddressEdit()->setText(QStringLiteral("44"));
    m_device.SetAddress(44);
    m_dlg.OnConnect();
    m_dlg.OnTimer();
    ASSERT_FALSE(m_device.Requests().empty());
    for (const auto& request : m_device.Requests()) EXPECT_EQ(request[0], 44);
}

TEST_F(IoStatusDlgTest, APollIsNeverReenteredAndAnEndWaitsForIt) {
    Open();
    m_dlg.OnConnect();
    int nInnerTicks = 0;
    m_dlg.m_pfnDelayMs = [&](int) {
        if (nInnerTicks++ > 0) return;
        // A tick and the close box arrive while the poll waits.
        m_dlg.OnTimer();
        m_dlg.close();
        EXPECT_TRUE(m_dlg.isVisible()) << "the end waits for the poll";
        EXPECT_TRUE(PortOpen());
    };
    m_dlg.OnTimer();
    EXPECT_EQ(m_device.Requests().size(), 6u) << "one poll: the clock and five area requests";
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_FALSE(PortOpen());
    EXPECT_FALSE(m_dlg.IsTimerRunning());
}

TEST_F(IoStatusDlgTest, ResizingGrowsTheGridAndMovesTheRest) {
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dlg));
    const QRect grid = m_dlg.Grid()->geometry();
    const QPoint panel = m_dlg.SettingsPanel()->pos();
    const QPoint grip = m_dlg.SizeGrip()->pos();
    m_dlg.resize(m_dlg.width() + 100, m_dlg.height() + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_dlg.Grid()->size(), grid.size() + QSize(100, 40));
    EXPECT_EQ(m_dlg.Grid()->pos(), grid.topLeft());
    EXPECT_EQ(m_dlg.SettingsPanel()->pos(), panel + QPoint(100, 0));
    EXPECT_EQ(m_dlg.SizeGrip()->pos(), grip + QPoint(100, 40));
    EXPECT_TRUE(m_dlg.SizeGrip()->isVisible());
}

TEST_F(IoStatusDlgTest, EditCommandsReachTheGrid) {
    Open();
    EXPECT_FALSE(m_dlg.CanCopyOrCut());
    m_dlg.Grid()->SetCellText(2, 2, QStringLiteral("7"));
    m_dlg.Grid()->SetCellText(2, 3, QStringLiteral("8"));
    m_dlg.Grid()->SelectRange(2, 2, 2, 3);
    EXPECT_TRUE(m_dlg.CanCopyOrCut());
    m_dlg.OnEditCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("7\t8"));
}

}  // namespace
