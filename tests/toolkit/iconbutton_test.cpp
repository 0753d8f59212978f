#include "toolkit/iconbutton.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "app/apptestsupport.h"

using namespace iconbutton;

TEST(IconButtonRules, OffsetColorIsReducedToStayInRange) {
    EXPECT_EQ(iconbutton::OffsetColor(QColor(240, 240, 240), 30), QColor(255, 255, 255));
    EXPECT_EQ(iconbutton::OffsetColor(QColor(10, 100, 100), -30), QColor(0, 90, 90));
    EXPECT_EQ(iconbutton::OffsetColor(QColor(100, 50, 200), 30), QColor(130, 80, 230));
    EXPECT_EQ(iconbutton::OffsetColor(QColor(100, 50, 250), 30), QColor(105, 55, 255));
}

TEST(IconButtonRules, IconPlacement) {
    const QRect rcItem(0, 0, 60, 40);
    const QSize szIcon(16, 16);
    struct Case {
        int nAlign;
        bool bCaption, bPressed;
        QRect icon, caption;
    };
    const Case cases[] = {
        {AlignLeft, true, false, QRect(3, 12, 16, 16), QRect(19, 0, 41, 40)},
        {AlignLeft, false, false, QRect(22, 12, 16, 16), rcItem},
        {AlignTop, true, false, QRect(22, 3, 16, 16), QRect(0, 16, 60, 24)},
        {AlignTop, false, false, QRect(22, 12, 16, 16), rcItem},
        {AlignRight, true, false, QRect(41, 12, 16, 16), QRect(3, 0, 38, 40)},
        {AlignRight, false, false, QRect(22, 0, 16, 16), rcItem},
        {AlignTopLeft, true, false, QRect(0, 0, 16, 16), rcItem},
        {AlignLeft, true, true, QRect(4, 13, 16, 16), QRect(19, 0, 41, 40)},
    };
    for (const Case& c : cases) {
        QRect rcCaption = rcItem;
        EXPECT_EQ(PlaceIcon(c.nAlign, rcItem, szIcon, c.bCaption, c.bPressed, rcCaption), c.icon) << c.nAlign;
        EXPECT_EQ(rcCaption, c.caption) << c.nAlign;
    }
}

class IconButton : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestApplication(); }
    void SetUp() override {
        TestApplication();
        window.resize(200, 100);
        pButton = new CIconButton(&window);
        pButton->setGeometry(10, 10, 60, 30);
        pNext = new QLineEdit(&window);
        pNext->setGeometry(10, 50, 60, 20);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        pNext->setFocus();
    }
    QImage Grab() { return pButton->grab().toImage(); }

    QWidget window;
    CIconButton* pButton = nullptr;
    QLineEdit* pNext = nullptr;
};

TEST_F(IconButton, SetterCodes) {
    EXPECT_EQ(pButton->SetAlign(4), InvalidAlign);
    EXPECT_EQ(pButton->GetAlign(), AlignLeft);
    EXPECT_EQ(pButton->SetAlign(1), Ok);
    EXPECT_EQ(pButton->GetAlign(), AlignTop);
    EXPECT_EQ(pButton->OffsetColor(6, 10), InvalidIndex);
    EXPECT_EQ(pButton->OffsetColor(0, 256), BadParam);
    EXPECT_EQ(pButton->OffsetColor(0, -256), BadParam);
    const QColor before = pButton->GetColor(BkIn);
    EXPECT_EQ(pButton->OffsetColor(BkIn, 30), Ok);
    EXPECT_EQ(pButton->GetColor(BkIn), iconbutton::OffsetColor(before, 30));
    EXPECT_EQ(pButton->SetIcon(204, 209), Ok);
    EXPECT_TRUE(pButton->HasIcons());
    EXPECT_EQ(pButton->IconSize(), QSize(16, 16));
    EXPECT_EQ(pButton->SetIcon(31999), InvalidResource);
    EXPECT_FALSE(pButton->HasIcons());
    for (int nId : {187, 188, 191, 192, 204, 209}) EXPECT_EQ(pButton->SetIcon(nId), Ok) << nId;
    pButton->SetIconId(204);
    EXPECT_EQ(pButton->GetIconId(), 204);
    pButton->SetTooltipText(QStringLiteral("Power"));
    EXPECT_EQ(pButton->toolTip(), QStringLiteral("Power"));
    pButton->SetTooltipText(QStringLiteral("Power"), false);
    EXPECT_TRUE(pButton->toolTip().isEmpty());
    pButton->SetTooltipText(QString());
    EXPECT_EQ(pButton->TooltipText(), QStringLiteral("Power"));
}

TEST_F(IconButton, CheckButtonTogglesAndShowsTheHotIcon) {
    QPixmap hot(16, 16);
    hot.fill(Qt::red);
    QPixmap normal(16, 16);
    normal.fill(Qt::blue);
    pButton->SetIcon(hot, normal);
    // A push button takes no check.
    pButton->SetCheck(1);
    EXPECT_EQ(pButton->GetCheck(), 0);
    pButton->setCheckable(true);
    const QPoint centre(30, 15);
    EXPECT_EQ(Grab().pixel(centre), QColor(Qt::blue).rgb());
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(pButton->GetCheck(), 1);
    EXPECT_EQ(Grab().pixel(centre), QColor(Qt::red).rgb());
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(pButton->GetCheck(), 0);
    pButton->SetCheck(2);
    EXPECT_EQ(pButton->GetCheck(), 1);
    EXPECT_TRUE(pButton->hasFocus());
}

TEST_F(IconButton, DoubleClickIsTwoClicks) {
    QSignalSpy clicks(pButton, &QAbstractButton::clicked);
    // What the window system delivers: press, release, double click, release.
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(pButton, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(pButton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(IconButton, FlatHoverDrawsTheRaisedEdge) {
    pButton->setText(QStringLiteral("Go"));
    pButton->OffsetColor(BkIn, 30);
    const QPalette& pal = pButton->palette();
    QImage image = Grab();
    EXPECT_EQ(image.pixel(0, 0), pal.color(QPalette::Button).rgb());
    EXPECT_EQ(image.pixel(59, 29), pal.color(QPalette::Button).rgb());
    QTest::mouseMove(pButton, QPoint(20, 15));
    QEnterEvent enter(QPointF(20, 15), QPointF(20, 15), pButton->mapToGlobal(QPointF(20, 15)));
    QApplication::sendEvent(pButton, &enter);
    ASSERT_TRUE(pButton->IsMouseOver());
    image = Grab();
    EXPECT_EQ(image.pixel(0, 0), pal.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(59, 29), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(3, 3), pButton->GetColor(BkIn).rgb());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pButton, &leave);
    EXPECT_FALSE(pButton->IsMouseOver());
    EXPECT_EQ(Grab().pixel(0, 0), pal.color(QPalette::Button).rgb());
}

TEST_F(IconButton, HoverDoesNotStartWithTheButtonHeld) {
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 15), pButton->mapToGlobal(QPointF(20, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pButton, &move);
    EXPECT_FALSE(pButton->IsMouseOver());
    QMouseEvent free(QEvent::MouseMove, QPointF(21, 15), pButton->mapToGlobal(QPointF(21, 15)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pButton, &free);
    EXPECT_TRUE(pButton->IsMouseOver());
}

TEST_F(IconButton, NonFlatButtonHasARaisedEdge) {
    pButton->SetFlat(false);
    const QPalette& pal = pButton->palette();
    const QImage image = Grab();
    EXPECT_EQ(image.pixel(0, 0), pal.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(59, 29), pal.color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(1, 1), pal.color(QPalette::Midlight).rgb());
}

TEST_F(IconButton, CaptionOnlyIsCentred) {
    pButton->setText(QStringLiteral("I"));
    const QImage image = Grab();
    // The caption's ink (all that differs from the background) lies in the middle.
    int nLeft = image.width(), nRight = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != image.pixel(5, 5)) {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x);
            }
    ASSERT_GE(nRight, 0);
    EXPECT_LE(std::abs((nLeft + nRight) / 2 - 30), 3);
}

TEST_F(IconButton, DisablingMovesTheFocusOn) {
    pButton->setFocus();
    ASSERT_TRUE(pButton->hasFocus());
    pButton->setEnabled(false);
    EXPECT_TRUE(pNext->hasFocus());
}

TEST_F(IconButton, SystemColoursResetTheOffsets) {
    const QColor face = pButton->GetColor(BkIn);
    pButton->OffsetColor(BkIn, -30);
    QPalette pal = pButton->palette();
    pal.setColor(QPalette::Button, QColor(200, 10, 10));
    pButton->setPalette(pal);
    EXPECT_EQ(pButton->GetColor(BkIn), QColor(200, 10, 10));
    EXPECT_NE(pButton->GetColor(BkIn), iconbutton::OffsetColor(face, -30));
}
