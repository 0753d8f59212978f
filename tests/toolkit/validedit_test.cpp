#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "app/apptestsupport.h"
#include "app/scripteduiservices.h"
#include "toolkit/integeredit.h"
#include "toolkit/maskedit.h"
#include "toolkit/numericedit.h"

// The line edits route what the user and the program do through their validators.
class ValidEdit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestApplication(); }
    void SetUp() override {
        TestApplication();
        window.resize(300, 100);
        pEdit = new CNumericEdit(9, 4, &window);
        pOther = new QLineEdit(&window);
        pOther->move(0, 40);
        pEdit->SetUiServices(&ui);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        pEdit->setFocus();
        QCoreApplication::processEvents();
    }

    ScriptedUiServices ui;
    QWidget window;
    CNumericEdit* pEdit = nullptr;
    QLineEdit* pOther = nullptr;
};

TEST_F(ValidEdit, TypedKeysReachTheValidator) {
    pEdit->SetMaxWholeDigits(2);
    pEdit->SetMaxDecimalPlaces(2);
    pEdit->ModifyFlags(0x2000, 0);
    QTest::keyClicks(pEdit, QStringLiteral("12"));
    QTest::keyClick(pEdit, Qt::Key_5);
    EXPECT_EQ(pEdit->text(), QStringLiteral("12.5"));
    QTest::keyClicks(pEdit, QStringLiteral("x9"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("12.59"));
    QTest::keyClick(pEdit, Qt::Key_Home);
    QTest::keyClick(pEdit, Qt::Key_Minus);
    EXPECT_EQ(pEdit->text(), QStringLiteral("-12.59"));
    QTest::keyClick(pEdit, Qt::Key_End);
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    EXPECT_EQ(pEdit->text(), QStringLiteral("-12.5"));
    // Delete of the decimal sign joins the parts and cuts them again.
    pEdit->SetSel(3, 3);
    QTest::keyClick(pEdit, Qt::Key_Delete);
    EXPECT_EQ(pEdit->text(), QStringLiteral("-12"));
    EXPECT_DOUBLE_EQ(pEdit->GetDouble(), -12.0);
}

TEST_F(ValidEdit, PasteCutAndSetTextEndValid) {
    pEdit->SetMaxWholeDigits(2);
    pEdit->SetMaxDecimalPlaces(2);
    QApplication::clipboard()->setText(QStringLiteral("a1b2c3.4567"));
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pEdit->text(), QStringLiteral("12.45"));
    pEdit->SetSel(2, 3);
    QTest::keyClick(pEdit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("."));
    EXPECT_EQ(pEdit->text(), QStringLiteral("12"));
    pEdit->SetText(QString(10000, u'7') + QStringLiteral(".77777"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("77.77"));
    // QLineEdit's own setter on the control goes the same way.
    pEdit->setText(QStringLiteral("--3"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("-3"));
}

TEST_F(ValidEdit, DropIsCutToValidForm) {
    pEdit->SetMaxWholeDigits(3);
    auto* pMime = new QMimeData;
    pMime->setText(QStringLiteral("x12345"));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, pMime, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, pMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pEdit, &enter);
    QApplication::sendEvent(pEdit, &drop);
    EXPECT_EQ(pEdit->text(), QStringLiteral("123"));
    delete pMime;
}

TEST_F(ValidEdit, LeavingAdjustsIntoTheRange) {
    pEdit->SetMaxWholeDigits(2);
    pEdit->SetMaxDecimalPlaces(2);
    pEdit->AllowNegative(false);
    pEdit->SetRange(0, 10);
    pEdit->ModifyFlags(0x0004, 0);
    QTest::keyClicks(pEdit, QStringLiteral("12"));
    pOther->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(pEdit->text(), QStringLiteral("10"));
    // With the focus-back and message flags the user is told and sent back.
    pEdit->ModifyFlags(0x0050, 0x0004);
    pEdit->setFocus();
    pEdit->SetText(QStringLiteral("11"));
    pOther->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Please specify a numeric value between 0 and 10."));
    EXPECT_TRUE(pEdit->hasFocus());
}

TEST_F(ValidEdit, ReadOnlyTakesNoKeys) {
    pEdit->SetText(QStringLiteral("5"));
    pEdit->setReadOnly(true);
    QTest::keyClicks(pEdit, QStringLiteral("67"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("5"));
}

TEST_F(ValidEdit, EnterStillReachesTheDialog) {
    bool bReturn = false;
    QObject::connect(pEdit, &QLineEdit::returnPressed, [&bReturn] { bReturn = true; });
    QTest::keyClick(pEdit, Qt::Key_Return);
    EXPECT_TRUE(bReturn);
}

TEST(IntegerEdit, DecimalSignIsRefused) {
    TestApplication();
    CIntegerEdit edit(3);
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("1.2345"));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    edit.SetDouble(7.9, true);
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
    EXPECT_EQ(edit.GetInt(), 7);
}

TEST(MaskEdit, TypingAndBackspaceOnTheWidget) {
    TestApplication();
    CMaskEdit edit;
    edit.SetMask(QStringLiteral("##:##"));
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("1234"));
    EXPECT_EQ(edit.text(), QStringLiteral("12:34"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12:30"));
    EXPECT_EQ(edit.cursorPosition(), 4);
    edit.SetText(QStringLiteral("01:00"));
    EXPECT_EQ(edit.GetDigits(), QStringLiteral("0100"));
    QApplication::clipboard()->setText(QStringLiteral("9:99"));
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("9"));
}
