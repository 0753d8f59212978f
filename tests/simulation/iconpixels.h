#pragma once

#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

// Whether a widget shows one of the toolkit's resource icons, read from its
// pixels: the icon's own colour (its most frequent opaque colour that is
// not light, which tells the icons of one button apart) appears on the
// widget at least as often as in the icon. The icon resources are loaded
// once a button has taken an icon.
inline bool ShowsIcon(QWidget& widget, int nIconId) {
    const QImage icon =
        QImage(QStringLiteral(":/icons/%1.png").arg(nIconId)).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) return false;
    QMap<QRgb, int> counts;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb rgb = icon.pixel(x, y);
            if (qAlpha(rgb) == 255 && QColor(rgb).lightness() < 200) ++counts[rgb];
        }
    if (counts.isEmpty()) return false;
    const auto itOwn = std::max_element(counts.begin(), counts.end());
    const QRgb own = itOwn.key();
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int nShown = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) | 0xFF000000u) == own) ++nShown;
    return nShown >= itOwn.value();
}
