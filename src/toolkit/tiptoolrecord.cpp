#include "toolkit/tiptoolrecord.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

QString GetStringField(const QString& strText, int n, QChar chSeparator) {
    if (n < 0) return {};
    const QStringList fields = strText.split(chSeparator);
    return n < fields.size() ? fields[n] : QString();
}

namespace tippopup {

PageText TipPageText(const QString& strText, int nPage) {
    if (!strText.contains(u'\r')) return {strText, false};
    const QString strSpaces = QStringLiteral("  ");
    return {nPage == 0 ? GetStringField(strText, 0, u'\r') + strSpaces
                       : strSpaces + GetStringField(strText, 1, u'\r'),
            true};
}

QRect CalcTipRect(const QString& strText, int nWidth, const QFont& font) {
    const QFontMetrics metrics(font);
    if (nWidth == 0) {
        for (const QString& strLine : strText.split(u'\n'))
            nWidth = std::max(nWidth, metrics.horizontalAdvance(strLine + QStringLiteral("  ")));
    }
    nWidth = std::max(nWidth, 0);
    const QRect rcText = metrics.boundingRect(QRect(0, 0, nWidth, 1 << 20), kTextFormat, strText);
    return QRect(0, 0, rcText.width() + kMarginLeft + kMarginRight,
                 rcText.height() + kMarginTop + kMarginBottom);
}

QRect AdjustTipPosition(QPoint ptPos, const QRect& rcToolWindow, QRect rc, const QRect& rcScreen) {
    rc.moveTopLeft(ptPos);
    const int nScreenRight = rcScreen.left() + rcScreen.width();
    if (rc.left() + rc.width() > nScreenRight) rc.moveLeft(nScreenRight - rc.width());
    if (rc.left() < rcScreen.left()) rc.moveLeft(rcScreen.left());
    if (rc.top() + rc.height() > rcScreen.top() + rcScreen.height())
        rc.moveTop(rcToolWindow.top() - rc.height());
    return rc;
}

std::array<QPoint, 3> PageArrow(const QRect& rcText, int nPage, const QFont& font) {
    const QFontMetrics metrics(font);
    const int w = metrics.averageCharWidth();
    const int nInternalLeading = std::max(0, metrics.height() - QFontInfo(font).pixelSize());
    const int d = std::max(nInternalLeading + metrics.leading(), metrics.descent());
    const int cx = metrics.horizontalAdvance(QStringLiteral("  "));
    const int cy = metrics.height() & ~1;
    const int t = rcText.top();
    const int nRight = rcText.left() + rcText.width();
    if (nPage == 0) {
        const int x = nRight - cx + w / 2;
        return {QPoint(x, t + d), QPoint(x, t + cy - d), QPoint(nRight, t + cy / 2)};
    }
    const int x = rcText.left() + cx - w / 2;
    return {QPoint(x, t + d), QPoint(x, t + cy - d), QPoint(rcText.left(), t + cy / 2)};
}

}  // namespace tippopup
