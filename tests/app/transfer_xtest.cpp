// Device transfers in the editor under a real window manager: what the
// workspace shows after a ladder's download, and a close of the main window
// while a transfer runs.
#include <X11/keysym.h>

#include <QAbstractNativeEventFilter>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "app/closealldlg.h"
#include "app/dorvaapp.h"
#include "app/framecomm.h"
#include "app/infowndbar.h"
#include "comm/dialogs/commconfigdlg.h"
#include "comm/paintingwait.h"
#include "emulateddevice.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "view/laddertestsupport.h"
#include "xeditorfixture.h"

namespace {

// Counts the window manager's close requests (WM_DELETE_WINDOW) to one
// window as the program takes them from the X server.
class CloseRequestWatch : public QAbstractNativeEventFilter {
public:
    CloseRequestWatch(xcb_window_t window, xcb_atom_t protocols, xcb_atom_t deleteWindow)
        : m_window(window), m_protocols(protocols), m_delete(deleteWindow) {
        qApp->installNativeEventFilter(this);
    }
    ~CloseRequestWatch() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* pMessage, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* pEvent = static_cast<const xcb_generic_event_t*>(pMessage);
        if ((pEvent->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
        const auto* pClient = reinterpret_cast<const xcb_client_message_event_t*>(pEvent);
        if (pClient->window == m_window && pClient->type == m_protocols &&
            pClient->data.data32[0] == m_delete)
            ++nRequests;
        return false;
    }

    int nRequests = 0;

private:
    xcb_window_t m_window;
    xcb_atom_t m_protocols;
    xcb_atom_t m_delete;
};

class XTransfer : public XEditor {
protected:
    // A fresh session with one ladder project (rail -> I1 -> Q1) opened from
    // its file, the emulated device on the chosen port; without `bChoosePort`
    // no port is chosen yet, as in a new user's first session.
    void StartWithLadder(bool bChoosePort = true) {
        LadderBuilder rung;
        rung.Element(700, 12000, 100), rung.Element(703, 21000, 600);
        rung.Line(kRail, 12000), rung.Line(12000, 21000);
        const QString strPath = dir.filePath(QStringLiteral("rung.vld"));
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rung.doc.StoreFileBytes());
        file.close();
        Start({QStringLiteral("tamsoeditor"), strPath});
        ASSERT_FALSE(HasFatalFailure());
        pLadder = editor->App().ActiveProjectWindow();
        ASSERT_TRUE(pLadder && pLadder->Document().IsLadder());
        device.SetDeviceType(pLadder->Document().SeriesByte());
        CFrameComm& comm = *editor->Comm();
        if (bChoosePort) comm.Dispatcher().SetChosenPort({1, device.Path()});
        // The device's pause before the read-back and the wait after the
        // transfer, shortened; they paint as they do in full.
        comm.Transfer().m_pfnPause = [](int nMs) { PaintingPause(std::min(nMs, 200)); };
        comm.Dispatcher().m_pfnDelayMs = [](int nMs) { PaintingPause(std::min(nMs, 200)); };
    }

    QString Log() const { return Frame()->InfoBar()->Edit()->toPlainText(); }

    // Runs PC->Device of the active project to its end.
    void Download() {
        Frame()->OnCommand(cmd::Download);
        ASSERT_TRUE(WaitFor(
            [&] {
                return Log().contains(QStringLiteral("DownLoad Succeeds")) &&
                       !editor->Comm()->Dispatcher().IsBusy();
            },
            20000))
            << Log().toStdString();
        Settle();
    }

    // What the screen shows of the ladder's diagram view.
    QImage ScreenOfLadderView() const {
        const QWidget* pViewport = static_cast<QAbstractScrollArea*>(pLadder->ViewWidget())->viewport();
        const QPoint ptOrigin = pViewport->mapToGlobal(QPoint(0, 0));
        return Frame()
            ->screen()
            ->grabWindow(0, ptOrigin.x(), ptOrigin.y(), pViewport->width(), pViewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    EmulatedDevice device;
    CProjectWindow* pLadder = nullptr;
};

// The ladder is downloaded through a temporary function block diagram,
// whose window opens maximised over the ladder's and closes after the
// transfer: the ladder's window is then the active one, shown maximised in
// the workspace, and its diagram is on the screen, as before the download.
TEST_F(XTransfer, LadderWindowIsShownAndPaintedAfterItsDownload) {
    StartWithLadder();
    ASSERT_FALSE(HasFatalFailure());
    const QImage before = ScreenOfLadderView();

    Download();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(editor->App().ProjectWindows().size(), 1u) << "the temporary diagram has closed";
    EXPECT_EQ(editor->App().ActiveProjectWindow(), pLadder);
    EXPECT_EQ(Frame()->MdiArea()->activeSubWindow(), pLadder);
    EXPECT_TRUE(Frame()->windowTitle().contains(pLadder->Document().m_strTitle))
        << Frame()->windowTitle().toStdString();
    EXPECT_TRUE(ShownOnScreen(*pLadder));
    EXPECT_FALSE(pLadder->isMinimized());
    EXPECT_TRUE(pLadder->isMaximized());
    EXPECT_TRUE(Frame()->MdiArea()->viewport()->rect().contains(pLadder->geometry()));

    const QImage after = ScreenOfLadderView();
    ASSERT_EQ(after.size(), before.size());
    qsizetype nDiffering = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) nDiffering += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_LT(nDiffering, after.width() * after.height() / 100)
        << "the workspace does not show the ladder's diagram as before the download";
}

// The window manager's close of the main window (its close button, Alt+F4)
// while a transfer runs is refused and dropped: once the transfer has ended
// the program goes on, asks nothing, and keeps its unsaved project.
TEST_F(XTransfer, CloseDuringATransferIsRefusedAndNotReplayedAfterIt) {
    StartWithLadder();
    ASSERT_FALSE(HasFatalFailure());
    pLadder->Document().SetModifiedFlag(true);
    int nSaveQuestions = 0;
    editor->App().m_fnRunCloseAll = [&](CCloseAllDlg&) {
        ++nSaveQuestions;
        return false;
    };
    CloseRequestWatch watch(static_cast<xcb_window_t>(Frame()->winId()), Atom("WM_PROTOCOLS"),
                            Atom("WM_DELETE_WINDOW"));
    // The wait after the transfer, with the request still running: the user
    // closes the main window, and the program takes the request meanwhile.
    bool bTakenDuringTransfer = false;
    editor->Comm()->Dispatcher().m_pfnDelayMs = [&](int) {
        CloseByWindowManager(*Frame());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (watch.nRequests == 0 && std::chrono::steady_clock::now() < end) PaintingPause(20);
        bTakenDuringTransfer = watch.nRequests > 0;
        PaintingPause(200);
    };

    Download();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(bTakenDuringTransfer);
    // The user moves the mouse over the workspace afterwards.
    const QWidget* pArea = Frame()->MdiArea()->viewport();
    MovePointer(pArea->mapToGlobal(pArea->rect().center()));
    Settle();
    MovePointer(pArea->mapToGlobal(pArea->rect().center() + QPoint(20, 10)));
    Settle();

    EXPECT_EQ(nSaveQuestions, 0) << "a close was replayed after the transfer";
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().strText.toStdString();
    EXPECT_TRUE(Frame()->isVisible());
    ASSERT_EQ(editor->App().ProjectWindows().size(), 1u);
    EXPECT_TRUE(pLadder->Document().IsModified());
}

// How the user ends the Communication Configuration dialog with its first
// entry, COM1, shown selected.
enum class PortChoice {
    clickConnect,    // a click on "Connect to Devices"
    enterOnConnect,  // Tab onto "Connect to Devices", then Enter
    enterInList,     // Enter in the port list
};

struct FirstDownloadCase {
    const char* pszName;
    bool bChinese;
    PortChoice choice;

    friend void PrintTo(const FirstDownloadCase& c, std::ostream* pOut) { *pOut << c.pszName; }
};

// A new user's first PC->Device (Ctrl+D) of a ladder diagram: no port is
// chosen yet, so the Communication Configuration dialog asks for one first.
class XFirstDownload : public XTransfer, public ::testing::WithParamInterface<FirstDownloadCase> {
protected:
    // Ends the port dialog, once it is shown, the way the case's user does.
    void ChoosePortWhenAsked(QTimer& poll) {
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&poll, this] {
            auto* pDialog = qobject_cast<CCommConfigDlg*>(QApplication::activeModalWidget());
            if (!pDialog || !ShownOnScreen(*pDialog) || !Framed(*pDialog)) return;
            poll.stop();
            bAsked = true;
            Settle();
            EndDialog(*pDialog);
        });
        poll.start();
    }

    void EndDialog(CCommConfigDlg& dlg) {
        EXPECT_EQ(dlg.PortList()->currentIndex(), 0);
        auto* pConnect = dlg.findChild<QPushButton*>(QStringLiteral("connect"));
        ASSERT_NE(pConnect, nullptr);
        switch (GetParam().choice) {
            case PortChoice::clickConnect:
                ASSERT_TRUE(ClickByX(*pConnect, pConnect->rect().center()));
                break;
            case PortChoice::enterOnConnect:
            case PortChoice::enterInList: {
                QWidget* pTarget = GetParam().choice == PortChoice::enterOnConnect
                                       ? static_cast<QWidget*>(pConnect)
                                       : static_cast<QWidget*>(dlg.PortList());
                for (int i = 0; i < 8 && QApplication::focusWidget() != pTarget; ++i) {
                    KeyByX(XK_Tab);
                    Settle();
                }
                ASSERT_EQ(QApplication::focusWidget(), pTarget);
                KeyByX(XK_Return);
                break;
            }
        }
    }

    // The titles the Window menu lists, as it lists them when opened.
    QStringList WindowMenuTitles() const {
        const QAction* pCascade = Frame()->Action(cmd::WindowCascade);
        for (QAction* pTop : Frame()->menuBar()->actions()) {
            QMenu* pMenu = pTop->menu();
            if (!pMenu || !pMenu->actions().contains(pCascade)) continue;
            emit pMenu->aboutToShow();
            QStringList titles;
            for (const QAction* pItem : pMenu->actions())
                if (pItem->isCheckable()) titles << pItem->text();
            return titles;
        }
        return {};
    }

    bool bAsked = false;
};

TEST_P(XFirstDownload, LadderDownloadsThroughThePortChosenInTheDialog) {
    if (GetParam().bChinese) ChooseChinese();
    StartWithLadder(false);
    ASSERT_FALSE(HasFatalFailure());
    CFrameComm& comm = *editor->Comm();
    ASSERT_EQ(comm.Dispatcher().ChosenPort().nNumber, 0);
    // The emulated device is this machine's only serial port.
    comm.m_pfnListPorts = [this] { return std::vector<CommPort>{{1, device.Path()}}; };

    QTimer poll;
    ChoosePortWhenAsked(poll);
    KeyByX(XK_d, XK_Control_L);
    ASSERT_TRUE(WaitFor([&] { return bAsked && !comm.Dispatcher().IsBusy(); }, 30000))
        << (bAsked ? "the download did not end" : "the port dialog never showed");
    Settle();

    EXPECT_EQ(comm.Dispatcher().ChosenPort().nNumber, 1) << "the port chosen in the dialog is kept";
    EXPECT_TRUE(Log().contains(QStringLiteral("DownLoad Succeeds"))) << Log().toStdString();
    EXPECT_EQ(device.LastEndStatus(), 1) << "the device received the whole program";
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().strText.toStdString();
    // The converted copy carried the download and has gone.
    ASSERT_EQ(editor->App().ProjectWindows().size(), 1u);
    EXPECT_EQ(editor->App().ActiveProjectWindow(), pLadder);
    const QStringList titles = WindowMenuTitles();
    ASSERT_EQ(titles.size(), 1) << titles.join(u'|').toStdString();
    EXPECT_TRUE(titles.front().endsWith(pLadder->windowTitle())) << titles.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, XFirstDownload,
    ::testing::Values(FirstDownloadCase{"EnglishClick", false, PortChoice::clickConnect},
                      FirstDownloadCase{"ChineseClick", true, PortChoice::clickConnect},
                      FirstDownloadCase{"ChineseEnterOnConnect", true, PortChoice::enterOnConnect},
                      FirstDownloadCase{"EnglishEnterInList", false, PortChoice::enterInList}),
    [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
