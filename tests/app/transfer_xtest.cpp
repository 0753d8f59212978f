// Device transfers in the editor under a real window manager: what the
// workspace shows after a ladder's download.
#include <QAbstractScrollArea>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <algorithm>

#include "app/dorvaapp.h"
#include "app/framecomm.h"
#include "app/infowndbar.h"
#include "comm/paintingwait.h"
#include "emulateddevice.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "view/laddertestsupport.h"
#include "xeditorfixture.h"

namespace {

class XTransfer : public XEditor {
protected:
    // A fresh session with one ladder project (rail -> I1 -> Q1) opened from
    // its file, the emulated device on the chosen port.
    void StartWithLadder() {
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
        comm.Dispatcher().SetChosenPort({1, device.Path()});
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

}  // namespace
