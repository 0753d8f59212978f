#include "app/embossstatic.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

CEmbossStatic::CEmbossStatic(const QString& strText, QWidget* pParent) : QLabel(strText, pParent) {
    setAutoFillBackground(false);
}

void CEmbossStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect rc = rect();
    painter.setClipRect(rc);
    painter.fillRect(rc, palette().color(QPalette::Button));
    // Height 16 is the character cell (ascent + descent), not the em size.
    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(100);
    const QFontMetricsF metrics100(font);
    const double dCellPerPixel = (metrics100.ascent() + metrics100.descent()) / 100.0;
    font.setPixelSize(std::max(1, int(std::lround(16 / dCellPerPixel))));
    painter.setFont(font);
    const int nFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const QString strText = painter.fontMetrics().elidedText(text(), Qt::ElideRight, rc.width());
    struct Layer {
        QColor color;
        int dx, dy;
    };
    const Layer layers[] = {{palette().color(QPalette::Light), 0, -3},
                            {palette().color(QPalette::Dark), 2, -1},
                            {QColor(0, 0, 255), 1, -2}};
    for (const Layer& layer : layers) {
        painter.setPen(layer.color);
        painter.drawText(rc.adjusted(layer.dx, layer.dy, 0, 0), nFlags, strText);
    }
}

void CEmbossStatic::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(pEvent);
}
