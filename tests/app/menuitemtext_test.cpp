#include "app/menuitemtext.h"

#include <gtest/gtest.h>

namespace {
struct LabelCase {
    const char* pszText;
    QKeySequence shortcut;
    const char* pszLabel;
};
}  // namespace

TEST(MenuItemLabel, DropsTheKeyThatTheActionCarries) {
    const LabelCase kCases[] = {
        // The string tables' form: the key after blanks.
        {"PC->Device   Ctrl+D", QKeySequence(Qt::CTRL | Qt::Key_D), "PC->Device"},
        // The menu resources' form: the key after a tab.
        {"&Undo\tCtrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z), "&Undo"},
        {"上传程序至PC   \tCtrl+U", QKeySequence(Qt::CTRL | Qt::Key_U), "上传程序至PC"},
        {"删除(&D)\tDel", QKeySequence(Qt::Key_Delete), "删除(&D)"},
        {"Device->PC   Ctrl+U  ", QKeySequence(Qt::CTRL | Qt::Key_U), "Device->PC"},
        // No key on the action: the text names its key for the menu to show.
        {"Connect\tF5", QKeySequence(), "Connect\tF5"},
        // A text that names another key, or none, or the key inside a word, stays.
        {"&Save\tCtrl+S", QKeySequence(Qt::CTRL | Qt::Key_P), "&Save\tCtrl+S"},
        {"Properties", QKeySequence(Qt::CTRL | Qt::Key_P), "Properties"},
        {"XCtrl+D", QKeySequence(Qt::CTRL | Qt::Key_D), "XCtrl+D"},
        {"Ctrl+D", QKeySequence(Qt::CTRL | Qt::Key_D), "Ctrl+D"},
        {"", QKeySequence(Qt::CTRL | Qt::Key_D), ""},
    };
    for (const LabelCase& c : kCases)
        EXPECT_EQ(MenuItemLabel(QString::fromUtf8(c.pszText), c.shortcut), QString::fromUtf8(c.pszLabel))
            << c.pszText;
}
