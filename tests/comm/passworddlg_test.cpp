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
        m_pDlg = std::make_unique<CPasswordDlg>(m_ui, Strings);
        m_pDlg->show();
        m_pDlg->PasswordEdit()->setFocus();
    }
    FakeUiServices m_ui;
    std::unique_ptr<CPasswordDlg> m_pDlg;
};

TEST_F(PasswordDlgTest, MaskedAndTitled) {
    EXPECT_EQ(m_pDlg->PasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(m_pDlg->windowTitle(), QStringLiteral("Type your password, and then press ENTER"));
}

TEST_F(PasswordDlgTest, SmallLettersBecomeCapitalsAsTyped) {
    QTest::keyClicks(m_pDlg->PasswordEdit(), QStringLiteral("abC"));
    EXPECT_EQ(m_pDlg->PasswordEdit()->text(), QStringLiteral("ABC"));
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

TEST_F(PasswordDlgTest, AnyOtherCharacterClearsTheFieldWithTheMessage) {
    for (const QString& typed : {QStringLiteral("AB1"), QStringLiteral("AB "), QStringLiteral("Ä")}) {
        m_pDlg->PasswordEdit()->clear();
        m_ui.m_boxes.clear();
        QTest::keyClicks(m_pDlg->PasswordEdit(), typed);
        EXPECT_TRUE(m_pDlg->PasswordEdit()->text().isEmpty()) << typed.toStdString();
        ASSERT_EQ(m_ui.m_boxes.size(), 1u) << typed.toStdString();
        EXPECT_EQ(m_ui.m_boxes[0], Strings(602));
        EXPECT_EQ(m_ui.m_icons.back(), MsgIcon::information);
    }
}

TEST_F(PasswordDlgTest, EnterAcceptsLikeOk) {
    QTest::keyClicks(m_pDlg->PasswordEdit(), QStringLiteral("plc"));
    QTest::keyClick(m_pDlg->PasswordEdit(), Qt::Key_Return);
    EXPECT_EQ(m_pDlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_pDlg->m_strPassword, QStringLiteral("PLC"));
}

TEST_F(PasswordDlgTest, EmptyPasswordIsAccepted) {
    QTest::mouseClick(m_pDlg->OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_pDlg->result(), QDialog::Accepted);
    EXPECT_TRUE(m_pDlg->m_strPassword.isEmpty());
}

TEST_F(PasswordDlgTest, MoreThanEightCharactersKeepTheDialogOpen) {
    QTest::keyClicks(m_pDlg->PasswordEdit(), QStringLiteral("ABCDEFGHI"));
    QTest::mouseClick(m_pDlg->OkButton(), Qt::LeftButton);
    EXPECT_TRUE(m_pDlg->isVisible());
    EXPECT_NE(m_pDlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_ui.m_boxes, std::vector<QString>{"Please enter no more than 8 characters."});
    m_pDlg->PasswordEdit()->setText(QStringLiteral("ABCDEFGH"));
    QTest::mouseClick(m_pDlg->OkButton(), Qt::LeftButton);
    EXPECT_EQ(m_pDlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_pDlg->m_strPassword, QStringLiteral("ABCDEFGH"));
}

TEST_F(PasswordDlgTest, CancelEndsWithoutAPassword) {
    QTest::keyClicks(m_pDlg->PasswordEdit(), QStringLiteral("AB"));
    QTest::mouseClick(m_pDlg->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(m_pDlg->result(), QDialog::Rejected);
    EXPECT_TRUE(m_pDlg->m_strPassword.isEmpty());
}

}  // namespace
