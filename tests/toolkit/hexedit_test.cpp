#include "toolkit/hexedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/apptestsupport.h"
#include "model/hextext.h"

TEST(HexText, ReadsHexadecimalDigitsOnly) {
    const struct {
        const char* pszText;
        std::optional<uint16_t> value;
    } cases[] = {
        {"", 0},
        {"0D", 13},
        {"1a2B", 0x1A2B},
        {"FFFF", 0xFFFF},
        {"12345", 0x2345},  // kept to the low 16 bits
        {"G1", std::nullopt},
        {"12G4", std::nullopt},
        {" 1", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexTextToWord(QString::fromLatin1(c.pszText)), c.value) << c.pszText;
    EXPECT_EQ(FilterHexText(QStringLiteral("g1a-f ")), QStringLiteral("1AF"));
}

TEST(HexText, KeyFilter) {
    EXPECT_TRUE(CHexValidator::KeyPasses(Qt::Key_5, true));
    EXPECT_TRUE(CHexValidator::KeyPasses(Qt::Key_Enter, true));
    EXPECT_FALSE(CHexValidator::KeyPasses(Qt::Key_Plus, true));
    EXPECT_FALSE(CHexValidator::KeyPasses(Qt::Key_Home, true));  // keypad 7 without Num Lock
    EXPECT_TRUE(CHexValidator::KeyPasses(Qt::Key_F, false));
    EXPECT_TRUE(CHexValidator::KeyPasses(Qt::Key_Left, false));
    EXPECT_FALSE(CHexValidator::KeyPasses(Qt::Key_G, false));
    EXPECT_FALSE(CHexValidator::KeyPasses(Qt::Key_Space, false));
}

// Every way in leaves only capital hexadecimal digits in the edit.
TEST(HexEdit, EveryWayInKeepsHexDigits) {
    TestApplication();
    QWidget window;
    auto* pEdit = new CHexEdit(4, &window);
    window.show();
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("1aG z"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("1A"));
    QTest::keyClick(pEdit, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(pEdit->text(), QStringLiteral("1A"));
    QApplication::clipboard()->setText(QStringLiteral("G1"));
    pEdit->selectAll();
    pEdit->OnPaste();  // the context menu's Paste
    EXPECT_EQ(pEdit->text(), QStringLiteral("1"));
    pEdit->setText(QStringLiteral("12g4x5"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("124"));
    QTest::keyClicks(pEdit, QStringLiteral("c5"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("124C"));  // at most four digits
}
