// Device communication installed into the running main frame.
#include "app/framecomm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/dorvaapp.h"
#include "app/infowndbar.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/propertiespropsh.h"
#include "app/scripteduiservices.h"
#include "app/stringtable.h"
#include "blocks/blockregistration.h"
#include "comm/dialogs/commconfigdlg.h"
#include "comm/dialogs/commdialogs.h"
#include "comm/dialogs/iostatus.h"
#include "comm/dialogs/setclockdlg.h"
#include "comm/dialogs/summerwinterdlg.h"
#include "comm/dialogs/transferprogressdlg.h"
#include "comm/exchangeflags.h"
#include "emulateddevice.h"
#include "image/startuplogo.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "model/viewcontext.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "view/ladconvertview.h"
#include "view/laddertestsupport.h"
#include "view/randomladder.h"

class FrameCommTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        m_app = std::make_unique<CDorvaApp>(&m_ui);
        m_app->ReadSettings({m_dir.filePath(QStringLiteral("VeltoEditor.ini")),
                             m_dir.filePath(QStringLiteral("Astro.Property")), m_dir.path()});
        ASSERT_TRUE(m_app->InitInstance({QStringLiteral("tamsoeditor")}, false));
        // File/New opens the Properties sheet: cancelled here.
        Frame()->m_pfnRunPropertiesSheet = [](CPropertiesPropSh&) { return false; };
        m_comm = std::make_unique<CFrameComm>(*m_app, *Frame());
        m_comm->m_pfnListPorts = [] {
            return std::vector<CommPort>{{1, QStringLiteral("/dev/ttyS0")},
                                         {4, QStringLiteral("/dev/ttyUSB1")}};
        };
    }
    void TearDown() override {
        m_comm.reset();
        m_app.reset();
        g_bPropertiesOnNew = true;
    }

    CMainFrame* Frame() const { return m_app->MainFrame(); }
    bool Enabled(int nId) const {
        Frame()->UpdateCommandUi();
        return Frame()->Action(nId)->isEnabled();
    }

    QTemporaryDir m_dir;
    ScriptedUiServices m_ui;
    std::unique_ptr<CDorvaApp> m_app;
    std::unique_ptr<CFrameComm> m_comm;
};

TEST_F(FrameCommTest, DeviceCommandsReachTheDispatcher) {
    for (int nId : {cmd::Upload, cmd::ClockSetting, cmd::SummerWinter, cmd::WifiSetup, cmd::RemoteWifiSetup,
                    cmd::ClearProgram, cmd::IoStatus, cmd::ComConfiguration})
        EXPECT_TRUE(Enabled(nId)) << nId;
    EXPECT_FALSE(Enabled(cmd::Download)) << "PC->Device needs a project";
    m_app->OnFileNew();
    EXPECT_TRUE(Enabled(cmd::Download));

    Frame()->OnCommand(cmd::ClockSetting);
    EXPECT_EQ(m_comm->Dispatcher().m_nCommOp, 0) << "posted, not sent";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_comm->Dispatcher().m_nCommOp, 18);
    Frame()->PostCommRequest(32, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_comm->Dispatcher().m_nCommOp, 32);
    EXPECT_TRUE(m_comm->Dialogs().Progress().HasWindow());
    m_comm->Dialogs().Progress().DestroyWindow();

    // Without a chosen port a request asks for one first; Cancel ends it silently.
    int nRuns = 0;
    m_comm->m_pfnRunConfigDlg = [&](CCommConfigDlg&) {
        ++nRuns;
        return false;
    };
    Frame()->OnCommand(cmd::Upload);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_comm->Dispatcher().m_nCommOp, 6);
    EXPECT_EQ(nRuns, 1) << "the upload asks for a port first";
    EXPECT_FALSE(m_comm->Dispatcher().Link().m_bPortOpen);
    m_comm->Dispatcher().OnCommRequest(23, 1);
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(FrameCommTest, ComConfigurationChoosesThePort) {
    m_comm->m_pfnRunConfigDlg = [](CCommConfigDlg& dlg) {
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.PortList()->count(), 2);
        EXPECT_EQ(dlg.PortList()->currentIndex(), 0);
        dlg.PortList()->setCurrentIndex(1);
        emit dlg.PortList()->activated(1);
        return true;
    };
    Frame()->OnCommand(cmd::ComConfiguration);
    EXPECT_EQ(m_comm->Dispatcher().ChosenPort().nNumber, 4);
    EXPECT_EQ(m_comm->Dispatcher().ChosenPort().strPath, QStringLiteral("/dev/ttyUSB1"));

    // The next run presets it; Cancel keeps it.
    m_comm->m_pfnRunConfigDlg = [](CCommConfigDlg& dlg) {
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.m_nPort, 4);
        EXPECT_EQ(dlg.PortList()->currentIndex(), 1);
        dlg.PortList()->setCurrentIndex(0);
        emit dlg.PortList()->activated(0);
        return false;
    };
    Frame()->OnCommand(cmd::ComConfiguration);
    EXPECT_EQ(m_comm->Dispatcher().ChosenPort().nNumber, 4);
}

TEST_F(FrameCommTest, LogAndProgressShowInTheFrame) {
    m_app->OnFileNew();
    m_comm->Dispatcher().AppendTransferLog(QStringLiteral("Clock Setting Succeed!\n"));
    EXPECT_TRUE(
        Frame()->InfoBar()->Edit()->toPlainText().endsWith(QStringLiteral("Clock Setting Succeed!\n")));

    CCommDispatcher& dispatcher = m_comm->Dispatcher();
    dispatcher.m_nCommOp = 5;
    dispatcher.ReportProgress(2, 50);
    CTransferProgressDlg* pDialog = m_comm->Dialogs().ProgressWindow().Dialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(pDialog->windowTitle(), QStringLiteral("PC->Device"));
    EXPECT_EQ(pDialog->Bar()->value(), 50);
    dispatcher.ReportProgress(2, 100);
    EXPECT_FALSE(m_comm->Dialogs().Progress().HasWindow());
}

TEST_F(FrameCommTest, InstalledWhileItLives) {
    EXPECT_TRUE(Frame()->HasCommRequestHandler());
    EXPECT_TRUE(static_cast<bool>(Frame()->m_pfnCloseTransferPort));
    Frame()->m_pfnCloseTransferPort();  // closing with no port open does nothing
    m_comm.reset();
    EXPECT_FALSE(Frame()->HasCommRequestHandler());
    EXPECT_FALSE(static_cast<bool>(Frame()->m_pfnCloseTransferPort));
    EXPECT_FALSE(Enabled(cmd::ComConfiguration));
}

TEST_F(FrameCommTest, ToolsMenuReadsTheDeviceShowsTheDialogAndWritesBack) {
    EmulatedDevice device;
    const uint8_t dst[12] = {3, 0, 10, 0, 26, 0, 3, 0, 30, 0, 60, 0};
    device.SetMemory(0x200004B8, dst);
    m_comm->Dispatcher().SetChosenPort({1, device.Path()});
    EXPECT_EQ(m_comm->Settings().remoteWifi.m_strKeyCode, QStringLiteral("415263")) << "the built-in default";

    Frame()->OnCommand(cmd::SummerWinter);
    QCoreApplication::processEvents();
    CSummerWinterDlg* pDlg = m_comm->DeviceDialogs().SummerWinterDialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->isVisible());
    EXPECT_TRUE(pDlg->ActiveCheck()->isChecked());
    EXPECT_EQ(pDlg->RegionList()->currentIndex(), 1) << "mode 3: UK";
    pDlg->ActiveCheck()->click();
    pDlg->OkButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(device.Memory(0x200004B8, 12), std::vector<uint8_t>({0, 0, 10, 0, 26, 0, 3, 0, 30, 0, 60, 0}));
    EXPECT_TRUE(Frame()->InfoBar()->Edit()->toPlainText().contains(
        QStringLiteral("Summer/Winter Time Writing Succeed!")));
    EXPECT_TRUE(m_ui.messages.empty());

    // The clock dialog needs no device to open; it starts at the PC's time.
    Frame()->OnCommand(cmd::ClockSetting);
    QCoreApplication::processEvents();
    CSetClockDlg* pClock = m_comm->DeviceDialogs().ClockDialog();
    ASSERT_NE(pClock, nullptr);
    EXPECT_EQ(m_comm->Settings().clock.m_nYear, QDate::currentDate().year());
    pClock->Button("write")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(device.Register(EmulatedDevice::Space::Holding, 301), QDate::currentDate().year());
}

// The program transfers in the running program: the view's PC->Device, the
// upload into a new project window and its diagram view.
class FrameTransferTest : public FrameCommTest {
protected:
    void SetUp() override {
        FrameCommTest::SetUp();
        RegisterBlockLibrary();
        m_comm->Dispatcher().SetChosenPort({1, m_device.Path()});
        m_comm->Dispatcher().m_pfnDelayMs = [](int) {};
        m_comm->Transfer().m_pfnPause = [](int) {};
        m_app->SetViewFactory([this](CDorvaDoc& doc, CProjectWindow& window) -> QWidget* {
            auto* pView = new CDorvaView(doc);
            pView->SetUiServices(&m_ui);
            pView->m_pfnCommRequest = [this, pWindow = &window](int nOperation) {
                Frame()->PostWindowCommRequest(nOperation, pWindow);
            };
            return pView;
        });
    }
    // A new project with input I1 wired to output Q1.
    CDorvaDoc& NewProgram() {
        m_app->OnFileNew();
        CDorvaDoc& doc = *m_app->ActiveDocument();
        ViewContext view;
        view.pDoc = &doc;
        CBlockObj* pIn = doc.AddObject(CreateBlockByType(600, &view));
        CBlockObj* pOut = doc.AddObject(CreateBlockByType(605, &view));
        pOut->m_nSource[0] = pIn->m_nNumber;
        pIn->m_nSource[kFirstOutputSlot] = pOut->m_nNumber;
        m_device.SetDeviceType(doc.SeriesByte());
        return doc;
    }
    // A new ladder project (rail -> I1 -> Q1), not modified, in the active
    // window, with Convert to FBD installed as the view runs it.
    // A ladder given as its file's bytes takes the place of the rung.
    CProjectWindow* NewLadder(const QByteArray& ladderBytes = {}) {
        Frame()->m_pfnConvertLadToFbd = [this](CDorvaDoc& ladder, CDorvaDoc& fbd) {
            CProjectWindow* pWindow = m_app->ActiveProjectWindow();
            ASSERT_TRUE(pWindow && &pWindow->Document() == &fbd);
            if (m_screen) {  // the new diagram's pages are those of the screen
                fbd.m_sizePage = *m_screen;
                fbd.m_rcExtent = {0, 0, m_screen->width(), m_screen->height()};
            }
            QString strError;
            ASSERT_TRUE(ConvertLadderInView(pWindow->ViewWidget(), ladder, &strError))
                << strError.toStdString();
        };
        g_bPropertiesOnNew = false;
        m_app->OnFileNewLad();
        CProjectWindow* pWindow = m_app->ActiveProjectWindow();
        if (!pWindow || !pWindow->Document().IsLadder()) return nullptr;
        LadderBuilder rung;
        rung.Element(700, 12000, 100), rung.Element(703, 21000, 600);
        rung.Line(kRail, 12000), rung.Line(12000, 21000);
        CDorvaDoc& ladder = pWindow->Document();
        ladder.LoadFileBytes(ladderBytes.isEmpty() ? rung.doc.StoreFileBytes() : ladderBytes, false);
        ladder.m_nDiagramKind = DIAGRAM_LAD;
        ladder.SetModifiedFlag(false);
        m_device.SetDeviceType(ladder.SeriesByte());
        return pWindow;
    }
    QString Log() const { return Frame()->InfoBar()->Edit()->toPlainText(); }

    EmulatedDevice m_device;
    // The screen a ladder's conversion makes its diagram on; the test screen's when none.
    std::optional<QSize> m_screen;
};

TEST_F(FrameTransferTest, ViewDownloadsItsProjectAndUploadOpensTheRebuiltOne) {
    CDorvaDoc& doc = NewProgram();
    m_ui.messages.clear();
    Frame()->OnCommand(cmd::Download);
    EXPECT_TRUE(m_device.Requests().empty()) << "posted, not run at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_device.LastEndStatus(), 1);
    EXPECT_TRUE(Log().contains(QStringLiteral("DownLoad Succeeds"))) << Log().toStdString();
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_FALSE(m_comm->Dialogs().Progress().HasWindow());

    const size_t nWindows = Frame()->MdiArea()->subWindowList().size();
    Frame()->OnCommand(cmd::Upload);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Log().contains(QStringLiteral("It Draws completely!"))) << Log().toStdString();
    EXPECT_TRUE(m_ui.messages.empty()) << m_ui.messages.front().strText.toStdString();
    ASSERT_EQ(Frame()->MdiArea()->subWindowList().size(), nWindows + 1);
    CDorvaDoc* pUploaded = m_app->ActiveDocument();
    ASSERT_NE(pUploaded, &doc);
    EXPECT_EQ(pUploaded->m_listObjects.size(), doc.m_listObjects.size());
    EXPECT_FALSE(pUploaded->IsModified());
    EXPECT_EQ(pUploaded->UndoStore().HighestNumber(), 1) << "the empty project's snapshot, then the upload's";
}

// With the Chinese interface the Information Window says in Chinese where an
// upload's rebuild stopped, beside the drawing line of the string table.
TEST_F(FrameTransferTest, UploadThatStopsSaysWhereInTheInterfaceLanguage) {
    NewProgram();
    Frame()->OnCommand(cmd::Download);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_device.LastEndStatus(), 1) << Log().toStdString();
    const uint16_t garbage[] = {0xEEEE};
    m_device.SetRegisters(EmulatedDevice::Space::Holding, 0xA000, garbage);
    g_bChineseUi = true;
    Frame()->OnCommand(cmd::Upload);
    QCoreApplication::processEvents();
    g_bChineseUi = false;
    EXPECT_TRUE(
        Log().contains(QStringLiteral("正在绘制块和连线(如有)\n程序在块记录 0 (字节 0) 处停止: "
                                      "其操作码不对应任何块.")))
        << Log().toStdString();
}

TEST_F(FrameTransferTest, DownloadConvertsTheProjectsLogoFile) {
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("logo.bmp"));
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a bitmap");
    file.close();
    CDorvaDoc& doc = NewProgram();
    doc.m_strProperty[kLogoPathProperty] = strPath;
    m_ui.messages.clear();
    Frame()->OnCommand(cmd::Download);
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_ui.messages.empty());
    EXPECT_TRUE(m_ui.messages.front().strText.contains(QStringLiteral("[Company logo]")))
        << m_ui.messages.front().strText.toStdString();
}

// PC->Device of a ladder project: the temporary function block diagram that
// carried the download closes, and the ladder's window is the active one
// again, not the project opened before it.
TEST_F(FrameTransferTest, LadderWindowIsActiveAgainAfterItsDownload) {
    NewProgram().SetModifiedFlag(false);
    CProjectWindow* pLadderWindow = NewLadder();
    ASSERT_NE(pLadderWindow, nullptr);
    Frame()->show();
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    // The frame is the active window again once the progress window has gone.
    m_comm->Dispatcher().m_pfnDelayMs = [this](int) {
        Frame()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Frame()));
    };

    Frame()->OnCommand(cmd::Download);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Log().contains(QStringLiteral("DownLoad Succeeds"))) << Log().toStdString();
    EXPECT_EQ(m_app->ProjectWindows().size(), 2u) << "the temporary diagram has closed";
    EXPECT_EQ(Frame()->MdiArea()->activeSubWindow(), pLadderWindow);
    EXPECT_EQ(m_app->ActiveProjectWindow(), pLadderWindow);
}

// PC->Device of a large ladder, 150 networks of up to 12 contacts on eight
// inputs that feed many rungs, with analog contacts and outputs and
// connector pairs, every contact leading on to a coil (1,753 elements), on
// the screens of 800 x 600 and 1,366 x 768: on either the conversion keeps
// the diagram within the page limit and the device stores the program it
// compiles to.
TEST_F(FrameTransferTest, LargeLadderDownloadsOnSmallScreens) {
    LadderMix mix;
    mix.nFewestNetworks = mix.nMostNetworks = 150;
    mix.bEveryContactLeadsOn = true;
    mix.nFunctionBlockChance = 0;
    mix.nMostContacts = 12;
    RandomLadder random(1, mix);
    LadderBuilder ladder;
    random.Build(ladder);
    int nDownloads = 0;
    for (const QSize screen : {QSize(800, 600), QSize(1366, 768)}) {
        m_screen = screen;
        ASSERT_NE(NewLadder(ladder.doc.StoreFileBytes()), nullptr);
        m_ui.messages.clear();
        Frame()->OnCommand(cmd::Download);
        QCoreApplication::processEvents();
        EXPECT_EQ(Log().count(QStringLiteral("DownLoad Succeeds")), ++nDownloads)
            << screen.width() << " x " << screen.height() << "\n"
            << Log().toStdString();
        EXPECT_TRUE(m_ui.messages.empty()) << m_ui.messages.front().strText.toStdString();
        EXPECT_EQ(m_device.LastEndStatus(), 1);
    }
}

// A ladder's download that does not run to its end: the converted copy that
// was to carry it closes all the same, without a save question, and the user
// is told what happened (a cancelled port dialog ends silently, as the user
// asked). The ladder itself stays as it was.
TEST_F(FrameTransferTest, ConvertedCopyClosesWhenItsDownloadDoesNotRunToItsEnd) {
    const QString strGone = m_dir.filePath(QStringLiteral("gone"));
    const struct {
        const char* pszName;
        CommPort chosen;
        bool bPorts;                 // the emulated device is listed
        bool bConnect;               // the port dialog ends with Connect, else Cancel
        bool bSilentDevice;          // the device does not answer
        std::vector<QString> boxes;  // the start of each message box's text, in order
    } kEndings[] = {
        {"Cancel in the port dialog", {}, true, false, false, {}},
        {"Connect with an empty list", {}, false, true, false, {LoadStringRes(kCheckCableText)}},
        {"a port that does not open",
         {1, strGone},
         true,
         true,
         false,
         {QStringLiteral("This Port is not ready!"), QStringLiteral("COM1 fail to open, Please check!")}},
        {"a device that does not answer",
         {1, m_device.Path()},
         true,
         true,
         true,
         {LoadStringRes(kCheckCableText), LoadStringRes(594)}},
    };
    for (const auto& ending : kEndings) {
        SCOPED_TRACE(ending.pszName);
        CProjectWindow* pLadderWindow = NewLadder();
        ASSERT_NE(pLadderWindow, nullptr);
        const size_t nWindows = m_app->ProjectWindows().size();
        const QByteArray ladderBytes = pLadderWindow->Document().StoreFileBytes();
        m_comm->Dispatcher().SetChosenPort(ending.chosen);
        m_comm->m_pfnListPorts = [&] {
            return ending.bPorts ? std::vector<CommPort>{{1, m_device.Path()}} : std::vector<CommPort>{};
        };
        m_comm->m_pfnRunConfigDlg = [&](CCommConfigDlg& dlg) {
            dlg.OnInitDialog();
            if (!ending.bConnect) return false;
            dlg.OnConnect();
            return dlg.result() == QDialog::Accepted;
        };
        if (ending.bSilentDevice) m_device.InjectFault({DeviceFault::NoReply, -1, 0, 1000});
        m_ui.messages.clear();

        Frame()->OnCommand(cmd::Download);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(m_app->ProjectWindows().size(), nWindows) << "the converted copy has closed";
        EXPECT_EQ(m_app->ActiveProjectWindow(), pLadderWindow);
        EXPECT_FALSE(pLadderWindow->Document().IsModified());
        EXPECT_EQ(pLadderWindow->Document().StoreFileBytes(), ladderBytes);
        ASSERT_EQ(m_ui.messages.size(), ending.boxes.size());
        for (size_t i = 0; i < ending.boxes.size(); ++i)
            EXPECT_TRUE(m_ui.messages[i].strText.startsWith(ending.boxes[i]))
                << m_ui.messages[i].strText.toStdString();
        EXPECT_FALSE(m_comm->Dispatcher().Link().m_bPortOpen);
        EXPECT_EQ(m_device.LastEndStatus(), -1) << "no program reached the device";
    }
}

// A function block diagram's download, an upload and a clock setting ask for
// the port through the same dialog when none is chosen yet: Enter in its
// port list takes the entry shown selected, and the request runs there.
TEST_F(FrameTransferTest, FirstRequestTakesThePortShownInTheDialog) {
    NewProgram().SetModifiedFlag(false);
    m_comm->m_pfnListPorts = [this] { return std::vector<CommPort>{{1, m_device.Path()}}; };
    m_comm->m_pfnRunConfigDlg = [](CCommConfigDlg& dlg) {
        dlg.OnInitDialog();
        dlg.show();
        QTest::keyClick(dlg.PortList(), Qt::Key_Return);
        return dlg.result() == QDialog::Accepted;
    };
    const struct {
        int nOperation;
        int nParam;
        const char* pszLogged;
    } kRequests[] = {
        {commop::Download, 0, "DownLoad Succeeds"},
        {commop::Upload, 0, "UpLoad Succeeds"},
        {commop::Exchange, XCHG_CLOCK_WRITE, "Clock Setting Succeed!"},
    };
    for (const auto& request : kRequests) {
        SCOPED_TRACE(request.pszLogged);
        m_comm->Dispatcher().SetChosenPort({});
        m_ui.messages.clear();
        Frame()->PostCommRequest(request.nOperation, request.nParam);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Log().contains(QString::fromLatin1(request.pszLogged))) << Log().toStdString();
        EXPECT_EQ(m_comm->Dispatcher().ChosenPort().nNumber, 1);
        EXPECT_TRUE(m_ui.messages.empty()) << m_ui.messages.front().strText.toStdString();
    }
}

TEST_F(FrameTransferTest, RequestOfAWindowClosedBeforeItRanDoesNothing) {
    CDorvaDoc& doc = NewProgram();
    doc.SetModifiedFlag(false);
    Frame()->OnCommand(cmd::Download);
    delete m_app->ActiveProjectWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_device.Requests().empty());
}

// Paint events of the progress window and of the main frame, counted from
// the moment a test arms it.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& frame, CProgressWindow& progress) : m_frame(frame), m_progress(progress) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    std::atomic<bool> m_bArmed{false};
    std::atomic<bool> m_bProgressPainted{false};
    std::atomic<bool> m_bFramePainted{false};
    std::atomic<int> m_nBarPainted{-1};  // the bar's position at the progress window's last paint

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        auto* pWidget = qobject_cast<QWidget*>(pWatched);
        if (!m_bArmed || pEvent->type() != QEvent::Paint || !pWidget) return false;
        CTransferProgressDlg* pDialog = m_progress.Dialog();
        if (pDialog && pWidget->window() == pDialog) {
            m_nBarPainted = pDialog->Bar()->value();
            m_bProgressPainted = true;
        } else if (pWidget->window() == &m_frame) {
            m_bFramePainted = true;
        }
        return false;
    }

private:
    QWidget& m_frame;
    CProgressWindow& m_progress;
};

// While the device takes its time to answer, the program goes on painting:
// the device here holds its reply to a write frame until the progress window
// and the main frame have repainted.
TEST_F(FrameTransferTest, ProgressWindowAndFramePaintWhileTheDeviceIsAnswering) {
    CDorvaDoc& doc = NewProgram();
    doc.SetModifiedFlag(false);
    Frame()->resize(800, 600);
    Frame()->show();
    PaintWatch watch(*Frame(), m_comm->Dialogs().ProgressWindow());
    std::atomic<int> nWrites{0};
    std::atomic<bool> bPaintedWhileWaiting{false};
    m_device.SetBeforeReply([&](const std::vector<uint8_t>& request) {
        if (request[1] != 16 || ++nWrites != 10) return;
        watch.m_bArmed = true;
        QMetaObject::invokeMethod(
            Frame(),
            [this] {
                Frame()->update();
                if (CTransferProgressDlg* pDialog = m_comm->Dialogs().ProgressWindow().Dialog())
                    pDialog->update();
            },
            Qt::QueuedConnection);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!(watch.m_bProgressPainted && watch.m_bFramePainted) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        bPaintedWhileWaiting = watch.m_bProgressPainted && watch.m_bFramePainted;
        watch.m_bArmed = false;
    });
    Frame()->OnCommand(cmd::Download);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Log().contains(QStringLiteral("DownLoad Succeeds"))) << Log().toStdString();
    EXPECT_TRUE(bPaintedWhileWaiting);
    EXPECT_GT(watch.m_nBarPainted, 0);
    EXPECT_LT(watch.m_nBarPainted, 100);
}

// A close of the main window and a second request that arrive while a
// download runs: the frame stays, and the second request starts only after
// the first has ended, so the port and the project stay whole.
TEST_F(FrameTransferTest, CloseIsRefusedAndASecondRequestWaitsDuringATransfer) {
    CDorvaDoc& doc = NewProgram();
    doc.SetModifiedFlag(false);
    Frame()->show();
    const size_t nWindows = m_app->ProjectWindows().size();
    std::atomic<int> nWrites{0};
    std::optional<bool> bClosed;
    m_device.SetBeforeReply([&](const std::vector<uint8_t>& request) {
        if (request[1] != 16 || ++nWrites != 10) return;
        QMetaObject::invokeMethod(
            Frame(),
            [&] {
                bClosed = Frame()->close();
                Frame()->OnCommand(cmd::Upload);
            },
            Qt::QueuedConnection);
    });
    Frame()->OnCommand(cmd::Download);
    QCoreApplication::processEvents();
    ASSERT_TRUE(bClosed.has_value()) << "the close came while the download ran";
    EXPECT_FALSE(*bClosed);
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_TRUE(Log().contains(QStringLiteral("DownLoad Succeeds"))) << Log().toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("UpLoad Succeeds"))) << Log().toStdString();
    EXPECT_EQ(m_app->ProjectWindows().size(), nWindows + 1) << "the project stays; the upload adds one";
    EXPECT_FALSE(m_comm->Dispatcher().Link().m_bPortOpen);
    // The upload's start frame follows the download's end frame.
    const auto requests = m_device.Requests();
    const auto end =
        std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r[1] == 101; });
    const auto upload =
        std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r[1] == 102; });
    ASSERT_NE(upload, requests.end());
    EXPECT_LT(end, upload);
    // With the transfer over, the frame closes again.
    EXPECT_TRUE(Frame()->close());
}

TEST_F(FrameCommTest, IoStatusRunsTheOverviewWithTheSeriesOfTheActiveProject) {
    EmulatedDevice device;
    const uint16_t clock[] = {2026, 1, 2, 3, 4, 5};
    device.SetRegisters(EmulatedDevice::Space::Holding, 301, clock);
    device.SetAddress(0);
    m_comm->m_pfnListPorts = [&device] { return std::vector<CommPort>{{1, device.Path()}}; };
    int nBauds = 0;
    m_comm->m_pfnRunIoStatus = [&](CIOStatus& dlg) {
        nBauds = dlg.BaudList()->count();
        dlg.OnConnect();
        dlg.OnTimer();
        EXPECT_EQ(dlg.DeviceTimeEdit()->text(), QStringLiteral("3:4:5"));
        EXPECT_TRUE(m_comm->Dispatcher().Link().m_bPortOpen);
        dlg.CloseButton()->click();
    };
    Frame()->OnCommand(cmd::IoStatus);
    QCoreApplication::processEvents();
    EXPECT_EQ(nBauds, 13) << "no project: the application's hardware code, of the newer series";
    EXPECT_FALSE(m_comm->Dispatcher().Link().m_bPortOpen);
    EXPECT_EQ(m_comm->Dispatcher().ChosenPort().strPath, device.Path());

    m_app->OnFileNew();
    m_app->ActiveDocument()->m_hardware.wHardwareType = 0x2188;
    m_comm->m_pfnRunIoStatus = [&](CIOStatus& dlg) { nBauds = dlg.BaudList()->count(); };
    Frame()->OnCommand(cmd::IoStatus);
    QCoreApplication::processEvents();
    EXPECT_EQ(nBauds, 10) << "the active project's older series";
}
