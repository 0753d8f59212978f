#pragma once

#include <QKeySequence>
#include <QString>

// The label of a menu command whose action carries its key: the menu draws
// that key beside the label itself, so a text that names it as well (after a
// tab, or after spaces as the string tables write "PC->Device   Ctrl+D")
// loses that part and the blanks before it. Any other text stays whole.
QString MenuItemLabel(const QString& strText, const QKeySequence& shortcut);
