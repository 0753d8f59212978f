#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include "app/apptestsupport.h"
#include "toolkit/sizingcontrolbarcf.h"

TEST(CaptionGradient, BandColoursRunFromStartToEnd) {
    const QColor start(10, 36, 106);
    const QColor end(166, 202, 240);
    EXPECT_EQ(CSizingControlBarCF::CaptionBandColor(start, end, 0), start);
    EXPECT_EQ(CSizingControlBarCF::CaptionBandColor(start, end, 63), QColor(163, 199, 237));
    EXPECT_EQ(CSizingControlBarCF::CaptionBandColor(start, end, 32), QColor(88, 119, 173));
    // Falling components drop their remainder too.
    EXPECT_EQ(CSizingControlBarCF::CaptionBandColor(QColor(200, 200, 200), QColor(100, 100, 100), 1),
              QColor(198, 198, 198));
}

TEST(CaptionFont, TahomaWhenInstalledElseArial) {
    TestApplication();
    const bool bTahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
    EXPECT_EQ(CSizingControlBarCF::ChooseCaptionFontFace(),
              bTahoma ? QStringLiteral("Tahoma") : QStringLiteral("Arial"));
}

class SizingBar : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        pFrame = std::make_unique<QMainWindow>();
        pFrame->setCentralWidget(new QWidget);
        pFrame->resize(900, 600);
        pBar = new CSizingControlBarCF(QStringLiteral("Panel"), pFrame.get());
        pEdit = new QLineEdit;
        pBar->SetClientWidget(pEdit);
        pFrame->addDockWidget(Qt::BottomDockWidgetArea, pBar);
        pFrame->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        SetSimulationPowerQuery({});
        CSizingControlBarCF::SetGradientCaptions(true);
    }

    QImage Strip() { return pBar->CaptionStrip()->grab().toImage(); }
    void ClickClose() {
        const QPoint pt = pBar->CaptionStrip()->CloseButtonRect().center();
        QTest::mouseClick(pBar->CaptionStrip(), Qt::LeftButton, Qt::NoModifier, pt);
    }

    std::unique_ptr<QMainWindow> pFrame;
    CSizingControlBarCF* pBar = nullptr;
    QLineEdit* pEdit = nullptr;
};

TEST_F(SizingBar, TopOrBottomRowsGetAVerticalCaption) {
    EXPECT_EQ(pBar->DockBarId(), DOCKBAR_BOTTOM);
    EXPECT_TRUE(pBar->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar));
    pFrame->addDockWidget(Qt::LeftDockWidgetArea, pBar);
    QCoreApplication::processEvents();
    EXPECT_EQ(pBar->DockBarId(), DOCKBAR_LEFT);
    EXPECT_FALSE(pBar->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar));
}

TEST_F(SizingBar, GradientOrFlatCaption) {
    pFrame->addDockWidget(Qt::LeftDockWidgetArea, pBar);
    pBar->resize(300, 200);
    QCoreApplication::processEvents();
    // Horizontal strip: from the start colour on the left towards the end colour.
    QImage image = Strip();
    const int y = image.height() / 2;
    const QRect rcClose = pBar->CaptionStrip()->CloseButtonRect();
    const QColor left = image.pixelColor(1, 1);
    const QColor right = image.pixelColor(rcClose.left() - 6, 1);
    const QColor start = CSizingControlBarCF::CaptionStartColor(pBar->IsActive());
    EXPECT_LE(std::abs(left.blue() - start.blue()), 4);
    EXPECT_NE(left, right);
    EXPECT_LT(left.red(), right.red());
    CSizingControlBarCF::SetGradientCaptions(false);
    image = Strip();
    EXPECT_EQ(image.pixelColor(1, y), image.pixelColor(rcClose.left() - 6, y));
}

TEST_F(SizingBar, CloseButtonHidesUnlessThePowerIsHeld) {
    bool bPower = true;
    SetSimulationPowerQuery([&] { return bPower; });
    ClickClose();
    EXPECT_TRUE(pBar->isVisible());
    EXPECT_FALSE(pBar->IsClosePushed());
    bPower = false;
    ClickClose();
    EXPECT_FALSE(pBar->isVisible());
}

TEST_F(SizingBar, FocusInsideMakesTheCaptionActive) {
    QLineEdit* pOutside = new QLineEdit;
    pFrame->setCentralWidget(pOutside);
    pFrame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pFrame.get()));
    pOutside->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pBar->IsActive());
    pEdit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pBar->IsActive());
    pOutside->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pBar->IsActive());
}

TEST_F(SizingBar, SizesPerStateAndDoubleClickDocksAgain) {
    pBar->SetInitialSize(QSize(200, 90));
    EXPECT_EQ(pBar->sizeHint(), QSize(200, 90));
    pBar->SetMinSizes(QSize(33, 120), QSize(33, 32), QSize(37, 32));
    EXPECT_EQ(pBar->sizeHint(), QSize(200, 120));  // never below the minimum
    EXPECT_EQ(pBar->minimumSizeHint(), QSize(33, 120));

    pBar->setFloating(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(pBar->DockBarId(), DOCKBAR_FLOAT);
    EXPECT_EQ(pBar->minimumSizeHint(), QSize(37, 32));
    pBar->resize(260, 140);
    QCoreApplication::processEvents();
    EXPECT_EQ(pBar->FloatSize(), QSize(260, 140));

    // A double click, its button released: the floating bar docks, a docked one stays.
    for (const QPoint pt : {QPoint(4, 4), QPoint(4, 30)}) {
        QTest::mouseDClick(pBar->CaptionStrip(), Qt::LeftButton, Qt::NoModifier, pt);
        QTest::mouseRelease(pBar->CaptionStrip(), Qt::LeftButton, Qt::NoModifier, pt);
        QCoreApplication::processEvents();
        EXPECT_FALSE(pBar->isFloating());
    }
    EXPECT_EQ(pBar->FloatSize(), QSize(260, 140));
}

TEST_F(SizingBar, ClientMarginsPerState) {
    EXPECT_EQ(pBar->DeflateToClient(DOCKBAR_FLOAT), QMargins(3, 5, 3, 3));
    EXPECT_EQ(pBar->DeflateToClient(DOCKBAR_BOTTOM), QMargins(5, 5, 5, 5));
    EXPECT_EQ(pBar->DeflateToClient(DOCKBAR_LEFT), QMargins(5, 5, 5, 5));
}
