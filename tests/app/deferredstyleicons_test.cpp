// The tool bar extension arrows are made when first drawn, and then look
// exactly as the base style's.
#include "app/deferredstyleicons.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

#include "app/apptestsupport.h"

namespace {

QImage Pixels(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(16, 16), mode).toImage();
}

TEST(DeferredIconEngine, MakesTheIconOnFirstUseOnly) {
    TestApplication();
    QPixmap source(16, 16);
    source.fill(Qt::red);
    int nMade = 0;
    const QIcon icon(new CDeferredIconEngine([&] {
        ++nMade;
        return QIcon(source);
    }));
    const QIcon copy = icon;  // a copy shares the engine
    EXPECT_EQ(nMade, 0);
    EXPECT_EQ(Pixels(copy), source.toImage());
    EXPECT_EQ(Pixels(icon, QIcon::Disabled), Pixels(QIcon(source), QIcon::Disabled));
    EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(16, 16));
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(nMade, 1);
}

TEST(DeferredIconStyle, ExtensionArrowsAndOtherIconsLookAsTheBaseStyles) {
    TestApplication();
    const std::unique_ptr<QStyle> pBase(QStyleFactory::create(QStringLiteral("Fusion")));
    CDeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto nIcon : {QStyle::SP_ToolBarHorizontalExtensionButton,
                             QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_DialogOkButton}) {
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QImage expected = Pixels(pBase->standardIcon(nIcon, &option));
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(Pixels(style.standardIcon(nIcon, &option)), expected) << nIcon << ' ' << direction;
        }
    }
}

TEST(DeferredIconStyle, InstallsOnceAroundTheApplicationsStyle) {
    TestApplication();
    const QString strName = QApplication::style()->name();
    InstallDeferredIconStyle();
    QStyle* pInstalled = QApplication::style();
    auto* pDeferred = dynamic_cast<CDeferredIconStyle*>(pInstalled);
    ASSERT_NE(pDeferred, nullptr);
    EXPECT_EQ(pDeferred->baseStyle()->name(), strName);
    InstallDeferredIconStyle();
    EXPECT_EQ(QApplication::style(), pInstalled);
    // A menu bar made afterwards works as before.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    bar.show();
    EXPECT_FALSE(bar.actions().isEmpty());
}

}  // namespace
