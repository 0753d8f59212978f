// The transfer progress dialog and the communication configuration dialog, offscreen.
#include "comm/dialogs/commdialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "comm/dialogs/commconfigdlg.h"
#include "comm/dialogs/transferprogressdlg.h"
#include "commtestsupport.h"
#include "dispatcherfakes.h"
#include "platform/commandids.h"

namespace {

// One application object for the whole run, never destroyed: Qt's own
// objects must not outlive it at exit.
QApplication& WidgetApplication() {
    static int argc = 1;
    static char name[] = "commdialogs_test";
    static char* argv[] = {name, nullptr};
    static QApplication* pApp = new QApplication(argc, argv);
    return *pApp;
}

QString Texts(int nId) {
    switch (nId) {
        case 620:
            return QStringLiteral(
                "The software is waiting for Quadrel,please wait......\n\nthe time of wait is:");
        case 631:
            return CheckCableText();
        case 638:
            return QStringLiteral("Device->PC");
        case 639:
            return QStringLiteral("PC->Device");
        default:
            return QStringLiteral("<%1>").arg(nId);
    }
}

class ProgressDialogTest : public ::testing::Test {
protected:
    CTransferProgressDlg* Dialog() const { return m_window.Dialog(); }
    QString Status() const { return Dialog()->findChild<QLabel*>(QStringLiteral("status"))->text(); }
    QString Percent() const { return Dialog()->findChild<QLabel*>(QStringLiteral("percent"))->text(); }

    QApplication& m_app = WidgetApplication();  // before any widget
    FakeUiServices m_ui;
    std::vector<int> m_posted;
    CProgressWindow m_window{m_ui, Texts, [this](int nOperation) { m_posted.push_back(nOperation); },
                             nullptr};
};

TEST_F(ProgressDialogTest, WindowShowsItsPhases) {
    m_window.CreateWindow();
    ASSERT_TRUE(m_window.HasWindow());
    EXPECT_EQ(Percent(), QStringLiteral("Writing Program - 0%"));
    EXPECT_EQ(Dialog()->windowTitle(), QStringLiteral("PC-->PLC"));
    EXPECT_EQ(Status(), QStringLiteral("Data is transferring..."));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Dialog()->pos(), QPoint(screen.width() / 2 - 150, screen.height() / 2 - 60));
    // A caption without system menu: no minimise, maximise or close button.
    const Qt::WindowFlags flags = Dialog()->windowHandle()->flags();
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    for (Qt::WindowType hint :
         {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
          Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags.testFlag(hint)) << hint;

    // Phase 0: the waiting time in whole seconds; the bar stands at the share of 30 s, clamped.
    m_window.SendProgress(45000, PHASE_WAITING);
    EXPECT_EQ(Status(), Texts(620) + QStringLiteral("45 S"));
    EXPECT_EQ(Dialog()->Bar()->value(), 100);
    m_window.SendProgress(15000, PHASE_WAITING);
    EXPECT_EQ(Dialog()->Bar()->value(), 50);

    m_window.SendProgress(37, PHASE_DOWNLOAD);
    EXPECT_EQ(Dialog()->Bar()->value(), 37);
    EXPECT_EQ(Dialog()->windowTitle(), QStringLiteral("PC->Device"));
    EXPECT_EQ(Percent(), QStringLiteral("DownLoading Program - 37%"));
    EXPECT_EQ(Status(), Texts(620) + QStringLiteral("15 S")) << "phase 7 leaves the status";

    // A posted message waits for the window's event processing.
    m_window.PostProgress(0, PHASE_FAILURE);
    EXPECT_EQ(Dialog()->m_nPhase, PHASE_DOWNLOAD);
    QCoreApplication::processEvents();
    EXPECT_EQ(Status(), CheckCableText());
    EXPECT_EQ(Dialog()->Bar()->value(), 37);
    EXPECT_EQ(Dialog()->m_nPhase, PHASE_FAILURE);

    // One that is still queued when the window goes is dropped with it.
    m_window.PostProgress(80, PHASE_UPLOAD);
    m_window.DestroyWindow();
    EXPECT_FALSE(m_window.HasWindow());
    QCoreApplication::processEvents();
    // The next window starts afresh.
    m_window.CreateWindow();
    EXPECT_EQ(Percent(), QStringLiteral("Writing Program - 0%"));
    EXPECT_FALSE(Dialog()->m_nPhase.has_value());
    m_window.DestroyWindow();
}

TEST(ProgressView, PhaseTable) {
    struct Case {
        int nPhase;
        int nValue;
        const char* pszStatus;
        int nBar;
        const char* pszCaption;
        const char* pszPercent;
    };
    const Case kCases[] = {
        {PHASE_START, 5, "<621>", 0, "PC-->PLC", ""},
        {PHASE_PERCENT, 64, "Data is transferring...", 64, "PC->Device",
         "It's writing or Factory Resetting - 64%"},
        {PHASE_COMMUNICATION, 12, "<618>", 12, "Communication - 12%", ""},
        {PHASE_UPLOAD, 99, "Data is transferring...", 99, "Device->PC", "UpLoading Program - 99%"},
        {PHASE_READ_DISPLAY, 3, "<619>", 3, "Reading LCD Program - 3%", ""},
        {PHASE_WRITE_DISPLAY, 4, "<623>", 4, "Writing LCD Program - 4%", ""},
        {4, 50, "Data is transferring...", 0, "PC-->PLC", ""},
        {PHASE_NO_CANCEL, 50, "Data is transferring...", 0, "PC-->PLC", ""},
        {12, 50, "Data is transferring...", 0, "PC-->PLC", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nPhase);
        TransferProgressView view;
        view.Apply(c.nValue, c.nPhase, Texts);
        EXPECT_EQ(view.strStatus, QString::fromLatin1(c.pszStatus));
        EXPECT_EQ(view.nBar, c.nBar);
        EXPECT_EQ(view.strCaption, QString::fromLatin1(c.pszCaption));
        EXPECT_EQ(view.strPercent, QString::fromLatin1(c.pszPercent));
    }
}

TEST_F(ProgressDialogTest, EscIsRefusedInPhaseFiveAndCancelsOtherwise) {
    m_window.CreateWindow();
    m_window.SendProgress(500, PHASE_NO_CANCEL);
    QTest::keyClick(Dialog(), Qt::Key_Escape);
    ASSERT_TRUE(m_window.HasWindow()) << "the window stays";
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{QStringLiteral("<644>")});
    EXPECT_EQ(m_ui.m_icons, std::vector<MsgIcon>{MsgIcon::information});
    EXPECT_TRUE(m_posted.empty());

    m_window.SendProgress(40, PHASE_DOWNLOAD);
    QPointer<CTransferProgressDlg> pDialog = Dialog();
    QTest::keyClick(pDialog, Qt::Key_Escape);
    EXPECT_FALSE(m_window.HasWindow());
    EXPECT_EQ(m_posted, std::vector<int>{commop::Cancel});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pDialog.isNull()) << "the window is destroyed";
    // The next report makes a new window.
    m_window.CreateWindow();
    EXPECT_TRUE(m_window.HasWindow());
}

// ---- Communication configuration

class ConfigDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dlg.m_pfnListPorts = [this] { return m_ports; };
        m_dlg.m_pfnProbe = [this](const CommPort& port) {
            m_probeButtonText = m_dlg.AutoDetectButton()->text();
            m_bProbeButtonEnabled = m_dlg.AutoDetectButton()->isEnabled();
            m_probed.push_back(port.nNumber);
            return m_probeResult;
        };
    }

    QStringList Entries() const {
        QStringList entries;
        for (int i = 0; i < m_dlg.PortList()->count(); ++i) entries << m_dlg.PortList()->itemText(i);
        return entries;
    }
    QPushButton* Button(const char* pszName) const {
        return m_dlg.findChild<QPushButton*>(QString::fromLatin1(pszName));
    }

    QApplication& m_app = WidgetApplication();  // before any widget
    FakeUiServices m_ui;
    CCommConfigDlg m_dlg{m_ui, Texts};
    std::vector<CommPort> m_ports{{3, QStringLiteral("/dev/ttyS2")}, {12, QStringLiteral("/dev/ttyUSB0")}};
    ProbeResult m_probeResult = ProbeResult::answered;
    std::vector<int> m_probed;
    QString m_probeButtonText;
    bool m_bProbeButtonEnabled = true;
};

TEST_F(ConfigDialogTest, ListsThePortsAndSelectsTheCallersPort) {
    m_dlg.m_nPort = 12;
    m_dlg.m_strPortPath = QStringLiteral("/dev/ttyUSB0");
    m_dlg.OnInitDialog();
    EXPECT_EQ(Entries(),
              (QStringList{QStringLiteral("COM3 (/dev/ttyS2)"), QStringLiteral("COM12 (/dev/ttyUSB0)")}));
    EXPECT_EQ(m_dlg.PortList()->currentIndex(), 1);
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("Communication Configuration"));
    EXPECT_FALSE(Button("help")->isEnabled());

    // Cancel keeps the caller's port.
    m_dlg.show();
    m_dlg.PortList()->setCurrentIndex(0);
    Button("cancel")->click();
    EXPECT_EQ(m_dlg.result(), QDialog::Rejected);
    EXPECT_EQ(m_dlg.m_nPort, 12);
}

TEST_F(ConfigDialogTest, APortThatHasGoneOrMovedIsFoundByItsPath) {
    // COM5 has gone since: the first entry is selected.
    m_dlg.m_nPort = 5;
    m_dlg.m_strPortPath = QStringLiteral("/dev/ttyS9");
    m_dlg.OnInitDialog();
    EXPECT_EQ(m_dlg.PortList()->currentIndex(), 0);
    // A port whose number changed with the list is still the same device.
    m_dlg.m_nPort = 3;
    m_dlg.m_strPortPath = QStringLiteral("/dev/ttyUSB0");
    m_dlg.OnInitDialog();
    EXPECT_EQ(m_dlg.PortList()->currentIndex(), 1);
    // Without a preset the first entry.
    m_dlg.m_nPort = -1;
    m_dlg.m_strPortPath.clear();
    m_dlg.OnInitDialog();
    EXPECT_EQ(m_dlg.PortList()->currentIndex(), 0);
}

TEST_F(ConfigDialogTest, SelectionAndConnect) {
    m_dlg.OnInitDialog();
    m_dlg.show();
    m_dlg.PortList()->setCurrentIndex(1);
    emit m_dlg.PortList()->activated(1);
    EXPECT_EQ(m_dlg.m_nPort, 12);
    EXPECT_EQ(m_dlg.m_strPortPath, QStringLiteral("/dev/ttyUSB0"));
    m_dlg.PortList()->setCurrentIndex(0);
    Button("connect")->click();
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.m_nPort, 3);
    EXPECT_EQ(m_dlg.m_strPortPath, QStringLiteral("/dev/ttyS2"));
    EXPECT_TRUE(m_ui.m_boxes.empty());

    // With no port that opens, Connect gives port 0 after string 631.
    m_ports.clear();
    m_dlg.OnInitDialog();
    m_dlg.show();
    Button("connect")->click();
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.m_nPort, 0);
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
    EXPECT_EQ(m_ui.m_icons, std::vector<MsgIcon>{MsgIcon::question});
}

TEST_F(ConfigDialogTest, EnterEndsWithTheLastSelection) {
    m_dlg.m_nPort = 7;
    m_dlg.OnInitDialog();
    m_dlg.show();
    QTest::keyClick(&m_dlg, Qt::Key_Return);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.m_nPort, 7) << "no selection was made: the caller's value";
}

// Enter where the focus is: a focused button is pressed as a click presses
// it; in the port list it is OK, which takes the entry shown selected when
// neither the caller nor the user has chosen a port, so that OK never ends
// with no port and nothing said.
TEST_F(ConfigDialogTest, EnterPressesTheFocusedButtonOrTakesTheShownEntry) {
    const struct {
        const char* pszName;
        const char* pszFocus;  // the focused button, or null for the port list
        int nCallerPort;
        bool bPorts;
        int nResult;
        int nPort;
        bool bCheckCable;
    } kCases[] = {
        {"Connect", "connect", -1, true, QDialog::Accepted, 3, false},
        {"Connect over the caller's port", "connect", 12, true, QDialog::Accepted, 12, false},
        {"Cancel", "cancel", 12, true, QDialog::Rejected, 12, false},
        {"list, nothing chosen", nullptr, -1, true, QDialog::Accepted, 3, false},
        {"list, the caller's port", nullptr, 12, true, QDialog::Accepted, 12, false},
        {"list, nothing chosen and no port", nullptr, -1, false, QDialog::Accepted, 0, true},
        {"Connect, no port", "connect", -1, false, QDialog::Accepted, 0, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_ui.m_boxes.clear();
        m_ports = c.bPorts ? std::vector<CommPort>{{3, QStringLiteral("/dev/ttyS2")},
                                                   {12, QStringLiteral("/dev/ttyUSB0")}}
                           : std::vector<CommPort>{};
        m_dlg.m_nPort = c.nCallerPort;
        m_dlg.m_strPortPath.clear();
        m_dlg.setResult(-1);
        m_dlg.OnInitDialog();
        m_dlg.show();
        QWidget* pFocus = c.pszFocus ? static_cast<QWidget*>(Button(c.pszFocus)) : m_dlg.PortList();
        pFocus->setFocus();
        QTest::keyClick(pFocus, Qt::Key_Return);
        EXPECT_EQ(m_dlg.result(), c.nResult);
        EXPECT_EQ(m_dlg.m_nPort, c.nPort);
        EXPECT_EQ(m_ui.m_boxes.size(), c.bCheckCable ? 1u : 0u);
    }
}

TEST_F(ConfigDialogTest, AutomaticDetectionChecksTheSelectedPort) {
    m_dlg.OnInitDialog();
    m_dlg.show();
    m_dlg.PortList()->setCurrentIndex(1);
    m_probeResult = ProbeResult::answered;
    Button("autoDetect")->click();
    EXPECT_EQ(m_probed, std::vector<int>{12});
    EXPECT_EQ(m_probeButtonText, QStringLiteral("COM12"));
    EXPECT_FALSE(m_bProbeButtonEnabled);
    EXPECT_EQ(Button("autoDetect")->text(), QStringLiteral("Automatic Detection"));
    EXPECT_TRUE(Button("autoDetect")->isEnabled());
    EXPECT_TRUE(m_ui.m_boxes.empty());
    EXPECT_TRUE(m_dlg.isVisible()) << "a check does not end the dialog";

    m_probeResult = ProbeResult::silent;
    Button("autoDetect")->click();
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{CheckCableText()});
    // A port that did not open has shown the port layer's boxes: no 631 after them.
    m_probeResult = ProbeResult::notOpened;
    Button("autoDetect")->click();
    EXPECT_EQ(m_ui.m_boxes.size(), 1u);
    EXPECT_EQ(m_dlg.m_nPort, -1) << "a check chooses nothing";

    m_ports.clear();
    m_dlg.OnInitDialog();
    Button("autoDetect")->click();
    EXPECT_EQ(m_probed.size(), 3u);
    EXPECT_EQ(m_ui.m_boxes.size(), 2u);
}

TEST_F(ConfigDialogTest, ChineseTexts) {
    m_dlg.m_pfnChineseText = [](int nId) {
        switch (nId) {
            case cmd::ComConfiguration:
                return QStringLiteral("通讯端口设置");
            case 1225:
                return QStringLiteral("自动检测");
            case 2:
                return QStringLiteral("取消");
            default:
                return QString();
        }
    };
    m_dlg.OnInitDialog();
    EXPECT_EQ(m_dlg.findChild<QGroupBox*>()->title(), QStringLiteral("通讯端口设置"));
    EXPECT_EQ(Button("autoDetect")->text(), QStringLiteral("自动检测"));
    EXPECT_EQ(Button("cancel")->text(), QStringLiteral("取消"));
    EXPECT_EQ(Button("connect")->text(), QStringLiteral("Connect to Devices"))
        << "a missing key keeps the text";
    m_dlg.PortList()->setCurrentIndex(0);
    Button("autoDetect")->click();
    EXPECT_EQ(Button("autoDetect")->text(), QStringLiteral("Automatic Detection"));
}

}  // namespace
