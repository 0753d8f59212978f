#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "app/apptestsupport.h"
#include "toolkit/cdxcdynamicbar.h"
#include "toolkit/cdxcdynamicdialog.h"

namespace {
ControlLayoutRecord Record(LayoutRect rc, int l, int t, int r, int b, int nMinW = 0, int nMinH = 0) {
    ControlLayoutRecord record;
    record.rect = rc;
    record.nLeftPct = static_cast<std::int8_t>(l);
    record.nTopPct = static_cast<std::int8_t>(t);
    record.nRightPct = static_cast<std::int8_t>(r);
    record.nBottomPct = static_cast<std::int8_t>(b);
    record.nMinWidth = nMinW;
    record.nMinHeight = nMinH;
    return record;
}
cdxCDynamicLayoutInfo Info(QSize szDelta, bool bScroll = false, QPoint ptScroll = {}) {
    cdxCDynamicLayoutInfo info;
    info.szInitial = QSize(200, 100);
    info.szCurrent = info.szInitial + szDelta;
    info.szDelta = szDelta;
    info.bUseScrollPos = bScroll;
    info.ptScrollPos = ptScroll;
    return info;
}
}  // namespace

TEST(ComputeChildRect, Table) {
    const LayoutRect rc{10, 20, 60, 40};
    struct Case {
        const char* what;
        ControlLayoutRecord record;
        cdxCDynamicLayoutInfo info;
        LayoutRect out;
    };
    const Case cases[] = {
        {"fixed", Record(rc, 0, 0, 0, 0), Info({30, 30}), rc},
        {"follows the bottom edge", Record(rc, 0, 100, 0, 100), Info({30, 15}), {10, 35, 60, 55}},
        {"follows the bottom-right corner", Record(rc, 100, 100, 100, 100), Info({30, 15}), {40, 35, 90, 55}},
        {"stretches", Record(rc, 0, 0, 100, 100), Info({30, 15}), {10, 20, 90, 55}},
        {"50% of +7 truncates to 3", Record(rc, 50, 0, 50, 0), Info({7, 0}), {13, 20, 63, 40}},
        {"50% of -7 truncates to -3", Record(rc, 50, 0, 50, 0), Info({-7, 0}), {7, 20, 57, 40}},
        {"shrinking with scroll flag moves nothing", Record(rc, 100, 100, 100, 100), Info({-7, -5}, true),
         rc},
        {"growing with scroll flag moves", Record(rc, 100, 0, 100, 0), Info({7, -5}, true), {17, 20, 67, 40}},
        {"scroll position shifts", Record(rc, 0, 0, 0, 0), Info({0, 0}, true, {4, 6}), {6, 14, 56, 34}},
        {"squeezed to no width", Record(rc, 0, 0, 100, 0), Info({-50, 0}), {-10, 20, -10, 40}},
        {"squeezed to no height", Record(rc, 0, 0, 0, 100), Info({0, -20}), {10, -10, 60, -10}},
        {"minimum width parks wider", Record(rc, 0, 0, 100, 0, 5), Info({-47, 0}), {-15, 20, -10, 40}},
    };
    for (const Case& c : cases) {
        const LayoutRect out = ComputeChildRect(c.record, c.info);
        EXPECT_EQ(out, c.out) << c.what << ": " << out.left << "," << out.top << "," << out.right << ","
                              << out.bottom;
    }
}

namespace {
class TestDialog : public cdxCDynamicDialog {
public:
    TestDialog() {
        resize(200, 100);
        pBottom = new QPushButton(QStringLiteral("OK"), this);
        pBottom->setGeometry(10, 70, 50, 20);
        pCorner = new QPushButton(QStringLiteral("Cancel"), this);
        pCorner->setGeometry(140, 70, 50, 20);
        pFree = new QLabel(QStringLiteral("no record"), this);
        pFree->setGeometry(10, 10, 80, 20);
    }
    QPushButton* pBottom;
    QPushButton* pCorner;
    QLabel* pFree;
};
}  // namespace

TEST(DynamicDialog, ControlsFollowTheSize) {
    TestApplication();
    TestDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.IsAttached());
    EXPECT_EQ(dialog.MinClientSize(), QSize(200, 100));
    EXPECT_EQ(dialog.minimumSize(), QSize(200, 100));
    // Registering at the initial size moves nothing.
    EXPECT_TRUE(dialog.SetControlRecord(
        dialog.pBottom, Record(LayoutRect::FromQRect(dialog.pBottom->geometry()), 0, 100, 0, 100), true));
    EXPECT_TRUE(dialog.SetControlRecord(
        dialog.pCorner, Record(LayoutRect::FromQRect(dialog.pCorner->geometry()), 100, 100, 100, 100), true));
    EXPECT_EQ(dialog.pBottom->geometry(), QRect(10, 70, 50, 20));
    dialog.resize(260, 130);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.pBottom->geometry(), QRect(10, 100, 50, 20));
    EXPECT_EQ(dialog.pCorner->geometry(), QRect(200, 100, 50, 20));
    EXPECT_EQ(dialog.pFree->geometry(), QRect(10, 10, 80, 20));
    // A child registered after a size change is moved by that change at once.
    auto* pLate = new QLabel(&dialog);
    pLate->setGeometry(0, 0, 10, 10);
    dialog.SetControlRecord(pLate, Record({0, 0, 10, 10}, 100, 0, 100, 0), true);
    EXPECT_EQ(pLate->geometry(), QRect(60, 0, 10, 10));
    // A destroyed child takes its record with it.
    EXPECT_EQ(dialog.CountRecords(), 3);
    delete pLate;
    EXPECT_EQ(dialog.CountRecords(), 2);
    dialog.RemoveAllControls();
    EXPECT_EQ(dialog.CountRecords(), 0);
    dialog.resize(300, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.pCorner->geometry(), QRect(200, 100, 50, 20));
}

TEST(DynamicDialog, WithoutFreedomOneDirectionIsFixed) {
    TestApplication();
    cdxCDynamicDialog dialog(nullptr, fdxVert);
    dialog.resize(150, 80);
    dialog.InitDialog();
    EXPECT_EQ(dialog.maximumWidth(), 150);
    EXPECT_GT(dialog.maximumHeight(), 80);
}

TEST(DynamicDialog, DetachedLayoutRefusesRecords) {
    TestApplication();
    cdxCDynamicDialog dialog;
    QLabel label(&dialog);
    EXPECT_FALSE(dialog.SetControlRecord(&label, {}, false));  // not attached yet
    dialog.InitDialog();
    EXPECT_TRUE(dialog.SetControlRecord(&label, {}, false));
    EXPECT_FALSE(dialog.SetControlRecord(nullptr, {}, false));
    QWidget stranger;
    EXPECT_FALSE(dialog.SetControlRecord(&stranger, {}, false));
    dialog.DetachLayout();
    EXPECT_FALSE(dialog.IsLayoutEnabled());
    EXPECT_EQ(dialog.CountRecords(), 0);
    EXPECT_EQ(dialog.ClientAreaSize(), QSize(0, 0));
}

namespace {
class Panel : public cdxCDynamicBarDlg {
public:
    Panel() : cdxCDynamicBarDlg(fdxAll, flAntiFlicker) {
        resize(180, 40);
        pButton = new QPushButton(QStringLiteral("Go"), this);
        pButton->setGeometry(150, 10, 25, 20);
    }
    bool OnInitDialog() override {
        const bool bResult = cdxCDynamicBarDlg::OnInitDialog();
        SetControlRecord(pButton, Record(LayoutRect::FromQRect(pButton->geometry()), 100, 0, 100, 0), true);
        return bResult;
    }
    QPushButton* pButton;
};
}  // namespace

TEST(DynamicBar, PanelFillsTheBarAndFollowsIt) {
    TestApplication();
    QMainWindow frame;
    frame.setCentralWidget(new QWidget);
    frame.resize(800, 600);
    auto* pBar = new cdxCDynamicBarOf<Panel>(QStringLiteral("Inputs"), &frame);
    ASSERT_TRUE(pBar->Create());
    frame.addDockWidget(Qt::BottomDockWidgetArea, pBar);
    frame.show();
    QCoreApplication::processEvents();
    Panel& panel = pBar->Panel();
    EXPECT_EQ(panel.LayoutFlags(), flAntiFlicker | flSWPCopyBits);
    EXPECT_TRUE(panel.UsesScrollPos());
    const QMargins top = pBar->DeflateToClient(DOCKBAR_TOP);
    EXPECT_EQ(pBar->MinHorzSize(), QSize(180 + top.left() + top.right(), 40 + top.top() + top.bottom()));
    const QMargins floating = pBar->DeflateToClient(DOCKBAR_FLOAT);
    EXPECT_EQ(pBar->MinFloatSize(),
              QSize(180 + floating.left() + floating.right(), 40 + floating.top() + floating.bottom()));
    // The bottom row is as wide as the frame: the button moved by the growth.
    const int nGrowth = panel.width() - 180;
    EXPECT_GT(nGrowth, 0);
    EXPECT_EQ(panel.pButton->x(), 150 + nGrowth);
}

TEST(DynamicBar, EnterEscAndCloseLeaveThePanelOpen) {
    TestApplication();
    QMainWindow frame;
    auto* pBar = new cdxCDynamicBarOf<Panel>(QStringLiteral("Control"), &frame);
    ASSERT_TRUE(pBar->Create());
    frame.addDockWidget(Qt::LeftDockWidgetArea, pBar);
    frame.show();
    QCoreApplication::processEvents();
    Panel& panel = pBar->Panel();
    QTest::keyClick(&panel, Qt::Key_Escape);
    QTest::keyClick(&panel, Qt::Key_Return);
    panel.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.result(), 0);
}

TEST(ChildDialog, SmallerThanInitialKeepsControlsThenMovesByTheExcess) {
    TestApplication();
    QWidget host;
    host.resize(400, 300);
    auto* pChild = new cdxCDynamicBarDlg;
    pChild->resize(200, 100);
    auto* pButton = new QPushButton(pChild);
    pButton->setGeometry(150, 70, 40, 20);
    ASSERT_TRUE(pChild->Create(&host));
    pChild->SetControlRecord(pButton, Record(LayoutRect::FromQRect(pButton->geometry()), 100, 100, 100, 100),
                             false);
    host.show();
    pChild->resize(150, 80);
    QCoreApplication::processEvents();
    EXPECT_EQ(pButton->geometry(), QRect(150, 70, 40, 20));
    pChild->resize(230, 110);
    QCoreApplication::processEvents();
    EXPECT_EQ(pButton->geometry(), QRect(180, 80, 40, 20));
}

TEST(DynamicDialog, MinimisedDialogIsLaidOutOnRestoring) {
    TestApplication();
    TestDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    dialog.SetControlRecord(
        dialog.pCorner, Record(LayoutRect::FromQRect(dialog.pCorner->geometry()), 100, 100, 100, 100), false);
    dialog.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(dialog.isMinimized());
    EXPECT_FALSE(dialog.MakeLayoutSnapshot().has_value());
    dialog.resize(260, 130);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.pCorner->geometry(), QRect(140, 70, 50, 20));
    dialog.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.pCorner->geometry(), QRect(200, 100, 50, 20));
}
