#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "app/apptestsupport.h"
#include "toolkit/ellipsislabel.h"
#include "toolkit/hcolordialog.h"
#include "toolkit/noenterbutton.h"
#include "toolkit/noenteredit.h"

TEST(NoEnter, EnterLeavesTheDialogOpen) {
    TestApplication();
    QDialog dialog;
    auto* pLayout = new QVBoxLayout(&dialog);
    auto* pOk = new QPushButton(QStringLiteral("OK"));
    pOk->setDefault(true);
    QObject::connect(pOk, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* pEdit = new CNoEnterEdit;
    auto* pButton = new CNoEnterButton(QStringLiteral("Apply"));
    int nApplied = 0;
    QObject::connect(pButton, &QPushButton::clicked, [&nApplied] { ++nApplied; });
    pLayout->addWidget(pEdit);
    pLayout->addWidget(pButton);
    pLayout->addWidget(pOk);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (QWidget* pFocus : {static_cast<QWidget*>(pEdit), static_cast<QWidget*>(pButton)}) {
        pFocus->setFocus();
        QTest::keyClick(pFocus, Qt::Key_Return);
        QTest::keyClick(pFocus, Qt::Key_Enter);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
    }
    EXPECT_EQ(nApplied, 0);
    // Other keys work as usual.
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("ab"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("ab"));
    // A plain line edit lets Enter reach the default button.
    auto* pPlain = new QLineEdit;
    pLayout->addWidget(pPlain);
    pPlain->setFocus();
    QTest::keyClick(pPlain, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(EllipsisLabel, ShortensInTheMiddleOrAtTheEnd) {
    TestApplication();
    const QString strPath = QStringLiteral("/home/user/projects/relay/a_very_long_project_name_indeed.vfb");
    CEllipsisLabel label(Qt::AlignLeft | Qt::AlignVCenter, true);
    label.resize(label.fontMetrics().horizontalAdvance(strPath) / 2, 20);
    label.show();
    label.SetWindowText(strPath);
    const QString strMiddle = label.ShownText();
    EXPECT_TRUE(strMiddle.startsWith(QStringLiteral("/home")));
    EXPECT_TRUE(strMiddle.endsWith(QStringLiteral(".vfb")));
    EXPECT_TRUE(strMiddle.contains(QChar(0x2026)));
    label.SetPathEllipsis(false);
    const QString strEnd = label.ShownText();
    EXPECT_TRUE(strEnd.startsWith(QStringLiteral("/home")));
    EXPECT_TRUE(strEnd.endsWith(QChar(0x2026)));
    // A short text is shown whole, on the face colour.
    label.SetWindowText(QStringLiteral("a.vfb"));
    EXPECT_EQ(label.ShownText(), QStringLiteral("a.vfb"));
    const QImage image = label.grab().toImage();
    EXPECT_EQ(image.pixel(image.width() - 1, 0), label.palette().color(QPalette::Button).rgb());
}

TEST(HColorDialog, CaptionBecomesTheTitle) {
    TestApplication();
    CHColorDialog dialog(QStringLiteral("Set the linked line color"), QColor(1, 2, 3));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set the linked line color"));
    EXPECT_EQ(dialog.currentColor(), QColor(1, 2, 3));
    EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
    // Without a caption the default title stays.
    CHColorDialog plain{QString()};
    const QColorDialog reference;
    EXPECT_EQ(plain.windowTitle(), reference.windowTitle());
    EXPECT_TRUE(plain.Caption().isEmpty());
}
