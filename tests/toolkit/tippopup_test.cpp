#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include "app/apptestsupport.h"
#include "toolkit/tippopupwnd.h"

TEST(TipText, StringFields) {
    struct Case {
        QString text;
        int n;
        QString out;
    };
    const Case cases[] = {{"A\rB", 0, "A"},  {"A\rB", 1, "B"}, {"A\rB", 2, ""}, {"A\r", 0, "A"},
                          {"A\r", 1, ""},    {"A", 1, ""},     {"", 0, ""},     {"a,b,,c", 3, "c"},
                          {"a,b,,c", 2, ""}, {"A", -1, ""}};
    for (const Case& c : cases) {
        const QChar sep = c.text.contains(u',') ? QChar(u',') : QChar(u'\r');
        EXPECT_EQ(GetStringField(c.text, c.n, sep), c.out) << c.text.toStdString() << " " << c.n;
    }
}

TEST(TipText, TwoPagesMakeRoomForTheArrow) {
    EXPECT_EQ(tippopup::TipPageText(QStringLiteral("one page"), 0).strText, QStringLiteral("one page"));
    EXPECT_FALSE(tippopup::TipPageText(QStringLiteral("one page"), 0).bTwoPages);
    const auto page0 = tippopup::TipPageText(QStringLiteral("First\rSecond\rThird"), 0);
    EXPECT_TRUE(page0.bTwoPages);
    EXPECT_EQ(page0.strText, QStringLiteral("First  "));
    EXPECT_EQ(tippopup::TipPageText(QStringLiteral("First\rSecond\rThird"), 1).strText,
              QStringLiteral("  Second"));
}

TEST(TipGeometry, RectangleFitsTheWidestLine) {
    TestApplication();
    const QFont font = QToolTip::font();
    const QFontMetrics metrics(font);
    const QString strText = QStringLiteral("Number between 0 and 10\nshort");
    const QRect rc = tippopup::CalcTipRect(strText, 0, font);
    EXPECT_EQ(rc.topLeft(), QPoint(0, 0));
    const int nWidest = metrics.horizontalAdvance(QStringLiteral("Number between 0 and 10  "));
    EXPECT_LE(rc.width(), nWidest + 5);
    EXPECT_GE(rc.width(), metrics.horizontalAdvance(QStringLiteral("Number between 0 and 10")) + 5);
    EXPECT_EQ(rc.height(),
              metrics.boundingRect(QRect(0, 0, nWidest, 10000), tippopup::kTextFormat, strText).height() + 5);
    // A given width wraps the text into more lines.
    EXPECT_GT(tippopup::CalcTipRect(strText, 40, font).height(), rc.height());
}

TEST(TipGeometry, AdjustKeepsTheTipOnTheScreen) {
    const QRect rcScreen(0, 0, 800, 600);
    const QRect rcTool(100, 550, 80, 20);
    struct Case {
        QPoint pos;
        QRect out;
    };
    const Case cases[] = {
        {{100, 100}, QRect(100, 100, 120, 30)},
        {{750, 100}, QRect(680, 100, 120, 30)},  // past the right edge
        {{-20, 100}, QRect(0, 100, 120, 30)},
        {{100, 590}, QRect(100, 520, 120, 30)},  // past the bottom: above the tool
    };
    for (const Case& c : cases)
        EXPECT_EQ(tippopup::AdjustTipPosition(c.pos, rcTool, QRect(0, 0, 120, 30), rcScreen), c.out);
}

namespace {
// The popup with a scripted cursor and screen.
class TestTip : public CTipPopupWnd {
public:
    QPoint ptCursor;
    QWidget* pHost = nullptr;

protected:
    QPoint CursorPos() const override { return ptCursor; }
    QWidget* WindowFromPoint(QPoint ptGlobal) const override {
        if (geometry().contains(ptGlobal) && isVisible()) return const_cast<TestTip*>(this);
        const QPoint pt = pHost->mapFromGlobal(ptGlobal);
        if (!pHost->rect().contains(pt)) return nullptr;
        QWidget* pChild = pHost->childAt(pt);
        return pChild ? pChild : pHost;
    }
    QRect ScreenRect(QPoint) const override { return QRect(0, 0, 800, 600); }
};
}  // namespace

class TipPopup : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestApplication(); }
    void SetUp() override {
        TestApplication();
        host.setGeometry(50, 50, 300, 200);
        pFirst = new QLineEdit(&host);
        pFirst->setGeometry(10, 10, 100, 20);
        pDisabled = new QLineEdit(&host);
        pDisabled->setGeometry(10, 40, 100, 20);
        pDisabled->setEnabled(false);
        pAsk = new QLineEdit(&host);
        pAsk->setGeometry(10, 70, 100, 20);
        pTwo = new QLineEdit(&host);
        pTwo->setGeometry(10, 100, 100, 20);
        host.show();
        QCoreApplication::processEvents();
        tip.pHost = &host;
        ASSERT_TRUE(tip.Create(&host));
        ASSERT_TRUE(tip.AddTool(pFirst, QStringLiteral("Number between 0 and 10")));
        ASSERT_TRUE(tip.AddTool(pDisabled, QStringLiteral("Disabled")));
        ASSERT_TRUE(tip.AddTool(pAsk, std::nullopt, std::nullopt, 7));
        ASSERT_TRUE(tip.AddTool(pTwo, QStringLiteral("First\rSecond")));
        EXPECT_FALSE(tip.AddTool(nullptr, QStringLiteral("x")));
    }
    // The mouse rests at a point of a widget: the cursor goes there and the
    // host's event filter sees the move.
    void MoveTo(QWidget* pWidget, QPoint pt) {
        const QPoint ptGlobal = pWidget->mapToGlobal(pt);
        tip.ptCursor = ptGlobal;
        QMouseEvent move(QEvent::MouseMove, QPointF(pt), QPointF(ptGlobal), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(pWidget, &move);
    }

    QWidget host;
    TestTip tip;
    QLineEdit* pFirst = nullptr;
    QLineEdit* pDisabled = nullptr;
    QLineEdit* pAsk = nullptr;
    QLineEdit* pTwo = nullptr;
};

TEST_F(TipPopup, DelayShowAndTimeOut) {
    MoveTo(pFirst, QPoint(20, 10));
    ASSERT_NE(tip.CurrentTool(), nullptr);
    EXPECT_EQ(tip.CurrentTool()->pControl, pFirst);
    EXPECT_TRUE(tip.IsTimerRunning(CTipPopupWnd::kShowTimer));
    EXPECT_FALSE(tip.isVisible());  // before the delay nothing shows
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.geometry().topLeft(), tip.ptCursor + QPoint(0, 20));
    EXPECT_FALSE(tip.IsTimerRunning(CTipPopupWnd::kShowTimer));
    EXPECT_TRUE(tip.IsTimerRunning(CTipPopupWnd::kCheckTimer));
    for (int i = 0; i < 9; ++i) tip.OnTimer(CTipPopupWnd::kCheckTimer);
    EXPECT_TRUE(tip.isVisible());
    tip.OnTimer(CTipPopupWnd::kCheckTimer);  // 5 s
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(tip.IsTimerRunning(CTipPopupWnd::kCheckTimer));
    // It stays hidden over the same control until the mouse leaves and comes back.
    MoveTo(pFirst, QPoint(21, 10));
    EXPECT_FALSE(tip.IsTimerRunning(CTipPopupWnd::kShowTimer));
    MoveTo(&host, QPoint(200, 150));
    EXPECT_EQ(tip.CurrentTool(), nullptr);
    MoveTo(pFirst, QPoint(20, 10));
    EXPECT_TRUE(tip.IsTimerRunning(CTipPopupWnd::kShowTimer));
}

TEST_F(TipPopup, LeavingBeforeTheDelayShowsNothing) {
    MoveTo(pFirst, QPoint(20, 10));
    tip.ptCursor = host.mapToGlobal(QPoint(200, 150));  // gone without a relayed move
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.CurrentTool(), nullptr);
}

TEST_F(TipPopup, MovingOntoTheTipKeepsItBeyondTheTimeOut) {
    MoveTo(pFirst, QPoint(20, 10));
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    tip.ptCursor = tip.geometry().center();
    for (int i = 0; i < 20; ++i) tip.OnTimer(CTipPopupWnd::kCheckTimer);
    EXPECT_TRUE(tip.isVisible());
    // Another tool under the cursor hides it.
    tip.ptCursor = pDisabled->mapToGlobal(QPoint(5, 5));
    tip.OnTimer(CTipPopupWnd::kCheckTimer);
    EXPECT_FALSE(tip.isVisible());
}

// A layout places and moves controls after they are registered: the tip
// goes with its control, and the control's old place shows nothing.
TEST_F(TipPopup, MovedControlKeepsItsTip) {
    pFirst->move(150, 150);
    MoveTo(&host, QPoint(30, 20));
    EXPECT_EQ(tip.CurrentTool(), nullptr);
    MoveTo(pFirst, QPoint(20, 10));
    ASSERT_NE(tip.CurrentTool(), nullptr);
    EXPECT_EQ(tip.CurrentTool()->pControl, pFirst);
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    EXPECT_TRUE(tip.isVisible());
}

TEST_F(TipPopup, DisabledControlShowsItsTip) {
    MoveTo(pDisabled, QPoint(20, 10));
    ASSERT_NE(tip.CurrentTool(), nullptr);
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.CurrentTipText(), QStringLiteral("Disabled"));
}

TEST_F(TipPopup, TwoPagesSwitchOnAClick) {
    MoveTo(pTwo, QPoint(20, 10));
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_TRUE(tip.HasTwoPages());
    EXPECT_EQ(tip.CurrentTipText(), QStringLiteral("First  "));
    const QPoint ptCorner = tip.geometry().topLeft();
    // The arrow points right on page 0: its tip is black.
    const QRect rcText = tip.rect().adjusted(2, 2, -3, -3);
    auto arrow = tippopup::PageArrow(rcText, 0, tip.TipFont());
    QImage image = tip.grab().toImage();
    EXPECT_EQ(image.pixel((arrow[0].x() + arrow[2].x()) / 2, arrow[2].y()), QColor(Qt::black).rgb());
    QTest::mouseClick(&tip, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(tip.Page(), 1);
    EXPECT_EQ(tip.CurrentTipText(), QStringLiteral("  Second"));
    EXPECT_EQ(tip.geometry().topLeft(), ptCorner);
    arrow = tippopup::PageArrow(tip.rect().adjusted(2, 2, -3, -3), 1, tip.TipFont());
    image = tip.grab().toImage();
    EXPECT_EQ(image.pixel((arrow[0].x() + arrow[2].x()) / 2, arrow[2].y()), QColor(Qt::black).rgb());
    QTest::mouseClick(&tip, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(tip.Page(), 0);
}

TEST_F(TipPopup, NearTheBottomTheTipGoesAboveItsControl) {
    host.move(50, 560);
    QCoreApplication::processEvents();
    MoveTo(pFirst, QPoint(20, 10));
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.geometry().bottom() + 1, pFirst->mapToGlobal(QPoint(0, 0)).y());
}

TEST_F(TipPopup, TextAskedFromTheHost) {
    int nAsked = 0;
    tip.SetTextRequest([&](TipTextRequest& request) {
        ++nAsked;
        EXPECT_EQ(request.pControl, pAsk);
        EXPECT_EQ(request.nToolId, 7);
        request.strText = QStringLiteral("From the host");
    });
    MoveTo(pAsk, QPoint(20, 10));
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.CurrentTipText(), QStringLiteral("From the host"));
    EXPECT_GT(nAsked, 0);
    // A string id is resolved by the host's string loader.
    tip.SetTextRequest([](TipTextRequest& request) { request.nStringId = 376; });
    tip.SetStringLoader(
        [](int nId) { return nId == 376 ? QStringLiteral("Number between %d and %d") : QString(); });
    EXPECT_EQ(tip.CurrentTipText(), QStringLiteral("Number between %d and %d"));
    // An empty answer shows nothing.
    tip.SetTextRequest([](TipTextRequest&) {});
    tip.ptCursor = host.mapToGlobal(QPoint(200, 150));
    tip.OnTimer(CTipPopupWnd::kCheckTimer);
    EXPECT_FALSE(tip.isVisible());
    MoveTo(&host, QPoint(200, 150));
    MoveTo(pAsk, QPoint(20, 10));
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(TipPopup, KeysAndOtherButtonsHideTheTip) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::MouseButtonPress}) {
        MoveTo(&host, QPoint(200, 150));
        MoveTo(pFirst, QPoint(20, 10));
        tip.OnTimer(CTipPopupWnd::kShowTimer);
        ASSERT_TRUE(tip.isVisible());
        if (type == QEvent::KeyPress) {
            QTest::keyClick(&host, Qt::Key_A);
        } else {
            QTest::mouseClick(&host, Qt::RightButton, {}, QPoint(200, 150));
        }
        EXPECT_FALSE(tip.isVisible());
        EXPECT_TRUE(tip.IsDismissed());
    }
}

TEST_F(TipPopup, DelToolForgetsTheCurrentTool) {
    MoveTo(pFirst, QPoint(20, 10));
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    tip.DelTool(pFirst);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.CurrentTool(), nullptr);
    MoveTo(&host, QPoint(200, 150));
    MoveTo(pFirst, QPoint(20, 10));
    EXPECT_EQ(tip.CurrentTool(), nullptr);
}

TEST_F(TipPopup, FontFollowsTheSystemUntilReplaced) {
    EXPECT_TRUE(tip.FollowsSystemFont());
    QFont font = tip.TipFont();
    font.setBold(true);
    tip.SetTipFont(font);
    EXPECT_FALSE(tip.FollowsSystemFont());
    tip.SetTipFont(QToolTip::font());
    EXPECT_TRUE(tip.FollowsSystemFont());
}

TEST_F(TipPopup, DestroyedControlTakesItsToolsAlong) {
    MoveTo(pFirst, QPoint(20, 10));
    tip.OnTimer(CTipPopupWnd::kShowTimer);
    ASSERT_TRUE(tip.isVisible());
    delete pFirst;
    pFirst = nullptr;
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.CurrentTool(), nullptr);
    MoveTo(&host, QPoint(20, 20));  // where the control was
    EXPECT_EQ(tip.CurrentTool(), nullptr);
}
