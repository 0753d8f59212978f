#include "comm/passwordrules.h"

QString UppercasePasswordTyping(const QString& strText) {
    QString strUpper = strText;
    for (QChar& c : strUpper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return strUpper;
}

bool IsPasswordText(const QString& strText) {
    for (QChar c : strText)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) return false;
    return true;
}
