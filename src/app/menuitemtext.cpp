#include "app/menuitemtext.h"

QString MenuItemLabel(const QString& strText, const QKeySequence& shortcut) {
    if (shortcut.isEmpty()) return strText;
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype nEnd = strText.size();
    while (nEnd > 0 && isBlank(strText[nEnd - 1])) --nEnd;
    for (const auto format : {QKeySequence::NativeText, QKeySequence::PortableText}) {
        const QString strKey = shortcut.toString(format);
        const qsizetype nKeyAt = nEnd - strKey.size();
        // The key counts only as a word of its own, after a blank.
        if (nKeyAt <= 0 || !isBlank(strText[nKeyAt - 1]) ||
            QStringView(strText).mid(nKeyAt, strKey.size()) != strKey)
            continue;
        qsizetype nLabelEnd = nKeyAt;
        while (nLabelEnd > 0 && isBlank(strText[nLabelEnd - 1])) --nLabelEnd;
        return strText.left(nLabelEnd);
    }
    return strText;
}
