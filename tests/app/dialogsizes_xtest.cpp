// The dialogs and popups whose templates give their size in dialog units,
// opened as the program opens them, under a real window manager in both
// interface languages: each window opens at about its template's size at its
// own font, where the program places it, and shows every control whole
// inside it (texts not cut, edits wide enough for their digits).
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>

#include "app/controltextwidth.h"
#include "app/framecomm.h"
#include "comm/dialogs/commdialogs.h"
#include "comm/dialogs/remotewifisetupdlg.h"
#include "comm/dialogs/setclockdlg.h"
#include "comm/dialogs/summerwinterdlg.h"
#include "comm/dialogs/wifisetupdlg.h"
#include "messagetext/fielddialogsimpl.h"
#include "model/widget.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "pages/messagetexts_new.h"
#include "pages/symbolchardlg.h"
#include "simulation/analogsliderdlg.h"
#include "simulation/simclockdlg.h"
#include "simulation/simcontrolbardlg.h"
#include "simulation/simulation.h"
#include "simulationxfixture.h"
#include "toolkit/dialogunits.h"

namespace {

// How far a window's size may lie from its template's size converted at its
// font: the controls here are Qt's, a little larger than the templates' own.
constexpr double kTolerance = 0.15;
// A loaded machine's window manager may take a while to map and decorate a window.
constexpr int kShowTimeoutMs = 10000;

// The width an edit's text area lacks to show its text, or the widest number
// of its typing limit where that is a few digits; 0 when it shows it whole.
int EditShortfall(QLineEdit& edit) {
    constexpr int kFewDigits = 6;
    constexpr int kInnerMargin = 2;  // the edit keeps this on either side of its text
    const QString strText =
        edit.maxLength() <= kFewDigits ? QString(edit.maxLength(), QLatin1Char('0')) : edit.text();
    if (strText.isEmpty()) return 0;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QMargins margins = edit.textMargins();
    const int nArea = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).width() -
                      margins.left() - margins.right() - 2 * kInnerMargin;
    return std::max(0, edit.fontMetrics().horizontalAdvance(strText) - nArea);
}

// Where the program puts a window's top-left corner on a screen of this size.
using Placement = std::function<QPoint(QSize screen)>;

QPoint HalfLess100(QSize screen, int y) { return {screen.width() / 2 - 100, y}; }

class DialogSizes : public SimulationX, public ::testing::WithParamInterface<bool> {
protected:
    // The window's size against its template's (cx x cy dialog units), where
    // it is placed, and its shown controls; one line per fault.
    static QStringList Faults(const char* pszName, QWidget& window, QSize units, const Placement& place) {
        QStringList faults;
        const QString strName = QString::fromLatin1(pszName);
        const QSize expected = CDialogUnits(window.font()).Size(units);
        const QSize size = window.size();
        for (const auto& [nIs, nExpected, pszSide] : {std::tuple(size.width(), expected.width(), "wide"),
                                                      std::tuple(size.height(), expected.height(), "high")})
            if (std::abs(nIs - nExpected) > kTolerance * nExpected)
                faults << QStringLiteral("%1 is %2 %3, its template %4 (%5 x %6 dialog units)")
                              .arg(strName)
                              .arg(nIs)
                              .arg(QString::fromLatin1(pszSide))
                              .arg(nExpected)
                              .arg(units.width())
                              .arg(units.height());
        if (place) {
            const QPoint pt = place(window.screen()->geometry().size());
            // The platform window's frame: the widget's can lag (see Framed).
            const QPoint ptIs = window.windowHandle()->framePosition();
            if (ptIs != pt)
                faults << QStringLiteral("%1 stands at %2, %3, not at %4, %5")
                              .arg(strName)
                              .arg(ptIs.x())
                              .arg(ptIs.y())
                              .arg(pt.x())
                              .arg(pt.y());
        }
        for (QWidget* p : window.findChildren<QWidget*>()) {
            if (!p->isVisibleTo(&window) || p->isWindow()) continue;
            const QString strControl = QStringLiteral("%1: %2 %3 \"%4\"")
                                           .arg(strName, QString::fromLatin1(p->metaObject()->className()),
                                                p->objectName(), TextOf(*p));
            const QRect rc(p->mapTo(&window, QPoint(0, 0)), p->size());
            if (!window.rect().contains(rc))
                faults << QStringLiteral("%1 at %2, %3 %4 x %5 leaves the window of %6 x %7")
                              .arg(strControl)
                              .arg(rc.x())
                              .arg(rc.y())
                              .arg(rc.width())
                              .arg(rc.height())
                              .arg(size.width())
                              .arg(size.height());
            if (const int nNeeded = NeededWidth(*p); nNeeded > p->width())
                faults
                    << QStringLiteral("%1 is %2 wide, needs %3").arg(strControl).arg(p->width()).arg(nNeeded);
            if (auto* pEdit = qobject_cast<QLineEdit*>(p); pEdit && EditShortfall(*pEdit) > 0)
                faults << QStringLiteral("%1 cuts \"%2\" by %3 pixels")
                              .arg(strControl, pEdit->text())
                              .arg(EditShortfall(*pEdit));
        }
        return faults;
    }

    // Waits until a window is shown (and a top-level one decorated by the
    // window manager), then checks it.
    QStringList Check(const char* pszName, QWidget* pWindow, QSize units, const Placement& place = {}) {
        if (!pWindow) return {QStringLiteral("%1 did not open").arg(QString::fromLatin1(pszName))};
        const bool bShown = WaitFor(
            [&] {
                return ShownOnScreen(*pWindow) &&
                       (!pWindow->isWindow() || pWindow->windowFlags().testFlag(Qt::FramelessWindowHint) ||
                        Framed(*pWindow));
            },
            kShowTimeoutMs);
        if (!bShown) return {QStringLiteral("%1 is not shown").arg(QString::fromLatin1(pszName))};
        Settle();
        return Faults(pszName, *pWindow, units, place);
    }

    // Runs a modal dialog as `run` opens it, checks it once shown and closes
    // it; one not shown and framed in time is closed all the same, so that
    // `run` returns.
    QStringList CheckModal(const char* pszName, const std::function<void()>& run, QSize units) {
        QStringList faults;
        const QString strName = QString::fromLatin1(pszName);
        QString strNotSeen = QStringLiteral("%1 did not open").arg(strName);
        QElapsedTimer waited;
        waited.start();
        // Looks for the dialog from inside its own event loop.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (pDialog && !ShownOnScreen(*pDialog))
                strNotSeen = QStringLiteral("%1 is not shown").arg(strName);
            else if (pDialog && !Framed(*pDialog))
                strNotSeen = QStringLiteral("%1 is not framed by the window manager").arg(strName);
            else if (pDialog)
                strNotSeen.clear();
            if (!strNotSeen.isEmpty() && waited.elapsed() < kShowTimeoutMs) return;
            poll.stop();
            if (strNotSeen.isEmpty()) {
                Settle();
                faults = Faults(pszName, *pDialog, units, {});
            }
            if (pDialog) pDialog->reject();
        });
        poll.start();
        run();
        poll.stop();
        if (!strNotSeen.isEmpty()) faults << strNotSeen;
        return faults;
    }
};

TEST_P(DialogSizes, OpenAtTheirTemplatesSizeWithEveryControlWhole) {
    if (GetParam()) ChooseChinese();
    Start();
    CFrameComm& comm = *editor->Comm();
    CCommDispatcher& dispatcher = comm.Dispatcher();
    CDeviceDialogSet& devices = comm.DeviceDialogs();
    // The WiFi module's address and port controls show in its Remote mode.
    comm.Settings().wifi.m_nDeviceMode = 3;
    dispatcher.SetChosenPort({1, QStringLiteral("/dev/null")});
    comm.m_pfnListPorts = [] { return std::vector<CommPort>{{1, QStringLiteral("/dev/ttyS0")}}; };
    QStringList faults;

    // The device dialogs, each opened by the dispatcher.
    const auto halfLess100 = [](QSize s) { return HalfLess100(s, s.height() / 2 - 100); };
    const auto sixth = [](QSize s) { return HalfLess100(s, s.height() / 6); };
    const struct {
        const char* pszName;
        int nNumber;
        QSize units;
        Placement place;
        std::function<QWidget*()> window;
    } kDeviceDialogs[] = {
        {"SummerTime/WinterTime", 5, {195, 161}, halfLess100, [&] { return devices.SummerWinterDialog(); }},
        {"Clock Setting/Calibration", 4, {201, 135}, halfLess100, [&] { return devices.ClockDialog(); }},
        {"WiFi Setup", 7, {197, 264}, sixth, [&] { return devices.WifiDialog(); }},
        {"Remote WiFi Setup", 8, {195, 204}, sixth, [&] { return devices.RemoteWifiDialog(); }},
        {"transfer progress",
         6,
         {273, 53},
         [](QSize s) { return QPoint(s.width() / 2 - 150, s.height() / 2 - 60); },
         [&] { return comm.Dialogs().ProgressWindow().Dialog(); }},
    };
    for (const auto& d : kDeviceDialogs) {
        dispatcher.ShowDeviceDialog(d.nNumber);
        QWidget* pWindow = d.window();
        faults << Check(d.pszName, pWindow, d.units, d.place);
        if (pWindow) pWindow->close();
        Settle();
    }
    comm.Dialogs().Progress().DestroyWindow();
    faults << CheckModal("program password", [&] { dispatcher.ShowDeviceDialog(2); }, {136, 58});
    faults << CheckModal("Communication Configuration", [&] { Frame()->OnCommand(cmd::ComConfiguration); },
                         {215, 118});
    faults << CheckModal("I/O Status Overview",
                         [&] {
                             Frame()->OnCommand(cmd::IoStatus);
                             QCoreApplication::processEvents();
                         },
                         {430, 252});

    // The simulation's windows: the Set Clock dialog from the clock button,
    // the value popup of an analog input, the Simulation page of its sheet.
    CSimWindow* pSim = Simulate({608, 810});
    ASSERT_NE(pSim, nullptr);
    CSimControlBarDlg* pPanel = pSim->Bars().ControlPanel();
    ASSERT_NE(pPanel, nullptr);
    pPanel->findChild<QAbstractButton*>(QStringLiteral("1154"))->click();
    faults << Check("Set Clock", pPanel->ClockDialog(), {157, 99});
    if (pPanel->ClockDialog()) pPanel->ClockDialog()->reject();
    auto* pView = static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
    ASSERT_TRUE(OpenValuePopup(*pSim, *pView));
    faults << Check("analog value popup", pSim->ValuePopupWindow(), {153, 16});
    auto* pProps = pView->findChild<CBlockPropertiesUi*>();
    ASSERT_NE(pProps, nullptr);
    pProps->OpenBlockSheet(*m_pAnalogInput);
    ASSERT_EQ(pProps->OpenSheets().size(), 1u);
    CAllPropertySheet* pSheet = pProps->OpenSheets().front();
    auto* pPage = pSheet->findChild<CSimulation*>();
    if (pPage) pSheet->Tabs()->setCurrentWidget(pPage);
    faults << Check("Simulation page", pPage, {210, 154});
    pSheet->close();
    Settle();

    // The message texts' dialogs: the special characters popup of the
    // message-text page, the graph and scale time dialogs of its fields.
    CBlockObj* pMessageText = nullptr;
    for (const auto& pBlock : editor->App().ActiveProjectWindow()->Document().m_listObjects)
        if (pBlock->m_nType == 810) pMessageText = pBlock.get();
    ASSERT_NE(pMessageText, nullptr);
    pProps->OpenBlockSheet(*pMessageText);
    ASSERT_FALSE(pProps->OpenSheets().empty());
    pSheet = pProps->OpenSheets().back();
    auto* pTextPage = pSheet->findChild<CMessageTexts_New*>();
    ASSERT_NE(pTextPage, nullptr);
    pSheet->Tabs()->setCurrentWidget(pTextPage);
    Settle();
    pTextPage->OnSpecialCharacters();
    faults << Check("special characters popup", pTextPage->SpecialCharPopup(), {65, 25});
    pTextPage->CloseSpecialCharPopup(std::nullopt);
    CFieldDialogs fields(editor->App().ActiveProjectWindow()->Document(), editor->App().Ui(), pSheet);
    faults << CheckModal("Graph",
                         [&] {
                             int nPicture = 0;
                             fields.EditGraph(nPicture);
                         },
                         {179, 166});
    faults << CheckModal("Scale time setting",
                         [&] {
                             CWidget field;
                             IFieldDialogs::ScaleTimeSettings settings;
                             fields.EditScaleTime(field, settings);
                         },
                         {167, 100});
    pSheet->close();

    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogSizes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace
