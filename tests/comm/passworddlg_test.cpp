// The program password dialog, offscreen: masked capitals A to Z, at most 8,
// Enter accepts like OK.
#include "comm/dialogs/passworddlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "commtestsupport.h"

namespace {

QApplication& WidgetApplication() {
    static int argc = 1;
    static char arg0[] = "passworddlg_test";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = new QApplication(argc, argv);
    return *pApp;
}

QString Strings(int nId) {
    if (nId == 602) return QStringLiteral("Every character of the password must be A - Z");
    if (nId == 61716) return QStringLiteral("Please enter no more than %1 characters.");
    return QString();
}

class PasswordDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        WidgetApplication();
        m_dlg.show();
        m_dlg.PasswordEdit()->setFocus();
    }
    FakeUiServices m_ui;
    CPasswordDlg m_dlg{m_ui, Strings};
};

TEST_F(PasswordDlgTest, MaskedAndTitled) {
    EXPECT_EQ(m_dlg.PasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("Type your password, and then press ENTER"));
}

TEST_F(PasswordDlgTest, SmallLettersBecomeCapitalsAsTyped) {
    QTest::keyClicks(m_dlg.PasswordEdit(), QStringLiteral("abC"));
    EXPECT_EQ(m_dlg.PasswordEdit()->text(), QStringLiteral("ABC"));
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

TEST_F(PasswordDlgTest, AnyOtherCharacterClearsTheFieldWithTheMessage) {
    for (const QString& typed : {QStringLiteral("AB1"), QStringLiteral("AB "), QStringLiteral("Ä")}) {
        m_dlg.PasswordEdit()->clear();
        m_ui.m_boxes.clear();
        QTest::keyClicks(m_dlg.PasswordEdit(), typed);
        EXPECT_TRUE(m_dlg.PasswordEdit()->text().isEmpty()) << typed.toStdString();
        ASSERT_EQ(m_ui.m_boxes.size(), 1u) << typed.toStdString();
        EXPECT_EQ(m_ui.m_boxes[0], Strings(602));
        EXPECT_EQ(m_ui.m_icons.back(), MsgIcon::information);
    }
}

TEST_F(PasswordDlgTest, EnterAcceptsLikeOk) {
    QTest::keyClicks(m_dlg.PasswordEdit(), QStringLiteral("plc"));
    QTest::keyClick(m_dlg.PasswordEdit(), Qt::Key_Return);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.m_strPassword, QStringLiteral("PLC"));
}

TEST_F(PasswordDlgTest, EmptyPasswordIsAccepted) {
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(m_dlg.m_strPassword.isEmpty());
}

TEST_F(PasswordDlgTest, MoreThanEightCharactersKeepTheDialogOpen) {
    QTest::keyClicks(m_dlg.PasswordEdit(), QStringLiteral("ABCDEFGHI"));
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_NE(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{"Please enter no more than 8 characters."});
    m_dlg.PasswordEdit()->setText(QStringLiteral("ABCDEFGH"));
    QTest::mouseClick(m_dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.m_strPassword, QStringLiteral("ABCDEFGH"));
}

TEST_F(PasswordDlgTest, CancelEndsWithoutAPassword) {
    QTest::keyClicks(m_dlg.PasswordEdit(), QStringLiteral("AB"));
    QTest::mouseClick(m_dlg.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(m_dlg.m_strPassword.isEmpty());
}

}  // namespace
