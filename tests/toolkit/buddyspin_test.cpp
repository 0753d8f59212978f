// The up-down beside an edit: with the focus in the edit, Up and Down take
// the steps of its arrows, within its range, and report them as the arrows do.
#include "toolkit/buddyspin.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include "app/apptestsupport.h"
#include "toolkit/keyinfocus.h"

TEST(BuddySpin, UpAndDownInTheBuddyStepAsTheArrowsDo) {
    TestApplication();
    const struct {
        const char* pszStart;
        Qt::Key key;
        bool bWrites;
        bool bEnabled;
        bool bShown;
        const char* pszAfter;
        int nReported;  // the step reported, 0 for none
    } cases[] = {
        {"5", Qt::Key_Up, true, true, true, "6", 1},
        {"5", Qt::Key_Down, true, true, true, "4", -1},
        {"10", Qt::Key_Up, true, true, true, "10", 1},  // the top of the range holds
        {"0", Qt::Key_Down, true, true, true, "0", -1},
        {"x", Qt::Key_Up, true, true, true, "0", 1},     // no number: the minimum
        {"5", Qt::Key_Up, false, true, true, "5", 1},    // the owner writes the text
        {"5", Qt::Key_Up, true, false, true, "5", 0},    // a disabled spin takes no step
        {"5", Qt::Key_Down, true, true, false, "5", 0},  // nor a hidden one
        {"5", Qt::Key_PageUp, true, true, true, "5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszStart << " key " << c.key << " writes " << c.bWrites
                                        << " enabled " << c.bEnabled << " shown " << c.bShown);
        QWidget window;
        auto* pLayout = new QHBoxLayout(&window);
        auto* pEdit = new QLineEdit(QString::fromLatin1(c.pszStart), &window);
        auto* pSpin = new CBuddySpin(pEdit, &window);
        pLayout->addWidget(pEdit);
        pLayout->addWidget(pSpin);
        pSpin->SetRange(0, 10);
        pSpin->SetWritesBuddy(c.bWrites);
        pSpin->setEnabled(c.bEnabled);
        pSpin->setVisible(c.bShown);
        QSignalSpy steps(pSpin, &CBuddySpin::stepped);
        window.show();
        PressKeyIn(*pEdit, c.key);
        EXPECT_EQ(pEdit->text(), QString::fromLatin1(c.pszAfter));
        ASSERT_EQ(steps.size(), c.nReported ? 1 : 0);
        if (c.nReported) EXPECT_EQ(steps.front().front().toInt(), c.nReported);
    }
}

TEST(BuddySpin, ArrowsWithoutABuddyOnlyReportTheirSteps) {
    TestApplication();
    QWidget window;
    auto* pLayout = new QHBoxLayout(&window);
    auto* pEdit = new QLineEdit(QStringLiteral("5"), &window);
    auto* pSpin = new CBuddySpin(nullptr, &window);
    pLayout->addWidget(pEdit);
    pLayout->addWidget(pSpin);
    QSignalSpy steps(pSpin, &CBuddySpin::stepped);
    window.show();
    PressKeyIn(*pEdit, Qt::Key_Up);
    EXPECT_EQ(steps.size(), 0) << "the keys of an edit that is no buddy are the edit's";
    pSpin->findChild<QToolButton*>(QStringLiteral("down"))->click();
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps.front().front().toInt(), -1);
    EXPECT_EQ(pEdit->text(), QStringLiteral("5"));
}
