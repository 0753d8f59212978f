// The balloon tip: its shape, the show delay, the watch of the cursor, the
// relay of the owner's mouse events and its painting.
#include "toolkit/balloontip.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "app/apptestsupport.h"

namespace {

TEST(BalloonShape, OneLineOfTextWithoutIcon) {
    const CBalloonTip::Shape shape = CBalloonTip::ComputeRegion(QSize(100, 13));
    EXPECT_EQ(shape.nWidth, 124);
    EXPECT_EQ(shape.nHeight, 33);
    EXPECT_EQ(shape.WindowSize(), QSize(124, 58));
    // The stem's tip, (w - 12, h + 15) in the window, lies on the anchor.
    const QPoint ptAnchor(500, 400);
    EXPECT_EQ(shape.TopLeftFor(ptAnchor) + QPoint(124 - 12, 33 + 15), ptAnchor);
    // The rounded body, the stem, and what lies outside both.
    EXPECT_TRUE(shape.region.contains(QPoint(62, 16)));
    EXPECT_TRUE(shape.region.contains(QPoint(124 - 20, 33 + 2)));
    EXPECT_TRUE(shape.region.contains(QPoint(124 - 13, 33 + 12)));
    EXPECT_FALSE(shape.region.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.region.contains(QPoint(5, 33 + 10)));
    EXPECT_FALSE(shape.region.contains(QPoint(124 - 11, 33 + 5)));
    EXPECT_LE(shape.region.boundingRect().bottom(), 33 + 15);
}

TEST(BalloonShape, AnIconWidensTheBalloonAndSetsItsLeastHeight) {
    const CBalloonTip::Shape small = CBalloonTip::ComputeRegion(QSize(100, 13), QSize(16, 16));
    EXPECT_EQ(small.nWidth, 124 + 21);
    EXPECT_EQ(small.nHeight, 33);
    const CBalloonTip::Shape tall = CBalloonTip::ComputeRegion(QSize(20, 4), QSize(40, 40));
    EXPECT_EQ(tall.nWidth, 44 + 45);
    EXPECT_EQ(tall.nHeight, 40);
}

class BalloonTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.resize(200, 100);
        tip.Create(&owner);
        tip.m_pfnCursorPos = [this] { return ptCursor; };
    }

    QApplication& app = TestApplication();
    QWidget owner;
    CBalloonTip tip;
    QPoint ptCursor{300, 300};
};

TEST_F(BalloonTipTest, ShowArmsTheDelayAndAnEmptyTextCancelsIt) {
    EXPECT_EQ(tip.Delay(), 500);
    EXPECT_EQ(tip.RunningTimer(), 0);
    tip.Show(QStringLiteral("In1"), QPoint(300, 300));
    EXPECT_EQ(tip.RunningTimer(), CBalloonTip::kShowTimer);
    EXPECT_FALSE(tip.isVisible());
    tip.Show(QString());
    EXPECT_EQ(tip.RunningTimer(), 0);
    // The pending tip never appears.
    QTest::qWait(tip.Delay() + 100);
    EXPECT_FALSE(tip.isVisible());
    // Without a point the anchor is the cursor.
    ptCursor = QPoint(40, 50);
    tip.Show(QStringLiteral("T"));
    EXPECT_EQ(tip.Anchor(), QPoint(40, 50));
}

TEST_F(BalloonTipTest, AppearsAfterTheDelayAtTheAnchorAndHidesWhenTheCursorLeaves) {
    tip.Show(QStringLiteral("Incompatible connectors!"), ptCursor);
    EXPECT_FALSE(tip.isVisible());
    // The delay's timer; a loaded machine may run it late.
    ASSERT_TRUE(QTest::qWaitFor([this] { return tip.isVisible(); }, 10 * tip.Delay()));
    EXPECT_EQ(tip.RunningTimer(), CBalloonTip::kWatchTimer);
    const CBalloonTip::Shape shape = tip.CurrentShape();
    EXPECT_EQ(tip.size(), shape.WindowSize());
    EXPECT_EQ(tip.pos(), shape.TopLeftFor(ptCursor));
    // The watch keeps it while the cursor rests on the anchor.
    tip.OnTimer(CBalloonTip::kWatchTimer);
    EXPECT_TRUE(tip.isVisible());
    // One pixel away: the next watch hides it.
    ptCursor += QPoint(1, 0);
    tip.OnTimer(CBalloonTip::kWatchTimer);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.RunningTimer(), 0);
}

TEST_F(BalloonTipTest, RelayedMovesAwayAndPressesHideAtOnce) {
    tip.Show(QStringLiteral("R"), ptCursor);
    tip.OnTimer(CBalloonTip::kShowTimer);
    ASSERT_TRUE(tip.isVisible());
    tip.RelayEvent(QEvent::MouseMove);  // still on the anchor
    EXPECT_TRUE(tip.isVisible());
    ptCursor += QPoint(0, 1);
    tip.RelayEvent(QEvent::MouseMove);
    EXPECT_FALSE(tip.isVisible());

    ptCursor = QPoint(300, 300);
    tip.Show(QStringLiteral("R"), ptCursor);
    tip.OnTimer(CBalloonTip::kShowTimer);
    ASSERT_TRUE(tip.isVisible());
    tip.RelayEvent(QEvent::MouseButtonPress);
    EXPECT_FALSE(tip.isVisible());
    // Other events change nothing.
    tip.OnTimer(CBalloonTip::kShowTimer);
    tip.RelayEvent(QEvent::MouseButtonRelease);
    EXPECT_TRUE(tip.isVisible());
}

// A sheet or dialog that opens closes the tip, modal or modeless, whoever
// opens it; a pending tip then never appears. Tool tips are no such window.
TEST_F(BalloonTipTest, AWindowThatOpensClosesTheTip) {
    enum class Opens { modeless, modal, window, toolTip };
    for (const Opens opens : {Opens::modeless, Opens::modal, Opens::window, Opens::toolTip}) {
        SCOPED_TRACE(int(opens));
        tip.Show(QStringLiteral("In1"), ptCursor);
        tip.OnTimer(CBalloonTip::kShowTimer);
        ASSERT_TRUE(tip.isVisible());
        // The owner cancels a pending tip before it opens a sheet: the one on
        // screen stays watched.
        tip.Show(QString());
        EXPECT_EQ(tip.RunningTimer(), CBalloonTip::kWatchTimer);
        QWidget other(nullptr, opens == Opens::toolTip ? Qt::ToolTip : Qt::Window);
        QDialog dialog(&owner);
        if (opens == Opens::modal) {
            // The tip has closed by the time the modal dialog runs.
            bool bVisibleWhileModal = true;
            QTimer::singleShot(0, &dialog, [&] {
                bVisibleWhileModal = tip.isVisible();
                dialog.reject();
            });
            dialog.exec();
            EXPECT_FALSE(bVisibleWhileModal);
        } else if (opens == Opens::modeless) {
            dialog.show();
        } else {
            other.show();
        }
        EXPECT_EQ(tip.isVisible(), opens == Opens::toolTip);
        tip.Dismiss();

        // A tip still waiting for its delay is dropped as well.
        if (opens == Opens::toolTip) continue;
        dialog.hide();
        other.hide();
        tip.Show(QStringLiteral("In1"), ptCursor);
        (opens == Opens::window ? static_cast<QWidget&>(other) : dialog).show();
        EXPECT_EQ(tip.RunningTimer(), 0);
        QTest::qWait(tip.Delay() + 100);
        EXPECT_FALSE(tip.isVisible());
    }
}

// An empty text cancels only what is pending: a tip on screen still hides
// when the cursor leaves, without a mouse event of the owner.
TEST_F(BalloonTipTest, AnEmptyTextLeavesTheShownTipWatched) {
    tip.Show(QStringLiteral("R"), ptCursor);
    tip.OnTimer(CBalloonTip::kShowTimer);
    ASSERT_TRUE(tip.isVisible());
    tip.Show(QString(), ptCursor);
    EXPECT_TRUE(tip.isVisible());
    ptCursor += QPoint(5, 5);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tip.isVisible(); }, 10 * CBalloonTip::kWatchIntervalMs));
    EXPECT_EQ(tip.RunningTimer(), 0);
}

TEST_F(BalloonTipTest, IconSizeIsTwiceItsCentreKeptToEightBits) {
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    tip.SetIcon(icon);
    EXPECT_EQ(tip.IconSize(), QSize(16, 16));
    QPixmap big(300, 17);
    big.fill(Qt::blue);
    tip.SetIcon(big);
    EXPECT_EQ(tip.IconSize(), QSize(300 & 0xFF, 16));
    tip.SetIcon(QPixmap());
    EXPECT_EQ(tip.IconSize(), QSize(0, 0));
}

TEST_F(BalloonTipTest, PaintsTheBalloonWithItsFramesAndLeavesTheRestAlone) {
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    tip.SetIcon(icon);
    tip.Show(QStringLiteral("Left Power Bus"), ptCursor);
    tip.OnTimer(CBalloonTip::kShowTimer);
    const CBalloonTip::Shape shape = tip.CurrentShape();
    const int w = shape.nWidth;
    const int h = shape.nHeight;
    const QColor marker(1, 2, 3);
    QImage image(shape.WindowSize(), QImage::Format_RGB32);
    image.fill(marker);
    tip.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QPalette& pal = tip.palette();
    // The outer frame, the scroll-bar coloured band inside it, the window colour within.
    EXPECT_EQ(image.pixelColor(0, h / 2), pal.color(QPalette::Text));
    EXPECT_EQ(image.pixelColor(1, h / 2), pal.color(QPalette::Button));
    EXPECT_EQ(image.pixelColor(2, h / 2), pal.color(QPalette::Button));
    EXPECT_EQ(image.pixelColor(w - 20, h + 2), pal.color(QPalette::Base));
    // The icon at (12, 10).
    EXPECT_EQ(image.pixelColor(12 + 8, 10 + 8), QColor(Qt::red));
    // Outside the region nothing is painted.
    EXPECT_EQ(image.pixelColor(5, h + 10), marker);
    EXPECT_EQ(image.pixelColor(0, 0), marker);
}

}  // namespace
